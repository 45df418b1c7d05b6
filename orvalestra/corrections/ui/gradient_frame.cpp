/*
 * Paints the ramp over the whole widget, along the axis chosen at construction.
 */
#include "corrections/ui/gradient_frame.h"

#include <QLinearGradient>
#include <QPainter>

namespace ov::app {

CGradientFrame::CGradientFrame(bool vertical, QWidget* parent) : QFrame(parent), vertical_(vertical) {}

void CGradientFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = rect();
    QLinearGradient ramp(area.topLeft(), vertical_ ? area.bottomLeft() : area.topRight());
    // Position 0 is the left or top edge, so the two orientations start from opposite shades.
    ramp.setColorAt(0, vertical_ ? Qt::black : Qt::white);
    ramp.setColorAt(1, vertical_ ? Qt::white : Qt::black);
    painter.fillRect(area, ramp);
}

} // namespace ov::app
