// The cut mode reads what the layout's job writer writes.
#include "formats/job_cut_block.h"
#include "ovbatch/cutter/cut_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

using testing::ElementsAre;

/// A square traced as four straight segments, in fractions of its picture, y from the top.
JobContour Square(double inset)
{
    JobContour contour{.kind = JobContourKind::Traced, .settings = {50, 100, 4, 1}};
    contour.points = {{inset, inset, 0}, {1 - inset, inset, 0}, {1 - inset, 1 - inset, 0}, {inset, 1 - inset, 0}};
    return contour;
}

/// What the engine appends when it has printed the page: one entry per printed copy, as it placed them.
std::string PrintedEntries(int count)
{
    std::string text = "CUT_DATA: " + std::to_string(count) + "\nCUT_MODE: 0\nCUT_SPREAD: 0\n";
    for (int i = 0; i < count; ++i)
        text += "CUT_ENTRY: 0 4 0 " + std::to_string(i * 2) + " " + std::to_string(i * 2 + 1) + " 1 2\n";
    return text + "CUT_DATA_END:\n";
}

JobCutBlock TwoRegions()
{
    JobCutBlock cut{.model = 3, .connection = "192.168.1.20/9100", .spread = 0.05f, .standard_move = true};
    cut.contour_sets = 2;
    JobContour svg{.kind = JobContourKind::Svg, .svg_path = "/contours/star.svg", .svg_turns = 1};
    // The upper region with 2 copies has the traced block, the lower with 3 the SVG contour.
    cut.blocks = {{{Square(0.1)}}, {{svg}}};
    cut.map = {{4, 0}, {3, 0}, {2, 1}, {1, 1}, {0, 1}};
    return cut;
}

TEST(CutBlock, TheCutModeTakesEachCopysContoursFromTheWrittenMap)
{
    const std::string text = write_cut_block(TwoRegions()) + PrintedEntries(5);
    const CutRequest request = read_cut_request(JobText(text));
    ASSERT_TRUE(request.record) << request.failure;
    const CutJobRecord& record = *request.record;
    ASSERT_EQ(record.entries.size(), 5u);
    // Copies with contours are cut along them, not around their boxes.
    EXPECT_EQ(record.active_count, 0);
    ASSERT_EQ(record.closed_sets.size(), 5u);
    std::vector<int> svg_entries;
    for (const ContourMapEntry& entry : record.closed_map) {
        ASSERT_EQ(entry.sets.size(), 1u);
        const CutContourSet& set = record.closed_sets[entry.sets[0]];
        if (set.is_svg()) {
            EXPECT_EQ(set.svg_path, "/contours/star.svg");
            EXPECT_EQ(set.svg_orientation, 1);
            svg_entries.push_back(entry.entry);
        } else {
            ASSERT_EQ(set.paths.size(), 1u);
            // The square's corner lies a tenth into the copy's own box.
            const CutEntry& box = record.entries[entry.entry];
            EXPECT_FLOAT_EQ(set.paths[0].segments[0].start.x, box.left + 0.1f * (box.right - box.left));
            EXPECT_FLOAT_EQ(set.paths[0].segments[0].start.y, box.top + 0.1f * (box.bottom - box.top));
            EXPECT_EQ(set.paths[0].condition, 50);
        }
    }
    EXPECT_THAT(svg_entries, ElementsAre(2, 1, 0));
}

TEST(CutBlock, LongContoursContinueOnFurtherDataLinesAndEmptyOnesStillHaveOne)
{
    struct Case {
        std::size_t points;
        std::vector<std::string> counts;
    };
    for (const Case& c : {Case{70, {"35", "35"}}, Case{36, {"35", "1"}}, Case{0, {"0"}}}) {
        SCOPED_TRACE(c.points);
        JobContour contour{.kind = JobContourKind::Path, .settings = {-1, -1, -1, 1}};
        for (std::size_t i = 0; i < c.points; ++i)
            contour.points.push_back({i / 100.0, 0.5, 0});
        JobCutBlock cut{.contour_sets = 1, .blocks = {{{contour}}}, .map = {{0, 0}}};
        const std::string text = write_cut_block(cut);
        const JobText lines(text);
        std::vector<std::string> counts;
        for (const std::size_t line : lines.find_all("CONTOUR_DATA"))
            counts.emplace_back(lines.value(line).substr(1, lines.value(line).find(' ', 1) - 1));
        EXPECT_EQ(counts, c.counts);
        if (c.points == 0)
            continue;
        const CutRequest request = read_cut_request(JobText(text + PrintedEntries(1)));
        ASSERT_TRUE(request.record) << request.failure;
        ASSERT_EQ(request.record->closed_sets.size(), 1u);
        EXPECT_EQ(request.record->closed_sets[0].paths[0].points.size(), c.points);
    }
}

TEST(CutBlock, APageWithoutContoursHasNoMapAndAConnectionCannotAddLines)
{
    JobCutBlock cut{.type = 2};
    const std::string text = write_cut_block(cut);
    EXPECT_EQ(text.find("CUT_CONTOUR_MAP"), std::string::npos);
    EXPECT_TRUE(text.ends_with("CUT_CONTOURS: 0\nCUT_PARAMS_END:\n"));
    cut.connection = "usb0\nCUT_REGISTRATION_OFF: 1";
    EXPECT_THROW(write_cut_block(cut), std::invalid_argument);
}

} // namespace
} // namespace ov::cutter
