// The installed printers as rows, with what their gateways said about them.
#pragma once

#include "formats/ov_config.h"

#include <QAbstractTableModel>
#include <QHash>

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

    PrinterTable printers_;
    QHash<QString, QueryResult> query_results_;
};

} // namespace ov::setup
