/*
 * Moves packed 8-bit or 16-bit samples into planes of floats and back. The public functions go
 * through load and store, which choose a channel count known at compile time where they can, and
 * then through split and join, which do the work. round_to_samples gives the effect of a trip
 * through 16-bit samples without leaving the planes.
 */
#include "profilekit/pixels/block.h"

#include "platform/simd.h"

#include <cmath>
#include <limits>
#include <type_traits>

// The vectors of block.h never cross a call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace ov::profilekit {
namespace {

/// The compiler can shuffle whole vectors of pixels only when it knows their width, so the usual ones are constants.
template <int Channels>
using Width = std::integral_constant<int, Channels>;

template <class Sample, class Count>
[[gnu::always_inline]] inline void split(const Sample* __restrict pixels, Count width, float scale,
                                         Block& __restrict block)
{
    const int channels = width;
    // The caller sets `block.count` before loading, to at most kBlockPixels; nothing here changes
    // it.
    const int count = block.count;
    for (int i = 0; i < count; ++i) {
#pragma GCC unroll 4
        for (int channel = 0; channel < channels; ++channel)
            block.planes[channel][i] = static_cast<float>(pixels[i * channels + channel]) * scale;
    }
}

template <class Sample, class Count>
[[gnu::always_inline]] inline void join(const Block& __restrict block, Count width, float scale,
                                        Sample* __restrict pixels)
{
    constexpr float kTop = std::numeric_limits<Sample>::max();
    const int channels = width;
    const int count = block.count;
    // Each plane is rounded in whole vectors, up to the end of the last one (the planes have room), and the samples
    // are interleaved after, which the compiler does with packing instructions.
    alignas(64) std::int32_t rounded[kMaxChannels][kBlockPixels];
    for (int channel = 0; channel < channels; ++channel) {
        // A count of 250 is handled as 32 vectors, or 256 values, and the last six are never
        // written to the pixels. Limiting comes before the conversion to integers, so negative,
        // huge and NaN values all have a defined result. After adding 0.5, truncation rounds to
        // nearest: 99.6 becomes 100.1 and then 100.
        for (int i = 0; i < count; i += kFloatLanes) {
            const Ints samples =
                __builtin_convertvector(limited(floats_at(&block.planes[channel][i]) * scale + 0.5f, kTop), Ints);
            std::memcpy(&rounded[channel][i], &samples, sizeof samples);
        }
    }
    for (int i = 0; i < count; ++i) {
#pragma GCC unroll 4
        for (int channel = 0; channel < channels; ++channel)
            pixels[i * channels + channel] = static_cast<Sample>(rounded[channel][i]);
    }
}

template <class Sample>
[[gnu::always_inline]] inline void load(const Sample* pixels, int channels, float scale, Block& block)
{
    // Other counts, such as 2, run the same loops with a width known only at run time. A new case
    // changes speed, not results.
    switch (channels) {
    case 1:
        return split(pixels, Width<1>(), scale, block);
    case 3:
        return split(pixels, Width<3>(), scale, block);
    case 4:
        return split(pixels, Width<4>(), scale, block);
    default:
        return split(pixels, channels, scale, block);
    }
}

template <class Sample>
[[gnu::always_inline]] inline void store(const Block& block, int channels, float scale, Sample* pixels)
{
    switch (channels) {
    case 1:
        return join(block, Width<1>(), scale, pixels);
    case 3:
        return join(block, Width<3>(), scale, pixels);
    case 4:
        return join(block, Width<4>(), scale, pixels);
    default:
        return join(block, channels, scale, pixels);
    }
}

} // namespace

OV_VECTORIZED void load_pixels(const std::uint8_t* pixels, int channels, float scale, Block& block)
{
    load(pixels, channels, scale, block);
}

OV_VECTORIZED void load_pixels(const std::uint16_t* pixels, int channels, float scale, Block& block)
{
    load(pixels, channels, scale, block);
}

OV_VECTORIZED void store_pixels(const Block& block, int channels, float scale, std::uint8_t* pixels)
{
    store(block, channels, scale, pixels);
}

OV_VECTORIZED void store_pixels(const Block& block, int channels, float scale, std::uint16_t* pixels)
{
    store(block, channels, scale, pixels);
}

// Must round exactly as join does for 16-bit samples at scale 1: add a half, limit, truncate. If
// one changes, the other has to follow.
OV_VECTORIZED void round_to_samples(Block& block, int channels)
{
    const int count = block.count;
    for (int channel = 0; channel < channels; ++channel) {
        float* plane = block.planes[channel];
        for (int i = 0; i < count; ++i)
            plane[i] = static_cast<float>(static_cast<int>(limited(plane[i] + 0.5f, kFullScale)));
    }
}

float position_scale(int points, int top)
{
    const auto last = static_cast<float>(points - 1);
    const float scale = last / static_cast<float>(top);
    // In float, (last / top) * top can come out just below `last`, and `top` would then miss the
    // final point. One step to the next larger float makes up for it. Users must therefore expect
    // a position very slightly beyond the last point.
    return scale * static_cast<float>(top) < last ? std::nextafter(scale, last) : scale;
}

} // namespace ov::profilekit
