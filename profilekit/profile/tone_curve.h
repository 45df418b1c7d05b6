// One curve of a profile, 'curv' or 'para': a tag of its own, or an element of a LUT tag.
#pragma once

#include "formats/byte_io.h"

#include <optional>

namespace ov::profilekit {

/// 16-bit values at evenly spaced inputs.
using Table = std::vector<std::uint16_t>;

/// The entries with which a curve that is a formula is sampled.
inline constexpr std::size_t kSampledCurveSize = 4096;

struct ToneCurve {
    /// At least two entries, or none for a formula.
    Table table;
    /// The formula is a power of the input when `function` is absent, else that parametric function.
    double gamma = 1;
    std::optional<int> function;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;

    bool operator==(const ToneCurve&) const = default;

    /// From 0..1 to 0..65535.
    double operator()(double x) const;
    std::vector<float> sampled(std::size_t count) const;
    Table sampled16(std::size_t count) const;
    /// The input (0..65535) that gives each of `count` evenly spaced outputs, or the end that comes closest.
    std::vector<float> sampled_inverse(std::size_t count) const;
};

/// Throws icBadTag for another type.
ToneCurve read_tone_curve(ByteReader& in);
/// The curves of a LUT tag start on multiples of four.
void skip_to_next_curve(ByteReader& in);
/// Of a parametric function; throws icBadTag for an unknown one.
int parameter_count(int function);

/// Linear interpolation at a position counted in entries.
template <class T>
double interpolate(const std::vector<T>& table, double position)
{
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(position, 0.0)), table.size() - 2);
    return table[index] + (position - static_cast<double>(index)) * (table[index + 1] - table[index]);
}

Table identity_table(std::size_t entries);

} // namespace ov::profilekit
