/*
 * Turns a bitmap or a polygon into DXF outlines on standard output. parse() checks the whole
 * command line first, and its settings choose the way: with -f the polygon is read, thinned by
 * SimplifyClosedPolygon() and written by this process; without it PotraceArguments() rewrites the
 * options and potrace takes the place of this process. Complaints about the command line go
 * through usage(), which throws, so nothing is read or written before the options have passed.
 */
#include "converters/contourtracer/contourtracer.h"

#include "platform/fd.h"
#include "platform/options.h"
#include "platform/process.h"
#include "platform/stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace ov::contourtracer {
namespace {

constexpr char kUsage[] = "usage: contourtracer -b dxf [-f] [-a CORNER] [-O TOLERANCE] [-k BLACK] [-t AREA] -o - -";
constexpr double kDefaultTolerance = 0.2;

// An empty optional means that the option was not given. The corner and the black level stay text
// because they are only handed on.
struct Settings {
    bool polygon = false;
    std::optional<std::string> corner;
    std::optional<double> tolerance;
    std::optional<std::string> black;
    std::optional<double> area;
};

[[noreturn]] void usage(const std::string& problem)
{
    throw ProgramError(ExitCode::Usage, fmt::format("contourtracer: {}\n{}\n", problem, kUsage));
}

// The whole argument must be one finite number: "0.5" passes, while "0.5x", "inf" and an empty
// text end in usage().
double number(const Option& option)
{
    double value = 0;
    const std::string& text = option.argument;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        usage(fmt::format("-{} takes a number, not \"{}\"", option.letter, text));
    return value;
}

Settings parse(const Arguments& arguments)
{
    Settings settings;
    bool dxf = false;
    bool to_output = false;
    OptionScanner scanner(arguments, "b:fa:O:k:t:o:");
    while (const std::optional<Option> option = scanner.getopt()) {
        switch (option->letter) {
        case 'b':
            if (option->argument != "dxf")
                usage(fmt::format("the only backend is dxf, not \"{}\"", option->argument));
            dxf = true;
            break;
        case 'f':
            settings.polygon = true;
            break;
        case 'a':
            // Called for its check alone; potrace gets the number just as it was typed.
            number(*option);
            settings.corner = option->argument;
            break;
        case 'O':
            settings.tolerance = number(*option);
            if (*settings.tolerance < 0)
                usage("the tolerance cannot be negative");
            break;
        case 'k':
            number(*option);
            settings.black = option->argument;
            break;
        case 't':
            settings.area = number(*option);
            break;
        case 'o':
            if (option->argument != "-")
                usage("the output goes to standard output, \"-o -\"");
            to_output = true;
            break;
        default:
            usage("unknown option or missing value");
        }
    }
    const std::span<const std::string> rest = scanner.remaining();
    if (rest.size() != 1 || rest[0] != "-")
        usage("the input comes from standard input, \"-\"");
    if (!dxf || !to_output)
        usage("-b dxf and -o - are needed");
    // Checked after the loop, so that the order of the options makes no difference.
    if (settings.polygon && (settings.black || settings.area))
        usage("-k and -t are for bitmaps, not for a polygon (-f)");
    return settings;
}

/// Douglas-Peucker over points first to last of `points`, which are both kept.
void keep_within(std::span<const float> c, std::size_t first, std::size_t last, std::size_t n, double tolerance,
                 std::vector<bool>& kept)
{
    // Neighbouring points have nothing between them, which ends the recursion.
    if (last <= first + 1)
        return;
    // Index n wraps round to point 0, so the closing edge needs no copy of the first point: with n
    // = 4 the chain is 0, 1, 2, 3, 0.
    const auto x = [&](std::size_t i) { return static_cast<double>(c[(i % n) * 2]); };
    const auto y = [&](std::size_t i) { return static_cast<double>(c[(i % n) * 2 + 1]); };
    const double dx = x(last) - x(first);
    const double dy = y(last) - y(first);
    const double length2 = dx * dx + dy * dy;
    double furthest = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        // The distance to the segment between the two ends, or to the one point where they meet.
        double px = x(i) - x(first);
        double py = y(i) - y(first);
        if (length2 > 0) {
            // The clamp keeps the nearest spot on the segment and off the line beyond it. From (0,
            // 0) to (10, 0), the point (13, 4) has t = 1.3, cut to 1, which leaves (3, 4) and a
            // distance of 5.
            const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
            px -= t * dx;
            py -= t * dy;
        }
        const double distance = std::hypot(px, py);
        if (distance > furthest) {
            furthest = distance;
            at = i;
        }
    }
    // A point at exactly the tolerance is still dropped, along with all others between the two
    // ends.
    if (furthest <= tolerance)
        return;
    // With a tolerance of 0 or more, the split point lies strictly between the ends, so both
    // halves are shorter than the whole and the recursion comes to an end.
    kept[at % n] = true;
    keep_within(c, first, at, n, tolerance, kept);
    keep_within(c, at, last, n, tolerance, kept);
}

