/*
 * Pins down the arithmetic of canvas guides: which guides a grid or a set of regions and margins
 * gives, where one dropped from a ruler lands, when a region snaps to one and how regions align.
 * The rules are plain functions over rectangles and GuidePlacement values, so no window is needed.
 * Lengths are in thousandths of an inch, except the grid spacings, which are in inches. A
 * placement's position lies 120 before the line it stands for, hence the many `- 120` terms.
 */
#include "canvas/model/guide_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::app {
namespace {

// Counts the guides of one direction, since both directions share one list.
int CountOf(const std::vector<GuidePlacement>& guides, bool vertical)
{
    return static_cast<int>(
        std::count_if(guides.begin(), guides.end(), [&](const GuidePlacement& g) { return g.vertical == vertical; }));
}

TEST(GuideRules, GridGuidesEveryHalfInchShortOfTheFarEdges)
{
    std::vector<GuidePlacement> guides;
    const std::vector<QRectF> pages{QRectF(0, 0, 8500, 11000)};
    AddGridGuides(guides, 0.5, 0.5, pages);
    // A page 8500 wide takes lines at 0, 500 and so on to 8000, which makes 17. One at 8500 would
    // lie on the far edge and is left out. The height of 11000 gives 22 in the same way, the last
    // at 10500.
    ASSERT_EQ(CountOf(guides, true), 17);
    ASSERT_EQ(CountOf(guides, false), 22);
    EXPECT_EQ(guides.front().Line(), 0);
    // The vertical guides come first, so index 16 is the last of the 17.
    EXPECT_EQ(guides[16].Line(), 8000);
    EXPECT_EQ(guides.back().Line(), 10500);
    EXPECT_EQ(guides.back().pos, QPointF(0, 10500 - 120));

    // Made again over the same page, none is doubled; a spacing of 0 makes none.
    AddGridGuides(guides, 0.5, 0.5, pages);
    EXPECT_EQ(guides.size(), 39u);
    std::vector<GuidePlacement> none;
    // A negative spacing gives no guides either.
    AddGridGuides(none, 0, -1, pages);
    EXPECT_TRUE(none.empty());
}

TEST(GuideRules, SmartGuidesFollowTheMask)
{
    const std::vector<QRectF> regions{QRectF(1000, 2000, 3000, 4000), QRectF(1000, 7000, 500, 500)};
    const std::vector<QRectF> margins{QRectF(250, 250, 8000, 10500)};

    std::vector<GuidePlacement> none;
    AddSmartGuides(none, 0, regions, margins);
    EXPECT_TRUE(none.empty());

    // Two regions with one left edge give one guide.
    std::vector<GuidePlacement> left;
    AddSmartGuides(left, kHotImageLeft, regions, margins);
    // The line at 1000 gives the position 1000 - 120 = 880. The margins are passed too but add no
    // guide here, as there are regions.
    EXPECT_EQ(left, (std::vector<GuidePlacement>{{true, {880, 0}, kNoRole}}));

    std::vector<GuidePlacement> page;
    AddSmartGuides(page, 0x3F, {}, margins);
    // Without regions the guides come from the margin rectangle and carry roles. It runs from 250
    // to 8250 across and to 10750 down, with its centre at (4250, 5500). The comparison also fixes
    // the order: horizontal guides before vertical ones.
    EXPECT_EQ(page, (std::vector<GuidePlacement>{
                        {false, {250, 5500 - 120}, kCentreLine},
                        {false, {250, 10750 - 120}, kFarMarginLine},
                        {false, {250, 250 - 120}, kNearMarginLine},
                        {true, {250 - 120, 250}, kNearMarginLine},
                        {true, {4250 - 120, 250}, kCentreLine},
                        {true, {8250 - 120, 250}, kFarMarginLine},
                    }));

    std::vector<GuidePlacement> centres;
    AddSmartGuides(centres, kHotImageCentreX | kHotImageCentreY, regions, {});
    // The first region's centre is (1000 + 1500, 2000 + 2000). Both its guides come before those
    // of the second region.
    EXPECT_EQ(centres[0], (GuidePlacement{true, {2500 - 120, 0}, kNoRole}));
    EXPECT_EQ(centres[1], (GuidePlacement{false, {0, 4000 - 120}, kNoRole}));
}

TEST(GuideRules, OneGuidePerPositionInTheFuzzySense)
{
    EXPECT_TRUE(SameGuidePosition({5000, 0}, {5000, 0}));
    EXPECT_FALSE(SameGuidePosition({5000, 0}, {5000.001, 0}));
    // A purely relative comparison would tell 1e-13 from 0, so values next to zero need an
    // absolute tolerance.
    EXPECT_TRUE(SameGuidePosition({1e-13, 0}, {0, 0}));
}

TEST(GuideRules, AGuideFromARulerLandsOnItsAxisLessThePositiveMargin)
{
    // The vertical guide keeps only x, 300 - 20 = 280, and the horizontal one only y, 700 - 40 =
    // 660. A negative margin is not subtracted, so x stays 300.
    EXPECT_EQ(GuideDropPosition({300, 700}, true, 20, 40), QPointF(280, 0));
    EXPECT_EQ(GuideDropPosition({300, 700}, true, -20, 40), QPointF(300, 0));
    EXPECT_EQ(GuideDropPosition({300, 700}, false, 20, 40), QPointF(0, 660));
}

TEST(GuideRules, Snapping)
{
    SAppPreferences free;
    free.DoUseGrid = false;
    SAppPreferences grid;
    grid.DoUseGrid = true;
    grid.DoSnapToGrid = true;
    grid.SnapType = 1;
    grid.GridSpaceX = 0.5;
    grid.GridSpaceY = 0.5;
    SAppPreferences grid_off = grid;
    grid_off.DoSnapToGrid = false;

    // The region stands at (1000, 1000), 2000 x 1000: centre 2000, right 3000, middle 1500, bottom 2000.
    const QRectF region(1000, 1000, 2000, 1000);
    // These take the line where the guide is seen and subtract the 120 themselves, so the cases
    // below can be read against the region's edges.
    const auto v = [](double line, int role = kNoRole) { return GuidePlacement{true, {line - 120, 0}, role}; };
    const auto h = [](double line, int role = kNoRole) { return GuidePlacement{false, {0, line - 120}, role}; };
    struct Case {
        const char* name;
        // A reference, so the preferences must outlive the table.
        const SAppPreferences& prefs;
        GuidePlacement guide;
        unsigned kind;
    };
    // A kind of 0 means no snap. Without the grid the reach is under 100: 99 snaps and 100 does
    // not. With the grid it is wider, as 3249 still takes the right edge at 3000. The guides for
    // the refused edges lie exactly on them, so it is the rule and not the distance that refuses.
    const Case cases[] = {
        {"99 from the left edge", free, v(1099), kSnapLeft},
        {"100 from the left edge", free, v(1100), 0},
        {"centre", free, v(2050), kSnapCentreX},
        {"right", free, v(2901), kSnapRight},
        {"top", free, h(950), kSnapTop},
        {"bottom", free, h(2099), kSnapBottom},
        {"near margin line keeps off the right", free, v(3000, kNearMarginLine), 0},
        {"far margin line keeps off the left", free, v(1000, kFarMarginLine), 0},
        {"far margin line takes the right", free, v(3000, kFarMarginLine), kSnapRight},
        {"a centre line takes any edge", free, h(1000, kCentreLine), kSnapTop},
        {"grid: right within 250", grid, v(3249), kSnapRight},
        {"grid: never the left", grid, v(1000), 0},
        {"grid: never the centre", grid, v(2000), 0},
        {"grid: top", grid, h(1249), kSnapTop},
        {"grid: never the bottom", grid, h(2000), 0},
        {"grid without snapping", grid_off, v(1000), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapKindFor(c.guide, region, SnapRulesFor(c.prefs)), c.kind) << c.name;

    SAppPreferences odd = grid;
    odd.SnapType = 4;
    // A snap type without a rule allows no edge at all.
    EXPECT_EQ(SnapRulesFor(odd).allowed, 0u);
}

TEST(GuideRules, AlignmentWithTheCurrentRegion)
{
    const QRectF current(1, 2, 4, 6);
    const QRectF other(10, 20, 2, 2);
    struct Case {
        unsigned code;
        std::optional<QPointF> pos;
    };
    // Each code moves `other` along one axis and leaves the other coordinate. The current region
    // ends at (5, 8) with its centre at (3, 5), so the middle gives y = 5 - 1 = 4 and the right
    // edge x = 5 - 2 = 3. An unknown code gives no position.
    const Case cases[] = {
        {kAlignTop, QPointF(10, 2)},
        {kAlignMiddle, QPointF(10, 4)},
        {kAlignBottom, QPointF(10, 6)},
        {kAlignLeft, QPointF(1, 20)},
        {kAlignCentre, QPointF(2, 20)},
        {kAlignRight, QPointF(3, 20)},
        {6, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignedPosition(c.code, current, other), c.pos) << c.code;
}

} // namespace
} // namespace ov::app
