// The panel that turns a picture's sharpening on and off and sets its radius and magnitude. Its owner puts values in
// with SetParams, which tells nobody, and hears the user's changes through SignalParamsChanged.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QSlider;

namespace ov::app {

struct SharpeningParams {
    bool enabled = false;
    /// 3 to 9; odd after any change by the user.
    int radius = 5;
    /// 0 to 1, in hundredths.
    float magnitude = 1;

    bool operator==(const SharpeningParams&) const = default;
};

class CSharpeningControls : public QWidget {
    Q_OBJECT

public:
    explicit CSharpeningControls(QWidget* parent = nullptr);

    SharpeningParams GetParams() const;
    /// Shows the values as they are, the radius unrounded, the magnitude to the nearest hundredth.
    void SetParams(bool enabled, int radius, float magnitude);

    QGroupBox& Group() const { return *group_; }
    QSlider& RadiusSlider() const { return *radius_; }
    QSlider& MagnitudeSlider() const { return *magnitude_; }
    QLabel& RadiusLabel() const { return *radiusLabel_; }
    QLabel& MagnitudeLabel() const { return *magnitudeLabel_; }

signals:
    void SignalParamsChanged(bool isEnable, int inRadius, float inMagnitude);

private slots:
    void SlotOnParamsChanged();

private:
    QSlider* radius_;
    QSlider* magnitude_;
    QLabel* radiusLabel_;
    QLabel* magnitudeLabel_;
    QGroupBox* group_;
};

} // namespace ov::app
