// Where a region stands and how large it is: one picture's natural size, its scale and crop, its copies in a grid, and
// the border that may set its outer size. Copying a region copies these records; the arithmetic on them is free
// functions, so that canvas, previews and job writer compute a region's geometry alike and without a window.
#pragma once

#include "imaging/orientation.h"

#include <cmath>

namespace ov::app {

/// Lengths in inches, item sizes in scene units (thousandths of an inch), crop values in fractions of the picture.
struct RegionPlacement {
    double positionX = 0;
    double positionY = 0;
    /// At scale 1, in the layout's orientation.
    double naturalWidth = 0;
    double naturalHeight = 0;
    /// The picture's size in pixels in the layout's orientation.
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Counter-clockwise quarter turns, 0 to 3.
    int rotation = 0;
    /// The layout's packing turned the region a quarter clockwise to fit; turning back clears it.
    bool autoTurned = false;
    bool flipTopBottom = false;
    bool flipLeftRight = false;
    double scaleX = 1;
    double scaleY = 1;
    /// Read only while the region is cropped.
    double cropLeft = 0;
    double cropTop = 0;
    double cropWidth = 1;
    double cropHeight = 1;
    bool cropped = false;
    /// Copies across and down; fractional counts show part of the last copy.
    double steps = 1;
    double repeats = 1;
    double spacingX = 0;
    double spacingY = 0;
    int tileMode = 0;
    double tiledWidth = 0;
    double tiledHeight = 0;
    float tiledWidthF = 0;
    float tiledHeightF = 0;
    double itemWidth = 0;
    double itemHeight = 0;

    imaging::CropFractions crop() const
    {
        return cropped ? imaging::CropFractions{cropLeft, cropTop, cropWidth, cropHeight} : imaging::CropFractions{};
    }
    /// Keeps the fractions on a grid fine beyond any picture's pixels, so that turning a crop, which takes each
    /// edge from the opposite one, is exact and four quarter turns give back the very same crop.
    void set_crop(const imaging::CropFractions& fractions)
    {
        cropLeft = on_fraction_grid(fractions.left);
        cropTop = on_fraction_grid(fractions.top);
        cropWidth = on_fraction_grid(fractions.width);
        cropHeight = on_fraction_grid(fractions.height);
    }

    static double on_fraction_grid(double fraction) { return std::ldexp(std::round(std::ldexp(fraction, 40)), -40); }

    bool operator==(const RegionPlacement&) const = default;
};

/// Where the picture sits inside its border, in fractions of the border, and the border's own quarter turns. Like a
/// crop, the fractions lie on a grid (of single precision here), so that quarter turns are exact.
struct BorderWindow {
    float offsetX = 0;
    float offsetY = 0;
    float zoomX = 1;
    float zoomY = 1;
    int turns = 0;

    static float on_fraction_grid(double fraction)
    {
        return static_cast<float>(std::ldexp(std::round(std::ldexp(fraction, 20)), -20));
    }

    bool operator==(const BorderWindow&) const = default;
};

/// The border's opening in its pixels, worked out when a bordered region is written to a job.
struct BorderOpening {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float extraX = 0;
    float extraY = 0;

    bool operator==(const BorderOpening&) const = default;
};

/// The geometry of a border picture, which sets a bordered region's outer size.
struct RegionBorderGeometry {
    double positionX = 0;
    double positionY = 0;
    double naturalWidth = 0;
    double naturalHeight = 0;
    double scaleX = 1;
    double scaleY = 1;
    BorderWindow window;
    BorderOpening opening;

    double width() const { return naturalWidth * scaleX; }
    double height() const { return naturalHeight * scaleY; }

    bool operator==(const RegionBorderGeometry&) const = default;
};

} // namespace ov::app
