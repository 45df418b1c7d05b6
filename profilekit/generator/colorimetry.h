// Colours in the profile connection space, and the RGB spaces that are defined by published primaries.
#pragma once

#include "numerics/matrix.h"

namespace ov::profile_generator {

/// XYZ with white at Y = 1, L*a*b* in its own units, or three linear channels.
using Triple = std::array<double, 3>;

inline constexpr Triple kD50 = {0.9642, 1, 0.8249};

Triple lab_of(const Triple& xyz);
Triple xyz_of(const Triple& lab);
Triple operator*(const numerics::Matrix& matrix, const Triple& vector);

struct Chromaticity {
    float x;
    float y;
};

struct Primaries {
    Chromaticity red, green, blue, white;
};

inline constexpr Chromaticity kD65 = {0.3127f, 0.3290f};
inline constexpr Primaries kSrgbPrimaries = {{0.64f, 0.33f}, {0.30f, 0.60f}, {0.15f, 0.06f}, kD65};
inline constexpr Primaries kAdobeRgbPrimaries = {{0.64f, 0.33f}, {0.21f, 0.71f}, {0.15f, 0.06f}, kD65};

/// From linear RGB to XYZ, with the white adapted to D50 by the Bradford method.
numerics::Matrix rgb_to_xyz(const Primaries& primaries);
numerics::Matrix xyz_to_rgb(const Primaries& primaries);

double srgb_to_linear(double encoded);
double linear_to_srgb(double linear);

} // namespace ov::profile_generator
