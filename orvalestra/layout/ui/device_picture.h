// The pictures that the canvas's small items (crop marks, labels) keep at the device's pixels, and what a scene
// tells them of the frame that paints them.
#pragma once

#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QGraphicsItem;
class QPaintDevice;
class QPainter;

namespace ov::app {

class DevicePicture;
class KeptPictures;
class PictureWorkers;

/// A scene that knows, while a view paints a frame, which device pixels the frame's opaque pictures paint over.
class PaintedOver {
public:
    virtual ~PaintedOver() = default;
    /// For an item at stacking value `z` that `painter` paints in the frame: the device pixels that opaque pictures
    /// stacked above every such item will paint, or none (outside a frame, on another device, or not below them).
    virtual const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const = 0;

    /// The threads that make pictures for the frames to come; without them pictures are drawn as they are painted.
    virtual app::PictureWorkers* PictureWorkers() const { return nullptr; }
    /// What keeps account of the small items' kept pictures; none where they are not swept.
    virtual std::shared_ptr<KeptPictures> Kept() const { return nullptr; }

    /// The same for `item`, from the scene that holds it.
    static const QRegion* Of(const QGraphicsItem& item, const QPainter& painter);
    /// The threads that make pictures for `item`: its scene's, or none.
    static app::PictureWorkers* WorkersOf(const QGraphicsItem& item);
    /// What keeps account of `item`'s kept picture: its scene's, or none.
    static std::shared_ptr<KeptPictures> KeptOf(const QGraphicsItem& item);
    /// Whether the frame that paints `item` onto `device` may have what was drawn at another scale stand in: a zoom
    /// step's, or any frame of a scene that does not tell its zoom steps.
    static bool InZoomStep(const QGraphicsItem& item, const QPaintDevice* device);
};

/// The pictures that the small items of one scene keep (`DevicePicture`), by their items, so that those of items
/// that left the view go as the copies of pictures do: what is kept follows what is shown, not every place and scale
/// shown before. Only the smallest of those out of the view stay, up to a budget: a zoom step out draws them
/// stretched where it would otherwise draw every mark and label that it brings into the view afresh.
class KeptPictures {
public:
    /// What the pictures of items out of the view may hold, in bytes, by default.
    static constexpr qint64 kOutOfViewBytes = 4 << 20;

    void Keep(DevicePicture& picture, const QGraphicsItem& owner) { kept_[&picture] = &owner; }
    void Forget(const DevicePicture& picture) { kept_.erase(const_cast<DevicePicture*>(&picture)); }
    /// Drops the pictures of the items for which `keep` is false, the largest first, until those left of them hold
    /// no more than the budget.
    void KeepOnly(const std::function<bool(const QGraphicsItem&)>& keep);
    void SetOutOfViewBytes(qint64 bytes) { outOfViewBytes_ = bytes; }
    std::size_t Count() const { return kept_.size(); }
    /// The bytes that the pictures of items for which `keep` is false hold.
    qint64 BytesOutside(const std::function<bool(const QGraphicsItem&)>& keep) const;

    /// A frame onto `device` begins; `zoom_step` when it is the first at a new scale. None: no frame on screen.
    void BeginFrame(const QPaintDevice* device, bool zoom_step)
    {
        frameDevice_ = device;
        zoomStep_ = zoom_step;
        if (device)
            ++frames_;
    }
    /// Whether a frame onto `device` is being painted, and which: each frame on screen has a number of its own.
    bool InFrame(const QPaintDevice* device) const { return device && device == frameDevice_; }
    std::uint64_t Frame() const { return frames_; }
    /// Whether the frame being painted onto `device` is a zoom step's, in which a picture of another scale stands in.
    bool ZoomStep(const QPaintDevice* device) const { return zoomStep_ && device == frameDevice_; }

private:
    std::unordered_map<DevicePicture*, const QGraphicsItem*> kept_;
    qint64 outOfViewBytes_ = kOutOfViewBytes;
    const QPaintDevice* frameDevice_ = nullptr;
    bool zoomStep_ = false;
    std::uint64_t frames_ = 0;
};

/// What a small item draws, kept as a picture at the device's pixels and drawn again while the painter's scale and
/// the item's place within a pixel stay the same (a frame in which something else moved, or a scroll by whole
/// pixels). Anything else, or a turned painter, draws afresh, but for a zoom step's frame (below).
class DevicePicture {
public:
    DevicePicture() = default;
    DevicePicture(const DevicePicture&) = delete;
    DevicePicture& operator=(const DevicePicture&) = delete;
    ~DevicePicture();

    /// Paints `draw` (item coordinates) over `bounds` grown by `pad`, through the kept picture where it fits. The
    /// device pixels in `hidden` are left out of the kept picture's drawing; wholly hidden, nothing is drawn or made.
    ///
    /// With an `owner` on screen, a new scale (a zoom step) does not wait for the drawing: the last scale's picture
    /// is drawn stretched, the new one is made on a worker thread and the owner drawn again when it is there; so are
    /// the frames after it until then. `draw` must then hold its own copies of what it draws. In a scene that tells
    /// its zoom steps (`KeptPictures`), other frames draw a picture of another scale afresh: an item that a scroll
    /// brings back is drawn sharp at once.
    void Paint(QPainter& painter, const QRectF& bounds, double pad, const std::function<void(QPainter&)>& draw,
               const QRegion* hidden = nullptr, QGraphicsItem* owner = nullptr);
    /// Drops the picture, for an item whose drawing changed.
    void Drop();
    /// The device pixels that the picture of `bounds` grown by `pad` takes through `transform`.
    static QRect PixelsOf(const QTransform& transform, const QRectF& bounds, double pad);
    /// For a drawing that takes longer than a frame may: a zoom step with no picture of another scale to stand in
    /// (the item comes into the view) draws nothing either, and the picture is made on a worker thread as it is for
    /// the others.
    void WaitAtZoomSteps() { waits_ = true; }
    /// The memory that the picture holds.
    qint64 Bytes() const { return picture_.sizeInBytes(); }

private:
    /// The picture is kept for `owner` from now on: its scene's account learns of it.
    void Kept(const QGraphicsItem* owner);

    /// A picture being made on the worker thread.
    struct Making {
        QTransform into;
        QRectF bounds;
        QSize size;
        const QPaintDevice* device = nullptr;
        QImage made;
        /// The worker is done; `made` may still be null, when no picture could be made.
        bool answered = false;
    };

    QImage picture_;
    QTransform made_;
    QRectF bounds_;
    /// The device that the picture was made for.
    const QPaintDevice* device_ = nullptr;
    std::shared_ptr<Making> making_;
    std::weak_ptr<KeptPictures> keeper_;
    bool waits_ = false;
};

} // namespace ov::app
