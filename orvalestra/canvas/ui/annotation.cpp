#include "canvas/ui/annotation.h"

#include <QPainter>

namespace ov::app {

CAnnotation::CAnnotation(const QByteArray& svg, QGraphicsItem* parent) : QGraphicsItem(parent), svg_(svg)
{
    setZValue(6.0);
}

void CAnnotation::GetSize(double& width, double& height) const
{
    width = width_;
    height = height_;
}

void CAnnotation::SetSize(double width, double height)
{
    width_ = width;
    height_ = height;
    draw_ = nullptr;
    picture_.Drop();
}

void CAnnotation::SetOutlines(const QPainterPath& outlines, const QSizeF& extent)
{
    outlines_ = outlines;
    extent_ = extent;
    draw_ = nullptr;
    picture_.Drop();
}

void CAnnotation::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (outlines_.isEmpty() || extent_.isEmpty()) {
        if (!drawing_)
            drawing_.emplace(svg_);
        drawing_->Render(*painter, boundingRect());
        return;
    }
    // The outlines are kept drawn, so that a frame that moves something else copies them; after a zoom they are
    // drawn anew on a worker thread, from copies, which the drawing made once holds.
    if (!draw_)
        draw_ = [outlines = outlines_,
                 scale = QSizeF(width_ / extent_.width(), height_ / extent_.height())](QPainter& p) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale.width(), scale.height());
            p.fillPath(outlines, QColor(0, 0, 0));
            p.restore();
        };
    picture_.Paint(*painter, boundingRect(), height_ * 0.25, draw_, PaintedOver::Of(*this, *painter), this);
}

} // namespace ov::app
