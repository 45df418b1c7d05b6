/*
 * Makes, joins and bends the curves and lookup tables of the ink path. Points and entries are
 * computed in floating point and go through `round_to_u16`, which keeps overshoot within 16 bits.
 * Curves have 256 points; `spline_curve_table` spreads them to full tables, and `compose` merges
 * two steps into one lookup.
 */
#include "gateways/ink/curves/table.h"

#include "numerics/rounding.h"
#include "numerics/spline.h"

#include <algorithm>
#include <numeric>

namespace ov::ink {

using numerics::round_to_u16;

namespace {

constexpr double kLastPoint = kCurvePoints - 1;

/// The weighted harmonic mean of the slopes on both sides, and level at a turn: then a cubic cannot overshoot.
double slope_at(std::span<const Knot> knots, std::size_t index)
{
    const auto width = [&](std::size_t i) { return static_cast<double>(knots[i + 1].point - knots[i].point); };
    const auto slope = [&](std::size_t i) { return (knots[i + 1].value - knots[i].value) / width(i); };
    // An end knot has one neighbour and takes the straight slope towards it, so at least two knots
    // are needed.
    if (index == 0)
        return slope(0);
    if (index + 1 == knots.size())
        return slope(index - 1);
    // Also catches a level side, whose slope of 0 would be a divisor below.
    if (slope(index - 1) * slope(index) <= 0)
        return 0;
    // The narrower side weighs more. With equal widths and slopes 1 and 3 the result is 6 / (3 +
    // 1) = 1.5, nearer to the gentler slope than the plain mean of 2.
    const double before = 2 * width(index) + width(index - 1);
    const double after = width(index) + 2 * width(index - 1);
    return (before + after) / (before / slope(index - 1) + after / slope(index));
}

} // namespace

Table make_table(const std::function<double(int)>& entry, int size)
{
    Table table(size);
    for (int i = 0; i < size; ++i)
        table[i] = round_to_u16(entry(i));
    return table;
}

Table identity_table()
{
    Table table(kFullInk + 1);
    std::iota(table.begin(), table.end(), 0);
    return table;
}

Curve identity_curve()
{
    return curve_of(std::identity());
}

Table table_of(const UnitFunction& function)
{
    // 65535 / 51 gives 1285 pieces, so the function is called 1286 times instead of once per
    // entry.
    constexpr int kPiece = 51;
    static_assert(kFullInk % kPiece == 0);
    Table table(kFullInk + 1);
    double from = kFullInk * function(0);
    for (int start = 0; start < kFullInk; start += kPiece) {
        const double to = kFullInk * function(static_cast<double>(start + kPiece) / kFullInk);
        // The end is included so that the last piece reaches entry 65535; elsewhere the next piece
        // writes the shared entry again.
        for (int i = 0; i <= kPiece; ++i)
            table[start + i] = round_to_u16(from + (to - from) * i / kPiece);
        from = to;
    }
    return table;
}

Curve curve_of(const UnitFunction& function)
{
    Curve curve;
    for (int point = 0; point < kCurvePoints; ++point)
        curve[point] = round_to_u16(kFullInk * function(point / kLastPoint));
    return curve;
}

Table compose(std::span<const std::uint16_t> first, const Table& second)
{
    // The result is as long as `first`. Lookups are unchecked, so `second` must have an entry for
    // every value in `first`.
    Table table(first.size());
    std::transform(first.begin(), first.end(), table.begin(), [&](std::uint16_t value) { return second[value]; });
    return table;
}

Table spline_curve_table(std::span<const std::uint16_t> points, Rounding rounding, int size)
{
    std::vector<float> x(points.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(i / (x.size() - 1.0));
    const numerics::Spline spline(x, std::vector<float>(points.begin(), points.end()));
    // Taking off half turns rounding to nearest into rounding down: 10.7 becomes 10.2 and ends as
    // 10.
    const double lowering = rounding == Rounding::Down ? 0.5 : 0;
    numerics::SplineWalk curve = spline.walk();
    return make_table([&](int i) { return curve(i / (size - 1.0)) - lowering; }, size);
}

Table make_ink_density_table(int percent)
{
    // At 80 percent, 65535 becomes 52428. At 150 percent, everything from 43690 up is held at full
    // ink.
    return make_table([percent](int i) { return i * percent * 0.01; });
}

Curve curve_through(std::span<const Knot> knots)
{
    // Points that no pair of knots covers stay 0.
    Curve curve{};
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Knot from = knots[i];
        const Knot to = knots[i + 1];
        const double width = to.point - from.point;
        // `t` runs from 0 to 1 across the stretch, so slopes per point are multiplied by its
        // width. Knots must have rising points, or the width is no divisor.
        const double leaving = slope_at(knots, i) * width;
        const double arriving = slope_at(knots, i + 1) * width;
        for (int point = from.point; point <= to.point; ++point) {
            const double t = (point - from.point) / width;
            // The first part eases from one value to the other; the second bends it to the slopes
            // and vanishes at both ends, so each knot is met exactly.
            curve[point] = round_to_u16(from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
                                        t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    return curve;
}

double bend(double x, double middle)
{
    // Multiplies the odds x / (1 - x) by those of `middle`: with 0.25, half way gives 0.25 and
    // 0.75 gives 0.5. `middle` must lie strictly between 0 and 1.
    return x * middle / (x * middle + (1 - x) * (1 - middle));
}

Curve bent_curve(int middle, int end)
{
    // Point 128 is a little past half way.
    const double odds = 127.0 / 128 * middle / (end - middle);
    return curve_of([=](double x) { return bend(x, odds / (1 + odds)) * end / kFullInk; });
}

} // namespace ov::ink
