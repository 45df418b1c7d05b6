/*
 * Takes drags that carry text, as a chain's box does, and answers a drop by emitting that text as
 * the name to unlink. The base class handlers are not called, so a drop adds or moves no entry.
 */
#include "layout/ui/templates/templates_list_widget.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace ov::app {

CTemplatesListWidget::CTemplatesListWidget(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

void CTemplatesListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a chain's box comes back here: templates are not moved within the list.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Has to agree with dragEnterEvent, because Qt asks again as the drag moves.
void CTemplatesListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CTemplatesListWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    // Text that names no box is harmless to the chain: Unlink finds nothing to remove.
    emit SignalToUnlinkTemplate(event->mimeData()->text());
}

} // namespace ov::app
