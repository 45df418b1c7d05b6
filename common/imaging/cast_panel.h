// The arithmetic behind the cast panel: where its sliders and fields stand for a coefficient, what typing into the
// saturation field sets, the strips that preview each slider on the picked colour, and the colour wheel.
#pragma once

#include "imaging/colour_cast.h"

#include <optional>
#include <string>
#include <string_view>

namespace ov::imaging {

/// A coefficient's slider position, -100 to 100. Rounded, so that writing the three sliders back after one was moved
/// leaves the other two as they were.
int CastSliderPosition(float coefficient);
/// What a slider released at `position` stores.
float CastCoefficientAt(int position);
/// A coefficient as its field shows it, in up to six significant digits: 0.5 as "0.5".
std::string CastFieldText(float coefficient);
/// As the field shows a released slider's value, with two decimals: "0.37".
std::string CastReleasedText(int position);

/// The saturation slider's position, 0 to 200, for a saturation.
int SaturationSliderPosition(float saturation);
/// The saturation that typing `text` into the field sets, when it moves the slider from `slider`: the text as a
/// whole number within 0 to 200 (0 for none), divided by 100.
std::optional<float> TypedSaturation(std::string_view text, int slider);

/// Three strips of 256 display colours, three bytes each: the picked colour as the cast leaves it while the class's
/// coefficient of the first, the second and the third channel runs from -1 to 1, each ink amount shown as the panel
/// shows inks (a gamma of 1.8).
std::vector<std::uint8_t> CastStripColours(const ColorCastParams& params, CastClass swept, InkColour colour);

/// What the cast panel edits: one hue slot of one of the two tables of its correction set's cast, by three sliders,
/// and the saturation. A picked colour chooses the slot and the table; it changes no coefficient.
class CastPanelModel {
public:
    struct Controls {
        std::array<int, 3> sliders{};
        std::array<std::string, 3> fields;
        int saturation = 100;
        std::string saturationField;
    };

    CCorrectionParams set;
    HueSlot slot = kBlueSlot;
    /// The sliders edit the pastel table.
    bool pastel = false;
    /// In ink amounts.
    InkColour pick{127, 127, 127};

    /// What the controls show of the set.
    Controls Refresh() const;
    /// The three sliders were released: the slot's coefficients in the table take their positions. The fields' texts.
    std::array<std::string, 3> ReleaseSliders(const std::array<int, 3>& positions);
    void SetSaturation(int position) { set.cast.Saturation = static_cast<float>(position / 100.0); }
    /// The cast part back to its defaults; the slot and the table stay.
    void Reset() { set.cast.Reset(); }
    /// Chooses the slot and the table of a colour picked in the after pane.
    void Pick(InkColour colour);
    /// The three strips for the picked colour.
    std::vector<std::uint8_t> Strips() const;

private:
    const CastTable& table() const { return pastel ? set.cast.PastelData : set.cast.ColorData; }
    CastTable& table() { return pastel ? set.cast.PastelData : set.cast.ColorData; }
};

/// The colour wheel of `size` pixels a side, as 0xAARRGGBB words row by row: hue by angle counter-clockwise from red
/// at the right, saturation by distance from the white centre (halved for pastels), transparent outside the circle.
std::vector<std::uint32_t> ColourWheelPixels(int size, bool pastel);

} // namespace ov::imaging
