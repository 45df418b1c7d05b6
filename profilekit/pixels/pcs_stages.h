// The stages that work within the connection space. Each expects whole 16-bit samples.
#pragma once

#include "profilekit/pixels/block.h"

namespace ov::profilekit {

using LabColour = std::array<int, 3>;

/// The Lab colours between which a device prints.
struct LabRange {
    LabColour light;
    LabColour dark;
};

/// What is brighter than `white` counts as that white, in both directions.
std::unique_ptr<Stage> MakeXyzToLab(const icWhitePoint& white);
/// With `full_range_l`, L* 100 is read at 65535.
std::unique_ptr<Stage> MakeLabToXyz(const icWhitePoint& white, bool full_range_l);

/// Veils XYZ with the fraction `amount` of the white. Any negative amount deepens the shadows by a fixed power instead.
std::unique_ptr<Stage> MakeWhiteFlare(const icWhitePoint& white, float amount);
/// Lifts each channel towards full scale. A negative amount of three channels is the one of MakeWhiteFlare.
std::unique_ptr<Stage> MakeFlare(const icWhitePoint& white, int channels, float amount);

/// Multiplies XYZ by `to` / `from`.
std::unique_ptr<Stage> make_white_scaling(const icWhitePoint& from, const icWhitePoint& to);

/// Presses L* 0 to 100 into the range, and bends the neutral axis to the colours of its ends.
std::unique_ptr<Stage> make_range_compression(const LabRange& range);
/// Stretches the lightness of the range to L* 0 to 100.
std::unique_ptr<Stage> make_range_expansion(const LabRange& range);

} // namespace ov::profilekit
