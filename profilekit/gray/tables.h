// The tables through which a toned-gray transform runs its pixels.
#pragma once

#include "profilekit/gray/knots.h"
#include "profilekit/profile/tone_curve.h"

namespace ov::profilekit {

inline constexpr int kGrayToLabEntries = 4096;
/// An entry for every 17th sample, so that L* 100 has one of its own.
inline constexpr int kLightnessToGrayEntries = 3856;

/// L, a and b by the amount of gray.
std::vector<Table> gray_to_lab_tables(const GrayKnots& knots);

/// The gray, the row drive and the column drive by lightness.
std::vector<Table> lightness_to_gray_tables(const GrayKnots& knots, icRenderingIntent intent, const Toning& toning);

} // namespace ov::profilekit
