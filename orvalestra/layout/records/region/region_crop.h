// Cropping a region: the clamping rules of a crop, the two ways a crop changes the region's size, the trim of a small
// overhang after a region is placed, and the crop that fits a new region to its page.
#pragma once

#include "layout/records/region/region_tiling.h"

#include <QRectF>

#include <optional>

namespace ov::app {

/// The crop that `wanted` asks for, clamped into the picture; none when nothing of the picture would remain or when
/// it keeps the whole picture.
std::optional<imaging::CropFractions> clamped_crop(const imaging::CropFractions& wanted);

/// True when two crop values are equal but for the last digits of their precision.
bool nearly_equal(double a, double b);

/// A new crop; the scale stays and the copies shrink or grow with it.
RegionShape with_crop(RegionShape shape, const imaging::CropFractions& wanted);

/// A new crop; each copy keeps its size on the canvas and the scale follows.
RegionShape with_crop_fractions(RegionShape shape, const imaging::CropFractions& wanted);

/// The factors by which a region's width and height shrink so that an overhang of less than the placement gap
/// beyond `margins` disappears; 1 where the overhang is none or larger. Both in scene units.
std::pair<double, double> trim_factors(const QRectF& bounds, const QRectF& margins);

/// Which part of a picture wider than its page the crop to the page keeps (the preference `WhichSideToCropToPage`).
enum class CropSide { Right = 0, Middle = 1, Left = 2 };

/// The crop that fits a copy of `copy` inches into a printable area of `printable` inches.
imaging::CropFractions crop_to_page(SizeIn copy, SizeIn printable, int which_side);

/// True when page and picture lie in different orientations, so that a layout that turns pictures turns this one.
bool differs_in_orientation(SizeIn page, SizeIn copy);

} // namespace ov::app
