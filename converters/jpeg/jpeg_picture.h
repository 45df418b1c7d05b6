// JPEG pictures, in a file of their own or inside another document.
#pragma once

#include "converters/raster/picture.h"

#include <functional>
#include <memory>

namespace ov::converters {

std::unique_ptr<Picture> open_jpeg(Fd file);
std::unique_ptr<Picture> open_jpeg(Bytes content);

/// A picture decoded at a reduced size, for previews.
struct JpegPreview {
    /// Its format gives the reduced size.
    std::unique_ptr<Picture> picture;
    /// The TIFF structure of the first Exif block, without its "Exif" mark; empty when there is none.
    Bytes exif;
};

/// Given the picture's columns and rows, the least columns and rows that the preview needs.
using PreviewSides = std::function<std::pair<int, int>(int columns, int rows)>;

/// Decodes at the smallest eighth of the size whose sides still reach what `wanted` asks for.
JpegPreview open_jpeg_preview(Fd file, const PreviewSides& wanted);

} // namespace ov::converters
