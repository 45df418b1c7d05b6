/*
 * Converts interleaved pixels in place between inverted Lab and RGB. The way to RGB runs on
 * integers scaled to the sample range, with a cube table before the matrix and a gamma table after
 * it, both filled at construction for each sample size. The way from RGB computes the same steps
 * backwards in double precision, with the matrix inverted once per call. Both directions depend on
 * the same breakpoints and slope, so a change to one side must be matched on the other.
 */
#include "imaging/inverted_lab.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {
namespace {

constexpr int kWide = 65535;
constexpr int kNarrow = 255;
/// Where the cube of the lightness function gives way to its straight part, in samples of each size.
constexpr int kWideCubeLow = 9039;
// 13559 / 65535 is about 0.2069, whose cube is the 0.008856 at which lightness_function changes
// branch. The lower bound, 9039, is 16/116 of the range, where the straight part reaches zero.
constexpr int kWideCubeHigh = 13559;
constexpr int kNarrowCubeLow = 35;
constexpr int kNarrowCubeHigh = 53;
/// Below these, the encoding of RGB is a straight line.
constexpr int kWideGammaLow = 206;
constexpr int kNarrowGammaLow = 1;
constexpr double kLinearSlope = 7.785;
constexpr double kTintOffset = 128;

// Drops the fraction and then limits the result to 0..full, so it can index a table of full + 1
// entries directly.
int clamped(float value, int full)
{
    return std::clamp(static_cast<int>(value), 0, full);
}

// Inverts by cofactors, so the determinant must not be zero. The cyclic indices carry the
// alternating signs, and taking matrix rows from the output column does the transposing.
std::array<std::array<double, 3>, 3> inverse(const LabMatrix& matrix)
{
    const auto& m = matrix.rows;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    std::array<std::array<double, 3>, 3> out{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int r0 = (column + 1) % 3, r1 = (column + 2) % 3;
            const int c0 = (row + 1) % 3, c1 = (row + 2) % 3;
            out[row][column] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    return out;
}

double decode_gamma(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// The branches meet at the threshold: 7.785 x 0.008856 + 16/116 is about 0.2069, the cube root of
// 0.008856. A ratio of 0 gives 16/116, which becomes a lightness of 0.
double lightness_function(double ratio)
{
    return ratio > 0.008856 ? std::cbrt(ratio) : (kLinearSlope * ratio + 16.0 / 116.0);
}

} // namespace

InvertedLabToRgb::Tables InvertedLabToRgb::make_tables(int full, int cube_low, int cube_high, int gamma_low)
{
    Tables tables{full, std::vector<std::uint16_t>(static_cast<std::size_t>(full) + 1),
                  std::vector<std::uint16_t>(static_cast<std::size_t>(full) + 1)};
    for (int t = 0; t <= full; ++t) {
        const double x = static_cast<double>(t) / full;
        // The straight part undoes lightness_function: in the wide table t = 13000 gives (13000 -
        // 9039) / 7.785 = 508.8, stored as 509. Adding 0.5 before the cast rounds to nearest.
        const double cube = t >= cube_low && t < cube_high ? (t - cube_low) / kLinearSlope : full * x * x * x;
        tables.cube[static_cast<std::size_t>(t)] = static_cast<std::uint16_t>(std::min<double>(cube + 0.5, full));
        const double gamma = t >= gamma_low ? (1.055 * std::pow(x, 1 / 2.4) - 0.055) * full : 12.92 * t;
        tables.gamma[static_cast<std::size_t>(t)] = static_cast<std::uint16_t>(std::min<double>(gamma + 0.5, full));
    }
    return tables;
}

InvertedLabToRgb::InvertedLabToRgb(const LabMatrix& matrix)
    : wide_(make_tables(kWide, kWideCubeLow, kWideCubeHigh, kWideGammaLow)),
      narrow_(make_tables(kNarrow, kNarrowCubeLow, kNarrowCubeHigh, kNarrowGammaLow))
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix_[row][column] = static_cast<float>(matrix.rows[row][column]);
}

template <class Sample>
void InvertedLabToRgb::convert_with(const Tables& tables, float lightness_scale, float tint_scale,
                                    std::span<Sample> pixels) const
{
    const int full = tables.full;
    const auto range = static_cast<float>(full);
    // One or two samples left over at the end of the span stay untouched.
    for (std::size_t at = 0; at + 3 <= pixels.size(); at += 3) {
        const float lightness = 100.0f - static_cast<float>(pixels[at]) / lightness_scale;
        // Holds f(Y) in table steps. Paper white, sample 0, has lightness 100 and lands on the
        // last entry, while lightness 0 lands near 16/116 of the range. All three samples of a
        // pixel are read before the first is overwritten below.
        const int fy = clamped((lightness + 16.0f) * range / 116.0f, full);
        const float a = static_cast<float>(pixels[at + 1]) / tint_scale - static_cast<float>(kTintOffset);
        const float b = static_cast<float>(pixels[at + 2]) / tint_scale - static_cast<float>(kTintOffset);
        const int fx = clamped(static_cast<float>(fy) + a * range / 500.0f, full);
        const int fz = clamped(static_cast<float>(fy) - b * range / 200.0f, full);
        const std::array<float, 3> xyz = {static_cast<float>(tables.cube[static_cast<std::size_t>(fx)]),
                                          static_cast<float>(tables.cube[static_cast<std::size_t>(fy)]),
                                          static_cast<float>(tables.cube[static_cast<std::size_t>(fz)])};
        for (int channel = 0; channel < 3; ++channel) {
            const auto& row = matrix_[static_cast<std::size_t>(channel)];
            // Colours outside the RGB range are cut at 0 or full here; without that the gamma
            // table would be read out of bounds.
            const int linear = clamped(row[0] * xyz[0] + row[1] * xyz[1] + row[2] * xyz[2], full);
            pixels[at + static_cast<std::size_t>(channel)] =
                static_cast<Sample>(tables.gamma[static_cast<std::size_t>(linear)]);
        }
    }
}

void InvertedLabToRgb::convert(std::span<std::uint16_t> pixels) const
{
    // The scales are samples per unit: 65535 / 100 for lightness and 65535 / 255 for a and b. The
    // 8-bit overload uses 255 / 100 and 1 for the same reason.
    convert_with(wide_, 655.35f, 257.0f, pixels);
}

void InvertedLabToRgb::convert(std::span<std::uint8_t> pixels) const
{
    convert_with(narrow_, 2.55f, 1.0f, pixels);
}

void rgb_to_inverted_lab(const LabMatrix& matrix, std::span<std::uint16_t> pixels)
{
    const auto to_xyz = inverse(matrix);
    for (std::size_t at = 0; at + 3 <= pixels.size(); at += 3) {
        std::array<double, 3> linear{};
        for (std::size_t channel = 0; channel < 3; ++channel)
            linear[channel] = decode_gamma(pixels[at + channel] / static_cast<double>(kWide));
        // Negative XYZ values are raised to 0 before the lightness function. White gives f = 1 on
        // each axis with a matrix whose rows sum to 1, and so the samples 0, 32896, 32896.
        std::array<double, 3> f{};
        for (std::size_t axis = 0; axis < 3; ++axis)
            f[axis] = lightness_function(
                std::max(0.0, to_xyz[axis][0] * linear[0] + to_xyz[axis][1] * linear[1] + to_xyz[axis][2] * linear[2]));
        const double lightness = 116 * f[1] - 16;
        const double a = 500 * (f[0] - f[1]);
        const double b = 200 * (f[1] - f[2]);
        // Rounds to nearest and clamps, so a and b are held to -128..127: 127 gives 255 x 257 =
        // 65535, and anything higher stays there.
        const auto sample = [](double value) {
            return static_cast<std::uint16_t>(std::clamp(std::lround(value), 0L, static_cast<long>(kWide)));
        };
        pixels[at] = sample((100 - lightness) * 655.35);
        pixels[at + 1] = sample((a + kTintOffset) * 257);
        pixels[at + 2] = sample((b + kTintOffset) * 257);
    }
}

} // namespace ov::imaging
