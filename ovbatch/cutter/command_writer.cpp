/*
 * Turns shapes in inches into the cutter's text commands, in whole steps with y before x, and
 * sends them to a sink. Contour paths are written piece by piece through a PathText while a
 * CutConditionScope holds the path's perforation and condition; the scope must outlive the text's
 * finish, since its end sends the commands that undo them. Rectangles, rounded rectangles and
 * ellipses go out in one send between the start and end of a perforation.
 */
#include "ovbatch/cutter/command_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace ov::cutter {
namespace {

constexpr int kBusyPolls = 300;
constexpr std::chrono::milliseconds kBusyPause(100);
constexpr int kBusyBit = 1;

std::string command(std::string text)
{
    text += kEtx;
    return text;
}

/// The number that an answer begins with, read from at most `width` characters.
std::optional<int> answer_number(const std::optional<std::string>& answer, std::size_t width)
{
    if (!answer)
        return std::nullopt;
    return leading_number<int>(std::string_view(*answer).substr(0, width));
}

/// Hanger spacing and size for the perforation command, in steps.
struct Perforation {
    int spacing = 0;
    int size = 0;
};

// A size of zero means no perforation, whatever the spacing. Lengths round up and only the spacing
// is capped: 200 in is 50800 steps and becomes 32767, while a size of 0.01 in is 2.54 steps and
// becomes 3.
Perforation request_perforation(float spacing_in, float size_in)
{
    if (size_in == 0.0f)
        return {};
    return {std::min(up_to_steps(spacing_in), kLongestPerforation), up_to_steps(size_in)};
}

void start_perforation(CommandSink& sink, Perforation perforation)
{
    if (perforation.size != 0)
        sink.send(command(fmt::format("L100,1,{},{}", perforation.spacing, perforation.size)));
}

void end_perforation(CommandSink& sink, Perforation perforation)
{
    if (perforation.size != 0)
        sink.send(command("L0"));
}

struct GrownBox {
    int x0, x1, y0, y1;
};

GrownBox grown(const ShapeBox& box, float spread_in)
{
    return {to_steps(box.left - spread_in), to_steps(box.right + spread_in), to_steps(box.top - spread_in),
            to_steps(box.bottom + spread_in)};
}

} // namespace

// A perforation stored with the path wins over the hanger arguments and is already in steps; the
// arguments count only where the path has no size of its own.
CutConditionScope::CutConditionScope(CommandSink& sink, const ContourPath& path, float hanger_spacing_in,
                                     float hanger_size_in)
    : sink_(sink)
{
    Perforation perforation;
    if (path.perforation_size != ContourPath::kUnset)
        perforation = {std::min(path.perforation_spacing, kLongestPerforation), path.perforation_size};
    else
        perforation = request_perforation(hanger_spacing_in, hanger_size_in);
    hanger_size_ = perforation.size;
    start_perforation(sink_, perforation);

    if (path.condition == ContourPath::kUnset)
        return;
    // A job file cannot be asked: it gets the path's condition, and nothing to restore.
    if (sink_.can_ask()) {
        wait_cutter_idle(sink_);
        sink_.send(command("TC13"));
        // An answer without a leading number leaves the saved condition unset, and then nothing is
        // restored.
        saved_condition_ = answer_number(sink_.receive(7), 6).value_or(ContourPath::kUnset);
    }
    sink_.send(command(fmt::format("TC3,{}", path.condition)));
}

// Declared noexcept(false) because the sends may throw CutterLost, which would end the program
// from an ordinary destructor. A throw during unwinding would end it too, hence the early return.
CutConditionScope::~CutConditionScope() noexcept(false)
{
    // A send that failed already is on its way up; the cutter is not told more.
    if (std::uncaught_exceptions() > 0)
        return;
    if (hanger_size_ != 0)
        sink_.send(command("L0"));
    if (saved_condition_ != ContourPath::kUnset) {
        wait_cutter_idle(sink_);
        sink_.send(command(fmt::format("TC3,{}", saved_condition_)));
    }
}

