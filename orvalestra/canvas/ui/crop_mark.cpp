#include "canvas/ui/crop_mark.h"

#include "qt/core/plist.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace ov::app {
namespace {

constexpr double kPointsPerInch = 72;

} // namespace

CCropMark::CCropMark(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setZValue(4.0);
}

void CCropMark::Configure(int corner, double length, double cut, double thickness)
{
    double side = 0;
    if (cut <= 0) {
        shape_ = Outside;
        side = length - cut;
    } else if (length > cut) {
        shape_ = Crossing;
        side = length;
    } else {
        shape_ = Inside;
        side = cut;
    }
    prepareGeometryChange();
    corner_ = corner;
    length_ = length;
    cut_ = cut;
    thickness_ = thickness;
    extent_ = side;
    size_ = side * 1000;
    svg_ = GenerateSvg(corner, shape_, side, length, cut, thickness);
    drawing_ = SvgDrawing(svg_);

    double dx = 0, dy = 0;
    switch (shape_) {
    case Outside:
        dx = dy = side * 1000;
        break;
    case Crossing:
        dx = dy = (length - cut) * 1000;
        break;
    default:
        dx = dy = thickness / 2 * 1000;
        break;
    }
    switch (corner) {
    case 0:
        anchor_ = {size_ - dx, dy};
        break;
    case 1:
        anchor_ = {dx, dy};
        break;
    case 2:
        anchor_ = {dx, size_ - dy};
        break;
    default:
        anchor_ = {size_ - dx, size_ - dy};
        break;
    }
}

QByteArray CCropMark::GenerateSvg(int corner, int shape, double side, double length, double cut, double thickness)
{
    const double sz = side * kPointsPerInch;
    const double pen_width = thickness * kPointsPerInch;
    double a = (length - cut) * kPointsPerInch, b = 0, c = length * kPointsPerInch;
    if (shape == Inside) {
        a = 0;
        b = (cut - length) * kPointsPerInch;
        c = cut * kPointsPerInch;
    }

    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(static_cast<int>(kPointsPerInch));
    {
        QPainter painter(&generator);
        // The transparent square makes the drawing's bounds the mark's square.
        painter.fillRect(QRectF(0, 0, sz, sz), QColor(0, 0, 0, 0));
        painter.setPen(QPen(QBrush(QColor(0, 0, 0)), pen_width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Outside and inside marks sit half a pen width off the edges' lines, so that their strokes stay clear of
        // the picture (outside) or within it (inside).
        const double h = pen_width / 2;
        static constexpr int kShift[4][2][2] = {
            {{+1, -1}, {-1, +1}}, {{-1, -1}, {+1, +1}}, {{-1, +1}, {+1, -1}}, {{+1, +1}, {-1, -1}}};
        if (shape != Crossing && corner >= 0 && corner < 4) {
            const int column = shape == Outside ? 0 : 1;
            painter.translate(kShift[corner][column][0] * h, kShift[corner][column][1] * h);
        }
        switch (corner) {
        case 0:
            painter.drawLine(QPointF(sz - a, c), QPointF(sz - a, b));
            painter.drawLine(QPointF(sz - c, a), QPointF(sz - b, a));
            break;
        case 1:
            painter.drawLine(QPointF(a, b), QPointF(a, c));
            painter.drawLine(QPointF(b, a), QPointF(c, a));
            break;
        case 2:
            painter.drawLine(QPointF(a, sz - c), QPointF(a, sz - b));
            painter.drawLine(QPointF(c, sz - a), QPointF(b, sz - a));
            break;
        default:
            painter.drawLine(QPointF(sz - a, sz - c), QPointF(sz - a, sz - b));
            painter.drawLine(QPointF(sz - c, sz - a), QPointF(sz - b, sz - a));
            break;
        }
    }
    qt::ResetVectorEffectAttrib(svg);
    return svg;
}

void CCropMark::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawing_.Render(*painter, boundingRect());
}

} // namespace ov::app
