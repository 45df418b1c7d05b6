/*
 * Each call changes one widget through its own setters, model or palette and keeps no state
 * between calls.
 */
#include "shell/ui/widget_helpers.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QStandardItemModel>

namespace ov::app {

void SetComboItemDisabled(QComboBox& combo, int index, bool disable)
{
    // A combo on another kind of model, or an index without an item, leaves everything as it was.
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (disable) {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setData(QColor(255, 0, 0), Qt::ForegroundRole);
    } else {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(QVariant(), Qt::ForegroundRole);
    }
}

void ClearDefaultButton(QPushButton& button)
{
    // Both go: an auto-default button in a dialog becomes the default again once it takes the
    // focus.
    button.setAutoDefault(false);
    button.setDefault(false);
}

void SetCompactLayout(QLayout& layout)
{
    layout.setContentsMargins(2, 2, 2, 2);
    layout.setSpacing(8);
}

void SetWidgetTextColor(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour, Qt::SolidPattern));
    widget.setPalette(palette);
}

} // namespace ov::app
