// The separations panel's table: one row a plane, whether it prints, its screen (frequency, angle, dot shape) and,
// while white is asked for, whether white goes under it and how. The rows are the settings' plane names.
#pragma once

#include "corrections/separations/records/separation_settings.h"

#include <QAbstractTableModel>

namespace ov::app {

class CSeparationsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Channel, Frequency, Angle, DotShape, WhiteUC, WhiteMode };

    explicit CSeparationsTableModel(SSeparationSettings& settings, QObject* parent = nullptr);

    void SetWhiteColumnsShown(bool shown);
    bool WhiteColumnsShown() const { return whiteColumns_; }
    /// Every cell and the layout may have changed.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    /// The last row, named "WhiteUC", carries the white ink itself.
    bool IsWhiteRow(int row) const;

    SSeparationSettings& settings_;
    bool whiteColumns_ = false;
};

} // namespace ov::app
