// A colour transform that threads may share, and the ways to run one row through it.
#pragma once

#include "profilekit/profilekit.h"

#include <span>

namespace ov::imaging {

/// Null where pixels need no conversion.
using Transform = std::shared_ptr<icXform_t_tag>;

// Each converts all the pixels of `in` on the calling thread. Without a transform they do nothing.
// They throw ImagingError when the transform cannot be evaluated, std::out_of_range when `out` is too short.
void EvaluateRow8To8(const Transform& transform, std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
void EvaluateRow16To16(const Transform& transform, std::span<const std::uint16_t> in, std::span<std::uint16_t> out);
void EvaluateRow16To8(const Transform& transform, std::span<const std::uint16_t> in, std::span<std::uint8_t> out);
/// These two write the last channel first: blue, green, red for the screen.
void EvaluateRow8ToReversed8(const Transform& transform, std::span<const std::uint8_t> in, std::span<std::uint8_t> out);
void EvaluateRow16ToReversed8(const Transform& transform, std::span<const std::uint16_t> in,
                              std::span<std::uint8_t> out);

} // namespace ov::imaging
