// Pixels are converted a block at a time, one plane of floats for each channel, so that every step is a plain loop
// over memory that stays in the processor's nearest cache.
#pragma once

#include "profilekit/encoding.h"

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

/// From a sample to a position among `points` that span 0 to `top`. It errs upward, so `top` reaches the last point.
float position_scale(int points, int top = kFullScale);

} // namespace ov::profilekit
