// The free-space search that decides where a new item goes on a page: a list of free rectangles from which the
// occupied ones are cut, and the first free rectangle in reading order that holds the item. Scene units; each call
// works on copies and keeps nothing.
#pragma once

#include "layout/model/templates/template_data.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ov::app {

/// How far a size may exceed the area before the item counts as too large.
inline constexpr double kPlacementToleranceMils = 20.0;
/// Extra free room right of and below the page for `FindFreePlace`.
inline constexpr double kPlacementGapMils = 60.0;

/// What the searches read besides their arguments.
struct PackingSettings {
    /// The preferences' gutters in inches; neighbours end up one whole gutter apart.
    double gutterLeftRight = 0.25;
    double gutterTopBottom = 0.25;
    /// "DoAutoFlow": what the strict search reports when there is no room.
    bool autoFlow = true;
    /// The current printer's resolution: an item may overhang a free rectangle by 0.02 inch in its dots.
    double printerDpi = 720;
};

enum class PlaceResult : int { NoRoom = 0, Placed = 1, TooLarge = 2 };

/// How far, in mils, an item may overhang a free rectangle at the printer's resolution in dots per inch.
double FitToleranceMils(double printer_dpi);

/// The item is wider or taller than the area by more than the tolerance, each side truncated to whole units.
bool ImageExceedsPage(const QRectF& area, const QRectF& item);

/// A place for `item` (its size alone counts) in `area` among the `footprints` of the page's regions. On no room
/// the result is `Placed` at the half gutters unless `fail_when_full`. `out` is untouched for a too large item.
PlaceResult FindFreePlace(const QRectF& area, std::span<const QRectF> footprints, const QRectF& item, QPointF& out,
                          bool fail_when_full, const PackingSettings& settings);

/// A place for a fixed cell, where regions are taken as filling the cells they stand in. No room gives `NoRoom`
/// with auto flow and `Placed` at (0, 0) without.
PlaceResult FindFreePlaceStrict(const QRectF& area, std::span<const QRectF> footprints, const QRectF& cell,
                                QPointF& out, const PackingSettings& settings);

/// A place for a new frame of `item`'s size in a template of `width` by `height`, keeping the half gutters `gx` and
/// `gy` around it and around every frame with its background extents, in the template's units; `fit_tolerance` is
/// how far, in those units, the frame may overhang a free rectangle. `TooLarge` when the frame is wider or taller than
/// the template; on no room `NoRoom` with `out` at the half gutters.
PlaceResult FindFreePlaceForFrame(double width, double height, double gx, double gy, const FrameList& frames,
                                  const QRectF& item, double fit_tolerance, QPointF& out);

/// Each of x, y, width and height rounded half away from zero.
QRectF RoundedRect(const QRectF& rect);

/// What the search over pages needs of one page.
struct PackingPage {
    int index = 0;
    QRectF printable;
    std::vector<QRectF> footprints;
};

/// A place for a picture of `size_in` inches on the pages from `first_page` on: the first page with room; without
/// one, the page that `add_page` adds (it adds two in book mode and answers the last), asked twice if need be.
/// The position in inches, or none when the picture is larger than a page; the scene adds the crop marks' margins
/// to either (`CropMarksMargins`).
std::optional<QPointF> FindFreePlaceOnPages(const QSizeF& size_in, int first_page, std::span<const PackingPage> pages,
                                            const std::function<std::optional<PackingPage>()>& add_page,
                                            const PackingSettings& settings);

namespace packing {

/// Edge coordinates of one free rectangle.
struct FreeRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const FreeRect&) const = default;
};
/// In the list's order.
using FreeList = std::vector<FreeRect>;

/// Into top-then-left order; a rectangle equal to one already there is dropped.
void InsertFreeRect(FreeList& list, const FreeRect& rect);
/// Cuts `occupied` out of every free rectangle that it overlaps, leaving the four overlapping remainders.
void SplitFreeRects(FreeList& list, const FreeRect& occupied);
/// The free list that `whole` leaves once each of `occupied` is cut out of it in turn by `SplitFreeRects`, with the
/// rectangles that others contain kept. While no two edges across (or down), nor two lengths between them, lie within
/// the fuzzy tolerance of one another, equal rectangles are identical ones and the list is in exact top-then-left
/// order, so that each cut is one pass over the list and a merge of the new remainders; otherwise the list is cut one
/// insertion at a time.
FreeList SplitAll(const FreeRect& whole, std::span<const FreeRect> occupied);
/// Reading order with rows 2 units tall.
void SortFreeRects(FreeList& list);
/// The first free rectangle, in list order, that takes the item at its corner.
bool FindBestPosition(const FreeList& list, const QRectF& item, double fit_tolerance, QPointF& out);

} // namespace packing
} // namespace ov::app
