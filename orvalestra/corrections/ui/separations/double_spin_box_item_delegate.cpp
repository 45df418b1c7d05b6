/*
 * Edits a number in a table cell with a spin box whose unit and range depend on the column,
 * reading the start value back out of the cell's displayed text.
 */
#include "corrections/ui/separations/double_spin_box_item_delegate.h"

#include <QDoubleSpinBox>

namespace ov::app {

CDoubleSpinBoxItemDelegate::CDoubleSpinBoxItemDelegate(int kind, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind)
{
}

// Used both to show the unit and to strip it in setEditorData, so it has to match the end of the
// cell's text.
QString CDoubleSpinBoxItemDelegate::Suffix() const
{
    return kind_ == 1 ? QStringLiteral(" lpi") : QStringLiteral("°");
}

QWidget* CDoubleSpinBoxItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    auto* editor = new QDoubleSpinBox(parent);
    editor->setDecimals(1);
    editor->setSingleStep(0.5);
    editor->setRange(0, kind_ == 1 ? 400 : 360);
    editor->setSuffix(Suffix());
    return editor;
}

void CDoubleSpinBoxItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // "85.0 lpi" loses its suffix and becomes 85. Text that is no number becomes 0.
    QString text = index.data(Qt::DisplayRole).toString();
    if (text.endsWith(Suffix()))
        text.chop(Suffix().size());
    static_cast<QDoubleSpinBox*>(editor)->setValue(text.trimmed().toDouble());
}

void CDoubleSpinBoxItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* spin = static_cast<QDoubleSpinBox*>(editor);
    // Takes in typed text the spin box has not yet interpreted; otherwise value() could still give
    // the earlier number.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

} // namespace ov::app
