/*
 * Checks the way from a picture to contours: the bitmap handed to the tracer, the run of that
 * external program, and the reading of its DXF answer into a contour set. Small helpers put the
 * DXF together line by line, so that single lines can be reordered or damaged. Where a program
 * must fail or hang, a shell script written to a temporary folder takes its place; tests that name
 * no program run the default tracer and need it to be present. A failed run is checked by its
 * return value, by the outcome and message of its result, and by the set, which must stay as it
 * was.
 */
#include "contours/core/contour_pass.h"
#include "formats/tracer_dxf.h"
#include "tests/support/support.h"

#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <numbers>
#include <sys/stat.h>
#include <thread>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

// Each group is a code on one line and its value on the next: 10 and 20 for the coordinates, 42
// for the bulge.
std::string vertex(float x, float y, float bulge = 0)
{
    return "  0\nVERTEX\n  8\n0\n 10\n" + std::to_string(x) + "\n 20\n" + std::to_string(y) + "\n 42\n" +
           std::to_string(bulge) + "\n";
}

// The keyword can be replaced to make a heading that the reader does not accept, while the rest
// stays well formed.
std::string polyline(const std::vector<std::string>& vertices, const std::string& keyword = "POLYLINE")
{
    std::string out = "  0\n" + keyword + "\n  8\n0\n 66\n1\n 70\n1\n";
    for (const std::string& v : vertices)
        out += v;
    return out + "  0\nSEQEND\n";
}

std::string square(float x, float y, float side)
{
    return polyline({vertex(x, y), vertex(x + side, y), vertex(x + side, y + side), vertex(x, y + side)});
}

// Start points come as x, y pairs in the set's order, which is enough to tell which polylines were
// read. An entry without segments must not be passed, as front() would have nothing to refer to.
std::vector<float> first_points(const CContourSet& set)
{
    std::vector<float> out;
    for (const CContourEntry& e : set.entries)
        out.insert(out.end(), {e.segments.front().x1, e.segments.front().y1});
    return out;
}

TEST(TracerDxf, PolylinesOffTheLayoutAreLeftOutAndAMissingEndStopsTheReading)
{
    // The three vertices are (40, 40), (50, 40) and (50, 50), each with its groups 10, 20 and 42
    // in a different order.
    const std::string reordered =
        "  0\nVERTEX\n  8\n0\n 42\n0.000000\n 10\n40.000000\n 20\n40.000000\n  0\nVERTEX\n  8\n0\n 20\n40.000000\n"
        " 42\n0.000000\n 10\n50.000000\n  0\nVERTEX\n  8\n0\n 10\n50.000000\n 42\n0.000000\n 20\n50.000000\n";
    // In the case of the short vertex, erase(40, 4) takes the end of the first VERTEX line and the
    // start of the next, which leaves the single line VERTE8 and makes that vertex one line
    // shorter.
    const struct {
        const char* name;
        std::string dxf;
        std::vector<float> starts;
    } cases[] = {
        {"a polyline", square(0, 0, 10), {0, 0}},
        {"groups in any order", polyline({reordered}), {40, 40}},
        {"a keyword with a space after it",
         polyline({vertex(0, 0), vertex(9, 0), vertex(0, 9)}, "POLYLINE ") + square(20, 0, 5),
         {20, 0}},
        {"a vertex short of a line", square(0, 0, 10).erase(40, 4) + square(20, 0, 5), {20, 0}},
        {"a value that is no number",
         polyline({vertex(0, 0), vertex(9, 0),
                   "  0\nVERTEX\n  8\n0\n 10\nnan\n 20\n"
                   "1.0\n 42\n0\n"}) +
             square(20, 0, 5),
         {20, 0}},
        {"no number under a code that is ignored",
         polyline({vertex(0, 0), vertex(9, 0), "  0\nVERTEX\n  8\n0\n 10\n0.0\n 20\n9.0\n 30\nnone\n"}),
         {0, 0}},
        {"no SEQEND",
         square(20, 0, 5) + "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n" + vertex(0, 0) + vertex(50, 0) + vertex(50, 50),
         {20, 0}},
    };
    // A damaged polyline costs only itself, as the square at (20, 0) after it is still read. In
    // the last case the square comes first and is kept, while the unfinished polyline is dropped.
    for (const auto& c : cases) {
        CContourSet set;
        ReadTracerDxf(c.dxf, kKeepInteriors, set);
        EXPECT_EQ(first_points(set), c.starts) << c.name;
    }
}

