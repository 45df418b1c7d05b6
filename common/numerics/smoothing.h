// Smoothing of sampled curves, in place. Beyond its ends a curve is continued by reflection through the end points, so
// a straight line stays as it is.
#pragma once

#include <cstdint>
#include <span>

namespace ov::numerics {

/// A weighted mean that peaks sharply at the centre, over `width` / 2 values to each side. An even width, as the
/// DesignJet calibration takes, sets the peak half a place before the centre and may move the ends a little.
void smooth_curve(std::span<float> values, int width);
/// The same, rounded and kept within 16 bits.
void smooth_curve(std::span<std::uint16_t> values, int width);

/// The plain mean over (`width` - 1) / 2 values to each side, rounded and kept within 16 bits. The ends keep their
/// values.
void box_smooth_u16(std::span<std::uint16_t> values, int width);

} // namespace ov::numerics
