// The arithmetic of alpha, on rows of 16-bit pixels with one alpha sample for each.
#pragma once

#include "jobcolour/device_space.h"
#include "ovbatch/engine/render/pixels.h"

namespace ov::engine {

using jobcolour::DevicePixel;
using jobcolour::kFullScale;

/// Sets every pixel of `area` in the window.
void fill(DeepWindow window, Area area, const DevicePixel& pixel);

/// Mixes colours with a backdrop of zeros, so that transparent pixels have no say in a resampling.
void mix_with_zero(std::span<std::uint16_t> colour, std::span<const std::uint16_t> alpha);
/// Gives back the colours that were mixed with a backdrop whose samples are all `backdrop`.
void unmix(std::span<std::uint16_t> colour, std::span<const std::uint16_t> alpha, std::uint16_t backdrop);

/// Lays `colour` over `below`; `reversed` takes it and its alpha from right to left.
void blend_row(std::span<const std::uint16_t> colour, std::span<const std::uint16_t> alpha, bool reversed,
               std::span<std::uint16_t> below);

} // namespace ov::engine
