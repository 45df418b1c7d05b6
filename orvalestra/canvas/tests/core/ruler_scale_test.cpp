/*
 * Checks the arithmetic behind the rulers and the grid picked by dragging. ScaleFor turns pixels
 * per unit into a step, PageMarks lays that step out as ticks, labels and margin shading along one
 * page, and GridFromDrag turns a drag distance into columns and rows. The expected positions are
 * whole pixels, so truncation and the point where ticks stop matter as much as the spacing.
 */
#include "canvas/core/ruler_scale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;

TEST(RulerScale, StepsUnitsAndLabelStride)
{
    struct Case {
        double pixelsPerUnit;
        RulerScale scale;
    };
    const Case cases[] = {
        {20, {20, 1, 4}},    // labels and major ticks at every second inch
        {0.3, {1.2, 4, 64}}, // centimetres far out
        {45, {45, 1, 1}},    {30, {30, 1, 2}}, {96, {96, 1, 1}}, {0.5, {1, 2, 64}},
    };
    // Units double until a step is at least one pixel: 0.3 becomes 0.6, then 1.2 at 4 units. In
    // these cases the stride is the smallest power of two that brings step times stride above 40.
    for (const Case& c : cases) {
        const RulerScale s = ScaleFor(c.pixelsPerUnit);
        EXPECT_DOUBLE_EQ(s.step, c.scale.step) << c.pixelsPerUnit;
        EXPECT_EQ(s.unitsPerStep, c.scale.unitsPerStep) << c.pixelsPerUnit;
        EXPECT_EQ(s.labelStride, c.scale.labelStride) << c.pixelsPerUnit;
    }
}

TEST(RulerScale, MinorTicksWhereTheirSpacingExceedsTheLineHeight)
{
    RulerGeometry g;
    g.pageLength = 200;
    const RulerPageMarks at60 = PageMarks(g, 0, ScaleFor(60), 28, 14, false);
    // The last step starts before 200 - 60 / 4 - 60 / 2 - 28 / 2; minor ticks stop at the page's end.
    EXPECT_THAT(at60.major, ElementsAre(0, 60, 120, 180));
    EXPECT_THAT(at60.quarter, ElementsAre(15, 45, 75, 105, 135, 165, 195));
    EXPECT_THAT(at60.half, ElementsAre(30, 90, 150));
    // 0 is never labelled.
    EXPECT_THAT(at60.labels, ElementsAre(RulerLabel{1, 60}, RulerLabel{2, 120}, RulerLabel{3, 180}));

    // A quarter of 40 is 10, below the line height of 14, so those ticks vanish, while the half at
    // 20 still fits. At 60 the quarter is 15.
    const RulerPageMarks at40 = PageMarks(g, 0, ScaleFor(40), 28, 14, false);
    EXPECT_TRUE(at40.quarter.empty());
    EXPECT_THAT(at40.major, ElementsAre(0, 40, 80, 120, 160));
    EXPECT_THAT(at40.half, ElementsAre(20, 60, 100, 140, 180));
}

TEST(RulerScale, ANegativeMarginMovesTheZeroAndBothMarginsAreShaded)
{
    RulerGeometry g;
    g.pageStarts = {10, 330};
    g.pageLength = 300;
    g.leadingMargin = -20;
    g.trailingMargin = 15;
    const RulerPageMarks first = PageMarks(g, 0, ScaleFor(100), 28, 14, false);
    // Zero sits at the page start plus the size of the negative margin, 10 + 20 = 30.
    EXPECT_EQ(first.major.front(), 30);
    EXPECT_EQ(first.labels.front(), (RulerLabel{1, 130}));
    EXPECT_EQ(first.leadingShade, (RulerSpan{10, 20}));
    EXPECT_EQ(first.trailingShade, (RulerSpan{330 - 15 + 1, 15}));
    const RulerPageMarks last = PageMarks(g, 1, ScaleFor(100), 28, 14, false);
    // With no following page to measure back from, the end comes from start, margin and length:
    // 330 + 20 + 300 = 650.
    EXPECT_EQ(last.trailingShade, (RulerSpan{330 + 20 + 300 - 15, 15}));
}

TEST(RulerScale, AVerticalRulerTruncatesAndStopsAStepBeforeTheEnd)
{
    RulerGeometry g;
    g.pageLength = 200;
    const RulerPageMarks marks = PageMarks(g, 0, ScaleFor(50.6), 28, 14, true);
    // Multiples of 50.6 are cut, not rounded: 151.8 gives 151.
    EXPECT_THAT(marks.major, ElementsAre(0, 50, 101, 151));
    EXPECT_THAT(marks.half, ElementsAre(25, 75, 126, 177));
}

TEST(RulerScale, TheCornersGrid)
{
    struct Case {
        const char* name;
        int dx;
        int dy;
        bool book;
        FillerGrid grid;
    };
    // A cell is 56 by 72 and counting starts at one: 120 / 56 + 1 = 3 columns, 80 / 72 + 1 = 2
    // rows. Both book cases give two columns, and negative moves count as none.
    const Case cases[] = {
        {"120 right, 80 down", 120, 80, false, {3, 2, true, 168, 144}},
        {"the same in book mode", 120, 80, true, {2, 2, false, 112, 144}},
        {"no move", 0, 0, false, {1, 1, true, 56, 72}},
        {"no move in book mode", 0, 0, true, {2, 1, false, 112, 72}},
        {"taller than wide", 10, 300, false, {1, 5, true, 56, 360}},
        {"just past a column", 300, 10, false, {6, 1, true, 336, 72}},
        {"just short of a row", 60, 140, false, {2, 2, false, 112, 144}},
        {"up and left", -300, -500, false, {1, 1, true, 56, 72}},
        {"beyond the largest grid", 56 * 300, 72 * 300, false, {255, 255, false, 56 * 255, 72 * 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridFromDrag(c.dx, c.dy, c.book), c.grid) << c.name;
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(RulerScale, SenselessScalesAndDragsStayInRange)
{
    EXPECT_EQ(ScaleFor(0), RulerScale{});
    EXPECT_EQ(ScaleFor(-3), RulerScale{});
    // For a vanishing scale the doubling ends at 1 << 24 units, with a step of 1.
    EXPECT_EQ(ScaleFor(1e-300), (RulerScale{1, 1 << 24, 64}));
    const FillerGrid far = GridFromDrag(2147483600, -2147483600, false);
    EXPECT_EQ(far.columns, 255);
    EXPECT_EQ(far.rows, 1);
}

} // namespace
} // namespace ov::app