TEST(TracerDxf, HolesAreInteriorOrDropped)
{
    const std::string dxf = square(10, 10, 10) + square(0, 0, 30);
    CContourSet kept;
    ReadTracerDxf(dxf, kKeepInteriors, kept);
    ASSERT_EQ(kept.count(), 2);
    // The square of side 30 is second in the text but first in the set, because entries are
    // ordered by area.
    EXPECT_EQ(kept.entries[0].area, 900);
    EXPECT_EQ(kept.entries[0].id, 1);
    EXPECT_EQ(kept.entries[1].interior, 1);
    CContourSet dropped;
    ReadTracerDxf(dxf, 0, dropped);
    EXPECT_EQ(dropped.count(), 1);
}

TEST(TracerDxf, WrittenPolylinesReadBack)
{
    // The values have short, exact forms in both binary and decimal, so they can be compared for
    // equality after the trip through text. The polyline of one vertex shows that this reader,
    // unlike ReadTracerDxf, drops nothing for being too small.
    const std::vector<TracerPolyline> written = {{{1.5f, 2, 0.25f}, {9, 2, 0}, {9, 8.125f, -0.5f}}, {{0, 0, 0}}};
    EXPECT_EQ(read_tracer_dxf(split_dxf_lines(write_tracer_dxf(written, 10, 10))), written);
}

TEST(ContourTracer, APolygonIsSmoothedFromItsHighestLeftmostPoint)
{
    // Two highest points share their y; the tracer keeps a run's first point, so that must be a corner.
    const std::vector<ContourVertex> polygon = {{50, 0},  {100, 0}, {100, 60}, {70, 59.95f},
                                                {40, 60}, {0, 60},  {0, 0},    {50, 0}};
    std::vector<CContourSegment> segments;
    float area = 0;
    ASSERT_TRUE(PolygonToSegments(polygon, 100, 60, segments, area));
    // Seven distinct points become four segments: (50, 0) lies on the bottom edge, and (70, 59.95)
    // dips only 0.05 below the top one.
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].x1, 0);
    EXPECT_EQ(segments[0].y1, 60);
    // The dip is a triangle with a base of 60 and a height of 0.05, an area of 1.5, so keeping or
    // losing it stays within the tolerance of 2.
    EXPECT_NEAR(area, 6000, 2);
    for (const CContourSegment& s : segments) {
        EXPECT_EQ(s.bulge, 0);
        EXPECT_FLOAT_EQ(s.m_dx, s.x2 - s.x1);
    }
}

TEST(ContourTracer, TracersThatCannotRunSaySoAndLeaveTheSet)
{
    test::TempDir folder;
    CContourSet set;
    // Two entries give the set something to lose, so a run that cleared it before failing would be
    // noticed.
    set.entries.resize(2);
    const CContourSet before = set;
    const TraceBitmap bitmap({4, 4}, 64);

    std::vector<std::string> logged;
    const TracerCall absent{.program = folder / "contourtracer",
                            .debug_log = [&logged](const std::string& line) { logged.push_back(line); }};
    CPOTraceRunner missing(absent);
    EXPECT_FALSE(missing.Run(set, bitmap.file(), 10, 0.5f));
    EXPECT_EQ(missing.Result().outcome, TracerOutcome::CannotRun);
    EXPECT_THAT(missing.Result().message, testing::HasSubstr("couldn't execute"));
    EXPECT_EQ(set, before);
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("Console running error = couldn't execute")));

    // The polygon run leaves the outputs and gives the reason to its caller, which may run it for many polygons.
    const std::vector<ContourVertex> triangle = {{0, 0}, {9, 0}, {0, 9}, {0, 0}};
    // Two segments and an area of 5 are markers that no result for this triangle would match by
    // chance; both must survive the failure.
    std::vector<CContourSegment> segments(2);
    float area = 5;
    TracerResult smoothing;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PolygonToSegments(triangle, 10, 10, segments, area, absent, &smoothing));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(smoothing.outcome, TracerOutcome::CannotRun);
    EXPECT_EQ(segments.size(), 2u);
    EXPECT_EQ(area, 5);

    // Offsetting three outlines keeps each offset polygon unsmoothed, and standard error hears of it once.
    CContourSet working;
    working.RefWidth = working.RefHeight = 200;
    std::vector<ContourPolyline> squares;
    for (const float x : {10.0f, 80.0f, 150.0f})
        squares.push_back({.vertices = {{x, 10}, {x + 30, 10}, {x + 30, 40}, {x, 40}, {x, 10}}});
    BuildContourSet(std::move(squares), kKeepInteriors, working);
    SContouringParams params;
    params.Offset = 0.125f;
    params.ContourWidth = params.ContourHeight = 200;
    CContourSet result;
    // The old text must be replaced by the new message, neither kept nor added to.
    std::string cannot_smooth = "from before";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(PostProcessContours(working, params, result, absent, &cannot_smooth));
    // The whole command is compared, so a change to the tracer's arguments has to be made here
    // too.
    const std::string said = "couldn't execute " + absent.program.string() + " -b dxf -f -a 1.0 -O 0.2 -o - -";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: " + said + "\n");
    EXPECT_EQ(cannot_smooth, said);
    // Each square of 30 grows to 30 + 2 * 8 = 46. Rounding the four corners takes away (4 - pi) *
    // 64, about 55, which leaves about 2061.
    ASSERT_EQ(result.count(), 3);
    // Grown by 8 pixels, an eighth of an inch at 64 pixels an inch, with rounded corners.
    for (const CContourEntry& entry : result.entries)
        EXPECT_NEAR(entry.area, 46 * 46 - (4 - std::numbers::pi) * 8 * 8, 20);

    // The tracer itself is there, but not the program that it hands bitmaps to.
    const test::ScopedEnv path("PATH", folder.path().string());
    // PATH now names only the temporary folder, which holds no potrace. The outcome is still
    // CannotRun rather than Failed, so a missing helper program counts like a missing tracer.
    CPOTraceRunner without_potrace;
    EXPECT_FALSE(without_potrace.Run(set, bitmap.file(), 10, 0.5f));
    EXPECT_EQ(without_potrace.Result().outcome, TracerOutcome::CannotRun);
    EXPECT_THAT(without_potrace.Result().message, testing::HasSubstr("cannot run potrace"));
    EXPECT_EQ(set, before);
}

