/*
 * Checks where a picture lands on a page, against layout snapshots built by hand. Pages are in
 * thousandths of an inch while pictures and positions are in inches, so a page edge at 250 comes
 * back as 0.25. The tests read both the returned verdict and the fields that the call writes into
 * the picture. `PlaceOnPage` tries the one page whose index it gets, whereas `TryPlaceRect`
 * searches the pages itself and asks for a new one through a callback.
 */
#include "import/model/placement.h"

#include <gtest/gtest.h>

using namespace ov::app;

namespace {

/// A letter page whose printable rectangle starts a quarter inch in, free unless `filled`.
PlacementSnapshot letter_page(bool filled = false)
{
    PlacementSnapshot layout;
    // The printable rectangle itself measures 8.5 by 11 inches, so it ends at 8750 and 11250.
    // These are the sizes that the expected values below build on.
    PlacementPage page{
        .index = 0, .printable = QRectF(250, 250, 8500, 11000), .margins = QRectF(250, 250, 8500, 11000)};
    if (filled) {
        // One footprint over the whole printable area leaves no room, and the entry count says
        // that the page holds a picture. Some rules look at the count alone.
        page.footprints = {QRectF(250, 250, 8500, 11000)};
        page.jobEntries = 1;
    }
    layout.pages = {page};
    return layout;
}

CImageDescription picture(double width_in, double height_in)
{
    CImageDescription d;
    d.placedWidthInches = width_in;
    d.placedHeightInches = height_in;
    return d;
}

} // namespace

TEST(PlaceOnPage, TurnsAPictureTooLargeUprightWhenTheLayoutTurns)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.layoutMode = 1;
    // 10 inches is too wide for 8.5, but turned, the picture is 8 by 10 and goes on at full size,
    // so nothing is fitted.
    CImageDescription d = picture(10, 8);
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kPlacedOnPage);
    EXPECT_EQ(d.placedRotated, 1);
    EXPECT_EQ(d.fitted, 0);

    // Alt keeps pictures upright: no turned search, and the page settles the oversized picture unturned.
    layout.altHeld = true;
    CImageDescription upright = picture(10, 8);
    EXPECT_EQ(PlaceOnPage(upright, layout, 0), kSettledOnPage);
    EXPECT_EQ(upright.placedRotated, 0);
}

TEST(PlaceOnPage, FitsAnOversizedPictureOnlyOnAnEmptyPage)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.layoutMode = 0;
    CImageDescription d = picture(10, 8);
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kPlacedOnPage);
    EXPECT_EQ(d.fitted, 1);
    // Width is the tighter side: 8.5 / 10 = 0.85 against 11 / 8. The height becomes 6.8, and
    // centring it gives 4.2 / 2 + 0.25 = 2.35 from the top.
    EXPECT_DOUBLE_EQ(d.fitScale, 0.85);
    EXPECT_DOUBLE_EQ(d.posX, 0.25);
    EXPECT_DOUBLE_EQ(d.posY, (11 - 8 * 0.85) / 2 + 0.25);

    CImageDescription on_content = picture(10, 8);
    EXPECT_EQ(PlaceOnPage(on_content, letter_page(true), 0), kNotOnThisPage);
}

TEST(PlaceOnPage, CropToPagePutsAnOversizedPictureAtThePrintableCorner)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.layoutMode = 0;
    layout.preferences.doCropToPage = true;
    // Too large both ways, yet it keeps its size and starts at the corner; the rest runs off the
    // page.
    CImageDescription d = picture(20, 30);
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kPlacedOnPage);
    EXPECT_DOUBLE_EQ(d.posX, 0.25);
    EXPECT_DOUBLE_EQ(d.posY, 0.25);
    EXPECT_EQ(d.fitted, 0);

    // The footprints stay empty, so it is the entry count that refuses the second picture.
    layout.pages[0].jobEntries = 1;
    CImageDescription again = picture(20, 30);
    EXPECT_EQ(PlaceOnPage(again, layout, 0), kNotOnThisPage);
}

