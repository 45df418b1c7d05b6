/*
 * Paints an SVG picture at the top of a plain coloured bar. The picture is loaded again at every
 * paint, so changing its path and asking for a repaint is enough.
 */
#include "qt/side_bar.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ov::qt {
namespace {

constexpr QRgb kBackground = 0x31363B;

} // namespace

CSideBar::CSideBar(const QString& picture, QSize minimum_size, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setMinimumSize(minimum_size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

void CSideBar::set_picture(const QString& picture)
{
    picture_ = picture;
    update();
}

void CSideBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackground));
    QSvgRenderer renderer(picture_);
    const QSize size = renderer.defaultSize();
    // Centred at its own size: in a bar 200 wide, a picture 120 wide starts at 40.
    renderer.render(&painter, QRect(QPoint((width() - size.width()) / 2, 0), size));
}

} // namespace ov::qt
