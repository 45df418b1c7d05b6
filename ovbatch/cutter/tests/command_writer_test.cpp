/*
 * Pins down the exact text the command writer sends for paths of lines, arcs and curves, and for
 * the rectangle, rounded rectangle and ellipse. Sizes go in as inches and come out as steps, 254
 * to the inch, with Y before X. Most tests use a recorder, which stands for a job file; the
 * condition test also uses a cutter that answers queries, because the expected text depends on
 * whether a reply can be had.
 */
#include "ovbatch/cutter/command_writer.h"
#include "ovbatch/cutter/tests/answering_cutter.h"

#include <gtest/gtest.h>

namespace ov::cutter {
namespace {

ContourPath square_path()
{
    // Inches: (1, 2), (2, 2), (2, 3), (1, 3), closed.
    const InchPoint corners[] = {{1, 2}, {2, 2}, {2, 3}, {1, 3}};
    ContourPath path;
    // The modulo makes the last segment end at the first corner, which closes the square.
    for (int i = 0; i < 4; ++i)
        path.segments.push_back({.start = corners[i], .end = corners[(i + 1) % 4]});
    return path;
}

TEST(CommandWriter, CutsASquarePathFromItsFirstCorner)
{
    CommandRecorder recorder;
    cut_contours_in_order(recorder, {.kind = 0, .paths = {square_path()}}, 0, 0);
    EXPECT_EQ(recorder.commands(), "M508,254,D508,508,762,508,762,254,508,254\x03");
}

} // namespace
} // namespace ov::cutter

