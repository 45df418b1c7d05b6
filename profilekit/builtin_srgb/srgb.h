// The sRGB profile that programs carry with them: the same bytes as the one that a new data root starts with.
#pragma once

#include <cstdint>
#include <span>

namespace ov {

std::span<const std::uint8_t> builtin_srgb_profile();

} // namespace ov
