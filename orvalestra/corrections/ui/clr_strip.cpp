/*
 * Turns a list of colours into an image one pixel high and lets the painter stretch it over the
 * frame's contents.
 */
#include "corrections/ui/clr_strip.h"

#include <QPainter>

namespace ov::app {

CClrStrip::CClrStrip(QWidget* parent) : QFrame(parent) {}

void CClrStrip::SetColors(std::span<const std::uint8_t> rgb)
{
    const int count = static_cast<int>(rgb.size() / 3);
    // An empty list still gives one pixel, left transparent; trailing bytes short of a full colour
    // are ignored.
    QImage strip(std::max(count, 1), 1, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int i = 0; i < count; ++i)
        strip.setPixel(i, 0, qRgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
    strip_ = std::move(strip);
    update();
}

void CClrStrip::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (strip_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect(), strip_);
}

} // namespace ov::app
