/*
 * Writes the text for an edge-to-edge layout in three stages: the rounded corners of each active
 * entry, the merged vertical lines, then the horizontal ones, beginning and ending at the low
 * corner of the first ordered entry. One running pen position links the stages, since every routed
 * move starts from it. A corner gets its hanger by leaving out the middle of its arc, while the
 * straight lines get theirs from the perforation setting, which is therefore sent only after the
 * corners.
 */
#include "ovbatch/cutter/shared_edges.h"

#include "ovbatch/cutter/router.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace ov::cutter {
namespace {

constexpr int kWidestHalfAngle = 450;

// Angles run from the positive Y axis towards positive X: radius 100 at 300 tenths gives offsets X
// 50 and Y 87. `single` chooses float arithmetic, which can round to another step than double.
StepPoint on_arc(const CornerArc& corner, double tenths, bool single)
{
    if (single) {
        const float phi = static_cast<float>(tenths) * std::numbers::pi_v<float> / 1800.0f;
        const float r = static_cast<float>(corner.radius);
        return {corner.centre_x + static_cast<int>(r * std::sin(phi) + 0.5f),
                corner.centre_y + static_cast<int>(r * std::cos(phi) + 0.5f)};
    }
    const double phi = tenths * std::numbers::pi / 1800.0;
    return {corner.centre_x + static_cast<int>(corner.radius * std::sin(phi) + 0.5),
            corner.centre_y + static_cast<int>(corner.radius * std::cos(phi) + 0.5)};
}

std::string yx(StepPoint p)
{
    return fmt::format("{},{}", p.y, p.x);
}

} // namespace

// Half the hanger over the radius is an angle in radians, turned into tenths of a degree: 26 steps
// on radius 127 give 58.65, rounded to 59. The upper limit keeps the cast within int.
int hanger_half_angle(int hanger_steps, int radius)
{
    if (radius == 0)
        return 0;
    const float pi = 4 * std::atan(1.0f);
    return static_cast<int>(
        std::min(static_cast<float>(hanger_steps) * 900.0f / (static_cast<float>(radius) * pi) + 0.5f,
                 static_cast<float>(INT32_MAX / 2)));
}

void cut_shared_edges(CommandSink& sink, const CutJobRecord& record)
{
    const int hanger = up_to_steps(record.hanger_size_in);
    const int spacing = std::min(up_to_steps(record.hanger_spacing_in), kLongestPerforation);
    const StepBox& first = record.entries[record.order.front()].box;
    const StepPoint home{first.min_x, first.min_y};
    sink.send(fmt::format("M{},{},", home.y, home.x));
    StepPoint position = home;

    if (!record.corners.empty()) {
        // Corner 0 is reached by a routed move; the others lie along the sides of the same box.
        constexpr StepPoint kToSharpCorner[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        for (const int e : record.order) {
            if (!record.entries[e].active)
                continue;
            for (int j = 0; j < 4; ++j) {
                const CornerArc& corner = record.corners[4 * e + j];
                const int r = corner.radius;
                const int delta = hanger_half_angle(hanger, r);
                const int middle = (corner.start_angle + corner.end_angle) / 2;
                const StepPoint s = on_arc(corner, corner.start_angle, true);
                const StepPoint e_point = on_arc(corner, corner.end_angle, true);
                const StepPoint sharp{s.x + kToSharpCorner[j].x * r, s.y + kToSharpCorner[j].y * r};
                // A skipped corner sends nothing, so `position` stays where the pen last stopped.
                if (delta > kWidestHalfAngle)
                    continue;
                const StepPoint p1 = on_arc(corner, middle - delta, true);
                const StepPoint p2 = on_arc(corner, middle + delta, true);
                // For an arc from 0 to 900 with half-angle 59, the gap edges lie at 391 and 509
                // and the arc middles at 195.5 and 704.5; dividing by 2.0 keeps that half.
                const StepPoint m1 = on_arc(corner, (corner.start_angle + middle - delta) / 2.0, false);
                const StepPoint m2 = on_arc(corner, (corner.end_angle + middle + delta) / 2.0, false);
                if (j == 0)
                    route_pen_up_between_entries(sink, record, position, sharp);
                else
                    sink.send("M" + yx(sharp) + ",");
                sink.send(fmt::format("WP0,{},{},{},0,", yx(p1), yx(m1), yx(s)));
                sink.send("M" + yx(sharp) + ",");
                sink.send(fmt::format("WP0,{},{},{},0,", yx(p2), yx(m2), yx(e_point)));
                position = e_point;
                if (j == 3) {
                    position = {e_point.x - r, e_point.y};
                    sink.send("M" + yx(position) + ",");
                }
            }
        }
    }

    sink.send(fmt::format("L100,1,{},{}{}", spacing, hanger, kEtx));
    const auto cut_line = [&](StepPoint from, StepPoint to) {
        route_pen_up_between_entries(sink, record, position, from);
        sink.send("D" + yx(to) + kEtx);
        position = to;
    };
    const EdgeLineSet& vertical = *record.vertical_edges;
    for (const EdgeSegment& line : vertical.segments) {
        // A line from Y 100 to 300 within limits 0 to 500 is 100 from the low limit and 200 from
        // the high one, so it is cut from 300 to 100. Horizontal lines use the opposite test: the
        // same numbers in X are cut from 100 to 300.
        if (line.a.y - vertical.low_y >= vertical.high_y - line.b.y)
            cut_line(line.a, line.b);
        else
            cut_line(line.b, line.a);
    }
    const EdgeLineSet& horizontal = *record.horizontal_edges;
    for (const EdgeSegment& line : horizontal.segments) {
        if (line.a.x - horizontal.low_x <= horizontal.high_x - line.b.x)
            cut_line(line.a, line.b);
        else
            cut_line(line.b, line.a);
    }
    route_pen_up_between_entries(sink, record, position, home);
    sink.send(fmt::format("L0{}", kEtx));
}

} // namespace ov::cutter
