/*
 * Turns a wanted crop into a valid one and works out what it does to a region's size. Both ways of
 * cropping a shape go through `clamped_crop`, store its result and end with `update_tiled_size`;
 * they differ in whether the scale is recomputed. The trim and the crop to the page only return
 * numbers and change no region.
 */
#include "layout/records/region/region_crop.h"

#include "shell/core/units.h"

#include <algorithm>
#include <cmath>

namespace ov::app {

bool nearly_equal(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, so nothing but 0 itself equals 0.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

std::optional<imaging::CropFractions> clamped_crop(const imaging::CropFractions& wanted)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(wanted.width > 0) || !(wanted.height > 0))
        return std::nullopt;
    imaging::CropFractions crop = wanted;
    // A start outside the picture goes to 0, not to the nearest edge: 1.2 becomes 0. The size is
    // then cut to what is left, so a left of 0.3 with a width of 0.9 gives 0.7.
    if (crop.left < 0 || crop.left > 1)
        crop.left = 0;
    if (crop.top < 0 || crop.top > 1)
        crop.top = 0;
    crop.width = std::min(crop.width, 1.0 - crop.left);
    crop.height = std::min(crop.height, 1.0 - crop.top);
    // A crop that begins at the picture's right or bottom edge keeps nothing of it.
    if (!(crop.width > 0) || !(crop.height > 0))
        return std::nullopt;
    if (crop.left == 0 && crop.top == 0 && nearly_equal(crop.width, 1) && nearly_equal(crop.height, 1))
        return std::nullopt;
    return crop;
}

namespace {

void assign_crop(RegionPlacement& p, const std::optional<imaging::CropFractions>& crop)
{
    // Without a crop the default fractions are stored, so no values of an earlier crop linger.
    p.cropped = crop.has_value();
    p.set_crop(crop.value_or(imaging::CropFractions{}));
}

} // namespace

RegionShape with_crop(RegionShape shape, const imaging::CropFractions& wanted)
{
    assign_crop(shape.placement, clamped_crop(wanted));
    update_tiled_size(shape);
    return shape;
}

RegionShape with_crop_fractions(RegionShape shape, const imaging::CropFractions& wanted)
{
    RegionPlacement& p = shape.placement;
    // Must be taken before the new crop is stored, since it depends on the old one. A copy 5 wide,
    // from a natural width of 10 now cropped to 0.25, gets the scale 5 / (0.25 * 10) = 2.
    const SizeIn copy = cropped_size(p);
    assign_crop(p, clamped_crop(wanted));
    const imaging::CropFractions crop = p.crop();
    p.scaleX = copy.width / (crop.width * p.naturalWidth);
    p.scaleY = copy.height / (crop.height * p.naturalHeight);
    update_tiled_size(shape);
    return shape;
}

std::pair<double, double> trim_factors(const QRectF& bounds, const QRectF& margins)
{
    const auto factor = [](double size, double overhang) {
        // A width of 4000 with a small enough overhang of 40 gives 3960 / 4000 = 0.99.
        return overhang > 0 && overhang < PlacementGapMils ? (size - overhang) / size : 1.0;
    };
    return {factor(bounds.width(), bounds.right() - margins.right()),
            factor(bounds.height(), bounds.bottom() - margins.bottom())};
}

imaging::CropFractions crop_to_page(SizeIn copy, SizeIn printable, int which_side)
{
    imaging::CropFractions crop;
    // Compared as floats, so a difference below float precision causes no hairline crop.
    const auto w = static_cast<float>(copy.width);
    const auto h = static_cast<float>(copy.height);
    const auto page_w = static_cast<float>(printable.width);
    const auto page_h = static_cast<float>(printable.height);
    if (w > page_w) {
        crop.width = page_w / w;
        // For a copy 10 wide on a page 8 wide the width is 0.8 and the left is 0.2, 0 or 0.1; an
        // unknown preference falls to the middle.
        switch (static_cast<CropSide>(which_side)) {
        case CropSide::Right:
            crop.left = 1.0 - crop.width;
            break;
        case CropSide::Left:
            crop.left = 0;
            break;
        default:
            crop.left = (1.0 - crop.width) / 2;
            break;
        }
    }
    if (h > page_h) {
        crop.height = page_h / h;
        // The height is cropped around its middle whatever `which_side` says.
        crop.top = (1.0 - crop.height) / 2;
    }
    return crop;
}

bool differs_in_orientation(SizeIn page, SizeIn copy)
{
    const float page_ratio = static_cast<float>(page.width / page.height);
    const float copy_ratio = static_cast<float>(copy.width / copy.height);
    // A square page or copy has the ratio 1 and matches neither case, so it never counts as
    // different.
    return (page_ratio < 1 && copy_ratio > 1) || (page_ratio > 1 && copy_ratio < 1);
}

} // namespace ov::app
