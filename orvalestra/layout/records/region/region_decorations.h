// Where a region's annotation, crop marks and contour canvas stand, in scene units, from the item's position and size.
// The canvas places its items with these, and the print writes its marks and label at the same places.
#pragma once

#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_placement.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

namespace ov::app {

struct SAppPreferences;

/// The distances of the crop marks from the picture, in scene units: above, below and at the sides.
struct CropDistances {
    double top = 0;
    double bottom = 0;
    double side = 0;
};

/// Below the picture; below its lower crop marks' distance too when crop marks print, as the print places it.
QPointF annotation_place(const QRectF& item, bool crop_marks, double bottom_distance);

/// Crop mark corners: 0 top right, 1 top left, 2 bottom left, 3 bottom right; a mark of another code stays. `mark` is
/// the offset of the mark's anchor, the point that meets the corner, from the mark's own origin.
std::optional<QPointF> crop_mark_place(int corner, const QRectF& item, QSizeF mark, const CropDistances& distances);

/// Whether a region carries crop marks: when they print, and not for text, for a picture that a boundary encloses
/// (the boundary has them) or for one held in a template frame.
bool crop_marks_apply(const SAppPreferences& preferences, RegionFlags flags, bool enclosed_by_boundary);

/// The preferences' crop distances in scene units; none for a boundary, whose marks sit right at its corners.
CropDistances crop_distances(const SAppPreferences& preferences, RegionFlags flags);

/// A crop-mark item as the canvas holds it: its corner code and its anchor offset.
struct CropMarkItem {
    int corner = 0;
    QSizeF anchor;
};

struct DecorationPlaces {
    QPointF annotation;
    /// One for each mark handed in, in the same order; none where the mark stays as it is.
    std::vector<std::optional<QPointF>> cropMarks;
    /// The rectangle the contour canvas covers: the whole uncropped picture of a cropped region, grown by the canvas's
    /// margin on every side.
    QRectF contourCanvas;
};

/// Where every decoration of a region stands after a move or resize. `item` is the item's scene position and size,
/// `canvas_margin` the contour canvas's margin in scene units.
DecorationPlaces place_decorations(const SAppPreferences& preferences, RegionFlags flags, const QRectF& item,
                                   const RegionPlacement& placement, std::span<const CropMarkItem> marks,
                                   double canvas_margin);

} // namespace ov::app
