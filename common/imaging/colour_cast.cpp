/*
 * Shifts hues and changes saturation in 16-bit pixels, in place. Cast and Saturate each turn one
 * triple of samples into another; map_triples runs them over pixels, and map_colours feeds it CMYK
 * with black taken out. Cast reckons in ink and Saturate in light, so RGB is complemented for the
 * one and CMYK for the other. The functions at the end put the cast's arithmetic to work on a
 * single colour.
 */
#include "imaging/colour_cast.h"

#include "numerics/rounding.h"
#include "platform/simd.h"

#include <algorithm>
#include <cstring>

namespace ov::imaging {

namespace {

constexpr int kFull = 65535;

using HueWeights = std::array<float, kHueSlotCount>;
using Samples = std::array<std::uint16_t, 3>;

// What follows runs for every pixel, and must be inlined for the loops over pixels to be vectorised.

[[gnu::always_inline]] inline float larger(float a, float b)
{
    return a > b ? a : b;
}

[[gnu::always_inline]] inline float smaller(float a, float b)
{
    return a < b ? a : b;
}

/// How far one ink stands above both others, or two above the third. At most two weights are not zero.
[[gnu::always_inline]] inline HueWeights hue_weights(float c, float m, float y)
{
    // Inks of 50000, 30000 and 10000 give blue 20000 (magenta over yellow) and cyan 20000 (cyan
    // over magenta), the rest 0. Equal inks give 0 throughout, which is why the cast leaves a gray
    // alone. The entries must keep the order of HueSlot.
    return {larger(smaller(c, m) - y, 0), larger(c - larger(m, y), 0),  larger(smaller(c, y) - m, 0),
            larger(y - larger(c, m), 0),  larger(smaller(m, y) - c, 0), larger(m - larger(c, y), 0)};
}

/// 1 for paper, 0 once the strongest ink reaches the white level.
[[gnu::always_inline]] inline float lightness(float c, float m, float y, float white_level)
{
    const float room = white_level - larger(c, larger(m, y));
    return room > 0 ? room / white_level : 0;
}

[[gnu::always_inline]] inline float dot(const HueWeights& a, const HueWeights& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] + a[4] * b[4] + a[5] * b[5];
}

struct Cast {
    ColorCastParams params;

    [[gnu::always_inline]] Samples operator()(float c, float m, float y) const
    {
        const HueWeights hues = hue_weights(c, m, y);
        const float light = lightness(c, m, y, params.white_level);
        // Runs from 0 at the white level to 4 on paper, passing 1 at a lightness of one half,
        // where both tables weigh the same.
        const float pastel = 4 * light * light;
        const auto shifted = [&](float ink, int channel) {
            return numerics::round_to_u16(ink + 2 * dot(hues, params.ColorData[channel]) +
                                          2 * pastel * dot(hues, params.PastelData[channel]));
        };
        return {shifted(c, 0), shifted(m, 1), shifted(y, 2)};
    }
};

struct Saturate {
    float factor;

    [[gnu::always_inline]] Samples operator()(float r, float g, float b) const
    {
        // The weights add up to 1, so a gray is its own luminance and has nothing to spread.
        const float luminance = 0.22f * r + 0.685f * g + 0.095f * b;
        const auto spread = [&](float value) {
            return numerics::round_to_u16((value - luminance) * factor + luminance);
        };
        return {spread(r), spread(g), spread(b)};
    }
};

/// Runs `step` on pixels of three samples, or on their complements.
template <class Step>
OV_VECTORIZED void map_triples(const Step step, bool complemented, std::span<std::uint16_t> pixels)
{
    // XOR with 65535 is the same as subtracting from 65535, and XOR with 0 does nothing, so one
    // loop serves both cases without a branch.
    const int flip = complemented ? kFull : 0;
    const std::size_t count = pixels.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t* const pixel = &pixels[i * 3];
        const Samples result = step(static_cast<float>(pixel[0] ^ flip), static_cast<float>(pixel[1] ^ flip),
                                    static_cast<float>(pixel[2] ^ flip));
        pixel[0] = static_cast<std::uint16_t>(result[0] ^ flip);
        pixel[1] = static_cast<std::uint16_t>(result[1] ^ flip);
        pixel[2] = static_cast<std::uint16_t>(result[2] ^ flip);
    }
}

