// What the canvas's picture copies and the small items' kept pictures share: pictures whose memory goes back to the
// system with them, the part of a picture that the pixels hidden in a frame leave, and the hand-over of the jobs that
// make pictures to worker threads, and of their answers back.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <functional>
#include <span>

class QObject;
class QPainter;
class QThreadPool;

namespace ov::app {

/// A transparent picture of `size` whose pixels, when they are many or with `own_pages`, live in pages of their own,
/// which go back to the system with the picture: pictures are made on worker threads and dropped on the user-interface
/// thread, and memory from the allocator's pools would stay with the process after they went.
QImage NewPicture(QSize size, bool own_pages = false);

/// Draws the part of `picture`, placed at `pixels`, that `visible` leaves, with the painter at device pixels. Over
/// an opaque picture, blending gives each pixel the picture's own: it is copied instead, which is much faster.
void Blit(QPainter& painter, const QRect& pixels, const QImage& picture, const QRegion& visible, bool opaque = false);
/// Draws all of `picture` at `pixels`.
void Blit(QPainter& painter, const QRect& pixels, const QImage& picture, bool opaque = false);

/// Whether `hidden` may cover any of `pixels`: if not, all of them show.
inline bool PartHidden(const QRect& pixels, const QRegion* hidden)
{
    return hidden && hidden->boundingRect().intersects(pixels);
}
/// What of `pixels` shows past `hidden`. The hidden region of a frame has hundreds of rectangles: it is cut down to
/// `pixels` first, which is cheap, rather than taken away whole.
QRegion Showing(const QRect& pixels, const QRegion* hidden);
/// Whether `hidden` covers every one of `pixels`, found from the rectangles of the bands that `pixels` crosses alone,
/// without making a region: for the small marks and labels that are blended whole where they show at all.
bool WhollyHidden(const QRect& pixels, const QRegion* hidden);

/// The union of `rects`, made in one sweep from the top down. Uniting rectangles that overlap one at a time goes
/// through the whole region so far for each of them, and the overlaps cut it into ever more bands.
QRegion UnitedRects(std::span<const QRect> rects);

/// Hands `job` to `pool`, and `answer` to the thread of `receiver`, in an order that the thread sanitizer sees too.
void StartPictureJob(QThreadPool& pool, std::function<void()> job, int priority = 0);
void PostPictureAnswer(QObject* receiver, std::function<void()> answer);

} // namespace ov::app
