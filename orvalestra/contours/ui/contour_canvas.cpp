#include "contours/ui/contour_canvas.h"

#include "layout/ui/canvas_pens.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

constexpr double kMilsPerInch = 1000.0;

const QColor kActive(255, 0, 0);
const QColor kViolet(128, 0, 255);

QPen cut_pen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

/// The factor that stretches `extent` to `length`; a drawing without extent along an axis lies flat on its edge.
double stretch(double length, double extent)
{
    return extent == 0 ? 0.0 : std::abs(length / extent);
}

} // namespace

bool ContourCanvasInfo::SameSettings(const ContourCanvasInfo& other) const
{
    return parameters == other.parameters && svgPath == other.svgPath && svgQuarterTurns == other.svgQuarterTurns &&
           contourOutset == other.contourOutset && cutSpread == other.cutSpread && cutShapeType == other.cutShapeType &&
           cornerRadius == other.cornerRadius && cutBoth == other.cutBoth;
}

CContourCanvas::CContourCanvas(ContourCanvasInfo info, QGraphicsItem* parent)
    : QGraphicsItem(parent), info_(std::move(info))
{
    // The paths are built again only when the view's scale changes.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setZValue(kZ);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    show();
}

void CContourCanvas::SetGeometry(const QRectF& rect, double outset)
{
    if (rect == rect_ && outset == outset_)
        return;
    prepareGeometryChange();
    rect_ = rect;
    outset_ = outset;
    update();
}

void CContourCanvas::SetCells(const ContourCanvasCells& cells)
{
    if (cells == cells_)
        return;
    cells_ = cells;
    update();
}

std::vector<QRectF> CContourCanvas::CellRects() const
{
    std::vector<QRectF> cells;
    const ContourCanvasCells& c = cells_;
    for (int j = 0; j < c.rows; ++j)
        for (int i = 0; i < c.columns; ++i)
            cells.emplace_back(outset_ + i * (c.copyWidth + c.spacingX), outset_ + j * (c.copyHeight + c.spacingY),
                               c.copyWidth, c.copyHeight);
    return cells;
}

CContourCanvas::Visibility CContourCanvas::VisibilityOf(const CContourEntry& entry) const
{
    const float smallest = info_.parameters.MinimalContourArea();
    if (info_.parameters.ExcludeInteriors && entry.interior != 0)
        return Visibility::Hidden;
    if (entry.segments.empty())
        return Visibility::Hidden;
    if (entry.isClosed && std::abs(entry.area) < smallest)
        return Visibility::Hidden;
    if (entry.selected)
        return entry.active ? Visibility::Active : Visibility::Rejected;
    if (!entry.active || (entry.isClosed && entry.area < smallest))
        return Visibility::Hidden;
    return Visibility::Unselected;
}

QPainterPath CContourCanvas::ContourPath(const CContourEntry& entry, const QRectF& target, double contour_width,
                                         double contour_height)
{
    QPainterPath path;
    if (entry.segments.empty() || contour_width <= 0 || contour_height <= 0)
        return path;
    const double sx = target.width() / contour_width;
    const double sy = target.height() / contour_height;
    const double h = contour_height;
    const auto x_of = [&](double x) { return x * sx + target.x(); };
    const auto y_of = [&](double y) { return y * sy + target.y(); };
    // Pixel rows count from the top, the contour's y from the bottom.
    const auto row_of = [&](double y) { return y_of(h - std::trunc(y) - 1); };

    const CContourSegment& first = entry.segments.front();
    path.moveTo(x_of(std::trunc(first.x1 + 0.5)), row_of(first.y1));
    // An open contour's last segment leads back to its start, which is not cut.
    const std::size_t drawn = entry.isClosed ? entry.segments.size() : entry.segments.size() - 1;
    for (std::size_t k = 0; k < drawn; ++k) {
        const CContourSegment& s = entry.segments[k];
        if (s.bulge == 0.0f) {
            path.lineTo(x_of(std::trunc(s.x2)), y_of(std::trunc(h - 1 - s.y2)));
            continue;
        }
        const double chord_x = s.x2 - s.x1;
        const double chord_y = s.y2 - s.y1;
        const double flat = 2.0 / s.bulge;
        if (flat * flat > chord_x * chord_x + chord_y * chord_y) {
            // The arc lies within a pixel of its chord.
            path.lineTo(x_of(std::trunc(s.x2)), row_of(s.y2));
            continue;
        }
        if (std::trunc(s.x1) == std::trunc(s.x2) && std::trunc(s.y1) == std::trunc(s.y2)) {
            path.lineTo(x_of(std::trunc(s.x2)), row_of(s.y2));
            continue;
        }
        const double left = std::trunc(s.cx - s.R);
        const double top = std::trunc(s.cy + s.R);
        const double right = std::trunc(s.cx + s.R);
        const double bottom = std::trunc(s.cy - s.R);
        const QRectF circle(x_of(left), y_of(h - top - 1), (right - left) * sx, (top - bottom) * sy);
        const double start = degrees(std::atan2(s.y1 - s.cy, s.x1 - s.cx));
        double sweep = degrees(std::atan2(s.y2 - s.cy, s.x2 - s.cx)) - start;
        // The bulge says which way the arc turns: across the direction of ±180° the difference of the angles
        // points the other way round.
        if (s.bulge > 0 && sweep < -180)
            sweep += 360;
        else if (s.bulge < 0 && sweep > 180)
            sweep -= 360;
        path.arcTo(circle, start, sweep);
    }
    return path;
}

