/*
 * Holds the rows of one job list, replaced as a whole by set_rows, and serves them to the views
 * cell by cell. A drag carries bare job numbers: mimeData writes them as 32-bit integers and
 * dragged_jobs reads them back, so the two must keep the same format.
 */
#include "queuedeck/read_only_item_model.h"

#include <QBrush>
#include <QDataStream>
#include <QMimeData>
#include <set>

namespace ov::queuedeck {

std::vector<int> dragged_jobs(const QMimeData& data, const char* type)
{
    QByteArray bytes = data.data(type);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    std::vector<int> jobs;
    // A cut-off number ends the loop and is discarded: 10 bytes give two jobs, and the 2 left over
    // fail to read. Data without this type is empty and gives no jobs.
    for (qint32 job = 0; !in.atEnd();) {
        in >> job;
        if (in.status() != QDataStream::Ok)
            break;
        jobs.push_back(job);
    }
    return jobs;
}

CReadOnlyItemModel::CReadOnlyItemModel(bool saved_jobs, QObject* parent)
    : QAbstractTableModel(parent), saved_jobs_(saved_jobs)
{
}

void CReadOnlyItemModel::set_rows(QVector<JobRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CReadOnlyItemModel::job_at(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_[row].job : -1;
}

std::optional<int> CReadOnlyItemModel::row_of_job(int job) const
{
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].job == job)
            return row;
    return std::nullopt;
}

int CReadOnlyItemModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows. Cells have no children, as a flat table requires.
    return parent.isValid() ? 0 : rows_.size();
}

int CReadOnlyItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant CReadOnlyItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const JobRow& row = rows_[index.row()];
    // Red marks jobs with cuts, but only in the saved list.
    if (role == Qt::ForegroundRole)
        return saved_jobs_ && row.cuts ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case JobColumn:
        // Returned as a number, so that the sorting proxy puts job 9 before job 10; as text it
        // would come after.
        return row.job;
    case ComputerColumn:
        return row.host;
    case UserColumn:
        return row.user;
    case TimeColumn:
        return row.posted;
    case NameColumn:
        return row.name;
    default:
        return {};
    }
}

QVariant CReadOnlyItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case JobColumn:
        return tr("Job");
    case ComputerColumn:
        return tr("Computer");
    case UserColumn:
        return tr("User");
    case TimeColumn:
        return tr("Date/Time");
    case NameColumn:
        return tr("Name");
    default:
        return {};
    }
}

Qt::ItemFlags CReadOnlyItemModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QStringList CReadOnlyItemModel::mimeTypes() const
{
    return {saved_jobs_ ? kSavedJobsDrag : kCurrentJobsDrag};
}

QMimeData* CReadOnlyItemModel::mimeData(const QModelIndexList& indexes) const
{
    // The view passes one index per cell, so a selected row comes up once for each column. The set
    // reduces this to one entry per row, in ascending order: ten indexes from rows 2 and 0 become
    // two numbers, row 0 first.
    std::set<int> rows;
    for (const QModelIndex& index : indexes)
        rows.insert(index.row());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const int row : rows)
        out << qint32(job_at(row));
    auto* data = new QMimeData;
    data->setData(mimeTypes().front(), bytes);
    return data;
}

} // namespace ov::queuedeck
