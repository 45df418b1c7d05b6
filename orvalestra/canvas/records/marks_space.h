// The room that crop marks, the label and the cut line take around a picture. Reserving space for a new picture,
// a region's footprint, the content edges of a page and the placement of new pictures all take it from here, each
// passing the label height and cut outset that it knows.
#pragma once

#include "shell/records/app_preferences.h"

#include <QRectF>

namespace ov::app {

/// Inches by which a picture's rectangle grows on each side.
struct MarksSpace {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const MarksSpace&) const = default;

    /// `rect` grown by the room, scaled by `unit` (1000 for scene units).
    QRectF Grow(const QRectF& rect, double unit = 1000) const
    {
        return rect.adjusted(-left * unit, -top * unit, right * unit, bottom * unit);
    }
};

/// With crop marks the marks' reach and distances, the bottom holding the label if it is the taller; else with the
/// cutter the cut outset (never negative) on every side, the bottom again holding the label; else the label below.
/// `label_height_in` is 0 without a label.
MarksSpace MarksSpaceFor(const SAppPreferences& preferences, double label_height_in, double cut_outset_in);

/// The height in inches of a new picture's label: a line each for the name and the date, at the label font's point
/// size over the screen's logical resolution; 0 without labels.
double AnnotationHeight(const SAppPreferences& preferences, int logical_dpi);

/// The room the scene reserves around a new picture: its label, and the cut spacing as the outset.
MarksSpace ReservedMarksSpace(const SAppPreferences& preferences, int logical_dpi);

} // namespace ov::app
