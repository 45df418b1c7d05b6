#include "layout/ui/picture_levels.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

/// A moving picture's edges round to one pixel more or less as it goes: two sizes of one picture are kept.
constexpr std::size_t kSizesKept = 2;

bool Same(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6 && std::abs(a.width() - b.width()) < 1e-6 &&
           std::abs(a.height() - b.height()) < 1e-6;
}

} // namespace

PictureLevels::PictureLevels()
{
    later_.setSingleShot(true);
    later_.setInterval(0);
    QObject::connect(&later_, &QTimer::timeout, &later_, [this] {
        if (!MakePending(8))
            later_.start();
    });
}

QImage PictureLevels::Make(const QImage& image, const QRectF& source, QSize size)
{
    // The same filter as the picture drawn straight onto the canvas, once.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, size.width(), size.height()), image, source);
    return picture;
}

PictureLevels::Level& PictureLevels::Store(Owner& owner, const QImage& image, const QRectF& source, QSize size)
{
    const qint64 key = image.cacheKey();
    std::erase_if(owner.stale, [&](const Level& l) { return l.image == key && Same(l.source, source); });
    std::vector<Level*> kept;
    for (Level& l : owner.levels)
        if (l.image == key && Same(l.source, source))
            kept.push_back(&l);
    if (kept.size() >= kSizesKept) {
        Level* oldest =
            *std::min_element(kept.begin(), kept.end(), [](Level* a, Level* b) { return a->used < b->used; });
        *oldest = Level{key, source, size, Make(image, source, size), ++clock_};
        return *oldest;
    }
    owner.levels.push_back(Level{key, source, size, Make(image, source, size), ++clock_});
    return owner.levels.back();
}

bool PictureLevels::Draw(const QGraphicsItem& item, QPainter& painter, const QImage& image, const QRectF& target,
                         const QRectF& source)
{
    if (image.isNull() || painter.viewTransformEnabled() || !painter.device() ||
        painter.device()->devicePixelRatioF() != 1.0)
        return false;
    const QTransform t = painter.worldTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    Owner& owner = owners_[&item];
    if (owner.scaleX != t.m11() || owner.scaleY != t.m22()) {
        // Steps in a row keep the last copies that were made.
        if (!owner.levels.empty())
            owner.stale = std::move(owner.levels);
        owner.levels.clear();
        owner.pending.clear();
        owner.scaleX = t.m11();
        owner.scaleY = t.m22();
    }
    const QRectF shown = t.mapRect(target);
    if (shown.width() >= source.width() || shown.height() >= source.height())
        return false;
    const int left = static_cast<int>(std::lround(shown.left())), top = static_cast<int>(std::lround(shown.top()));
    const QSize size(std::max(1, static_cast<int>(std::lround(shown.right())) - left),
                     std::max(1, static_cast<int>(std::lround(shown.bottom())) - top));
    const qint64 key = image.cacheKey();

    const Level* level = nullptr;
    for (Level& l : owner.levels)
        if (l.image == key && l.size == size && Same(l.source, source)) {
            l.used = ++clock_;
            level = &l;
            break;
        }
    painter.save();
    painter.setWorldTransform(QTransform());
    if (!level && painter.device()->devType() == QInternal::Widget) {
        const auto stale = std::find_if(owner.stale.begin(), owner.stale.end(),
                                        [&](const Level& l) { return l.image == key && Same(l.source, source); });
        if (stale != owner.stale.end()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(left, top), size), stale->picture);
            painter.restore();
            const bool listed = std::any_of(owner.pending.begin(), owner.pending.end(), [&](const Pending& p) {
                return p.image.cacheKey() == key && p.size == size && Same(p.source, source);
            });
            if (!listed)
                owner.pending.push_back(Pending{image, source, size});
            if (!later_.isActive())
                later_.start();
            return true;
        }
    }
    if (!level)
        level = &Store(owner, image, source, size);
    painter.drawImage(QPoint(left, top), level->picture);
    painter.restore();
    return true;
}

bool PictureLevels::MakePending(int budget_ms)
{
    QElapsedTimer timer;
    timer.start();
    for (auto& [item, owner] : owners_) {
        if (owner.pending.empty())
            continue;
        while (!owner.pending.empty()) {
            const Pending p = std::move(owner.pending.back());
            owner.pending.pop_back();
            const bool made = std::any_of(owner.levels.begin(), owner.levels.end(), [&](const Level& l) {
                return l.image == p.image.cacheKey() && l.size == p.size && Same(l.source, p.source);
            });
            if (!made)
                Store(owner, p.image, p.source, p.size);
        }
        if (QGraphicsScene* scene = item->scene())
            scene->update(item->sceneBoundingRect());
        if (timer.elapsed() >= budget_ms)
            return std::none_of(owners_.begin(), owners_.end(),
                                [](const auto& o) { return !o.second.pending.empty(); });
    }
    return true;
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

namespace ov::app {

void DevicePicture::Paint(QPainter& painter, const QRectF& bounds, double pad,
                          const std::function<void(QPainter&)>& draw)
{
    // Larger than this, an item is cheaper drawn than kept.
    constexpr qint64 kMostPixels = 1 << 20;
    const QTransform t = painter.worldTransform();
    if (painter.viewTransformEnabled() || !painter.device() || painter.device()->devicePixelRatioF() != 1.0 ||
        t.type() > QTransform::TxScale) {
        draw(painter);
        return;
    }
    const QRectF shown = t.mapRect(bounds.adjusted(-pad, -pad, pad, pad)).adjusted(-2, -2, 2, 2);
    const QRect pixels(QPoint(static_cast<int>(std::floor(shown.left())), static_cast<int>(std::floor(shown.top()))),
                       QPoint(static_cast<int>(std::ceil(shown.right())), static_cast<int>(std::ceil(shown.bottom()))));
    if (static_cast<qint64>(pixels.width()) * pixels.height() > kMostPixels) {
        draw(painter);
        return;
    }
    // The transformation into the picture: the painter's, moved by whole pixels, so that what is kept is drawn with
    // the same smoothing as it would be straight onto the device.
    const QTransform into = t * QTransform::fromTranslate(-pixels.left(), -pixels.top());
    if (picture_.isNull() || picture_.size() != pixels.size() || into != made_ || bounds != bounds_) {
        picture_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        p.setRenderHints(painter.renderHints());
        p.setWorldTransform(into);
        draw(p);
        made_ = into;
        bounds_ = bounds;
    }
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(pixels.topLeft(), picture_);
    painter.restore();
}

} // namespace ov::app
