// The colour cast, which shifts each of six hues on its own, and the saturation. Neither changes a gray pixel.
#pragma once

#include "imaging/correction_set.h"
#include "imaging/raster.h"

namespace ov::imaging {

/// Three amounts of ink, from 0 to 65535: cyan, magenta and yellow, or the complements of red, green and blue.
using InkColour = std::array<float, 3>;

struct ColorCastParams {
    CastTable ColorData{};
    CastTable PastelData{};
    /// The ink amount from which on a colour is not pastel at all.
    float white_level = 65535;

    static ColorCastParams FromCastControls(const CCorrectionParams& set);

    bool changes_colours() const { return ColorData != CastTable{} || PastelData != CastTable{}; }
};

/// In place, on RGB or CMYK pixels; black stays.
void ApplyColorCast(const ColorCastParams& params, ColourSpace space, std::span<std::uint16_t> pixels);
/// In place, on pixels of three ink amounts.
void ApplyCastCorrection(const ColorCastParams& params, std::span<std::uint16_t> inks);

/// In place, on RGB or CMYK pixels; black stays. A factor of 0 gives grays of the same luminance.
void ApplySaturation(float factor, ColourSpace space, std::span<std::uint16_t> pixels);

/// The three coefficients that act most on a colour.
struct CastClass {
    HueSlot slot = kBlueSlot;
    bool pastel = false;

    bool operator==(const CastClass&) const = default;
};

CastClass ClassifyColorCast(const ColorCastParams& params, InkColour colour);

/// Three strips of `steps` pixels of three ink amounts: the colour as it comes out while the class's coefficient for
/// the first, the second and the third channel runs from -1 to 1.
std::vector<std::uint16_t> ComputeCastCorrection(const ColorCastParams& params, CastClass swept, InkColour colour,
                                                 int steps);

} // namespace ov::imaging
