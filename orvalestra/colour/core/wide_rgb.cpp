/*
 * Converts runs of colour triples between 16-bit linear RGB and Lab in both directions, with XYZ
 * relative to the white as the step between. The forward path multiplies by a matrix, divides by
 * the white and bends each result with LabF; the way back undoes these steps in reverse order with
 * the inverted matrix. Both directions use the same white and the same two constants, so a change
 * to one of these must reach both. Nothing is kept between calls.
 */
#include "colour/core/wide_rgb.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace ov::app {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Rows give X, Y and Z, and each row sums to the white: the middle one to 1.0. Full red, green and
// blue therefore come out as L* 100 with a* and b* about 0.
constexpr Matrix kRgbToXyz = {{
    {0.7976748465, 0.1351917082, 0.0313534088},
    {0.2880402025, 0.7118741325, 0.0000856651},
    {0, 0, 0.8252114389},
}};
/// The white in single precision, as the tints were always computed.
constexpr std::array<double, 3> kWhite = {0.96422f, 1.0f, 0.825211f};
// The cube root and the straight line of LabF meet here; kKappa * kEpsilon is 216 / 27 = 8, the
// same joint in units of L*.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
constexpr double kFullScale = 65535;

// Divides the cofactors by the determinant without a test for zero, so the matrix must be
// invertible.
Matrix Inverse(const Matrix& m)
{
    const double a = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double b = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double determinant = m[0][0] * a + m[0][1] * b + m[0][2] * c;
    return {{
        {a / determinant, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / determinant,
         (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / determinant},
        {b / determinant, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / determinant,
         (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / determinant},
        {c / determinant, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / determinant,
         (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / determinant},
    }};
}

const Matrix kXyzToRgb = Inverse(kRgbToXyz);

double LabF(double t)
{
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

} // namespace

void WideRgb16ToLab(std::span<const std::uint16_t> rgb, std::span<float> lab)
{
    // Spans of equal length, in whole triples, are the caller's duty: the assertion is gone when
    // NDEBUG is defined.
    assert(rgb.size() == lab.size() && rgb.size() % 3 == 0);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        std::array<double, 3> f{};
        for (int row = 0; row < 3; ++row) {
            const double xyz =
                kRgbToXyz[row][0] * rgb[i] + kRgbToXyz[row][1] * rgb[i + 1] + kRgbToXyz[row][2] * rgb[i + 2];
            f[row] = LabF(xyz / kWhite[row] / kFullScale);
        }
        lab[i] = static_cast<float>(116 * f[1] - 16);
        lab[i + 1] = static_cast<float>(500 * (f[0] - f[1]));
        lab[i + 2] = static_cast<float>(200 * (f[1] - f[2]));
    }
}

void LabToWideRgb16(std::span<const float> lab, std::span<std::uint16_t> rgb)
{
    assert(rgb.size() == lab.size() && rgb.size() % 3 == 0);
    for (std::size_t i = 0; i + 2 < lab.size(); i += 3) {
        const double lightness = lab[i];
        const double fy = (lightness + 16) / 116;
        const double fx = fy + lab[i + 1] / 500.0;
        const double fz = fy - lab[i + 2] / 200.0;
        const auto inverse = [](double f) { return f * f * f > kEpsilon ? f * f * f : (116 * f - 16) / kKappa; };
        // Y is chosen by L* itself: 50 gives (66 / 116)³, about 0.184, while 4 lies below 8 and
        // gives 4 / kKappa, about 0.0044.
        const double y = lightness > kKappa * kEpsilon ? fy * fy * fy : lightness / kKappa;
        const std::array<double, 3> xyz = {inverse(fx) * kWhite[0] * kFullScale, y * kWhite[1] * kFullScale,
                                           inverse(fz) * kWhite[2] * kFullScale};
        for (int row = 0; row < 3; ++row) {
            const double value = kXyzToRgb[row][0] * xyz[0] + kXyzToRgb[row][1] * xyz[1] + kXyzToRgb[row][2] * xyz[2];
            // Out of gamut, or no number at all, stops at the nearer end.
            const double held = std::isnan(value) ? 0 : std::clamp(std::trunc(value), 0.0, kFullScale);
            rgb[i + row] = static_cast<std::uint16_t>(held);
        }
    }
}

std::uint8_t Nearest8Bit(std::uint16_t value)
{
    // The sum is computed as int, so 65535 + 128 does not wrap; it gives 256, which the limit
    // turns into 255. 51199 still gives 200, as 51200 does.
    return static_cast<std::uint8_t>(std::min((value + 128) / 256, 255));
}

} // namespace ov::app
