#include "contours/ui/contour_layer.h"

#include "contours/ui/contour_canvas.h"
#include "layout/ui/device_picture.h"
#include "layout/ui/picture_drawing.h"
#include "layout/ui/picture_workers.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

bool SameScale(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m22() == b.m22();
}

/// Whether an item placed through `a` lies where `b` places it: a scroll carries the places along by sums that may
/// differ in their last bits from the view's own.
bool SamePlace(const QTransform& a, const QTransform& b)
{
    return a.type() <= QTransform::TxScale && b.type() <= QTransform::TxScale && a.m11() == b.m11() &&
           a.m22() == b.m22() && std::abs(a.dx() - b.dx()) < 1e-6 && std::abs(a.dy() - b.dy()) < 1e-6;
}

/// What `b` moves by from `a`, when it is whole pixels.
bool WholeShift(const QTransform& a, const QTransform& b, QPoint& shift)
{
    const double dx = b.dx() - a.dx();
    const double dy = b.dy() - a.dy();
    if (std::abs(dx - std::round(dx)) > 1e-9 || std::abs(dy - std::round(dy)) > 1e-9 || std::abs(dx) > 1 << 20 ||
        std::abs(dy) > 1 << 20)
        return false;
    shift = QPoint(static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy)));
    return true;
}

} // namespace

struct ContourLayer::Making {
    QTransform view;
    QSize size;
    Placements placed;
    QImage made;
    bool answered = false;
};

void ContourLayer::Add(CContourCanvas& item)
{
    items_.push_back(&item);
}

void ContourLayer::Remove(const CContourCanvas& item)
{
    std::erase(items_, &item);
    // What it left in the layers goes at their next frame, with the items that moved.
}

qint64 ContourLayer::Bytes() const
{
    qint64 bytes = 0;
    for (const auto& [device, layer] : views_)
        bytes += layer.image.sizeInBytes();
    return bytes;
}

ContourLayer::Placements ContourLayer::Shown(const QTransform& view, const QRect& device) const
{
    Placements shown;
    for (const CContourCanvas* item : items_) {
        if (!item->isVisible() || item->scene() != &scene_)
            continue;
        const QTransform transform = item->sceneTransform() * view;
        // Where the item's own picture lies: what it draws beyond goes, drawn into the layer or through its picture.
        const QRect pixels = DevicePicture::PixelsOf(transform, item->boundingRect(), 0);
        if (pixels.intersects(device))
            shown.emplace(item, Placed{transform, item->drawing_, pixels});
    }
    return shown;
}

void ContourLayer::Redraw(View& layer, const Placements& shown, const QRegion& dirty, bool through_pictures)
{
    if (dirty.isEmpty())
        return;
    QPainter p(&layer.image);
    p.setClipRegion(dirty);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(dirty.boundingRect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // In the scene's stacking order: where two items' lines cross, the later one's shows on top, as it would.
    for (CContourCanvas* item : items_) {
        const auto it = shown.find(item);
        if (it == shown.end() || !dirty.intersects(it->second.pixels))
            continue;
        if (!through_pictures) {
            p.setWorldTransform(QTransform());
            p.setClipRegion(dirty & it->second.pixels);
            p.setWorldTransform(it->second.transform);
            CContourCanvas::Draw(p, item->DrawingNow(), false);
            p.setWorldTransform(QTransform());
            p.setClipRegion(dirty);
            continue;
        }
        p.setWorldTransform(it->second.transform);
        // Through the item's own picture at this scale: the items that a drag passes over are drawn once, then
        // copied at each frame.
        item->picture_.Paint(
            p, item->rect_, 0, [drawing = item->DrawingNow()](QPainter& into) { CContourCanvas::Draw(into, drawing); },
            nullptr, item);
    }
}

void ContourLayer::StartMaking(View& layer, const QTransform& view, const QRect& device, const CContourCanvas& item)
{
    PictureWorkers* workers = PaintedOver::WorkersOf(item);
    auto making = std::make_shared<Making>(Making{.view = view, .size = device.size(), .placed = Shown(view, device)});
    std::vector<std::pair<Placed, CContourCanvas::Drawing>> drawings;
    for (const CContourCanvas* shown : items_)
        if (const auto it = making->placed.find(shown); it != making->placed.end())
            drawings.emplace_back(it->second, shown->DrawingNow());
    layer.making = making;
    workers->Start(
        [job = std::weak_ptr<Making>(making), drawings = std::move(drawings), size = device.size(), scene = &scene_] {
            // A layer that a later step superseded is not drawn.
            if (job.expired())
                return;
            QImage made = NewPicture(size, true);
            if (!made.isNull()) {
                QPainter p(&made);
                for (const auto& [placed, drawing] : drawings) {
                    // Each within its own picture's pixels, as the frames after draw it again.
                    p.setWorldTransform(QTransform());
                    p.setClipRect(placed.pixels);
                    p.setWorldTransform(placed.transform);
                    CContourCanvas::Draw(p, drawing, false);
                }
            }
            // The layer is there as long as the making that asked is.
            PostPictureAnswer(qApp, [job, made = std::move(made), scene]() mutable {
                const std::shared_ptr<Making> waiting = job.lock();
                if (!waiting)
                    return;
                waiting->made = std::move(made);
                waiting->answered = true;
                scene->update(waiting->view.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(waiting->size))));
            });
        });
}

