/*
 * Searches a function of one variable for a root or a minimum without needing its derivative. Both
 * searches keep a bracket and a few of the best points, try a fast step from a curve through those
 * points, and fall back to a sure but slower step when the fast one can't be trusted: halving for
 * a root, the golden section for a minimum. Each round calls the function once, and the number of
 * rounds is limited.
 */
#include "numerics/brent.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ov::numerics {

namespace {

constexpr int kMaxSteps = 100;
constexpr double kFloatRounding = 6e-8;
constexpr double kZeroAtEnd = 1e-6;
constexpr double kGoldenSection = 0.381966;
// Keeps the smallest step above 0 when the best position is 0, where a tolerance relative to the
// position vanishes.
constexpr double kSmallestTolerance = 1e-10;

struct Point {
    double x;
    double y;
};

/// A step as a fraction with a numerator of 0 or more, so that it can be judged before anything is divided.
struct Step {
    double numerator;
    double denominator;

    // Moves the sign to the denominator: of(-3, 2) gives 3 / -2. The quotient stays the same.
    static Step of(double numerator, double denominator)
    {
        return {std::abs(numerator), numerator > 0 ? denominator : -denominator};
    }
};

Point end_point(const Function& f, double x)
{
    const double y = f(x);
    // A value this close counts as exactly 0, so find_root ends in its first round. Only the ends
    // are treated so, not the points tried later.
    return {x, std::abs(y) < kZeroAtEnd ? 0 : y};
}

/// From `best` to the root of the inverse parabola through the points, or of the secant if two are the same.
Step step_to_root(Point previous, Point best, Point opposite)
{
    const double width = opposite.x - best.x;
    // The caller makes sure that |previous.y| is above |best.y|, so this does not divide by 0. For
    // the secant, best (2, 1) and opposite (0, -3) give width -2 and s -1/3, so the step is -0.5,
    // to the root at 1.5.
    const double s = best.y / previous.y;
    if (previous.x == opposite.x)
        return Step::of(width * s, s - 1);
    const double q = previous.y / opposite.y;
    const double r = best.y / opposite.y;
    return Step::of(s * (width * q * (q - r) - (best.x - previous.x) * (r - 1)), (1 - q) * (r - 1) * (s - 1));
}

/// From `best` to the vertex of the parabola through the points; nothing if they lie on a line.
std::optional<double> step_to_vertex(Point best, Point second, Point third)
{
    const double r = (best.x - second.x) * (best.y - third.y);
    const double q = (best.x - third.x) * (best.y - second.y);
    // Also true while points coincide, as at the start of find_minimum. For best (1, 1), second
    // (0, 4) and third (4, 4), r is -3 and q is 9; the step is 24 / 24 = 1, to the vertex at 2.
    if (q == r)
        return std::nullopt;
    return ((best.x - second.x) * r - (best.x - third.x) * q) / (2 * (q - r));
}

} // namespace

std::optional<double> find_root(const Function& f, double low, double high, double tolerance)
{
    Point previous = end_point(f, low);
    Point best = end_point(f, high);
    Point opposite = best;
    const double nearer_end = std::abs(previous.y) < std::abs(best.y) ? low : high;
    bool crossed = false;
    double step = 0;
    double step_before = 0;

    for (int i = 0; i < kMaxSteps; ++i) {
        // Equal signs mean that `opposite` no longer encloses the root with `best`; the previous
        // point takes its place. The first round always comes here unless the high end is 0, since
        // `opposite` starts as a copy of `best`.
        if (best.y * opposite.y > 0) {
            opposite = previous;
            step = step_before = best.x - previous.x;
        }
        crossed = crossed || best.y * opposite.y <= 0;
        // Keeps `best` the point with the smaller |f|, from which the next step starts.
        if (std::abs(opposite.y) < std::abs(best.y)) {
            previous = best;
            std::swap(best, opposite);
        }

        const double least_step = kFloatRounding * std::abs(best.x) + tolerance;
        const double half = (opposite.x - best.x) / 2;
        if (std::abs(half) <= least_step || best.y == 0)
            return crossed ? best.x : nearer_end;

        // Interpolation is trusted while it stays well inside the bracket and its steps keep shrinking.
        bool interpolated = false;
        if (std::abs(step_before) >= least_step && std::abs(previous.y) > std::abs(best.y)) {
            const auto [p, q] = step_to_root(previous, best, opposite);
            // p is 0 or more, so q must have the sign of `half`: the step must lead into the
            // bracket. It must also stay below three quarters of the bracket's width and half the
            // step before last. If q is 0 the test fails, so p / q is not computed.
            interpolated = 2 * p < std::min(3 * half * q - std::abs(least_step * q), std::abs(step_before * q));
            if (interpolated)
                step_before = std::exchange(step, p / q);
        }
        if (!interpolated)
            step = step_before = half;

        previous = best;
        // Moves by at least least_step towards `opposite`. A smaller step could creep up to the
        // root from one side without ever closing the bracket.
        best.x += std::abs(step) > least_step ? step : std::copysign(least_step, half);
        best.y = f(best.x);
    }
    return std::nullopt;
}

Minimum find_minimum(const Function& f, double low, double middle, double high, double tolerance)
{
    if (low > high)
        std::swap(low, high);
    Point best{middle, f(middle)};
    Point second = best;
    Point third = best;
    double step = 0;
    double step_before = 0;

    for (int i = 0; i < kMaxSteps; ++i) {
        const double centre = (low + high) / 2;
        const double least_step = tolerance * std::abs(best.x) + kSmallestTolerance;
        // True once both ends of the bracket are within 2 * least_step of the best point.
        if (std::abs(best.x - centre) <= 2 * least_step - (high - low) / 2)
            break;

        const auto jump = std::abs(step_before) > least_step ? step_to_vertex(best, second, third) : std::nullopt;
        const double vertex = best.x + jump.value_or(0);
        if (jump && std::abs(*jump) < std::abs(step_before) / 2 && low < vertex && vertex < high) {
            // A trial almost on an end would tell little, so the step becomes least_step towards
            // the centre.
            const bool near_end = std::min(vertex - low, high - vertex) < 2 * least_step;
            step_before = std::exchange(step, near_end ? std::copysign(least_step, centre - best.x) : *jump);
        } else {
            // Goes into the larger part of the bracket: with 0 to 10 and the best at 4, that part
            // is 6 wide and the step is about 2.29.
            step_before = (best.x >= centre ? low : high) - best.x;
            step = kGoldenSection * step_before;
        }

        const double x = best.x + (std::abs(step) >= least_step ? step : std::copysign(least_step, step));
        const Point trial{x, f(x)};
        // The trial is the new best, so the old best becomes the end on the side away from it, and
        // the older points move down one place.
        if (trial.y <= best.y) {
            (trial.x >= best.x ? low : high) = best.x;
            third = std::exchange(second, std::exchange(best, trial));
            continue;
        }
        (trial.x < best.x ? low : high) = trial.x;
        // The trial was worse and has become an end. It still replaces `second` or `third` if it
        // is lower or if they are only copies of better points, so that the next parabola has
        // three distinct points.
        if (trial.y <= second.y || second.x == best.x)
            third = std::exchange(second, trial);
        else if (trial.y <= third.y || third.x == best.x || third.x == second.x)
            third = trial;
    }
    return {best.x, best.y};
}

} // namespace ov::numerics
