// Lookup tables between stored samples and 16-bit working values, along a power curve or a scale of optical density.
// Density codes run from 0 to 4095 for a density times gamma of 0 to 4.
#pragma once

#include <cstdint>
#include <vector>

namespace ov::imaging {

enum class GammaKind { Density, Power };

struct GammaParams {
    /// Of the samples: 1 to 16.
    int bits = 8;
    /// Power: full samples stand for no working value, as light does for ink. Density: samples have their bytes
    /// swapped.
    bool inverted = false;
    GammaKind kind = GammaKind::Power;
    double gamma = 1;
    /// Where the density codes of an inverse table end.
    double maximum_density = 4;

    auto operator<=>(const GammaParams&) const = default;
};

/// From 65536 working values, or 4096 density codes, to samples.
using CGammaTable = std::vector<std::uint16_t>;
/// From samples to working values or density codes.
using CInverseGammaTable = std::vector<std::uint16_t>;

/// Each table is made once and then stays for the life of the program. Any thread may ask.
const CGammaTable& FindOrMakeGammaTable(const GammaParams& params);
const CInverseGammaTable& FindOrMakeInverseGammaTable(const GammaParams& params);

/// A table for showing ink amounts: as a gamma table of 8, 12 or 16 bits, but inverted before the power is taken, and
/// never byte-swapped.
CGammaTable BuildGammaCurve(GammaParams params);

} // namespace ov::imaging
