#include "layout/ui/picture_drawing.h"

#include "platform/parallel.h"

#include <QObject>
#include <QPainter>
#include <QThreadPool>
#include <QVarLengthArray>

#include <algorithm>
#include <mutex>

#include <sys/mman.h>

namespace ov::app {

QImage NewPicture(QSize size, bool own_pages)
{
    constexpr qsizetype kOwnPages = 64 * 1024;
    const qsizetype line = static_cast<qsizetype>(size.width()) * 4;
    const qsizetype bytes = line * size.height();
    if (size.isEmpty() || (bytes < kOwnPages && !own_pages)) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        return picture;
    }
    void* pages =
        mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return QImage();
    struct Mapping {
        void* pages;
        std::size_t bytes;
    };
    // Fresh pages are zero: transparent already.
    return QImage(
        static_cast<uchar*>(pages), size.width(), size.height(), line, QImage::Format_ARGB32_Premultiplied,
        [](void* info) {
            const auto* mapping = static_cast<Mapping*>(info);
            munmap(mapping->pages, mapping->bytes);
            delete mapping;
        },
        new Mapping{pages, static_cast<std::size_t>(bytes)});
}

void Blit(QPainter& painter, const QRect& pixels, const QImage& picture, const QRegion& visible, bool opaque)
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    const bool copied = opaque && mode == QPainter::CompositionMode_SourceOver && painter.opacity() >= 1.0;
    if (copied)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (visible.rectCount() == 1 && visible.boundingRect() == pixels) {
        painter.drawImage(pixels.topLeft(), picture);
    } else {
        for (const QRect& r : visible)
            painter.drawImage(r.topLeft(), picture, r.translated(-pixels.topLeft()));
    }
    if (copied)
        painter.setCompositionMode(mode);
}

QRegion Showing(const QRect& pixels, const QRegion* hidden)
{
    if (!hidden || !hidden->boundingRect().intersects(pixels))
        return QRegion(pixels);
    // A region's rectangles lie in bands from the top down, each band's from the left: only those of the bands that
    // `pixels` crosses are looked at, and cut to it they are still bands.
    const auto bands_below = std::lower_bound(hidden->begin(), hidden->end(), pixels.top(),
                                              [](const QRect& r, int top) { return r.bottom() < top; });
    QVarLengthArray<QRect, 64> cut;
    for (auto r = bands_below; r != hidden->end() && r->top() <= pixels.bottom(); ++r)
        if (const QRect part = r->intersected(pixels); !part.isEmpty())
            cut.append(part);
    if (cut.isEmpty())
        return QRegion(pixels);
    QRegion covered;
    covered.setRects(cut.constData(), static_cast<int>(cut.size()));
    return QRegion(pixels) - covered;
}

namespace {

/// The pool's queue and the event queue order a job after what the thread that started it wrote, and an answer after
/// what the job wrote, through locks that the thread sanitizer does not see. One lock of its own, held while a job or
/// an answer is handed over and taken before either runs, gives it the same order; it is held only for that.
std::mutex handing_over;

} // namespace

void StartPictureJob(QThreadPool& pool, std::function<void()> job, int priority)
{
    const std::lock_guard hold(handing_over);
    pool.start(
        [job = std::move(job)] {
            {
                const std::lock_guard taken(handing_over);
            }
            // The copies are made while the user looks on: the GUI thread, which draws them, goes first.
            yield_to_interactive_threads();
            job();
        },
        priority);
}

void PostPictureAnswer(QObject* receiver, std::function<void()> answer)
{
    const std::lock_guard hold(handing_over);
    QMetaObject::invokeMethod(
        receiver,
        [answer = std::move(answer)] {
            {
                const std::lock_guard taken(handing_over);
            }
            answer();
        },
        Qt::QueuedConnection);
}

} // namespace ov::app
