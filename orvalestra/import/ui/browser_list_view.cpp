/*
 * Runs the list view's own paint between the delegate's beginPaint and endPaint, then has the
 * items left over repainted from a zero timer, paint after paint, until none in sight is left.
 * With another delegate it paints as usual.
 */
#include "import/ui/browser_list_view.h"

#include "import/ui/browser_item_delegate.h"

#include <QRegion>
#include <QTimer>

namespace ov::app {

void CBrowserListView::paintEvent(QPaintEvent* event)
{
    auto* items = qobject_cast<CBrowserItemDelegate*>(itemDelegate());
    if (!items) {
        QListView::paintEvent(event);
        return;
    }
    items->beginPaint(budget_);
    QListView::paintEvent(event);
    const QList<QPersistentModelIndex> later = items->endPaint();
    later_ = !later.isEmpty();
    if (!later_)
        return;
    scheduled_ = true;
    // Once the events that waited meanwhile have had their turn; where the items stand by then.
    QTimer::singleShot(0, this, [this, later] {
        scheduled_ = false;
        QRegion left;
        for (const QPersistentModelIndex& index : later)
            if (index.isValid())
                left += visualRect(index);
        // Items scrolled out of sight need no repaint now; if none is left in the viewport, the
        // drawing counts as finished.
        left &= viewport()->rect();
        later_ = !left.isEmpty();
        viewport()->update(left);
    });
}

} // namespace ov::app
