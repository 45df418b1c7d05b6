#include "layout/model/packing/packing.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace ov::app {
namespace packing {
namespace {

bool FuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b) || (a == 0 && b == 0);
}

bool SameRect(const FreeRect& a, const FreeRect& b)
{
    return QRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom)) ==
           QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}

bool NonEmpty(const FreeRect& r)
{
    return r.right > r.left && r.bottom > r.top;
}

constexpr double kRowTolerance = 2;

int RowMajor(const FreeRect& a, const FreeRect& b)
{
    double ta = std::trunc(a.top);
    const double tb = std::trunc(b.top);
    const double la = std::trunc(a.left);
    const double lb = std::trunc(b.left);
    if (std::abs(ta - tb) <= kRowTolerance)
        ta = tb;
    if (ta < tb || (ta == tb && la < lb))
        return -1;
    if (ta > tb || (ta == tb && la > lb))
        return 1;
    return 0;
}

} // namespace

void InsertFreeRect(FreeList& list, const FreeRect& rect)
{
    if (std::any_of(list.begin(), list.end(), [&](const FreeRect& r) { return SameRect(r, rect); }))
        return;
    auto it = list.begin();
    while (it != list.end() && it->top < rect.top)
        ++it;
    while (it != list.end() && FuzzyEqual(it->top, rect.top) && rect.left > it->left)
        ++it;
    list.insert(it, rect);
}

void SplitFreeRects(FreeList& list, const FreeRect& p)
{
    FreeList pending;
    for (auto it = list.begin(); it != list.end();) {
        const FreeRect f = *it;
        const FreeRect cut{std::max(p.left, f.left), std::max(p.top, f.top), std::min(f.right, p.right),
                           std::min(f.bottom, p.bottom)};
        if (!NonEmpty(cut)) {
            ++it;
            continue;
        }
        it = list.erase(it);
        const FreeRect remainders[] = {
            {p.right, f.top, f.right, f.bottom},
            {f.left, p.bottom, f.right, f.bottom},
            {f.left, f.top, p.left, f.bottom},
            {f.left, f.top, f.right, p.top},
        };
        for (const FreeRect& r : remainders)
            if (NonEmpty(r))
                InsertFreeRect(pending, r);
    }
    for (const FreeRect& r : pending)
        InsertFreeRect(list, r);
}

void DropContained(FreeList& list)
{
    const auto within = [](const FreeRect& a, const FreeRect& b) {
        return b.left <= a.left && b.top <= a.top && a.right <= b.right && a.bottom <= b.bottom;
    };
    std::vector<FreeRect> rects(list.begin(), list.end());
    std::vector<bool> drop(rects.size(), false);
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = 0; j < rects.size() && !drop[i]; ++j)
            // Of two equal rectangles the first stays.
            if (i != j && !drop[j] && within(rects[i], rects[j]) && (!within(rects[j], rects[i]) || j < i))
                drop[i] = true;
    std::size_t k = 0;
    for (auto it = list.begin(); it != list.end(); ++k)
        it = drop[k] ? list.erase(it) : std::next(it);
}

void SortFreeRects(FreeList& list)
{
    // The row tolerance makes the order intransitive, which a library sort does not allow; an insertion sort moves
    // each rectangle in front of every earlier one that it comes before, one at a time, and is defined for any order.
    std::vector<FreeRect> sorted(list.begin(), list.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        for (std::size_t j = i; j > 0 && RowMajor(sorted[j], sorted[j - 1]) < 0; --j)
            std::swap(sorted[j], sorted[j - 1]);
    list.assign(sorted.begin(), sorted.end());
}

bool FindBestPosition(const FreeList& list, const QRectF& item, double fit_tolerance, QPointF& out)
{
    out = {0, 0};
    for (const FreeRect& f : list) {
        const FreeRect c{f.left, f.top, f.left + item.width(), f.top + item.height()};
        const FreeRect i{std::max(f.left, c.left), std::max(f.top, c.top), std::min(f.right, c.right),
                         std::min(f.bottom, c.bottom)};
        const bool exact = FuzzyEqual(i.left, c.left) && FuzzyEqual(i.top, c.top) && FuzzyEqual(i.right, c.right) &&
                           FuzzyEqual(i.bottom, c.bottom);
        const auto near = [&](double a, double b) { return std::abs(std::abs(a) - std::abs(b)) < fit_tolerance; };
        if (exact ||
            (near(i.left, c.left) && near(i.top, c.top) && near(i.right, c.right) && near(i.bottom, c.bottom))) {
            out = {f.left, f.top};
            return true;
        }
    }
    return false;
}

} // namespace packing

