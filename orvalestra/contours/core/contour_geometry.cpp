/*
 * Does the numeric work on outlines: flattening curves and arcs, measuring and nesting polylines,
 * offsetting, and wrapping in a convex hull. CBezierFlattener halves a curve until each piece is
 * flat enough and collects points in curve order. BuildContourSet goes from polylines to entries
 * whose segments DeriveSegment completes, using SortByAreaDescending and WindingNumber for the
 * nesting. FlattenContour and DeriveSegment share arc_of, so both see the same circle for the same
 * end points and bulge. Closed polygons pass between these functions with their first point
 * repeated at the end.
 */
#include "contours/core/contour_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <polyclipping/clipper.hpp>

namespace ov::app {
namespace {

constexpr float kNegligible = 1e-5f;
/// Offsetting works in tenths of a pixel.
constexpr double kOffsetScale = 10.0;
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;
/// No arc of a sane contour needs more; a damaged document could ask for billions.
constexpr double kMaxArcSteps = 1 << 14;

ContourPoint operator-(ContourPoint a, ContourPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

ContourPoint midpoint(ContourPoint a, ContourPoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float cross(ContourPoint u, ContourPoint v)
{
    return u.x * v.y - u.y * v.x;
}

float dot(ContourPoint u, ContourPoint v)
{
    return u.x * v.x + u.y * v.y;
}

bool finite(ContourPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

/// Equal but for a relative difference of 1e-5.
bool coincide(float u, float v)
{
    // The smaller size sets the allowance, so a coordinate of 0 coincides only with exactly 0,
    // while 100000 and 100001 still match.
    return std::fabs(u - v) * 100000.0f <= std::min(std::fabs(u), std::fabs(v));
}

bool coincide(ContourPoint a, ContourPoint b)
{
    return coincide(a.x, b.x) && coincide(a.y, b.y);
}

// Angles are radians seen from the centre, theta1 at the start point and theta2 at the end point.
// A clockwise arc has theta2 below theta1, and neither is brought back into a full turn.
struct Arc {
    ContourPoint middle;
    ContourPoint centre;
    float radius = 0;
    float theta1 = 0;
    float theta2 = 0;
};

/// The circular arc from `start` to `end` whose bulge is `bulge`; nothing for a chord of no length.
std::optional<Arc> arc_of(ContourPoint start, ContourPoint end, float bulge)
{
    const ContourPoint chord = end - start;
    const float length = std::sqrt(dot(chord, chord));
    if (!(length > 0))
        return std::nullopt;
    // The bulge is the tangent of a quarter of the sweep, so this is half the sweep. From (0, 0)
    // to (2, 0) with bulge 1 it is a quarter turn: sagitta is 1, apart about 0, the middle (1,
    // -1), the centre about (1, 0), and the angles run from about -pi to 0.
    const float half_angle = 2.0f * std::atan(std::fabs(bulge));
    const float sagitta = std::fabs(bulge) * length / 2.0f;
    const float apart = std::tan(std::numbers::pi_v<float> / 2.0f - half_angle) * length / 2.0f;
    // Seen along the chord, a counterclockwise arc bulges out on the right.
    const float side = bulge > 0 ? 1.0f : -1.0f;
    const ContourPoint right{chord.y / length * side, -chord.x / length * side};
    const ContourPoint mid = midpoint(start, end);

    Arc arc;
    arc.middle = {mid.x + right.x * sagitta, mid.y + right.y * sagitta};
    arc.centre = {mid.x - right.x * apart, mid.y - right.y * apart};
    arc.radius = apart + sagitta;
    const float phi = std::atan2(arc.middle.y - arc.centre.y, arc.middle.x - arc.centre.x);
    arc.theta1 = bulge > 0 ? phi - half_angle : phi + half_angle;
    arc.theta2 = bulge > 0 ? phi + half_angle : phi - half_angle;
    return arc;
}

} // namespace

void DeriveSegment(CContourSegment& s)
{
    s.m_dx = s.x2 - s.x1;
    s.m_dy = s.y2 - s.y1;
    // Dividing by the squared length makes a dot product with m_uvect the fraction along the
    // chord: the chord (3, 4) gives (0.12, 0.16), and its product with the chord is 1.
    const float squared = s.m_dx * s.m_dx + s.m_dy * s.m_dy;
    // Some paths end with a segment of no length; its chord has no direction.
    s.m_uvect[0] = squared > 0 ? s.m_dx / squared : 0.0f;
    s.m_uvect[1] = squared > 0 ? s.m_dy / squared : 0.0f;
    if (!s.is_arc())
        return;
    const auto arc = arc_of({s.x1, s.y1}, {s.x2, s.y2}, s.bulge);
    // An arc of no length collapses to its start point, with radius and angles 0.
    const Arc none{.middle = {s.x1, s.y1}, .centre = {s.x1, s.y1}};
    const Arc& a = arc ? *arc : none;
    s.x3 = a.middle.x;
    s.y3 = a.middle.y;
    s.cx = a.centre.x;
    s.cy = a.centre.y;
    s.R = a.radius;
    s.theta1 = a.theta1;
    s.theta2 = a.theta2;
}

CBezierFlattener::CBezierFlattener(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3)
    : p0_(p0), p1_(p1), p2_(p2), p3_(p3)
{
}

bool CBezierFlattener::Flatten(float tolerance)
{
    output_.clear();
    if (!finite(p0_) || !finite(p1_) || !finite(p2_) || !finite(p3_) || !std::isfinite(tolerance))
        return false;
    // Subdivide appends only the end of each accepted piece, so the curve's start has to be put in
    // here.
    output_.push_back(p0_);
    if (coincide(p0_, p3_) && coincide(p0_, p1_) && coincide(p3_, p2_))
        return true;
    squared_tolerance_ = tolerance * tolerance;
    Subdivide(p0_, p1_, p2_, p3_, 0);
    return true;
}

void CBezierFlattener::Subdivide(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3, int depth)
{
    // A closed loop has no chord to measure against, so it is halved first.
    const bool loop = depth == 0 && coincide(p0, p3);
    if (!loop) {
        const ContourPoint d = p3 - p0;
        // A member because AddChordExtrema divides by it; the recursion overwrites it, so it holds
        // good only until the next Subdivide.
        squared_chord_ = dot(d, d);
        float error = 0;
        if (squared_chord_ > kNegligible) {
            const float a = cross(p1 - p0, d) / squared_chord_;
            const float b = cross(p2 - p0, d) / squared_chord_;
            if (std::fabs(a) > kNegligible || std::fabs(b) > kNegligible) {
                // Larger and smaller in size: a curve and its mirror image stray from their chords alike.
                const bool a_larger = std::fabs(a) >= std::fabs(b);
                const float larger = a_larger ? a : b;
                const float ratio = a_larger ? b / a : a / b;
                // Estimates how far the curve strays from its chord, in chord lengths. With a
                // chord of 100 pixels and both control points 10 off on the same side, ratio is 1,
                // f is 0.75 * 0.1 = 0.075 and error is 56.25, the square of 7.5 pixels.
                const float f = ((ratio + 3.180556f) * 0.072f * ratio + 0.449f) * larger;
                error = f * f * squared_chord_;
            }
        }
        // A chord of negligible length leaves error at 0 and is accepted here; the depth limit
        // ends the halving when the tolerance is not met.
        if (squared_tolerance_ >= error || depth >= kMaxDepth) {
            AddChordExtrema(p0, p1, p2, p3);
            output_.push_back(p3);
            return;
        }
    }
    const ContourPoint p01 = midpoint(p0, p1);
    const ContourPoint p12 = midpoint(p1, p2);
    const ContourPoint p23 = midpoint(p2, p3);
    const ContourPoint p012 = midpoint(p01, p12);
    const ContourPoint p123 = midpoint(p12, p23);
    const ContourPoint middle = midpoint(p012, p123);
    // The first half goes first because the output is in curve order.
    Subdivide(p0, p01, p012, middle, depth + 1);
    Subdivide(middle, p123, p23, p3, depth + 1);
}

// Where the curve, seen along its chord, runs out beyond the chord's start or end, a point on the chord's line keeps
// that extent in the polyline.
void CBezierFlattener::AddChordExtrema(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3)
{
    if (!(squared_chord_ > 0))
        return;
    const ContourPoint d = p3 - p0;
    // Positions of the inner control points along the chord, 0 at its start and 1 at its end. The
    // curve's own position is then a cubic in t with the controls 0, a, b and 1, which along
    // evaluates.
    const float a = dot(p1 - p0, d) / squared_chord_;
    const float b = dot(p2 - p0, d) / squared_chord_;
    // Discriminant of that cubic's derivative; t1 and t2 are its roots, where the curve turns back
    // along the chord. For a = -0.5 and b = 0.5, q is 1.25 and t2 about 0.19, where along gives
    // about -0.14: a point 14 percent of the chord before its start.
    float q = a * a - a * b + b * b - a;
    if (q > -1e-6f)
        q = std::max(q, 0.0f);
    if (q < 0)
        return;
    const float s = std::sqrt(q);
    const float t1 = (2 * a - b - s) / (3 * (a - b) + 1);
    const float t2 = (2 * a - b + s) / (3 * (a - b) + 1);
    const auto along = [a, b](float t) { return t * (3 * (1 - t) * (a - (a - b) * t) + t * t); };
    const auto append = [&](float t) {
        const ContourPoint point{p0.x + along(t) * d.x, p0.y + along(t) * d.y};
        // When 3 * (a - b) + 1 is 0, the root is infinite or not a number, and the point is
        // dropped.
        if (finite(point))
            output_.push_back(point);
    };
    if (b >= a) {
        if (a < 0)
            append(t2);
        if (b > 1)
            append(t1);
    } else if (a < 0) {
        append(t2);
    } else if (b <= 1) {
        if (s > 0) {
            if (along(t1) > 1)
                append(t1);
            if (along(t2) < 0)
                append(t2);
        }
    } else {
        append(t1);
    }
}

void SortByAreaDescending(std::span<ContourPolyline> polylines, std::span<std::int32_t> parallel)
{
    for (std::size_t i = 1; i < polylines.size(); ++i) {
        for (std::size_t j = i; j > 0 && polylines[j - 1].area < polylines[j].area; --j) {
            std::swap(polylines[j - 1], polylines[j]);
            // An empty parallel fails this bound check and is left alone.
            if (j < parallel.size())
                std::swap(parallel[j - 1], parallel[j]);
        }
    }
}

// The order of steps matters: areas first, since filter and sort use them; then the filter, since
// nesting reads each first vertex; then the sort, since parents are numbered by sorted position.
void BuildContourSet(std::vector<ContourPolyline> polylines, std::int32_t flags, CContourSet& set)
{
    const bool keep_interiors = (flags & kKeepInteriors) != 0;
    for (ContourPolyline& polyline : polylines) {
        float sum = 0;
        for (std::int32_t k = 0; k < polyline.n(); ++k) {
            const ContourVertex& here = polyline.vertices[static_cast<std::size_t>(k)];
            const ContourVertex& next = polyline.vertices[static_cast<std::size_t>(k) + 1];
            // Signed area under each edge, bulges left out. The counterclockwise square from (0,
            // 0) to (10, 10) sums to -100, giving sign 1 and area 100.
            sum += (here.y + next.y) / 2 * (next.x - here.x);
        }
        polyline.sign = sum < 0 ? 1 : -1;
        polyline.area = std::fabs(sum);
        polyline.keep = 1;
        polyline.parent = 0;
    }
    // An open line needs no area to be cut.
    std::erase_if(polylines,
                  [](const ContourPolyline& p) { return p.closed ? p.n() < 3 || !(p.area > 0) : p.n() < 2; });

    SortByAreaDescending(polylines, {});

    for (std::size_t i = 0; i < polylines.size(); ++i) {
        for (std::size_t j = 0; j < polylines.size(); ++j) {
            if (j == i)
                continue;
            const ContourVertex& first = polylines[j].vertices.front();
            if (WindingNumber({first.x, first.y}, polylines[i].vertices) != 0) {
                // Polylines run from large to small, so the last match, the smallest one around j,
                // is what stays. The number is the position plus 1, with 0 for outermost.
                polylines[j].parent = static_cast<std::int32_t>(i) + 1;
                // Interiors are either all kept or all dropped, so a parent number still points at
                // the right entry of the finished set.
                if (!keep_interiors)
                    polylines[j].keep = 0;
            }
        }
    }

    set.type = 0;
    set.entries.clear();
    for (const ContourPolyline& polyline : polylines) {
        if (!polyline.keep)
            continue;
        CContourEntry entry;
        entry.interior = polyline.parent;
        entry.isClosed = polyline.closed;
        entry.id = polyline.id;
        entry.area = polyline.area;
        entry.sign = polyline.sign;
        for (std::size_t k = 0; k + 1 < polyline.vertices.size(); ++k) {
            const ContourVertex& from = polyline.vertices[k];
            const ContourVertex& to = polyline.vertices[k + 1];
            CContourSegment segment{.x1 = from.x, .y1 = from.y, .x2 = to.x, .y2 = to.y, .bulge = from.bulge};
            DeriveSegment(segment);
            entry.segments.push_back(segment);
        }
        set.entries.push_back(std::move(entry));
    }
}

std::int32_t WindingNumber(ContourPoint point, std::span<const ContourVertex> vertices)
{
    std::int32_t winding = 0;
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
        const ContourVertex& a = vertices[k];
        const ContourVertex& b = vertices[k + 1];
        const float c = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
        // The product is cut to a whole number: below 1 in size the point counts as on the edge's line.
        const bool left = c >= 1.0f;
        const bool right = c <= -1.0f;
        // Upward and downward edges both include only their lower end, so a vertex level with the
        // point is not counted twice. In the counterclockwise square of side 10, the point (5, 5)
        // gets c = 50 from the right edge and winding 1; (9.95, 5) gets about 0.5 there and ends
        // with 0.
        if (a.y <= point.y && b.y > point.y && left)
            ++winding;
        else if (a.y > point.y && b.y <= point.y && right)
            --winding;
    }
    return winding;
}

// Uses the share of dy in |dx| + |dy| in place of an arctangent, which keeps the order of
// directions: (-1, 1) gives u = 0.5 and 135, (1, -1) gives u = -0.5 and 315. Equal points give 0.
float PseudoAngle(ContourPoint a, ContourPoint b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float sum = std::fabs(dx) + std::fabs(dy);
    const float u = sum <= kNegligible ? 0.0f : dy / sum;
    if (dx < 0)
        return (2 - u) * 90;
    if (dy < 0)
        return (u + 4) * 90;
    return u * 90;
}

// Gift wrapping in place: position m takes the next hull point, and no edge may have a smaller
// angle than the edge before. For the corners (0, 0), (10, 0), (10, 10), (0, 10), the start is
// (10, 0), the edges have angles 90, 180, 270 and 360, and 4 is returned.
std::int32_t ConvexHull(std::span<ContourVertex> vertices, std::int32_t n)
{
    if (n < 1 || vertices.size() < static_cast<std::size_t>(n) + 1)
        return 1;
    const auto at = [&](std::int32_t i) -> ContourVertex& { return vertices[static_cast<std::size_t>(i)]; };
    const auto point = [&](std::int32_t i) { return ContourPoint{at(i).x, at(i).y}; };

    std::int32_t start = 0;
    for (std::int32_t i = 1; i < n; ++i)
        if (at(i).y <= at(start).y)
            start = i;
    // The spare slot holds a copy of the start, so that the walk can find its way back to it as
    // candidate n.
    at(n) = at(start);
    std::swap(at(0), at(start));
    if (n < 2)
        return 1;

    std::int32_t chosen = 1;
    float chosen_angle = PseudoAngle(point(0), point(1));
    for (std::int32_t i = 2; i < n; ++i) {
        const float angle = PseudoAngle(point(0), point(i));
        if (angle <= chosen_angle)
            chosen = i, chosen_angle = angle;
    }
    for (std::int32_t m = 1; m < n; ++m) {
        std::swap(at(m), at(chosen));
        const float bound = chosen_angle;
        chosen = -1;
        for (std::int32_t i = m + 1; i <= n; ++i) {
            float angle = PseudoAngle(point(m), point(i));
            // The last edge may run level into the start, which is then a whole turn round, not a new start.
            if (i == n && angle == 0)
                angle = 360;
            if (angle >= bound && (chosen < 0 || angle <= chosen_angle))
                chosen = i, chosen_angle = angle;
        }
        if (chosen == n)
            return m + 1;
        if (chosen < 0)
            return 1;
    }
    return 1;
}

std::vector<ContourVertex> FlattenContour(std::span<const CContourSegment> segments, float tolerance)
{
    std::vector<ContourVertex> out;
    if (segments.empty())
        return {ContourVertex{}};
    for (const CContourSegment& s : segments) {
        out.push_back({.x = s.x1, .y = s.y1});
        // Splits only when the arc rises more than the tolerance above its chord: with tolerance 1
        // and bulge 0.5 the chord must be longer than 4, where the rise is 0.5 * 4 / 2 = 1. The
        // test for 0 comes first to avoid dividing by a straight segment's bulge.
        const float chord = (s.x2 - s.x1) * (s.x2 - s.x1) + (s.y2 - s.y1) * (s.y2 - s.y1);
        if (s.bulge == 0 || !(chord > (2 * tolerance / s.bulge) * (2 * tolerance / s.bulge)))
            continue;
        // The arc follows from the end points and the bulge, whatever a document says of its radius and angles.
        const auto arc = arc_of({s.x1, s.y1}, {s.x2, s.y2}, s.bulge);
        if (!arc)
            continue;
        const double radius = arc->radius;
        // Half the angle over which a chord strays by exactly the tolerance. For radius 100 and
        // tolerance 1 it is about 0.1415, so a half circle wants 11.1, hence 12 steps.
        const double half_step = std::acos(std::clamp((radius - tolerance) / radius, -1.0, 1.0));
        const double span = s.bulge > 0 ? arc->theta2 - arc->theta1 : arc->theta1 - arc->theta2;
        const double wanted = std::ceil(span / (2 * half_step));
        const int steps = static_cast<int>(std::isnan(wanted) ? 2.0 : std::clamp(wanted, 2.0, kMaxArcSteps));
        const double step = (static_cast<double>(arc->theta2) - arc->theta1) / steps;
        // Only inner points are added; the arc's end comes as the start of the next segment, or
        // from the closing copy.
        for (int i = 1; i < steps; ++i) {
            const double angle = arc->theta1 + i * step;
            out.push_back({.x = static_cast<float>(arc->centre.x + radius * std::cos(angle)),
                           .y = static_cast<float>(arc->centre.y + radius * std::sin(angle))});
        }
    }
    out.push_back(out.front());
    return out;
}

std::vector<std::vector<ContourVertex>> OffsetPolygon(std::span<const ContourVertex> vertices, double delta)
{
    using ClipperLib::cInt;
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    ClipperLib::Path path;
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
        const double x = vertices[k].x * kOffsetScale + 0.5;
        const double y = vertices[k].y * kOffsetScale + 0.5;
        // Converting a value outside the range of int32 is undefined, and NaN fails the comparison
        // too, so one such vertex gives up the whole polygon.
        if (!(std::fabs(x) < kLimit && std::fabs(y) < kLimit))
            return {};
        path.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    if (path.empty() || !std::isfinite(delta))
        return {};

    ClipperLib::Paths solution;
    ClipperLib::ClipperOffset offsetter(kMiterLimit, kArcTolerance);
    // Clipper closes the path itself, which is why the loop above left out the closing copy.
    offsetter.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    offsetter.Execute(solution, delta * kOffsetScale);

    std::vector<std::vector<ContourVertex>> polygons;
    for (const ClipperLib::Path& polygon : solution) {
        if (polygon.empty())
            continue;
        std::vector<ContourVertex> out;
        for (const ClipperLib::IntPoint& p : polygon)
            out.push_back({.x = static_cast<float>(static_cast<double>(p.X) * (1 / kOffsetScale)),
                           .y = static_cast<float>(static_cast<double>(p.Y) * (1 / kOffsetScale))});
        out.push_back(out.front());
        polygons.push_back(std::move(out));
    }
    return polygons;
}

} // namespace ov::app
