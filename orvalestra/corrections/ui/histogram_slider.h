// The levels slider under a histogram: a black, a gray and a white marker dragged along a line. A released marker
// tells where it stands.
#pragma once

#include "imaging/levels.h"

#include <QFrame>

namespace ov::app {

class CHistogramSlider : public QFrame {
    Q_OBJECT

public:
    static constexpr int kMarkerWidth = 15;

    explicit CHistogramSlider(QWidget* parent = nullptr);

    const imaging::LevelsSlider& Markers() const { return markers_; }
    /// Shows a reading of the curve without telling anyone.
    void SetMarkers(const imaging::LevelsSlider& markers);
    QRect MarkerRect(imaging::LevelsMarker marker) const;

signals:
    void SignalSliderMoved(int WhichMarker, float NewValue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    imaging::LevelsSlider markers_;
    /// Black, gray or white; none while nothing is dragged.
    std::optional<imaging::LevelsMarker> dragged_;
    int lastX_ = 0;
};

} // namespace ov::app
