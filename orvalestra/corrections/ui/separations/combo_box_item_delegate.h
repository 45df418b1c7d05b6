// The separations table's editor of a choice from a list: the dot shapes (column 3) or the white modes (column 5).
// The cell's shown text picks the item; the model takes the item's position.
#pragma once

#include <QStyledItemDelegate>

namespace ov::app {

class CComboBoxItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// `kind` is the column: 3 for dot shapes, 5 for white modes.
    explicit CComboBoxItemDelegate(int kind, QObject* parent = nullptr);

    QStringList Items() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const int kind_;
};

} // namespace ov::app
