// From the colour spaces of a page to the channels of a bitmap. Fills, strokes, shadings and images all go this way,
// so equal colours come out equal; Poppler's own conversions know neither intents by colour space nor our plates.
#pragma once

#include "converters/pdf/colour/colour_manager.h"

#include <GfxState.h>

#include <string>

namespace ov::pdf {

/// The channels of a bitmap of plates: the process inks and four spots.
inline constexpr int kPlateChannels = 8;

/// Channels beyond those of the bitmap are 0.
using Pixel = std::array<std::uint8_t, kPlateChannels>;

/// What the channels of a bitmap mean.
struct ColourTarget {
    ColourManager* manager = nullptr;
    /// The ink of each channel when plates are drawn; empty for composite pixels. Other spots leave no ink.
    std::vector<std::string> plates;

    std::optional<int> channel_of(std::string_view ink) const;
};

/// Takes the components of a colour, in the ranges of its colour space.
using ColourMap = std::function<Pixel(const double* values)>;

/// The map refers to `space` and to the target's manager.
ColourMap make_colour_map(GfxColorSpace& space, const ColourTarget& target);
Pixel map_colour(const ColourMap& map, const GfxColor& colour, int components);
/// Nothing unless the colours are gray, RGB or CMYK samples.
std::optional<SampleSpace> sample_space(GfxColorSpace& space);

/// One bit for each channel that an overprinting colour of this space replaces.
unsigned overprinted_channels(GfxColorSpace& space, const ColourTarget& target);

/// The space of the entries for a palette, otherwise `space` itself.
GfxColorSpace& base_space(GfxColorSpace& space);
/// Empty unless the space is one of named inks.
std::vector<std::string> colorant_names(GfxColorSpace& space);
bool is_spot_name(std::string_view colorant);
std::optional<std::string> cut_colour_name(GfxColorSpace& space);
/// The colour of the full tint of one of a space's colorants.
Lab colorant_lab(GfxColorSpace& space, std::size_t colorant, ColourManager& manager);

} // namespace ov::pdf
