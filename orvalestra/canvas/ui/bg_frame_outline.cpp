/*
 * Paints a background over the rectangle from the item's origin to its size: frame and solid types
 * from drawing data read once at construction, the image type from a picture handed in later.
 * SetSize() and SetImage() both work out the source crop anew, so paint() finds it ready.
 */
#include "canvas/ui/bg_frame_outline.h"

#include "layout/model/templates/frame_rules.h"

#include <QPainter>

namespace ov::app {

CBGFrameOutline::CBGFrameOutline(const CBackgroundSettings& settings, QSizeF size, QGraphicsItem* parent)
    : QGraphicsItem(parent), settings_(settings), drawing_(settings.pictureData), size_(size)
{
    setCacheMode(DeviceCoordinateCache);
    setZValue(7);
}

void CBGFrameOutline::SetSize(QSizeF size)
{
    // The scene has to be told before the size changes, while boundingRect() still gives the old
    // area; otherwise its index goes stale.
    prepareGeometryChange();
    size_ = size;
    if (!image_.isNull())
        source_ = BackgroundSourceRect(size_, image_.size());
}

void CBGFrameOutline::SetImage(const QImage& image)
{
    // A deep copy, so the caller's pixel buffer may go away afterwards.
    image_ = image.copy();
    source_ = image_.isNull() ? QRect() : BackgroundSourceRect(size_, image_.size());
    // The item is cached in device coordinates, so without this the old pixels would stay on
    // screen.
    update();
}

QRectF CBGFrameOutline::boundingRect() const
{
    return QRectF(QPointF(0, 0), size_);
}

void CBGFrameOutline::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBackgroundMode(Qt::TransparentMode);
    switch (static_cast<BackgroundType>(settings_.type)) {
    case BackgroundType::Frame:
    case BackgroundType::Solid:
        if (!drawing_.IsEmpty())
            drawing_.Render(*painter, boundingRect());
        break;
    case BackgroundType::Image:
        // Until its picture comes, a picture background shows as a grey hatch.
        if (!image_.isNull())
            painter->drawImage(boundingRect(), image_, source_);
        else
            painter->fillRect(boundingRect(), QBrush(QColor(128, 128, 128), Qt::Dense5Pattern));
        break;
    case BackgroundType::GalleryWrap:
        break;
    }
}

} // namespace ov::app
