// Pixels are converted a block at a time, one plane of floats for each channel, so that every step is a plain loop
// over memory that stays in the processor's nearest cache.
#pragma once

#include "profilekit/encoding.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace ov::profilekit {

inline constexpr int kBlockPixels = 256;

struct Block {
    /// On the 16-bit scale, but not rounded or limited between the stages of one transform.
    alignas(64) float planes[kMaxChannels][kBlockPixels];
    int count;
};

/// One step of a transform.
class Stage {
public:
    virtual ~Stage() = default;
    virtual void apply(Block& block) const = 0;
    /// What the stage does to the first three channels, when that is a matrix and offsets and it leaves the others.
    virtual std::optional<AffineMatrix> affine() const { return std::nullopt; }
};

/// Read `block.count` packed pixels, each sample times `scale`.
void load_pixels(const std::uint8_t* pixels, int channels, float scale, Block& block);
void load_pixels(const std::uint16_t* pixels, int channels, float scale, Block& block);
/// Write them, each value times `scale`, rounded and limited.
void store_pixels(const Block& block, int channels, float scale, std::uint8_t* pixels);
void store_pixels(const Block& block, int channels, float scale, std::uint16_t* pixels);
/// Leaves what storing and loading 16-bit samples would.
void round_to_samples(Block& block, int channels);

/// Within 0 and `top`; 0 for what is not a number.
inline float limited(float value, float top)
{
    const float positive = value > 0 ? value : 0;
    return positive < top ? positive : top;
}

/// Eight values at once: one vector on processors with AVX, two halves on the others.
inline constexpr int kFloatLanes = 8;
using Floats = float __attribute__((vector_size(kFloatLanes * sizeof(float))));
using Ints = std::int32_t __attribute__((vector_size(kFloatLanes * sizeof(std::int32_t))));
static_assert(kBlockPixels % kFloatLanes == 0, "a plane holds whole vectors");

// Functions that take or give these vectors are always inlined: no call passes one, on any processor, so the way
// that processors without AVX would pass them does not matter. Files that use them say so too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

/// As `limited` for each value. Written for whole vectors, it becomes two or three instructions, where the compiler
/// makes five or more of `limited` in a loop.
[[gnu::always_inline]] inline Floats limited(Floats value, float top)
{
    const Floats zero{};
    const Floats tops = zero + top;
    const Floats positive = value > zero ? value : zero;
    return positive < tops ? positive : tops;
}

[[gnu::always_inline]] inline Floats floats_at(const float* values)
{
    Floats floats;
    std::memcpy(&floats, values, sizeof floats);
    return floats;
}

#pragma GCC diagnostic pop

/// From a sample to a position among `points` that span 0 to `top`. It errs upward, so `top` reaches the last point.
float position_scale(int points, int top = kFullScale);

} // namespace ov::profilekit