namespace {

using packing::FreeList;
using packing::FreeRect;

double RoundAway(double v)
{
    return std::round(v); // std::round rounds half away from zero
}

FreeRect EdgesOf(const QRectF& r)
{
    return {r.left(), r.top(), r.right(), r.bottom()};
}

struct HalfGutters {
    double x;
    double y;
};

HalfGutters HalfGuttersOf(const PackingSettings& settings)
{
    return {settings.gutterLeftRight * 0.5 * 1000, settings.gutterTopBottom * 0.5 * 1000};
}

bool TooLarge(const QRectF& area, const QRectF& item)
{
    return std::trunc(area.width() + kPlacementToleranceMils) < std::trunc(item.width()) ||
           std::trunc(area.height() + kPlacementToleranceMils) < std::trunc(item.height());
}

bool Above(double a, double b)
{
    return a > b && !qFuzzyCompare(a, b);
}

} // namespace

bool ImageExceedsPage(const QRectF& area, const QRectF& item)
{
    return TooLarge(area, item);
}

QRectF RoundedRect(const QRectF& rect)
{
    return {RoundAway(rect.x()), RoundAway(rect.y()), RoundAway(rect.width()), RoundAway(rect.height())};
}

PlaceResult FindFreePlace(const QRectF& area, std::span<const QRectF> footprints, const QRectF& item, QPointF& out,
                          bool fail_when_full, const PackingSettings& settings)
{
    if (TooLarge(area, item))
        return PlaceResult::TooLarge;
    const HalfGutters g = HalfGuttersOf(settings);
    FreeList list{{area.left() - g.x, area.top() - g.y, area.right() + g.x + kPlacementGapMils,
                   area.bottom() + g.y + kPlacementGapMils}};
    for (const QRectF& footprint : footprints) {
        packing::SplitFreeRects(list, EdgesOf(RoundedRect(footprint.adjusted(-g.x, -g.y, g.x, g.y))));
        packing::DropContained(list);
    }
    QRectF wanted = RoundedRect(item.adjusted(-g.x, -g.y, g.x, g.y));
    wanted.moveTopLeft({0, 0});
    packing::SortFreeRects(list);
    const bool found = packing::FindBestPosition(list, wanted, FitToleranceMils(settings.printerDpi), out);
    out += QPointF(g.x, g.y);
    return found || !fail_when_full ? PlaceResult::Placed : PlaceResult::NoRoom;
}

