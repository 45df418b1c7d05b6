// Copies of the pictures that the canvas shows smaller than their pixels, made at the size they show. A frame then
// copies a picture's pixels instead of filtering a large preview down, which is what made dragging and zooming slow
// with many overlapping pictures. The copies belong to the item that draws them and to the current scale: a zoom
// drops them, a changed picture (a new cache key) is not found among them, and the item's going forgets them.
//
// On screen, a zoom step draws the previous scale's copy stretched and makes the new copy off the paint path, then
// asks the item to be drawn again; a paint into an image (a test, a snapshot) always makes the copy it needs first.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRectF>
#include <QTimer>

#include <functional>
#include <unordered_map>
#include <vector>

class QGraphicsItem;
class QPainter;

namespace ov::app {

class PictureLevels {
public:
    PictureLevels();

    /// Draws `source` of `image` over `target` (the painter's coordinates) for `owner`. False when the picture is to
    /// be drawn as it stands: a turned or sheared painter, a picture shown at or above its own size.
    bool Draw(const QGraphicsItem& owner, QPainter& painter, const QImage& image, const QRectF& target,
              const QRectF& source);
    /// Drops the copies of an item that goes.
    void Forget(const QGraphicsItem& owner) { owners_.erase(&owner); }
    /// Makes the copies that zoom steps left for later, for at most `budget_ms`; true when none is left.
    bool MakePending(int budget_ms);
    /// The memory that the copies hold, in bytes.
    qint64 Bytes() const;

private:
    struct Level {
        qint64 image = 0;
        QRectF source;
        QSize size;
        QImage picture;
        std::uint64_t used = 0;
    };
    struct Pending {
        QImage image;
        QRectF source;
        QSize size;
    };
    struct Owner {
        double scaleX = 0;
        double scaleY = 0;
        std::vector<Level> levels;
        /// The copies of the scale before, drawn stretched until the new ones are made.
        std::vector<Level> stale;
        std::vector<Pending> pending;
    };

    static QImage Make(const QImage& image, const QRectF& source, QSize size);
    Level& Store(Owner& owner, const QImage& image, const QRectF& source, QSize size);

    std::unordered_map<const QGraphicsItem*, Owner> owners_;
    QTimer later_;
    std::uint64_t clock_ = 0;
};

} // namespace ov::app

namespace ov::app {

/// What a small item draws, kept as a picture at the device's pixels and drawn again while the painter's scale and
/// the item's place within a pixel stay the same (a frame in which something else moved, or a scroll by whole
/// pixels). Anything else, or a turned painter, draws afresh.
class DevicePicture {
public:
    /// Paints `draw` (item coordinates) over `bounds` grown by `pad`, through the kept picture where it fits.
    void Paint(QPainter& painter, const QRectF& bounds, double pad, const std::function<void(QPainter&)>& draw);
    /// Drops the picture, for an item whose drawing changed.
    void Drop() { picture_ = QImage(); }

private:
    QImage picture_;
    QTransform made_;
    QRectF bounds_;
};

} // namespace ov::app
