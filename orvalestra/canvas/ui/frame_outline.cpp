/*
 * Shows one template frame as a movable graphics item and keeps the template record, two
 * rectangles and the item's position in step. The record holds inches; the rectangles and the
 * position are those inches times the host's scale. During a drag only the item's position moves,
 * so the getters start from it, and the release writes the result back to the record. A border
 * picture comes from the host's cache, through a loop of load, wait and look that ends when the
 * picture is there, the name is empty or the outline is gone.
 */
#include "canvas/ui/frame_outline.h"

#include "canvas/ui/frame_outline_host.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

namespace ov::app {

CFrameOutline::CFrameOutline(FrameOutlineHost& host, STemplateFrame& frame, QGraphicsItem* parent)
    : QGraphicsObject(parent), host_(host), frame_(frame)
{
    setObjectName(QStringLiteral("CFrame(InTemplate)Outline"));
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    // Painting goes through a cache, so a change that leaves the geometry alone needs update() to
    // show.
    setCacheMode(DeviceCoordinateCache);
    setZValue(8);
    borderRetry_.setSingleShot(true);
    connect(&borderRetry_, &QTimer::timeout, this, &CFrameOutline::CheckForBorder);

    frame_.outline = this;
    if (frame_.hasBackground)
        drawing_ = SvgDrawing(frame_.backgroundSvg);
    if (!frame_.borderImageName.isEmpty()) {
        border_ = host_.BorderThumbnail(frame_.borderImageName);
        if (border_.isNull())
            StartBorderLoad();
    }
    // Comes before SetCurrent, so that the host is handed an outline whose rectangles are already
    // filled in.
    UpdateFromFrame();
    SetCurrent(true);
}

CFrameOutline::~CFrameOutline()
{
    // The record may be gone already: the editor deletes a removed frame before its outline.
    if (host_.CurrentOutline() == this)
        host_.SetCurrentFrame(nullptr);
}

double CFrameOutline::FrameX() const
{
    // During a drag outline_ still has the old corner, so only the offset between the two
    // rectangles is used, added to the live position. At scale 50, with a left extent of 0.5 and
    // the frame at x 2, pos is 75 and the offset 25, which gives 100 / 50 = 2.
    return (pos().x() + frameRect_.x() - outline_.x()) / host_.Scale();
}

double CFrameOutline::FrameY() const
{
    return (pos().y() + frameRect_.y() - outline_.y()) / host_.Scale();
}

double CFrameOutline::FrameWidth() const
{
    return frameRect_.width() / host_.Scale();
}

double CFrameOutline::FrameHeight() const
{
    return frameRect_.height() / host_.Scale();
}

double CFrameOutline::PosX() const
{
    return pos().x() / host_.Scale();
}

double CFrameOutline::PosY() const
{
    return pos().y() / host_.Scale();
}

double CFrameOutline::OutlineWidth() const
{
    return outline_.width() / host_.Scale();
}

double CFrameOutline::OutlineHeight() const
{
    return outline_.height() / host_.Scale();
}

void CFrameOutline::SetPosition(double x, double y)
{
    const double s = host_.Scale();
    frame_.x = static_cast<float>(x);
    frame_.y = static_cast<float>(y);
    const QPointF corner((x - frame_.backgroundExtraLeft) * s, (y - frame_.backgroundExtraTop) * s);
    // Shifted before outline_ moves, because the distance is measured from outline_'s old corner;
    // this keeps the offset between the two rectangles.
    frameRect_.translate(corner - outline_.topLeft());
    outline_.moveTopLeft(corner);
    setPos(corner);
}

void CFrameOutline::SetSize(double width, double height)
{
    const double s = host_.Scale();
    // Qt must be told before boundingRect() changes, and that depends on outline_'s size.
    prepareGeometryChange();
    frame_.width = static_cast<float>(width);
    frame_.height = static_cast<float>(height);
    outline_.setSize(QSizeF((frame_.backgroundExtraLeft + width + frame_.backgroundExtraRight) * s,
                            (frame_.backgroundExtraTop + height + frame_.backgroundExtraBottom) * s));
    frameRect_ = outline_.adjusted(frame_.backgroundExtraLeft * s, frame_.backgroundExtraTop * s,
                                   -frame_.backgroundExtraRight * s, -frame_.backgroundExtraBottom * s);
}

void CFrameOutline::UpdateFromFrame()
{
    const double s = host_.Scale();
    outline_.moveTopLeft(
        QPointF((frame_.x - frame_.backgroundExtraLeft) * s, (frame_.y - frame_.backgroundExtraTop) * s));
    SetSize(frame_.width, frame_.height);
    SetPosition(frame_.x, frame_.y);
}

Extents CFrameOutline::FrameExtents() const
{
    return {frame_.backgroundExtraLeft, frame_.backgroundExtraTop, frame_.backgroundExtraRight,
            frame_.backgroundExtraBottom};
}

void CFrameOutline::SetBackgroundExtents(double left, double top, double right, double bottom)
{
    // Read before the extents change, since SetSize alters the offset that FrameX uses. If the
    // left extent grew from 0 to 0.5 with the frame at x 2, a later reading would give 2.5 and the
    // frame would shift.
    const double x = FrameX();
    const double y = FrameY();
    frame_.backgroundExtraLeft = static_cast<float>(left);
    frame_.backgroundExtraTop = static_cast<float>(top);
    frame_.backgroundExtraRight = static_cast<float>(right);
    frame_.backgroundExtraBottom = static_cast<float>(bottom);
    SetSize(frame_.width, frame_.height);
    SetPosition(x, y);
}

void CFrameOutline::SetBackground(const CBackgroundSettings& settings)
{
    const double x = FrameX();
    const double y = FrameY();
    background_ = settings;
    drawing_ = SvgDrawing(settings.pictureData);
    frame_.backgroundSvg = settings.pictureData;
    frame_.matteColor = settings.matteColour;
    frame_.backgroundColor = settings.colour;
    frame_.backgroundSolid = settings.type == static_cast<std::int32_t>(BackgroundType::Solid);
    frame_.backgroundFrameWidth = settings.frameWidth;
    frame_.hasBackground = true;
    SetPosition(x, y);
    update();
}

void CFrameOutline::ClearBackground()
{
    // Read while the old extents still count: with a left extent of 0.5 and the frame at x 2, a
    // reading after SetSize would give the outer corner, 1.5.
    const double x = FrameX();
    const double y = FrameY();
    frame_.hasBackground = false;
    frame_.backgroundExtraLeft = frame_.backgroundExtraTop = frame_.backgroundExtraRight =
        frame_.backgroundExtraBottom = 0;
    drawing_ = SvgDrawing();
    SetSize(frame_.width, frame_.height);
    SetPosition(x, y);
    update();
}

void CFrameOutline::SetBorderImage(const QImage& image, const QString& path)
{
    if (image.isNull()) {
        border_ = QImage();
        frame_.borderImageName.clear();
    } else {
        border_ = image.copy();
        frame_.borderImageName = path;
    }
    update();
}

void CFrameOutline::SetCurrent(bool current)
{
    if (current) {
        // The previous outline clears the host's current one and repaints itself without the red
        // dashes; only then does this one take its place.
        CFrameOutline* previous = host_.CurrentOutline();
        if (previous && previous != this)
            previous->SetCurrent(false);
        host_.SetCurrentFrame(this);
    } else if (host_.CurrentOutline() == this) {
        host_.SetCurrentFrame(nullptr);
    }
    update();
}

void CFrameOutline::StartBorderLoad()
{
    // The next look waits for this read to end, so that reads of a slow or missing file never pile up.
    host_.LoadBorder(frame_.borderImageName, [outline = QPointer<CFrameOutline>(this)] {
        // The QPointer is null once the outline is deleted, so a read that ends later does
        // nothing.
        if (outline)
            outline->borderRetry_.start(outline->host_.BorderRetryMs());
    });
}

void CFrameOutline::CheckForBorder()
{
    // An emptied name ends the loop of loading and waiting.
    if (frame_.borderImageName.isEmpty())
        return;
    const QImage cached = host_.BorderThumbnail(frame_.borderImageName);
    if (cached.isNull()) {
        StartBorderLoad();
        return;
    }
    border_ = cached.copy();
    update();
}

QRectF CFrameOutline::boundingRect() const
{
    return QRectF(QPointF(0, 0), outline_.size());
}

void CFrameOutline::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBackgroundMode(Qt::TransparentMode);
    // The item's origin is the outer corner, so the frame proper starts at the left and top
    // extents. The background fills the extents too, while the border picture covers the frame
    // proper alone.
    const QRectF r(frameRect_.topLeft() - outline_.topLeft(), frameRect_.size());
    if (frame_.hasBackground && !drawing_.IsEmpty())
        drawing_.Render(*painter, boundingRect().adjusted(1, 1, -1, -1));
    if (!border_.isNull())
        painter->drawImage(r, border_);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(frame_.frameColor));
    painter->drawRect(r.adjusted(2, 2, -2, -2));
    if (host_.CurrentOutline() == this) {
        painter->setPen(QPen(QColor(255, 0, 0), 1, Qt::DashDotDotLine));
        painter->drawRect(r.adjusted(3, 3, -3, -3));
    }
}

void CFrameOutline::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mousePressEvent(event);
    SetCurrent(true);
}

void CFrameOutline::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseMoveEvent(event);
    const double s = host_.Scale();
    // Built from pos(), as outline_ keeps its corner from before the drag. When the host returns
    // false, the item is put where the host has left the rectangle.
    QRectF rect(pos().x() / s, pos().y() / s, outline_.width() / s, outline_.height() / s);
    if (!host_.ConstrainFrameRect(*this, rect))
        setPos(rect.topLeft() * s);
    host_.SetCurrentFrame(this);
}

void CFrameOutline::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    // Stores the dragged place in the record and brings both rectangles up to the item's position.
    SetPosition(FrameX(), FrameY());
}

} // namespace ov::app
