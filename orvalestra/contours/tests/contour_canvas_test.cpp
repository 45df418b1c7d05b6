// The cut line drawn over a region: contours in every copy, their colours by selection, the SVG contour turned with
// the picture, and the cut shape around the printed part.
#include "contours/ui/contour_canvas.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ov::app {
namespace {

/// Scene units to pixels: 100 pixels an inch.
constexpr double kZoom = 0.1;

CContourSegment Line(float x1, float y1, float x2, float y2)
{
    CContourSegment s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

/// A closed square from (lo, lo) to (hi, hi) in the contour raster's pixels.
CContourEntry Square(float lo, float hi)
{
    CContourEntry entry;
    entry.segments = {Line(lo, lo, hi, lo), Line(hi, lo, hi, hi), Line(hi, hi, lo, hi), Line(lo, hi, lo, lo)};
    entry.area = (hi - lo) * (hi - lo);
    return entry;
}

ContourCanvasInfo Contoured(std::vector<CContourEntry> entries)
{
    ContourCanvasInfo info;
    info.contours.RefWidth = info.contours.RefHeight = 100;
    info.contours.entries = std::move(entries);
    info.parameters.ContourWidth = info.parameters.ContourHeight = 100;
    // No contour is too small to show.
    info.contours.contouringData.MinimalContourDiameter = 0;
    return info;
}

ContourCanvasCells Grid(int columns, int rows, double width, double height, double spacing)
{
    ContourCanvasCells cells;
    cells.columns = columns;
    cells.rows = rows;
    cells.copyWidth = width;
    cells.copyHeight = height;
    cells.spacingX = cells.spacingY = spacing;
    return cells;
}

/// The item drawn at 100 pixels an inch.
QImage Render(CContourCanvas& item)
{
    const QRectF rect = item.boundingRect();
    QImage image(static_cast<int>(std::ceil(rect.width() * kZoom)) + 1,
                 static_cast<int>(std::ceil(rect.height() * kZoom)) + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(kZoom, kZoom);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

/// The colour with the most ink within a pixel of a scene point; transparent when there is none.
QColor InkNear(const QImage& image, QPointF scene_point)
{
    QColor best(Qt::transparent);
    const QPoint centre = (scene_point * kZoom).toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (c.alpha() > best.alpha())
                best = c;
        }
    return best;
}

bool IsViolet(const QColor& c)
{
    return c.alpha() > 60 && c.blue() > 2 * c.green() && c.red() < c.blue() && c.red() > c.green();
}

bool IsRed(const QColor& c)
{
    return c.alpha() > 60 && c.red() > 2 * c.blue() && c.green() < 40;
}

int InkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

TEST(ContourCanvas, EveryCopyOfTheGridShowsTheContourWithTheSpacingBetween)
{
    CContourCanvas item(Contoured({Square(20, 80)}));
    item.SetCells(Grid(3, 2, 1000, 800, 200));
    item.SetGeometry(QRectF(0, 0, 3400, 1800), 0);
    EXPECT_EQ(item.type(), QGraphicsItem::UserType + 2);
    // Over the pictures, whose regions stand at 5, below their labels at 6.
    EXPECT_GT(item.zValue(), 5);
    EXPECT_LT(item.zValue(), 6);
    const QImage image = Render(item);
    int cells = 0;
    for (const QRectF& cell : item.CellRects()) {
        ++cells;
        // The square's left side lies a fifth into the cell, its top a fifth down (the raster counts rows from the
        // bottom, so its row 80 is the fifth from the top).
        const QPointF left(cell.x() + 0.2 * cell.width(), cell.center().y());
        const QPointF top(cell.center().x(), cell.y() + 0.19 * cell.height());
        EXPECT_TRUE(IsViolet(InkNear(image, left))) << cell.x() << "," << cell.y();
        EXPECT_TRUE(IsViolet(InkNear(image, top))) << cell.x() << "," << cell.y();
        EXPECT_EQ(InkNear(image, cell.center()).alpha(), 0);
    }
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(item.CellRects()[4], QRectF(1200, 1000, 1000, 800));
    // Nothing between the copies.
    EXPECT_EQ(InkNear(image, QPointF(1100, 400)).alpha(), 0);
}

TEST(ContourCanvas, SelectionAndRejectionDecideWhatShowsAndInWhichColour)
{
    const struct {
        const char* what;
        bool selected;
        bool active;
        int interior;
        bool excludeInteriors;
        float area;
        int colour; // 0 none, 1 violet, 2 red
    } cases[] = {
        {"an active contour", false, true, 0, false, 3600, 1},
        {"a selected active contour", true, true, 0, false, 3600, 2},
        {"a rejected contour", false, false, 0, false, 3600, 0},
        {"a selected rejected contour", true, false, 0, false, 3600, 0},
        {"a hole that the parameters leave out", false, true, 1, true, 3600, 0},
        {"a hole that the parameters keep", false, true, 1, false, 3600, 1},
        {"a contour smaller than the smallest kept", true, true, 0, false, 10, 0},
        {"a contour of negative area", false, true, 0, false, -3600, 0},
    };
    for (const auto& c : cases) {
        CContourEntry entry = Square(20, 80);
        entry.selected = c.selected;
        entry.active = c.active;
        entry.interior = c.interior;
        entry.area = c.area;
        ContourCanvasInfo info = Contoured({entry});
        // The set's own parameters judge, as the job's: the region's, which would show every contour, do not.
        SContouringData& judged = info.contours.contouringData;
        judged.ExcludeInteriors = c.excludeInteriors;
        // A diameter of ten inches at one pixel an inch: about 78.5 square pixels.
        judged.MinimalContourDiameter = c.area < 100 ? 10.0f : 0.0f;
        judged.Dpi = 1;
        info.parameters.ExcludeInteriors = false;
        info.parameters.MinimalContourDiameter = 0;
        CContourCanvas item(info);
        item.SetCells(Grid(1, 1, 1000, 1000, 0));
        item.SetGeometry(QRectF(0, 0, 1000, 1000), 0);
        const QImage image = Render(item);
        const QColor ink = InkNear(image, QPointF(200, 500));
        if (c.colour == 0)
            EXPECT_EQ(InkedPixels(image), 0) << c.what;
        else if (c.colour == 1)
            EXPECT_TRUE(IsViolet(ink)) << c.what;
        else
            EXPECT_TRUE(IsRed(ink)) << c.what;
    }
}

TEST(ContourCanvas, AnOpenContourLeavesOutTheWayBackToItsStart)
{
    CContourEntry open = Square(20, 80);
    open.isClosed = 0;
    const QPainterPath path = CContourCanvas::ContourPath(open, QRectF(0, 0, 100, 100), 100, 100);
    // Three sides: the left one, from (20, 80) back down to the start, is not drawn.
    EXPECT_EQ(path.elementCount(), 4);
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(20, 100 - 80));
}

TEST(ContourCanvas, AnArcAcrossTheLeftDirectionIsTheShortArc)
{
    constexpr double kRadius = 400;
    const auto on_circle = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(500 + kRadius * std::cos(a), 500 + kRadius * std::sin(a));
    };
    for (const bool counter_clockwise : {true, false}) {
        const QPointF from = on_circle(counter_clockwise ? 170 : -170);
        const QPointF to = on_circle(counter_clockwise ? -170 : 170);
        CContourSegment arc = Line(from.x(), from.y(), to.x(), to.y());
        arc.bulge = static_cast<float>((counter_clockwise ? 1 : -1) * std::tan(20.0 / 4 * std::numbers::pi / 180));
        arc.cx = arc.cy = 500;
        arc.R = kRadius;
        CContourEntry entry;
        entry.segments = {arc};
        const QRectF bounds = CContourCanvas::ContourPath(entry, QRectF(0, 0, 1000, 1000), 1000, 1000).boundingRect();
        // The twenty degrees around the leftmost point, not the long way round.
        EXPECT_LT(bounds.width(), 10) << counter_clockwise;
        EXPECT_NEAR(bounds.left(), 100, 1) << counter_clockwise;
        EXPECT_NEAR(bounds.height(), 2 * kRadius * std::sin(10 * std::numbers::pi / 180), 2) << counter_clockwise;
    }
}

TEST(ContourCanvas, TheCutShapeGoesAroundThePrintedPartOnlyWhileItHasASpread)
{
    ContourCanvasInfo info;
    info.cutSpread = 0.1;
    CContourCanvas item(info);
    ContourCanvasCells cells = Grid(1, 1, 2000, 1000, 0);
    item.SetCells(cells);
    item.SetGeometry(QRectF(0, 0, 2200, 1200), 100);
    const QRectF cell = item.CellRects().front();
    EXPECT_EQ(cell, QRectF(100, 100, 2000, 1000));
    EXPECT_EQ(item.CutShapePath(cell).boundingRect(), QRectF(0, 0, 2200, 1200));
    const QImage image = Render(item);
    EXPECT_TRUE(IsViolet(InkNear(image, QPointF(1100, 0))));
    EXPECT_EQ(InkNear(image, QPointF(1100, 100)).alpha(), 0);

    // A cropped picture: the cell is the whole picture, the shape goes round the part that prints.
    cells.cropped = true;
    cells.cropLeft = 0.25;
    cells.cropTop = 0.5;
    cells.cropWidth = 0.5;
    cells.cropHeight = 0.5;
    item.SetCells(cells);
    EXPECT_EQ(item.CutShapePath(cell).boundingRect(), QRectF(500, 500, 1200, 700));

    for (const int type : {1, 2}) {
        ContourCanvasInfo shaped = info;
        shaped.cutShapeType = type;
        shaped.cornerRadius = 0.25;
        CContourCanvas round(shaped);
        round.SetCells(Grid(1, 1, 2000, 1000, 0));
        round.SetGeometry(QRectF(0, 0, 2200, 1200), 100);
        const QImage drawn = Render(round);
        // Neither a rounded corner nor an ellipse reaches the rectangle's corner.
        EXPECT_EQ(InkNear(drawn, QPointF(20, 20)).alpha(), 0) << type;
        EXPECT_TRUE(IsViolet(InkNear(drawn, QPointF(1100, 0)))) << type;
    }

    info.cutSpread = 0;
    CContourCanvas none(info);
    none.SetCells(Grid(1, 1, 2000, 1000, 0));
    none.SetGeometry(QRectF(0, 0, 2000, 1000), 0);
    EXPECT_EQ(InkedPixels(Render(none)), 0);
}

TEST(ContourCanvas, ContoursHideTheCutShapeUnlessBothAreCut)
{
    for (const bool both : {false, true}) {
        ContourCanvasInfo info = Contoured({Square(20, 80)});
        info.cutSpread = 0.1;
        info.cutBoth = both;
        CContourCanvas item(info);
        item.SetCells(Grid(1, 1, 1000, 1000, 0));
        item.SetGeometry(QRectF(0, 0, 1200, 1200), 100);
        const QImage image = Render(item);
        // The contour lies on the picture's own cell, as the cutter cuts it, whatever the spread: its left side at
        // 100 + 0.2 × 1000.
        EXPECT_TRUE(IsViolet(InkNear(image, QPointF(300, 600)))) << both;
        EXPECT_EQ(InkNear(image, QPointF(240, 600)).alpha(), 0) << both;
        EXPECT_EQ(IsViolet(InkNear(image, QPointF(0, 600))), both);
    }
}

TEST(ContourCanvas, TheSvgContourFillsItsBoxTurnedWithThePicture)
{
    // An L: from its corner at the drawing's lower left up and across, as straight curves.
    svg::OutlineShape shape;
    svg::OutlinePath path;
    const auto straight = [&](svg::OutlinePoint to) {
        const svg::OutlinePoint from = path.points.back();
        path.points.push_back(from);
        path.points.push_back(to);
        path.points.push_back(to);
    };
    path.points.push_back({0, 0});
    straight({0, 20});
    straight({10, 20});
    shape.paths.push_back(path);
    shape.low = {0, 0};
    shape.high = {10, 20};
    const QRectF box(100, 100, 400, 200);
    const struct {
        int turns;
        QPointF start;
        QPointF end;
    } cases[] = {
        {0, {100, 100}, {500, 300}},
        {1, {100, 300}, {500, 100}},
        {2, {500, 300}, {100, 100}},
        {3, {500, 100}, {100, 300}},
    };
    for (const auto& c : cases) {
        const QPainterPath drawn = CContourCanvas::SvgPath({shape}, box, c.turns);
        ASSERT_EQ(drawn.elementCount(), 7) << c.turns;
        EXPECT_EQ(QPointF(drawn.elementAt(0)), c.start) << c.turns;
        EXPECT_EQ(QPointF(drawn.elementAt(6)), c.end) << c.turns;
        EXPECT_EQ(drawn.boundingRect(), box) << c.turns;
    }
    EXPECT_TRUE(CContourCanvas::SvgPath({shape}, box, 4).isEmpty());
}

} // namespace
} // namespace ov::app
