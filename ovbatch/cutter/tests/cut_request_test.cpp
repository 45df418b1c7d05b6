/*
 * Feeds small job texts to read_cut_request and checks the CutJobRecord that comes back: cutting
 * order, grown boxes, merged edges, rounded corners and contours placed in their entries. The
 * builders below assemble the text block by block, and read() turns a refusal into a test failure.
 * Entry lengths are inches in the text; boxes, edges and corner radii come out in steps, 254 to
 * the inch, while contour points stay in inches. One test calls merge_edges directly, and refusals
 * are checked through the failure text instead of a record.
 */
#include "ovbatch/cutter/cut_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

CutJobRecord read(const std::string& text)
{
    // A refusal is reported with EXPECT, which does not end the test, so the caller then goes on
    // with a default record.
    CutRequest request = read_cut_request(JobText(text));
    EXPECT_TRUE(request.record) << request.failure;
    return request.record ? *request.record : CutJobRecord();
}

// The count in the header comes from the list itself, so it matches the lines; a test that needs a
// wrong count writes its text by hand.
std::string entries(std::initializer_list<std::string> lines)
{
    std::string text = "CUT_DATA: " + std::to_string(lines.size()) + "\n";
    for (const std::string& line : lines)
        text += "CUT_ENTRY: " + line + "\n";
    return text + "CUT_DATA_END:\n";
}

TEST(CutRequest, OrdersEntriesByTopThenLeftAndGrowsTheirBoxes)
{
    const CutJobRecord record = read("CUT_SPREAD: 0.1\nCUT_SPREAD_X: 5\nCUT_PARAMS_STDCUT: 1\n" +
                                     entries({"0 4 0 2 3 1 2", "0 4 0 1 2 0.5 1", "0 4 0 0 1 1 2"}));
    // Entry 1 has top 0.5 and goes first. Entries 2 and 0 share top 1, so their left edges, 0 and
    // 2, decide.
    EXPECT_THAT(record.order, ElementsAre(1, 2, 0));
    // The spread of 0.1 inch is 25 whole steps on each side: x from 254 - 25 = 229 to 508 + 25 =
    // 533, y from 127 - 25 = 102 to 254 + 25 = 279.
    EXPECT_EQ(record.entries[1].box, (StepBox{229, 533, 102, 279}));
    EXPECT_FALSE(record.horizontal_edges);
}

TEST(CutRequest, CutsACommonEdgeOnceAndJoinsTheEdgesOfOneLine)
{
    // Two inch squares side by side.
    const CutJobRecord record = read(entries({"0 4 0 0 1 0 1", "0 4 0 1 2 0 1"}));
    ASSERT_TRUE(record.vertical_edges);
    std::vector<int> vertical_lines;
    for (const EdgeSegment& s : record.vertical_edges->segments)
        vertical_lines.push_back(s.a.x);
    std::ranges::sort(vertical_lines);
    // The right edge of the first square and the left edge of the second both lie at x 254, yet
    // that line is listed once.
    EXPECT_THAT(vertical_lines, ElementsAre(0, 254, 508));
    std::vector<EdgeSegment> horizontal = record.horizontal_edges->segments;
    std::ranges::sort(horizontal, {}, [](const EdgeSegment& s) { return s.a.y; });
    // The top edges 0 to 254 and 254 to 508 touch, so they become one cut of 508 steps; the bottom
    // edges do the same at y 254.
    EXPECT_THAT(horizontal, ElementsAre(EdgeSegment{true, {0, 0}, {508, 0}}, EdgeSegment{true, {0, 254}, {508, 254}}));
}

TEST(EdgeMerge, JoinsLinesWithinAStepAndCutsOnlyWhatEdgesCover)
{
    // Each merged segment becomes {y, start x, end x}, so sorting puts the pieces in order of
    // line, then of position, whatever order merge_edges gives them.
    const auto pieces = [](std::vector<EdgeSegment> segments) {
        std::vector<std::array<int, 3>> result;
        for (const EdgeSegment& s : merge_edges(std::move(segments), true, 0).segments)
            result.push_back({s.a.y, s.a.x, s.b.x});
        std::ranges::sort(result);
        return result;
    };
    using Piece = std::array<int, 3>;
    // Lines at y 0 and y 1 are one step apart and both end up at y 0, but the gap from x 100 to
    // 500 stays uncut.
    EXPECT_THAT(pieces({{true, {500, 0}, {600, 0}}, {true, {0, 1}, {100, 1}}}),
                ElementsAre(Piece{0, 0, 100}, Piece{0, 500, 600}));
    // Two steps apart is too far: both lines stay, although they overlap from x 50 to 100.
    EXPECT_THAT(pieces({{true, {0, 0}, {100, 0}}, {true, {50, 2}, {150, 2}}}),
                ElementsAre(Piece{0, 0, 100}, Piece{2, 50, 150}));
    // The pieces 0 to 100 and 99 to 150 overlap and become one. The segment given from 300 back to
    // 200 comes out with its smaller x first.
    EXPECT_THAT(pieces({{true, {0, 0}, {100, 0}}, {true, {99, 1}, {150, 1}}, {true, {300, 0}, {200, 0}}}),
                ElementsAre(Piece{0, 0, 150}, Piece{0, 200, 300}));
}

