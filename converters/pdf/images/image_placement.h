// Where an image lies on a bitmap, and its pixels resampled for a part of that bitmap.
//
// Poppler scales a whole image to its size on the page before it paints any of it, which at print size is gigabytes
// for every band. Here each pixel of the bitmap looks up its own place in the image.
#pragma once

#include "converters/pdf/images/image_decoder.h"

#include <cmath>

namespace ov::pdf {

/// A stored image and how it is read.
struct ImageLayer {
    ImageStore::Image image;
    /// The image's extent in stored pixels. After a reduction the last column and row count only in part.
    double columns = 0;
    double rows = 0;
    bool interpolated = false;
};

/// Interleaved pixels to be written.
struct PixelArea {
    std::uint8_t* pixels = nullptr;
    int channels = 0;
    std::size_t row_bytes = 0;
};

class ImagePlacement {
public:
    /// `matrix` takes the unit square, whose top is the image's first row, to the bitmap.
    explicit ImagePlacement(const double* matrix);

    /// The pixels that the image may cover, within `clip`.
    Window bounds(const Window& clip) const;
    /// Whether the image covers all of its bounds.
    bool upright() const { return upright_; }
    /// The lengths of the image's rows and columns on the bitmap.
    double width_px() const { return std::hypot(matrix_.m[0], matrix_.m[1]); }
    double height_px() const { return std::hypot(matrix_.m[2], matrix_.m[3]); }

    /// Channels that the layer lacks become 0. Beyond its edges the image is continued.
    void resample(const ImageLayer& layer, const Window& tile, const PixelArea& out);
    /// Clears the opacity of the tile's pixels that lie outside the image.
    void trim(const Window& tile, std::uint8_t* opacity) const;

private:
    Matrix matrix_;
    /// From the bitmap to fractions of the image, from its left and top edges.
    Matrix inverse_{};
    bool invertible_;
    bool upright_;
    Bytes patch_buffer_;
};

} // namespace ov::pdf