/// The same for RGB or CMYK. A loop that steps over black is not vectorised, so the colours are gathered first.
template <class Step>
void map_colours(const Step& step, ColourSpace space, bool complemented, std::span<std::uint16_t> pixels)
{
    if (space == ColourSpace::Rgb)
        return map_triples(step, complemented, pixels);

    constexpr std::size_t kBlock = 256;
    std::array<std::uint16_t, 3 * kBlock> colours;
    // Ends when fewer than four samples remain; 600 pixels go as 256, 256 and 88. Every space but
    // RGB is walked in fours here, so gray or Lab must not be passed.
    while (const std::size_t count = std::min(pixels.size() / 4, kBlock)) {
        for (std::size_t i = 0; i < count; ++i)
            std::memcpy(&colours[3 * i], &pixels[4 * i], sizeof(Samples));
        map_triples(step, complemented, std::span(colours).first(3 * count));
        for (std::size_t i = 0; i < count; ++i)
            std::memcpy(&pixels[4 * i], &colours[3 * i], sizeof(Samples));
        pixels = pixels.subspan(4 * count);
    }
}

} // namespace

ColorCastParams ColorCastParams::FromCastControls(const CCorrectionParams& set)
{
    return {set.cast.ColorData, set.cast.PastelData, set.tone.white_level()};
}

void ApplyColorCast(const ColorCastParams& params, ColourSpace space, std::span<std::uint16_t> pixels)
{
    map_colours(Cast{params}, space, space == ColourSpace::Rgb, pixels);
}

void ApplyCastCorrection(const ColorCastParams& params, std::span<std::uint16_t> inks)
{
    map_triples(Cast{params}, false, inks);
}

void ApplySaturation(float factor, ColourSpace space, std::span<std::uint16_t> pixels)
{
    map_colours(Saturate{factor}, space, space == ColourSpace::Cmyk, pixels);
}

CastClass ClassifyColorCast(const ColorCastParams& params, InkColour colour)
{
    const auto [c, m, y] = colour;
    const HueWeights hues = hue_weights(c, m, y);
    // On a tie the first slot wins, so a gray, whose weights are all 0, is classed as kBlueSlot.
    // Above a lightness of 0.5 the pastel factor in Cast exceeds 1, so there the pastel
    // coefficient counts for more.
    return {.slot = static_cast<HueSlot>(std::max_element(hues.begin(), hues.end()) - hues.begin()),
            .pastel = lightness(c, m, y, params.white_level) > 0.5f};
}

std::vector<std::uint16_t> ComputeCastCorrection(const ColorCastParams& params, CastClass swept, InkColour colour,
                                                 int steps)
{
    std::vector<std::uint16_t> strips;
    for (int channel = 0; channel < 3; ++channel) {
        // A fresh copy for each channel puts the coefficient swept before back to its value in
        // params.
        Cast cast{params};
        float& coefficient = (swept.pastel ? cast.params.PastelData : cast.params.ColorData)[channel][swept.slot];
        for (int step = 0; step < steps; ++step) {
            // Five steps give -1, -0.5, 0, 0.5 and 1. A single step takes the middle, as steps - 1
            // would divide by 0.
            coefficient = steps == 1 ? 0 : static_cast<float>(2.0 * step / (steps - 1) - 1);
            const Samples result = cast(colour[0], colour[1], colour[2]);
            strips.insert(strips.end(), result.begin(), result.end());
        }
    }
    return strips;
}

} // namespace ov::imaging
