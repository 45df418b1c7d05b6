// A region's copies in a grid: the size of one copy, of all copies with their spacing, and the setters that keep the
// two consistent. Every caller (canvas, palettes, job writer) measures the copies through `tiled_size`: n copies,
// whole or fractional, have ⌈n⌉ − 1 gaps between them.
#pragma once

#include "layout/records/region/region_placement.h"

#include <optional>

namespace ov::app {

/// A region's placement together with its border, when one is assigned.
struct RegionShape {
    RegionPlacement placement;
    std::optional<RegionBorderGeometry> border;

    bool operator==(const RegionShape&) const = default;
};

struct SizeIn {
    double width = 0;
    double height = 0;

    bool operator==(const SizeIn&) const = default;
};

/// The size of one copy in inches: the border's for a bordered region, else the picture's as scaled and cropped.
SizeIn copy_size(const RegionShape& shape);

/// The picture's own copy size, never the border's.
SizeIn cropped_size(const RegionPlacement& placement);

/// `count` copies of `copy` with `spacing` between neighbours.
double tiled_size(double count, double copy, double spacing);
SizeIn tiled_size(const RegionShape& shape);

struct ExtentIn {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The origin (the border's for a bordered region) and the outer size of all copies.
ExtentIn extent(const RegionShape& shape);

/// The number of whole copies the job prints: the counts rounded to the nearest integer, halves away from zero.
int tile_count(const RegionPlacement& placement);

/// One copy only, as far as borders and contours are concerned (1.4 copies count as one).
bool is_single_image(const RegionPlacement& placement);

/// A new scale; the spacing stays. For a bordered region the border takes the scale and the picture follows it.
RegionShape with_scale(RegionShape shape, double scale_x, double scale_y);

enum class Axis { Across, Down };

/// A new size of one copy along `axis`; the scale follows and the spacing stays.
RegionShape with_copy_size(RegionShape shape, Axis axis, double size);

/// A new number of copies along `axis`.
RegionShape with_tile_count(RegionShape shape, Axis axis, double count);

/// The number of copies, whole pitches and then part of one copy, that fills `tiled` inches.
double tile_count_for(double tiled, double copy, double spacing);

/// A new spacing along `axis`; the copies stay.
RegionShape with_spacing(RegionShape shape, Axis axis, double spacing);

/// Sets the tiled size and the item size from the copies.
void update_tiled_size(RegionShape& shape);

} // namespace ov::app
