/*
 * Draws three level markers and lets the mouse drag them. A press picks the marker, moves update
 * markers_ and repaint, and the release reports the final value once. Painting and hit testing
 * share MarkerRect, so a marker is grabbed where it is drawn.
 */
#include "corrections/ui/histogram_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ov::app {

using imaging::LevelsMarker;

CHistogramSlider::CHistogramSlider(QWidget* parent) : QFrame(parent) {}

// Emits nothing, so a listener can set markers in answer to SignalSliderMoved without causing a
// loop.
void CHistogramSlider::SetMarkers(const imaging::LevelsSlider& markers)
{
    markers_ = markers;
    update();
}

QRect CHistogramSlider::MarkerRect(LevelsMarker marker) const
{
    return {markers_.MarkerLeft(marker, width()), 0, kMarkerWidth, 11};
}

void CHistogramSlider::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(0, height() / 2, width(), height() / 2);
    // Each marker is a triangle pointing up at its place, filled with its shade.
    const std::pair<LevelsMarker, QColor> shades[] = {
        {LevelsMarker::Black, Qt::black}, {LevelsMarker::Mid, Qt::gray}, {LevelsMarker::White, Qt::white}};
    for (const auto& [marker, shade] : shades) {
        const QRectF box = MarkerRect(marker);
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top());
        triangle.lineTo(box.right(), box.bottom());
        triangle.lineTo(box.left(), box.bottom());
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(shade);
        painter.drawPath(triangle);
    }
}

void CHistogramSlider::mousePressEvent(QMouseEvent* event)
{
    lastX_ = event->globalPos().x();
    dragged_.reset();
    // The whole box counts as a hit, not just the triangle; where boxes overlap, the first in this
    // order is taken.
    for (const LevelsMarker marker : {LevelsMarker::Black, LevelsMarker::Mid, LevelsMarker::White})
        if (MarkerRect(marker).contains(event->pos())) {
            dragged_ = marker;
            break;
        }
}

void CHistogramSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || event->globalPos().x() == lastX_ || !dragged_ || width() <= 0)
        return;
    // The pointer's place becomes a fraction of the width: x = 69 in a slider 276 wide gives 0.25.
    // The guard above keeps the width from being zero here.
    markers_.DragTo(*dragged_, static_cast<double>(event->pos().x()) / width());
    lastX_ = event->globalPos().x();
    update();
}

void CHistogramSlider::mouseReleaseEvent(QMouseEvent*)
{
    if (!dragged_)
        return;
    const LevelsMarker marker = *dragged_;
    // Cleared before the signal, so a handler finds no drag in progress. A click without movement
    // still emits the current value.
    dragged_.reset();
    const double value = marker == LevelsMarker::Black ? markers_.black
                         : marker == LevelsMarker::Mid ? markers_.mid
                                                       : markers_.white;
    emit SignalSliderMoved(static_cast<int>(marker), static_cast<float>(value));
}

} // namespace ov::app
