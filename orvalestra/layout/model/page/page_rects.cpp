/*
 * Derives a page item's rectangles from its paper size, margins, book gap and placement origin.
 * BoundingRect is the base: it grows the paper by the overhang of negative margins, and the other
 * rectangles come from taking insets off it. Shrunk also moves the result into scene coordinates,
 * while PaperRect, PrintableFill and MarginsLine stay in the item's own. No result is stored, so
 * each call reflects the current fields.
 */
#include "layout/model/page/page_rects.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

// A margin of -100 overhangs by 100 and one of 250 by nothing; Positive is the counterpart, so at
// least one of the two is zero for a given margin.
double Overhang(double margin)
{
    return std::max(0.0, -margin);
}

double Positive(double margin)
{
    return std::max(0.0, margin);
}

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

QRectF Shrunk(const QRectF& item, QPointF pos, const Insets& in)
{
    QRectF rect = item.adjusted(in.left, in.top, -in.right, -in.bottom);
    rect.moveTopLeft(pos + QPointF(in.left, in.top));
    return rect;
}

constexpr double kOriginSnapIn = 0.005;
constexpr double kMilsPerInch = 1000;

} // namespace

QRectF PageItemGeometry::BoundingRect() const
{
    return {0, 0, width + Overhang(marginLeft) + Overhang(marginRight),
            height + Overhang(marginTop) + Overhang(marginBottom)};
}

QRectF PageItemGeometry::PaperRect() const
{
    return BoundingRect().adjusted(Overhang(marginLeft), Overhang(marginTop), -Overhang(marginRight),
                                   -Overhang(marginBottom));
}

QRectF PageItemGeometry::MarginsRect() const
{
    Insets in;
    if (borderless) {
        in = {Overhang(marginLeft), std::abs(marginTop), Overhang(marginRight), std::abs(marginBottom)};
        // Borderless, the gap adds to the overhang; with borders, below, it only replaces a
        // smaller margin. A gap of 1000 gives 1100 with an overhang of 100, but 1000 with a margin
        // of 250.
        if (bookMode)
            (OddPage() ? in.left : in.right) += bookGap;
    } else {
        in = {Positive(marginLeft), Positive(marginTop), Positive(marginRight), Positive(marginBottom)};
        if (bookMode) {
            if (OddPage())
                in.left = std::max(marginLeft, bookGap);
            else
                in.right = std::max(marginRight, bookGap);
        }
    }
    return Shrunk(BoundingRect(), pos, in);
}

QRectF PageItemGeometry::PrintableRect() const
{
    Insets in;
    if (borderless) {
        in.left = Overhang(marginLeft) + (bookMode && OddPage() ? std::max(origin.x(), bookGap) : origin.x());
        in.right = Overhang(marginRight) + (bookMode && !OddPage() ? bookGap : 0.0);
        in.top = Overhang(marginTop) + origin.y();
        in.bottom = std::abs(marginBottom);
    } else {
        in.left = std::max(origin.x(), Positive(marginLeft));
        in.top = std::max(origin.y(), Positive(marginTop));
        in.right = Positive(marginRight);
        in.bottom = Positive(marginBottom);
        if (bookMode) {
            if (OddPage())
                in.left = std::max(marginLeft, bookGap);
            else
                in.right = std::max(marginRight, bookGap);
        }
    }
    return Shrunk(BoundingRect(), pos, in);
}

QRectF PageItemGeometry::PrintableFill() const
{
    double left = std::abs(marginLeft);
    double right = std::abs(marginRight);
    if (bookMode) {
        if (OddPage())
            left = Overhang(marginLeft) + bookGap;
        else
            right = Overhang(marginRight) + bookGap;
    }
    return BoundingRect().adjusted(left, std::abs(marginTop), -right, -std::abs(marginBottom));
}

QRectF PageItemGeometry::MarginsLine() const
{
    return BoundingRect().adjusted(Positive(marginLeft), Positive(marginTop), -Positive(marginRight),
                                   -Positive(marginBottom));
}

bool PageItemGeometry::IsInMarginArea(const QRectF& rect) const
{
    QRectF margins = MarginsRect();
    const QRectF page = SceneRect();
    // Equal rectangles would leave no strip, so the margins make one: a right margin of -100 moves
    // the edge inward to the paper's, and a positive one moves it outside the page, which is why
    // the test below takes its bounds in either order.
    if (margins == page)
        margins.adjust(-marginLeft, -marginTop, marginRight, marginBottom);
    const auto strictly_between = [](double v, double a, double b) { return (v > a && v < b) || (v > b && v < a); };
    return strictly_between(rect.left(), margins.right(), page.right()) ||
           strictly_between(rect.top(), margins.bottom(), page.bottom());
}

QPointF PageItemGeometry::OriginPoint() const
{
    return QPointF(Overhang(marginLeft), Overhang(marginTop)) + origin;
}

QPointF PlacementOrigin(double origin_x_in, double origin_y_in, double printer_left_in, double printer_top_in)
{
    // Any positive origin below a positive margin plus 0.005 becomes the margin: with 0.25, both
    // 0.1 and 0.253 give 250, while 0.26 stays 260. An origin of zero or less stays as it is.
    const auto raised = [](double origin, double margin) {
        return origin > 0 && margin > 0 && origin < margin + kOriginSnapIn ? margin : origin;
    };
    return {raised(origin_x_in, printer_left_in) * kMilsPerInch, raised(origin_y_in, printer_top_in) * kMilsPerInch};
}

} // namespace ov::app
