// How a picture stands in a template frame: where, at what scale, how much of it is cropped away, and how it is
// turned, from the frame's contents mode and rotation.
#pragma once

#include <QPointF>
#include <QSizeF>

namespace ov::app {

struct STemplateFrame;

enum class FrameTurn { None, QuarterClockwise, QuarterCounterClockwise, Half };

struct FrameFill {
    /// Inches on the layout.
    QPointF origin;
    float scale = 1;
    /// Fractions of the picture in its own axes, before it is turned.
    double cropLeft = 0;
    double cropTop = 0;
    double cropWidth = 1;
    double cropHeight = 1;
    FrameTurn turn = FrameTurn::None;
};

/// A picture of `picture` inches placed into `frame` of a template background whose extent starts at `origin`
/// (inches). "Fit to size" shows the whole picture centred in the frame; "Crop and Zoom" fills the frame and crops
/// the overflow equally at both ends.
FrameFill FillFrame(const STemplateFrame& frame, QPointF origin, QSizeF picture);

} // namespace ov::app
