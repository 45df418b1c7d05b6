// How the text editor's box becomes a text region's settings: the text laid out in the box's font as the box shows
// it, in whole lines, with the drop shadow's offset, and sized in inches at the text's own point size.
#pragma once

#include "layout/records/region/text_settings.h"

#include <QFont>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace ov::app {

/// What the editor shows when it renders.
struct TextEditorState {
    /// As typed.
    QString text;
    /// The text's font at its own point size.
    QFont font;
    /// The box's document, in screen pixels.
    QSizeF document;
    QSize box;
    /// Where the caret stands at the box's origin.
    QPointF caretMargins;
    int alignment = Qt::AlignLeft;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::transparent;
    QColor shadowColour = Qt::red;
    /// 0 opaque to 255.
    int transparency = 0;
    bool shadow = false;
    /// Degrees, and percent of the line height.
    int angle = 315;
    int distance = 7;
};

/// A tab is four spaces, and an empty text a single space.
QString EditorText(const QString& typed);

/// The settings of the text as the box shows it, its picture drawn.
CTextSettings LayOutEditorText(const TextEditorState& state);

} // namespace ov::app
