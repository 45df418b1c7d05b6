// The paths of the gray ink sets: toned grays from black, the light colours and yellow.
#pragma once

#include "gateways/ink/colour/separation.h"
#include "gateways/ink/screen/threshold_array.h"

namespace ov::ink {

/// On both tint axes, no tint.
inline constexpr int kNeutralTint = 32896;

/// From an amount of gray and two tint axes (3 samples), or the amount alone (1).
Separation toned_gray(int samples, const GrayCurves& balance, const InkSplit& black, const InkTables& output);

/// From seven samples: a selector, three for `gray`, and RGB for `colour`. The selector is the share of the pixels,
/// chosen through `choice`, that print in colour.
Separation gray_with_colour(Separation gray, Separation colour, const ThresholdArray& choice, bool transposed);

} // namespace ov::ink
