// What painting code shares: the highlight colour, text widths in inches and arrows.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QFontMetricsF;
class QPainter;

namespace ov::app {

/// Opaque (102, 204, 255).
const QColor& HighlightColor();

/// The primary screen's logical dots per inch, whole.
int ScreenLogicalDpi();

/// The text's width in inches at `point_size`: its bounding box's width over height, times the height in inches.
float TextWidthForPointSize(const QString& text, const QFontMetricsF& metrics, double point_size);

/// A line with a filled head of `head_length` at `to`. `styled` draws it dark red with a red head; otherwise the
/// painter's pen and brush hold. A line of no length draws nothing.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, double head_length, bool styled);

} // namespace ov::app
