// Turns the samples of an image stream into stored pixels, at no more resolution than the page needs.
#pragma once

#include "converters/pdf/colour/colour_map.h"
#include "converters/pdf/images/image_store.h"

class Stream;

namespace ov::pdf {

/// What the samples of an image become.
struct SampleMeaning {
    int components = 1;
    int bits = 1;
    /// Of the pixels that `convert` gives. It takes one byte for each sample.
    int channels = 1;
    PixelConversion convert;
};

SampleMeaning colour_samples(GfxImageColorMap& colours, const ColourTarget& target);
/// These three give one channel of opacity.
SampleMeaning soft_mask_samples(const GfxImageColorMap& levels);
SampleMeaning stencil_samples(bool paints_ones);
/// `ranges` holds the lowest and highest transparent value of each component.
SampleMeaning colour_key_samples(const GfxImageColorMap& colours, const int* ranges);

struct ImageSource {
    Stream* stream = nullptr;
    int columns = 0;
    int rows = 0;
    /// The document asks for smooth enlargement.
    bool interpolate = false;
};

/// How many of an image's pixels, along each axis, are averaged into one.
struct Reduction {
    static constexpr int kLargest = 4096;

    int across = 1;
    int down = 1;
};

/// Throws PdfError when the samples end early.
ImageStore::Image decode_image(const ImageSource& source, const SampleMeaning& meaning, Reduction reduction,
                               ImageSpace& space);

} // namespace ov::pdf
