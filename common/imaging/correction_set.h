// What the user has set to correct one picture.
#pragma once

#include "imaging/tone_curves.h"

#include <cstdint>

namespace ov::imaging {

enum HueSlot : int { kBlueSlot, kCyanSlot, kGreenSlot, kYellowSlot, kRedSlot, kMagentaSlot, kHueSlotCount };

/// For each of the first three channels, how much ink it gains from each hue: -1 to 1.
using CastTable = std::array<std::array<float, kHueSlotCount>, 3>;

struct CCastParams {
    CastTable ColorData{};
    /// Added to that, the more the lighter the colour is.
    CastTable PastelData{};
    float Saturation = 1;

    // The controls keep these here; no arithmetic reads them.
    std::array<std::int32_t, 8> Levels{100, 100, 100, 100, 100, 100, 100, 100};
    std::array<float, 2> Factors{0.5, 0.5};
    bool CastFlag = true;
    bool CastFlag2 = false;

    void Reset() { *this = {}; }
};

struct CCorrectionParams {
    CCastParams cast;
    CToneCurves tone;
};

} // namespace ov::imaging
