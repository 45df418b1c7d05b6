#include "layout/model/region/text_layout.h"

#include "layout/model/region/region_text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

constexpr int kTabSpaces = 4;
constexpr double kPointsPerInch = 72;
constexpr int kOpaque = 255;

/// Whole lines of `line_height` in `height`, at least one.
int LineCount(double height, double line_height)
{
    return std::max(1, static_cast<int>(height / line_height + 0.5));
}

} // namespace

QString EditorText(const QString& typed)
{
    if (typed.isEmpty())
        return QStringLiteral(" ");
    QString text = typed;
    return text.replace(QLatin1Char('\t'), QString(kTabSpaces, QLatin1Char(' ')));
}

CTextSettings LayOutEditorText(const TextEditorState& state)
{
    CTextSettings settings;
    settings.text = EditorText(state.text);
    QFont box_font = state.font;
    box_font.setPointSizeF(kTextBoxPointSize);
    const QFontMetricsF metrics(box_font);
    const int flags = state.alignment | Qt::TextWordWrap;
    const double mx = state.caretMargins.x();
    const double my = state.caretMargins.y();

    // The text as the box lays it out: inside the caret margins, or without the side margins where it does not fit.
    QRectF room = QRectF(QPointF(0, 0), state.document).adjusted(mx, my, -mx, -my);
    QRectF laid = metrics.boundingRect(room, flags, settings.text);
    if (laid.left() < 0 || laid.top() < 0 || laid.width() > room.width() || laid.height() > room.height()) {
        room.adjust(-mx, 0, mx, 0);
        laid = metrics.boundingRect(room, flags, settings.text);
    }
    const double line_height = metrics.height();
    int lines = LineCount(laid.height(), line_height);
    if (lines < static_cast<int>(state.document.height() / line_height)) {
        room.adjust(mx, 0, -mx, 0);
        laid = metrics.boundingRect(room, flags, settings.text);
        lines = LineCount(laid.height(), line_height);
    }

    const int alpha = kOpaque - std::clamp(state.transparency, 0, kOpaque);
    settings.font = state.font;
    settings.layoutSize = laid.size();
    settings.boxSize = state.box;
    settings.textColour = state.textColour;
    settings.textColour.setAlpha(alpha);
    settings.backgroundColour = state.backgroundColour;
    if (state.shadow) {
        settings.shadowColour = state.shadowColour;
        settings.shadowColour.setAlpha(alpha);
    }
    settings.alpha = alpha;
    settings.shadow = state.shadow ? 1 : 0;
    settings.angle = state.angle;
    settings.distance = state.distance;
    settings.alignment = state.alignment;

    // The whole drawing, the shadow's offsets included, is sized at the text's inches per pixel, so that a shadow
    // widens the text's box without stretching its letters.
    const TextDrawing drawing = text_drawing(settings, line_height);
    const double inches_per_pixel = state.font.pointSizeF() / kPointsPerInch / line_height;
    settings.size = drawing.size * inches_per_pixel;
    return settings;
}

} // namespace ov::app
