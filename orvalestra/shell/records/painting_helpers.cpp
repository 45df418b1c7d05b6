/*
 * Measuring helpers work from the screen or from font metrics, and the arrow goes straight to the
 * caller's painter.
 */
#include "shell/records/painting_helpers.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

constexpr double kPointsPerInch = 72.0;

} // namespace

const QColor& HighlightColor()
{
    static const QColor colour(102, 204, 255);
    return colour;
}

int ScreenLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
}

float TextWidthForPointSize(const QString& text, const QFontMetricsF& metrics, double point_size)
{
    const QRectF box = metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, text);
    if (box.height() <= 0)
        return 0;
    // Only the box's proportions count, not the metrics' font size: a box of 200 by 20 at 36
    // points is 0.5 inch high and so 5 inches wide.
    return static_cast<float>(point_size / kPointsPerInch * (box.width() / box.height()));
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, double head_length, bool styled)
{
    const QLineF line(from, to);
    if (line.length() == 0)
        return;
    if (styled) {
        painter.save();
        painter.setPen(QPen(QBrush(QColor(128, 0, 0)), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawLine(line);

    using std::numbers::pi;
    // acos yields only 0 to pi, so the sign of dy picks the half of the circle, with y growing
    // downwards. From (0, 0) to (10, 0) with a head of 10, the corners fall near (1.3, 5) and
    // (1.3, -5), an equilateral triangle with its tip at the end point.
    double angle = std::acos(line.dx() / line.length());
    if (line.dy() >= 0)
        angle = 2 * pi - angle;
    const QPointF a = to + QPointF(std::sin(angle - pi / 3) * head_length, std::cos(angle - pi / 3) * head_length);
    const QPointF b =
        to + QPointF(std::sin(angle - pi + pi / 3) * head_length, std::cos(angle - pi + pi / 3) * head_length);
    if (styled)
        painter.setBrush(QBrush(QColor(255, 0, 0)));
    const QPointF head[] = {to, a, b};
    painter.drawPolygon(head, 3, Qt::OddEvenFill);
    if (styled)
        painter.restore();
}

} // namespace ov::app
