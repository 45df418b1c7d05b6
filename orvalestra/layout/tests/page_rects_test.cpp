/*
 * Checks the rectangles a page item derives from its size, margins, placement origin and book or
 * borderless mode against numbers worked out by hand. Margins and printable rectangles include the
 * page's position, while bounding and painted ones are in the item's own coordinates. The last
 * test hands pages to the search for those a region covers, with the margin band test as a
 * callback.
 */
#include "canvas/model/page_rules.h"
#include "layout/model/page/page_rects.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// Arguments run left, right, top, bottom. Lengths are thousandths of an inch, so 8500 by 11000 is
// Letter paper.
PageItemGeometry Letter(double left, double right, double top, double bottom)
{
    PageItemGeometry g;
    g.width = 8500;
    g.height = 11000;
    g.marginLeft = left;
    g.marginRight = right;
    g.marginTop = top;
    g.marginBottom = bottom;
    g.pos = {1000, 2000};
    return g;
}

TEST(PageRects, MarginsAndPrintableRectangles)
{
    struct Case {
        const char* name;
        PageItemGeometry page;
        QRectF bounding;
        QRectF margins;
        QRectF printable;
    };
    PageItemGeometry plain = Letter(0, 0, 0, 0);
    PageItemGeometry margined = Letter(250, 250, 125, 500);
    PageItemGeometry overhang = Letter(-100, 250, 125, 500);
    PageItemGeometry borderless = Letter(250, 300, 125, -500);
    borderless.borderless = true;
    PageItemGeometry origin = Letter(250, 250, 125, 500);
    // Gives (250, 125): both parts come out at the margins, so the printable rectangle equals the
    // margins rectangle.
    origin.origin = PlacementOrigin(0.247, 0.1, 0.25, 0.125);
    PageItemGeometry borderless_origin = borderless;
    borderless_origin.origin = PlacementOrigin(0, 0.5, 0.25, 0.125);
    PageItemGeometry left_page = Letter(250, 250, 0, 0);
    left_page.bookMode = true;
    // The copy keeps bookMode, so the index alone moves the 1000 binding gap from the right edge
    // to the left. The gap replaces that side's margin: 8500 - 250 - 1000 = 7250 wide on both
    // pages, starting at 1250 or at 2000.
    PageItemGeometry right_page = left_page;
    right_page.pageIndex = 1;
    right_page.origin = {2000, 0};
    // Here the margins rectangle still starts after the gap, but the printable one follows the
    // origin: 1000 + 2000 = 3000, leaving 8500 - 2000 = 6500.
    PageItemGeometry borderless_right_page = right_page;
    borderless_right_page.borderless = true;

    const Case cases[] = {
        {"no margins", plain, {0, 0, 8500, 11000}, {1000, 2000, 8500, 11000}, {1000, 2000, 8500, 11000}},
        {"margins", margined, {0, 0, 8500, 11000}, {1250, 2125, 8000, 10375}, {1250, 2125, 8000, 10375}},
        // The overhang is inside the margins rectangle and widens the item.
        {"negative left", overhang, {0, 0, 8600, 11000}, {1000, 2125, 8350, 10375}, {1000, 2125, 8350, 10375}},
        // Positive side margins are ignored; the printable top comes from the origin alone.
        {"borderless", borderless, {0, 0, 8500, 11500}, {1000, 2125, 8500, 10875}, {1000, 2000, 8500, 11000}},
        {"origin raised to the margin",
         origin,
         {0, 0, 8500, 11000},
         {1250, 2125, 8000, 10375},
         {1250, 2125, 8000, 10375}},
        {"borderless origin",
         borderless_origin,
         {0, 0, 8500, 11500},
         {1000, 2125, 8500, 10875},
         {1000, 2500, 8500, 10500}},
        {"book, left-hand page", left_page, {0, 0, 8500, 11000}, {1250, 2000, 7250, 11000}, {1250, 2000, 7250, 11000}},
        // The binding gap wins over an origin that is larger.
        {"book, right-hand page",
         right_page,
         {0, 0, 8500, 11000},
         {2000, 2000, 7250, 11000},
         {2000, 2000, 7250, 11000}},
        {"book, borderless right-hand page",
         borderless_right_page,
         {0, 0, 8500, 11000},
         {2000, 2000, 7500, 11000},
         {3000, 2000, 6500, 11000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.page.BoundingRect(), c.bounding) << c.name;
        EXPECT_EQ(c.page.MarginsRect(), c.margins) << c.name;
        EXPECT_EQ(c.page.PrintableRect(), c.printable) << c.name;
    }
}

TEST(PageRects, AnOriginIsRaisedOnlyWhereItAndTheMarginArePositive)
{
    EXPECT_EQ(PlacementOrigin(0.247, 0.1, 0.25, 0.25), QPointF(250, 250));
    // 0.2549 comes out as 250, not 254.9, while 0.3 lies beyond its margin and stays.
    EXPECT_EQ(PlacementOrigin(0.2549, 0.3, 0.25, 0.25), QPointF(250, 300));
    // A zero origin stays zero despite a margin of 0.25, and a zero margin leaves 0.1 alone.
    EXPECT_EQ(PlacementOrigin(0, 0.1, 0.25, 0), QPointF(0, 100));
}

TEST(PageRects, PaintedAreas)
{
    const PageItemGeometry overhang = Letter(-100, 250, 125, 500);
    // The item starts at the overhang's left end, so the paper begins 100 in. The fill stays on
    // the paper, 8500 - 250 = 8250, and the margins line takes in the overhang, 8350.
    EXPECT_EQ(overhang.PaperRect(), QRectF(100, 0, 8500, 11000));
    EXPECT_EQ(overhang.PrintableFill(), QRectF(100, 125, 8250, 10375));
    EXPECT_EQ(overhang.MarginsLine(), QRectF(0, 125, 8350, 10375));
    EXPECT_EQ(overhang.OriginPoint(), QPointF(100, 0));

    PageItemGeometry right_page = Letter(250, 250, 0, 0);
    right_page.bookMode = true;
    right_page.pageIndex = 1;
    EXPECT_EQ(right_page.PrintableFill(), QRectF(1000, 0, 7250, 11000));
}

TEST(PageRects, MarginBandBetweenPages)
{
    const PageItemGeometry page = Letter(250, 250, 125, 500); // margins end at 9250, the page at 9500
    EXPECT_TRUE(page.IsInMarginArea(QRectF(9300, 2500, 1000, 1000)));
    // Starting exactly on either edge of the band, 9250 or 9500, does not count.
    EXPECT_FALSE(page.IsInMarginArea(QRectF(9250, 2500, 1000, 1000)));
    EXPECT_FALSE(page.IsInMarginArea(QRectF(9500, 2500, 1000, 1000)));
    // The same band at the bottom: margins end at 2125 + 10375 = 12500, the page at 13000.
    EXPECT_TRUE(page.IsInMarginArea(QRectF(2000, 12600, 1000, 1000)));
    // A page without margins widens its margins rectangle outward by them first: nothing lies between.
    EXPECT_FALSE(Letter(0, 0, 0, 0).IsInMarginArea(QRectF(9499, 2500, 10, 10)));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(PageRects, ARegionStartingInThePagesMarginBandLiesOnTheNextPageOnly)
{
    PageItemGeometry first = Letter(250, 250, 250, 250);
    first.pos = {0, 0};
    PageItemGeometry second = first;
    second.pos = {8500, 0};
    second.pageIndex = 1;
    // The callback captures its own copy of the page, so it does not depend on the lambda's
    // reference argument.
    const auto target = [](const PageItemGeometry& page) {
        return PageCoverTarget{page.pageIndex, page.SceneRect(),
                               [page](const QRectF& r) { return page.IsInMarginArea(r); }};
    };
    const std::vector<PageCoverTarget> pages{target(first), target(second)};
    // The first page's band runs from 8250 to 8500. Starting at 8300 drops that page although the
    // region overlaps it; starting at 8000 keeps both.
    EXPECT_EQ(PagesCovered(QRectF(8300, 1000, 2000, 1000), pages), std::vector<int>{1});
    EXPECT_EQ(PagesCovered(QRectF(8000, 1000, 2000, 1000), pages), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace ov::app
