/*
 * Draws the colour wheel from a cached image and switches the table on a click. Changing the table
 * drops the image, and the next paint makes it again.
 */
#include "corrections/ui/color_wheel.h"

#include "imaging/cast_panel.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ov::app {

CColorWheel::CColorWheel(QWidget* parent) : QFrame(parent) {}

void CColorWheel::SetPastel(bool pastel)
{
    if (pastel == pastel_)
        return;
    pastel_ = pastel;
    wheel_ = {};
    update();
}

void CColorWheel::paintEvent(QPaintEvent*)
{
    if (wheel_.isNull()) {
        const int size = std::max(width(), height());
        const std::vector<std::uint32_t> pixels = imaging::ColourWheelPixels(size, pastel_);
        wheel_ = QImage(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            std::memcpy(wheel_.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * size, size * 4);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, wheel_);
}

void CColorWheel::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    // The switch comes before the signal because the listener reads Pastel(); its SetPastel call
    // with the same value then returns early.
    pastel_ = !pastel_;
    if (!wheel_.isNull()) {
        wheel_ = {};
        emit WheelWasClicked();
    }
    update();
}

} // namespace ov::app
