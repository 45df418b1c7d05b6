// One histogram drawn as bars, 256 bins across the pane, on a linear or a log scale.
#pragma once

#include "imaging/histogram.h"

#include <QColor>
#include <QFrame>
#include <QImage>

#include <vector>

namespace ov::app {

class CHistogramPane : public QFrame {
    Q_OBJECT

public:
    explicit CHistogramPane(QWidget* parent = nullptr);

    void SetBins(const imaging::Histogram& bins);
    void SetBarColour(const QColor& colour);
    void SetLogScale(bool log_scale);
    /// The bars as drawn, before scaling into the frame.
    const QImage& Bars() const { return bars_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    std::vector<double> normalized_;
    QImage bars_;
    QColor colour_ = Qt::black;
    bool logScale_ = false;
};

} // namespace ov::app
