// The Toolset's "Cast" page: three sliders that move one hue of the picture toward red or cyan, green or magenta,
// blue or yellow, in the table for all colours or for pastels; the saturation; the wheel that switches the table; the
// radio buttons of the hue; and strips that show each slider's effect on the colour last picked in the after pane.
// The arithmetic is the cast panel model's; this is its widgets.
#pragma once

#include "imaging/cast_panel.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace ov::app {

class CClrStrip;
class CColorWheel;

class CCastControls : public QWidget {
    Q_OBJECT

public:
    explicit CCastControls(QWidget* parent = nullptr);

    /// The panel's own set: the window puts its after set in, then calls Refresh, and reads the cast part back.
    imaging::CCorrectionParams& Set() { return model_.set; }
    const imaging::CCorrectionParams& Set() const { return model_.set; }
    const imaging::CastPanelModel& Model() const { return model_; }

    /// Reloads every control from the set.
    void Refresh();
    /// A colour picked in the after pane, in ink amounts: it chooses the hue and the table and changes nothing.
    void SetPickColor(const std::array<std::uint16_t, 3>& color);
    void ShowPickValues(const std::array<std::uint16_t, 3>& values);

    QRadioButton& HueButton(imaging::HueSlot slot) const { return *hues_[slot]; }
    QSlider& CorrectionSlider(int row) const { return *sliders_[row]; }
    QLineEdit& CorrectionField(int row) const { return *fields_[row]; }
    QLabel& PickLabel(int row) const { return *pickLabels_[row]; }
    CClrStrip& Strip(int row) const { return *strips_[row]; }
    QSlider& SaturationSlider() const { return *saturation_; }
    QLineEdit& SaturationField() const { return *saturationField_; }
    CColorWheel& Wheel() const { return *wheel_; }
    QLabel& Hint() const { return *hint_; }
    QPushButton& ResetButton() const { return *reset_; }

signals:
    void ColorChanged();

private slots:
    void OnColorProbe(int inColorClicked);
    void OnSliderMoved();
    void OnSaturationSlider();
    void OnSaturationEdited();
    void OnReset();
    void OnWheelClick();

private:
    void ShowPastelMode();
    void ShowStrips();

    imaging::CastPanelModel model_;
    std::array<QRadioButton*, imaging::kHueSlotCount> hues_{};
    QButtonGroup* hueGroup_;
    QLabel* hint_;
    std::array<CClrStrip*, 3> strips_{};
    std::array<QSlider*, 3> sliders_{};
    std::array<QLineEdit*, 3> fields_{};
    std::array<QLabel*, 3> pickLabels_{};
    QSlider* saturation_;
    QLineEdit* saturationField_;
    CColorWheel* wheel_;
    QPushButton* reset_;
};

} // namespace ov::app
