// The geometry records that the properties palettes and the undo commands exchange with a region.
#pragma once

namespace ov::app {

/// Lengths in inches; a scale of 1.0 is the natural size.
struct CRegionGeometry {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double scale_x = 1.0;
    double scale_y = 1.0;

    bool operator==(const CRegionGeometry&) const = default;
};

/// A region's tiling. Lengths in inches; `width` and `height` are one cell's.
struct CStepAndRepeatState {
    double steps = 1;
    double repeats = 1;
    double width = 0;
    double height = 0;
    double spacing_x = 0;
    double spacing_y = 0;
    int mode = 0;

    bool operator==(const CStepAndRepeatState&) const = default;
};

} // namespace ov::app
