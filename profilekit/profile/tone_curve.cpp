/*
 * Reads the tone curves of a profile, evaluates them, and samples them or their inverses into
 * tables. read_tone_curve fills either the table or the formula's parameters, and that choice
 * steers all later work. Forward sampling goes through the call operator, which takes 0..1 and
 * gives 0..65535. Inversion solves a table numerically, after sampling a parametric formula into
 * one, while a plain power is inverted by its reciprocal exponent.
 */
#include "profilekit/profile/tone_curve.h"

#include "numerics/brent.h"
#include "numerics/rounding.h"
#include "profilekit/encoding.h"
#include "profilekit/failure.h"

#include <cmath>

namespace ov::profilekit {
namespace {

/// In table entries.
constexpr double kInversionTolerance = 0.0005;

// Needs a count of at least 2, as the last index has to map to 1: index 1 of 5 gives 0.25.
double fraction(std::size_t index, std::size_t count)
{
    return static_cast<double>(index) / static_cast<double>(count - 1);
}

double parametric_value(const ToneCurve& curve, double x)
{
    // A negative base with a fractional exponent would give NaN, hence the floor at 0.
    const auto power = [&] { return std::pow(std::max(curve.a * x + curve.b, 0.0), curve.gamma); };
    switch (curve.function.value_or(0)) {
    case 1:
    case 2:
        // Function 1 stores no c, which then keeps its default of 0, so one expression serves
        // both. Functions 3 and 4 share theirs likewise through e and f.
        return (x >= -curve.b / curve.a ? power() : 0) + curve.c;
    case 3:
    case 4:
        return x >= curve.d ? power() + curve.e : curve.c * x + curve.f;
    default:
        return std::pow(x, curve.gamma);
    }
}

// Solves for the table position that yields each output, then rescales it to 0..65535. For {0,
// 16384, 65535} and a count of 3, the middle target 32767.5 lies near position 1.333 of 2, which
// gives about 43690.
template <class T>
std::vector<float> invert_table(const std::vector<T>& table, std::size_t count)
{
    const auto last = static_cast<double>(table.size() - 1);
    std::vector<float> inverse(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double target = kFullScale * fraction(i, count);
        const auto miss = [&](double position) { return interpolate(table, position) - target; };
        // Stands in when no root is found, as for a target of 0 in a table that starts at 1000. A
        // tie goes to the start.
        const double nearer_end = std::abs(miss(0)) <= std::abs(miss(last)) ? 0 : last;
        const double root = numerics::find_root(miss, 0, last, kInversionTolerance).value_or(nearer_end);
        inverse[i] = static_cast<float>(std::clamp(root / last, 0.0, 1.0) * kFullScale);
    }
    return inverse;
}

} // namespace

double ToneCurve::operator()(double x) const
{
    if (!table.empty())
        return interpolate(table, x * static_cast<double>(table.size() - 1));
    const double y = parametric_value(*this, x);
    // The comparison is false for NaN too, so that also ends up as 0.
    return y > 0 ? std::min(y, 1.0) * kFullScale : 0;
}

std::vector<float> ToneCurve::sampled(std::size_t count) const
{
    // Entries at the wanted spacing are copied without interpolation.
    if (count == table.size())
        return {table.begin(), table.end()};
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<float>((*this)(fraction(i, count)));
    return values;
}

Table ToneCurve::sampled16(std::size_t count) const
{
    Table values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = numerics::round_to_u16((*this)(fraction(i, count)));
    return values;
}

std::vector<float> ToneCurve::sampled_inverse(std::size_t count) const
{
    if (!table.empty())
        return invert_table(table, count);
    // The formula is sampled at `count` points first, so a small count also makes the inversion
    // coarser.
    if (function)
        return invert_table(sampled(count), count);
    return ToneCurve{.gamma = 1 / gamma}.sampled(count);
}

int parameter_count(int function)
{
    constexpr int kCounts[] = {1, 3, 4, 5, 7};
    require(function < std::ssize(kCounts), icBadTag);
    return kCounts[function];
}

// Leaves the reader right behind the curve's data, without padding; in a LUT tag
// skip_to_next_curve has to follow before the next curve is read.
ToneCurve read_tone_curve(ByteReader& in)
{
    ToneCurve curve;
    const icTagTypeSignature type = in.u32();
    require(type == 'curv' || type == 'para', icBadTag);
    in.skip(4);
    if (type == 'curv') {
        // A count of 0 leaves the table empty and gamma at 1, the identity. A count of 1 is a
        // gamma in 1/256 steps: 563 means about 2.199.
        const std::uint32_t count = in.u32();
        if (count == 1)
            curve.gamma = in.u16() / 256.0;
        else
            curve.table = in.array<std::uint16_t>(count);
        return curve;
    }

    curve.function = in.u16();
    in.skip(2);
    // In file order: each function stores a prefix of this list, and the parameters behind it stay
    // 0.
    double* const parameters[] = {&curve.gamma, &curve.a, &curve.b, &curve.c, &curve.d, &curve.e, &curve.f};
    for (double* parameter : std::span(parameters).first(parameter_count(*curve.function)))
        *parameter = static_cast<double>(in.i32()) / kFixedOne;
    return curve;
}

void skip_to_next_curve(ByteReader& in)
{
    // The minus applies before the remainder and relies on unsigned wrap-around: position 14 skips
    // 2 bytes, position 16 none.
    in.skip(-in.position() % 4);
}

Table identity_table(std::size_t entries)
{
    Table table(entries);
    for (std::size_t i = 0; i < entries; ++i)
        table[i] = ramp_value(i, entries);
    return table;
}

} // namespace ov::profilekit
