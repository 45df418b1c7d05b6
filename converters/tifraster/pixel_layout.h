// From the samples that a TIFF file stores to the pixels of the stream.
#pragma once

#include "converters/raster/picture.h"

namespace ov::converters {

struct PixelLayout {
    enum class Colour { AsStored, WhiteIsZero, Palette, SignedLab, IccLab };

    Colour colour = Colour::AsStored;
    int bits = 8;
    bool floating = false;
    /// In each stored pixel, colour first.
    int samples = 1;
    /// Each sample has a plane of its own.
    bool planar = false;
    /// Which stored sample is alpha, when the format has one.
    int alpha_sample = 0;
    bool premultiplied = false;
    /// All reds, then all greens, then all blues, at the depth of the stream.
    std::vector<std::uint16_t> palette;
};

/// `planes` holds the stored row of each plane; those of samples that are not delivered may be empty.
void convert_pixels(const PixelLayout& layout, const PictureFormat& format, std::span<const ByteView> planes,
                    ByteSpan row);

} // namespace ov::converters
