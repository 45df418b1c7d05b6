// The installed printers as rows, with what their gateways said about them.
#pragma once

#include "formats/ov_config.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QVector>

namespace ov::setup {

/// "localhost" for every name of this computer, any other host as it is.
QString DisplayHostName(const std::string& host);

class CReadOnlyItemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Printer, Connection, Host, ColumnCount };

    void set_printers(const PrinterTable& printers);
    const PrinterTable& printers() const { return printers_; }

    /// A problem marks the printer's row and becomes its tool tip.
    void record_printer_type(const QString& printer, int model_code, const QString& problem);
    /// False until its gateway has answered.
    bool IsVokPrinter(int row) const;

    /// Flags for the rows of `printers`, which is the table that they were found for.
    void record_relay_flags(const PrinterTable& printers, const QVector<bool>& flags);
    void record_relay_printer(const PrinterEntry& printer);
    bool HasRelayPrinter(int row) const;
    /// False until its gateway has answered, and for printers that print through a system driver.
    bool SupportsRelayPrinter(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct QueryResult {
        int model_code = 0;
        QString problem;
    };

    QueryResult query_result(int row) const;
    QString text(int row, int column) const;

    static QString key_of(const PrinterEntry& printer);

    PrinterTable printers_;
    QHash<QString, QueryResult> query_results_;
    /// By host and name, so that a refresh of the list keeps them.
    QSet<QString> relay_printers_;
};

} // namespace ov::setup
