/*
 * Checks where crop marks, the label and the contour canvas stand around a region's rectangle, and
 * how many contours count as cut lines. Preferences and flags are built by small helpers and
 * passed to `place_decorations`, whose result holds all the places at once; the counting tests
 * fill a RegionCutData instead. Rectangles are in thousandths of an inch while the preferences
 * hold inches, so a distance of 0.1 appears as 100. The tests share no state.
 */
#include "layout/records/region/cut_counts.h"
#include "layout/records/region/region_decorations.h"
#include "shell/records/app_preferences.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// The three distances differ, so that top, bottom and sides cannot be mistaken for one another:
// 0.1, 0.25 and 0.05 inches become 100, 250 and 50 in the expected places.
SAppPreferences marks_on()
{
    SAppPreferences p{};
    p.DoPrintCropMarks = true;
    p.CropDistance = 0.1;
    p.CropDistanceBottom = 0.25;
    p.CropDistanceLeftRight = 0.05;
    return p;
}

RegionFlags flags_of(std::initializer_list<RegionFlag> set)
{
    RegionFlags flags;
    for (const RegionFlag flag : set)
        flags.set(flag);
    return flags;
}

TEST(RegionDecorations, MarksStandOutsideTheCornersWhereTheyApply)
{
    const SAppPreferences prefs = marks_on();
    const QRectF item(1000, 2000, 3000, 1000);
    // The first number selects the corner: 0 upper right, 1 upper left, 2 lower left, 3 lower
    // right. The order is mixed on purpose of the check that results follow the list and not the
    // corner number; 7 is no corner and gets no place.
    const std::vector<CropMarkItem> marks{{1, {20, 30}}, {0, {20, 30}}, {2, {20, 30}}, {3, {20, 30}}, {7, {20, 30}}};
    const struct {
        RegionFlags flags;
        bool placed;
        double top, bottom, side;
    } cases[] = {
        {flags_of({RegionFlag::Image}), true, 100, 250, 50},
        {flags_of({RegionFlag::Image, RegionFlag::Text}), false, 0, 0, 0},
        {flags_of({RegionFlag::Image, RegionFlag::InTemplateFrame}), false, 0, 0, 0},
        // A boundary has its marks right at its corners, in a frame or not.
        {flags_of({RegionFlag::Boundary}), true, 0, 0, 0},
        {flags_of({RegionFlag::Boundary, RegionFlag::InTemplateFrame}), true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.bits);
        const DecorationPlaces places = place_decorations(prefs, c.flags, item, RegionPlacement{}, marks, 10);
        // A mark that is not placed still keeps its empty entry, so results can be indexed like
        // `marks`.
        ASSERT_EQ(places.cropMarks.size(), marks.size());
        EXPECT_FALSE(places.cropMarks[4]);
        if (!c.placed) {
            EXPECT_FALSE(places.cropMarks[0]);
            continue;
        }
        // For the image this is (930, 1870). The mark's 20 and 30 are subtracted at all four
        // corners; only the sign of the distance changes from side to side.
        EXPECT_EQ(places.cropMarks[0], QPointF(1000 - 20 - c.side, 2000 - 30 - c.top));
        EXPECT_EQ(places.cropMarks[1], QPointF(4000 - 20 + c.side, 2000 - 30 - c.top));
        EXPECT_EQ(places.cropMarks[2], QPointF(1000 - 20 - c.side, 3000 - 30 + c.bottom));
        EXPECT_EQ(places.cropMarks[3], QPointF(4000 - 20 + c.side, 3000 - 30 + c.bottom));
    }
    SAppPreferences off = prefs;
    off.DoPrintCropMarks = false;
    EXPECT_FALSE(place_decorations(off, {}, item, RegionPlacement{}, marks, 10).cropMarks[0]);
}

// Marks need the preference and a false third argument. Text and a template frame rule them out,
// but a boundary has them even inside a frame.
TEST(RegionDecorations, WhereMarksAreMade)
{
    const SAppPreferences prefs = marks_on();
    EXPECT_TRUE(crop_marks_apply(prefs, flags_of({RegionFlag::Image}), false));
    EXPECT_FALSE(crop_marks_apply(prefs, flags_of({RegionFlag::Image}), true));
    EXPECT_FALSE(crop_marks_apply(prefs, flags_of({RegionFlag::Text}), false));
    EXPECT_FALSE(crop_marks_apply(prefs, flags_of({RegionFlag::InTemplateFrame}), false));
    EXPECT_TRUE(crop_marks_apply(prefs, flags_of({RegionFlag::Boundary, RegionFlag::InTemplateFrame}), false));
    SAppPreferences off = prefs;
    off.DoPrintCropMarks = false;
    EXPECT_FALSE(crop_marks_apply(off, flags_of({RegionFlag::Image}), false));
}