int wait_cutter_idle(CommandSink& sink)
{
    if (!sink.can_ask())
        return kBusyPolls;
    for (int left = kBusyPolls; left > 0; --left) {
        sink.send(command("V"));
        // No answer, or one without a number, reads as 0 and so as idle; 3 has the busy bit set, 2
        // has not.
        const int status = answer_number(sink.receive(6), 5).value_or(0);
        sink.trace(stderr, fmt::format("{},{:x} ", left, status));
        if ((status & kBusyBit) == 0)
            return left;
        std::this_thread::sleep_for(kBusyPause);
    }
    return 0;
}

// Pieces go out whole. Sending before the text reaches 65534 bytes leaves room for the ETX that
// finish adds; an early send carries no ETX, so the path runs on in the next.
void PathText::append(std::string_view piece)
{
    if (text_.size() + piece.size() >= kBufferBytes) {
        sink_.send(text_);
        text_.clear();
    }
    text_ += piece;
}

void PathText::finish()
{
    text_ += kEtx;
    sink_.send(text_);
    text_.clear();
}

std::string yx(InchPoint point)
{
    return fmt::format("{},{}", to_steps(point.y), to_steps(point.x));
}

void write_arc_segments(PathText& text, const ContourPath& path, std::size_t first, std::size_t count)
{
    const std::size_t n = path.segments.size();
    text.append("M" + yx(path.segments[first].start));
    // The open command decides the joint: a line after a line adds only its point to the D, and an
    // arc after a line closes the D with ETX first. Line, line, arc gives My,x,Dy,x,y,x, then ETX,
    // then WP1.
    char last = 'M';
    for (std::size_t k = 0; k < count; ++k) {
        const ArcSegment& segment = path.segments[(first + k) % n];
        bool arc = false;
        if (segment.bulge != 0) {
            // An arc whose height over its chord is under a step is cut as a line.
            const float dx = (segment.end.x - segment.start.x) * kStepsPerInch;
            const float dy = (segment.end.y - segment.start.y) * kStepsPerInch;
            // The height is |bulge| times half the chord, so it reaches a step at a chord of 2 /
            // |bulge|: with a bulge of 0.5 a chord of 4 steps is an arc, one of 3 a line.
            const float limit = 2 / std::fabs(segment.bulge);
            arc = limit * limit <= dx * dx + dy * dy;
        }
        if (!arc) {
            text.append((last == 'D' ? "," : ",D") + yx(segment.end));
            last = 'D';
        } else {
            text.append(fmt::format("{}WP1,{},{},{},0", last == 'D' ? std::string(1, kEtx) : ",", yx(segment.start),
                                    yx(segment.middle), yx(segment.end)));
            last = 'W';
        }
    }
}

// Neighbouring curves share a point, so 7 points make 2 curves. The test for empty keeps size() -
// 1 from wrapping.
std::size_t curve_count(const ContourPath& path)
{
    return path.points.empty() ? 0 : (path.points.size() - 1) / 3;
}

void write_curves(PathText& text, const ContourPath& path, std::size_t first, std::size_t count)
{
    const std::size_t curves = curve_count(path);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (first + k) % curves;
        text.append(fmt::format("BZ{},{},{},{},{},", k == 0 ? 0 : 1, yx(path.points[3 * i]), yx(path.points[3 * i + 1]),
                                yx(path.points[3 * i + 2]), yx(path.points[3 * i + 3])));
    }
}

