#include "layout/ui/device_picture.h"

#include "layout/ui/picture_drawing.h"
#include "layout/ui/picture_workers.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace ov::app {

const QRegion* PaintedOver::Of(const QGraphicsItem& item, const QPainter& painter)
{
    const auto* scene = dynamic_cast<const PaintedOver*>(item.scene());
    return scene ? scene->HiddenBelowPictures(painter, item.zValue()) : nullptr;
}

PictureWorkers* PaintedOver::WorkersOf(const QGraphicsItem& item)
{
    const auto* scene = dynamic_cast<const PaintedOver*>(item.scene());
    return scene ? scene->PictureWorkers() : nullptr;
}

std::shared_ptr<KeptPictures> PaintedOver::KeptOf(const QGraphicsItem& item)
{
    const auto* scene = dynamic_cast<const PaintedOver*>(item.scene());
    return scene ? scene->Kept() : nullptr;
}

bool PaintedOver::InZoomStep(const QGraphicsItem& item, const QPaintDevice* device)
{
    const std::shared_ptr<KeptPictures> keeper = KeptOf(item);
    return !keeper || keeper->ZoomStep(device);
}

void KeptPictures::KeepOnly(const std::function<bool(const QGraphicsItem&)>& keep)
{
    std::vector<std::pair<qint64, DevicePicture*>> outside;
    for (const auto& [picture, owner] : kept_)
        if (!keep(*owner))
            outside.emplace_back(picture->Bytes(), picture);
    std::sort(outside.begin(), outside.end());
    qint64 total = 0;
    for (const auto& [bytes, picture] : outside) {
        total += bytes;
        if (total <= outOfViewBytes_)
            continue;
        kept_.erase(picture);
        picture->Drop();
    }
}

qint64 KeptPictures::BytesOutside(const std::function<bool(const QGraphicsItem&)>& keep) const
{
    qint64 total = 0;
    for (const auto& [picture, owner] : kept_)
        if (!keep(*owner))
            total += picture->Bytes();
    return total;
}

DevicePicture::~DevicePicture()
{
    if (const std::shared_ptr<KeptPictures> keeper = keeper_.lock())
        keeper->Forget(*this);
}

void DevicePicture::Drop()
{
    picture_ = QImage();
    making_.reset();
    if (const std::shared_ptr<KeptPictures> keeper = keeper_.lock())
        keeper->Forget(*this);
    keeper_.reset();
}

void DevicePicture::Kept(const QGraphicsItem* owner)
{
    if (!owner || picture_.isNull() || !keeper_.expired())
        return;
    if (const std::shared_ptr<KeptPictures> keeper = PaintedOver::KeptOf(*owner)) {
        keeper->Keep(*this, *owner);
        keeper_ = keeper;
    }
}

QRect DevicePicture::PixelsOf(const QTransform& transform, const QRectF& bounds, double pad)
{
    const QRectF shown = transform.mapRect(bounds.adjusted(-pad, -pad, pad, pad)).adjusted(-2, -2, 2, 2);
    return {QPoint(static_cast<int>(std::floor(shown.left())), static_cast<int>(std::floor(shown.top()))),
            QPoint(static_cast<int>(std::ceil(shown.right())), static_cast<int>(std::ceil(shown.bottom())))};
}