TEST(CutRequest, KeepsARoundedCornerWithinTheBox)
{
    // The box is 508 by 254 steps. A negative radius becomes 0, 0.1 inch becomes 25 steps, and 5
    // inches is held to half the shorter side, 127.
    for (const auto& [radius, steps] : {std::pair{"-1", 0}, {"0.1", 25}, {"5", 127}}) {
        const CutJobRecord record = read("CUT_PARAMS_TYPE: 1\n" + entries({std::string("1 4 ") + radius + " 0 2 0 1"}));
        ASSERT_EQ(record.corners.size(), 4u);
        EXPECT_EQ(record.corners[0].radius, steps) << radius;
    }
}

// Both map lines name entry 0: the first gives it contour set 0, the second set 1.
const std::string kContourMap = "CUT_CONTOUR_MAP: 2\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\nCUT_CONTOUR_MAP_ENTRY: 0 1 1\n"
                                "CUT_CONTOUR_MAP_END:\n";

// The header announces exactly one contour, so the text passed in must hold one, from its CONTOUR
// line to CONTOUR_END.
std::string contour_block(int number, const std::string& contour)
{
    return "CONTOURS: " + std::to_string(number) + " 1\n" + contour + "CONTOURS_END:\n";
}

TEST(CutRequest, PlacesContoursInTheirEntryFromItsTopLeftCorner)
{
    // A triangle in the top left corner of a box from (1, 2) to (3, 6) inches; then an open curve.
    const std::string text =
        "CUT_CONTOURS: 2\n" +
        contour_block(0, "CONTOUR: 0 0 3 -1 -1 -1 1\n"
                         "CONTOUR_DATA: 3 0.5 0 0 0 0 0 0 0.5 0\nCONTOUR_END:\n") +
        contour_block(1, "CONTOUR: 1 0 4 -1 -1 -1 0\n"
                         "CONTOUR_DATA: 2 0 0 0.25 0\nCONTOUR_DATA: 2 0.75 0 1 0\nCONTOUR_END:\n") +
        kContourMap + entries({"0 4 0 1 3 2 6"});
    const CutJobRecord record = read(text);
    // An entry with contours is not active: the contours replace the cut round its box.
    EXPECT_FALSE(record.entries[0].active);
    ASSERT_EQ(record.closed_sets.size(), 1u);
    ASSERT_EQ(record.open_sets.size(), 1u);
    // The leftmost point comes first.
    const std::vector<ArcSegment>& triangle = record.closed_sets[0].paths[0].segments;
    ASSERT_EQ(triangle.size(), 3u);
    // The box is 2 wide and 4 high, so the fractions (0.5, 0), (0, 0), (0, 0.5) become (2, 2), (1,
    // 2), (1, 4). The segments then start at (1, 2), (1, 4) and (2, 2).
    EXPECT_FLOAT_EQ(triangle[0].start.x, 1);
    EXPECT_FLOAT_EQ(triangle[0].start.y, 2);
    EXPECT_FLOAT_EQ(triangle[1].start.y, 4);
    EXPECT_FLOAT_EQ(triangle[2].start.x, 2);
    // Both maps keep a row for each map line, with -1 where the set went to the other list.
    // Indices count within their own list, so set 1 of the text is open set 0.
    EXPECT_THAT(record.closed_map[0].sets, ElementsAre(0));
    EXPECT_THAT(record.open_map[0].sets, ElementsAre(-1));
    EXPECT_THAT(record.closed_map[1].sets, ElementsAre(-1));
    EXPECT_THAT(record.open_map[1].sets, ElementsAre(0));
    // The curve's points come from two data lines of two each, joined in order.
    EXPECT_EQ(record.open_sets[0].paths[0].points.size(), 4u);
}