void cut_contours_in_order(CommandSink& sink, const CutContourSet& set, float hanger_spacing_in, float hanger_size_in)
{
    for (const ContourPath& path : set.paths) {
        const CutConditionScope scope(sink, path, hanger_spacing_in, hanger_size_in);
        PathText text(sink);
        if (set.has_arc_segments()) {
            const std::size_t n = path.segments.size();
            if (n == 0)
                continue;
            // An open path leaves its last segment out: of 4 segments 3 are cut.
            write_arc_segments(text, path, 0, path.closed ? n : n - 1);
        } else {
            if (curve_count(path) == 0)
                continue;
            write_curves(text, path, 0, curve_count(path));
        }
        text.finish();
    }
}

// The hanger size comes before the spacing here, the other way round from request_perforation and
// cut_contours_in_order.
void cut_rectangle(CommandSink& sink, const ShapeBox& box, float spread_in, float hanger_size_in,
                   float hanger_spacing_in)
{
    const auto [x0, x1, y0, y1] = grown(box, spread_in);
    const Perforation perforation = request_perforation(hanger_spacing_in, hanger_size_in);
    start_perforation(sink, perforation);
    sink.send(command(fmt::format("M{},{},D{},{},{},{},{},{},{},{}", y1, x0, y1, x1, y0, x1, y0, x0, y1, x0)));
    end_perforation(sink, perforation);
}

void cut_rounded_rectangle(CommandSink& sink, const ShapeBox& box, float radius_in, float spread_in,
                           float hanger_size_in, float hanger_spacing_in)
{
    const auto [x0, x1, y0, y1] = grown(box, spread_in);
    // Corners cannot overlap: a box of 100 by 60 steps turns a radius of 45 into 30. The inner max
    // gives 0 for a box that a negative spread turned inside out, as clamp needs an upper bound
    // not below its lower one.
    const int r = std::clamp(to_steps(radius_in), 0, std::max(std::min(x1 - x0, y1 - y0), 0) / 2);
    const Perforation perforation = request_perforation(hanger_spacing_in, hanger_size_in);
    start_perforation(sink, perforation);
    const char etx = kEtx;
    // Each side ends where the next corner starts, and each quarter arc is a W of its own between
    // two ETX.
    sink.send(fmt::format("M{},{},D{},{}{}W{},{},{},{},0,900,0,D{},{}{}W{},{},{},{},900,1800,0,D{},{}{}"
                          "W{},{},{},{},1800,2700,0,D{},{}{}W{},{},{},{},2700,3600,0{}",
                          y1, x0 + r, y1, x1 - r, etx, y1 - r, x1 - r, r, r, y0 + r, x1, etx, y0 + r, x1 - r, r, r, y0,
                          x0 + r, etx, y0 + r, x0 + r, r, r, y1 - r, x0, etx, y1 - r, x0 + r, r, r, etx));
    end_perforation(sink, perforation);
}

void cut_ellipse(CommandSink& sink, const ShapeBox& box, float spread_in, float hanger_size_in, float hanger_spacing_in)
{
    const auto [x0, x1, y0, y1] = grown(box, spread_in);
    const int cx = static_cast<int>(static_cast<float>(x0 + x1) * 0.5f + 0.5f);
    const int cy = static_cast<int>(static_cast<float>(y0 + y1) * 0.5f + 0.5f);
    const int w = x1 - x0;
    const int t = y1 - y0;
    const int a = static_cast<int>(w * 0.5 + 0.5);
    const int b = static_cast<int>(t * 0.5 + 0.5);
    const Perforation perforation = request_perforation(hanger_spacing_in, hanger_size_in);
    start_perforation(sink, perforation);
    // The longer half goes first and the last number turns it: 100 by 60 steps sends 50,30 with
    // 900, 60 by 100 sends 50,30 with 0.
    if (t < w)
        sink.send(command(fmt::format("){},{},{},{},{},{},{},{},0", 0, cy, cx, a, b, 0, 3600, 900)));
    else
        sink.send(command(fmt::format("){},{},{},{},{},{},{},{},0", 0, cy, cx, b, a, 0, 3600, 0)));
    end_perforation(sink, perforation);
}

} // namespace ov::cutter
