/*
 * Edits a table cell with a combo box: createEditor fills it from Items, setEditorData selects the
 * item that matches the cell's text, and setModelData stores the chosen position. The casts to
 * QComboBox hold because createEditor makes nothing else.
 */
#include "corrections/ui/separations/combo_box_item_delegate.h"

#include "corrections/separations/records/dot_shapes.h"

#include <QComboBox>

namespace ov::app {

CComboBoxItemDelegate::CComboBoxItemDelegate(int kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}

QStringList CComboBoxItemDelegate::Items() const
{
    if (kind_ == 3)
        return CDotShapes::Instance().Names();
    // The order matters, as the position is what gets stored: Solid is 0, Halftone 1.
    return {QStringLiteral("Solid"), QStringLiteral("Halftone")};
}

QWidget* CComboBoxItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    editor->addItems(Items());
    return editor;
}

void CComboBoxItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const int item = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Without a match the combo stays on item 0, which addItems made current.
    if (item >= 0)
        combo->setCurrentIndex(item);
}

void CComboBoxItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
}

} // namespace ov::app