PlaceResult FindFreePlaceStrict(const QRectF& area, std::span<const QRectF> footprints, const QRectF& cell,
                                QPointF& out, const PackingSettings& settings)
{
    if (cell.width() > area.width() || cell.height() > area.height())
        return PlaceResult::TooLarge;
    const HalfGutters g = HalfGuttersOf(settings);
    FreeList list{{area.left() - g.x, area.top() - g.y, area.right() + g.x, area.bottom() + g.y}};
    const auto larger_than_cell = [&](double w, double h) { return Above(w, cell.width()) || Above(h, cell.height()); };

    double max_left = -g.x;
    double max_top = -g.y;
    for (const QRectF& footprint : footprints) {
        const double w = footprint.width();
        const double h = footprint.height();
        QRectF r = footprint.adjusted(-g.x, -g.y, g.x, g.y);
        if (!larger_than_cell(w, h)) {
            if (h > w) {
                const double grow = (cell.width() - w) / 2;
                r.adjust(-grow, 0, grow, 0);
            } else {
                const double grow = (cell.height() - h) / 2;
                r.adjust(0, -grow, 0, grow);
            }
        }
        max_left = std::max(max_left, r.left());
        max_top = std::max(max_top, r.top());
    }

    double block_right = area.left() - g.x;
    double block_bottom = area.top() - g.y;
    if (max_left - g.x > area.left() && max_top - cell.height() - g.y > area.top()) {
        const FreeRect block{area.left(), area.top(), max_left - g.x, max_top - cell.height() - g.y};
        packing::SplitFreeRects(list, block);
        packing::DropContained(list);
        block_right = block.right;
        block_bottom = block.bottom;
    }

    const double cell_aspect = cell.width() / cell.height();
    for (const QRectF& footprint : footprints) {
        const double w = footprint.width();
        const double h = footprint.height();
        if (larger_than_cell(w, h))
            continue;
        QRectF r = footprint.adjusted(-g.x, -g.y, g.x, g.y);
        if (cell_aspect > w / h) {
            const double grow = (cell.width() - w) / 2;
            r.adjust(-grow, 0, grow, 0);
        } else {
            const double grow = (cell.height() - h) / 2;
            r.adjust(0, -grow, 0, grow);
        }
        const bool inside_block = r.right() < block_right && !qFuzzyCompare(r.right(), block_right) &&
                                  r.bottom() < block_bottom && !qFuzzyCompare(r.bottom(), block_bottom);
        if (inside_block)
            continue;
        packing::SplitFreeRects(list, EdgesOf(r));
        packing::DropContained(list);
    }

    QRectF wanted = cell.adjusted(-g.x, -g.y, g.x, g.y);
    wanted.moveTopLeft({0, 0});
    packing::SortFreeRects(list);
    if (packing::FindBestPosition(list, wanted, FitToleranceMils(settings.printerDpi), out)) {
        out += QPointF(g.x, g.y);
        return PlaceResult::Placed;
    }
    out = {0, 0};
    return settings.autoFlow ? PlaceResult::NoRoom : PlaceResult::Placed;
}

double FitToleranceMils(double printer_dpi)
{
    return printer_dpi * 0.02;
}

PlaceResult FindFreePlaceForFrame(double width, double height, double gx, double gy, const FrameList& frames,
                                  const QRectF& item, double fit_tolerance, QPointF& out)
{
    if (item.width() > width || item.height() > height)
        return PlaceResult::TooLarge;
    FreeList list{{-gx, -gy, width + gx, height + gy}};
    for (const auto& frame : frames) {
        // The extents count whether or not the frame shows its background, so that turning one on needs no room.
        const double left = double(frame->x) - frame->backgroundExtraLeft - gx;
        const double top = double(frame->y) - frame->backgroundExtraTop - gy;
        const double right = left + frame->backgroundExtraLeft + frame->width + frame->backgroundExtraRight + 2 * gx;
        const double bottom = top + frame->backgroundExtraTop + frame->height + frame->backgroundExtraBottom + 2 * gy;
        packing::SplitFreeRects(list, {left, top, right, bottom});
        packing::DropContained(list);
    }
    const QRectF wanted(0, 0, item.width() + 2 * gx, item.height() + 2 * gy);
    // The free list keeps its own top-then-left order here.
    if (packing::FindBestPosition(list, wanted, fit_tolerance, out)) {
        out += QPointF(gx, gy);
        return PlaceResult::Placed;
    }
    out = {gx, gy};
    return PlaceResult::NoRoom;
}

std::optional<QPointF> FindFreePlaceOnPages(const QSizeF& size_in, int first_page, std::span<const PackingPage> pages,
                                            const std::function<std::optional<PackingPage>()>& add_page,
                                            const PackingSettings& settings)
{
    const QRectF item(0, 0, size_in.width() * 1000, size_in.height() * 1000);
    PlaceResult last = PlaceResult::NoRoom;
    QPointF out;
    for (const PackingPage& page : pages) {
        if (page.index < first_page)
            continue;
        last = FindFreePlace(page.printable, page.footprints, item, out, true, settings);
        if (last == PlaceResult::Placed)
            return out / 1000;
    }
    if (last == PlaceResult::TooLarge || !add_page)
        return std::nullopt;
    // A new page has room unless the picture fills it; the answer of a second new page is taken as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<PackingPage> added = add_page();
        if (!added)
            return std::nullopt;
        out = {};
        last = FindFreePlace(added->printable, added->footprints, item, out, true, settings);
        if (last == PlaceResult::TooLarge)
            return std::nullopt;
        if (last == PlaceResult::Placed || attempt == 1)
            return out / 1000;
    }
    return std::nullopt;
}

} // namespace ov::app
