// The contour tracer, a program of its own beside the layout program: it traces a bitmap's outlines, or smooths one
// polygon, and answers with DXF polylines, which become contour sets here.
#pragma once

#include "contours/core/contour_geometry.h"
#include "platform/bytes.h"
#include "platform/fd.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ov::app {

/// The tracer of the product folder.
std::filesystem::path ContourTracerProgram();

/// How a run of the tracer ended.
enum class TracerOutcome {
    Traced,
    /// The tracer, or the program it hands bitmaps to, cannot be started.
    CannotRun,
    /// It ran and said no.
    Failed,
    /// The run was stopped from outside and the tracer killed.
    Cancelled,
};

struct TracerResult {
    TracerOutcome outcome = TracerOutcome::Traced;
    /// What the tracer said on its standard error, or why it could not be started; empty after a trace.
    std::string message;
    /// The tracer's standard output.
    std::string output;
    /// How the tracer ended when it ran and said no: its exit code, or 128 and the signal that ended it.
    int exit_code = 0;
};

/// Where the tracer is, and who may stop a run. A raised interrupter kills the tracer at once.
struct TracerCall {
    std::filesystem::path program = ContourTracerProgram();
    const Interrupter* cancel = nullptr;
    /// Where a bitmap run that could not start or failed says so, with the tracer's own words; nowhere when unset.
    std::function<void(const std::string& line)> debug_log;
};

/// One run: `input` goes to the tracer's standard input while its output is read, and the input is closed after its
/// last byte, so that a tracer that reads to the end of its input ends.
TracerResult RunContourTracer(const TracerCall& call, const std::vector<std::string>& arguments, ByteView input);

/// Fills `set` with the closed polylines of the tracer's DXF, as `BuildContourSet` makes them (`kKeepInteriors` in
/// `flags` keeps those inside others); each polyline's `id` is its place in the output.
void ReadTracerDxf(std::string_view dxf, std::int32_t flags, CContourSet& set);

/// Traces a Windows bitmap file image of a picture's mask.
class CPOTraceRunner {
public:
    explicit CPOTraceRunner(TracerCall call = {}) : call_(std::move(call)) {}

    /// The tracer's arguments for a bitmap: DXF, corner threshold 1.0, curve tolerance 0.1, the black level and the
    /// smallest area kept, from standard input to standard output.
    static std::vector<std::string> Arguments(float minimal_area, float threshold);

    /// Fills `set` with the outlines, holes kept as interior contours. True when the tracer wrote anything; false, with
    /// `set` untouched, when it could not run, failed or was stopped.
    bool Run(CContourSet& set, ByteView bitmap, float minimal_area, float threshold);
    const TracerResult& Result() const { return result_; }

private:
    TracerCall call_;
    TracerResult result_;
};

/// The tracer's arguments for a polygon: simplified within 0.2 pixel.
std::vector<std::string> PolygonTracerArguments();

/// That the polygon tracer of `call` cannot be started, with its command line.
std::string PolygonTracerCannotRunMessage(const TracerCall& call);
/// Tells standard error so.
void SayPolygonTracerCannotRun(const TracerCall& call);

/// Smooths the polygon `points` (x, y, x, y, ...) of a bitmap of `width` × `height` and fills `set` with the result.
/// A tracer that cannot be started says nothing here: the caller, which may run it for many polygons, tells it once.
TracerResult TraceWithContourTracer(std::span<const float> points, std::int32_t width, std::int32_t height,
                                    CContourSet& set, std::int32_t flags, const TracerCall& call = {});

/// The segments of the largest contour the tracer makes of a closed polygon (n + 1 vertices), started at its highest
/// point (the leftmost of equals), with its area. False, the outputs untouched, when the tracer gave none.
bool PolygonToSegments(std::span<const ContourVertex> vertices, std::int32_t width, std::int32_t height,
                       std::vector<CContourSegment>& segments, float& area, const TracerCall& call = {},
                       TracerResult* result = nullptr);

} // namespace ov::app
