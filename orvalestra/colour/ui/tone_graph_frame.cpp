/*
 * Paints the tone curves over a grid and turns mouse positions into curve units for the knot
 * editor, which is built on the same curve set that the painting reads. A press or a move repaints
 * only when the editor answers that something changed, and a release emits SignalToneChanged on
 * the same condition. Curve units run from 0 to 1 with the output growing upwards, so positions
 * are flipped on the way in.
 */
#include "colour/ui/tone_graph_frame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ov::app {

namespace {

constexpr int kGridLines = 10;
constexpr int kKnotSide = 6;

/// A curve unit on a side of `extent` pixels, as the graph rounds it.
int Pixel(double unit, int extent)
{
    // The added 0.5 makes the truncating cast round to the nearest pixel for units from 0 up: 0.3
    // of 256 is 76.8, then 77.3, giving 77.
    return static_cast<int>(unit * extent + 0.5);
}

} // namespace

CToneGraphFrame::CToneGraphFrame(QWidget* parent) : QFrame(parent)
{
    // The read-outs follow the pointer without a button pressed.
    setMouseTracking(true);
}

void CToneGraphFrame::SetLabels(QLabel* inLabel, QLabel* outLabel)
{
    inLabel_ = inLabel;
    outLabel_ = outLabel;
}

QColor CToneGraphFrame::CurveColour(int curve, int channelCount)
{
    // This test also keeps `curve - 1` from going below 0 in the arrays that follow.
    if (curve <= 0 || curve >= imaging::kBlackCurve)
        return Qt::black;
    if (channelCount == 3)
        return std::array{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}[curve - 1];
    if (channelCount == 1 && curve == 1)
        return Qt::black;
    return std::array{QColor(Qt::cyan), QColor(Qt::magenta), QColor(Qt::yellow)}[curve - 1];
}

QPointF CToneGraphFrame::CurvePoint(const QPointF& pixel) const
{
    // Pixel rows count from the top: row 64 of a graph 256 high is output 0.75.
    return {pixel.x() / width(), 1 - pixel.y() / height()};
}

void CToneGraphFrame::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = CurvePoint(event->localPos());
    if (editor_.Press(point.x(), point.y()))
        update();
}

void CToneGraphFrame::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag Qt keeps sending moves from outside the frame, with negative coordinates past
    // the left or top edge. Raising them to 0 keeps the input from falling below 0 and the output
    // from exceeding 1.
    const QPointF pixel(std::max(0.0, event->localPos().x()), std::max(0.0, event->localPos().y()));
    const QPointF point = CurvePoint(pixel);
    if (inLabel_)
        inLabel_->setText(QStringLiteral("In: %1").arg(point.x(), 0, 'f', 2));
    if (outLabel_)
        outLabel_->setText(tr("Out: %1").arg(point.y(), 0, 'f', 2));
    if (editor_.Move(point.x(), point.y()))
        update();
}

void CToneGraphFrame::mouseReleaseEvent(QMouseEvent*)
{
    if (editor_.Release())
        emit SignalToneChanged();
}

void CToneGraphFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(rect());
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    // The spacing is a whole number of pixels: a width of 256 gives steps of 25, the last line at
    // 225 and the remainder to its right.
    for (int k = 0; k < kGridLines; ++k) {
        painter.drawLine(k * (w / kGridLines), 0, k * (w / kGridLines), h);
        painter.drawLine(0, k * (h / kGridLines), w, k * (h / kGridLines));
    }
    if (!regionActive_ || !regionActive_())
        return;

    // The current curve comes last, on top of the others.
    const int current = curves_.CurrentCurve;
    // Curve 0 is drawn besides one curve per channel: one channel gives curves 0 and 1, and with 0
    // current the order is 1, 0.
    const int last = std::min(channelCount_, imaging::kToneCurveCount - 1);
    std::vector<int> order;
    for (int curve = 0; curve <= last; ++curve)
        if (curve != current)
            order.push_back(curve);
    // The range check guards the array index below; a current curve above `last` is still drawn.
    if (current >= 0 && current < imaging::kToneCurveCount)
        order.push_back(current);
    for (const int curve : order) {
        const imaging::ToneCurve& drawn = curves_.curves[curve];
        painter.setPen(QPen(CurveColour(curve, channelCount_), 2));
        QPolygon line;
        for (const imaging::Knot& point : drawn.Polyline)
            line << QPoint(Pixel(point.x, w), Pixel(point.y, h));
        painter.drawPolyline(line);
        if (curve != current)
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        for (const imaging::Knot& knot : drawn.knots) {
            const double x = std::clamp<double>(knot.x, 0, 1);
            const double y = std::clamp<double>(knot.y, 0, 1);
            // A rectangle outline covers one pixel more than its size.
            painter.drawRect(Pixel(x, w) - kKnotSide / 2, Pixel(1 - y, h) - kKnotSide / 2, kKnotSide - 1,
                             kKnotSide - 1);
        }
    }
}

} // namespace ov::app
