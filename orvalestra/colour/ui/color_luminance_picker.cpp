/*
 * Draws a vertical brightness bar for one hue and saturation, with an arrow at the current value,
 * and lets the mouse move it. Mouse rows become values through ValueAt(), and YOf() maps the value
 * back for the arrow. Changes drop the cached bar_, which the next paint builds again.
 */
#include "colour/ui/color_luminance_picker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace ov::app {

namespace {

/// The bar's first row lies this far below the top; the frame sits a pixel above it.
constexpr int kBarInset = 4;
constexpr int kFrameInset = 3;
constexpr int kArrowWidth = 5;
constexpr int kWidth = 20;

} // namespace

QColorLuminancePicker::QColorLuminancePicker(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(kWidth);
}

// At height 264, d is 255: row 4 gives 255 and row 259 gives 0. Rows outside the bar give values
// out of range, which callers clamp. The lower bound of 1 avoids a division by zero.
int QColorLuminancePicker::ValueAt(int y) const
{
    const int d = std::max(height() - 2 * kBarInset - 1, 1);
    return 255 - ((y - kBarInset) * 255) / d;
}

int QColorLuminancePicker::YOf(int value) const
{
    const int d = height() - 2 * kBarInset - 1;
    return kBarInset + ((255 - value) * d) / 255;
}

void QColorLuminancePicker::SetLuminanceValue(int v)
{
    if (v == val_)
        return;
    val_ = std::clamp(v, 0, 255);
    bar_ = QPixmap();
    update();
    emit newHsv(hue_, sat_, val_);
}

// Sets the colour without a signal, unlike the two-argument form, which emits newHsv().
void QColorLuminancePicker::setCol(int h, int s, int v)
{
    hue_ = h;
    sat_ = s;
    val_ = v;
    bar_ = QPixmap();
    update();
}

void QColorLuminancePicker::setCol(int h, int s)
{
    setCol(h, s, val_);
    emit newHsv(hue_, sat_, val_);
}

void QColorLuminancePicker::mousePressEvent(QMouseEvent* event)
{
    SetLuminanceValue(ValueAt(event->pos().y()));
}

void QColorLuminancePicker::mouseMoveEvent(QMouseEvent* event)
{
    SetLuminanceValue(ValueAt(event->pos().y()));
}

void QColorLuminancePicker::paintEvent(QPaintEvent*)
{
    const int w = width() - kArrowWidth;
    const QRect frame(0, kFrameInset, w, height() - 2 * kFrameInset);
    const QSize size(frame.width() - 2, frame.height() - 2);
    // A resize shows up as a size mismatch and rebuilds the bar too.
    if (size.isValid() && (bar_.isNull() || bar_.size() != size)) {
        QImage bar(size, QImage::Format_RGB32);
        for (int row = 0; row < size.height(); ++row) {
            // Image row 0 is drawn at kBarInset, so adding it makes the colours agree with what a
            // click there returns.
            const QRgb colour = QColor::fromHsv(hue_, sat_, std::clamp(ValueAt(row + kBarInset), 0, 255)).rgb();
            std::fill_n(reinterpret_cast<QRgb*>(bar.scanLine(row)), size.width(), colour);
        }
        bar_ = QPixmap::fromImage(bar);
    }
    QPainter painter(this);
    painter.drawPixmap(1, kBarInset, bar_);
    qDrawShadePanel(&painter, frame, palette(), true, 1);
    painter.fillRect(w, 0, kArrowWidth, height(), palette().window());
    const int y = YOf(val_);
    painter.setPen(palette().windowText().color());
    painter.setBrush(palette().windowText());
    const QPoint arrow[] = {{w, y}, {w + kArrowWidth, y + kArrowWidth}, {w + kArrowWidth, y - kArrowWidth}};
    painter.drawPolygon(arrow, 3);
}

} // namespace ov::app
