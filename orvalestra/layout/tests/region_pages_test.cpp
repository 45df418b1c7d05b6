#include "layout/records/region/region_pages.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

/// Pages of `width` by `height` scene units in a grid, with the margins inside each.
struct Grid {
    std::vector<PageFrame> pages;
    int columns = 1;
    PageMargins margins;

    Grid(int columns_, int rows, double width, double height, PageMargins margins_)
        : columns(columns_), margins(margins_)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRectF scene(column * width, row * height, width, height);
                const QRectF inside = scene.adjusted(std::abs(margins.left), std::abs(margins.top),
                                                     -std::abs(margins.right), -std::abs(margins.bottom));
                pages.push_back({row * columns + column, column, row, scene, inside, inside});
            }
        }
    }

    SplitContext context() const
    {
        SplitContext context{.margins = margins, .overlapX = 100, .overlapY = 50};
        context.pageRightOf = [this](const PageFrame& page) -> const PageFrame* {
            return page.column + 1 < columns ? &pages[page.index + 1] : nullptr;
        };
        context.pageBelow = [this](const PageFrame& page) -> const PageFrame* {
            const std::size_t below = page.index + columns;
            return below < pages.size() ? &pages[below] : nullptr;
        };
        return context;
    }
};

TEST(RegionPages, SplitsWhereARegionCrossesPageEdges)
{
    const Grid grid(2, 2, 8000, 10000, {250, 300, 250, -400});
    const QRectF item(1000, 2000, 15000, 18500);
    std::vector<PageSplit> rows;
    std::vector<int> pages;
    collect_splits(item, grid.pages[0], grid.context(), SplitDirection::Rows, rows, pages);
    // The first page ends 8000 below the region's top, less its bottom margin; the band is its margin and the next
    // page's top margin. On the last page the band is only its own margin.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (PageSplit{8000 - 400, 400 + 300, 0, 50}));
    EXPECT_EQ(rows[1], (PageSplit{18000 - 400, 400, 2, 0}));
    EXPECT_EQ(pages, std::vector<int>{2});

    std::vector<PageSplit> columns;
    pages.clear();
    collect_splits(item, grid.pages[0], grid.context(), SplitDirection::Columns, columns, pages);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0], (PageSplit{7000 - 250, 500, 0, 100}));
    EXPECT_EQ(columns[1], (PageSplit{15000 - 250, 250, 1, 0}));
}

TEST(RegionPages, ARegionWithinTheToleranceOfThePageEdgeDoesNotSplit)
{
    const Grid grid(1, 2, 8000, 10000, {});
    for (const double reach : {20.0, 21.0}) {
        std::vector<PageSplit> rows;
        std::vector<int> pages;
        collect_splits(QRectF(0, 5000, 1000, 5000 + reach), grid.pages[0], grid.context(), SplitDirection::Rows, rows,
                       pages);
        EXPECT_EQ(rows.size(), reach > 20 ? 1u : 0u) << reach;
    }
}

TEST(RegionPages, BookModeWidensTheBindingMargins)
{
    const Grid grid(2, 1, 8000, 10000, {200, 0, 200, 0});
    SplitContext context = grid.context();
    context.bookMode = true;
    context.bindingGap = 500;
    std::vector<PageSplit> columns;
    std::vector<int> pages;
    collect_splits(QRectF(6000, 0, 4000, 1000), grid.pages[0], context, SplitDirection::Columns, columns, pages);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0], (PageSplit{2000 - 500, 1000, 0, 100}));
}

TEST(RegionPages, ASpreadPrintsEachPagesPartAndShiftsTheRightHandOne)
{
    const Grid grid(2, 1, 8000, 10000, {});
    // The region starts 1 inch left of the binding on the left-hand page and is 4 inches wide.
    const QRectF item(7000, 1000, 4000, 2000);
    const QPointF corner = item.topLeft();
    const auto left = spread_placement(item, corner, grid.pages, grid.pages[0], 500, 100);
    ASSERT_TRUE(left);
    EXPECT_DOUBLE_EQ(left->span.begin, 0);
    EXPECT_DOUBLE_EQ(left->span.width, 500.0 / 4000);
    EXPECT_EQ(left->shift, 0);
    const auto right = spread_placement(item, corner, grid.pages, grid.pages[1], 500, 100);
    ASSERT_TRUE(right);
    EXPECT_DOUBLE_EQ(right->span.begin, 500.0 / 4000);
    EXPECT_DOUBLE_EQ(right->span.width, 1 - 500.0 / 4000);
    EXPECT_DOUBLE_EQ(right->shift, 0.5);

    // A gap no wider than the margin, a corner on no page, and a region that begins on a right-hand page.
    EXPECT_FALSE(spread_placement(item, corner, grid.pages, grid.pages[1], 500, 500));
    EXPECT_FALSE(spread_placement(item, {-10, -10}, grid.pages, grid.pages[0], 500, 100));
    const QRectF on_right(9000, 0, 1000, 1000);
    EXPECT_FALSE(spread_placement(on_right, on_right.topLeft(), grid.pages, grid.pages[0], 500, 100));
}

TEST(RegionPages, PixelPlacementPrintsTheShownPartInDots)
{
    RegionPlacement p;
    p.positionX = 1.5;
    p.positionY = 2;
    p.naturalWidth = 4;
    p.naturalHeight = 2;
    p.pixelWidth = 400;
    p.pixelHeight = 200;
    p.rotation = 1;
    p.flipLeftRight = true;
    p.cropped = true;
    p.set_crop({0.25, 0, 0.5, 1});
    const PixelPlacement whole = pixel_placement(p, {}, 100, 0.5, 0.25);
    EXPECT_EQ(whole.x, 100);
    EXPECT_EQ(whole.y, 175);
    EXPECT_EQ(whole.width, 200);
    EXPECT_EQ(whole.height, 200);
    // Turned and mirrored, the middle half across is the middle half down of the 200 by 400 source.
    EXPECT_EQ(whole.crop, (imaging::Area{{0, 200}, {100, 300}}));
    const PixelPlacement shifted = pixel_placement(p, {{0.5, 0.5}, 0.5}, 100, 0.5, 0.25);
    EXPECT_EQ(shifted.x, 50);
    EXPECT_EQ(shifted.width, 100);
    // The right half of what shows; mirrored left to right and turned, the upper rows of the source window.
    EXPECT_EQ(shifted.crop, (imaging::Area{{0, 200}, {100, 200}}));
}

TEST(RegionPages, PageOffsetCountsTheOwnPagesPlaceToo)
{
    const Grid grid(2, 2, 8000, 10000, {500, 500, 500, 500});
    const QPointF corner(9000, 1000);
    const double overlap = 100;
    // Own page column 1 row 0. Below it: one row down of margins less overlap, plus its own column.
    EXPECT_EQ(page_offset(grid.pages, corner, grid.pages[3], overlap, overlap), QPointF(8000, 9000 - 100));
    EXPECT_EQ(page_offset(grid.pages, corner, grid.pages[1], overlap, overlap), QPointF(8000, 0));
    // A page to the left gets no horizontal offset of its own.
    EXPECT_EQ(page_offset(grid.pages, corner, grid.pages[2], overlap, overlap), QPointF(8000, 9000 - 100));
    EXPECT_EQ(page_offset(grid.pages, {-5, -5}, grid.pages[0], overlap, overlap), QPointF(0, 0));
}

} // namespace
} // namespace ov::app
