// What the background dialog needs of a template frame whose background it sets: the frame's size, its extents, and
// where the chosen extents and background go.
#pragma once

#include "canvas/model/background_rules.h"
#include "layout/records/region/background_settings.h"

#include <QSizeF>

namespace ov::app {

class FrameBackgroundTarget {
public:
    virtual ~FrameBackgroundTarget() = default;

    /// The frame proper, in inches.
    virtual QSizeF FrameSize() const = 0;
    /// The background's reach beyond the frame as the frame's record holds it, in inches.
    virtual Extents FrameExtents() const = 0;
    virtual void SetBackgroundExtents(double left, double top, double right, double bottom) = 0;
    /// Comes after `SetBackgroundExtents`.
    virtual void SetBackground(const CBackgroundSettings& settings) = 0;
};

} // namespace ov::app
