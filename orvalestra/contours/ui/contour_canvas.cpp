/*
 * Draws the cut lines of a picture, which are traced contours, SVG outlines or a plain shape, over
 * every copy in a grid, as one item of a graphics scene. The settings sit behind a shared pointer
 * to const, so a drawing can hold them without copying. A change of geometry or cells drops the
 * kept picture, gives the drawing a new number and asks for a repaint. When painting, the canvas
 * first offers the work to its layer, if it has one, and otherwise uses its own kept picture. That
 * picture is filled by a static function that reads nothing but the values handed to it, and so
 * does not depend on the canvas staying unchanged.
 */
#include "contours/ui/contour_canvas.h"

#include "contours/records/contour_paths.h"
#include "contours/ui/contour_layer.h"

#include "layout/ui/canvas_pens.h"

#include <QPainter>

#include <atomic>
#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

// Spread and corner radius are multiplied by this before they meet the cells' coordinates: a
// spread of 0.125 becomes 125 units.
constexpr double kMilsPerInch = 1000.0;

const QColor kActive(255, 0, 0);
const QColor kViolet(128, 0, 255);

// The square cap carries an open line half a pen width past its ends, and the bevel join cuts
// sharp corners flat, so that narrow angles in a contour grow no spikes.
QPen cut_pen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

/// The factor that stretches `extent` to `length`; a drawing without extent along an axis lies flat on its edge.
double stretch(double length, double extent)
{
    return extent == 0 ? 0.0 : std::abs(length / extent);
}

enum class Visibility { Hidden, Active, Rejected, Unselected };

// The order of the tests matters. A Hidden cut wins even over a selected entry; after that a
// selected entry goes by its active flag alone, and an unselected one shows only if its cut is
// exactly Cut.
Visibility VisibilityOf(const CContourEntry& entry, const SContouringParams& parameters)
{
    const ContourCut cut = CutOf(entry, parameters);
    if (cut == ContourCut::Hidden)
        return Visibility::Hidden;
    if (entry.selected)
        return entry.active ? Visibility::Active : Visibility::Rejected;
    return cut == ContourCut::Cut ? Visibility::Unselected : Visibility::Hidden;
}

} // namespace

// The contours and the SVG shapes themselves are not compared, only the path and turns of the SVG.
// Two infos with different contours can count as equal here, so a caller has to notice new
// contours separately.
bool ContourCanvasInfo::SameSettings(const ContourCanvasInfo& other) const
{
    return parameters == other.parameters && svgPath == other.svgPath && svgQuarterTurns == other.svgQuarterTurns &&
           contourOutset == other.contourOutset && cutSpread == other.cutSpread && cutShapeType == other.cutShapeType &&
           cornerRadius == other.cornerRadius && cutBoth == other.cutBoth;
}

CContourCanvas::CContourCanvas(ContourCanvasInfo info, QGraphicsItem* parent)
    : QGraphicsItem(parent), info_(std::make_shared<const ContourCanvasInfo>(std::move(info)))
{
    setZValue(kZ);
    picture_.WaitAtZoomSteps();
    // With no mouse buttons and no hover events accepted, clicks on the cut lines pass through to
    // the items beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    show();
    Redrawn();
}

// The layer was given a reference to this canvas, so the canvas must leave it while it still
// exists.
CContourCanvas::~CContourCanvas()
{
    if (layer_)
        layer_->Remove(*this);
}

// The old layer is left before the new one is joined, so the canvas is registered with one at a
// time. A null pointer only detaches it, and paint then uses the canvas's own picture.
void CContourCanvas::SetLayer(std::shared_ptr<ContourLayer> layer)
{
    if (layer_)
        layer_->Remove(*this);
    layer_ = std::move(layer);
    if (layer_)
        layer_->Add(*this);
    update();
}

// The counter is shared by all canvases, so two of them never get the same number. It is raised
// before it is read: the first number is 1, and 0 is never given out.
void CContourCanvas::Redrawn()
{
    static std::atomic<std::uint64_t> drawings{0};
    drawing_ = ++drawings;
}

