/*
 * Checks contours from the SVG reader through to whole jobs: how shapes fill their box, in which
 * order and from which point closed contours are cut, and how entries of kind 3 handle the
 * cutter's condition. Small regex helpers take the command text apart where only some points
 * matter; elsewhere the exact text is compared. Expected numbers are steps, 254 to the inch, with
 * Y before X. The job tests run the same record against a cutter that answers with a number, one
 * that gives none, and a job file.
 */
#include "ovbatch/cutter/contour_order.h"
#include "ovbatch/cutter/svg_contour.h"
#include "ovbatch/cutter/tests/answering_cutter.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace ov::cutter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The numbers of every Bezier command, Y and X of its four points.
std::vector<std::vector<int>> curves_in(const std::string& commands)
{
    std::vector<std::vector<int>> curves;
    // The optional space accepts both separators that the orientations write, and exactly eight
    // numbers must follow.
    const std::regex curve("BZ([01])((?:, ?-?[0-9]+){8})");
    for (auto match = std::sregex_iterator(commands.begin(), commands.end(), curve); match != std::sregex_iterator();
         ++match) {
        std::vector<int> numbers;
        // Copied into a named string because the iterators below point into it and need it to
        // outlive the loop.
        const std::string list = (*match)[2];
        const std::regex number("-?[0-9]+");
        for (auto n = std::sregex_iterator(list.begin(), list.end(), number); n != std::sregex_iterator(); ++n)
            numbers.push_back(std::stoi(n->str()));
        curves.push_back(numbers);
    }
    return curves;
}

// Every cut goes into a box 1 inch wide and 2 high, 254 by 508 steps, with no spread. A hanger
// size of 0 leaves out the perforation frame.
struct SvgContour : testing::Test {
    std::string cut(const std::string& svg, int orientation, float hanger_size = 0)
    {
        const auto path = folder.write("contour.svg", svg);
        CommandRecorder recorder;
        cut_svg_contour(recorder, path.string(), orientation, {0, 1, 0, 2}, 0, hanger_size, 2);
        return recorder.commands();
    }

    test::TempDir folder;
};

// The shape is 50 by 20 units and starts at (10, 10), so a missing shift or a scale shared by both
// axes would show in the bounds: X needs 5.08 steps a unit, Y 25.4.
const std::string kRectangle = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
<path d="M10,10 L60,10 L60,30 L10,30 Z"/></svg>)";

TEST_F(SvgContour, StretchesEachShapeIntoTheBoxInEveryOrientation)
{
    const std::string upright = cut(kRectangle, 0);
    const std::vector<std::vector<int>> curves = curves_in(upright);
    ASSERT_GE(curves.size(), 4u);
    int low_x = INT32_MAX, high_x = INT32_MIN, low_y = INT32_MAX, high_y = INT32_MIN;
    for (const std::vector<int>& c : curves) {
        // Even places hold Y and odd ones X.
        for (std::size_t i = 0; i < 8; i += 2) {
            low_y = std::min(low_y, c[i]), high_y = std::max(high_y, c[i]);
            low_x = std::min(low_x, c[i + 1]), high_x = std::max(high_x, c[i + 1]);
        }
    }
    // Equality on all four limits shows that the shape fills the box exactly, neither short of it
    // nor past it.
    EXPECT_EQ(std::tie(low_x, high_x, low_y, high_y), std::make_tuple(0, 254, 0, 508));
    EXPECT_EQ(curves[0][0], 0);
    EXPECT_EQ(curves[0][1], 0);
    EXPECT_THAT(upright, HasSubstr("BZ0,0,0,"));

    // Turned by half a turn, the shape's corner of lowest x and y lands at the box's opposite corner.
    const std::string turned = cut(kRectangle, 2);
    // The path starts at (10, 10), so X is (60 - 10) * 5.08 = 254 and Y is (30 - 10) * 25.4 = 508.
    // The spaces belong to orientations 1 to 3.
    EXPECT_THAT(turned, HasSubstr("BZ0, 508, 254,"));
    // 6 is the first value past the range, and without a hanger there is not even a frame.
    EXPECT_EQ(cut(kRectangle, 6), "");
}