bool ContourLayer::Paint(QPainter& painter, const CContourCanvas& item, const QWidget* widget)
{
    const QPaintDevice* device = painter.device();
    const QTransform t = painter.worldTransform();
    if (painter.viewTransformEnabled() || !device || device->devType() != QInternal::Widget ||
        device->devicePixelRatioF() != 1.0 || t.type() > QTransform::TxScale || item.scene() != &scene_)
        return false;
    // Only a frame that the scene begins, and in which it tells the items' frames apart, paints the layer.
    const std::shared_ptr<KeptPictures> keeper = PaintedOver::KeptOf(item);
    if (!keeper || !keeper->InFrame(device))
        return false;
    // The view's own transformation, the same for every item: one worked back from an item's would differ in its
    // last bits from item to item.
    const auto* graphics = widget ? qobject_cast<const QGraphicsView*>(widget->parentWidget()) : nullptr;
    if (!graphics || graphics->viewport() != widget)
        return false;
    const auto [found, added] = views_.try_emplace(device);
    View& layer = found->second;
    // A view that goes takes its layer along.
    if (added)
        QObject::connect(widget, &QObject::destroyed, &gone_, [this, device] { views_.erase(device); });
    // The frame's first item paints the layer, or finds that it cannot, for them all.
    if (layer.frame == keeper->Frame())
        return layer.serves;
    layer.frame = keeper->Frame();
    layer.serves =
        Serve(layer, painter, item, graphics->viewportTransform(), QRect(0, 0, device->width(), device->height()));
    return layer.serves;
}

bool ContourLayer::Serve(View& layer, QPainter& painter, const CContourCanvas& item, const QTransform& view,
                         const QRect& pixels)
{
    if (layer.making && layer.making->answered) {
        if (!layer.making->made.isNull() && layer.making->size == pixels.size()) {
            layer.image = std::move(layer.making->made);
            layer.view = layer.making->view;
            layer.placed = std::move(layer.making->placed);
            // The items' pictures were drawn at the scale before.
            for (CContourCanvas* each : items_)
                each->picture_.Drop();
        }
        layer.making.reset();
    }
    PictureWorkers* workers = PaintedOver::WorkersOf(item);
    if (!layer.image.isNull() && !SameScale(layer.view, view) && workers) {
        // A zoom step: the last scale's layer, stretched and unfiltered, stands in while the new one is drawn.
        if (!layer.making || layer.making->view != view || layer.making->size != pixels.size())
            StartMaking(layer, view, pixels, item);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setWorldTransform(layer.view.inverted() * view);
        painter.drawImage(QPointF(0, 0), layer.image);
        painter.restore();
        return true;
    }
    layer.making.reset();

    const Placements shown = Shown(view, pixels);
    QRegion dirty;
    QPoint shift;
    bool afresh = false;
    if (layer.image.isNull() || !SameScale(layer.view, view) || !WholeShift(layer.view, view, shift)) {
        layer.image = NewPicture(pixels.size(), true);
        layer.placed.clear();
        dirty = pixels;
        afresh = true;
    } else if (!shift.isNull() || layer.image.size() != pixels.size()) {
        // A scroll, or a view grown or shrunk: what is drawn moves along, and only what comes into the view is new.
        QImage moved = NewPicture(pixels.size(), true);
        if (moved.isNull())
            return false;
        {
            QPainter p(&moved);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(shift, layer.image);
        }
        dirty = QRegion(pixels) - QRegion(pixels.intersected(QRect(shift, layer.image.size())));
        layer.image = std::move(moved);
        for (auto& [placed_item, placed] : layer.placed) {
            placed.transform *= QTransform::fromTranslate(shift.x(), shift.y());
            placed.pixels.translate(shift);
        }
    }
    if (layer.image.isNull())
        return false;
    layer.view = view;
    // What moved, changed, came or went, at both places.
    for (const auto& [placed_item, placed] : layer.placed) {
        const auto now = shown.find(placed_item);
        if (now == shown.end() || now->second.drawing != placed.drawing ||
            !SamePlace(now->second.transform, placed.transform))
            dirty += placed.pixels;
    }
    for (const auto& [shown_item, now] : shown) {
        const auto was = layer.placed.find(shown_item);
        if (was == layer.placed.end() || was->second.drawing != now.drawing ||
            !SamePlace(was->second.transform, now.transform))
            dirty += now.pixels;
    }
    Redraw(layer, shown, dirty & pixels, !afresh);
    layer.placed = shown;

    // The frame's own clip leaves out what it does not paint.
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPoint(0, 0), layer.image);
    painter.restore();
    return true;
}

} // namespace ov::app
