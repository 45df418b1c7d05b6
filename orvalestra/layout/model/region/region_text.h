// The picture of a text region: its text drawn as SVG at 24 points, in lines of the font's height, with an optional
// drop shadow that widens and heightens the drawing.
#pragma once

#include "layout/model/drawing/svg_drawing.h"
#include "layout/records/region/text_settings.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <optional>

namespace ov::app {

/// The text editor's box shows the text's font at this size, and the picture is drawn at it.
inline constexpr double kTextBoxPointSize = 24;

struct TextDrawing {
    /// Whole lines of the text box, at least one.
    int lines = 1;
    QSizeF size;
    QRectF text;
    /// Only with a shadow.
    std::optional<QRectF> shadow;
};

/// Where the text and its shadow go, for lines of `line_height`; lengths in the text box's screen pixels.
TextDrawing text_drawing(const CTextSettings& settings, double line_height);

/// The SVG picture of the text.
QByteArray render_text_picture(const CTextSettings& settings);

/// The size of that picture, in its own units.
QSizeF text_picture_size(const CTextSettings& settings);

/// The text drawn into pixels through `to_device`, from the SVG picture's units to the device's pixels less its
/// translation, with the same text drawing as the SVG picture: the lines break and stand where they do there. Drawn
/// by the text engine, it takes a fraction of the time that laying out each of the SVG's lines anew takes. None when
/// it would be larger than `SvgDrawing::kMostPicturePixels`.
SvgPicture draw_text_picture(const CTextSettings& settings, const QTransform& to_device);

} // namespace ov::app
