/*
 * Turns the configuration file into printer rows and a list of converter commands, and answers
 * questions about a row by name or by the current index. get_conf fetches the text and ReadConfig
 * replaces both lists from it; neither touches the current index. SelectPrinterByName sets that
 * index, and the CurrentPrinter getters read through it with a bounds check, so they throw while
 * there are no rows.
 */
#include "printing/records/printer_table.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <algorithm>

namespace ov::app {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrinterTable)
};

} // namespace

QString PrinterTable::get_conf()
{
    const std::filesystem::path path = config_path();
    std::string text;
    try {
        text = read_file(path);
    } catch (const std::system_error&) {
        // A file that can't be read drops the rows of an earlier read, while filters_ keeps its
        // empty entry 0.
        rows_.clear();
        filters_ = {""};
        return Texts::tr(
                   "Error: couldn't open %1 file. Make sure to launch an OVSetup application and install at least one "
                   "printer.")
            .arg(QString::fromStdString(path.string()));
    }
    return ReadConfig(text);
}

QString PrinterTable::ReadConfig(std::string_view text)
{
    const Config config = parse_config(text);
    rows_ = config.printers;
    // Starting with the empty entry puts the first filter at position 1.
    filters_ = {""};
    for (const FilterEntry& filter : config.filters)
        filters_.push_back(filter.command);
    // Tested before the empty check, so a faulty file without rows reports the faulty entry.
    if (config.improper_entry)
        return Texts::tr("Error: get_conf() -- improper configuration file entry");
    if (rows_.empty())
        return Texts::tr("Error: there are no printers installed.");
    return {};
}

QStringList PrinterTable::GetPrinterNames() const
{
    QStringList names;
    for (const PrinterEntry& row : rows_)
        names.append(QString::fromStdString(row.name));
    return names;
}

int PrinterTable::FindPrinterIndex(const QString& name) const
{
    const std::string wanted = name.toStdString();
    const auto found = std::ranges::find(rows_, wanted, &PrinterEntry::name);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void PrinterTable::SelectPrinterByName(const QString& name)
{
    // The -1 of an unknown name becomes 0 here.
    current_ = std::max(FindPrinterIndex(name), 0);
}

QString PrinterTable::CurrentPrinterName() const
{
    return QString::fromStdString(CurrentRow().name);
}

QString PrinterTable::CurrentPrinterDatPrefix() const
{
    return QString::fromStdString(CurrentRow().file_prefix);
}

QString PrinterTable::CurrentPrinterDriver() const
{
    return QString::fromStdString(CurrentRow().gateway);
}

QString PrinterTable::CurrentPrinterHost() const
{
    return QString::fromStdString(CurrentRow().host);
}

} // namespace ov::app
