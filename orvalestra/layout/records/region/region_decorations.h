// Where a region's annotation and crop marks stand, in scene units, from the item's position and size.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace ov::app {

/// The distances of the crop marks from the picture, in scene units: above, below and at the sides.
struct CropDistances {
    double top = 0;
    double bottom = 0;
    double side = 0;
};

/// Below the picture; below its lower crop marks' distance too when crop marks print, as the print places it.
QPointF annotation_place(const QRectF& item, bool crop_marks, double bottom_distance);

/// Crop mark corners: 0 top right, 1 top left, 2 bottom left, 3 bottom right; a mark of another code stays.
std::optional<QPointF> crop_mark_place(int corner, const QRectF& item, QSizeF mark, const CropDistances& distances);

} // namespace ov::app
