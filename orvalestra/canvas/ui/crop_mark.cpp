/*
 * Turns a crop mark's length, cut and thickness into two lines and draws them, on the canvas
 * through a cached picture or into an SVG. Configure picks the shape, computes the lines and
 * discards whatever was made from the old ones; the painting function and the SVG are then made on
 * demand. Measured along an edge from the picture's corner inwards, a line runs from cut - length
 * to cut. Settings are in inches, the drawing in points, 72 to the inch, and the item in scene
 * units, 1000 to the inch.
 */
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
    // The square has to hold the picture's corner and both lines. Length 0.2 with cut -0.1 leaves
    // a gap of 0.1 before the corner and needs a side of 0.3; with cut 0.05 the lines pass the
    // corner and the side is 0.2; length 0.1 with cut 0.15 starts them 0.05 past it and the side
    // is 0.15. A positive cut equal to the length counts as Inside.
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
    // boundingRect reads size_, so the scene has to be told before size_ changes.
    prepareGeometryChange();
    picture_.Drop();
    corner_ = corner;
    length_ = length;
    cut_ = cut;
    thickness_ = thickness;
    extent_ = side;
    size_ = side * 1000;
    svg_.clear();
    lines_ = Lines(corner, shape_, side, length, cut, thickness);
    penWidth_ = thickness * kPointsPerInch;
    side_ = side * kPointsPerInch;
    // The stored function holds copies of the old lines and square; paint makes a new one when it
    // finds none.
    draw_ = nullptr;

    // Length 0.2 and cut 0.05 give an offset of 150 in a square of 200, so the top left mark is
    // anchored at (150, 150) and the top right one, mirrored, at (50, 150).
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

const QByteArray& CCropMark::Svg() const
{
    if (svg_.isEmpty())
        svg_ = GenerateSvg(corner_, shape_, extent_, length_, cut_, thickness_);
    return svg_;
}

std::array<QLineF, 2> CCropMark::Lines(int corner, int shape, double side, double length, double cut, double thickness)
{
    const double sz = side * kPointsPerInch;
    const double pen_width = thickness * kPointsPerInch;
    // For the top left corner, a is the line's place across the square, and b and c are its two
    // ends along it; the other corners mirror these with sz - value. Length 0.2 and cut -0.1 give
    // a = 21.6, b = 0 and c = 14.4, which leaves 7.2 points free before the picture's corner.
    double a = (length - cut) * kPointsPerInch, b = 0, c = length * kPointsPerInch;
    if (shape == Inside) {
        a = 0;
        b = (cut - length) * kPointsPerInch;
        c = cut * kPointsPerInch;
    }
    std::array<QLineF, 2> lines;
    switch (corner) {
    case 0:
        lines = {QLineF(sz - a, c, sz - a, b), QLineF(sz - c, a, sz - b, a)};
        break;
    case 1:
        lines = {QLineF(a, b, a, c), QLineF(b, a, c, a)};
        break;
    case 2:
        lines = {QLineF(a, sz - c, a, sz - b), QLineF(c, sz - a, b, sz - a)};
        break;
    default:
        lines = {QLineF(sz - a, sz - c, sz - a, sz - b), QLineF(sz - c, sz - a, sz - b, sz - a)};
        break;
    }
    // Outside and inside marks sit half a pen width off the edges' lines, so that their strokes stay clear of the
    // picture (outside) or within it (inside).
    static constexpr int kShift[4][2][2] = {
        {{+1, -1}, {-1, +1}}, {{-1, -1}, {+1, +1}}, {{-1, +1}, {+1, -1}}, {{+1, +1}, {-1, -1}}};
    // Crossing lines stay exactly on the edges' lines. A corner outside 0 to 3 is drawn as bottom
    // right by the default above but has no row in kShift, hence the range check.
    if (shape != Crossing && corner >= 0 && corner < 4) {
        const int column = shape == Outside ? 0 : 1;
        const QPointF shift(kShift[corner][column][0] * pen_width / 2, kShift[corner][column][1] * pen_width / 2);
        for (QLineF& line : lines)
            line.translate(shift);
    }
    return lines;
}

QByteArray CCropMark::GenerateSvg(int corner, int shape, double side, double length, double cut, double thickness)
{
    const double sz = side * kPointsPerInch;
    const double pen_width = thickness * kPointsPerInch;
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(static_cast<int>(kPointsPerInch));
    {
        // QSvgGenerator completes its document when painting ends, so the painter has to be gone
        // before svg is read below; this block sees to that.
        QPainter painter(&generator);
        // The transparent square makes the drawing's bounds the mark's square.
        painter.fillRect(QRectF(0, 0, sz, sz), QColor(0, 0, 0, 0));
        painter.setPen(QPen(QBrush(QColor(0, 0, 0)), pen_width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (const QLineF& line : Lines(corner, shape, side, length, cut, thickness))
            painter.drawLine(line);
    }
    qt::ResetVectorEffectAttrib(svg);
    return svg;
}

namespace {

/// Draws a mark's two lines, in its units (points) with a square of `side`, into `target`.
void DrawLines(QPainter& painter, const QRectF& target, const std::array<QLineF, 2>& lines, double pen_width,
               double side)
{
    // A mark not yet configured, or one with length and cut both zero, has no square, and the
    // scale below would divide by zero.
    if (side <= 0)
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / side, target.height() / side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(QColor(0, 0, 0)), pen_width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QLineF& line : lines)
        painter.drawLine(line);
    painter.restore();
}

} // namespace

void CCropMark::RenderInto(QPainter& painter, const QRectF& target) const
{
    DrawLines(painter, target, lines_, penWidth_, side_);
}

void CCropMark::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A mark under a picture is painted over by it in the same frame; after a zoom it is drawn anew on a worker
    // thread, from copies, which the drawing made once holds.
    if (!draw_)
        draw_ = [bounds = boundingRect(), lines = lines_, pen_width = penWidth_, side = side_](QPainter& p) {
            DrawLines(p, bounds, lines, pen_width, side);
        };
    picture_.Paint(*painter, boundingRect(), thickness_ * 1000, draw_, PaintedOver::Of(*this, *painter), this);
}

} // namespace ov::app
