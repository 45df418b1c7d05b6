/*
 * Converts samples between 8 and 16 bits by the factor 257; `out` must be at least as long as
 * `in`.
 */
#include "imaging/raster.h"

#include "platform/simd.h"

namespace ov::imaging {

OV_VECTORIZED void widen_samples(std::span<const std::uint8_t> in, std::span<std::uint16_t> out)
{
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<std::uint16_t>(in[i] * kWidening);
}

OV_VECTORIZED void narrow_samples(std::span<const std::uint16_t> in, std::span<std::uint8_t> out)
{
    // Adding 128 rounds to nearest; the sum is an int, so 65535 + 128 doesn't wrap and gives 255.
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<std::uint8_t>((in[i] + kWidening / 2) / kWidening);
}

} // namespace ov::imaging