void CContourCanvas::SetGeometry(const QRectF& rect, double outset)
{
    if (rect == rect_ && outset == outset_)
        return;
    // Qt needs this call before an item's bounds change, or the scene's index keeps the old ones.
    // The early return above spares the kept picture when nothing has changed.
    prepareGeometryChange();
    rect_ = rect;
    outset_ = outset;
    picture_.Drop();
    Redrawn();
    update();
}

void CContourCanvas::SetCells(const ContourCanvasCells& cells)
{
    if (cells == cells_)
        return;
    // rect_ is not touched here, so a grid that takes up more room needs SetGeometry as well.
    cells_ = cells;
    picture_.Drop();
    Redrawn();
    update();
}

std::vector<QRectF> CContourCanvas::CellRects() const
{
    return CellRectsOf(cells_, outset_);
}

// Cells run row by row, with the outset as margin before the first. With an outset of 5, copies
// 100 wide and a spacing of 10, the columns start at x 5 and 115. Zero rows or columns give an
// empty list, and Draw then draws no cut lines.
std::vector<QRectF> CContourCanvas::CellRectsOf(const ContourCanvasCells& c, double outset)
{
    std::vector<QRectF> cells;
    for (int j = 0; j < c.rows; ++j)
        for (int i = 0; i < c.columns; ++i)
            cells.emplace_back(outset + i * (c.copyWidth + c.spacingX), outset + j * (c.copyHeight + c.spacingY),
                               c.copyWidth, c.copyHeight);
    return cells;
}

QPainterPath CContourCanvas::ContourPath(const CContourEntry& entry, const QRectF& target, double contour_width,
                                         double contour_height)
{
    return ContourSegmentsPath(entry, target, contour_width, contour_height);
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
    // Each shape is stretched from its own bounds to the whole box, with separate factors for the
    // two axes, so proportions are not kept.
    for (const svg::OutlineShape& shape : shapes) {
        const double b0 = shape.low.x;
        const double b1 = shape.low.y;
        const double b2 = shape.high.x;
        const double b3 = shape.high.y;
        // Odd turns swap the axes, so the box's width is divided by the shape's height. One turn
        // is counter-clockwise on the screen: with bounds 0, 0 to 40, 20 and a box of 100 by 200
        // at the origin, the point 10, 5 lands at 25, 150, and the top right corner 40, 0 at 0, 0.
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
            // This has to come before the count of curves below, where size() - 1 would wrap round
            // for an empty path.
            if (path.points.empty())
                continue;
            out.moveTo(map(path.points[0]));
            // One starting point is followed by three points a curve. The division leaves out an
            // incomplete group: 8 points give 2 curves, from points 0 to 6.
            const std::size_t curves = (path.points.size() - 1) / 3;
            for (std::size_t k = 0; k < curves; ++k)
                out.cubicTo(map(path.points[1 + 3 * k]), map(path.points[2 + 3 * k]), map(path.points[3 + 3 * k]));
        }
    }
    return out;
}

QPainterPath CContourCanvas::CutShapePath(const QRectF& cell) const
{
    return CutShapeOf(*info_, cells_, cell);
}

