// Copies of the pictures that the canvas shows smaller than their pixels, made at the size they show. A frame then
// copies a picture's pixels instead of filtering a large preview down, which is what made dragging and zooming slow
// with many overlapping pictures. The copies belong to the item that draws them and to the current scale: a zoom
// drops them, a changed picture (a new cache key) is not found among them, and the item's going forgets them.
//
// On screen, a zoom step draws the previous scale's copy stretched and has the new copy made on a worker thread, then
// asks the item to be drawn again when it is there; a paint into an image (a test, a snapshot) always makes the copy
// it needs first.
//
// A copy is made only where it saves much: a picture shown at more than half its pixels' area is drawn from the
// picture itself, which the item holds anyway, rather than kept a second time at nearly its size.
//
// Each picture also has a sketch of a few pixels, which stands in for it when it comes into the view at a zoom step,
// until its copy at the new scale is made.
//
// A copy remembers whether every one of its pixels is opaque. Such a copy hides what lies below it, so a frame can
// leave out the pixels of pictures below that it would paint over anyway (`Covers`, and the hidden region that
// `Draw` takes).
#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QRegion>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QGraphicsItem;
class QPainter;
class QThreadPool;

namespace ov::app {

/// A transparent picture of `size` whose pixels, when they are many or with `own_pages`, live in pages of their own,
/// which go back to the system with the picture: pictures are made on worker threads and dropped on the user-interface
/// thread, and memory from the allocator's pools would stay with the process after they went.
QImage NewPicture(QSize size, bool own_pages = false);

class PictureLevels {
public:
    PictureLevels();
    ~PictureLevels();
    PictureLevels(const PictureLevels&) = delete;
    PictureLevels& operator=(const PictureLevels&) = delete;

    /// Draws `source` of `image` over `target` (the painter's coordinates) for `owner`. False when the picture is to
    /// be drawn as it stands: a turned or sheared painter, a picture shown at or above its own size. `hidden` holds
    /// the device pixels that opaque pictures drawn later in the frame paint over; those are left out, and a picture
    /// wholly hidden is not drawn (nor its copy made).
    bool Draw(const QGraphicsItem& owner, QPainter& painter, const QImage& image, const QRectF& target,
              const QRectF& source, const QRegion* hidden = nullptr);
    /// The device pixels that `Draw` with the same arguments and `transform` as the painter's would paint with
    /// opaque pixels, as it stands now, less a pixel at each edge; none while that is not known. Whether a picture
    /// itself is opaque is found out on the worker thread, the first time it is asked.
    std::optional<QRect> Covers(const QGraphicsItem& owner, const QTransform& transform, const QImage& image,
                                const QRectF& target, const QRectF& source);
    /// A frame on screen onto `device` through the view's transformation `view` begins: one at a new scale in the
    /// same view is a zoom step's.
    void BeginFrame(const QPaintDevice* device, const QTransform& view);
    /// An item's paint begins, and ends: at its end the copies of what it no longer draws go, those of a picture
    /// that changed or of the part of one that a page edge cut out before it moved.
    void BeginPaint(const QGraphicsItem& owner);
    void EndPaint(const QGraphicsItem& owner);
    /// Drops the copies of an item that goes.
    void Forget(const QGraphicsItem& owner);
    /// Drops the copies of every item for which `keep` is false: those of pictures that left the view, so that what
    /// is kept follows what is shown, not every scale and place shown before.
    void KeepOnly(const std::function<bool(const QGraphicsItem&)>& keep);
    /// Waits for the copies that zoom steps had made on the worker thread and takes them in; true when none was left
    /// to make. For tests and measurements; on screen they come in by themselves.
    bool MakePending(int budget_ms);
    /// The memory that the copies hold, in bytes.
    qint64 Bytes() const;
    /// The threads that make the copies, which leave a core to the user-interface thread.
    QThreadPool& Workers() const { return *workers_; }

private:
    struct Level {
        qint64 image = 0;
        QRectF source;
        QSize size;
        QImage picture;
        bool opaque = false;
        std::uint64_t used = 0;
        /// The owner's last paint that drew this part of the picture.
        std::uint64_t drawn = 0;
        /// Whether this is a copy of `part` of the picture with cache key `key`.
        bool Of(qint64 key, const QRectF& part) const;
    };
    struct Pending {
        QImage image;
        QRectF source;
        QSize size;
        /// Whether this is the copy of `part` of the picture with cache key `key` at `of_size`.
        bool Of(qint64 key, const QRectF& part, QSize of_size) const;
    };
    struct Owner {
        double scaleX = 0;
        double scaleY = 0;
        std::vector<Level> levels;
        /// The copies of the scale before, drawn stretched until the new ones are made.
        std::vector<Level> stale;
        /// The copies being made on the worker thread, and what tells their jobs that they are no longer wanted.
        std::vector<Pending> pending;
        std::shared_ptr<std::atomic<bool>> dropped = std::make_shared<std::atomic<bool>>(false);
        /// Since a step to a new scale, until the frame that follows it: pictures drawn as they stand go unfiltered.
        bool refilter = false;
        /// The view that drew the item last.
        const QPaintDevice* device = nullptr;
        /// The item's paints so far.
        std::uint64_t paint = 0;
    };
    /// What `Draw` does with one picture.
    struct Choice {
        /// `Fresh`: on screen, a picture that has no copy at all yet (one that comes into the view) is drawn as it
        /// stands while its copy is made on the worker thread.
        enum Kind { Straight, Exact, Stretched, Fresh, Make } kind = Straight;
        QRect pixels;
        const Level* level = nullptr;
    };
    /// Where made copies come back: the worker posts them to the receiver, which goes with the levels.
    struct Mailbox;

