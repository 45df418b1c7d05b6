// Where a region's picture will be cut, drawn on the layout over the region: its cut contours in every copy of its
// grid, its SVG cut contour, or the plain cut shape around the picture. The region's decorations make the item anew
// whenever the contour, the geometry or the cut settings change, and place it so that the picture lies `outset` inside
// it on every side. Lengths are scene units (thousandths of an inch) unless they say inches.
#pragma once

#include "contours/core/contour_set.h"
#include "layout/ui/device_picture.h"
#include "svg_outlines/svg_outlines.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ov::app {

class ContourLayer;

/// What the item draws.
struct ContourCanvasInfo {
    /// Empty when the region has no contours.
    CContourSet contours;
    SContouringParams parameters;
    /// The SVG cut contour's shapes in the drawing's units, and the file they come from; empty for none.
    std::vector<svg::OutlineShape> svgShapes;
    QString svgPath;
    /// 0 to 3: how the SVG contour is turned to match the picture.
    int svgQuarterTurns = 0;
    /// How far the contour reaches beyond the picture, in inches; 0 without contours.
    double contourOutset = 0;
    /// The cut shape's distance from the picture, in inches.
    double cutSpread = 0;
    /// 0 rectangle, 1 rounded rectangle, 2 ellipse.
    int cutShapeType = 0;
    /// The rounded rectangle's corner radius, in inches.
    double cornerRadius = 0;
    /// The cut shape is drawn besides the contours.
    bool cutBoth = false;

    /// Everything but the contours and the parsed SVG shapes, for which the path stands.
    bool SameSettings(const ContourCanvasInfo& other) const;
};

/// The copies of the region the item lies over. Without an owning region there is one cell of zero size.
struct ContourCanvasCells {
    int columns = 1;
    int rows = 1;
    double spacingX = 0;
    double spacingY = 0;
    /// One copy of the whole picture, uncropped.
    double copyWidth = 0;
    double copyHeight = 0;
    /// The part of the picture that prints, in fractions of it.
    bool cropped = false;
    double cropLeft = 0;
    double cropTop = 0;
    double cropWidth = 1;
    double cropHeight = 1;

    bool operator==(const ContourCanvasCells&) const = default;
};

class CContourCanvas : public QGraphicsItem {
public:
    static constexpr int kType = QGraphicsItem::UserType + 2;
    /// Over every picture and below the labels: the item alone draws the cut lines, those over a picture too, and
    /// the cutter cuts each of them whatever lies above it.
    static constexpr qreal kZ = 5.5;

    explicit CContourCanvas(ContourCanvasInfo info, QGraphicsItem* parent = nullptr);
    ~CContourCanvas() override;

    /// On screen the item is drawn in its scene's layer of cut lines, with the other items; without one, or where
    /// the layer does not serve, it draws itself.
    void SetLayer(std::shared_ptr<ContourLayer> layer);

    /// The item's rectangle in its own coordinates and the distance of the picture from its edges.
    void SetGeometry(const QRectF& rect, double outset);
    void SetCells(const ContourCanvasCells& cells);

    QRectF boundingRect() const override { return rect_; }
    int type() const override { return kType; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const ContourCanvasInfo& Info() const { return *info_; }
    const ContourCanvasCells& Cells() const { return cells_; }
    double Outset() const { return outset_; }

    /// The cells of the grid, in item coordinates.
    std::vector<QRectF> CellRects() const;
    /// The path of one contour drawn into `target`, the rectangle that the contours' reference picture covers.
    static QPainterPath ContourPath(const CContourEntry& entry, const QRectF& target, double contour_width,
                                    double contour_height);
    /// The SVG shapes fitted into `box`, turned by `quarter_turns`.
    static QPainterPath SvgPath(const std::vector<svg::OutlineShape>& shapes, const QRectF& box, int quarter_turns);
    /// The cut shape around one cell; empty while the cut spread is not above 0.
    QPainterPath CutShapePath(const QRectF& cell) const;

private:
    friend class ContourLayer;
    /// What the item draws, in its own coordinates: what a worker thread needs to draw it after a zoom step.
    struct Drawing {
        std::shared_ptr<const ContourCanvasInfo> info;
        ContourCanvasCells cells;
        double outset = 0;
        QRectF rect;
    };
    Drawing DrawingNow() const { return {.info = info_, .cells = cells_, .outset = outset_, .rect = rect_}; }
    /// Draws the lines, over a rectangle made transparent first unless `clear` is false.
    static void Draw(QPainter& painter, const Drawing& drawing, bool clear = true);
    /// A new number for a new drawing of any item: the layer tells what it drew by it.
    void Redrawn();
    static std::vector<QRectF> CellRectsOf(const ContourCanvasCells& cells, double outset);
    static QPainterPath CutShapeOf(const ContourCanvasInfo& info, const ContourCanvasCells& cells, const QRectF& cell);

    /// Never changes: a change of the contours or the settings makes a new item.
    std::shared_ptr<const ContourCanvasInfo> info_;
    ContourCanvasCells cells_;
    QRectF rect_;
    double outset_ = 0;
    DevicePicture picture_;
    std::shared_ptr<ContourLayer> layer_;
    std::uint64_t drawing_ = 0;
};

} // namespace ov::app
