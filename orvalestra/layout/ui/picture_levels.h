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
// The pictures themselves may be held in work files' pages (`PicturePages`): what reads their pixels tells the pages
// first. After a frame over the whole view, and as copies come in, the pages of the pictures that the view shows
// through copies go, and of those it draws from their own pixels as many as the budget needs, farthest first. The
// copies and sketches count in the budget too.
//
// A copy remembers whether every one of its pixels is opaque. Such a copy hides what lies below it, so a frame can
// leave out the pixels of pictures below that it would paint over anyway (`Covers`, and the hidden region that
// `Draw` takes).
#pragma once

#include "layout/ui/picture_pages.h"
#include "layout/ui/picture_workers.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QRegion>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QGraphicsItem;
class QPainter;

namespace ov::app {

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
    /// The threads that make the copies.
    PictureWorkers& Workers() const { return *workers_; }
    /// What a job on the worker thread hands back to the user-interface thread.
    using Answer = std::function<void()>;
    /// Runs `job` on a worker thread, and the answer that it gives, if any, on the user-interface thread: neither once
    /// the levels went.
    void Ask(std::function<Answer()> job);

    /// Where the pictures that the copies are made of may be held, and their budget.
    PicturePages& Pages() { return pages_; }
    const PicturePages& Pages() const { return pages_; }
    /// A frame over the whole view has been painted: what it did not draw is not near the view. Lets the held
    /// pictures' pages go as far as the budget needs.
    void ViewPainted();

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
        /// `Fresh`: on screen, a picture that has no copy at all yet (one that comes into the view) is drawn from its
        /// sketch, or as it stands, while its copy is made on the worker thread.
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
        /// Every one of its pixels is opaque.
        bool opaque = false;
    };
    /// The sketch of `image` that has been made for `item`; none while it is being made.
    const Sketch* MadeSketchOf(const QGraphicsItem& item, const QImage& image) const;

    /// The held pictures' pages go, as far as the budget needs; soon, once, however often it is asked for.
    void TrimSoon();
    void Trim();
    /// Where each picture was drawn last, by its pixels' address: how far from the view's device, in its pixels, and
    /// in which frame.
    struct Near {
        double distance = 0;
        std::uint64_t frame = 0;
        /// The frame drew it from its own pixels.
        bool read = false;
    };
    void Drawn(const QImage& image, const QRectF& shown, const QPaintDevice& device);
    /// `image`'s own pixels are read now, on this thread.
    void Reads(const QImage& image);
    /// Has a worker bring back the pages of `image`, which `item` draws from its own pixels, and then draws the item
    /// again.
    void BringBack(const QGraphicsItem& item, const QImage& image);
    /// The pictures whose pages are being brought back, by their pixels' address.
    std::unordered_set<const uchar*> bringing_;

    /// Whether a picture is opaque, by its cache key; none while its pixels are being looked at.
    std::optional<bool> OpaqueImage(const QImage& image);
    void ReceiveOpacity(qint64 key, bool opaque) { images_[key] = opaque; }

    /// The items whose copies came in since their view's last frame over all of it, which showed them: a frame of
    /// their own shows them a moment later, so that copies coming in one by one do not each cost a frame.
    void ShowArrived();
    std::unordered_set<const QGraphicsItem*> arrived_;
    QTimer arrivals_;

    std::unordered_map<const QGraphicsItem*, Owner> owners_;
    std::unordered_map<qint64, std::optional<bool>> images_;
    std::unordered_map<const QGraphicsItem*, std::vector<Sketch>> sketches_;
    std::uint64_t clock_ = 0;
    /// The device and scale of the last frame on screen, and whether the frame being painted is the first at its
    /// scale. The device's size is taken once a frame: asking a widget for it goes through its metrics each time.
    const QPaintDevice* viewDevice_ = nullptr;
    QSize viewSize_;
    double viewScaleX_ = 0;
    double viewScaleY_ = 0;
    bool zoomStep_ = false;
    /// The frames on screen so far, and the last one over the whole view.
    std::uint64_t frame_ = 0;
    std::uint64_t viewFrame_ = 0;
    std::unordered_map<const uchar*, Near> near_;
    bool trimAsked_ = false;
    PicturePages pages_;
    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<PictureWorkers> workers_;
};

} // namespace ov::app