int trace_polygon(const Settings& settings)
{
    InputStream in(kStandardInput);
    TracerPolygon polygon;
    try {
        polygon = read_tracer_polygon(in);
    } catch (const StreamError& error) {
        // Input that is no polygon ends with the same exit code as a wrong option.
        throw ProgramError(ExitCode::Usage, fmt::format("contourtracer: no polygon on the input: {}\n", error.what()));
    }
    const std::vector<std::size_t> kept =
        SimplifyClosedPolygon(polygon.coordinates, settings.tolerance.value_or(kDefaultTolerance));
    TracerPolyline polyline;
    for (const std::size_t i : kept)
        polyline.push_back({polygon.coordinates[i * 2], polygon.coordinates[i * 2 + 1], 0});
    // The text is complete before any of it is written, so an error up to here leaves standard
    // output empty.
    const std::string dxf = write_tracer_dxf({&polyline, 1}, polygon.width, polygon.height);
    OutputStream out(kStandardOutput);
    out.write(dxf);
    out.flush();
    return 0;
}

} // namespace

// Take (0, 0), (2, 0), (4, 0), (4, 4), (0, 4) with tolerance 0.2. Point 3 is furthest from point 0
// and splits the chain; point 2, 2.83 off the diagonal, splits the first half, and point 4 is kept
// likewise in the second. Point 1 lies on the line from 0 to 2 and goes, so the result is 0, 2, 3,
// 4.
std::vector<std::size_t> SimplifyClosedPolygon(std::span<const float> coordinates, double tolerance)
{
    const std::size_t n = coordinates.size() / 2;
    if (n == 0)
        return {};
    std::vector<bool> kept(n, false);
    // Point 0 is both ends of the chain, and keep_within() marks only points in between, so it has
    // to be marked here.
    kept[0] = true;
    // The closed chain runs from the first point round to itself; its first split is at the point furthest away.
    keep_within(coordinates, 0, n, n, tolerance, kept);
    std::vector<std::size_t> points;
    for (std::size_t i = 0; i < n; ++i)
        if (kept[i])
            points.push_back(i);
    return points;
}

std::vector<std::string> PotraceArguments(const Arguments& arguments)
{
    const Settings settings = parse(arguments);
    if (settings.polygon)
        usage("-f takes a polygon, which potrace does not trace");
    std::vector<std::string> potrace = {"-b", "dxf"};
    if (settings.corner)
        potrace.insert(potrace.end(), {"-a", *settings.corner});
    // Without -O potrace applies its own default; kDefaultTolerance is for polygons only.
    if (settings.tolerance)
        potrace.insert(potrace.end(), {"-O", fmt::format("{}", *settings.tolerance)});
    if (settings.black)
        potrace.insert(potrace.end(), {"-k", *settings.black});
    // potrace counts its speckles in whole pixels, in an int: a larger size keeps nothing, as the largest does.
    if (settings.area) {
        // The clamp must come before the cast, because converting a double outside the range of
        // int is undefined. So -5 becomes 0, 2.7 becomes 2 and 1e12 becomes 2147483647.
        const double area = std::clamp(*settings.area, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
        potrace.insert(potrace.end(), {"-t", fmt::format("{}", static_cast<int>(area))});
    }
    potrace.insert(potrace.end(), {"-o", "-", "-"});
    return potrace;
}

int run(const Arguments& arguments)
{
    const Settings settings = parse(arguments);
    if (settings.polygon)
        return trace_polygon(settings);
    const std::vector<std::string> potrace = PotraceArguments(arguments);
    try {
        replace_process("potrace", potrace);
    } catch (const std::system_error& error) {
        // Shells use the same code, 127, for a command that is not found.
        throw ProgramError(ExitCode::NoPotrace,
                           fmt::format("contourtracer: cannot run potrace: {}\n", error.code().message()));
    }
    // Reached only if replace_process() comes back without throwing, and then reported as a
    // failure.
    return 1;
}

} // namespace ov::contourtracer
