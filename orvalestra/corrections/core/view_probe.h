// What the probe shows and a pick hands to the cast tools, both from the full-resolution pixels around the mouse and
// both exact: the probe takes the averaged pixel through the view's own plan, the pick through the window's working
// set, so that the strips show the colour that was clicked as the after view corrects it.
#pragma once

#include "corrections/core/view_geometry.h"
#include "corrections/core/view_tile.h"

#include <array>
#include <string>

namespace ov::app {

struct ProbeTexts {
    /// The averaged samples as decimal numbers, empty for channels the picture lacks.
    std::array<std::string, 4> input;
    /// Every printer channel (four for CMYK) in percent, in a field of five with one decimal; empty beyond them.
    std::array<std::string, 4> output;
};

/// Throws as the record's reads and the plan's transforms do.
ProbeTexts ProbeAt(const HiResDataRecord& picture, const ViewColours& colours, PicturePixel pixel);
/// The printer part alone, for the other view.
std::array<std::string, 4> ProbeOutput(const HiResDataRecord& picture, const ViewColours& colours, PicturePixel pixel);

struct PickedColour {
    /// Ink amounts (0 no ink) after the working set's curves: what the cast panel classifies.
    std::array<std::uint16_t, 3> inks{};
    /// Those after the working set's cast too, back in the picture's samples (8-bit for an 8-bit picture).
    std::array<std::uint16_t, 3> shown{};

    bool operator==(const PickedColour&) const = default;
};

/// The first three channels of the averaged pixel (a gray one repeated): RGB and gray are turned into ink amounts,
/// CMYK is one already.
PickedColour PickAt(const HiResDataRecord& picture, const imaging::CCorrectionParams& working, PicturePixel pixel);

} // namespace ov::app
