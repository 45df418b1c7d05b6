/*
 * Paints a fixed-size sketch of a page with an image on it, then a dashed line for each bit set in
 * the mask. SetMask keeps the mask and asks for a repaint, and paintEvent derives everything else
 * from the widget's rectangle and a table of lines.
 */
#include "shell/ui/preferences/hot_sides.h"

#include "shell/records/app_preferences.h"

#include <QPainter>

namespace ov::app {

namespace {

constexpr QSize kPictureSize(128, 144);

} // namespace

CHotSides::CHotSides(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kPictureSize);
}

void CHotSides::SetMask(std::uint32_t mask)
{
    mask_ = mask;
    update();
}

void CHotSides::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole, QColor(160, 160, 164));
    // On the 128 by 144 widget the page starts at (8, 8) and measures 112 by 128. The image starts
    // at (16, 24) and measures 64 by 72, half the widget.
    const QRect page = whole.adjusted(8, 8, -8, -8);
    painter.fillRect(page, Qt::white);
    painter.drawRect(page);
    const QRect image(page.topLeft() + QPoint(8, 16), kPictureSize / 2);
    painter.fillRect(image, QColor(192, 192, 192));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QPointF(image.left() + 0.4 * image.width(), image.center().y()), 12, 12);
    // Maps fractions of the image to widget coordinates: at(0.2, 0.5) gives (28.8, 60).
    const auto at = [&](double x, double y) {
        return QPointF(image.left() + x * image.width(), image.top() + y * image.height());
    };
    const QPointF mountain[] = {at(0, 0.8), at(0.2, 0.5), at(0.4, 0.85), at(0.6, 0.6), at(0.95, 1.0), at(0, 1.0)};
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(mountain, 6);
    painter.setBrush(Qt::NoBrush);

    struct Line {
        std::uint32_t bit;
        QColor colour;
        Qt::PenStyle style;
        bool vertical;
        bool image;
        /// 0 the low edge, 1 the high edge, 0.5 the centre.
        double where;
    };
    // The CentreX bits draw horizontal lines and the CentreY bits vertical ones. Later rows are
    // painted over earlier ones, so image lines lie on top of page lines.
    const Line lines[] = {
        {kHotPageLeft, QColor(128, 0, 0), Qt::DashDotLine, true, false, 0},
        {kHotPageTop, QColor(128, 0, 0), Qt::DashDotLine, false, false, 0},
        {kHotPageRight, QColor(128, 0, 0), Qt::DashDotLine, true, false, 1},
        {kHotPageBottom, QColor(128, 0, 0), Qt::DashDotLine, false, false, 1},
        {kHotPageCentreX, QColor(0, 128, 0), Qt::DashDotLine, false, false, 0.5},
        {kHotPageCentreY, QColor(0, 128, 0), Qt::DashDotLine, true, false, 0.5},
        {kHotImageLeft, QColor(0, 0, 128), Qt::DashLine, true, true, 0},
        {kHotImageTop, QColor(0, 0, 128), Qt::DashLine, false, true, 0},
        {kHotImageRight, QColor(0, 0, 128), Qt::DashLine, true, true, 1},
        {kHotImageBottom, QColor(0, 0, 128), Qt::DashLine, false, true, 1},
        {kHotImageCentreX, QColor(128, 128, 0), Qt::DashLine, false, true, 0.5},
        {kHotImageCentreY, QColor(128, 128, 0), Qt::DashLine, true, true, 0.5},
    };
    for (const Line& line : lines) {
        if (!(mask_ & line.bit))
            continue;
        painter.setPen(QPen(line.colour, 2, line.style, Qt::SquareCap, Qt::BevelJoin));
        // QRectF puts the right edge at left plus width, so the page's is 120, where
        // QRect::right() would give 119.
        const QRectF target = line.image ? QRectF(image) : QRectF(page);
        if (line.vertical) {
            // Exact comparison works because the positions are the literals 0, 1 and 0.5 from the
            // table. The line spans the whole widget, beyond its target: the page's centre is at x
            // = 64.
            const double x = line.where == 0 ? target.left() : line.where == 1 ? target.right() : target.center().x();
            painter.drawLine(QPointF(x, whole.top()), QPointF(x, whole.bottom()));
        } else {
            const double y = line.where == 0 ? target.top() : line.where == 1 ? target.bottom() : target.center().y();
            painter.drawLine(QPointF(whole.left(), y), QPointF(whole.right(), y));
        }
    }
}

} // namespace ov::app