void DevicePicture::Paint(QPainter& painter, const QRectF& bounds, double pad,
                          const std::function<void(QPainter&)>& draw, const QRegion* hidden, QGraphicsItem* owner)
{
    const QTransform t = painter.worldTransform();
    if (painter.viewTransformEnabled() || !painter.device() || painter.device()->devicePixelRatioF() != 1.0 ||
        t.type() > QTransform::TxScale) {
        draw(painter);
        return;
    }
    // Larger than this, an item is cheaper drawn than kept.
    constexpr qint64 kMostPixels = 1 << 20;
    const QRect pixels = PixelsOf(t, bounds, pad);
    if (static_cast<qint64>(pixels.width()) * pixels.height() > kMostPixels) {
        draw(painter);
        return;
    }
    // Most items lie clear of the pictures painted over them, and show whole: no region is worked out for them. Nor
    // for a small one, whose few pixels the pictures painted over it later cover again: working out what of it shows
    // cost more than blending them, for each of the thousands of marks and labels of a zoomed-out view.
    // One that the pictures over it hide whole is neither drawn nor made, small or not.
    constexpr qint64 kFewPixels = 1024;
    const bool few = static_cast<qint64>(pixels.width()) * pixels.height() <= kFewPixels;
    if (few && WhollyHidden(pixels, hidden))
        return;
    const bool whole = few || !PartHidden(pixels, hidden);
    const QRegion visible = whole ? QRegion() : Showing(pixels, hidden);
    if (!whole && visible.isEmpty())
        return;
    // The transformation into the picture: the painter's, moved by whole pixels, so that what is kept is drawn with
    // the same smoothing as it would be straight onto the device.
    const QTransform into = t * QTransform::fromTranslate(-pixels.left(), -pixels.top());
    const QPaintDevice* device = painter.device();
    if (making_ && !making_->made.isNull() && making_->into == into && making_->bounds == bounds &&
        making_->size == pixels.size() && making_->device == device) {
        picture_ = std::move(making_->made);
        made_ = into;
        bounds_ = bounds;
        device_ = device;
        making_.reset();
        Kept(owner);
    }
    const bool remake = picture_.isNull() || picture_.size() != pixels.size() || into != made_ || bounds != bounds_;
    const bool in_making = making_ && !making_->answered && making_->into == into && making_->bounds == bounds &&
                           making_->size == pixels.size();
    // Only a zoom step in the view that the picture was made for has it stand in: two views at their own scales
    // would otherwise each undo the other's picture for ever, and show only stand-ins.
    const auto zoom_step = [&] { return in_making || PaintedOver::InZoomStep(*owner, device); };
    // Without threads of its scene's to make it on, the picture is drawn at once.
    PictureWorkers* const workers = owner ? PaintedOver::WorkersOf(*owner) : nullptr;
    const bool on_screen = remake && workers && device->devType() == QInternal::Widget;
    const bool stands_in = on_screen && device == device_ && !picture_.isNull() && bounds == bounds_ &&
                           (made_.m11() != into.m11() || made_.m22() != into.m22()) && zoom_step();
    if (stands_in || (on_screen && waits_ && zoom_step())) {
        if (stands_in) {
            // The last scale's picture, stretched and unfiltered, stands in for this frame.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.setWorldTransform(made_.inverted() * t);
            painter.drawImage(QPointF(0, 0), picture_);
            painter.restore();
        }
        if (in_making)
            return;
        making_ = std::make_shared<Making>(Making{into, bounds, pixels.size(), device, {}});
        workers->Start([job = std::weak_ptr<Making>(making_), draw, into, size = pixels.size(),
                        hints = painter.renderHints(), owner] {
            // A drawing that a later step superseded is not made.
            if (job.expired())
                return;
            QImage made = NewPicture(size);
            if (!made.isNull()) {
                QPainter p(&made);
                p.setRenderHints(hints);
                p.setWorldTransform(into);
                draw(p);
            }
            // The owner is there as long as the picture that asked is.
            PostPictureAnswer(qApp, [job, made = std::move(made), owner]() mutable {
                if (const std::shared_ptr<Making> waiting = job.lock()) {
                    waiting->made = std::move(made);
                    waiting->answered = true;
                    owner->update();
                }
            });
        });
        return;
    }
    if (remake) {
        making_.reset();
        // A picture of the same size is drawn anew in its own pixels: a step that moves every item by parts of a
        // pixel draws all the marks and labels of the view again, and new pictures, each with its own painting
        // engine, cost as much again in the heap as drawing them.
        if (picture_.size() == pixels.size() && picture_.isDetached())
            picture_.fill(Qt::transparent);
        else
            picture_ = NewPicture(pixels.size());
        QPainter p(&picture_);
        p.setRenderHints(painter.renderHints());
        p.setWorldTransform(into);
        draw(p);
        made_ = into;
        bounds_ = bounds;
        device_ = device;
        Kept(owner);
    }
    // At device pixels, with the painter's transformation put back after: saving and restoring its whole state for
    // each of the thousands of marks and labels of a frame cost more than drawing their few pixels.
    painter.setWorldTransform(QTransform());
    if (whole)
        Blit(painter, pixels, picture_);
    else
        Blit(painter, pixels, picture_, visible);
    painter.setWorldTransform(t);
}

} // namespace ov::app
