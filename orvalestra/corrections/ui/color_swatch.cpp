#include "corrections/ui/color_swatch.h"

#include <QPainter>

namespace ov::app {

CColorSwatch::CColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

QColor CColorSwatch::Color() const
{
    return colour_.value_or(palette().color(QPalette::Button));
}

void CColorSwatch::SetColor(const QColor& colour)
{
    colour_ = colour;
    update();
}

void CColorSwatch::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!colour_)
        return;
    // The colour sits inside the frame's two-pixel edge, so that the sunken panel stays whole around it.
    QPainter painter(this);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), *colour_);
}

} // namespace ov::app