TEST(PlaceOnPage, AutoCenterRefusesAPageThatHoldsAPicture)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.doAutoCenter = true;
    CImageDescription d = picture(1, 1);
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kPlacedOnPage);
    layout.pages[0].jobEntries = 1;
    // The picture takes one square inch and leaves plenty of room, so the refusal comes from
    // centring and not from a lack of space.
    layout.pages[0].footprints = {QRectF(250, 250, 1000, 1000)};
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kNotOnThisPage);
    EXPECT_EQ(PlaceSeparationPlane(d, layout, 0), kNotOnThisPage);
}

TEST(PlaceOnPage, TurnsToMatchTheCellsOrientation)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.proofMode = 7;
    layout.preferences.lockedWidth = 4;
    layout.preferences.lockedHeight = 6;
    CImageDescription d = picture(6, 4);
    EXPECT_EQ(PlaceOnPage(d, layout, 0), kPlacedOnPage);
    // The cell is 4 wide and 6 high, the picture 6 by 4: turned, it fills the cell at scale 1.
    EXPECT_EQ(d.rotateToCell, 1);
    EXPECT_DOUBLE_EQ(d.fitScale, 1.0);

    layout.preferences.lockedWidth = 8;
    CImageDescription same_way = picture(6, 4);
    EXPECT_EQ(PlaceOnPage(same_way, layout, 0), kPlacedOnPage);
    EXPECT_EQ(same_way.rotateToCell, 0);
    // The cell is now 8 by 6 and lies the same way as the picture, so the smaller of 8/6 and 6/4
    // applies.
    EXPECT_DOUBLE_EQ(same_way.fitScale, 4.0 / 3.0);
}

TEST(PlaceOnPage, ASizeLockedModeWithoutAutoFlowStaysOnAFullPage)
{
    PlacementSnapshot layout = letter_page(true);
    layout.preferences.proofMode = 1;
    layout.preferences.lockedWidth = 4;
    CImageDescription flowing = picture(2, 1);
    EXPECT_EQ(PlaceOnPage(flowing, layout, 0), kNotOnThisPage);

    // With auto flow on, a full page sends the picture onward; with it off, the picture is placed
    // here in spite of the content.
    layout.preferences.doAutoFlow = false;
    CImageDescription staying = picture(2, 1);
    EXPECT_EQ(PlaceOnPage(staying, layout, 0), kPlacedOnPage);
}

TEST(PlaceOnPage, APlaneLargerThanThePageSettlesAndANormalOneFindsRoom)
{
    const PlacementSnapshot layout = letter_page();
    CImageDescription large = picture(20, 20);
    EXPECT_EQ(PlaceSeparationPlane(large, layout, 0), kSettledOnPage);
    CImageDescription small = picture(2, 2);
    // Set beforehand to show that placing a plane clears it.
    small.rotateToCell = 1;
    EXPECT_EQ(PlaceSeparationPlane(small, layout, 0), kPlacedOnPage);
    EXPECT_EQ(small.rotateToCell, 0);
    EXPECT_GE(small.posX, 0.25);
    // The snapshot has one page, so index 3 must be answered with a refusal and not be read.
    EXPECT_EQ(PlaceOnPage(small, layout, 3), kNotOnThisPage);
}

TEST(TryPlaceRect, TakesTheFirstPageWithRoomElseAddsOne)
{
    PlacementSnapshot layout = letter_page();
    layout.preferences.layoutMode = 2;
    int added = 0;
    // Copies the layout at each call, so a page appended by `add_page` shows up in the next
    // snapshot.
    const auto snapshot = [&] { return layout; };
    const auto add_page = [&] {
        ++added;
        // The second page lies 12000 below the first, which puts its printable top at 12250, or
        // 12.25 inches.
        layout.pages.push_back({.index = 1, .printable = QRectF(250, 12250, 8500, 11000)});
    };
    QPointF at;
    EXPECT_EQ(TryPlaceRect(QSizeF(2, 2), at, snapshot, add_page), 1);
    EXPECT_EQ(at, QPointF(0.25, 0.25));
    EXPECT_EQ(added, 0);

    layout.pages[0].footprints = {layout.pages[0].printable};
    EXPECT_EQ(TryPlaceRect(QSizeF(2, 2), at, snapshot, add_page), 1);
    EXPECT_EQ(added, 1);
    EXPECT_GE(at.y(), 12.25);

    // Larger than any page here, so even an added page cannot take it and the call reports 0.
    EXPECT_EQ(TryPlaceRect(QSizeF(30, 30), at, snapshot, add_page), 0);
}
