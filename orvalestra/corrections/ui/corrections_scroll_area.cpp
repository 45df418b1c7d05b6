/*
 * Passes absolute scroll positions between two panes and tells the view about each scroll and
 * resize. The base class handles an event first, so that the view is asked only once the new
 * geometry stands.
 */
#include "corrections/ui/corrections_scroll_area.h"

#include "corrections/ui/corrections_view.h"

#include <QScrollBar>

namespace ov::app {

CCorrectionsScrollArea::CCorrectionsScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setAlignment(Qt::AlignCenter);
    // The view sizes itself from its zoom; a resizable area would stretch it to the viewport.
    setWidgetResizable(false);
}

void CCorrectionsScrollArea::SetView(CCorrectionsHRRegion* view)
{
    view_ = view;
    setWidget(view);
}

void CCorrectionsScrollArea::RespondToPeerScrolling(int inDx, int inDy)
{
    // A bar set to its own value says nothing, which ends the echo between the panes.
    horizontalScrollBar()->setValue(inDx);
    verticalScrollBar()->setValue(inDy);
}

void CCorrectionsScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (view_)
        view_->RespondToScrollEvent();
}

void CCorrectionsScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    emit SignalReportScrolling(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (view_)
        view_->RespondToScrollEvent();
}

} // namespace ov::app
