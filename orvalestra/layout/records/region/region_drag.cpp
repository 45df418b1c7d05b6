/*
 * Turns drags into new region geometry and finds the preview pixel under a point.
 * `proportional_resize_rect` works out an outer rectangle in mils, while `commit_resize` and
 * `commit_move` write a result into a copy of the shape, in inches. The resizing rests on one
 * relation: the outer size is the count times the copy size plus the gaps. A drag is therefore
 * shared among the copies while the spacing stays fixed.
 */
#include "layout/records/region/region_drag.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;
// A drag past the opposite edge stops at this copy size along the dragged axis; the other side
// follows the ratio and may become smaller.
constexpr double kSmallestCopyMils = 100.0;

int rounded(double value)
{
    // Rounds halves up for values that are not negative; a negative one would be cut towards zero.
    return static_cast<int>(value + 0.5);
}

} // namespace

QRectF proportional_resize_rect(const QRectF& rect, Handle handle, double dx, double dy, const RegionPlacement& p,
                                bool size_locked)
{
    if (size_locked)
        return rect;
    // A partial last copy still has a gap before it: 3 copies have 2 gaps, and so do 2.5.
    const int kx = static_cast<int>(std::ceil(p.steps - 1));
    const int ky = static_cast<int>(std::ceil(p.repeats - 1));
    const double sx = p.spacingX * kMilsPerInch;
    const double sy = p.spacingY * kMilsPerInch;
    // Taking off the gaps leaves the copies alone: 6200 wide with 3 copies and gaps of 100 gives
    // (6200 - 200) / 3 = 2000.
    const double cw = (rect.width() - kx * sx) / p.steps;
    const double ch = (rect.height() - ky * sy) / p.repeats;
    switch (handle) {
    case Handle::Bottom: {
        // The drag is split over the rows, so 300 over 3 rows adds 100 to each copy, and the width
        // grows by the same ratio.
        const double h = std::max(ch + dy / p.repeats, kSmallestCopyMils);
        return {0, 0, h / ch * cw * p.steps + kx * sx, p.repeats * h + ky * sy};
    }
    case Handle::Right: {
        const double w = std::max(cw + dx / p.steps, kSmallestCopyMils);
        return {0, 0, p.steps * w + kx * sx, w / cw * ch * p.repeats + ky * sy};
    }
    // Dragging up gives a negative `dy`, hence the minus. The top is then computed back from the
    // bottom edge, which stays put: a height going from 4000 to 3000 moves y down by 1000.
    case Handle::Top: {
        const double h = std::max(ch - dy / p.repeats, kSmallestCopyMils);
        const double height = h * p.repeats + ky * sy;
        return {rect.x(), rect.y() + rect.height() - height, h / ch * cw * p.steps + kx * sx, height};
    }
    case Handle::Left: {
        const double w = std::max(cw - dx / p.steps, kSmallestCopyMils);
        const double width = kx * sx + w * p.steps;
        return {rect.x() + rect.width() - width, rect.y(), width, w / cw * ch * p.repeats + ky * sy};
    }
    default:
        return rect;
    }
}

