#include "layout/ui/picture_levels.h"

#include "layout/ui/picture_drawing.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace ov::app {
namespace {

/// A picture shown at more than this share of its pixels' area is drawn from its pixels, not copied.
constexpr double kMostCopiedArea = 0.5;

/// The long side of a picture's sketch, which stands in for it while its copy at a new scale is made.
constexpr int kSketchSide = 64;

/// The copies that come in within this long are shown by one frame.
constexpr int kArrivalsMs = 16;

/// A moving picture's edges round to one pixel more or less as it goes, its width and its height each on their own:
/// the four sizes that gives of one picture are kept.
constexpr std::size_t kSizesKept = 4;

/// The pixels wholly inside a picture drawn as it stands, whose edges fall within pixels.
QRect WholePixelsInside(const QRectF& shown)
{
    return QRect(
        QPoint(static_cast<int>(std::ceil(shown.left())) + 1, static_cast<int>(std::ceil(shown.top())) + 1),
        QPoint(static_cast<int>(std::floor(shown.right())) - 2, static_cast<int>(std::floor(shown.bottom())) - 2));
}

bool Same(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6 && std::abs(a.width() - b.width()) < 1e-6 &&
           std::abs(a.height() - b.height()) < 1e-6;
}

/// Runs `draw` once under a clip to each rectangle of `visible` (device pixels). A clip to a rectangle, unlike one
/// to a region, keeps the edge pixels' coverage as an unclipped drawing gives it.
void DrawWithin(QPainter& painter, const QRegion& visible, const std::function<void()>& draw)
{
    const QTransform t = painter.worldTransform();
    for (const QRect& r : visible) {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(r, Qt::IntersectClip);
        painter.setWorldTransform(t);
        draw();
        painter.restore();
    }
}

} // namespace

bool PictureLevels::Level::Of(qint64 key, const QRectF& part) const
{
    return image == key && Same(source, part);
}

bool PictureLevels::Pending::Of(qint64 key, const QRectF& part, QSize of_size) const
{
    return image.cacheKey() == key && size == of_size && Same(source, part);
}

struct PictureLevels::Mailbox {
    std::mutex lock;
    QObject* receiver = nullptr;
};

PictureLevels::PictureLevels()
    : receiver_(std::make_unique<QObject>()), mailbox_(std::make_shared<Mailbox>()),
      workers_(std::make_unique<PictureWorkers>())
{
    mailbox_->receiver = receiver_.get();
    arrivals_.setSingleShot(true);
    arrivals_.setInterval(kArrivalsMs);
    QObject::connect(&arrivals_, &QTimer::timeout, receiver_.get(), [this] { ShowArrived(); });
}

PictureLevels::~PictureLevels()
{
    {
        const std::lock_guard hold(mailbox_->lock);
        mailbox_->receiver = nullptr;
    }
    workers_.reset();
    // The receiver goes with the copies that it had not yet taken in.
    receiver_.reset();
}

QImage PictureLevels::Make(const QImage& image, const QRectF& source, QSize size, bool own_pages)
{
    // The same filter as the picture drawn straight onto the canvas, once.
    QImage picture = NewPicture(size, own_pages);
    if (picture.isNull())
        return picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, size.width(), size.height()), image, source);
    return picture;
}

bool PictureLevels::Opaque(const QImage& picture)
{
    if (picture.isNull())
        return false;
    if (!picture.hasAlphaChannel())
        return true;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_ARGB32)
        return false;
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb all = 0xff000000u;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

PictureLevels::Level& PictureLevels::Store(Owner& owner, const QImage& image, const QRectF& source, QSize size,
                                           QImage picture, bool opaque)
{
    const qint64 key = image.cacheKey();
    std::erase_if(owner.stale, [&](const Level& l) { return l.Of(key, source); });
    Level made{key, source, size, std::move(picture), opaque, ++clock_, owner.paint};
    std::vector<Level*> kept;
    for (Level& l : owner.levels)
        if (l.Of(key, source))
            kept.push_back(&l);
    if (kept.size() >= kSizesKept) {
        Level* oldest =
            *std::min_element(kept.begin(), kept.end(), [](Level* a, Level* b) { return a->used < b->used; });
        *oldest = std::move(made);
        return *oldest;
    }
    owner.levels.push_back(std::move(made));
    return owner.levels.back();
}