QPainterPath CContourCanvas::SvgPath(const std::vector<svg::OutlineShape>& shapes, const QRectF& box, int quarter_turns)
{
    QPainterPath out;
    if (quarter_turns < 0 || quarter_turns > 3)
        return out;
    const double x0 = box.x();
    const double y0 = box.y();
    const double w = box.width();
    const double h = box.height();
    for (const svg::OutlineShape& shape : shapes) {
        const double b0 = shape.low.x;
        const double b1 = shape.low.y;
        const double b2 = shape.high.x;
        const double b3 = shape.high.y;
        const auto map = [&](const svg::OutlinePoint& p) -> QPointF {
            switch (quarter_turns) {
            case 0:
                return {x0 + (p.x - b0) * stretch(w, b2 - b0), y0 + (p.y - b1) * stretch(h, b3 - b1)};
            case 1:
                return {x0 + (p.y - b1) * stretch(w, b3 - b1), y0 + (b2 - p.x) * stretch(h, b2 - b0)};
            case 2:
                return {x0 + (b2 - p.x) * stretch(w, b2 - b0), y0 + (b3 - p.y) * stretch(h, b3 - b1)};
            default:
                return {x0 + (b3 - p.y) * stretch(w, b3 - b1), y0 + (p.x - b0) * stretch(h, b2 - b0)};
            }
        };
        for (const svg::OutlinePath& path : shape.paths) {
            if (path.points.empty())
                continue;
            out.moveTo(map(path.points[0]));
            const std::size_t curves = (path.points.size() - 1) / 3;
            for (std::size_t k = 0; k < curves; ++k)
                out.cubicTo(map(path.points[1 + 3 * k]), map(path.points[2 + 3 * k]), map(path.points[3 + 3 * k]));
        }
    }
    return out;
}

QPainterPath CContourCanvas::CutShapePath(const QRectF& cell) const
{
    QPainterPath path;
    if (info_.cutSpread <= 0)
        return path;
    QRectF shape = cell;
    const ContourCanvasCells& c = cells_;
    if (c.cropped)
        shape = QRectF(cell.x() + cell.width() * c.cropLeft, cell.y() + cell.height() * c.cropTop,
                       cell.width() * c.cropWidth, cell.height() * c.cropHeight);
    shape.adjust(-outset_, -outset_, outset_, outset_);
    switch (info_.cutShapeType) {
    case 0:
        path.addRect(shape);
        break;
    case 1: {
        const double radius = info_.cornerRadius * kMilsPerInch;
        path.addRoundedRect(shape, radius, radius);
        break;
    }
    case 2:
        path.addEllipse(shape);
        break;
    default:
        break;
    }
    return path;
}

void CContourCanvas::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->fillRect(rect_, Qt::transparent);
    painter->setBrush(Qt::NoBrush);

    const double contour_outset = info_.contourOutset * kMilsPerInch;
    const double pad = outset_ - contour_outset;
    const bool has_contours = !info_.contours.entries.empty();
    const bool has_svg = !info_.svgShapes.empty();
    const SContouringParams& params = info_.parameters;
    // The contours' coordinates are pixels of the raster they were traced on.
    const double contour_width = params.ContourWidth > 0 ? params.ContourWidth : info_.contours.RefWidth;
    const double contour_height = params.ContourHeight > 0 ? params.ContourHeight : info_.contours.RefHeight;
    const double thin = ScreenPixels(*painter, 1.0);
    const double wide = ScreenPixels(*painter, 2.0);

    for (const QRectF& cell : CellRects()) {
        if (has_contours) {
            const QRectF target = info_.contourOutset > info_.cutSpread ? cell : cell.adjusted(-pad, -pad, pad, pad);
            QPainterPath active;
            QPainterPath unselected;
            for (const CContourEntry& entry : info_.contours.entries) {
                switch (VisibilityOf(entry)) {
                case Visibility::Active:
                    active.addPath(ContourPath(entry, target, contour_width, contour_height));
                    break;
                case Visibility::Unselected:
                    unselected.addPath(ContourPath(entry, target, contour_width, contour_height));
                    break;
                case Visibility::Rejected:
                    // A rejected contour stays invisible on the layout while it is selected too.
                case Visibility::Hidden:
                    break;
                }
            }
            painter->setPen(cut_pen(kActive, thin));
            painter->drawPath(active);
            painter->setPen(cut_pen(kViolet, thin));
            painter->drawPath(unselected);
        }
        if (has_svg) {
            painter->setPen(cut_pen(kViolet, wide));
            painter->drawPath(
                SvgPath(info_.svgShapes, cell.adjusted(-outset_, -outset_, outset_, outset_), info_.svgQuarterTurns));
        }
        if (info_.cutBoth || (!has_contours && !has_svg)) {
            painter->setPen(cut_pen(kViolet, wide));
            painter->drawPath(CutShapePath(cell));
        }
    }
    painter->restore();
}

} // namespace ov::app