QPainterPath CContourCanvas::CutShapeOf(const ContourCanvasInfo& info, const ContourCanvasCells& c, const QRectF& cell)
{
    QPainterPath path;
    // Without a positive spread there is no cut shape at all, not even one along the picture's
    // edge.
    if (info.cutSpread <= 0)
        return path;
    QRectF shape = cell;
    if (c.cropped)
        shape = QRectF(cell.x() + cell.width() * c.cropLeft, cell.y() + cell.height() * c.cropTop,
                       cell.width() * c.cropWidth, cell.height() * c.cropHeight);
    // The shape keeps its spread from the printed part, whatever the contours reach.
    const double spread = info.cutSpread * kMilsPerInch;
    // A cell at x 0 and 1000 wide, cropped from 0.25 to a width of 0.5, gives a shape at 250 and
    // 500 wide; a spread of 0.1 then makes it start at 150 and be 700 wide.
    shape.adjust(-spread, -spread, spread, spread);
    switch (info.cutShapeType) {
    case 0:
        path.addRect(shape);
        break;
    case 1: {
        const double radius = info.cornerRadius * kMilsPerInch;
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

void CContourCanvas::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (layer_ && layer_->Paint(*painter, *this, widget))
        return;
    // Drawn once at each scale and kept, as the marks are: a frame that moves something else copies it, and after a
    // zoom step the last scale's picture stands in while a worker thread draws the new one from copies.
    picture_.Paint(
        *painter, rect_, 0,
        [drawing = Drawing{.info = info_, .cells = cells_, .outset = outset_, .rect = rect_}](QPainter& p) {
            // The captured copy owns a share of the info, so the settings outlive a change to the
            // canvas or its end while this still runs.
            Draw(p, drawing);
        },
        PaintedOver::Of(*this, *painter), this);
}

void CContourCanvas::Draw(QPainter& painter, const Drawing& drawing, bool clear)
{
    const ContourCanvasInfo& info = *drawing.info;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (clear)
        painter.fillRect(drawing.rect, Qt::transparent);
    painter.setBrush(Qt::NoBrush);

    const double spread = info.cutSpread * kMilsPerInch;
    const bool has_contours = !info.contours.entries.empty();
    const bool has_svg = !info.svgShapes.empty();
    const SContouringParams& params = info.parameters;
    // The contours' coordinates are pixels of the raster they were traced on.
    const double contour_width = params.ContourWidth > 0 ? params.ContourWidth : info.contours.RefWidth;
    // The bitmap size of the parameters comes first; if it is not positive, the reference size of
    // the contour set stands in.
    const double contour_height = params.ContourHeight > 0 ? params.ContourHeight : info.contours.RefHeight;
    // Both widths are worked out from the painter's present scale, so the lines keep their
    // thickness on the screen at any zoom.
    const double thin = ScreenPixels(painter, 1.0);
    const double wide = ScreenPixels(painter, 2.0);
    const std::vector<QRectF> cells = CellRectsOf(drawing.cells, drawing.outset);

    if (has_contours) {
        // One path a colour for all the copies: a stroke each, however many copies and contours.
        QPainterPath active;
        QPainterPath unselected;
        for (const QRectF& cell : cells) {
            // The contours' bitmap covers the picture's own box, as the job places them for the cutter, and they are
            // judged by their set's own parameters, as the job judges them.
            for (const CContourEntry& entry : info.contours.entries) {
                switch (VisibilityOf(entry, info.contours.contouringData)) {
                case Visibility::Active:
                    AddContourSegmentsPath(active, entry, cell, contour_width, contour_height);
                    break;
                case Visibility::Unselected:
                    AddContourSegmentsPath(unselected, entry, cell, contour_width, contour_height);
                    break;
                case Visibility::Rejected:
                    // A rejected contour stays invisible on the layout while it is selected too.
                case Visibility::Hidden:
                    break;
                }
            }
        }
        // The active contours go first, so where the two colours meet, violet lies on top.
        painter.setPen(PixelLine(cut_pen(kActive, thin), painter));
        painter.drawPath(active);
        painter.setPen(PixelLine(cut_pen(kViolet, thin), painter));
        painter.drawPath(unselected);
    }
    for (const QRectF& cell : cells) {
        if (has_svg) {
            painter.setPen(cut_pen(kViolet, wide));
            painter.drawPath(
                SvgPath(info.svgShapes, cell.adjusted(-spread, -spread, spread, spread), info.svgQuarterTurns));
        }
        // The plain shape is drawn as well if cutBoth asks for it, and otherwise only when there
        // is nothing else to cut. What counts is that the set has entries, not that they are
        // visible: a set whose contours are all hidden still keeps the shape away.
        if (info.cutBoth || (!has_contours && !has_svg)) {
            painter.setPen(cut_pen(kViolet, wide));
            painter.drawPath(CutShapeOf(info, drawing.cells, cell));
        }
    }
    painter.restore();
}

} // namespace ov::app