TEST(ContourTracer, ABitmapRunThatFailsIsLoggedWithTheTracersOwnWords)
{
    test::TempDir folder;
    // A shell that dies of a signal is reported as 128 plus its number, so SIGSEGV, 11, gives 139.
    // Without any words on standard error the message ends after the number, with no colon.
    const struct {
        const char* script;
        const char* logged;
    } cases[] = {
        {"#!/bin/sh\necho 'bad bitmap header' >&2\nexit 3\n",
         "Console running error = contourtracer ended with 3: bad bitmap header"},
        {"#!/bin/sh\nexit 4\n", "Console running error = contourtracer ended with 4"},
        {"#!/bin/sh\necho 'lost' >&2\nkill -SEGV $$\n", "Console running error = contourtracer ended with 139: lost"},
    };
    const TraceBitmap bitmap({4, 4}, 64);
    for (const auto& c : cases) {
        // The script replaces that of the case before under the same name, and it needs the
        // execute permission set below before it can be started.
        const std::filesystem::path tracer = folder.write("contourtracer", c.script);
        ::chmod(tracer.c_str(), 0755);
        std::vector<std::string> logged;
        CPOTraceRunner runner(
            {.program = tracer, .debug_log = [&logged](const std::string& line) { logged.push_back(line); }});
        CContourSet set;
        EXPECT_FALSE(runner.Run(set, bitmap.file(), 10, 0.5f)) << c.logged;
        EXPECT_EQ(runner.Result().outcome, TracerOutcome::Failed) << c.logged;
        EXPECT_THAT(logged, testing::ElementsAre(c.logged));
    }
}

TEST(TracedResolution, IsThePicturesOwnOnlyWhenItHasFewerPixelsThanTheDetailAsks)
{
    // The picture's own resolution is its width over the inches: 120 / 3 = 40 is below 64 and is
    // taken, as is 300 / 3 = 100 below 127. A width or a length of 0 gives no quotient, and the
    // detail's resolution stands.
    const struct {
        float dpi;
        std::int32_t width;
        double inches;
        float expected;
    } cases[] = {
        {64, 192, 3, 64},
        // 211.2 pixels asked, 211 made: still the detail's own resolution.
        {64, 211, 3.3, 64},
        {64, 120, 3, 40},
        {64, 191, 3, 191 / 3.0f},
        {127, 300, 3, 100},
        {64, 0, 3, 64},
        {64, 100, 0, 64},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TracedResolution(c.dpi, c.width, c.inches, c.inches * 2 / 3), c.expected)
            << c.dpi << " " << c.width << " " << c.inches;
}