PictureLevels::Choice PictureLevels::Choose(const Owner* owner, const QTransform& t, bool on_screen,
                                            const QImage& image, const QRectF& target, const QRectF& source) const
{
    Choice choice;
    if (image.isNull() || t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return choice;
    const QRectF shown = t.mapRect(target);
    if (shown.width() >= source.width() || shown.height() >= source.height() ||
        shown.width() * shown.height() > kMostCopiedArea * source.width() * source.height())
        return choice;
    const int left = static_cast<int>(std::lround(shown.left())), top = static_cast<int>(std::lround(shown.top()));
    const QSize size(std::max(1, static_cast<int>(std::lround(shown.right())) - left),
                     std::max(1, static_cast<int>(std::lround(shown.bottom())) - top));
    choice.pixels = QRect(QPoint(left, top), size);
    choice.kind = Choice::Make;
    if (!owner)
        return choice;
    const qint64 key = image.cacheKey();
    const bool same_scale = owner->scaleX == t.m11() && owner->scaleY == t.m22();
    if (same_scale)
        for (const Level& l : owner->levels)
            if (l.Of(key, source) && l.size == size) {
                choice.kind = Choice::Exact;
                choice.level = &l;
                return choice;
            }
    if (!on_screen)
        return choice;
    // At a new scale the copies of the last one become the stale ones, as `Draw` moves them.
    const std::vector<Level>& stale = same_scale || owner->levels.empty() ? owner->stale : owner->levels;
    const auto found = std::find_if(stale.begin(), stale.end(), [&](const Level& l) { return l.Of(key, source); });
    if (found != stale.end()) {
        choice.kind = Choice::Stretched;
        choice.level = &*found;
    } else {
        const auto made =
            std::find_if(owner->levels.begin(), owner->levels.end(), [&](const Level& l) { return l.Of(key, source); });
        // A picture with a copy at this scale, but of a size one pixel off (a move), has it made at once; unless its
        // pixels wait in their file, which the GUI thread would wait for: then the copy stands in, stretched, until
        // a worker has made the new one.
        if (made == owner->levels.end() || !same_scale) {
            choice.kind = Choice::Fresh;
        } else if (pages_.Away(image)) {
            choice.kind = Choice::Stretched;
            choice.level = &*made;
        }
    }
    return choice;
}

std::optional<QRect> PictureLevels::Covers(const QGraphicsItem& item, const QTransform& transform, const QImage& image,
                                           const QRectF& target, const QRectF& source)
{
    const auto owner = owners_.find(&item);
    const Choice choice =
        Choose(owner == owners_.end() ? nullptr : &owner->second, transform, true, image, target, source);
    QRect inner;
    switch (choice.kind) {
    case Choice::Exact:
    case Choice::Stretched:
        if (!choice.level->opaque)
            return std::nullopt;
        inner = choice.pixels.adjusted(1, 1, -1, -1);
        break;
    case Choice::Make:
        if (OpaqueImage(image) != true)
            return std::nullopt;
        inner = choice.pixels.adjusted(1, 1, -1, -1);
        break;
    case Choice::Fresh: {
        // Until its copy comes, only an opaque sketch counts. Whether the picture itself is opaque is not asked for
        // it: a worker would read every picture that a zoom step brings into the view for that, ahead of their
        // sketches, and bring back their pages, which the frames before the sketches come would then draw from.
        const Sketch* sketch = MadeSketchOf(item, image);
        if (!sketch || !sketch->opaque)
            return std::nullopt;
        inner = WholePixelsInside(transform.mapRect(target));
        break;
    }
    default: {
        if (image.isNull() || transform.type() > QTransform::TxScale || OpaqueImage(image) != true)
            return std::nullopt;
        inner = WholePixelsInside(transform.mapRect(target));
        break;
    }
    }
    // A pixel in from each edge: what a stretched copy's filter leaves there, and a transformation that rounds a
    // corner the other way, stay outside.
    if (!inner.isValid() || inner.isEmpty())
        return std::nullopt;
    return inner;
}

std::optional<bool> PictureLevels::OpaqueImage(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    const qint64 key = image.cacheKey();
    const auto [found, added] = images_.try_emplace(key);
    if (!added)
        return found->second;
    Ask([levels = this, image, key]() -> Answer {
        std::shared_ptr<void> reading = levels->pages_.Reading(image);
        const bool opaque = Opaque(image);
        reading.reset();
        return [levels, key, opaque] {
            levels->ReceiveOpacity(key, opaque);
            levels->TrimSoon();
        };
    });
    return std::nullopt;
}

bool PictureLevels::Draw(const QGraphicsItem& item, QPainter& painter, const QImage& image, const QRectF& target,
                         const QRectF& source, const QRegion* hidden)
{
    // The caller draws the picture itself.
    const auto as_it_stands = [&] {
        Reads(image);
        return false;
    };
    if (image.isNull() || painter.viewTransformEnabled() || !painter.device() ||
        painter.device()->devicePixelRatioF() != 1.0)
        return as_it_stands();
    const QTransform t = painter.worldTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return as_it_stands();
    Owner& owner = owners_[&item];
    const QPaintDevice* device = painter.device();
    bool on_screen = device->devType() == QInternal::Widget;
    if (on_screen && owner.device != device) {
        // Two views at their own scales take turns: a frame in the other view is no zoom step, and copies waited
        // for or a second frame asked for there would each be undone by this view's next frame, for ever. Such a
        // frame makes what it draws at once.
        if (owner.device && (owner.scaleX != t.m11() || owner.scaleY != t.m22()))
            on_screen = false;
        owner.device = device;
    }
    const QRectF shown = t.mapRect(target);
    if (on_screen)
        Drawn(image, shown, *device);
    if (owner.scaleX != t.m11() || owner.scaleY != t.m22()) {
        // On screen, the first frame at a new scale draws the pictures shown near their pixels' size unfiltered, and
        // asks for one more frame, which filters them: those it had drawn at another scale, and those that a zoom
        // step brings into the view.
        if (on_screen && (owner.scaleX != 0 || zoomStep_) && !owner.refilter) {
            owner.refilter = true;
            QMetaObject::invokeMethod(
                receiver_.get(), [this, item = &item] { Refilter(item); }, Qt::QueuedConnection);
        }
        // Steps in a row keep the last copies that were made.
        if (!owner.levels.empty()) {
            Discard(std::move(owner.stale));
            owner.stale = std::move(owner.levels);
        }
        owner.levels.clear();
        owner.pending.clear();
        owner.dropped->store(true);
        owner.dropped = std::make_shared<std::atomic<bool>>(false);
        owner.scaleX = t.m11();
        owner.scaleY = t.m22();
    }
    {
        const qint64 key = image.cacheKey();
        for (Level& l : owner.levels)
            if (l.Of(key, source))
                l.drawn = owner.paint;
    }
    const Choice choice = Choose(&owner, t, on_screen, image, target, source);
    // Asked for by every frame on screen, the only frames that draw a picture fresh.
    const QImage* sketch = on_screen ? SketchOf(item, image) : nullptr;
    if (choice.kind == Choice::Fresh) {
        const QRegion shows = Showing(shown.toAlignedRect(), hidden);
        if (shows.isEmpty())
            return true;
        // A picture held in a work file's pages is read by the workers that make its sketch and copy, not here,
        // whether its pages wait in the file or those workers are bringing them back: hundreds of pictures that a
        // zoom step or a shuffle brings into the view, each read for a few of its pixels, would hold the GUI thread
        // for frame after frame, and for seconds where the pages come from the file. Until the sketch or the copy
        // comes, it shows nothing, as a picture does whose preview is being made. One small enough to stay on the
        // heap is drawn as it stands.
        if (!sketch && pages_.Holds(image)) {
            Request(item, owner, image, source, choice.pixels.size());
            return true;
        }
        if (!sketch)
            Reads(image);
        // Until its copy comes, unfiltered: what the filter would cost over a large picture is the copy's to spend.
        // From the picture's sketch where there is one: reading every line of a large picture for a few pixels of
        // each costs a zoom step out of a close view most of its time.
        const QRectF from = sketch ? QRectF(source.x() * sketch->width() / image.width(),
                                            source.y() * sketch->height() / image.height(),
                                            source.width() * sketch->width() / image.width(),
                                            source.height() * sketch->height() / image.height())
                                   : source;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        DrawWithin(painter, shows, [&] { painter.drawImage(target, sketch ? *sketch : image, from); });
        painter.restore();
        Request(item, owner, image, source, choice.pixels.size());
        return true;
    }
    if (choice.kind == Choice::Straight) {
        const qint64 key = image.cacheKey();
        const auto superseded = [&](const Level& l) { return l.Of(key, source); };
        // A picture whose pixels wait in their file comes back on a worker thread, as a finer copy would be made:
        // until then its largest copy, or its sketch, stands in, stretched.
        if (on_screen && pages_.Away(image)) {
            const Level* largest = nullptr;
            for (const std::vector<Level>* levels : {&owner.levels, &owner.stale})
                for (const Level& l : *levels)
                    if (superseded(l) && (!largest || l.size.width() > largest->size.width()))
                        largest = &l;
            const QImage* stand_in = largest ? &largest->picture : sketch;
            if (stand_in) {
                const QRegion shows = Showing(shown.toAlignedRect(), hidden);
                if (!shows.isEmpty()) {
                    const QRectF from = largest ? QRectF(largest->picture.rect())
                                                : QRectF(source.x() * sketch->width() / image.width(),
                                                         source.y() * sketch->height() / image.height(),
                                                         source.width() * sketch->width() / image.width(),
                                                         source.height() * sketch->height() / image.height());
                    painter.save();
                    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                    DrawWithin(painter, shows, [&] { painter.drawImage(target, *stand_in, from); });
                    painter.restore();
                }
                BringBack(item, image);
                return true;
            }
        }
        // Its copies at smaller scales are of no more use.
        Discard(Take(owner.levels, superseded));
        Discard(Take(owner.stale, superseded));
        const bool unfiltered = on_screen && owner.refilter;
        // Drawn as it stands, by the caller when nothing of it is hidden.
        if (!hidden && !unfiltered)
            return as_it_stands();
        const QRect touched = shown.toAlignedRect();
        const QRegion shows = Showing(touched, hidden);
        if (shows.isEmpty())
            return true;
        if (!unfiltered && shows.rectCount() == 1 && shows.boundingRect() == touched)
            return as_it_stands();
        Reads(image);
        painter.save();
        if (unfiltered)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (shows.rectCount() == 1 && shows.boundingRect() == touched)
            painter.drawImage(target, image, source);
        else
            DrawWithin(painter, shows, [&] { painter.drawImage(target, image, source); });
        painter.restore();
        return true;
    }
    const QRegion visible = Showing(choice.pixels, hidden);
    if (visible.isEmpty()) {
        // A hidden picture keeps no copy larger than it now shows, so that zooming in and out does not leave the
        // largest copies of every hidden picture behind.
        const qint64 key = image.cacheKey();
        const qint64 area = static_cast<qint64>(choice.pixels.width()) * choice.pixels.height();
        Discard(Take(owner.stale, [&](const Level& l) {
            return l.Of(key, source) && static_cast<qint64>(l.size.width()) * l.size.height() > area;
        }));
        return true;
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    switch (choice.kind) {
    case Choice::Exact:
        const_cast<Level*>(choice.level)->used = ++clock_;
        Blit(painter, choice.pixels, choice.level->picture, visible, choice.level->opaque);
        break;
    case Choice::Stretched:
        // A stand-in for a frame or two: unfiltered, a plain scale of the copy is a fast blit.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (visible.rectCount() == 1 && visible.boundingRect() == choice.pixels)
            painter.drawImage(choice.pixels, choice.level->picture);
        else
            DrawWithin(painter, visible, [&] { painter.drawImage(choice.pixels, choice.level->picture); });
        Request(item, owner, image, source, choice.pixels.size());
        break;
    default: {
        Reads(image);
        QImage picture = Make(image, source, choice.pixels.size());
        const bool opaque = Opaque(picture);
        Blit(painter, choice.pixels,
             Store(owner, image, source, choice.pixels.size(), std::move(picture), opaque).picture, visible, opaque);
        break;
    }
    }
    painter.restore();
    return true;
}

std::vector<PictureLevels::Level> PictureLevels::Take(std::vector<Level>& levels,
                                                      const std::function<bool(const Level&)>& which)
{
    std::vector<Level> taken;
    const auto first = std::stable_partition(levels.begin(), levels.end(), [&](const Level& l) { return !which(l); });
    std::move(first, levels.end(), std::back_inserter(taken));
    levels.erase(first, levels.end());
    return taken;
}

void PictureLevels::Discard(std::vector<Level>&& levels)
{
    if (levels.empty())
        return;
    // Large copies live in pages of their own, and unmapping a zoom step's worth of them costs a frame its time:
    // they go on a worker thread, ahead of the copies waiting to be made.
    auto going = std::make_shared<std::vector<Level>>(std::move(levels));
    levels.clear();
    workers_->Release([going] { going->clear(); });
}

void PictureLevels::Ask(std::function<Answer()> job)
{
    workers_->Start([mailbox = mailbox_, job = std::move(job)] {
        {
            const std::lock_guard hold(mailbox->lock);
            if (!mailbox->receiver)
                return;
        }
        Answer answer = job();
        if (!answer)
            return;
        const std::lock_guard hold(mailbox->lock);
        if (mailbox->receiver)
            PostPictureAnswer(mailbox->receiver, std::move(answer));
    });
}

void PictureLevels::Request(const QGraphicsItem& item, Owner& owner, const QImage& image, const QRectF& source,
                            QSize size)
{
    const qint64 key = image.cacheKey();
    const bool listed = std::any_of(owner.pending.begin(), owner.pending.end(),
                                    [&](const Pending& p) { return p.Of(key, source, size); });
    if (listed)
        return;
    owner.pending.push_back(Pending{image, source, size});
    // The picture's pixels are shared with the job, which only reads them.
    Ask([dropped = owner.dropped, levels = this, item = &item, image, source, size, sx = owner.scaleX,
         sy = owner.scaleY]() -> Answer {
        if (dropped->load())
            return {};
        std::shared_ptr<void> reading = levels->pages_.Reading(image);
        QImage picture = Make(image, source, size);
        reading.reset();
        const bool opaque = Opaque(picture);
        return [levels, item, key = image.cacheKey(), source, size, picture = std::move(picture), opaque, sx,
                sy]() mutable { levels->Receive(item, key, source, size, std::move(picture), opaque, sx, sy); };
    });
}

void PictureLevels::Receive(const QGraphicsItem* item, qint64 key, QRectF source, QSize size, QImage picture,
                            bool opaque, double scale_x, double scale_y)
{
    const auto found = owners_.find(item);
    if (found == owners_.end())
        return;
    Owner& owner = found->second;
    const auto pending = std::find_if(owner.pending.begin(), owner.pending.end(),
                                      [&](const Pending& p) { return p.Of(key, source, size); });
    // A copy for a scale that went, or for a picture that changed meanwhile, is of no use.
    if (owner.scaleX != scale_x || owner.scaleY != scale_y || pending == owner.pending.end())
        return;
    const QImage image = pending->image;
    owner.pending.erase(pending);
    Store(owner, image, source, size, std::move(picture), opaque);
    TrimSoon();
    // Shown by the next frame over the whole view, or by one of their own a moment later: copies come in one by one,
    // and a repaint of the view for each would cost the frames of a drag or a zoom their time twice over.
    arrived_.insert(item);
    if (!arrivals_.isActive())
        arrivals_.start();
}

void PictureLevels::ShowArrived()
{
    arrivals_.stop();
    for (const QGraphicsItem* item : std::exchange(arrived_, {}))
        if (owners_.contains(item))
            if (QGraphicsScene* scene = item->scene())
                scene->update(item->sceneBoundingRect());
}

const QImage* PictureLevels::SketchOf(const QGraphicsItem& item, const QImage& image)
{
    // An item draws a few pictures at most (its own, a border's, a background's): a sketch for each, the oldest
    // making room for a changed one.
    constexpr std::size_t kSketchesKept = 3;
    std::vector<Sketch>& sketches = sketches_[&item];
    const qint64 key = image.cacheKey();
    for (const Sketch& sketch : sketches)
        if (sketch.image == key)
            return sketch.picture.isNull() ? nullptr : &sketch.picture;
    if (sketches.size() >= kSketchesKept)
        sketches.erase(sketches.begin());
    sketches.push_back(Sketch{key, QImage()});
    const int side = std::max(image.width(), image.height());
    if (side <= kSketchSide)
        return nullptr;
    const QSize size(std::max(1, static_cast<int>(std::lround(double(image.width()) * kSketchSide / side))),
                     std::max(1, static_cast<int>(std::lround(double(image.height()) * kSketchSide / side))));
    Ask([levels = this, item = &item, image, key, size]() -> Answer {
        std::shared_ptr<void> reading = levels->pages_.Reading(image);
        // Filtered as a copy is, which reads a few of the picture's pixels for each of the sketch's, not all. A
        // sketch lasts: in pages of its own, it keeps none of the worker's memory from going back when copies go.
        QImage picture = Make(image, QRectF(image.rect()), size, true);
        reading.reset();
        const bool opaque = Opaque(picture);
        return [levels, item, key, picture = std::move(picture), opaque]() mutable {
            levels->TrimSoon();
            const auto found = levels->sketches_.find(item);
            if (found == levels->sketches_.end())
                return;
            for (Sketch& sketch : found->second)
                if (sketch.image == key) {
                    sketch.picture = std::move(picture);
                    sketch.opaque = opaque;
                }
        };
    });
    return nullptr;
}

const PictureLevels::Sketch* PictureLevels::MadeSketchOf(const QGraphicsItem& item, const QImage& image) const
{
    const auto found = sketches_.find(&item);
    if (found == sketches_.end())
        return nullptr;
    const qint64 key = image.cacheKey();
    for (const Sketch& sketch : found->second)
        if (sketch.image == key && !sketch.picture.isNull())
            return &sketch;
    return nullptr;
}

void PictureLevels::BeginFrame(const QPaintDevice* device, const QTransform& view)
{
    ++frame_;
    // A frame in another view than the last is no step of this one's zoom.
    zoomStep_ = viewScaleX_ != 0 && device == viewDevice_ && (viewScaleX_ != view.m11() || viewScaleY_ != view.m22());
    viewDevice_ = device;
    viewSize_ = device ? QSize(device->width(), device->height()) : QSize();
    viewScaleX_ = view.m11();
    viewScaleY_ = view.m22();
}

void PictureLevels::Drawn(const QImage& image, const QRectF& shown, const QPaintDevice& device)
{
    // From the device's rectangle: none within it.
    const QSize size = &device == viewDevice_ ? viewSize_ : QSize(device.width(), device.height());
    const double dx = std::max({0.0, shown.left() - size.width(), -shown.right()});
    const double dy = std::max({0.0, shown.top() - size.height(), -shown.bottom()});
    // Most pictures drawn lie within it.
    const double distance = dx == 0 && dy == 0 ? 0 : std::hypot(dx, dy);
    const auto [found, added] = near_.try_emplace(image.constBits(), Near{distance, frame_, false});
    if (!added) {
        Near& n = found->second;
        if (n.frame != frame_)
            n = Near{distance, frame_, false};
        else
            n.distance = std::min(n.distance, distance);
    }
}

void PictureLevels::Reads(const QImage& image)
{
    pages_.Touch(image);
    // A picture drawn where its place is not worked out (a turned painter) counts as in the view.
    Near& n = near_[image.constBits()];
    if (n.frame != frame_)
        n = Near{0, frame_, false};
    n.read = true;
}

void PictureLevels::BringBack(const QGraphicsItem& item, const QImage& image)
{
    if (!bringing_.insert(image.constBits()).second)
        return;
    Ask([levels = this, item = &item, image]() -> Answer {
        levels->pages_.Reading(image);
        return [levels, item, bits = image.constBits()] {
            levels->bringing_.erase(bits);
            // Read by the view from now on, until the frame that draws it says otherwise: no trim before that frame
            // sends the pages away again.
            levels->near_[bits] = Near{0, levels->frame_, true};
            if (!levels->owners_.contains(item))
                return;
            if (QGraphicsScene* scene = item->scene())
                scene->update(item->sceneBoundingRect());
        };
    });
}

void PictureLevels::ViewPainted()
{
    // The frame showed the copies that came in for the items that this view draws; another view's wait for theirs.
    std::erase_if(arrived_, [this](const QGraphicsItem* item) {
        const auto found = owners_.find(item);
        return found == owners_.end() || found->second.device == viewDevice_;
    });
    if (arrived_.empty())
        arrivals_.stop();
    viewFrame_ = frame_;
    Trim();
}

void PictureLevels::TrimSoon()
{
    if (trimAsked_)
        return;
    trimAsked_ = true;
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this] {
            trimAsked_ = false;
            Trim();
        },
        Qt::QueuedConnection);
}

