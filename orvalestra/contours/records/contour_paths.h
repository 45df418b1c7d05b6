// The one way a contour becomes a painted path, for the contouring view and the layout alike: its bitmap's pixels laid
// over a target rectangle, y turned over as the job turns it for the cutter, arcs as arcs.
#pragma once

#include "contours/core/contour_set.h"

#include <QPainterPath>
#include <QRectF>

namespace ov::app {

/// The path of `entry` on `target`, the rectangle that its bitmap of `width` × `height` pixels covers. An open
/// contour leaves out its last segment, the way back to its start; arcs within a pixel of their chord are lines.
QPainterPath ContourSegmentsPath(const CContourEntry& entry, const QRectF& target, double width, double height);
/// The same path added to `path` as a subpath of its own, so that many contours make one path to draw.
void AddContourSegmentsPath(QPainterPath& path, const CContourEntry& entry, const QRectF& target, double width,
                            double height);

} // namespace ov::app
