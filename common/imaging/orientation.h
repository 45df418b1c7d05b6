// The eight ways in which a picture can be turned and mirrored, and the crop of a turned picture in its source's
// pixels. The layout's canvas, its job writer and the engine read a crop through these alike, so that the print shows
// what the canvas shows.
#pragma once

#include "imaging/raster.h"

namespace ov::imaging {

struct Size {
    int width = 0;
    int height = 0;

    Area area() const { return {{0, width}, {0, height}}; }
    Size transposed() const { return {height, width}; }

    bool operator==(const Size&) const = default;
};

/// First rows and columns change places, then the result is mirrored.
struct Orientation {
    bool transposed = false;
    bool mirror_x = false;
    bool mirror_y = false;

    /// Counter-clockwise quarter turns, then the mirrors.
    static Orientation turned(int quarter_turns, bool mirror_x = false, bool mirror_y = false);

    Size applied_to(Size size) const { return transposed ? size.transposed() : size; }
    /// The part of the source that shows in `area` of a result of `size`.
    Area source_of(Area area, Size size) const;
    /// Where `area` of a source of `size` shows in the result.
    Area result_of(Area area, Size size) const;

    bool operator==(const Orientation&) const = default;
};

/// A rectangle in fractions of a picture's width and height, as the user sees the picture.
struct CropFractions {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;

    bool operator==(const CropFractions&) const = default;
};

/// A horizontal stretch of the crop, in fractions of the crop's width: the part of a region that one page of a spread
/// prints.
struct CropSpan {
    double begin = 0;
    double width = 1;
};

/// The source pixels that show in `span` of `crop` of a picture whose source of `source` pixels is shown turned and
/// mirrored by `orientation`. Each edge and each size rounds to the nearest pixel, halves upward.
Area crop_window(const CropFractions& crop, Orientation orientation, Size source, CropSpan span = {});

/// The crop, as the user sees it, that shows `window` of the source.
CropFractions crop_fractions_of(Area window, Orientation orientation, Size source);

} // namespace ov::imaging
