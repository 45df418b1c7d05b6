/*
 * Models the colour that one chart step prints over its square of drives and searches that square
 * for the cheapest point. StepSurface interpolates between the patches, FitCost turns the colour
 * at a point into one number, and minimise lets the simplex search compare those numbers. The
 * search itself knows no bounds: leaving the unit square is only made expensive.
 */
#include "profilekit/gray/step_fit.h"

#include "numerics/simplex.h"
#include "profilekit/encoding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ov::profilekit {
namespace {

constexpr double kTolerance = 1e-7;
/// The weight of everything that must not happen at all.
constexpr double kForbidden = 1000;
/// A hue error of one radian counts like a chroma error of 12.
constexpr double kHueWeight = 144;
/// Below half a unit of chroma, a hue means nothing.
constexpr double kLeastChroma = 0.5;
constexpr double kInkLimit = 383;

double squared(double value)
{
    return value * value;
}

double colour_cost(const Patch& colour, Tint target)
{
    const auto units = [](float sample) { return (static_cast<double>(sample) - kLabNeutral) / kLabChromaUnit; };
    const double a = units(colour.a), b = units(colour.b);
    const double target_a = units(target.a), target_b = units(target.b);
    const double target_chroma = std::hypot(target_a, target_b);
    if (target_chroma <= kLeastChroma)
        return squared(a - target_a) + squared(b - target_b);
    // The remainder brings the difference into -pi to pi, so hues of 179 and -179 degrees are 2
    // degrees apart and not 358.
    const double hue_error = std::remainder(std::atan2(b, a) - std::atan2(target_b, target_a), 2 * std::numbers::pi);
    return kHueWeight * squared(hue_error) + squared(std::hypot(a, b) - target_chroma);
}

double ink_cost(const GrayStep& step, FitPoint point)
{
    // Only the part above the limit costs anything: a total of 483 adds 1000 * (100 / 383)^2,
    // about 68, and a total of 383 adds nothing.
    const double range = graded_drive_range(step);
    const double total = std::min(255.0, point.u * range) + step.gray_level + std::min(255.0, point.v * range);
    return kForbidden * squared(std::max(total - kInkLimit, 0.0) / kInkLimit);
}

} // namespace

// The same nodes place the patches in both directions: patch (row, column) lies at v = nodes[row]
// and u = nodes[column].
StepSurface::StepSurface(const GrayStep& step, const std::vector<float>& nodes) : nodes_(nodes)
{
    using numerics::Spline;
    for (int row = 0; row < std::ssize(nodes); ++row) {
        const auto along_row = [&](float Patch::*channel, Spline::Shape shape) {
            std::vector<float> values;
            for (int column = 0; column < std::ssize(nodes); ++column)
                values.push_back(step.at(row, column).*channel);
            return Spline(nodes, values, shape);
        };
        rows_.push_back({along_row(&Patch::l, Spline::Shape::Cubic), along_row(&Patch::a, Spline::Shape::Linear),
                         along_row(&Patch::b, Spline::Shape::Linear)});
    }
}

Patch StepSurface::at(FitPoint point) const
{
    // Leaving the first and last node out of the search keeps `upper` between 1 and the last
    // index. With nodes 0, 0.5 and 1, a v of 1 gives upper = 2 and a share of 1, not an index past
    // the end. At least two nodes are needed.
    const std::size_t upper = std::upper_bound(nodes_.begin() + 1, nodes_.end() - 1, point.v) - nodes_.begin();
    const double share = (point.v - nodes_[upper - 1]) / (nodes_[upper] - nodes_[upper - 1]);
    const auto across_rows = [&](numerics::Spline Row::*channel) {
        const double low = (rows_[upper - 1].*channel)(point.u);
        return static_cast<float>(low + share * ((rows_[upper].*channel)(point.u) - low));
    };
    return {across_rows(&Row::l), across_rows(&Row::a), across_rows(&Row::b)};
}

double FitCost::operator()(const StepSurface& surface, FitPoint point) const
{
    // The surface is only read inside the square. A point at u = 1.1 gets the cost of u = 1 plus
    // 1000 * 0.1^2 = 10, which leads the search back.
    const FitPoint inside{std::clamp(point.u, 0.0, 1.0), std::clamp(point.v, 0.0, 1.0)};
    const Patch colour = surface.at(inside);
    double cost = colour_cost(colour, target);
    cost += smoothness * (squared(inside.u - previous.u) + squared(inside.v - previous.v));
    if (ink_limited)
        cost += ink_cost(*ink_limited, inside);
    // Lightness is not divided into Lab units here, as a and b are in colour_cost, so an excess of
    // 1 already adds 1000.
    if (l_ceiling && colour.l > *l_ceiling)
        cost += kForbidden * squared(colour.l - *l_ceiling);
    return cost + kForbidden * (squared(point.u - inside.u) + squared(point.v - inside.v));
}

FitPoint minimise(const StepSurface& surface, const FitCost& cost, const std::array<FitPoint, 3>& triangle)
{
    std::vector<numerics::Vertex> vertices;
    for (const FitPoint& corner : triangle)
        vertices.push_back({corner.u, corner.v});
    // The corners must not lie on one line, or the simplex could never leave it. The best point is
    // returned without clamping.
    const auto objective = [&](std::span<const double> point) { return cost(surface, {point[0], point[1]}); };
    const numerics::Vertex best = numerics::simplex_minimize(objective, std::move(vertices), kTolerance).point;
    return {best[0], best[1]};
}

} // namespace ov::profilekit
