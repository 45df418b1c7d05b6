/*
 * Translates between stored cast coefficients and what the panel shows, and computes its previews.
 * A slider step is a hundredth of a coefficient, and the model works on the table entry that
 * `slot` and `pastel` select. Pick can change that selection, after which Refresh gives the new
 * values for the controls; ReleaseSliders writes to the same entry, and Strips previews it. The
 * colour wheel stands apart from the model.
 */
#include "imaging/cast_panel.h"

#include "imaging/gamma_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ov::imaging {

int CastSliderPosition(float coefficient)
{
    // Truncating would lose a step: 0.29 as a float lies just below 0.29, so times 100 it would
    // end at 28, where rounding gives 29.
    return static_cast<int>(std::clamp(std::lround(coefficient * 100.0), -100l, 100l));
}

float CastCoefficientAt(int position)
{
    return static_cast<float>(position / 100.0);
}

std::string CastFieldText(float coefficient)
{
    // Six digits hide the float's error: 0.37 as a float is about 0.370000005 once widened to
    // double.
    return fmt::format("{:.6g}", static_cast<double>(coefficient));
}

std::string CastReleasedText(int position)
{
    return fmt::format("{:.2f}", position / 100.0);
}

int SaturationSliderPosition(float saturation)
{
    return static_cast<int>(std::clamp(std::lround(saturation * 100.0), 0l, 200l));
}

std::optional<float> TypedSaturation(std::string_view text, int slider)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is empty, has anything behind the number or overflows an int counts as 0. A number
    // that parses is clamped instead, so "500" gives 200.
    if (error != std::errc() || end != text.data() + text.size())
        value = 0;
    value = std::clamp(value, 0, 200);
    // An unchanged position sets nothing, so a caller can keep a saturation finer than a
    // hundredth, such as 1.004 at position 100.
    if (value == slider)
        return std::nullopt;
    return static_cast<float>(value / 100.0);
}

std::vector<std::uint8_t> CastStripColours(const ColorCastParams& params, CastClass swept, InkColour colour)
{
    constexpr int kSteps = 256;
    const CGammaTable shown = BuildGammaCurve({.bits = 8, .inverted = true, .kind = GammaKind::Power, .gamma = 1.8});
    const std::vector<std::uint16_t> inks = ComputeCastCorrection(params, swept, colour, kSteps);
    std::vector<std::uint8_t> colours(inks.size());
    // The ink amounts are indices into the gamma table, and the order in which
    // ComputeCastCorrection returns them is kept.
    std::transform(inks.begin(), inks.end(), colours.begin(),
                   [&](std::uint16_t ink) { return static_cast<std::uint8_t>(shown[ink]); });
    return colours;
}

CastPanelModel::Controls CastPanelModel::Refresh() const
{
    Controls shown;
    for (int k = 0; k < 3; ++k) {
        shown.sliders[k] = CastSliderPosition(table()[k][slot]);
        shown.fields[k] = CastFieldText(table()[k][slot]);
    }
    shown.saturation = SaturationSliderPosition(set.cast.Saturation);
    shown.saturationField = std::to_string(shown.saturation);
    return shown;
}

std::array<std::string, 3> CastPanelModel::ReleaseSliders(const std::array<int, 3>& positions)
{
    std::array<std::string, 3> fields;
    // All three are stored even when only one was moved; a coefficient that already sits on a
    // hundredth comes back unchanged.
    for (int k = 0; k < 3; ++k) {
        table()[k][slot] = CastCoefficientAt(positions[k]);
        fields[k] = CastReleasedText(positions[k]);
    }
    return fields;
}

void CastPanelModel::Pick(InkColour colour)
{
    pick = colour;
    // The class is worked out from the set's present parameters as well as from the colour.
    const CastClass picked = ClassifyColorCast(ColorCastParams::FromCastControls(set), colour);
    slot = picked.slot;
    pastel = picked.pastel;
}

std::vector<std::uint8_t> CastPanelModel::Strips() const
{
    return CastStripColours(ColorCastParams::FromCastControls(set), {slot, pastel}, pick);
}

std::vector<std::uint32_t> ColourWheelPixels(int size, bool pastel)
{
    // Transparent white outside the circle.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size, 0x00FFFFFFu);
    const int radius = size / 2;
    // Sizes 0 and 1 leave no radius to divide by.
    if (radius == 0)
        return pixels;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const int a = i - radius;
            const int b = j - radius;
            if (a * a + b * b > radius * radius)
                continue;
            double hue = std::atan2(b, a) * 180 / std::numbers::pi;
            // atan2 gives -180 to 180 degrees, while the sectors are counted from 0 to 360.
            if (hue < 0)
                hue += 360;
            double saturation = std::sqrt(a * a + b * b) / radius;
            if (pastel)
                saturation /= 2;
            // A hue of 90 at full saturation falls in sector 1 with f = 0.5: p is 0 and q is 0.5,
            // so {q, 1, p} becomes the word 0xFF7FFF00.
            const int sector = static_cast<int>(hue / 60) % 6;
            const double f = hue / 60 - static_cast<int>(hue / 60);
            const double p = 1 - saturation;
            const double q = 1 - f * saturation;
            const double t = 1 - (1 - f) * saturation;
            const std::array<std::array<double, 3>, 6> sectors{
                {{1, t, p}, {q, 1, p}, {p, 1, t}, {p, q, 1}, {t, p, 1}, {1, p, q}}};
            const auto [r, g, bl] = sectors[sector];
            // b is taken upward, so the row is counted from the centre up.
            const int x = radius + a;
            const int y = radius - b;
            // Needed for even sizes: with 4 pixels the radius is 2, and j = 0 gives b = -2 and row
            // 4, one past the last.
            if (x < 0 || x >= size || y < 0 || y >= size)
                continue;
            pixels[static_cast<std::size_t>(y) * size + x] = 0xFF000000u | static_cast<std::uint32_t>(255 * r) << 16 |
                                                             static_cast<std::uint32_t>(255 * g) << 8 |
                                                             static_cast<std::uint32_t>(255 * bl);
        }
    }
    return pixels;
}

} // namespace ov::imaging
