// The path through a gray chart on which every step has the tint that was asked for.
#pragma once

#include "profilekit/encoding.h"
#include "profilekit/gray/chart.h"
#include "profilekit/gray/toning.h"

namespace ov::profilekit {

/// L* 10. What is darker shows neither tint nor detail.
inline constexpr float kDeepBlack = 10 * kLabLightnessUnit;

/// One entry for the paper, one for each step and one for the darkest patch, all on the 16-bit scale.
struct GrayKnots {
    std::vector<float> gray; ///< 0 is paper
    std::vector<float> row_drive;
    std::vector<float> column_drive;
    std::vector<float> l, a, b;
};

GrayKnots fit_gray_knots(const GrayChart& chart, const Toning& toning);

} // namespace ov::profilekit