TEST_F(SvgContour, FramesTheContourWithHangersAndSkipsWhatCannotBeCut)
{
    const std::string framed = cut(kRectangle, 0, 0.1f);
    // 0.1 inch is 25.4 steps and is rounded up to 26.
    EXPECT_THAT(framed, testing::StartsWith("L100,1,508,26\x03"));
    EXPECT_THAT(framed, testing::EndsWith("\x03L0\x03"));

    testing::internal::CaptureStderr();
    // The first path has no height and is reported; the triangle after it must still be cut, one
    // curve for each of its three sides.
    const std::string flat = cut(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
        <path d="M10,10 L60,10"/><path d="M10,10 L60,10 L60,30 Z"/></svg>)",
                                 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Error: a shape of the contour"));
    EXPECT_EQ(curves_in(flat).size(), 3u);

    testing::internal::CaptureStderr();
    CommandRecorder recorder;
    cut_svg_contour(recorder, (folder.path() / "missing.svg").string(), 0, {0, 1, 0, 2}, 0, 0.1f, 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Error: couldn't read the contour"));
    // The frame is sent even when nothing could be read.
    EXPECT_EQ(recorder.commands(), "L100,1,508,26\x03L0\x03");
}

ContourPath square(float left, float top, float side)
{
    const InchPoint corners[] = {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
    ContourPath path;
    for (int i = 0; i < 4; ++i)
        path.segments.push_back({.start = corners[i], .end = corners[(i + 1) % 4]});
    return path;
}

/// The moves and cut starts of a command text, in order.
std::vector<std::string> pieces(const std::string& commands)
{
    std::vector<std::string> result;
    // Only the first point after a D is taken, so a contour shows up as its move and the end of
    // its first side.
    const std::regex piece("[MD][-0-9]+,[-0-9]+");
    for (auto match = std::sregex_iterator(commands.begin(), commands.end(), piece); match != std::sregex_iterator();
         ++match)
        result.push_back(match->str());
    return result;
}

TEST(ContourOrder, CutsContoursApartByTheirCornersAndGoesBackToTheEntry)
{
    // The right square first in the set; the left one is cut first.
    const CutContourSet set{.kind = 0, .paths = {square(2, 1, 0.5f), square(1, 1, 0.5f)}};
    CommandRecorder recorder;
    recorder.set_tracing(false);
    // The left square's first side ends at X 1.5 inches, 381 steps, and the right one's at 2.5
    // inches, 635. These two numbers tell the squares apart below.
    cut_closed_contours(recorder, set, {1, 3, 1, 2}, 0, 0);
    const std::vector<std::string> cut = pieces(recorder.commands());
    ASSERT_GE(cut.size(), 6u);
    EXPECT_EQ(cut.front(), "M254,254");
    EXPECT_EQ(cut.back(), "M254,254");
    // Searching from the first move on makes sure that the cut follows the move and does not
    // merely occur somewhere.
    const auto first_cut = std::ranges::find(cut, "M254,254") - cut.begin();
    EXPECT_NE(std::ranges::find(cut.begin() + first_cut + 1, cut.end(), "D254,381"), cut.end());
    const std::string& text = recorder.commands();
    EXPECT_LT(text.find("D254,381"), text.find("D254,635"));
}

TEST(ContourOrder, EntersAContourInsideAnotherAtItsPointNearestTheOuterCentre)
{
    // A small square inside a large one; its corner (1.5, 1.5) lies nearest the large one's centre.
    const CutContourSet set{.kind = 0, .paths = {square(1, 1, 2), square(1.5f, 1.5f, 0.25f)}};
    CommandRecorder recorder;
    cut_closed_contours(recorder, set, {1, 3, 1, 3}, 0, 0);
    const std::string& text = recorder.commands();
    EXPECT_NE(text.find("M254,254,D254,762,762,762,762,254,254,254"), std::string::npos);
    // The outer centre is (2, 2), so the inner square is entered at (1.75, 1.75): 444.5 steps,
    // rounded to 445. From there it keeps the direction of its segments and closes at the same
    // point.
    EXPECT_NE(text.find("M445,445,D445,381,381,381,381,445,445,445"), std::string::npos);
    EXPECT_LT(text.find("D254,762"), text.find("D445,381"));
}

TEST(ContourOrder, EntersACurvePathInsideAnotherAtTheCurveThatHoldsItsPointNearestTheOuterCentre)
{
    // Straight curves round the square (0, 0)-(4, 4), whose centre is (2, 2).
    ContourPath outer;
    // The first corner is repeated at the end so that `side + 1` stays within the array for the
    // last side.
    const InchPoint corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    for (int side = 0; side < 4; ++side) {
        const InchPoint a = corners[side];
        const InchPoint b = corners[side + 1];
        outer.points.push_back(a);
        outer.points.push_back({a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3});
        outer.points.push_back({a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3});
    }
    // Each side added three points; this closing one makes 13, the 3n + 1 that four curves need.
    outer.points.push_back(corners[0]);
    // Of the inner path's curve starts, that of curve 2 lies nearest the centre; of all its points, a control point
    // of curve 1.
    ContourPath inner;
    inner.points = {{1, 1},    {3, 1},       {3, 1.5f}, {3, 3},    {2.1f, 2},
                    {1.5f, 3}, {1.5f, 2.5f}, {1, 2.5f}, {1, 1.5f}, {1, 1}};
    const CutContourSet set{.kind = 1, .paths = {outer, inner}};
    CommandRecorder recorder;
    cut_closed_contours(recorder, set, {0, 4, 0, 4}, 0, 0);
    const std::string& text = recorder.commands();
    // Point (2.1, 2) is 0.1 from the centre and belongs to curve 1, so the path is entered where
    // that curve starts, at (3, 3). Choosing by curve starts alone would enter at (1.5, 2.5), that
    // is 635,381.
    EXPECT_NE(text.find("M762,762,BZ0,762,762,508,533,762,381,635,381,BZ1,635,381,"), std::string::npos) << text;
}

TEST(ContourOrder, CutsTheSetsOfEveryMapRecordOfAnEntryAndSkipsPathsWithoutAStart)
{
    CutJobRecord record;
    record.standard_move = 1;
    record.entries = {CutEntry{.left = 0, .right = 1, .top = 0, .bottom = 1}};
    record.closed_sets = {{.kind = 0, .paths = {square(0, 0, 1)}},
                          {.kind = 0, .paths = {ContourPath{}, square(0, 0, 0.5f)}}};
    // Both records name entry 0, so both must be cut. The -1 stands before a valid set to show
    // that it is passed over and does not end the list.
    record.closed_map = {{0, {0}}, {0, {-1, 1}}};
    CommandRecorder recorder;
    EXPECT_TRUE(cut_closed_contour_sets(recorder, record, 0, 0, 0));
    EXPECT_EQ(recorder.commands(), "M0,0,D0,254,254,254,254,0,0,0\x03M0,0,D0,127,127,127,127,0,0,0\x03");
    // The record has no open sets, so the result is false.
    EXPECT_FALSE(cut_open_contour_sets(recorder, record, 0, 0, 0));
}

TEST(ContourOrder, SegmentsTouchOrCross)
{
    EXPECT_TRUE(segments_cross({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // A shared end point counts as a crossing.
    EXPECT_TRUE(segments_cross({0, 0}, {2, 0}, {2, 0}, {3, 1}));
    // On one line but 1 inch apart.
    EXPECT_FALSE(segments_cross({0, 0}, {1, 0}, {2, 0}, {3, 0}));
    // The second segment stops at (0.4, 0.9), before it reaches the diagonal.
    EXPECT_FALSE(segments_cross({0, 0}, {1, 1}, {0, 1}, {0.4f, 0.9f}));
}

} // namespace
} // namespace ov::cutter

#include "ovbatch/cutter/cut_job.h"

namespace ov::cutter {
namespace {

TEST(ContourEntries, LowerConditionThreeOnlyWhenItWasReadAndSkipEntriesWithoutASet)
{
    CutJobRecord record;
    record.standard_move = 1;
    record.standard_cut = 1;
    record.entries = {CutEntry{.kind = 3, .right = 1, .bottom = 1}, CutEntry{.kind = 3, .right = 1, .bottom = 1}};
    record.order = {0, 1};
    // One set for two entries: the second entry has none, so the path is expected only once.
    record.closed_sets = {{.kind = 0, .paths = {square(0, 0, 1)}}};
    const std::string path = "M0,0,D0,254,254,254,254,0,0,0\x03";

    AnsweringCutter cutter("    30\x03");
    send_cut(cutter, record, 0);
    // The reading of 30 is lowered to 19 for the cut and put back at the end.
    EXPECT_EQ(cutter.sent, "TC13\x03TC3,19\x03" + path + "TC3,30\x03");

    AnsweringCutter silent("\x03");
    send_cut(silent, record, 0);
    // With no number in the reply, the cut goes ahead but the condition is neither lowered nor
    // restored.
    EXPECT_EQ(silent.sent, "TC13\x03" + path);

    CommandRecorder file;
    send_cut(file, record, 0);
    // A job file gets no text at all for these entries, not even the path.
    EXPECT_EQ(file.commands(), "");
}

} // namespace
} // namespace ov::cutter