TEST(CutRequest, TurnsAClosedCurvePathWithoutRepeatingItsEnd)
{
    // Two curves from (0.5, 0) round to it again; the second curve begins leftmost.
    const std::string text = "CUT_CONTOURS: 1\n" +
                             contour_block(0, "CONTOUR: 1 0 7 -1 -1 -1 1\nCONTOUR_DATA: 7 0.5 0 1 0 1 1 0.5 1 "
                                              "0 1 0 0 0.5 0\nCONTOUR_END:\n") +
                             "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\n" + entries({"0 4 0 0 1 0 1"});
    const CutJobRecord record = read(text);
    const std::vector<InchPoint>& points = record.closed_sets.at(0).paths.at(0).points;
    // The start moves to the fourth point, (0.5, 1). The old start and end are the same point,
    // (0.5, 0), and must appear once, at index 3; the new start is repeated at the end to close
    // the path, which keeps the count at 7.
    ASSERT_EQ(points.size(), 7u);
    EXPECT_FLOAT_EQ(points[0].x, 0.5f);
    EXPECT_FLOAT_EQ(points[0].y, 1);
    EXPECT_FLOAT_EQ(points[3].x, 0.5f);
    EXPECT_FLOAT_EQ(points[3].y, 0);
    EXPECT_FLOAT_EQ(points[6].y, 1);
}

TEST(CutRequest, RefusesCountsAndIndicesThatTheFileDoesNotHold)
{
    const std::string triangle = contour_block(0, "CONTOUR: 0 0 3 -1 -1 -1 1\nCONTOUR_DATA: 3 0 0 0 1 0 0 1 1 0\n"
                                                  "CONTOUR_END:\n");
    // Each text is paired with the start of the line that the failure must quote. For a wrong
    // count or index this can be the block's header: a map line naming entry 4 of a single entry
    // is reported as CUT_CONTOUR_MAP: 1.
    const std::pair<std::string, std::string> cases[] = {
        {"CUT_DATA: 3\nCUT_ENTRY: 0 4 0 0 1 0 1\nCUT_DATA_END:\n", "CUT_DATA: 3"},
        {entries({"0 3 0 0 1 0"}), "CUT_ENTRY: 0 3 0 0 1 0"},
        {entries({"0 4 0 0 1 0"}), "CUT_ENTRY: 0 4 0 0 1 0"},
        {"CUT_CONTOURS: 1\n" + triangle + "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 4 1 0\n" +
             entries({"0 4 0 0 1 0 1"}),
         "CUT_CONTOUR_MAP: 1"},
        {"CUT_CONTOURS: 1\n" +
             contour_block(0, "CONTOUR: 0 0 2 -1 -1 -1 1\nCONTOUR_DATA: 3 0 0 0 1 0 0 1 1 0\nCONTOUR_END:\n") +
             "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\n" + entries({"0 4 0 0 1 0 1"}),
         "CONTOUR_DATA: 3"},
        {"CUT_CONTOURS: 1\nCONTOURS: 0 1\nCONTOUR: 0 0 3 -1 -1 -1 1\nCONTOUR_DATA: 3 0 0 0 1 0 0 1 1 0\n"
         "CONTOURS_END:\nCUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\n" +
             entries({"0 4 0 0 1 0 1"}),
         "CONTOURS_END"},
        {"REG_MARKS: 4 2 x\n" + entries({"0 4 0 0 1 0 1"}), "REG_MARKS"},
        {"REG_MARKS 4 2 1 2 3 4\n" + entries({"0 4 0 0 1 0 1"}), "REG_MARKS 4 2 1 2 3 4"},
    };
    for (const auto& [text, line] : cases) {
        const CutRequest request = read_cut_request(JobText(text));
        EXPECT_FALSE(request.record) << line;
        EXPECT_THAT(request.failure, HasSubstr("Error: can't parse " + line)) << line;
    }
    // A text with no entries at all is refused for a different reason than a line that can't be
    // parsed.
    EXPECT_THAT(read_cut_request(JobText("CUT_PARAMS:\n")).failure, HasSubstr("blind cut"));
}

} // namespace
} // namespace ov::cutter

namespace ov::cutter {
namespace {

TEST(CutRequest, PutsAnSvgContourAmongTheClosedOnes)
{
    const std::string text = "CUT_CONTOURS: 1\n" +
                             contour_block(0, "CONTOUR: 2 -1 -1 -1 -1 -1 1\nCONTOUR_DATA_SVG:/a b/c:d.svg\n"
                                              "CONTOUR_SVG_ROTATE:3\nCONTOUR_END:\n") +
                             "CUT_CONTOUR_MAP: 1\nCUT_CONTOUR_MAP_ENTRY: 0 1 0\n" + entries({"0 4 0 0 1 0 1"});
    const CutJobRecord record = read(text);
    ASSERT_EQ(record.closed_sets.size(), 1u);
    EXPECT_TRUE(record.closed_sets[0].is_svg());
    // The path is everything after the first colon of its line, so spaces and further colons in it
    // survive.
    EXPECT_EQ(record.closed_sets[0].svg_path, "/a b/c:d.svg");
    EXPECT_EQ(record.closed_sets[0].svg_orientation, 3);
    EXPECT_THAT(record.open_map[0].sets, ElementsAre(-1));
}

} // namespace
} // namespace ov::cutter
