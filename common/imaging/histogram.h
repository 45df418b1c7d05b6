// How often each level occurs in a picture.
#pragma once

#include "imaging/raster.h"

#include <array>

namespace ov::imaging {

using Histogram = std::array<std::uint32_t, 256>;

constexpr int kAllChannels = 0;

/// `channel` counts from 1; one that the picture lacks gives an empty histogram. Of 16 bits the high byte counts.
Histogram ComputeHistogram(Window<const std::uint8_t> picture, int channel);
Histogram ComputeHistogram(Window<const std::uint16_t> picture, int channel);

} // namespace ov::imaging