std::optional<RegionShape> commit_resize(RegionShape shape, const QRectF& rect, Handle handle, bool tile_drag)
{
    RegionPlacement& p = shape.placement;
    const double w = rect.width() / kMilsPerInch;
    const double h = rect.height() / kMilsPerInch;
    // The copy and the extra, which is what the tiled size holds beyond the copies, must come from
    // the old shape before anything changes. A tiled width of 6.2 with 3 copies of 2 leaves 0.2,
    // so a new width of 9.2 makes each copy 3 wide.
    const SizeIn copy = copy_size(shape);
    const double extra_w = (shape.border ? p.tiledWidthF : p.tiledWidth) - p.steps * copy.width;
    const double extra_h = (shape.border ? p.tiledHeightF : p.tiledHeight) - p.repeats * copy.height;
    const double copy_w = (w - extra_w) / p.steps;
    const double copy_h = (h - extra_h) / p.repeats;
    // These handles can move the top left corner, so the origin is taken from the rectangle; the
    // next group leaves it alone.
    switch (handle) {
    case Handle::Top:
    case Handle::TopRight:
    case Handle::BottomLeft:
    case Handle::Left:
    case Handle::TopLeft: {
        const QPointF corner = rect.topLeft() / kMilsPerInch;
        if (shape.border) {
            p.positionX += corner.x() - shape.border->positionX;
            p.positionY += corner.y() - shape.border->positionY;
            shape.border->positionX = corner.x();
            shape.border->positionY = corner.y();
        } else {
            p.positionX = corner.x();
            p.positionY = corner.y();
        }
        break;
    }
    case Handle::Right:
    case Handle::BottomRight:
    case Handle::Bottom:
        break;
    case Handle::None:
        qDebug() << "Not defined resize mode";
        return std::nullopt;
    }
    if (tile_drag) {
        // The copies stay as they are; the counts follow the new outer size.
        p.steps = tile_count_for(w, copy.width, p.spacingX);
        p.repeats = tile_count_for(h, copy.height, p.spacingY);
    } else if (shape.border) {
        shape = with_scale(shape, copy_w / shape.border->naturalWidth, copy_h / shape.border->naturalHeight);
    } else {
        // The scale refers to the part that the crop keeps: a copy 3 wide from a natural width of
        // 4 cropped to half gets 3 / (4 * 0.5) = 1.5.
        const imaging::CropFractions crop = p.crop();
        p.scaleX = copy_w / (p.naturalWidth * crop.width);
        p.scaleY = copy_h / (p.naturalHeight * crop.height);
    }
    // Comes last because it has to see the new counts or scales.
    update_tiled_size(shape);
    return shape;
}

// Takes inches, unlike the rectangle of `commit_resize`, which is in mils.
RegionShape commit_move(RegionShape shape, QPointF top_left)
{
    RegionPlacement& p = shape.placement;
    if (shape.border) {
        // The picture moves by the border's shift, so this must be computed before the border's
        // position is overwritten. A border going from 1 to 3 takes a picture at 1.5 to 3.5.
        p.positionX += top_left.x() - shape.border->positionX;
        p.positionY += top_left.y() - shape.border->positionY;
        shape.border->positionX = top_left.x();
        shape.border->positionY = top_left.y();
    } else {
        p.positionX = top_left.x();
        p.positionY = top_left.y();
    }
    return shape;
}

PixelUnderPoint map_to_image_pixel(QPointF point, const RegionShape& shape, QSize preview, QSize border_preview)
{
    const RegionPlacement& p = shape.placement;
    // Fractions of the item's size, which must not be zero. Points before the start count as 0;
    // those past the end are caught by the `std::min` calls below.
    const double fx = std::max(point.x(), 0.0) / p.itemWidth;
    const double fy = std::max(point.y(), 0.0) / p.itemHeight;
    PixelUnderPoint under;
    const int w = preview.width();
    const int h = preview.height();
    if (shape.border) {
        const BorderWindow& window = shape.border->window;
        under.elsewhere = true;
        under.inside = true;
        under.border = {std::min(border_preview.width() - 1, rounded(border_preview.width() * fx)),
                        std::min(border_preview.height() - 1, rounded(border_preview.height() * fy))};
        // Maps a fraction of the item into the picture's window. With an offset of 0.2, a zoom of
        // 0.5 and 800 pixels, 0.45 gives pixel 400, while 0.1 lies outside. Either axis can clear
        // `inside` and neither sets it again, so it ends true only over the picture; the border
        // pixel is given in both cases.
        const auto along = [&](double f, double offset, double zoom, int size) {
            if (f < offset || f > offset + zoom) {
                under.inside = false;
                return 0;
            }
            return std::min(size - 1, rounded((f - offset) / zoom * size));
        };
        under.image = {along(fx, window.offsetX, window.zoomX, w), along(fy, window.offsetY, window.zoomY, h)};
        return under;
    }
    const imaging::CropFractions crop = p.crop();
    under.inside = true;
    // The crop's size is rounded to whole pixels before the fraction applies: with 1000 pixels, a
    // left of 0.25 and a width of 0.5, the middle is 250 + 500 * 0.5 = 500.
    under.image = {std::min(w - 1, rounded(w * crop.left + rounded(w * crop.width) * fx)),
                   std::min(h - 1, rounded(h * crop.top + rounded(h * crop.height) * fy))};
    return under;
}

} // namespace ov::app
