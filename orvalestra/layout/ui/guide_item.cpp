/*
 * Draws a straight line across the scene as a movable item and turns mouse gestures on it into
 * moves or a drag-and-drop removal. The item's position carries the line's coordinate, while its
 * length follows the scene rectangle through a signal connection. A press records where it landed
 * and a later move may start the removal drag from there. The removal state, reached through the
 * host, is given the position before the drag, which a later press can put back.
 */
#include "layout/ui/guide_item.h"

#include "canvas/records/drag_formats.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ov::app {
namespace {

/// The line's width in scene units: 8, or one device pixel where that is wider.
double line_width(const QPainter& painter)
{
    // The device pixel takes over below a scale of 0.125: at 0.05 it is 20 units wide.
    const double scale = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
    return scale > 0 ? std::max(8.0, 1.0 / scale) : 8.0;
}

} // namespace

Cv10Guide::Cv10Guide(GuideHost& host, bool vertical) : host_(host), vertical_(vertical)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    setZValue(9.0);
}

QRectF Cv10Guide::boundingRect() const
{
    return vertical_ ? QRectF(0, 0, Thickness, sceneExtent_.height()) : QRectF(0, 0, sceneExtent_.width(), Thickness);
}

void Cv10Guide::SetLine(double coordinate)
{
    if (vertical_)
        setPos(coordinate - HalfThickness, 0);
    else
        setPos(0, coordinate - HalfThickness);
}

void Cv10Guide::SetSnapped(bool snapped)
{
    if (snapped_ == snapped)
        return;
    snapped_ = snapped;
    // A smart guide shows only while snapped. SetSmart works out the same visibility, since the
    // early return above skips unchanged states.
    if (smart_)
        setVisible(snapped_);
    update();
}

void Cv10Guide::SetSmart(bool smart)
{
    smart_ = smart;
    setVisible(!smart_ || snapped_);
}

void Cv10Guide::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QColor colour(0, 0, 255);
    if (snapped_)
        colour = QColor(255, 0, 0);
    else if (smart_)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setPen(QPen(QBrush(colour), line_width(*painter), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF r = boundingRect();
    if (vertical_)
        painter->drawLine(QPointF(r.width() / 2, 0), QPointF(r.width() / 2, r.height()));
    else
        painter->drawLine(QPointF(0, r.height() / 2), QPointF(r.width(), r.height() / 2));
    painter->restore();
}

QVariant Cv10Guide::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        // The old scene must be let go first, or its changes would still resize this item. Joining
        // a scene emits no sceneRectChanged, so the handler is called directly.
        disconnect(sceneRectConnection_);
        if (QGraphicsScene* s = scene())
            sceneRectConnection_ = connect(s, &QGraphicsScene::sceneRectChanged, this, &Cv10Guide::OnSceneRectChanged);
        OnSceneRectChanged();
    }
    return QGraphicsObject::itemChange(change, value);
}

void Cv10Guide::OnSceneRectChanged()
{
    // The band runs across the whole scene. The extent is kept, since a scene without a rectangle of its own measures
    // its items, this one among them.
    prepareGeometryChange();
    sceneExtent_ = scene() ? scene()->sceneRect().size() : QSizeF();
}

void Cv10Guide::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    GuideRemoval& removal = host_.Removal();
    if (!removal.Pending()) {
        QGraphicsObject::mousePressEvent(event);
        host_.ShowGuide(*this);
        // Kept in item coordinates: the item follows the pointer across its line but is pinned
        // along it, so only travel along the line builds up.
        if (event->button() == Qt::LeftButton)
            pressPoint_ = event->pos();
        return;
    }
    // A removal dropped elsewhere than on a ruler: the dragged guide goes back, and this press does nothing else.
    event->ignore();
    if (const GuideRemoval::PressOutcome outcome = removal.Press(Id()); outcome.restore) {
        if (vertical_)
            setX(*outcome.restore);
        else
            setY(*outcome.restore);
    }
    prepareGeometryChange();
}

void Cv10Guide::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        StartsRemovalDrag(vertical_, pressPoint_, event->pos(),
                          RemovalDragDistance(QApplication::startDragDistance()))) {
        StartRemovalDrag(event->widget());
        return;
    }
    QGraphicsObject::mouseMoveEvent(event);
    // The base class moves the item on both axes; the one along the line is reset before the host
    // sees the guide.
    if (vertical_)
        setY(0);
    else
        setX(0);
    host_.ShowGuide(*this);
}

void Cv10Guide::StartRemovalDrag(QWidget* source)
{
    auto* data = new QMimeData;
    data->setData(kGuideDeleteDragFormat, Identity());
    auto* drag = new QDrag(source ? static_cast<QObject*>(source) : static_cast<QObject*>(this));
    drag->setMimeData(data);
    // Recorded before exec(), which returns only when the drag has ended.
    host_.Removal().Start(Id(), vertical_ ? x() : y());
    drag->exec(Qt::MoveAction);
    // Deletion is deferred because this still runs inside the guide's own mouse handler.
    if (removed_)
        deleteLater();
}

void Cv10Guide::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    prepareGeometryChange();
}

} // namespace ov::app
