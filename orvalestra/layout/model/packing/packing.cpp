/*
 * Finds where a new item can go by cutting the occupied rectangles out of the free area and taking
 * the first remainder that holds the item. The three single-area searches share one path: grow
 * what is occupied by half a gutter, hand the edges to SplitAll, search the list with
 * FindBestPosition and add the half gutter back to the corner found. The two page searches sort
 * the list into reading order first; the frame search uses it as it comes. FindFreePlaceOnPages
 * repeats FindFreePlace page by page. All state is local to a call.
 */
#include "layout/model/packing/packing.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace ov::app {
namespace packing {
namespace {

// The tolerance of qFuzzyCompare is relative, about 1e-12, so edges near 1000 match within about
// 1e-9 and zero matches only zero.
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

// Tops are truncated and taken as one row when they differ by 2 or less, so 10.9 and 12.1 leave
// the left edge to decide. Rows do not chain: tops 0 and 2 match, 2 and 4 match, yet 0 comes
// before 4.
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
    // Stopping at an equal left edge puts the new rectangle ahead of those already at its corner;
    // SplitApart has to reproduce this order.
    while (it != list.end() && FuzzyEqual(it->top, rect.top) && rect.left > it->left)
        ++it;
    list.insert(it, rect);
}

void SplitFreeRects(FreeList& list, const FreeRect& p)
{
    // Remainders are collected apart because inserting into the list would invalidate the iterator
    // that walks it.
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
        // Each remainder runs the full height or width of the free rectangle, so they overlap at
        // the corners: cutting 40 to 60 both ways out of a 100 by 100 square leaves four strips 40
        // thick. Where the occupied rectangle reaches past an edge, the strip there is inverted
        // and NonEmpty drops it.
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

namespace {

// Exact comparison of finite edges gives the strict weak order that std::stable_sort needs;
// ApartBeyondFuzz rules out the inputs where it would disagree with the fuzzy order of
// InsertFreeRect.
bool KeyLess(const FreeRect& a, const FreeRect& b)
{
    return a.top < b.top || (a.top == b.top && a.left < b.left);
}

/// Whether no two of the edges lie within the fuzzy tolerance of each other, nor any two lengths between them: then
/// fuzzy equality of edges, tops and sizes is exact equality. Each gap between neighbouring edges is held against the
/// span, the longest length there is, with room for the rounding of a length.
bool ApartBeyondFuzz(std::vector<double> edges)
{
    if (!std::all_of(edges.begin(), edges.end(), [](double v) { return std::isfinite(v); }))
        return false;
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (edges.size() < 2)
        return true;
    const double span = edges.back() - edges.front();
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const double a = edges[i - 1], b = edges[i];
        // With a span of 10000 and no edge larger than that, a gap must exceed 2e-8. Written as a
        // negation, the test also refuses a span that overflows to infinity.
        if (!((b - a) * 1e12 > 2 * std::max({span, std::abs(a), std::abs(b)})))
            return false;
    }
    return true;
}

/// `SplitFreeRects` over a list in exact top-then-left order, equal rectangles being identical ones: a rectangle sits
/// among those of its corner alone. Each cut keeps the rectangles it misses in their order and merges in the new
/// remainders, each in the order made and ahead of the kept ones of its corner, where one insertion after the other
/// would put it, unless one of its corner made before it or kept is the same.
FreeList SplitApart(const FreeRect& whole, std::span<const FreeRect> occupied)
{
    FreeList list{whole}, next, made;
    const auto same_corner = [](const FreeRect& a, const FreeRect& b) { return a.top == b.top && a.left == b.left; };
    for (const FreeRect& p : occupied) {
        made.clear();
        // The rectangles that the cut misses stay in front, in their order.
        std::size_t kept = 0;
        for (const FreeRect& f : list) {
            const FreeRect cut{std::max(p.left, f.left), std::max(p.top, f.top), std::min(f.right, p.right),
                               std::min(f.bottom, p.bottom)};
            if (!NonEmpty(cut)) {
                list[kept++] = f;
                continue;
            }
            // The order right, below, left, above must match that of SplitFreeRects, since it
            // decides how remainders that share a corner are ordered.
            for (const FreeRect& r :
                 {FreeRect{p.right, f.top, f.right, f.bottom}, FreeRect{f.left, p.bottom, f.right, f.bottom},
                  FreeRect{f.left, f.top, p.left, f.bottom}, FreeRect{f.left, f.top, f.right, p.top}})
                if (NonEmpty(r))
                    made.push_back(r);
        }
        if (kept == list.size())
            continue;
        list.resize(kept);
        // An unstable sort could swap remainders of one corner, and the list would then differ
        // from the one that single insertions give.
        std::stable_sort(made.begin(), made.end(), KeyLess);
        next.clear();
        auto old = list.begin();
        for (auto run = made.begin(); run != made.end();) {
            const auto run_end =
                std::find_if(run, made.end(), [&](const FreeRect& r) { return !same_corner(r, *run); });
            while (old != list.end() && KeyLess(*old, *run))
                next.push_back(*old++);
            const auto old_end =
                std::find_if(old, list.end(), [&](const FreeRect& r) { return !same_corner(r, *run); });
            const std::size_t first_made = next.size();
            for (auto r = run; r != run_end; ++r)
                if (std::find(next.begin() + static_cast<std::ptrdiff_t>(first_made), next.end(), *r) == next.end() &&
                    std::find(old, old_end, *r) == old_end)
                    next.push_back(*r);
            next.insert(next.end(), old, old_end);
            old = old_end;
            run = run_end;
        }
        next.insert(next.end(), old, list.end());
        std::swap(list, next);
    }
    return list;
}

} // namespace

FreeList SplitAll(const FreeRect& whole, std::span<const FreeRect> occupied)
{
    // Edges across and down are checked apart because x coordinates are never compared with y
    // coordinates, so a near match between the two does no harm.
    std::vector<double> across{whole.left, whole.right}, down{whole.top, whole.bottom};
    for (const FreeRect& p : occupied) {
        across.insert(across.end(), {p.left, p.right});
        down.insert(down.end(), {p.top, p.bottom});
    }
    // Every edge of a remainder is one of these.
    if (ApartBeyondFuzz(std::move(across)) && ApartBeyondFuzz(std::move(down)))
        return SplitApart(whole, occupied);
    FreeList list{whole};
    for (const FreeRect& p : occupied)
        SplitFreeRects(list, p);
    return list;
}

// A rectangle may move ahead of a slightly higher one: with tops 0 and 1.5 and left edges 500 and
// 0, the second goes first. Rectangles that compare equal keep their order.
void SortFreeRects(FreeList& list)
{
    // The row tolerance makes the order intransitive, which a library sort does not allow; an insertion sort moves
    // each rectangle in front of every earlier one that it comes before, one at a time, and is defined for any order.
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0 && RowMajor(list[j], list[j - 1]) < 0; --j)
            std::swap(list[j], list[j - 1]);
}

