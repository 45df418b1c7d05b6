/*
 * Converts between XYZ and L*a*b* relative to D50, and derives the matrices between linear RGB and
 * XYZ from the chromaticities of a space's primaries and white. rgb_to_xyz does the main work: it
 * scales the primaries to add up to the white, then adapts the result to D50, and xyz_to_rgb
 * inverts it. The sRGB curves are separate, so callers must linearise encoded values before they
 * use a matrix.
 */
#include "profilekit/generator/colorimetry.h"

#include "numerics/lightness.h"

namespace ov::profile_generator {
namespace {

using numerics::Matrix;

// Scales the colour to Y = 1, so y must not be 0. D65 gives about 0.9505, 1, 1.0891.
Triple xyz_at_full_luminance(Chromaticity colour)
{
    return {colour.x / colour.y, 1, (1 - colour.x - colour.y) / colour.y};
}

Matrix diagonal(const Triple& values)
{
    Matrix matrix(3, 3);
    for (std::size_t i = 0; i < 3; ++i)
        matrix[i][i] = static_cast<float>(values[i]);
    return matrix;
}

// Goes to cone responses, scales each one by the ratio of the two whites, and goes back, so
// `white` itself lands on D50.
Matrix adaptation_to_d50(const Triple& white)
{
    const Matrix cones{{0.8951f, 0.2664f, -0.1614f}, {-0.7502f, 1.7135f, 0.0367f}, {0.0389f, -0.0685f, 1.0296f}};
    const Triple from = cones * white;
    const Triple to = cones * kD50;
    const Matrix gains = diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]});
    return matrix_multiply(matrix_inverse(cones).value(), matrix_multiply(gains, cones));
}

} // namespace

// D50 itself gives f = 1 three times, and so L* 100 with a* and b* 0.
Triple lab_of(const Triple& xyz)
{
    const auto f = [&](std::size_t i) { return numerics::lab_f(xyz[i] / kD50[i]); };
    return {116 * f(1) - 16, 500 * (f(0) - f(1)), 200 * (f(1) - f(2))};
}

Triple xyz_of(const Triple& lab)
{
    const double fy = (lab[0] + 16) / 116;
    const auto value = [](std::size_t i, double f) { return kD50[i] * numerics::lab_f_inverse(f); };
    return {value(0, fy + lab[1] / 500), value(1, fy), value(2, fy - lab[2] / 200)};
}

Triple operator*(const Matrix& matrix, const Triple& vector)
{
    Triple product{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            product[row] += matrix[row][column] * vector[column];
    }
    return product;
}

Matrix rgb_to_xyz(const Primaries& primaries)
{
    const auto& [red, green, blue, white] = primaries;
    const Matrix directions{{red.x, green.x, blue.x},
                            {red.y, green.y, blue.y},
                            {1 - red.x - red.y, 1 - green.x - green.y, 1 - blue.x - blue.y}};
    const Triple white_xyz = xyz_at_full_luminance(white);
    // The strengths are what makes RGB 1, 1, 1 give exactly the white; the chromaticities alone
    // fix only the direction of each primary.
    const Matrix strengths = diagonal(matrix_inverse(directions).value() * white_xyz);
    return matrix_multiply(adaptation_to_d50(white_xyz), matrix_multiply(directions, strengths));
}

Matrix xyz_to_rgb(const Primaries& primaries)
{
    return matrix_inverse(rgb_to_xyz(primaries)).value();
}

double srgb_to_linear(double encoded)
{
    // The branches meet near 0.04045 / 12.92 = 0.0031308, the limit used in the inverse. Negative
    // values take the straight branch, so pow never gets a negative base.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double linear_to_srgb(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

} // namespace ov::profile_generator