TEST(RegionDecorations, TheLabelStandsBelowTheLowerMarksAsThePrintPutsIt)
{
    SAppPreferences prefs = marks_on();
    const QRectF item(1000, 2000, 3000, 1000);
    // The item's lower edge at 3000 plus the bottom distance of 250. The list of marks is empty,
    // so the label goes by the preference and not by marks actually made.
    EXPECT_EQ(place_decorations(prefs, {}, item, RegionPlacement{}, {}, 0).annotation, QPointF(1000, 3250));
    // A boundary's marks sit at its corners, but its label keeps the lower marks' distance too.
    EXPECT_EQ(place_decorations(prefs, flags_of({RegionFlag::Boundary}), item, RegionPlacement{}, {}, 0).annotation,
              QPointF(1000, 3250));
    prefs.DoPrintCropMarks = false;
    EXPECT_EQ(place_decorations(prefs, {}, item, RegionPlacement{}, {}, 0).annotation, QPointF(1000, 3000));
}

TEST(RegionDecorations, TheContourCanvasCoversTheWholeUncroppedPicture)
{
    const SAppPreferences prefs{};
    const QRectF item(1000, 2000, 400, 300);
    RegionPlacement placement;
    EXPECT_EQ(place_decorations(prefs, {}, item, placement, {}, 10).contourCanvas, QRectF(990, 1990, 420, 320));
    // The crop gives left, top, width and height as fractions: 400 / 0.5 = 800 and 300 / 0.25 =
    // 1200 for the whole picture. Its corner is at (800, 1400), and the margin of 10 goes round
    // that.
    placement.set_crop({0.25, 0.5, 0.5, 0.25});
    placement.cropped = true;
    // The whole picture is 800 x 1200, of which the item shows the part from (200, 600).
    EXPECT_EQ(place_decorations(prefs, {}, item, placement, {}, 10).contourCanvas, QRectF(790, 1390, 820, 1220));
}

// Three segments keep the entry from being dropped as empty, so area, closedness, interior and
// activity alone decide whether it counts.
CContourEntry contour(float area, bool closed = true, int interior = 0, bool active = true)
{
    CContourEntry entry;
    entry.segments.resize(3);
    entry.area = area;
    entry.isClosed = closed ? 1 : 0;
    entry.interior = interior;
    entry.active = active ? 1 : 0;
    return entry;
}

TEST(RegionDecorations, CutLinesThatTheJobCarries)
{
    // The smallest area at the default record is a circle of 64 pixels: about 3217.
    RegionCutData cut;
    // Its area is ample, which leaves the missing segments as the one reason not to count it.
    CContourEntry empty = contour(9000);
    empty.segments.clear();
    cut.contours.entries = {contour(5000), contour(1000),         contour(0, false), contour(9000, true, 0, false),
                            empty,         contour(5000, true, 1)};
    // The set's record and the region's are made to disagree, so the count shows which of them is
    // followed. Swapping them below admits the interior contour and gives 3.
    cut.contours.contouringData.ExcludeInteriors = true;
    cut.contouringData.ExcludeInteriors = false;
    // Large, open: counted. Too small, rejected, without segments, interior under the set's parameters, which the job
    // and a saved file go by: not.
    EXPECT_EQ(cut_contour_count({}, cut), 2);
    EXPECT_EQ(cut.contours.CountCuttable(), 2);
    cut.contours.contouringData.ExcludeInteriors = false;
    cut.contouringData.ExcludeInteriors = true;
    EXPECT_EQ(cut_contour_count({}, cut), 3);

    RegionCutData svg;
    EXPECT_EQ(cut_contour_count({}, svg), 0);
    svg.svgContour.resize(2);
    svg.svgContour[0].paths.resize(2);
    svg.svgContour[1].paths.resize(1);
    // Without the VectorContour flag the two elements count as one; with it their paths are added
    // up, 2 + 1 = 3.
    EXPECT_EQ(cut_contour_count({}, svg), 1);
    EXPECT_EQ(cut_contour_count(flags_of({RegionFlag::VectorContour}), svg), 3);

    RegionCutData border;
    // The area of 10 is below the smallest, so one of the two is left once the Border flag is set;
    // without the flag none count.
    border.borderContours.entries = {contour(5000), contour(10)};
    EXPECT_EQ(border_contour_count({}, border), 0);
    EXPECT_EQ(border_contour_count(flags_of({RegionFlag::Border}), border), 1);
}

} // namespace
} // namespace ov::app
