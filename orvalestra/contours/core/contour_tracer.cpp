/*
 * Runs the external tracer on a bitmap or on one polygon and turns the DXF it prints into contour
 * sets. Both routes share one function that starts the process and sorts its end into an outcome,
 * and one reader that closes the polylines and hands them to `BuildContourSet`. The routes differ
 * in what a failure leaves behind: a bitmap run keeps the caller's set as it was, while a polygon
 * run empties it, and the smoothing of a single polygon relies on that emptiness.
 */
#include "contours/core/contour_tracer.h"

#include "formats/tracer_dxf.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>

namespace ov::app {
namespace {

/// The tracer's exit code when it cannot start the program that traces bitmaps.
constexpr int kTracerCannotRunPotrace = 127;

// Cuts line ends and spaces from the end only. An error output of nothing else becomes empty,
// which makes the caller put its own message in place.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

std::filesystem::path ContourTracerProgram()
{
    return GetProgramsFolder() / "contourtracer";
}

TracerResult RunContourTracer(const TracerCall& call, const std::vector<std::string>& arguments, ByteView input)
{
    TracerResult result;
    // An interrupter that is already raised ends the run before any process is started.
    if (call.cancel && call.cancel->raised()) {
        result.outcome = TracerOutcome::Cancelled;
        return result;
    }
    Command command{.program = call.program, .arguments = arguments, .error = Redirect::Piped};
    // Whatever the tracer starts in its turn goes with it.
    command.group = Command::OwnGroup;
    Captured captured;
    try {
        captured = run_captured(command, text_of(input), Wait{.interrupter = call.cancel});
    } catch (const std::system_error& error) {
        // The error code alone tells a stopped run from a program that could not be started;
        // exceptions of other types pass through to the caller.
        if (error.code() == std::errc::operation_canceled) {
            result.outcome = TracerOutcome::Cancelled;
        } else {
            result.outcome = TracerOutcome::CannotRun;
            result.message = fmt::format("couldn't execute {}: {}", call.program.string(), error.code().message());
        }
        return result;
    }
    // Taken over before the exit code is looked at, so a failed run also hands back what it had
    // printed.
    result.output = std::move(captured.output);
    // The outcome is `Traced` by default. Anything the tracer wrote to standard error in a good
    // run is dropped, which keeps `message` empty.
    if (captured.exit_code == 0)
        return result;
    result.exit_code = captured.exit_code;
    result.outcome = captured.exit_code == kTracerCannotRunPotrace ? TracerOutcome::CannotRun : TracerOutcome::Failed;
    result.message = trimmed(std::move(captured.error));
    // An exit code of 3 with a blank error output gives "contourtracer ended with 3" for a program
    // of that name.
    if (result.message.empty())
        result.message = fmt::format("{} ended with {}", call.program.filename().string(), captured.exit_code);
    return result;
}

void ReadTracerDxf(std::string_view dxf, std::int32_t flags, CContourSet& set)
{
    const std::vector<std::string_view> lines = split_dxf_lines(dxf);
    const std::vector<TracerPolyline> read = read_tracer_dxf(lines);
    std::vector<ContourPolyline> polylines;
    polylines.reserve(read.size());
    for (std::size_t id = 0; id < read.size(); ++id) {
        ContourPolyline polyline;
        polyline.id = static_cast<std::int32_t>(id);
        for (std::size_t i = 0; i < read[id].size(); ++i) {
            const TracerVertex& v = read[id][i];
            polyline.vertices.push_back({v.x, v.y, v.bulge, static_cast<std::int32_t>(i)});
        }
        // Repeating the first vertex closes the outline: four corners become five vertices, the
        // last with the index and bulge of the first. An empty polyline is still passed on, and
        // each `id` stays the place in the output.
        if (!polyline.vertices.empty())
            polyline.vertices.push_back(polyline.vertices.front());
        polylines.push_back(std::move(polyline));
    }
    BuildContourSet(std::move(polylines), flags, set);
}

std::vector<std::string> CPOTraceRunner::Arguments(float minimal_area, float threshold)
{
    // The threshold comes before the area here, the reverse of the parameter order. Fixed notation
    // writes 0.5 as 0.500000 and never uses an exponent.
    return {"-b", "dxf",
            "-a", "1.0",
            "-O", "0.1",
            "-k", fmt::format("{:.6f}", threshold),
            "-t", fmt::format("{:.6f}", minimal_area),
            "-o", "-",
            "-"};
}

bool CPOTraceRunner::Run(CContourSet& set, ByteView bitmap, float minimal_area, float threshold)
{
    result_ = RunContourTracer(call_, Arguments(minimal_area, threshold), bitmap);
    if (call_.debug_log && result_.outcome == TracerOutcome::CannotRun)
        call_.debug_log("Console running error = " + result_.message);
    // When the tracer gave no words of its own, `message` already is the "ended with" text, and
    // the comparison keeps it from being logged twice. A cancelled run logs nothing.
    if (call_.debug_log && result_.outcome == TracerOutcome::Failed) {
        const std::string ended = fmt::format("{} ended with {}", call_.program.filename().string(), result_.exit_code);
        call_.debug_log("Console running error = " + ended +
                        (result_.message == ended ? std::string() : ": " + result_.message));
    }
    if (result_.outcome != TracerOutcome::Traced)
        return false;
    // The outlines are built in a fresh set that takes over only the reference size and
    // parameters, so the old entries of `set` go, marked ones included. A good run without output
    // also replaces `set`, though it returns false.
    CContourSet traced;
    traced.RefWidth = set.RefWidth;
    traced.RefHeight = set.RefHeight;
    traced.contouringData = set.contouringData;
    ReadTracerDxf(result_.output, kKeepInteriors, traced);
    set = std::move(traced);
    return !result_.output.empty();
}

std::vector<std::string> PolygonTracerArguments()
{
    // Both the run and the message about a failed start take their arguments from here, so the
    // message shows the command as it was given.
    return {"-b", "dxf", "-f", "-a", "1.0", "-O", "0.2", "-o", "-", "-"};
}

std::string PolygonTracerCannotRunMessage(const TracerCall& call)
{
    return fmt::format("couldn't execute {} {}", call.program.string(), fmt::join(PolygonTracerArguments(), " "));
}

void SayPolygonTracerCannotRun(const TracerCall& call)
{
    fmt::print(stderr, "Error: {}\n", PolygonTracerCannotRunMessage(call));
}

TracerResult TraceWithContourTracer(std::span<const float> points, std::int32_t width, std::int32_t height,
                                    CContourSet& set, std::int32_t flags, const TracerCall& call)
{
    TracerPolygon polygon{.width = width, .height = height};
    polygon.coordinates.assign(points.begin(), points.end());
    TracerResult result = RunContourTracer(call, PolygonTracerArguments(), write_tracer_polygon(polygon));
    // Cleared whatever the outcome, so entries of an earlier polygon can't pass for the result of
    // a failed run. Reference size and parameters stay.
    set.Clear();
    if (result.outcome == TracerOutcome::Traced)
        ReadTracerDxf(result.output, flags, set);
    return result;
}

bool PolygonToSegments(std::span<const ContourVertex> vertices, std::int32_t width, std::int32_t height,
                       std::vector<CContourSegment>& segments, float& area, const TracerCall& call,
                       TracerResult* result)
{
    // The last vertex repeats the first and is left out. The check for an empty span keeps the
    // unsigned subtraction from wrapping round. With no vertex or just one, the function returns
    // before it writes `result`.
    const std::size_t n = vertices.empty() ? 0 : vertices.size() - 1;
    if (n == 0)
        return false;
    // The highest point, the leftmost of equals, is a corner of any polygon: the tracer keeps its first point.
    std::size_t start = 0;
    // For the square (0, 0), (10, 0), (10, 10), (0, 10) the search moves to (10, 10) and then to
    // (0, 10), which is as high but further left. The points are then sent as (0, 10), (0, 0),
    // (10, 0), (10, 10).
    for (std::size_t i = 1; i < n; ++i)
        if (vertices[i].y > vertices[start].y ||
            (vertices[i].y == vertices[start].y && vertices[i].x < vertices[start].x))
            start = i;
    std::vector<float> points;
    points.reserve(n * 2);
    for (std::size_t k = 0; k < n; ++k) {
        const ContourVertex& v = vertices[(start + k) % n];
        points.push_back(v.x);
        points.push_back(v.y);
    }
    CContourSet traced;
    TracerResult run = TraceWithContourTracer(points, width, height, traced, 0, call);
    // Handed over before the check for entries, so the caller can tell a tracer that could not run
    // from one that gave no outline.
    if (result)
        *result = std::move(run);
    if (traced.entries.empty())
        return false;
    // Largest first; the chords and arcs are derived from the end points as the set was built.
    CContourEntry& largest = traced.entries.front();
    segments = std::move(largest.segments);
    area = largest.area;
    return true;
}

} // namespace ov::app
