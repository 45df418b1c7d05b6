// What a caller asks of a toned-gray printer, and the tint that this means at each darkness.
#pragma once

#include <cstdint>
#include <optional>

namespace ov::profilekit {

enum class TintBlend {
    Single,   ///< one pair, at half its strength
    Gamma,    ///< from one pair at the paper to another at the dark end
    Segments, ///< through up to four pairs
};

/// It points into the caller's arguments, which only a profile with a gray chart looks at.
struct Toning {
    TintBlend blend;
    const std::uint16_t* tint = nullptr;
    float gamma = 50;
    int segments = 0;
    const float* ranges = nullptr;
    /// Of the tone curve that perceptual rendering uses; without it lightness is scaled linearly.
    std::optional<float> contrast;
    /// Takes the place of the intent and the tone curve.
    const float* l_curve = nullptr;
};

/// a and b as 16-bit samples.
struct Tint {
    float a;
    float b;
};

/// `darkness` runs from 0 at the paper to 1. The tint grows from neutral to full strength at half darkness and fades
/// again, in the darkest quarter towards `dark_end`. Throws icBadTransform when the request lacks an argument.
Tint target_tint(const Toning& toning, float darkness, Tint dark_end);

} // namespace ov::profilekit