void PictureLevels::Trim()
{
    qint64 besides = Bytes();
    for (const auto& [item, sketches] : sketches_)
        for (const Sketch& sketch : sketches)
            besides += sketch.picture.sizeInBytes();
    std::function<void()> release = pages_.Trim(
        [this](const uchar* bits) -> std::optional<double> {
            // One that a worker brings back for the view is read by it, though the frame that asked drew a stand-in.
            if (bringing_.contains(bits))
                return 0.0;
            const auto found = near_.find(bits);
            if (found == near_.end() || found->second.frame < viewFrame_ || viewFrame_ == 0 || !found->second.read)
                return std::nullopt;
            return found->second.distance;
        },
        besides);
    if (release)
        workers_->Release(std::move(release));
    std::erase_if(near_, [this](const auto& entry) { return entry.second.frame < viewFrame_; });
}

void PictureLevels::Refilter(const QGraphicsItem* item)
{
    const auto found = owners_.find(item);
    if (found == owners_.end() || !found->second.refilter)
        return;
    found->second.refilter = false;
    if (QGraphicsScene* scene = item->scene())
        scene->update(item->sceneBoundingRect());
}

void PictureLevels::BeginPaint(const QGraphicsItem& item)
{
    const auto found = owners_.find(&item);
    if (found != owners_.end())
        ++found->second.paint;
}

