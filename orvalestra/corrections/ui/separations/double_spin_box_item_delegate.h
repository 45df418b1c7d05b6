// The separations table's editor of a number: the frequency (column 1, 0 to 400 lines an inch) or the angle (column 2,
// 0 to 360 degrees), in steps of half a unit. It starts from the cell's shown text, so that a frequency shown rounded
// is stored as shown when the editor is confirmed.
#pragma once

#include <QStyledItemDelegate>

namespace ov::app {

class CDoubleSpinBoxItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// `kind` is the column: 1 for frequencies, 2 for angles.
    explicit CDoubleSpinBoxItemDelegate(int kind, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QString Suffix() const;

    const int kind_;
};

} // namespace ov::app
