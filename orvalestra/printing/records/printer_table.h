// The installed printers and the converters, as ov_config lists them, read once at start. Every other part names a
// printer by its row here or by its name, and runs its gateway by the row's driver.
#pragma once

#include "formats/ov_config.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace ov::app {

class PrinterTable {
public:
    /// Reads ov_config from the data root. Empty on success, else the translated message that says what was wrong;
    /// the rows read before a faulty line stay.
    QString get_conf();
    /// The same over a file's text.
    QString ReadConfig(std::string_view text);

    int PrinterCount() const { return static_cast<int>(rows_.size()); }
    const PrinterEntry& Row(int index) const { return rows_.at(index); }
    const std::vector<PrinterEntry>& Rows() const { return rows_; }
    QStringList GetPrinterNames() const;
    /// The first row of exactly that name, or -1.
    int FindPrinterIndex(const QString& name) const;

    int CurrentPrinterIndex() const { return current_; }
    void SetCurrentPrinterIndex(int index) { current_ = index; }
    /// The first row of that name; row 0 when none has it.
    void SelectPrinterByName(const QString& name);
    const PrinterEntry& CurrentRow() const { return rows_.at(current_); }
    QString CurrentPrinterName() const;
    QString CurrentPrinterDatPrefix() const;
    QString CurrentPrinterDriver() const;
    QString CurrentPrinterHost() const;

    /// Entry 0 is empty and always there; entry n is the converter of the nth "FILTER" line. Positions stay valid for
    /// the program's life.
    const std::vector<std::string>& Filters() const { return filters_; }

private:
    std::vector<PrinterEntry> rows_;
    std::vector<std::string> filters_{""};
    int current_ = 0;
};

} // namespace ov::app
