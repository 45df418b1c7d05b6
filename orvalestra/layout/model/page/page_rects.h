// The rectangles of a page item: the item with its overhang, the paper, the margins rectangle and the printable
// rectangle where pictures may go, the areas that its painting fills and outlines, and the test of a rectangle
// starting in the margin strip between two pages. Scene units throughout.
#pragma once

#include <QPointF>
#include <QRectF>

namespace ov::app {

/// What a page's rectangles take from the layout: the printer, the medium and the book mode.
struct PageRectContext {
    bool borderless = false;
    bool bookMode = false;
    double bookGap = 1000;
    /// The placement origin from the paper's corner, raised to the printer margins (`PlacementOrigin`).
    QPointF origin;
};

/// What a page's rectangles depend on.
struct PageItemGeometry {
    /// The paper.
    double width = 200;
    double height = 300;
    /// From each paper edge to the printable area; a negative margin is an overhang beyond the paper.
    double marginLeft = 0;
    double marginRight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    /// The page's 0-based index: odd pages are right-hand pages of a spread.
    int pageIndex = 0;
    /// The item's scene position: its top-left corner, overhang included.
    QPointF pos;

    /// The current printer prints this page's width without margins.
    bool borderless = false;
    bool bookMode = false;
    /// The gap on a spread's binding side.
    double bookGap = 1000;
    /// The placement origin from the paper's corner, already raised to the printer margins (`PlacementOrigin`).
    QPointF origin;

    /// (0, 0) and the paper grown by the overhang of negative margins.
    QRectF BoundingRect() const;
    QRectF SceneRect() const { return BoundingRect().translated(pos); }
    /// The paper within the item.
    QRectF PaperRect() const;
    /// Where pictures may reach, in scene coordinates.
    QRectF MarginsRect() const;
    /// Where new pictures are placed: the margins rectangle that starts no nearer than the placement origin.
    QRectF PrintableRect() const;
    /// The rectangle painted white (grey under a drag), item coordinates: the paper less its positive margins, and
    /// on a spread's binding side the overhang plus the gap.
    QRectF PrintableFill() const;
    /// The margins line, item coordinates: the item less the positive margins.
    QRectF MarginsLine() const;
    /// The left edge of `rect` lies strictly between the right edges of the margins rectangle and the page, or its
    /// top edge between their bottom edges: the rectangle starts in the margin band that precedes the next page.
    bool IsInMarginArea(const QRectF& rect) const;

    /// Where the origin marker stands and the placeholder cells start, item coordinates.
    QPointF OriginPoint() const;

private:
    bool OddPage() const { return (pageIndex & 1) != 0; }
};

/// The placement origin (inches) as the printable rectangle uses it: on an axis where both the origin and the
/// printer margin are positive and the origin falls short of the margin by less than 0.005 inch, the margin. In
/// scene units.
QPointF PlacementOrigin(double origin_x_in, double origin_y_in, double printer_left_in, double printer_top_in);

} // namespace ov::app