    static QImage Make(const QImage& image, const QRectF& source, QSize size, bool own_pages = false);
    /// Takes the copies for which `which` holds out of `levels`.
    static std::vector<Level> Take(std::vector<Level>& levels, const std::function<bool(const Level&)>& which);
    /// Lets copies go, their memory given back off the user-interface thread.
    void Discard(std::vector<Level>&& levels);
    /// Lets all of an owner's copies go, and tells the jobs making more of them that they are no longer wanted.
    void Drop(Owner& owner);
    static bool Opaque(const QImage& picture);
    Choice Choose(const Owner* owner, const QTransform& t, bool on_screen, const QImage& image, const QRectF& target,
                  const QRectF& source) const;
    Level& Store(Owner& owner, const QImage& image, const QRectF& source, QSize size, QImage picture, bool opaque);
    void Request(const QGraphicsItem& item, Owner& owner, const QImage& image, const QRectF& source, QSize size);
    /// The frame after a zoom step's, for an item drawn unfiltered in it.
    void Refilter(const QGraphicsItem* item);
    void Receive(const QGraphicsItem* item, qint64 key, QRectF source, QSize size, QImage picture, bool opaque,
                 double scale_x, double scale_y);

    /// A small copy of the whole of an item's picture, made on the worker thread the first time the item is drawn on
    /// screen and kept while the item is there, out of the view too: it stands in for a picture that comes into the
    /// view at a zoom step until its copy is made. None until it is made, or for a picture no larger than a sketch.
    const QImage* SketchOf(const QGraphicsItem& item, const QImage& image);
    struct Sketch {
        qint64 image = 0;
        QImage picture;
    };

    /// Whether a picture is opaque, by its cache key; none while its pixels are being looked at.
    std::optional<bool> OpaqueImage(const QImage& image);
    void ReceiveOpacity(qint64 key, bool opaque) { images_[key] = opaque; }

    std::unordered_map<const QGraphicsItem*, Owner> owners_;
    std::unordered_map<qint64, std::optional<bool>> images_;
    std::unordered_map<const QGraphicsItem*, std::vector<Sketch>> sketches_;
    std::uint64_t clock_ = 0;
    /// The scale of the last frame on screen, and whether the frame being painted is the first at its scale.
    const QPaintDevice* viewDevice_ = nullptr;
    double viewScaleX_ = 0;
    double viewScaleY_ = 0;
    bool zoomStep_ = false;
    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<QThreadPool> workers_;
};

} // namespace ov::app

namespace ov::app {

class DevicePicture;
class KeptPictures;

/// A scene that knows, while a view paints a frame, which device pixels the frame's opaque pictures paint over.
class PaintedOver {
public:
    virtual ~PaintedOver() = default;
    /// For an item at stacking value `z` that `painter` paints in the frame: the device pixels that opaque pictures
    /// stacked above every such item will paint, or none (outside a frame, on another device, or not below them).
    virtual const QRegion* HiddenBelowPictures(const QPainter& painter, double z) const = 0;

    /// The threads that make pictures for the frames to come; none for the global pool.
    virtual QThreadPool* PictureWorkers() const { return nullptr; }
    /// What keeps account of the small items' kept pictures; none where they are not swept.
    virtual std::shared_ptr<KeptPictures> Kept() const { return nullptr; }

    /// The same for `item`, from the scene that holds it.
    static const QRegion* Of(const QGraphicsItem& item, const QPainter& painter);
    /// The threads that make pictures for `item`: its scene's, or the global pool.
    static QThreadPool& WorkersOf(const QGraphicsItem& item);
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
    }
    /// Whether the frame being painted onto `device` is a zoom step's, in which a picture of another scale stands in.
    bool ZoomStep(const QPaintDevice* device) const { return zoomStep_ && device == frameDevice_; }

private:
    std::unordered_map<DevicePicture*, const QGraphicsItem*> kept_;
    qint64 outOfViewBytes_ = kOutOfViewBytes;
    const QPaintDevice* frameDevice_ = nullptr;
    bool zoomStep_ = false;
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
    };

    QImage picture_;
    QTransform made_;
    QRectF bounds_;
    /// The device that the picture was made for.
    const QPaintDevice* device_ = nullptr;
    std::shared_ptr<Making> making_;
    std::weak_ptr<KeptPictures> keeper_;
};

} // namespace ov::app
