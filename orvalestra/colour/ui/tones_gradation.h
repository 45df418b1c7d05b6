// The tone curves panel: a selector of the curve to edit, the graph with a gray ramp along each axis, read-outs of the
// pointer and "Reset". The corrections window puts a picture's curves in, listens to ToneChanged and reads the graph's
// curve set back.
#pragma once

#include "imaging/tone_curves.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace ov::app {

class CGradientFrame;
class CToneGraphFrame;

class CTonesGradation : public QWidget {
    Q_OBJECT

public:
    explicit CTonesGradation(QWidget* parent = nullptr);

    /// Lists the curves of a picture of that many channels and loads `curves`; the first entry is current.
    void SetChannels(int channelCount, const imaging::CToneCurves& curves);
    /// Loads `curves`; the selector's entry stays the current curve.
    void SetToneData(const imaging::CToneCurves& curves);

    CToneGraphFrame& Graph() const { return *graph_; }
    QComboBox& CurveSelector() const { return *selector_; }
    QPushButton& ResetButton() const { return *reset_; }
    QLabel& InputLabel() const { return *inLabel_; }
    QLabel& OutputLabel() const { return *outLabel_; }

signals:
    /// The curves changed: a knot moved, or Reset.
    void ToneChanged();

private slots:
    void OnCurveIndexChanged(int inNewIndex);
    void OnReset();
    void OnGraphFrameChanged();

private:
    void Load(const imaging::CToneCurves& curves);

    QComboBox* selector_;
    QLabel* inLabel_;
    QLabel* outLabel_;
    CToneGraphFrame* graph_;
    CGradientFrame* horizontalRamp_;
    CGradientFrame* verticalRamp_;
    QPushButton* reset_;
};

} // namespace ov::app
