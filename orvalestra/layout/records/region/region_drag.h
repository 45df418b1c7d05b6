// What a drag of a region's handles or body leaves behind, and which picture pixel lies under a point of the item.
#pragma once

#include "layout/records/region/region_tiling.h"

#include <QPoint>
#include <QRectF>

#include <optional>

namespace ov::app {

/// Resize handles, clockwise from the top.
enum class Handle : int { None = 0, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

/// The rectangle that a side handle dragged by (dx, dy) scene units gives a region whose copies keep their
/// proportions. `rect` is the item's rectangle in the scene; the bottom and right handles answer item-local
/// rectangles, the top and left ones scene rectangles that keep the opposite edge. Copies stay 0.1 inch at least.
QRectF proportional_resize_rect(const QRectF& rect, Handle handle, double dx, double dy, const RegionPlacement& p,
                                bool size_locked);

/// The region after its rectangle was dragged to `rect` (scene units) by `handle`; none for a handle that resizes
/// nothing. While `tile_drag` the drag changes the tiled size only.
std::optional<RegionShape> commit_resize(RegionShape shape, const QRectF& rect, Handle handle, bool tile_drag);

/// The region after its body was dragged so that its origin lies at `top_left` (inches).
RegionShape commit_move(RegionShape shape, QPointF top_left);

/// A point of the item and what lies under it.
struct PixelUnderPoint {
    /// Not a pixel of the picture itself: a border, a background or outside the picture.
    bool elsewhere = false;
    /// The point lies inside the picture's window in its border.
    bool inside = false;
    QPoint image;
    QPoint border;
};

/// `point` in item coordinates (scene units); `preview` the picture's preview size in pixels; `border_preview` the
/// border's, for a bordered region.
PixelUnderPoint map_to_image_pixel(QPointF point, const RegionShape& shape, QSize preview, QSize border_preview);

} // namespace ov::app
