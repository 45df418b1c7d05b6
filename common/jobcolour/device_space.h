// The kinds of pixel in which a page is composed: those that the printer's profile gives.
#pragma once

#include <array>
#include <cstdint>

namespace ov::jobcolour {

enum class DeviceSpace {
    Gray,
    Rgb,
    Cmyk,
    /// An amount of gray and two tint axes, for a gray ink set.
    TonedGray,
};

inline constexpr std::uint16_t kFullScale = 65535;
inline constexpr std::uint16_t kNoTint = 32896;

/// A pixel uses as many samples as its space has.
using DevicePixel = std::array<std::uint16_t, 4>;

struct DeviceTraits {
    int samples;
    DevicePixel paper;
    /// Of marks and films.
    DevicePixel black;
};

constexpr DeviceTraits traits_of(DeviceSpace space)
{
    constexpr DeviceTraits kTraits[] = {
        {.samples = 1, .paper = {kFullScale}, .black = {0}},
        {.samples = 3, .paper = {kFullScale, kFullScale, kFullScale}, .black = {0, 0, 0}},
        {.samples = 4, .paper = {0, 0, 0, 0}, .black = {0, 0, 0, kFullScale}},
        {.samples = 3, .paper = {0, kNoTint, kNoTint}, .black = {kFullScale, kNoTint, kNoTint}},
    };
    return kTraits[static_cast<int>(space)];
}

/// `top` laid over `below` with `alpha` of `kFullScale`: how a page composes its samples, and how its preview must.
constexpr std::uint16_t blended(std::uint32_t top, std::uint32_t below, std::uint32_t alpha)
{
    return static_cast<std::uint16_t>((top * alpha + below * (kFullScale - alpha) + kFullScale / 2) / kFullScale);
}

} // namespace ov::jobcolour
