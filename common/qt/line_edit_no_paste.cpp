/*
 * Intercepts the events by which text can be inserted without typing it, and passes the other key
 * and mouse events on to QLineEdit. Text set by the program is not affected.
 */
#include "qt/line_edit_no_paste.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

namespace ov::qt {

CLineEditNoPaste::CLineEditNoPaste(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
}

void CLineEditNoPaste::keyPressEvent(QKeyEvent* event)
{
    // Covers each shortcut the platform binds to Paste, not just Ctrl+V. Accepting the event keeps
    // it from going on to the parent widget.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CLineEditNoPaste::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is made anew for each call and belongs to the caller.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The object name identifies the action in any language, whereas its text is translated.
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste"))
            action->setEnabled(false);
    menu->exec(event->globalPos());
}

// On X11 a middle click pastes the selection of another program where the button is released.
void CLineEditNoPaste::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CLineEditNoPaste::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CLineEditNoPaste::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void CLineEditNoPaste::dropEvent(QDropEvent* event)
{
    event->ignore();
}

} // namespace ov::qt
