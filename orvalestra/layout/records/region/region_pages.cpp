/*
 * Splits a region across the layout's pages and turns one page's share of it into printer dots and
 * source pixels. One walk along rows or columns records the page edges that the region crosses,
 * and the two totals sum what it recorded. For a book, spread_placement picks the horizontal
 * stretch for one page, and pixel_placement takes that stretch and its shift. The book and offset
 * functions start from the page that holds the region's corner and give up with a log line when
 * there is none.
 */
#include "layout/records/region/region_pages.h"

#include "shell/core/units.h"

#include <QDebug>

#include <cmath>
#include <numeric>

namespace ov::app {

double total_split_gap(const std::vector<PageSplit>& splits)
{
    double total = 0;
    for (const PageSplit& split : splits)
        total += split.gap;
    return total;
}

// A split recorded where no further page follows carries overlap 0, so it adds nothing here.
double total_split_extra(const std::vector<PageSplit>& splits)
{
    double total = 0;
    for (const PageSplit& split : splits)
        total += split.overlap;
    return total;
}
namespace {

bool is_left_hand(const PageFrame& page)
{
    return page.index % 2 == 0;
}

void log_shifted()
{
    qDebug() << "the image is shifted left and up..";
}

} // namespace

void collect_splits(const QRectF& item, const PageFrame& first, const SplitContext& context, SplitDirection direction,
                    std::vector<PageSplit>& splits, std::vector<int>& pages)
{
    const bool rows = direction == SplitDirection::Rows;
    const PageFrame* page = &first;
    while (page) {
        // Each split pushes the rest of the region along by its gap, so the end is measured afresh
        // on every turn. Splits already in the list on entry count too.
        const double gaps = std::accumulate(splits.begin(), splits.end(), 0.0,
                                            [](double sum, const PageSplit& split) { return sum + split.gap; });
        const double far_edge = rows ? page->scene.bottom() : page->scene.right();
        const double region_end = (rows ? item.bottom() : item.right()) + gaps;
        if (region_end <= far_edge + PlacementToleranceMils)
            return;
        const PageFrame* next = rows ? context.pageBelow(*page) : context.pageRightOf(*page);
        const double d = far_edge - (rows ? item.top() : item.left());
        double far_margin = rows ? context.margins.bottom : context.margins.right;
        double near_margin = rows ? context.margins.top : context.margins.left;
        // The binding gap widens column margins: a positive margin grows to at least the gap, a
        // zero or negative one is moved out by it. The signs drop out in the abs below.
        if (!rows && context.bookMode) {
            const double gap = context.bindingGap;
            near_margin = near_margin > 0 ? std::max(near_margin, gap) : near_margin - gap;
            if (is_left_hand(*page))
                far_margin = far_margin > 0 ? -std::max(far_margin, gap) : far_margin - gap;
        }
        const double b = std::abs(far_margin);
        const double t = std::abs(near_margin);
        if (!next) {
            splits.push_back({d - b, b, page->index, 0});
            return;
        }
        // With a page ending at 11000, an item from 1000 to 12000 and margins of 250, d is 10000,
        // the split lies at 9750 and its gap is 500. The next turn then tests an end of 12500.
        splits.push_back({d - b, t + b, page->index, rows ? context.overlapY : context.overlapX});
        pages.push_back(next->index);
        page = next;
    }
}

// QRectF counts its edges as inside, so a corner on a shared edge goes to the page listed first.
// The pointer leads into `pages` and is valid only as long as its elements stay put.
const PageFrame* page_at(const std::vector<PageFrame>& pages, QPointF corner)
{
    for (const PageFrame& page : pages)
        if (page.scene.contains(corner))
            return &page;
    return nullptr;
}

std::optional<SpreadPart> spread_placement(const QRectF& item, QPointF corner, const std::vector<PageFrame>& pages,
                                           const PageFrame& page, double binding_gap, double right_margin)
{
    const PageFrame* own = page_at(pages, corner);
    if (!own) {
        log_shifted();
        return std::nullopt;
    }
    const double g = static_cast<float>(binding_gap);
    const double left = item.left();
    const double width = item.width();
    const auto up_to_binding = [&]() -> std::optional<SpreadPart> {
        if (!(item.right() > page.scene.right() - g))
            return std::nullopt;
        return SpreadPart{{0, (page.scene.right() - g - left) / width}, 0};
    };
    if (own->column == page.column && own->row == page.row) {
        if (!is_left_hand(page) || !(g > right_margin))
            return std::nullopt;
        return up_to_binding();
    }
    if (!is_left_hand(*own))
        return std::nullopt;
    if (is_left_hand(page)) {
        if (!(g > right_margin))
            return std::nullopt;
        return up_to_binding();
    }
    if (!(g > right_margin))
        return std::nullopt;
    // The stretch starts one gap before this page's left edge, or at 0 if the region begins later.
    // With that edge at 8000, a gap of 500 and an item from 6000 to 10000, x0 is 0.375 and the
    // fraction 0.625.
    const double x0 = page.scene.left() - g > left ? (page.scene.left() - g - left) / width : 0;
    const double fraction = item.right() > page.scene.right() ? page.scene.width() / width : 1 - x0;
    return SpreadPart{{x0, fraction}, binding_gap / MilsPerInch};
}

PixelPlacement pixel_placement(const RegionPlacement& p, const SpreadPart& part, double dpi, double printer_left,
                               double printer_top)
{
    const auto dots = [dpi](double inches) { return static_cast<float>(inches) * static_cast<float>(dpi); };
    PixelPlacement out;
    // A positive shift replaces the region's own position; the printer margin is not subtracted
    // from it.
    out.x = part.shift > 0 ? static_cast<int>(dots(part.shift))
                           : static_cast<int>(dots(static_cast<float>(p.positionX - printer_left)));
    out.y = static_cast<int>(dots(static_cast<float>(p.positionY - printer_top)));
    const SizeIn copy = cropped_size(p);
    // The full width is cut to whole dots before the share is taken, then cut again: 1201.5 dots
    // at a share of 0.375 give 1201, then 450.
    out.width = static_cast<int>(std::trunc(part.span.width * std::trunc(dots(copy.width))));
    out.height = static_cast<int>(dots(copy.height));
    const imaging::Orientation orientation = imaging::Orientation::turned(p.rotation, p.flipLeftRight, p.flipTopBottom);
    const imaging::Size shown{p.pixelWidth, p.pixelHeight};
    // The pixel size is held as the layout shows it, so an odd number of quarter turns swaps it
    // back to the source's own sides.
    const imaging::Size source = p.rotation % 2 ? shown.transposed() : shown;
    out.crop = imaging::crop_window(p.crop(), orientation, source, part.span);
    return out;
}

QPointF page_offset(const std::vector<PageFrame>& pages, QPointF corner, const PageFrame& page, double overlap_x,
                    double overlap_y)
{
    const PageFrame* own = page_at(pages, corner);
    if (!own) {
        log_shifted();
        return {0, 0};
    }
    const QPointF own_origin{own->column * page.scene.width(), own->row * page.scene.height()};
    if (own->column == page.column && own->row == page.row)
        return own_origin;
    const int columns = page.column - own->column;
    const int rows = page.row - own->row;
    // Only pages further right or down add a step. From column 1 to 3, with pages 8500 wide, a
    // margin rectangle of 8000 and an overlap of 100, x is 8500 + 2 * 7900 = 24300.
    const double x = columns > 0 ? (page.margins.width() - overlap_x) * columns : 0;
    const double y = rows >= 1 ? (page.margins.height() - overlap_y) * rows : 0;
    return own_origin + QPointF{x, y};
}

} // namespace ov::app
