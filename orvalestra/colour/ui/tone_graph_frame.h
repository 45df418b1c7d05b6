// The graph in which the knots of a picture's tone curves are added, dragged and merged with the mouse. It edits its
// own copy of the curve set; its owner copies curves in and reads them back after SignalToneChanged.
#pragma once

#include "colour/core/tone_knot_editor.h"
#include "imaging/tone_curves.h"

#include <QFrame>

#include <functional>

class QLabel;

namespace ov::app {

class CToneGraphFrame : public QFrame {
    Q_OBJECT

public:
    explicit CToneGraphFrame(QWidget* parent = nullptr);

    /// The read-outs of the pointer's input and output; either may be null.
    void SetLabels(QLabel* inLabel, QLabel* outLabel);
    /// Whether a picture is being corrected; without one the graph shows its grid alone, and clicks still edit.
    void SetRegionActiveSource(std::function<bool()> source) { regionActive_ = std::move(source); }

    imaging::CToneCurves& Curves() { return curves_; }
    const imaging::CToneCurves& Curves() const { return curves_; }
    int ChannelCount() const { return channelCount_; }
    void SetChannelCount(int count) { channelCount_ = count; }
    int HeldKnot() const { return editor_.HeldKnot(); }

    /// The pen of a curve, by the picture's number of channels.
    static QColor CurveColour(int curve, int channelCount);

    QSize sizeHint() const override { return {256, 256}; }

signals:
    /// A held knot was moved and let go.
    void SignalToneChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF CurvePoint(const QPointF& pixel) const;

    QLabel* inLabel_ = nullptr;
    QLabel* outLabel_ = nullptr;
    imaging::CToneCurves curves_;
    int channelCount_ = 3;
    ToneKnotEditor editor_{curves_};
    std::function<bool()> regionActive_;
};

} // namespace ov::app