namespace ov::cutter {
namespace {

// Points lie 1 inch apart along Y 0, so each expected X names its point: 762 is point 3.
ContourPath curve_path(std::size_t points, bool closed)
{
    ContourPath path{.closed = closed};
    for (std::size_t i = 0; i < points; ++i)
        path.points.push_back({static_cast<float>(i), 0});
    return path;
}

TEST(CommandWriter, WritesEveryCurveOfOpenAndClosedPaths)
{
    for (const bool closed : {false, true}) {
        CommandRecorder recorder;
        cut_contours_in_order(recorder, {.kind = 1, .paths = {curve_path(7, closed)}}, 0, 0);
        // Seven points make two curves that share point 3, hence 762 at the end of BZ0 and the
        // start of BZ1. One terminator ends the whole path.
        EXPECT_EQ(recorder.commands(), "BZ0,0,0,0,254,0,508,0,762,BZ1,0,762,0,1016,0,1270,0,1524,\x03") << closed;
    }
}

TEST(CommandWriter, AsksAJobFileNothingAndRestoresNothingInIt)
{
    ContourPath path = square_path();
    path.condition = 12;
    CommandRecorder recorder;
    cut_contours_in_order(recorder, {.kind = 0, .paths = {path}}, 0, 0);
    EXPECT_EQ(recorder.commands(), "TC3,12\x03M508,254,D508,508,762,508,762,254,508,254\x03");

    // The reply 30 is what the last command must put back after the cut at 12.
    AnsweringCutter cutter("    30\x03");
    cut_contours_in_order(cutter, {.kind = 0, .paths = {path}}, 0, 0);
    EXPECT_EQ(cutter.sent, "V\x03TC13\x03TC3,12\x03M508,254,D508,508,762,508,762,254,508,254\x03V\x03TC3,30\x03");

    // A reply without a number leaves nothing to restore, so the closing query and TC3 are both
    // absent.
    AnsweringCutter no_number("?\x03");
    cut_contours_in_order(no_number, {.kind = 0, .paths = {path}}, 0, 0);
    EXPECT_EQ(no_number.sent, "V\x03TC13\x03TC3,12\x03M508,254,D508,508,762,508,762,254,508,254\x03");
}

TEST(CommandWriter, PerforatesWithThePathsOwnHangersUpToTheLongestSpacing)
{
    ContourPath path = square_path();
    // Over the limit on purpose: 40000 is expected as 32767, and the path's own size of 3 wins
    // over the call's arguments.
    path.perforation_spacing = 40000;
    path.perforation_size = 3;
    CommandRecorder recorder;
    cut_contours_in_order(recorder, {.kind = 0, .paths = {path}}, 1, 0.1f);
    EXPECT_EQ(recorder.commands(), "L100,1,32767,3\x03M508,254,D508,508,762,508,762,254,508,254\x03L0\x03");
}

TEST(CommandWriter, WritesArcsThatRiseAStepAndLinesForFlatterOnes)
{
    ContourPath path{.closed = false};
    path.segments = {{.start = {0, 0}, .end = {1, 0}},
                     {.start = {1, 0}, .end = {2, 0}, .middle = {1.5f, 0.5f}, .bulge = 1},
                     {.start = {2, 0}, .end = {3, 0}, .middle = {2.5f, 0.0001f}, .bulge = 0.0001f},
                     {.start = {3, 0}, .end = {0, 0}}};
    CommandRecorder recorder;
    cut_contours_in_order(recorder, {.kind = 0, .paths = {path}}, 0, 0);
    EXPECT_EQ(recorder.commands(), "M0,0,D0,254\x03WP1,0,254,127,381,0,508,0,D0,762\x03");
}

TEST(CommandWriter, SendsLongPathsBeforeTheBufferFills)
{
    // The 12000 points come to roughly 90,000 characters, more than one send may hold.
    ContourPath path{.closed = true};
    for (int i = 0; i < 12000; ++i)
        path.segments.push_back({.start = {i * 0.01f, 0}, .end = {(i + 1) * 0.01f, 0}});
    // The recorder shows only the joined text, so the size of each send is noted here before it is
    // passed on.
    struct Counter : CommandRecorder {
        void send(std::string_view text) override
        {
            sizes.push_back(text.size());
            CommandRecorder::send(text);
        }
        std::vector<std::size_t> sizes;
    } counter;
    cut_contours_in_order(counter, {.kind = 0, .paths = {path}}, 0, 0);
    ASSERT_GT(counter.sizes.size(), 1u);
    for (const std::size_t size : counter.sizes)
        EXPECT_LT(size, 65534u);
    EXPECT_EQ(counter.commands().back(), '\x03');
}

TEST(CommandWriter, CutsTheThreeShapesOfAGrownBox)
{
    const ShapeBox box{1, 2, 1, 3};
    CommandRecorder rectangle;
    cut_rectangle(rectangle, box, 0.1f, 0, 0);
    EXPECT_EQ(rectangle.commands(), "M787,229,D787,533,229,533,229,229,787,229\x03");

    CommandRecorder rounded;
    // A radius of 10 does not fit: 127 steps, half the 1 inch width, is expected. The top and
    // bottom sides then shrink to a point, which is why D762,381 repeats its move.
    cut_rounded_rectangle(rounded, box, 10, 0, 0.1f, 1);
    EXPECT_EQ(rounded.commands(), "L100,1,254,26\x03M762,381,D762,381\x03W635,381,127,127,0,900,0,D381,508\x03"
                                  "W381,381,127,127,900,1800,0,D254,381\x03W381,381,127,127,1800,2700,0,D635,254\x03"
                                  "W635,381,127,127,2700,3600,0\x03L0\x03");

    CommandRecorder tall;
    cut_ellipse(tall, box, 0, 0, 0);
    EXPECT_EQ(tall.commands(), ")0,508,381,254,127,0,3600,0,0\x03");
    CommandRecorder wide;
    // The longer radius still comes first for a wide box; the rotation of 900 tenths lays it along
    // X.
    cut_ellipse(wide, {0, 2, 0, 1}, 0, 0, 0);
    EXPECT_EQ(wide.commands(), ")0,127,254,254,127,0,3600,900,0\x03");
}

} // namespace
} // namespace ov::cutter
