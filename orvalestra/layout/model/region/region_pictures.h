// What the canvas draws of a region: the prepared preview pictures and vector artwork, and the pointer state that the
// canvas's painting and event handling share with the item's rectangle.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/records/region/text_settings.h"
#include "layout/records/undo/region_undo_state.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>

#include <cstdint>

namespace ov::app {

/// The pictures are ARGB32 premultiplied, so that a pixmap made from one shares its pixels; a null picture stands
/// for none. Vector artwork is SVG text; empty is none.
struct RegionPictures {
    QImage preview;
    QImage background;
    QImage border;
    /// The background's vector artwork as prepared for the region.
    QByteArray backgroundSvg;
    /// The text of a text region.
    QByteArray textSvg;
    /// That text made into pixels, ahead of its paint, at the scale at which the canvas showed the region; none when
    /// it had not yet been shown or would be too large.
    SvgPicture textPicture;
    /// What both are drawn from: the text's settings in the colours that the screen shows printed.
    CTextSettings textShown;
    /// The shape of a boundary or template background.
    QByteArray shapeSvg;
    /// Which parts of the background picture show, and where the picture sits in it: fractions of the background.
    struct BackgroundGeometry {
        double imageX = 0;
        double imageY = 0;
        double imageWidth = 1;
        double imageHeight = 1;
        double pictureX = 0;
        double pictureY = 0;
        double pictureWidth = 1;
        double pictureHeight = 1;
        double sizeFactorX = 1;
        double sizeFactorY = 1;
    } backgroundGeometry;
    /// The background's area, in inches.
    double backgroundWidth = 0;
    double backgroundHeight = 0;
    /// Grows whenever a picture changes, so that what painting derives from them (parsed drawings) is made anew.
    std::uint64_t generation = 0;
};

/// A region as the pointer last left it.
struct RegionPointerState {
    /// The region is selected.
    bool selected = false;
    /// A drag of an accepted kind is over the region.
    bool dropHighlight = false;
    /// A mouse drag is in progress: the region is drawn and measured in one piece, ignoring page splits.
    bool dragActive = false;
    /// The press resizes; else it moves.
    bool resizeDrag = false;
    /// The press was made with Shift: the drag changes the copies' spacing or tiled size.
    bool tileDrag = false;
    /// The handle under the pointer (`Handle`'s values).
    int activeHandle = 0;
    /// The cursor shape that the last hover set.
    int savedCursor = 0;
    /// The press point, then the point of the last handled move, in scene coordinates.
    QPointF dragScenePoint;
    /// The state before the drag, for its undo command.
    CRegionUndoState pressState;
};

} // namespace ov::app
