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

/// The colour wheel of `size` pixels a side, as 0xAARRGGBB words row by row: hue by angle counter-clockwise from red
/// at the right, saturation by distance from the white centre (halved for pastels), transparent outside the circle.
std::vector<std::uint32_t> ColourWheelPixels(int size, bool pastel);

} // namespace ov::imaging
