// Where the copies of a stepped and repeated picture lie on the page, in dots. The engine prints a copy at each of
// these places and its cut mode cuts one entry for each, so the layout numbers its contours by the same count.
#pragma once

#include "imaging/raster.h"

#include <vector>

namespace ov::imaging {

/// Step and repeat along one axis, in inches as the job writes it.
struct CopyAxis {
    float start = 0;
    /// All copies with the spacing between them; 0 when not written.
    float extent = 0;
    /// May be fractional; 0 counts as one.
    float copies = 0;
    /// One copy; 0 takes the dots.
    float copy_size = 0;
    float spacing = 0;
};

/// How alternate rows or columns are shifted by half a copy.
enum class CopyShift { None = 0, HalfDrop = 1, Slide = 2 };

/// One copy. It may lie partly or wholly off the page.
struct CopyStamp {
    /// What the copy covers, within the extent of all copies.
    Area box;
    /// Where the picture's top left corner lies.
    int left = 0;
    int top = 0;

    bool operator==(const CopyStamp&) const = default;
};

struct CopyGrid {
    /// One copy, in dots.
    int copy_width = 0;
    int copy_height = 0;
    /// Row by row.
    std::vector<CopyStamp> stamps;
    /// All copies with the spacing between them.
    Area extent;
};

/// True when the axis holds one copy, which needs no grid.
bool is_single_copy(const CopyAxis& axis);

/// The copies of a picture whose first copy is `first`, in dots (a single copy lies there; a grid starts at the axes'
/// starts). `mode` is the tile mode of the job; values other than the two shifts repeat plainly.
CopyGrid copy_grid(const CopyAxis& across, const CopyAxis& down, Area first, int mode, int dpi);

/// The number of copies that the engine prints, and cuts, of a placement; 0 for an empty copy.
int printed_copy_count(const CopyAxis& across, const CopyAxis& down, Area first, int mode, int dpi);

} // namespace ov::imaging
