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

namespace {

/// Runs `draw`, which draws a picture with the painter: over an opaque one, blending gives each pixel the picture's
/// own, so it is copied instead, which is much faster.
template <typename Draw>
void Copying(QPainter& painter, bool opaque, const Draw& draw)
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    const bool copied = opaque && mode == QPainter::CompositionMode_SourceOver && painter.opacity() >= 1.0;
    if (copied)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    draw();
    if (copied)
        painter.setCompositionMode(mode);
}

} // namespace

void Blit(QPainter& painter, const QRect& pixels, const QImage& picture, const QRegion& visible, bool opaque)
{
    if (visible.rectCount() == 1 && visible.boundingRect() == pixels) {
        Blit(painter, pixels, picture, opaque);
        return;
    }
    Copying(painter, opaque, [&] {
        for (const QRect& r : visible)
            painter.drawImage(r.topLeft(), picture, r.translated(-pixels.topLeft()));
    });
}

void Blit(QPainter& painter, const QRect& pixels, const QImage& picture, bool opaque)
{
    Copying(painter, opaque, [&] { painter.drawImage(pixels.topLeft(), picture); });
}

QRegion Showing(const QRect& pixels, const QRegion* hidden)
{
    if (!PartHidden(pixels, hidden))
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

bool WhollyHidden(const QRect& pixels, const QRegion* hidden)
{
    if (pixels.isEmpty() || !hidden || !hidden->boundingRect().contains(pixels))
        return false;
    // Each row of `pixels` lies in one band, and is covered only where one of the band's rectangles reaches across
    // it: those of a band neither overlap nor touch. The bands must follow one another without a gap.
    int row = pixels.top();
    auto r = std::lower_bound(hidden->begin(), hidden->end(), row,
                              [](const QRect& rect, int top) { return rect.bottom() < top; });
    while (r != hidden->end() && r->top() <= row) {
        const int band = r->top(), bottom = r->bottom();
        bool across = false;
        for (; r != hidden->end() && r->top() == band; ++r)
            across = across || (r->left() <= pixels.left() && r->right() >= pixels.right());
        if (!across)
            return false;
        if (bottom >= pixels.bottom())
            return true;
        row = bottom + 1;
    }
    return false;
}

QRegion UnitedRects(std::span<const QRect> given)
{
    QVarLengthArray<QRect, 64> rects;
    for (const QRect& r : given)
        if (!r.isEmpty())
            rects.append(r);
    if (rects.size() <= 1)
        return rects.isEmpty() ? QRegion() : QRegion(rects[0]);
    // The bands' edges: every rectangle's top, and the line below its bottom. A rectangle that reaches into a band
    // spans it whole.
    // A picture's covers are a few dozen rectangles: the sweep's lists stay on the stack for them.
    QVarLengthArray<int, 128> edges;
    for (const QRect& r : rects) {
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    QVarLengthArray<QRect, 128> out;
    // The rectangles across the band, from the left.
    QVarLengthArray<const QRect*, 64> across;
    QVarLengthArray<std::pair<int, int>, 64> spans;
    qsizetype next = 0;
    // Where the last band put out begins in `out`, and the line below it.
    qsizetype band_begin = 0;
    int band_end = edges[0] - 1;
    for (qsizetype e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], below = edges[e + 1];
        across.erase(std::remove_if(across.begin(), across.end(), [top](const QRect* r) { return r->bottom() < top; }),
                     across.end());
        for (; next < rects.size() && rects[next].top() == top; ++next)
            across.insert(std::upper_bound(across.begin(), across.end(), rects[next].left(),
                                           [](int left, const QRect* r) { return left < r->left(); }),
                          &rects[next]);
        if (across.empty())
            continue;
        // Spans that overlap or touch become one.
        spans.clear();
        for (const QRect* r : across) {
            if (!spans.empty() && r->left() <= spans.back().second + 1)
                spans.back().second = std::max(spans.back().second, r->right());
            else
                spans.append({r->left(), r->right()});
        }
        // A band right below one of the same spans lengthens it, as a region keeps its bands.
        const bool same = band_end == top && out.size() - band_begin == spans.size() &&
                          std::equal(spans.begin(), spans.end(), out.begin() + band_begin,
                                     [](const std::pair<int, int>& s, const QRect& r) {
                                         return s.first == r.left() && s.second == r.right();
                                     });
        if (same) {
            for (qsizetype i = band_begin; i < out.size(); ++i)
                out[i].setBottom(below - 1);
        } else {
            band_begin = out.size();
            for (const auto& [left, right] : spans)
                out.append(QRect(QPoint(left, top), QPoint(right, below - 1)));
        }
        band_end = below;
    }
    QRegion united;
    united.setRects(out.constData(), static_cast<int>(out.size()));
    return united;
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
