/*
 * Presents the printer table as a read-only model and overlays it with answers that arrive later.
 * Query results are keyed by printer name and relay marks by host and name, not by row, so both
 * outlive a table replaced in set_printers. Lookups go from the row to its current printer and
 * from there to the answer.
 */
#include "setup/ovsetup/printer_list_model.h"

#include <algorithm>

#include "formats/printer_models.h"
#include "platform/host.h"
#include "qt/utf8.h"

#include <QIcon>

namespace ov::setup {

using qt::to_qt;

QString DisplayHostName(const std::string& host)
{
    return is_local_host(host) ? "localhost" : to_qt(host);
}

void CReadOnlyItemModel::set_printers(const PrinterTable& printers)
{
    // The reset makes the view read all rows anew, and also clears its selection.
    beginResetModel();
    printers_ = printers;
    endResetModel();
}

void CReadOnlyItemModel::record_printer_type(const QString& printer, int model_code, const QString& problem)
{
    query_results_[printer] = {model_code, problem};
    // Only the name is at hand, not its row, so the whole table is announced. An empty table is
    // left out because its last row would be -1.
    if (!printers_.empty())
        emit dataChanged(index(0, Printer), index(rowCount() - 1, Host));
}

bool CReadOnlyItemModel::IsVokPrinter(int row) const
{
    return query_result(row).model_code == kVokModelCode;
}

QString CReadOnlyItemModel::key_of(const PrinterEntry& printer)
{
    // The newline keeps the parts apart: "a" with "bc" and "ab" with "c" would otherwise share a
    // key.
    return DisplayHostName(printer.host) + '\n' + QString::fromStdString(printer.name);
}

void CReadOnlyItemModel::record_relay_flags(const PrinterTable& printers, const QVector<bool>& flags)
{
    // Starting from nothing drops the printers whose relay queue has gone since the last check.
    relay_printers_.clear();
    // The flags belong to the table passed in, not to printers_, which may have been replaced
    // meanwhile.
    for (int row = 0; row < flags.size() && row < static_cast<int>(printers.size()); ++row)
        if (flags[row])
            relay_printers_.insert(key_of(printers[static_cast<std::size_t>(row)]));
}

void CReadOnlyItemModel::record_relay_printer(const PrinterEntry& printer)
{
    relay_printers_.insert(key_of(printer));
}

bool CReadOnlyItemModel::HasRelayPrinter(int row) const
{
    return row >= 0 && row < rowCount() &&
           relay_printers_.contains(key_of(printers_.at(static_cast<std::size_t>(row))));
}

bool CReadOnlyItemModel::SupportsRelayPrinter(int row) const
{
    // 0 means no answer yet; the others print through a system driver, which has its own queue.
    constexpr int kWithoutRelay[] = {0, kVokModelCode, 64, 65, 66, 67, 68, 69, 74, 80, 81, 82};
    // The row is checked first, since text() needs one that is in the table.
    if (row < 0 || row >= rowCount() || !query_results_.contains(text(row, Printer)))
        return false;
    return std::ranges::find(kWithoutRelay, query_result(row).model_code) == std::end(kWithoutRelay);
}

int CReadOnlyItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(printers_.size());
}

int CReadOnlyItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CReadOnlyItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    const QString problem = query_result(index.row()).problem;
    if (role == Qt::ToolTipRole && !problem.isEmpty())
        return problem;
    // The icon appears in the first column only, while the tool tip answers in each.
    if (role == Qt::DecorationRole && !problem.isEmpty() && index.column() == Printer)
        return QIcon(":/qt/warning.svg");
    return {};
}

QVariant CReadOnlyItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QStringList{tr("Printer"), tr("Connection"), tr("Host")}.value(section);
}

CReadOnlyItemModel::QueryResult CReadOnlyItemModel::query_result(int row) const
{
    // A printer without an answer gets a default result: code 0 and no problem.
    return query_results_.value(text(row, Printer));
}

QString CReadOnlyItemModel::text(int row, int column) const
{
    const PrinterEntry& printer = printers_.at(row);
    switch (column) {
    case Printer:
        return to_qt(printer.name);
    case Connection:
        // Only the display changes; printers() still gives the stored device name.
        return printer.device == "epusb" ? "USB" : to_qt(printer.device);
    default:
        return DisplayHostName(printer.host);
    }
}

} // namespace ov::setup
