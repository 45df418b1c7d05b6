// Quarter turns and mirrors of a region: the turned geometry, and the pixels of its picture, border and background,
// whatever their pixel size.
#pragma once

#include "layout/records/region/region_tiling.h"

#include <cstddef>
#include <span>
#include <vector>

namespace ov::app {

enum class Turn { Clockwise, CounterClockwise };

/// A crop or window rectangle of a picture once the picture is turned.
imaging::CropFractions turned_fractions(const imaging::CropFractions& fractions, Turn turn);

/// The region's geometry a quarter turn on: counts, item size, crop, mirrors and every pair that depends on the
/// orientation, the border's included.
RegionShape quarter_turn(RegionShape shape, Turn turn);

/// A picture of `width` by `height` pixels of `pixel_bytes` each, turned a quarter: `height` pixels wide afterwards.
std::vector<std::byte> turn_pixels(std::span<const std::byte> pixels, int width, int height, int pixel_bytes,
                                   Turn turn);

enum class Mirror { LeftRight, TopBottom };

/// Mirrors a picture in place.
void mirror_pixels(std::span<std::byte> pixels, int width, int height, int pixel_bytes, Mirror mirror);

} // namespace ov::app
