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
#include <atomic>
#include <cmath>

namespace ov::app {
namespace {

/// The bands of a layer for a new scale go before the pictures' copies: it is one picture for hundreds of items,
/// and it would otherwise wait behind the copies of every picture in the view, and a next zoom step supersede it
/// before it is drawn, so that a run of steps showed the lines of the first scale throughout.
constexpr int kLayerPriority = 1;

/// Larger than this, an item's picture is not kept: it is drawn from its lines where something moves over it.
constexpr qint64 kMostKeptPixels = 1 << 20;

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
    /// The device pixels where the layer, or the stretched one that stands in for it, has lines.
    QRect lines;
};

struct ContourLayer::Keeping {
    std::vector<std::pair<const CContourCanvas*, Placed>> items;
    std::vector<QImage> made;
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
    for (auto& [device, layer] : views_)
        layer.kept.erase(&item);
}

qint64 ContourLayer::Bytes() const
{
    qint64 bytes = 0;
    for (const auto& [device, layer] : views_) {
        bytes += layer.image.sizeInBytes();
        for (const auto& [item, kept] : layer.kept)
            bytes += kept.picture.sizeInBytes();
    }
    return bytes;
}

void ContourLayer::Release(std::shared_ptr<Making>&& making, PictureWorkers* workers)
{
    // A making superseded while its bands are drawn goes with the last of them.
    if (!making || !workers) {
        making.reset();
        return;
    }
    workers->Release([going = std::move(making)] {});
}

void ContourLayer::Release(QImage&& image, PictureWorkers* workers)
{
    if (image.isNull())
        return;
    if (!workers) {
        image = QImage();
        return;
    }
    workers->Release([going = std::move(image)] {});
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

void ContourLayer::TakeKept(View& layer)
{
    std::erase_if(layer.keeping, [&](const std::shared_ptr<Keeping>& keeping) {
        if (!keeping->answered)
            return false;
        for (std::size_t k = 0; k < keeping->items.size() && k < keeping->made.size(); ++k) {
            const auto& [item, placed] = keeping->items[k];
            const auto now = layer.placed.find(item);
            // An item that moved or changed meanwhile is drawn from its lines again, and kept where it stands then.
            if (keeping->made[k].isNull() || now == layer.placed.end() || now->second.drawing != placed.drawing ||
                !SamePlace(now->second.transform, placed.transform) || now->second.pixels != placed.pixels)
                continue;
            layer.kept[item] = Kept{placed, std::move(keeping->made[k])};
        }
        return true;
    });
}

void ContourLayer::Redraw(View& layer, const Placements& before, const Placements& shown, const QRegion& dirty,
                          bool afresh, PictureWorkers* workers)
{
    if (dirty.isEmpty())
        return;
    QPainter p(&layer.image);
    p.setClipRegion(dirty);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(dirty.boundingRect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    auto keeping = std::make_shared<Keeping>();
    std::vector<CContourCanvas::Drawing> drawings;
    // In the scene's stacking order: where two items' lines cross, the later one's shows on top, as it would.
    for (CContourCanvas* item : items_) {
        const auto it = shown.find(item);
        if (it == shown.end() || layer.lifted.contains(item) || !dirty.intersects(it->second.pixels))
            continue;
        const Placed& placed = it->second;
        const QRegion clip = dirty & placed.pixels;
        if (const auto kept = layer.kept.find(item); kept != layer.kept.end()) {
            if (kept->second.placed.drawing == placed.drawing &&
                SamePlace(kept->second.placed.transform, placed.transform) &&
                kept->second.placed.pixels == placed.pixels) {
                // Copied rectangle by rectangle, which a clip of many rectangles would only slow down.
                p.setWorldTransform(QTransform());
                p.setClipping(false);
                Blit(p, placed.pixels, kept->second.picture, clip);
                continue;
            }
            layer.kept.erase(kept);
        }
        p.setWorldTransform(QTransform());
        p.setClipRegion(clip);
        p.setWorldTransform(placed.transform);
        CContourCanvas::Draw(p, item->DrawingNow(), false);
        // Something moves over an item that stands still: it is kept for the frames to come, which copy it. One that
        // moves itself would be drawn afresh at its next place anyway.
        const auto was = before.find(item);
        const bool still = was != before.end() && was->second.drawing == placed.drawing &&
                           SamePlace(was->second.transform, placed.transform);
        const bool asked = std::any_of(layer.keeping.begin(), layer.keeping.end(), [&](const auto& other) {
            return std::any_of(other->items.begin(), other->items.end(), [&](const auto& k) {
                return k.first == item && k.second.drawing == placed.drawing &&
                       SamePlace(k.second.transform, placed.transform);
            });
        });
        if (!afresh && workers && still && !asked &&
            static_cast<qint64>(placed.pixels.width()) * placed.pixels.height() <= kMostKeptPixels) {
            keeping->items.emplace_back(item, placed);
            drawings.push_back(item->DrawingNow());
        }
    }
    if (keeping->items.empty())
        return;
    layer.keeping.push_back(keeping);
    workers->Start([job = std::weak_ptr<Keeping>(keeping), items = keeping->items, drawings = std::move(drawings)] {
        if (job.expired())
            return;
        std::vector<QImage> made;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Placed& placed = items[k].second;
            QImage picture = NewPicture(placed.pixels.size());
            if (!picture.isNull()) {
                QPainter p(&picture);
                // Moved by whole pixels from its place in the layer: the same smoothing as drawn there.
                p.setWorldTransform(placed.transform *
                                    QTransform::fromTranslate(-placed.pixels.left(), -placed.pixels.top()));
                CContourCanvas::Draw(p, drawings[k], false);
            }
            made.push_back(std::move(picture));
        }
        PostPictureAnswer(qApp, [job, made = std::move(made)]() mutable {
            if (const std::shared_ptr<Keeping> waiting = job.lock()) {
                waiting->made = std::move(made);
                waiting->answered = true;
            }
        });
    });
}

void ContourLayer::StartMaking(View& layer, const QTransform& view, const QRect& device, PictureWorkers& workers)
{
    auto making = std::make_shared<Making>(Making{.view = view, .size = device.size(), .placed = Shown(view, device)});
    making->made = NewPicture(device.size(), true);
    if (!layer.image.isNull())
        making->lines = (layer.view.inverted() * view).mapRect(QRectF(layer.content)).toAlignedRect();
    for (const auto& [placed_item, placed] : making->placed)
        making->lines |= placed.pixels;
    making->lines &= device;
    Release(std::exchange(layer.making, making), &workers);
    if (making->made.isNull()) {
        making->answered = true;
        return;
    }
    std::vector<std::pair<Placed, CContourCanvas::Drawing>> drawings;
    for (const CContourCanvas* shown : items_)
        if (const auto it = making->placed.find(shown); it != making->placed.end())
            drawings.emplace_back(it->second, shown->DrawingNow());
    // In bands of rows, one a worker thread, each into its own rows of the one picture; the last band done hands it
    // over. Its pixels are taken here, while the making alone holds them.
    struct Bands {
        std::vector<std::pair<Placed, CContourCanvas::Drawing>> drawings;
        uchar* bits = nullptr;
        qsizetype line = 0;
        std::atomic<int> left{0};
    };
    auto bands = std::make_shared<Bands>();
    bands->drawings = std::move(drawings);
    bands->bits = making->made.bits();
    bands->line = making->made.bytesPerLine();
    const int count = std::clamp(workers.ThreadCount(), 1, std::max(1, device.height() / 64));
    bands->left = count;
    const int step = (device.height() + count - 1) / count;
    for (int b = 0; b < count; ++b) {
        const QRect band(0, b * step, device.width(), std::max(0, std::min(step, device.height() - b * step)));
        workers.Start(
            [job = std::weak_ptr<Making>(making), bands, band, scene = &scene_] {
                // A layer that a later step superseded is not drawn; one being drawn keeps its pixels until done.
                if (const std::shared_ptr<Making> drawing = job.lock(); drawing && !band.isEmpty()) {
                    QImage rows(bands->bits + band.top() * bands->line, band.width(), band.height(), bands->line,
                                QImage::Format_ARGB32_Premultiplied);
                    QPainter p(&rows);
                    for (const auto& [placed, lines] : bands->drawings) {
                        const QRect within = placed.pixels & band;
                        if (within.isEmpty())
                            continue;
                        // Each within its own picture's pixels, as the frames after draw it again.
                        p.setWorldTransform(QTransform());
                        p.setClipRect(within.translated(0, -band.top()));
                        p.setWorldTransform(placed.transform * QTransform::fromTranslate(0, -band.top()));
                        CContourCanvas::Draw(p, lines, false);
                    }
                }
                if (bands->left.fetch_sub(1) != 1)
                    return;
                // The layer is there as long as the making that asked is.
                PostPictureAnswer(qApp, [job, scene] {
                    const std::shared_ptr<Making> waiting = job.lock();
                    if (!waiting)
                        return;
                    waiting->answered = true;
                    // Only where there are lines: the rest of the view, the page's surround above all, shows as it did.
                    scene->update(waiting->view.inverted().mapRect(QRectF(waiting->lines)));
                });
            },
            kLayerPriority);
    }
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

void ContourLayer::PaintStretched(View& layer, QPainter& painter, const QTransform& view, const QRect& pixels,
                                  bool asking)
{
    const QTransform stretch = layer.view.inverted() * view;
    const Placements shown = asking ? Placements() : Shown(view, pixels);
    // What changed since the layer for this scale was asked for lies elsewhere in the stretched layer than now, and
    // the layer on its way has it where it was: its old place and its new are drawn from the lines. The rest shows
    // as the stretched layer has it, and what came into the view with the step only with the new layer.
    const Placements& asked = layer.making->placed;
    QRegion moved;
    if (!asking) {
        const auto changed = [&](const CContourCanvas* each) {
            const auto now = shown.find(each);
            const auto then = asked.find(each);
            if (now == shown.end() || then == asked.end())
                return (now == shown.end()) != (then == asked.end());
            return now->second.drawing != then->second.drawing ||
                   !SamePlace(now->second.transform, then->second.transform);
        };
        for (const auto& [placed_item, placed] : layer.placed)
            if (changed(placed_item))
                moved += stretch.mapRect(QRectF(placed.pixels)).toAlignedRect().adjusted(-1, -1, 1, 1);
        for (const auto& [shown_item, now] : shown)
            if (changed(shown_item))
                moved += now.pixels;
        for (const auto& [asked_item, then] : asked)
            if (!shown.contains(asked_item))
                moved += then.pixels;
        moved &= pixels;
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    // The last scale's layer, stretched and unfiltered, where it has lines.
    painter.setClipRegion(QRegion(stretch.mapRect(QRectF(layer.content)).toAlignedRect()) - moved, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(stretch);
    painter.drawImage(QPointF(0, 0), layer.image);
    painter.restore();
    if (moved.isEmpty())
        return;
    for (CContourCanvas* each : items_) {
        const auto it = shown.find(each);
        if (it == shown.end() || !moved.intersects(it->second.pixels))
            continue;
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRegion(moved & it->second.pixels, Qt::IntersectClip);
        painter.setWorldTransform(it->second.transform);
        CContourCanvas::Draw(painter, each->DrawingNow(), false);
        painter.restore();
    }
}

bool ContourLayer::Serve(View& layer, QPainter& painter, const CContourCanvas& item, const QTransform& view,
                         const QRect& pixels)
{
    PictureWorkers* workers = PaintedOver::WorkersOf(item);
    if (layer.making && layer.making->answered) {
        if (!layer.making->made.isNull() && layer.making->size == pixels.size()) {
            Release(std::exchange(layer.image, std::move(layer.making->made)), workers);
            layer.view = layer.making->view;
            layer.placed = std::move(layer.making->placed);
            layer.lifted.clear();
            layer.content = QRect();
            for (const auto& [placed_item, placed] : layer.placed)
                layer.content |= placed.pixels & pixels;
            // The items' pictures were drawn at the scale before.
            for (auto& [kept_item, kept] : layer.kept)
                Release(std::move(kept.picture), workers);
            layer.kept.clear();
            layer.keeping.clear();
            for (CContourCanvas* each : items_)
                each->picture_.Drop();
        }
        Release(std::move(layer.making), workers);
    }
    if (!layer.image.isNull() && !SameScale(layer.view, view) && workers) {
        // A zoom step: the last scale's layer stands in while the new one is drawn.
        const bool asking = !layer.making || layer.making->view != view || layer.making->size != pixels.size();
        if (asking)
            StartMaking(layer, view, pixels, *workers);
        PaintStretched(layer, painter, view, pixels, asking);
        return true;
    }
    Release(std::move(layer.making), workers);
    TakeKept(layer);

    const Placements shown = Shown(view, pixels);
    QRegion dirty;
    QPoint shift;
    bool afresh = false;
    if (layer.image.isNull() || !SameScale(layer.view, view) || !WholeShift(layer.view, view, shift)) {
        Release(std::exchange(layer.image, NewPicture(pixels.size(), true)), workers);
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
        Release(std::exchange(layer.image, std::move(moved)), workers);
        for (auto& [placed_item, placed] : layer.placed) {
            placed.transform *= QTransform::fromTranslate(shift.x(), shift.y());
            placed.pixels.translate(shift);
        }
        // The items' kept pictures move along with them.
        for (auto& [kept_item, kept] : layer.kept) {
            kept.placed.transform *= QTransform::fromTranslate(shift.x(), shift.y());
            kept.placed.pixels.translate(shift);
        }
        // Those on their way were drawn for the places before.
        layer.keeping.clear();
    }
    if (layer.image.isNull())
        return false;
    layer.view = view;
    // What moved, changed, came or went, at both places. What moves is lifted out of the layer, which is drawn
    // again where it lay the frame it begins to move and where it stands the frame it stops; what it moves over
    // stays as the layer has it.
    std::unordered_set<const CContourCanvas*> lifted;
    if (afresh)
        layer.lifted.clear();
    for (const auto& [placed_item, placed] : layer.placed) {
        const auto now = shown.find(placed_item);
        const bool in_layer = !layer.lifted.contains(placed_item);
        if (now == shown.end()) {
            if (in_layer)
                dirty += placed.pixels;
            continue;
        }
        if (now->second.drawing == placed.drawing && !SamePlace(now->second.transform, placed.transform)) {
            lifted.insert(placed_item);
            if (in_layer)
                dirty += placed.pixels;
            continue;
        }
        if (!in_layer)
            dirty += now->second.pixels;
        else if (now->second.drawing != placed.drawing)
            dirty += placed.pixels | now->second.pixels;
    }
    for (const auto& [shown_item, now] : shown)
        if (!layer.placed.contains(shown_item))
            dirty += now.pixels;
    layer.lifted = std::move(lifted);
    Redraw(layer, layer.placed, shown, dirty & pixels, afresh, workers);
    layer.placed = shown;
    layer.content = QRect();
    for (const auto& [placed_item, placed] : layer.placed)
        layer.content |= placed.pixels & pixels;
    // The pictures of items that left the view go.
    std::erase_if(layer.kept, [&](const auto& kept) { return !layer.placed.contains(kept.first); });

    // The frame's own clip leaves out what it does not paint; nothing lies outside the items' places.
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.setClipRect(layer.content, Qt::IntersectClip);
    painter.drawImage(QPoint(0, 0), layer.image);
    painter.restore();
    for (CContourCanvas* each : items_) {
        const auto it = layer.lifted.contains(each) ? layer.placed.find(each) : layer.placed.end();
        if (it == layer.placed.end())
            continue;
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(it->second.pixels, Qt::IntersectClip);
        painter.setWorldTransform(it->second.transform);
        CContourCanvas::Draw(painter, each->DrawingNow(), false);
        painter.restore();
    }
    return true;
}

} // namespace ov::app
