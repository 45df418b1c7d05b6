/*
 * Pins down how a page grid places pages in cells, maps points to page numbers and sizes the
 * scene. A cell is written {column, row}, both from zero. The grid starts with one page; AddPage
 * appends a cell and returns it, while Rebuild sets columns, rows and order at once and later
 * growth follows them. Geometry is in inches, scene sizes in thousandths of an inch.
 */
#include "canvas/core/page_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

using ::testing::ElementsAreArray;

// Takes the grid by value, so the caller's grid is not grown and needs its own loop before its
// state is checked.
std::vector<GridCell> CellsAfterAdding(PageGrid grid, int pages)
{
    while (grid.PageCount() < pages)
        grid.AddPage();
    return grid.Cells();
}

TEST(PageGrid, GrowsSideBySideToSixThenInRowsOfSix)
{
    PageGrid grid;
    EXPECT_EQ(grid.Cells(), (std::vector<GridCell>{{0, 0}}));
    EXPECT_TRUE(grid.ColumnMajor());
    const std::vector<GridCell> cells = CellsAfterAdding(grid, 8);
    EXPECT_THAT(
        cells, ElementsAreArray(std::vector<GridCell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}}));
    while (grid.PageCount() < 8)
        grid.AddPage();
    EXPECT_EQ(grid.Columns(), 6);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_FALSE(grid.ColumnMajor());
}

TEST(PageGrid, AnExplicitGridGrowsInItsOwnOrder)
{
    PageGrid row_major;
    row_major.Rebuild(2, 2, false);
    // The 2 by 2 grid is full, so the fifth page opens row 2 at column 0.
    EXPECT_EQ(row_major.AddPage(), (GridCell{0, 2}));
    EXPECT_EQ(row_major.Columns(), 2);
    EXPECT_EQ(row_major.Rows(), 3);

    // Set by the user, the grid keeps its columns beyond six.
    PageGrid column_major;
    column_major.Rebuild(7, 1, true);
    EXPECT_EQ(column_major.AddPage(), (GridCell{7, 0}));
    EXPECT_EQ(column_major.Columns(), 8);
    EXPECT_TRUE(column_major.ColumnMajor());
}

TEST(PageGrid, RebuildsInBothOrdersKeepingTheFirstPage)
{
    struct Case {
        bool columnMajor;
        std::vector<GridCell> cells;
    };
    const Case cases[] = {
        {false, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {true, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        PageGrid grid;
        for (int i = 0; i < 4; ++i)
            grid.AddPage();
        grid.Rebuild(2, 2, c.columnMajor);
        EXPECT_EQ(grid.Cells(), c.cells) << c.columnMajor;
        EXPECT_TRUE(grid.SetExplicitly());
    }
}

TEST(PageGrid, RebuildKeepsTheGridBetweenOneAndTheLargestSide)
{
    PageGrid grid;
    // Sides are clamped to 1..255: 0 columns become 1 and 300 rows become 255, giving 255 pages.
    grid.Rebuild(0, 300, false);
    EXPECT_EQ(grid.Columns(), 1);
    EXPECT_EQ(grid.Rows(), 255);
    EXPECT_EQ(grid.PageCount(), 255);
    grid.DeleteAllButFirst();
    EXPECT_EQ(grid.PageCount(), 1);
    EXPECT_EQ(grid.Columns() * grid.Rows(), 1);
}

TEST(PageGrid, MapsPointsToCellsWithTheRightAndBottomEdgesOutside)
{
    PageGrid grid;
    grid.AddPage(); // two pages side by side, 8.5 x 11
    struct Case {
        GridPoint point;
        std::optional<int> page;
        GridPoint relative;
    };
    const Case cases[] = {
        {{0, 0}, 0, {0, 0}},
        {{8.49f, 10.99f}, 0, {8.49f, 10.99f}},
        {{8.5f, 2}, 1, {0, 2}},
        {{16.99f, 0}, 1, {16.99f - 8.5f, 0}},
        {{17, 0}, std::nullopt, {17, 0}},
        {{1, 11}, std::nullopt, {1, 11}},
        {{-0.01f, 1}, std::nullopt, {-0.01f, 1}},
    };
    for (const Case& c : cases) {
        GridPoint point = c.point;
        // MapToPage rewrites its argument: a hit leaves the offset within the page, 8.5 - 8.5 = 0
        // on page 1, and a miss leaves the point as it was.
        EXPECT_EQ(grid.MapToPage(point), c.page) << c.point.x << "," << c.point.y;
        EXPECT_FLOAT_EQ(point.x, c.relative.x);
        EXPECT_FLOAT_EQ(point.y, c.relative.y);
    }
}

TEST(PageGrid, ANegativeMarginWidensTheCellAndShiftsThePaper)
{
    PageGrid grid;
    grid.SetGeometry({.width = 8.5f, .length = 11, .left = -0.1f, .right = 0.2f, .top = 0.3f, .bottom = -0.25f});
    grid.AddPage();
    // Only the negative margins widen the pitch: 8.5 + 0.1 = 8.6 across and 11 + 0.25 = 11.25
    // down.
    EXPECT_FLOAT_EQ(grid.HorizontalPitch(), 8.6f);
    EXPECT_FLOAT_EQ(grid.VerticalPitch(), 11.25f);
    EXPECT_FLOAT_EQ(grid.HorizontalPitchMils(), 8600);

    GridPoint origin{0, 0};
    grid.PageOrigin(1, origin);
    // Page 1 starts one pitch along, then 0.1 further for the negative left margin; the positive
    // top margin shifts nothing.
    EXPECT_FLOAT_EQ(origin.x, 8.6f + 0.1f);
    EXPECT_FLOAT_EQ(origin.y, 0);

    GridPoint back = origin;
    EXPECT_EQ(grid.MapToPage(back), 1);
    EXPECT_NEAR(back.x, 0, 1e-6);
    EXPECT_NEAR(back.y, 0, 1e-6);

    GridPoint untouched{1, 1};
    // With two pages, -1 and 2 are out of range and must leave the output argument alone.
    grid.PageOrigin(-1, untouched);
    grid.PageOrigin(2, untouched);
    EXPECT_EQ(untouched, (GridPoint{1, 1}));
}

TEST(PageGrid, TheSceneReachesTheGridOrTheRegionsAndAHundredMore)
{
    PageGrid grid;
    grid.SetGeometry({.width = 10, .length = 20});
    EXPECT_EQ(grid.SceneSize(0, 0), (GridPoint{10100, 20100}));
    // The larger extent wins on each axis before 100 is added: max(10, 15) * 1000 + 100 = 15100.
    EXPECT_EQ(grid.SceneSize(15, 5), (GridPoint{15100, 20100}));
    const GridCell cell = grid.AddPage();
    EXPECT_EQ(grid.SceneSizeAfterAdding(cell, 0, 30), (GridPoint{20100, 30100}));
}

TEST(PageGrid, TheCornersMaskCarriesColumnsRowsAndOrder)
{
    // Columns fill the low byte, rows the next and column-major order bit 16, so a side above 255
    // would spill into its neighbour.
    EXPECT_EQ((GridChoice{3, 2, true}).Mask(), 0x10203u);
    EXPECT_EQ(GridChoice::FromMask(0x10203u), (GridChoice{3, 2, true}));
    EXPECT_EQ(GridChoice::FromMask(0xFFFFu), (GridChoice{255, 255, false}));
}

} // namespace
} // namespace ov::app