TEST(ContourTracer, AStopEndsAHangingTracer)
{
    test::TempDir folder;
    // The second script closes all three standard streams, so reading to the end of the output
    // succeeds at once and the stop has to work while waiting for the process to end. With exec,
    // sleep takes the place of the shell, and no child is left running when that process is ended.
    const struct {
        const char* name;
        const char* script;
        std::size_t input;
    } cases[] = {
        // More than a pipe holds, so the writing waits too.
        {"reads nothing and never answers", "#!/bin/sh\nexec sleep 60\n", 1 << 20},
        {"closes its pipes and never ends", "#!/bin/sh\nexec <&- >&- 2>&- sleep 60\n", 0},
    };
    for (const auto& c : cases) {
        const std::filesystem::path hanging = folder.write("hanging", c.script);
        ::chmod(hanging.c_str(), 0755);
        Interrupter stop;
        const auto started = std::chrono::steady_clock::now();
        // RunContourTracer blocks this thread, so the stop has to come from another one, after a
        // pause that lets the program start.
        std::thread stopper([&] {
            std::this_thread::sleep_for(100ms);
            stop.raise();
        });
        const Bytes input(c.input, 0);
        const TracerResult result = RunContourTracer({.program = hanging, .cancel = &stop}, {}, input);
        // The thread is joined before the checks and before stop goes out of scope, since it
        // refers to stop and a joinable thread must not be destroyed.
        stopper.join();
        EXPECT_EQ(result.outcome, TracerOutcome::Cancelled) << c.name << ": " << result.message;
        // The limit lies far below the 60 seconds of the sleep, so a run that merely waited for
        // the program would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << c.name;
    }
}

TEST(TraceBitmapFile, HeadersAndContentMargin)
{
    TraceBitmap bitmap({5, 3}, 254);
    // Five pixels of 3 bytes make 15, and rows are padded to a multiple of 4, hence 16.
    EXPECT_EQ(bitmap.stride(), 16u);
    const ByteView file = bitmap.file();
    ASSERT_EQ(file.size(), 54u + 16 * 3);
    // The header's numbers are little-endian, lowest byte first.
    const auto u32 = [&](std::size_t at) {
        return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24;
    };
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(u32(2), 54u + 48);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(18), 5u);
    // A negative height marks rows stored from the top down.
    EXPECT_EQ(static_cast<std::int32_t>(u32(22)), -3);
    EXPECT_EQ(file[28], 24);
    EXPECT_EQ(u32(34), 48u);
    // The resolution is stored in pixels per metre: 254 per inch are 100 per centimetre, so 10000.
    EXPECT_EQ(u32(38), 10000u);

    EXPECT_EQ(FindContentMargin(bitmap).margin, 0) << "uniform";
    TraceBitmap framed({10, 8}, 64);
    for (int y = 0; y < 8; ++y)
        std::fill_n(framed.row(y).begin(), 30, 255);
    // One changed byte, the first of a pixel's three, is enough to make the pixel count as
    // content.
    framed.row(3)[4 * 3] = 0;
    framed.row(5)[6 * 3] = 0;
    const ContentBox box = FindContentMargin(framed);
    EXPECT_EQ(box.left, 4);
    // Right and bottom are one past the last content pixel, 6 + 1 and 5 + 1. The free space is
    // then 4 left, 3 above, 10 - 7 = 3 right and 8 - 6 = 2 below, and the margin is the smallest
    // of these.
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.bottom, 6);
    EXPECT_EQ(box.margin, 2);
}

TEST(TraceBitmapFile, SizeNeverGrowsNorVanishes)
{
    // 64 * 10 = 640 and 64 * 5 = 320. In the third case 254 * 2 = 508 would enlarge the 80 pixels,
    // so they stay; in the last 64 * 0.001 = 0.064 is raised to 1.
    EXPECT_EQ(TraceBitmapSize(64, 10, 5, 3000, 1500), (TraceSize{640, 320}));
    EXPECT_EQ(TraceBitmapSize(64, 10, 5, 640, 1500), (TraceSize{640, 1500})) << "an equal side is unscaled";
    EXPECT_EQ(TraceBitmapSize(254, 2, 2, 80, 80), (TraceSize{80, 80}));
    EXPECT_EQ(TraceBitmapSize(64, 0.001, 0.001, 80, 80), (TraceSize{1, 1}));
}

TEST(TraceBitmapFile, DrawnPixelsReplaceThePicture)
{
    TraceBitmap bitmap({2, 2}, 64);
    std::fill_n(bitmap.row(0).begin(), 6, 200);
    std::fill_n(bitmap.row(1).begin(), 6, 200);
    // Only a value of 0 means that nothing was drawn. The overlay holds red above green above
    // blue, while the bitmap stores blue first, so 0xFF112233 becomes 0x33, 0x22, 0x11.
    const std::vector<std::uint32_t> overlay = {0, 0xFF112233, 0, 0x01000000};
    const TraceBitmap merged = OverlaidTraceBitmap(bitmap, overlay);
    EXPECT_THAT(std::vector<std::uint8_t>(merged.row(0).begin(), merged.row(0).begin() + 6),
                testing::ElementsAre(200, 200, 200, 0x33, 0x22, 0x11));
    EXPECT_EQ(merged.row(1)[0], 200);
    EXPECT_EQ(merged.row(1)[3], 0) << "a transparent drawn pixel is still drawn";
}

} // namespace
} // namespace ov::app
