// A colour picked from a region's preview, as the background and boundary dialogs take it.
#pragma once

#include "import/records/image_description.h"

#include <QPoint>

#include <array>
#include <cstdint>

namespace ov::app {

struct SColourSample {
    /// 1 gray, 3 RGB, 4 CMYK.
    std::int32_t colourModel = 3;
    /// 1 or 2.
    std::int32_t bytesPerSample = 1;
    std::array<std::uint8_t, 4> colour8{};
    /// For 2-byte samples; four, so that a 16-bit CMYK sample keeps its black.
    std::array<std::uint16_t, 4> colour16{};

    bool operator==(const SColourSample&) const = default;
};

/// The mean of each channel over a window of `size` pixels (odd) around `pixel`, cut to the preview, truncated to
/// whole values, into the 8-bit or 16-bit colour by the sample's bytes. Samples of 2 bytes are in the machine's order.
void sample_colour_at(SColourSample& sample, const CImageDescription& picture, QPoint pixel, int size);

} // namespace ov::app
