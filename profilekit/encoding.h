// How colours are held in 16-bit samples, and numbers in a profile.
#pragma once

#include "profilekit/profilekit.h"

namespace ov::profilekit {

inline constexpr int kFullScale = 65535;
inline constexpr int kHalfScale = 32768;
inline constexpr int kXyzOne = 32768;
inline constexpr int kLabWhite = 65280;   ///< L* 100
inline constexpr int kLabNeutral = 32768; ///< a* or b* 0
inline constexpr int kLabChromaUnit = 256;
inline constexpr float kLabLightnessUnit = 652.8f;
inline constexpr icWhitePoint kD50 = {31595, 32768, 27030};

/// Three rows of three factors and an offset in samples.
using AffineMatrix = std::array<std::array<float, 4>, 3>;

/// 1.0 in the 16.16 numbers of a profile.
inline constexpr int kFixedOne = 65536;
inline constexpr int kMaxChannels = 16;

inline bool is_pcs(icSignature space)
{
    return space == 'Lab ' || space == 'XYZ ';
}

/// What an 8-bit sample of this space is multiplied by to give a 16-bit one.
inline int byte_step(icSignature space)
{
    return is_pcs(space) ? 256 : 257;
}

/// The sample that point `index` of `count` evenly spaced ones stands for.
inline std::uint16_t ramp_value(std::size_t index, std::size_t count)
{
    return static_cast<std::uint16_t>(static_cast<double>(index) * kFullScale / static_cast<double>(count - 1) + 0.5);
}

inline icWhitePoint white_point_of(const icXYZNumber& xyz)
{
    const auto halved = [](std::int32_t fixed) { return static_cast<std::uint16_t>(fixed >> 1); };
    return {halved(xyz.X), halved(xyz.Y), halved(xyz.Z)};
}

} // namespace ov::profilekit
