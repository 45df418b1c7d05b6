/*
 * Works out how large a region's grid of copies is and changes it one quantity at a time. Sizes
 * build up from one copy, the border's when there is one, through `tiled_size` to `extent`. The
 * setters take the shape by value, change a scale, count or spacing, and return it once
 * `update_tiled_size` has rewritten the stored sizes. Code that edits a placement directly has to
 * make that last call itself, or the stored sizes go stale.
 */
#include "layout/records/region/region_tiling.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

} // namespace

SizeIn cropped_size(const RegionPlacement& p)
{
    const imaging::CropFractions crop = p.crop();
    return {p.naturalWidth * p.scaleX * crop.width, p.naturalHeight * p.scaleY * crop.height};
}

SizeIn copy_size(const RegionShape& shape)
{
    if (shape.border)
        return {shape.border->width(), shape.border->height()};
    return cropped_size(shape.placement);
}

double tiled_size(double count, double copy, double spacing)
{
    // A partial copy still needs the gap before it: 2.5 copies of 2 inches with 0.5 spacing have 2
    // gaps and come to 6 inches. The floor at 0 keeps a count of 0 from adding a negative gap.
    const double gaps = std::max(std::ceil(count) - 1.0, 0.0);
    return count * copy + gaps * spacing;
}

SizeIn tiled_size(const RegionShape& shape)
{
    const SizeIn copy = copy_size(shape);
    const RegionPlacement& p = shape.placement;
    return {tiled_size(p.steps, copy.width, p.spacingX), tiled_size(p.repeats, copy.height, p.spacingY)};
}

ExtentIn extent(const RegionShape& shape)
{
    const SizeIn size = tiled_size(shape);
    if (shape.border)
        return {shape.border->positionX, shape.border->positionY, size.width, size.height};
    return {shape.placement.positionX, shape.placement.positionY, size.width, size.height};
}

int tile_count(const RegionPlacement& placement)
{
    return static_cast<int>(std::lround(placement.steps) * std::lround(placement.repeats));
}

bool is_single_image(const RegionPlacement& placement)
{
    return tile_count(placement) == 1;
}

void update_tiled_size(RegionShape& shape)
{
    const SizeIn size = tiled_size(shape);
    RegionPlacement& p = shape.placement;
    p.tiledWidth = size.width;
    p.tiledHeight = size.height;
    p.tiledWidthF = static_cast<float>(size.width);
    p.tiledHeightF = static_cast<float>(size.height);
    p.itemWidth = size.width * kMilsPerInch;
    p.itemHeight = size.height * kMilsPerInch;
}

RegionShape with_scale(RegionShape shape, double scale_x, double scale_y)
{
    RegionPlacement& p = shape.placement;
    if (shape.border) {
        RegionBorderGeometry& border = *shape.border;
        // The picture follows by the ratio of new to old border scale, so this must run before the
        // border's scale is overwritten, and the old scale must not be 0.
        p.scaleX *= scale_x / border.scaleX;
        p.scaleY *= scale_y / border.scaleY;
        border.scaleX = scale_x;
        border.scaleY = scale_y;
    } else {
        p.scaleX = scale_x;
        p.scaleY = scale_y;
    }
    update_tiled_size(shape);
    return shape;
}

RegionShape with_copy_size(RegionShape shape, Axis axis, double size)
{
    RegionPlacement& p = shape.placement;
    const bool across = axis == Axis::Across;
    if (shape.border) {
        RegionBorderGeometry& border = *shape.border;
        double& border_scale = across ? border.scaleX : border.scaleY;
        const double natural = across ? border.naturalWidth : border.naturalHeight;
        const double scale = size / natural;
        (across ? p.scaleX : p.scaleY) *= scale / border_scale;
        border_scale = scale;
    } else {
        const imaging::CropFractions crop = p.crop();
        if (across)
            p.scaleX = size / (p.naturalWidth * crop.width);
        else
            p.scaleY = size / (p.naturalHeight * crop.height);
    }
    update_tiled_size(shape);
    return shape;
}

RegionShape with_tile_count(RegionShape shape, Axis axis, double count)
{
    (axis == Axis::Across ? shape.placement.steps : shape.placement.repeats) = count;
    update_tiled_size(shape);
    return shape;
}

// Undoes `tiled_size`: 6 inches with copies of 2 and spacing 0.5 hold 2 whole pitches of 2.5, and
// the 1 inch left is half a copy, giving 2.5.
double tile_count_for(double tiled, double copy, double spacing)
{
    const double pitch = copy + spacing;
    const double whole = std::trunc(tiled / pitch);
    const double rest = (tiled - whole * pitch) / copy;
    // The rest can reach into the gap after a full copy: 7.25 inches leave 2.25, or 1.125 copies,
    // which is capped to 1.
    return whole + std::min(rest, 1.0);
}

RegionShape with_spacing(RegionShape shape, Axis axis, double spacing)
{
    (axis == Axis::Across ? shape.placement.spacingX : shape.placement.spacingY) = spacing;
    update_tiled_size(shape);
    return shape;
}

} // namespace ov::app
