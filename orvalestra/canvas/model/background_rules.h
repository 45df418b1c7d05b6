// The rules of the background and boundary dialogs: the colour a pick on the canvas gives, which controls each kind
// of background uses, the drawings of frame, solid and boundary fills, and the rectangle a boundary covers.
#pragma once

#include "layout/records/region/background_settings.h"
#include "layout/records/region/colour_sample.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace ov::app {

/// The opaque grey, RGB or CMYK colour of a sample; 16-bit samples come down to 0-255 by round(v / 257). Invalid for
/// any other colour model.
QColor ColourOfSample(const SColourSample& sample);

/// Which of the background dialog's controls a kind of background uses.
struct BackgroundControls {
    bool fillGroup = false;
    bool thickness = false;
    bool matte = false;
    bool colour = false;
    bool image = false;
    bool symmetrical = false;
    /// A gallery wrap mirrors the picture the same way on every side: its extents are always symmetrical.
    bool forceSymmetrical = false;
    bool transparency = false;
};
BackgroundControls BackgroundControlsFor(BackgroundType type);

/// How far a background or boundary reaches beyond the picture, in inches.
struct Extents {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A frame or solid background around a picture of `picture` inches: the record with the extents, its drawing in
/// thousandths of an inch and its rounded size. A frame is `thickness_in` wide, at least a thousandth of an inch, on
/// the matte; `colour` carries the alpha already.
CBackgroundSettings DrawnBackground(BackgroundType type, QSizeF picture, const Extents& extents, double thickness_in,
                                    const QColor& colour, const QColor& matte);

/// Boundaries no larger than this on a side, in inches, are refused.
inline constexpr double kSmallestBoundarySide = 0.01;

/// The rectangle a boundary covers around `base` (inches): grown by the extents, or with `size` centred on it.
QRectF BoundaryAround(const QRectF& base, const std::optional<QSizeF>& size, const Extents& extents);
/// Whether a boundary of that size may be made.
bool BoundaryTakeable(QSizeF size);

/// The record of a boundary `size` inches large: a solid fill in `colour`, which may be transparent, opaque.
CBackgroundSettings BoundaryBackground(QSizeF size, const Extents& extents, const QColor& colour);

} // namespace ov::app
