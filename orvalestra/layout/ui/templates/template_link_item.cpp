/*
 * Draws an arrow whose line is worked out once, from the places of its two boxes at construction.
 * It does not follow a box that moves later, so the view replaces its links at each layout. The
 * boxes are not owned.
 */
#include "layout/ui/templates/template_link_item.h"

#include "layout/model/templates/template_chain.h"
#include "layout/ui/templates/linked_template_item.h"

#include <QPainter>

namespace ov::app {

CLink::CLink(CLinkedTemplate* source, CLinkedTemplate* dest) : source_(source), dest_(dest)
{
    // Links lie above the boxes, so a press has to pass through to the box beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    if (!source_ || !dest_)
        return;
    prepareGeometryChange();
    // The link has no parent and sits at the origin, so its coordinates are the scene's: a box at
    // (0, 100) gives the point (0, 100).
    line_ = LinkLine(mapFromItem(source_, 0, 0), mapFromItem(dest_, 0, 0));
}

QRectF CLink::boundingRect() const
{
    return source_ && dest_ ? LinkBounds(line_) : QRectF();
}

void CLink::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Two boxes at one place give a line without a direction for the arrow heads to follow.
    if (!source_ || !dest_ || qFuzzyCompare(line_.length(), 0.0))
        return;
    painter->setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line_);
    painter->setBrush(Qt::darkGray);
    for (const QPolygonF& head : LinkArrowHeads(line_))
        painter->drawPolygon(head);
}

} // namespace ov::app
