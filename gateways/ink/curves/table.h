// Curves of 256 points, as they are stored, and the tables in which the rows look them up.
#pragma once

#include "gateways/ink/inks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ov::ink {

inline constexpr int kCurvePoints = 256;
/// From an 8-bit value to the same in 16 bits.
inline constexpr int kByteToWord = 257;

using Curve = std::array<std::uint16_t, kCurvePoints>;
/// An entry for each 16-bit value, or for each 8-bit value where those are looked up.
using Table = std::vector<std::uint16_t>;
/// From 0..1 to 0..1.
using UnitFunction = std::function<double(double)>;

/// Entry i is `entry(i)`, rounded and kept within 16 bits.
Table make_table(const std::function<double(int)>& entry, int size = kFullInk + 1);
Table identity_table();
Curve identity_curve();
/// Follows a smooth function in short straight pieces.
Table table_of(const UnitFunction& function);
Curve curve_of(const UnitFunction& function);

/// `first`, then `second`.
Table compose(std::span<const std::uint16_t> first, const Table& second);

enum class Rounding { Nearest, Down };

/// The natural cubic spline through equally spaced points, kept within 16 bits.
Table spline_curve_table(std::span<const std::uint16_t> points, Rounding rounding = Rounding::Nearest,
                         int size = kFullInk + 1);

/// Scales every amount of ink to `percent`.
Table make_ink_density_table(int percent);

struct Knot {
    int point;
    int value;
};

/// A smooth curve that turns only at knots, so it never overshoots. They run from point 0 to point 255.
Curve curve_through(std::span<const Knot> knots);

/// The plainest bend from 0 to 1 that is at `middle` half way along.
double bend(double x, double middle);
/// A bend from 0 through `middle` at point 128 to `end`.
Curve bent_curve(int middle, int end);

} // namespace ov::ink
