// The colour model of the wide-gamut tints: linear RGB on the ROMM primaries (without their tone curve) and CIELAB
// relative to the D50 white that the tints use. A tint is picked as an 8-bit colour and kept as its Lab value.
#pragma once

#include <cstdint>
#include <span>

namespace ov::app {

/// Each colour is three 16-bit channels in, three floats L*, a*, b* out.
void WideRgb16ToLab(std::span<const std::uint16_t> rgb, std::span<float> lab);
/// Each channel is truncated toward zero and held within 0 to 65535, never wrapped.
void LabToWideRgb16(std::span<const float> lab, std::span<std::uint16_t> rgb);

/// The 8-bit channel nearest a 16-bit one: value / 256 rounded, at most 255, so that a colour set from a tint and read
/// back as 8 bits keeps its channels.
std::uint8_t Nearest8Bit(std::uint16_t value);

} // namespace ov::app
