/*
 * Paints one named box and turns a long enough left-button drag on it into a Qt drag that carries
 * the name as plain text. The press stores its position, and each move is measured from there.
 * Both the chain view and the templates list look for that text when the drag passes over them.
 */
#include "layout/ui/templates/linked_template_item.h"

#include "layout/model/templates/template_chain.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace ov::app {

CLinkedTemplate::CLinkedTemplate(QString name, QGraphicsItem* parent)
    : QGraphicsItem(parent), name_(std::move(name)), colour_(RandomTemplateColor())
{
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    // Links keep the default depth of 0, so arrows are painted over the boxes.
    setZValue(-1);
}

QRectF CLinkedTemplate::boundingRect() const
{
    return kChainBoxBounds;
}

QPainterPath CLinkedTemplate::shape() const
{
    QPainterPath path;
    path.addRect(kChainBoxShape);
    return path;
}

void CLinkedTemplate::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QColor colour = option->state.testFlag(QStyle::State_Sunken) ? colour_.lighter(150) : colour_;
    painter->setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRoundedRect(kChainBoxShape, 8, 8, Qt::AbsoluteSize);
    painter->drawText(kChainBoxShape, Qt::AlignCenter, name_);
}

void CLinkedTemplate::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The box is drawn from a cache, so the lighter pressed colour shows only after an update.
    update();
    QGraphicsItem::mousePressEvent(event);
    pressPosition_ = event->pos();
}

void CLinkedTemplate::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
    // With a start distance of 10, a move by (6, 4) adds up to 10 and is still a click, while (6,
    // 5) starts the drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (pressPosition_ - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;
    auto* drag = new QDrag(event->widget());
    auto* data = new QMimeData;
    data->setText(name_);
    drag->setMimeData(data);
    // A drop on the templates list unlinks the name before exec returns, which can delete this
    // very box, so no member may be touched after this call.
    drag->exec(Qt::MoveAction);
}

void CLinkedTemplate::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    update();
    QGraphicsItem::mouseReleaseEvent(event);
}

} // namespace ov::app
