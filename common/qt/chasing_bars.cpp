#include "qt/chasing_bars.h"

#include <QPainter>

namespace ov::qt {
namespace {

constexpr int kSide = 24;
constexpr int kCycleMs = 16000;
constexpr double kDegreesPerCycle = 2985;
/// The last stroke lands on the first, so that the brightest bar leads the darkest.
constexpr int kStrokes = 7;
constexpr double kDegreesPerStroke = -60;
constexpr double kGreyPerStroke = 33.333332;
constexpr int kIdleGrey = 200;

} // namespace

CChasingBars::CChasingBars(QWidget* parent) : QWidget(parent), timeline_(kCycleMs)
{
    setFixedSize(kSide, kSide);
    timeline_.setLoopCount(0);
    connect(&timeline_, &QTimeLine::valueChanged, this, qOverload<>(&QWidget::update));
}

void CChasingBars::set_active(bool active)
{
    if (active == is_active())
        return;
    if (active)
        timeline_.resume();
    else
        timeline_.setPaused(true);
    update();
}

void CChasingBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kSide / 2, kSide / 2);
    painter.rotate(timeline_.currentValue() * kDegreesPerCycle);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const int grey = is_active() ? static_cast<int>(stroke * kGreyPerStroke) : kIdleGrey;
        painter.setPen(QPen(QColor(grey, grey, grey), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(0, 4, 0, 9);
        painter.rotate(kDegreesPerStroke);
    }
}

} // namespace ov::qt
