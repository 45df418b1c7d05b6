// Curves through knots: the natural cubic spline, and the polyline as its special case.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace ov::numerics {

/// Fills `y2` for the natural spline through the knots, whose `x` run in one direction. The three are equally long.
void spline_second_derivs(std::span<const float> x, std::span<const float> y, std::span<float> y2);

/// The value at `position`; outside the knots the nearest interval is continued. An empty `y2` gives the polyline.
/// There must be a knot. Where knots share their `x`, the curve jumps.
float spline_eval(std::span<const float> x, std::span<const float> y, std::span<const float> y2, double position);

/// The values of `spline_eval` at positions that never decrease, each interval found from the one before: a table
/// of many entries is made without a search for each.
class SplineWalk {
public:
    /// The knots must outlive the walk.
    SplineWalk(std::span<const float> x, std::span<const float> y, std::span<const float> y2);
    /// `position` is no smaller than the one before.
    float operator()(double position);

private:
    std::span<const float> x_;
    std::span<const float> y_;
    std::span<const float> y2_;
    bool ascending_;
    std::size_t low_ = 0;
};

/// A curve that owns its knots.
class Spline {
public:
    enum class Shape { Cubic, Linear };

    /// Throws std::invalid_argument unless there is a knot, and as many `y` as `x`.
    Spline(std::span<const float> x, std::span<const float> y, Shape shape = Shape::Cubic);

    std::span<const float> x() const { return x_; }
    std::span<const float> y() const { return y_; }

    float operator()(double position) const { return spline_eval(x_, y_, y2_, position); }
    /// The same values, for positions that never decrease. The spline must outlive the walk.
    SplineWalk walk() const { return {x_, y_, y2_}; }

    /// The position between `low` and `high` at which the curve has the value `target`, as find_root finds it.
    std::optional<float> position_of(double target, double low, double high, double tolerance) const;
    /// The same between the first and the last knot.
    std::optional<float> position_of(double target, double tolerance) const;

private:
    std::vector<float> x_;
    std::vector<float> y_;
    std::vector<float> y2_;
};

} // namespace ov::numerics
