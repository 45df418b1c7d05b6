/*
 * Draws a field of hues and saturations into a pixmap at each resize and paints a cross over it at
 * the chosen pair. A press or drag goes through Pick, which turns the widget position into a pair,
 * stores it with setCol and reports it with newCol. setCol on its own stores and repaints without
 * a signal. HueAt and SaturationAt map points to colours, Marker maps back, and all three count
 * from the contents rectangle inside the frame.
 */
#include "colour/ui/color_picker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ov::app {

namespace {

// The field is painted at this one value, so it does not follow the brightness of the colour.
constexpr int kFieldValue = 200;
constexpr int kCrossReach = 9;
constexpr int kCrossLength = 20;
constexpr int kCrossThickness = 2;

} // namespace

QColorPicker::QColorPicker(QWidget* parent) : QFrame(parent)
{
    setMinimumSize(224, 128);
    setAttribute(Qt::WA_NoSystemBackground);
    // Both members start at -1, so this pair always differs from them and is taken.
    setCol(150, 255);
}

int QColorPicker::HueAt(const QPoint& point) const
{
    // With a width of 361, x = 0 gives 360 and x = 360 gives 0. The max keeps a one-pixel field
    // from dividing by zero.
    return 360 - (point.x() * 360) / std::max(contentsRect().width() - 1, 1);
}

int QColorPicker::SaturationAt(const QPoint& point) const
{
    return 255 - (point.y() * 255) / std::max(contentsRect().height() - 1, 1);
}

QPoint QColorPicker::Marker(int hue, int saturation) const
{
    return {((360 - hue) * (contentsRect().width() - 1)) / 360,
            ((255 - saturation) * (contentsRect().height() - 1)) / 255};
}

void QColorPicker::setCol(int h, int s)
{
    // A drag may leave the field, so the pair is clamped here. Hue 360 from the left edge becomes
    // 359.
    const int hue = std::clamp(h, 0, 359);
    const int sat = std::clamp(s, 0, 255);
    if (hue == hue_ && sat == sat_)
        return;
    // The old and the new cross are both repainted, otherwise the old one would stay on the
    // screen.
    const QPoint corner = contentsRect().topLeft() - QPoint(kCrossReach, kCrossReach);
    const QRect before(Marker(hue_, sat_) + corner, QSize(kCrossLength, kCrossLength));
    hue_ = hue;
    sat_ = sat;
    const QRect after(Marker(hue_, sat_) + corner, QSize(kCrossLength, kCrossLength));
    update(before.united(after));
}

void QColorPicker::Pick(const QPoint& point)
{
    const QPoint inside = point - contentsRect().topLeft();
    setCol(HueAt(inside), SaturationAt(inside));
    emit newCol(hue_, sat_);
}

void QColorPicker::mousePressEvent(QMouseEvent* event)
{
    Pick(event->pos());
}

void QColorPicker::mouseMoveEvent(QMouseEvent* event)
{
    Pick(event->pos());
}

void QColorPicker::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int width = this->width() - 2 * frameWidth();
    const int height = this->height() - 2 * frameWidth();
    if (width <= 0 || height <= 0) {
        field_ = QPixmap();
        return;
    }
    QImage field(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < width; ++x)
            // Hue 360 at the left edge is the red of hue 0.
            row[x] = QColor::fromHsv(HueAt({x, y}) % 360, SaturationAt({x, y}), kFieldValue).rgb();
    }
    field_ = QPixmap::fromImage(field);
}

void QColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect contents = contentsRect();
    painter.drawPixmap(contents.topLeft(), field_);
    const QPoint marker = Marker(hue_, sat_) + contents.topLeft();
    painter.fillRect(marker.x() - kCrossReach, marker.y(), kCrossLength, kCrossThickness, Qt::black);
    painter.fillRect(marker.x(), marker.y() - kCrossReach, kCrossThickness, kCrossLength, Qt::black);
}

} // namespace ov::app
