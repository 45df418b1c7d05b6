// What a text region shows: the values from which its drawing is rendered (render_text_picture), on the preview's
// worker.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdint>

namespace ov::app {

struct CTextSettings {
    /// Tabs become four spaces; a single space for an empty box.
    QString text;
    QFont font;
    /// The text box in inches: the region's natural size.
    QSizeF size;
    /// The laid-out text block, in screen pixels.
    QSizeF layoutSize;
    /// The editor's box, in screen pixels.
    QSize boxSize;
    QColor textColour;
    /// May be transparent.
    QColor backgroundColour;
    /// Invalid without a shadow.
    QColor shadowColour;
    /// 255 less the transparency.
    std::int32_t alpha = 0;
    /// 1 draws a drop shadow.
    std::int32_t shadow = 0;
    /// Of the shadow, degrees 0 to 359.
    std::int32_t angle = 0;
    /// Of the shadow, percent of the line height.
    std::int32_t distance = 0;
    /// Qt's horizontal alignment flags: 1 left, 2 right, 8 justified, 132 centred.
    std::int32_t alignment = 0;

    bool operator==(const CTextSettings&) const = default;
};

} // namespace ov::app