void PictureLevels::EndPaint(const QGraphicsItem& item)
{
    const auto found = owners_.find(&item);
    if (found == owners_.end())
        return;
    Owner& owner = found->second;
    Discard(Take(owner.levels, [&](const Level& l) { return l.drawn != owner.paint; }));
}

void PictureLevels::Drop(Owner& owner)
{
    owner.dropped->store(true);
    Discard(std::move(owner.levels));
    Discard(std::move(owner.stale));
}

void PictureLevels::Forget(const QGraphicsItem& item)
{
    sketches_.erase(&item);
    arrived_.erase(&item);
    const auto found = owners_.find(&item);
    if (found == owners_.end())
        return;
    Drop(found->second);
    owners_.erase(found);
}

void PictureLevels::KeepOnly(const std::function<bool(const QGraphicsItem&)>& keep)
{
    for (auto entry = owners_.begin(); entry != owners_.end();) {
        if (keep(*entry->first)) {
            ++entry;
            continue;
        }
        Drop(entry->second);
        arrived_.erase(entry->first);
        entry = owners_.erase(entry);
    }
}

bool PictureLevels::MakePending(int budget_ms)
{
    workers_->WaitForDone(budget_ms);
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    ShowArrived();
    return std::none_of(owners_.begin(), owners_.end(), [](const auto& o) { return !o.second.pending.empty(); });
}

qint64 PictureLevels::Bytes() const
{
    qint64 bytes = 0;
    for (const auto& [item, owner] : owners_) {
        for (const Level& l : owner.levels)
            bytes += l.picture.sizeInBytes();
        for (const Level& l : owner.stale)
            bytes += l.picture.sizeInBytes();
    }
    return bytes;
}

} // namespace ov::app