// The item is laid at the corner of each free rectangle and clipped to it; it fits when clipping
// moves no edge by as much as the tolerance. With a tolerance of 14.4 and a left edge of 0, an
// item 1000 wide fits a free width of 990 but not one of 985.
bool FindBestPosition(const FreeList& list, const QRectF& item, double fit_tolerance, QPointF& out)
{
    // Set before the search so that a failure leaves the origin; FindFreePlace adds the half
    // gutters to it and so reports them when there is no room.
    out = {0, 0};
    for (const FreeRect& f : list) {
        const FreeRect c{f.left, f.top, f.left + item.width(), f.top + item.height()};
        const FreeRect i{std::max(f.left, c.left), std::max(f.top, c.top), std::min(f.right, c.right),
                         std::min(f.bottom, c.bottom)};
        // The tolerance test is strict and could not pass with a tolerance of zero, so an exact
        // fit is tested on its own.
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

// Inches become thousandths: the default gutter of 0.25 gives 125. Growing both the footprints and
// the item by this much leaves a whole gutter of 250 between neighbours.
HalfGutters HalfGuttersOf(const PackingSettings& settings)
{
    return {settings.gutterLeftRight * 0.5 * 1000, settings.gutterTopBottom * 0.5 * 1000};
}

// An area 8000 wide still takes an item of 8020.9, which truncates to 8020, but not one of 8021.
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
    std::vector<FreeRect> occupied;
    occupied.reserve(footprints.size());
    for (const QRectF& footprint : footprints)
        occupied.push_back(EdgesOf(RoundedRect(footprint.adjusted(-g.x, -g.y, g.x, g.y))));
    // The area grows by the same half gutter as the item, so that an item may stand flush with its
    // edge; the extra gap is added right and below only.
    FreeList list = packing::SplitAll({area.left() - g.x, area.top() - g.y, area.right() + g.x + kPlacementGapMils,
                                       area.bottom() + g.y + kPlacementGapMils},
                                      occupied);
    QRectF wanted = RoundedRect(item.adjusted(-g.x, -g.y, g.x, g.y));
    wanted.moveTopLeft({0, 0});
    packing::SortFreeRects(list);
    const bool found = packing::FindBestPosition(list, wanted, FitToleranceMils(settings.printerDpi), out);
    // The corner found belongs to the grown item: a free rectangle at -125 with a half gutter of
    // 125 gives position 0.
    out += QPointF(g.x, g.y);
    return found || !fail_when_full ? PlaceResult::Placed : PlaceResult::NoRoom;
}

PlaceResult FindFreePlaceStrict(const QRectF& area, std::span<const QRectF> footprints, const QRectF& cell,
                                QPointF& out, const PackingSettings& settings)
{
    if (cell.width() > area.width() || cell.height() > area.height())
        return PlaceResult::TooLarge;
    const HalfGutters g = HalfGuttersOf(settings);
    std::vector<FreeRect> occupied;
    const auto larger_than_cell = [&](double w, double h) { return Above(w, cell.width()) || Above(h, cell.height()); };

    double max_left = -g.x;
    double max_top = -g.y;
    for (const QRectF& footprint : footprints) {
        const double w = footprint.width();
        const double h = footprint.height();
        QRectF r = footprint.adjusted(-g.x, -g.y, g.x, g.y);
        if (!larger_than_cell(w, h)) {
            // A footprint is grown along one axis only, evenly on both sides: in a cell 4000 wide,
            // an upright one 3000 wide gains 500 left and right.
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
    // The stretch from the area's corner to the rightmost column and the last row is taken as one
    // occupied block, empty spots included. With a cell height of 2000, a half gutter of 125 and a
    // largest grown top of 4375, it reaches down to 2250. If either extent comes out as nothing,
    // there is no block.
    if (max_left - g.x > area.left() && max_top - cell.height() - g.y > area.top()) {
        const FreeRect block{area.left(), area.top(), max_left - g.x, max_top - cell.height() - g.y};
        occupied.push_back(block);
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
        // Here the proportions choose the axis, not height against width as above: in a cell 6000
        // by 4000, a square of 4000 is widened by 1000 on each side.
        if (cell_aspect > w / h) {
            const double grow = (cell.width() - w) / 2;
            r.adjust(-grow, 0, grow, 0);
        } else {
            const double grow = (cell.height() - h) / 2;
            r.adjust(0, -grow, 0, grow);
        }
        // A rectangle that ends inside the block on both axes is left to the block; one whose
        // right or bottom edge fuzzily equals the block's is still listed itself.
        const bool inside_block = r.right() < block_right && !qFuzzyCompare(r.right(), block_right) &&
                                  r.bottom() < block_bottom && !qFuzzyCompare(r.bottom(), block_bottom);
        if (inside_block)
            continue;
        occupied.push_back(EdgesOf(r));
    }

    FreeList list =
        packing::SplitAll({area.left() - g.x, area.top() - g.y, area.right() + g.x, area.bottom() + g.y}, occupied);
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

// At 720 dots per inch this gives 14.4, at 300 it gives 6.
double FitToleranceMils(double printer_dpi)
{
    return printer_dpi * 0.02;
}

PlaceResult FindFreePlaceForFrame(double width, double height, double gx, double gy, const FrameList& frames,
                                  const QRectF& item, double fit_tolerance, QPointF& out)
{
    if (item.width() > width || item.height() > height)
        return PlaceResult::TooLarge;
    std::vector<FreeRect> occupied;
    occupied.reserve(frames.size());
    for (const auto& frame : frames) {
        // The extents count whether or not the frame shows its background, so that turning one on needs no room.
        const double left = double(frame->x) - frame->backgroundExtraLeft - gx;
        const double top = double(frame->y) - frame->backgroundExtraTop - gy;
        // The left edge already lies gx outside the background, so 2 gx is added to end gx beyond
        // the other side: x 100, width 200, extents of 10 and gx 5 give 85 to 315.
        const double right = left + frame->backgroundExtraLeft + frame->width + frame->backgroundExtraRight + 2 * gx;
        const double bottom = top + frame->backgroundExtraTop + frame->height + frame->backgroundExtraBottom + 2 * gy;
        occupied.push_back({left, top, right, bottom});
    }
    const FreeList list = packing::SplitAll({-gx, -gy, width + gx, height + gy}, occupied);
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
    // Only the result of the last page tried counts here: a picture too large for an earlier page
    // may still fit a later one.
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
        // On the second new page NoRoom is accepted too; out then holds the half gutters that
        // FindFreePlace leaves, 0.125 inch each by default.
        if (last == PlaceResult::Placed || attempt == 1)
            return out / 1000;
    }
    return std::nullopt;
}

} // namespace ov::app
