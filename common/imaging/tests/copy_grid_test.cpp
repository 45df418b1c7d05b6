/*
 * Checks how a page is filled with copies of one picture at 100 dots per inch. Axis lays out one
 * direction and kFirst is the first copy's box; copy_grid turns these and a shift mode into an
 * extent and a list of stamps. A stamp's box is clipped to that extent, while its left and top
 * keep the unclipped corner.
 */
#include "imaging/copy_grid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ov::imaging {
namespace {

constexpr int kDpi = 100;

/// One inch copies starting at the page's corner.
CopyAxis Axis(float copies, float spacing = 0)
{
    // A part copy still needs the gap before it, so gaps are counted from whole copies: 2.5 copies
    // with 0.25 spacing span 2.5 + 2 * 0.25 = 3 inches.
    const float whole = std::ceil(copies);
    return {.start = 0, .extent = copies + (whole - 1) * spacing, .copies = copies, .copy_size = 1, .spacing = spacing};
}

const Area kFirst{{0, 100}, {0, 100}};

TEST(CopyGrid, ASingleCopyLiesWhereItsPositionSaysWhateverTheAxesStart)
{
    CopyAxis across = Axis(1);
    // With one copy the axis start must have no effect: the stamp stays at 40, 7, the corner of
    // first.
    across.start = 3;
    const Area first{{40, 140}, {7, 107}};
    const CopyGrid grid = copy_grid(across, Axis(0), first, 0, kDpi);
    ASSERT_EQ(grid.stamps.size(), 1u);
    EXPECT_EQ(grid.stamps[0], (CopyStamp{first, 40, 7}));
    EXPECT_EQ(grid.extent, first);
    EXPECT_EQ(printed_copy_count(Axis(1), Axis(1), Area{}, 0, kDpi), 0);
}

TEST(CopyGrid, APartCopyIsPrintedClippedToTheExtentAndGapsSeparateTheCopies)
{
    const CopyGrid grid = copy_grid(Axis(2.5f, 0.25f), Axis(2, 0.25f), kFirst, 0, kDpi);
    ASSERT_EQ(grid.stamps.size(), 6u);
    EXPECT_EQ(grid.extent, (Area{{0, 300}, {0, 225}}));
    // Stamps run along a row first, one copy plus one gap apart: (1 + 0.25) * 100 = 125 dots.
    EXPECT_EQ(grid.stamps[1].box, (Area{{125, 225}, {0, 100}}));
    // The third column shows half a copy.
    EXPECT_EQ(grid.stamps[2].box, (Area{{250, 300}, {0, 100}}));
    EXPECT_EQ(grid.stamps[2].left, 250);
    EXPECT_EQ(grid.stamps[5].box, (Area{{250, 300}, {125, 225}}));
}

TEST(CopyGrid, ShiftedCopiesCountThoseThatShowAndNotThoseBeyondTheExtent)
{
    struct Case {
        int mode;
        int count;
    };
    // 2 x 2 copies: a half drop adds a row to each column, of which the unshifted column's lies beyond the extent.
    for (const Case c : {Case{0, 4}, Case{1, 5}, Case{2, 5}, Case{7, 4}}) {
        SCOPED_TRACE(c.mode);
        const CopyGrid grid = copy_grid(Axis(2), Axis(2), kFirst, c.mode, kDpi);
        EXPECT_EQ(static_cast<int>(grid.stamps.size()), c.count);
        for (const CopyStamp& stamp : grid.stamps)
            EXPECT_TRUE(grid.extent.contains(stamp.box));
    }
    const CopyGrid drop = copy_grid(Axis(2), Axis(2), kFirst, 1, kDpi);
    // The second column starts half a copy higher, at -50, so only the lower 50 dots of its first
    // copy show.
    EXPECT_EQ(drop.stamps[1].box, (Area{{100, 200}, {0, 50}}));
    EXPECT_EQ(drop.stamps[1].top, -50);
}

} // namespace
} // namespace ov::imaging
