// CIE lightness, and the function behind all three axes of L*a*b*.
#pragma once

#include <cmath>

namespace ov::numerics {

/// Of a tristimulus value relative to the white's: the cube root, with a straight piece near black.
inline double lab_f(double ratio)
{
    return ratio > 0.008856 ? std::cbrt(ratio) : 7.787 * ratio + 16.0 / 116;
}

inline double lab_f_inverse(double f)
{
    return f < 0.2069239 ? (f - 16.0 / 116) / 7.787 : f * f * f;
}

/// L* / 100 of a relative luminance.
inline double lstar_from_y(double y)
{
    return (116 * lab_f(y) - 16) / 100;
}

/// The relative luminance of L* / 100.
inline double y_from_lstar(double lstar)
{
    return lab_f_inverse((100 * lstar + 16) / 116);
}

} // namespace ov::numerics
