/*
 * Checks the page arithmetic of the canvas as plain functions over rectangles and small records,
 * without a scene or window. The cases sit on the edges where a result flips: the overlap that
 * puts a region on a page, the tolerance for matching a page's rectangle and the height at which
 * another row is needed. Empty input is checked as well, since several functions return a special
 * value for it.
 */
#include "canvas/model/page_rules.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(PageRules, Titles)
{
    EXPECT_EQ(PageStatisticsTitle(6, 3, 2), "Pages: 6 total - 3 columns, 2 rows");
    // A count of one takes the singular, and a single page drops the breakdown altogether.
    EXPECT_EQ(PageStatisticsTitle(2, 2, 1), "Pages: 2 total - 2 columns, 1 row");
    EXPECT_EQ(PageStatisticsTitle(1, 1, 1), "Pages: 1 total");
}

TEST(PageRules, ARegionLiesOnAPageByTwentyUnitsAndNotFromItsMarginBand)
{
    // Two pages side by side; the first has a margin band from 9750 to 10000.
    const std::vector<PageCoverTarget> pages{
        {0, QRectF(0, 0, 10000, 10000), [](const QRectF& r) { return r.left() > 9750 && r.left() < 10000; }},
        {1, QRectF(10000, 0, 10000, 10000), {}},
    };
    // The overlap is rounded before it is compared with 20: a width of 5019.6 from 5000 reaches
    // 19.6 onto the second page and counts. A region starting at 9800 covers 200 units of the
    // first page but begins in its band, so only the second page is listed.
    struct Case {
        const char* name;
        QRectF region;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {"19 onto the second", QRectF(5000, 0, 5019, 1000), {0}},
        {"20 onto the second", QRectF(5000, 0, 5020, 1000), {0, 1}},
        {"19.6 rounds to 20", QRectF(5000, 0, 5019.6, 1000), {0, 1}},
        {"from the margin band", QRectF(9800, 0, 2000, 1000), {1}},
        {"20 from below", QRectF(1000, -980, 1000, 1000), {0}},
        {"19 from below", QRectF(1000, -981, 1000, 1000), {}},
        {"empty", QRectF(1000, 1000, 0, 1000), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagesCovered(c.region, pages), c.pages) << c.name;
}

TEST(PageRules, APageOfBoundariesAndTemplateBackgroundsAloneHasNothingToPrint)
{
    const JobEntrySource picture{};
    // Enclosing regions does not make a boundary printable; a page needs at least one entry that
    // is neither a boundary nor a template background.
    const JobEntrySource boundary{.boundary = true, .enclosesRegions = true};
    const JobEntrySource template_background{.templateBackground = true};
    struct Case {
        const char* name;
        std::vector<JobEntrySource> regions;
        bool unprintable;
    };
    const Case cases[] = {
        {"a picture", {picture}, false},
        {"a boundary around a picture", {boundary, picture}, false},
        {"a boundary", {boundary}, true},
        {"a template background", {template_background}, true},
        {"nothing", {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasNoPrintableRegion(c.regions), c.unprintable) << c.name;
}

TEST(PageRules, ContentEdgesTakeTheMarksAlong)
{
    const MarksSpace marks{.left = 0.5, .top = 0.25, .right = 0.5, .bottom = 0.75};
    // Turns a scene point into one on the second row's page, with rows 11 high.
    const auto on_second_row = [](QPointF p) { return p - QPointF(0, 11); };
    const std::vector<QRectF> extents{QRectF(1, 12, 2, 3), QRectF(4, 13, 1, 1)};
    // The lowest edge is 12 + 3 = 15, plus 0.75 for the marks; the highest is 12, less 0.25.
    EXPECT_DOUBLE_EQ(ContentBottom(extents, marks, on_second_row), 15.75 - 11);
    EXPECT_DOUBLE_EQ(ContentTop(extents, marks, on_second_row), 11.75 - 11);
    // Without regions each edge gets the value that any real content would replace: 0 for a
    // maximum, the largest double for a minimum.
    EXPECT_EQ(ContentBottom({}, marks, on_second_row), 0.0);
    EXPECT_EQ(ContentTop({}, marks, on_second_row), std::numeric_limits<double>::max());
}

TEST(PageRules, PreviewsFitOneHundredAndTwentyEightPixels)
{
    // The longer side becomes 128 and the other is cut to whole pixels: 102.4 gives 102, and 2.9
    // below gives 2, not 3.
    EXPECT_EQ(PagePreviewSize(QSizeF(8000, 10000)), QSize(102, 128));
    EXPECT_EQ(PagePreviewSize(QSizeF(44000, 1000)), QSize(128, 2));
}

TEST(PageRules, ThePageBelowOrRightOfAPageSizedRegion)
{
    const std::vector<QRectF> pages{QRectF(0, 0, 100, 200), QRectF(100, 0, 100, 200), QRectF(0, 200, 100, 200)};
    // The flag chooses the direction, true for below and false for right, and the result is an
    // index into the pages. The region must match a page's rectangle first: an offset of 0.004
    // still does, 0.006 does not.
    EXPECT_EQ(PageNextTo(QRectF(0, 0, 100, 200), pages, true), 2);
    EXPECT_EQ(PageNextTo(QRectF(0.004, 0, 100, 200), pages, false), 1);
    EXPECT_EQ(PageNextTo(QRectF(0.006, 0, 100, 200), pages, false), std::nullopt);
    EXPECT_TRUE(RectsNearlyEqual(QRectF(-1, 2, 3, 4), QRectF(1, 2.004, 3, 4)));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(PageRules, ZoomToFitAndSelectionExtents)
{
    const std::vector<QRectF> regions{QRectF(1000, 2000, 500, 500), QRectF(300, 4000, 100, 100)};
    EXPECT_EQ(RegionsBoundingRect(regions, {20000, 20000}, QRectF(0, 0, 8500, 11000)),
              QRectF(QPointF(300, 2000), QPointF(1500, 4100)));
    // Without regions the result runs from the page's top left corner to its centre: 100 + 8500 /
    // 2 = 4350 and 11000 / 2 = 5500.
    EXPECT_EQ(RegionsBoundingRect({}, {20000, 20000}, QRectF(100, 0, 8500, 11000)),
              QRectF(QPointF(100, 0), QPointF(4350, 5500)));

    // A negative size marks the empty selection, which keeps it distinct from a real extent at the
    // origin.
    EXPECT_EQ(SelectionExtent({}), QRectF(0, 0, -1, -1));
    const std::vector<QRectF> extents{QRectF(1, 2, 3, 4), QRectF(0.5, 3, 1, 5)};
    // Right edges 4 and 1.5, bottoms 6 and 8: from (0.5, 2) to (4, 8) is 3.5 by 6.
    EXPECT_EQ(SelectionExtent(extents), QRectF(0.5, 2, 3.5, 6));

    // There is one row more than the content fills: content ending exactly at 22 already needs a
    // third.
    EXPECT_EQ(RowsForRegions(0, 11), 1);
    EXPECT_EQ(RowsForRegions(21.9, 11), 2);
    EXPECT_EQ(RowsForRegions(22, 11), 3);
}

} // namespace
} // namespace ov::app
