// A region across the pages of the layout: where it crosses page edges, which part of it one page of a spread prints,
// that part in printer dots and source pixels, and the offset between its own page and another.
#pragma once

#include "layout/records/region/region_tiling.h"
#include "printing/core/printer_margins.h"

#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace ov::app {

/// What a region needs to know of one page, in scene units.
struct PageFrame {
    /// 0-based; even pages are left-hand pages of a spread.
    int index = 0;
    int column = 0;
    int row = 0;
    QRectF scene;
    QRectF margins;
    QRectF printable;

    bool operator==(const PageFrame&) const = default;
};

/// Where a region crosses a page's bottom or right edge. Lengths in scene units from the region's top or left edge.
struct PageSplit {
    double position = 0;
    /// The band that does not print: the far margin of this page and the near margin of the next.
    double gap = 0;
    int page = 0;
    double overlap = 0;

    bool operator==(const PageSplit&) const = default;
};

/// The bands that a list of splits adds to a region: their gaps, and the overlaps that show again.
double total_split_gap(const std::vector<PageSplit>& splits);
double total_split_extra(const std::vector<PageSplit>& splits);

struct RegionPages {
    std::vector<int> pages;
    std::vector<PageSplit> rowSplits;
    std::vector<PageSplit> columnSplits;

    bool operator==(const RegionPages&) const = default;
};

/// The page grid as far as splitting needs it.
struct SplitContext {
    /// The pages' margins in scene units; negative ones reach beyond the paper.
    PageMargins margins;
    /// The preferences' pages overlap, in scene units.
    double overlapX = 0;
    double overlapY = 0;
    bool bookMode = false;
    /// The binding gap, in scene units.
    double bindingGap = 0;
    /// The page right of or below a page, if any.
    std::function<const PageFrame*(const PageFrame&)> pageRightOf;
    std::function<const PageFrame*(const PageFrame&)> pageBelow;
};

enum class SplitDirection { Rows, Columns };

/// The splits of a region whose item rectangle in the scene is `item`, from `first` on, appended to `splits`; the
/// pages it reaches besides `first` are appended to `pages`.
void collect_splits(const QRectF& item, const PageFrame& first, const SplitContext& context, SplitDirection direction,
                    std::vector<PageSplit>& splits, std::vector<int>& pages);

/// The part of a region that one page of a spread prints: a horizontal stretch of it, and for a right-hand page the
/// binding shift in inches.
struct SpreadPart {
    imaging::CropSpan span;
    double shift = 0;
};

/// Which part of a region, whose item rectangle is `item` and whose top-left corner is `corner` (scene units), prints
/// on `page` of a book; none when nothing of it prints there. `pages` are those the region covers.
std::optional<SpreadPart> spread_placement(const QRectF& item, QPointF corner, const std::vector<PageFrame>& pages,
                                           const PageFrame& page, double binding_gap, double right_margin);

/// Where a part of a region prints, in printer dots, and which source pixels it shows.
struct PixelPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    imaging::Area crop;
};

/// `printer_left` and `printer_top` are the scene's printer margins in inches.
PixelPlacement pixel_placement(const RegionPlacement& placement, const SpreadPart& part, double dpi,
                               double printer_left, double printer_top);

/// The first of `pages` whose scene rectangle holds `corner`.
const PageFrame* page_at(const std::vector<PageFrame>& pages, QPointF corner);

/// The offset in scene units of the region's own page (the one holding its corner) from `page` in the page grid.
QPointF page_offset(const std::vector<PageFrame>& pages, QPointF corner, const PageFrame& page, double overlap_x,
                    double overlap_y);

} // namespace ov::app
