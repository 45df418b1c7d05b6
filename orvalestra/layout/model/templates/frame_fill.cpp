/*
 * Works out a picture's placement from sizes alone, without touching pixels or a region. The turn
 * is settled first, because the scales along the page's axes depend on which side of the picture
 * lies across it. The smaller scale then shows everything and shifts the origin, while the larger
 * one covers the frame and trims the overflow through the crop fractions.
 */
#include "layout/model/templates/frame_fill.h"

#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr std::int32_t kFitToSize = 1;

// A value outside the enum leaves the switch too and is treated as Auto.
bool QuarterTurned(std::int32_t rotate, bool orientations_differ)
{
    switch (static_cast<FrameContentsRotate>(rotate)) {
    case FrameContentsRotate::NoRotate:
    case FrameContentsRotate::HalfTurn:
        return false;
    case FrameContentsRotate::Clockwise:
    case FrameContentsRotate::CounterClockwise:
        return true;
    case FrameContentsRotate::Auto:
        break;
    }
    return orientations_differ;
}

} // namespace

FrameFill FillFrame(const STemplateFrame& frame, QPointF origin, QSizeF picture)
{
    FrameFill fill;
    fill.origin = origin + QPointF(frame.x, frame.y);
    const float frame_aspect = frame.width / frame.height;
    const float picture_aspect = static_cast<float>(picture.width() / picture.height());
    // A square counts as landscape here, so Auto turns a square picture in a portrait frame.
    const bool differ = (frame_aspect < 1) != (picture_aspect < 1);
    const bool quarter = QuarterTurned(frame.contentsRotate, differ);
    if (quarter) {
        // Auto turns as the counter-clockwise choice does.
        const bool clockwise = frame.contentsRotate == static_cast<std::int32_t>(FrameContentsRotate::Clockwise);
        fill.turn = clockwise ? FrameTurn::QuarterClockwise : FrameTurn::QuarterCounterClockwise;
    } else if (frame.contentsRotate == static_cast<std::int32_t>(FrameContentsRotate::HalfTurn)) {
        fill.turn = FrameTurn::Half;
    }

    // The picture's extent across and down the page once turned.
    const double across = quarter ? picture.height() : picture.width();
    const double down = quarter ? picture.width() : picture.height();
    const double sx = frame.width / across;
    const double sy = frame.height / down;
    if (frame.contentsMode == kFitToSize) {
        const double scale = std::min(sx, sy);
        fill.scale = static_cast<float>(scale);
        // Only the axis with slack moves: a 3 x 3 picture in a 6 x 4 frame scales by 4/3 and
        // shifts right by 1.
        if (sy > sx)
            fill.origin.ry() += std::abs(scale * down - frame.height) / 2;
        else
            fill.origin.rx() += std::abs(scale * across - frame.width) / 2;
        return fill;
    }
    const double scale = std::max(sx, sy);
    fill.scale = static_cast<float>(scale);
    // The axis that overflows on the page is the picture's own other axis once it is turned a quarter.
    const bool overflows_across = sy > sx;
    const double kept = overflows_across ? frame.width / (scale * across) : frame.height / (scale * down);
    // A 6 x 3 picture turned into a 4 x 6 frame overflows down the page (8 against 6), so its own
    // width keeps 0.75, starting at 0.125.
    const bool crop_own_width = overflows_across != quarter;
    if (crop_own_width) {
        fill.cropWidth = kept;
        fill.cropLeft = (1 - kept) / 2;
    } else {
        fill.cropHeight = kept;
        fill.cropTop = (1 - kept) / 2;
    }
    return fill;
}

} // namespace ov::app
