/*
 * Turns a histogram into a cached image with one column per bin. Each setter stores its input and
 * rebuilds the image through Render, so painting only stretches it to the frame.
 */
#include "corrections/ui/histogram_pane.h"

#include "imaging/levels.h"

#include <QPainter>

namespace ov::app {

CHistogramPane::CHistogramPane(QWidget* parent) : QFrame(parent) {}

void CHistogramPane::SetBins(const imaging::Histogram& bins)
{
    normalized_ = imaging::NormalizeHistogram(bins);
    Render();
}

void CHistogramPane::SetBarColour(const QColor& colour)
{
    colour_ = colour;
    Render();
}

void CHistogramPane::SetLogScale(bool log_scale)
{
    logScale_ = log_scale;
    Render();
}

void CHistogramPane::Render()
{
    const int rows = std::max(height(), 3);
    const int columns = std::max<int>(static_cast<int>(normalized_.size()), 1);
    QImage bars(columns, rows, QImage::Format_ARGB32);
    bars.fill(QColor(255, 255, 255, 0));
    const std::vector<int> heights = imaging::HistogramBarHeights(normalized_, rows, logScale_);
    const QRgb bar = QColor(colour_.red(), colour_.green(), colour_.blue()).rgb();
    // Bars start one row above the bottom: with 64 rows, h = 0 lands on row 62 and h = 62 on row
    // 0, where the bar is cut off.
    for (int x = 0; x < static_cast<int>(heights.size()); ++x)
        for (int h = 0; h < heights[x] && rows - 2 - h >= 0; ++h)
            bars.setPixel(x, rows - 2 - h, bar);
    bars_ = std::move(bars);
    update();
}

void CHistogramPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A light ground whatever the style, so that black bars show as well as coloured ones.
    painter.fillRect(rect(), QColor(0xe8, 0xe8, 0xe8));
    painter.drawImage(rect(), bars_);
    // The base class paints on this same widget, so this painter must end first.
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace ov::app
