#include "canvas/ui/annotation.h"

namespace ov::app {

CAnnotation::CAnnotation(const QByteArray& svg, QGraphicsItem* parent) : QGraphicsItem(parent), svg_(svg), drawing_(svg)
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
}

void CAnnotation::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawing_.Render(*painter, boundingRect());
}

} // namespace ov::app
