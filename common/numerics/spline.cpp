/*
 * Evaluates curves through knots, cubic where second derivatives are given and straight otherwise.
 * The searching spline_eval and the stepping SplineWalk differ in how they pick an interval, but
 * both leave the arithmetic to value_in and so agree exactly. Spline owns copies of its knots,
 * computes the derivatives once on construction, and finds positions from values by root finding.
 */
#include "numerics/spline.h"

#include "numerics/brent.h"

#include <algorithm>
#include <stdexcept>

namespace ov::numerics {

namespace {

/// The index of the first knot of the interval that serves `position`.
std::size_t interval_of(std::span<const float> x, double position)
{
    const bool ascending = x.front() <= x.back();
    const auto reached = [&](float knot) { return ascending ? knot <= position : knot >= position; };
    // Leaving out both end knots sends positions beyond them to the first or last interval. For
    // knots 0, 1, 2 position 1 gives interval 1, and -5 gives 0. There must be two knots.
    return std::partition_point(x.begin() + 1, x.end() - 1, reached) - x.begin() - 1;
}

float value_in(std::span<const float> x, std::span<const float> y, std::span<const float> y2, double position,
               std::size_t low)
{
    const std::size_t high = low + 1;
    const double width = double{x[high]} - x[low];
    // Coinciding knots would divide by zero below.
    if (width == 0)
        return y[low];

    // For falling knots the width and both differences change sign together, so the shares stay
    // the same.
    const double a = (x[high] - position) / width;
    const double b = (position - x[low]) / width;
    double value = a * y[low] + b * y[high];
    if (!y2.empty())
        value += ((a * a * a - a) * y2[low] + (b * b * b - b) * y2[high]) * width * width / 6;
    return static_cast<float>(value);
}

} // namespace

void spline_second_derivs(std::span<const float> x, std::span<const float> y, std::span<float> y2)
{
    std::fill(y2.begin(), y2.end(), 0.0f);
    const std::size_t count = x.size();
    if (count < 3)
        return;

    // Forward elimination leaves in y2[i] the factor of the next unknown and in u[i] the constant
    // part. Knots 0, 1, 2 with values 0, 1, 4 give share 0.5, bend 2, pivot 2, and so -0.25 and 3.
    std::vector<double> u(count);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const float before = x[i] - x[i - 1];
        const float after = x[i + 1] - x[i];
        // Knots that coincide end one natural spline and start the next.
        if (before == 0 || after == 0)
            continue;
        const float width = x[i + 1] - x[i - 1];
        const float share = before / width;
        const float bend = (y[i + 1] - y[i]) / after - (y[i] - y[i - 1]) / before;
        const double pivot = double{share} * y2[i - 1] + 2;
        y2[i] = static_cast<float>((share - 1) / pivot);
        u[i] = (6.0 * bend / width - share * u[i - 1]) / pivot;
    }
    // Runs backwards because each derivative needs the one after it; the last stays zero. A
    // skipped knot has zero in both arrays and so ends at zero too.
    for (std::size_t i = count - 1; i-- > 0;)
        y2[i] = static_cast<float>(y2[i] * y2[i + 1] + u[i]);
}

float spline_eval(std::span<const float> x, std::span<const float> y, std::span<const float> y2, double position)
{
    if (x.size() == 1)
        return y[0];
    return value_in(x, y, y2, position, interval_of(x, position));
}

SplineWalk::SplineWalk(std::span<const float> x, std::span<const float> y, std::span<const float> y2)
    : x_(x), y_(y), y2_(y2), ascending_(x.front() <= x.back())
{
}

float SplineWalk::operator()(double position)
{
    if (x_.size() == 1)
        return y_[0];
    // Over falling knots rising positions would move the interval backwards, which low_ cannot do,
    // so these are searched.
    if (!ascending_)
        return value_in(x_, y_, y2_, position, interval_of(x_, position));
    // The interval is that of the last knot reached, as the search takes it, but for the last knot.
    while (low_ + 2 < x_.size() && x_[low_ + 1] <= position)
        ++low_;
    return value_in(x_, y_, y2_, position, low_);
}

Spline::Spline(std::span<const float> x, std::span<const float> y, Shape shape)
    : x_(x.begin(), x.end()), y_(y.begin(), y.end())
{
    if (x.empty() || x.size() != y.size())
        throw std::invalid_argument("A spline needs knots with both coordinates.");
    if (shape == Shape::Cubic) {
        // A linear curve leaves y2_ empty, which value_in takes as the polyline.
        y2_.resize(x.size());
        spline_second_derivs(x_, y_, y2_);
    }
}

std::optional<float> Spline::position_of(double target, double low, double high, double tolerance) const
{
    return find_root([&](double position) { return (*this)(position)-target; }, low, high, tolerance);
}

std::optional<float> Spline::position_of(double target, double tolerance) const
{
    return position_of(target, x_.front(), x_.back(), tolerance);
}

} // namespace ov::numerics
