// The toning panel of gray printing: one a/b picker per knot of the ramp, the strip with the limits between the
// ranges, the number of ranges, a contrast cut or boost, and the knots' tints documents. Setters tell nobody; every
// change by the user ends in SignalTintChanged.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QIntValidator;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace ov::app {

class CRoundGrayTint;
class CTintPickersView;
class ToningProofSource;
struct ProgramContext;
enum class TintScale;

class CNarrowGamutControls : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostRanges = 3;
    static constexpr int kKnots = kMostRanges + 1;

    /// The current printer's tint scale and print setup come from `context`, which must outlive the panel.
    explicit CNarrowGamutControls(const ProgramContext& context, QWidget* parent = nullptr);

    void GetQuadTintParams(unsigned short knots[8], int* count, float limits[2]) const;
    /// A count outside 0 to 3 changes nothing.
    void SetQuadTintParams(const unsigned short knots[8], int count, const float limits[2]);
    float GetContrast() const;
    bool IsContrastUsed() const;
    void SetContrast(bool use, float value);
    /// Makes the knot rows match the number of ranges.
    void RebuildKnotRows();
    /// The corrections window's picture, whose toning the strip shows; null for none.
    void SetToningProofSource(const ToningProofSource* source);
    /// The strip shows the ramp as the shown picture's print would look.
    void UpdatePickers();

    int RangeCount() const { return rangeCount_; }
    CTintPickersView& PickersView() const { return *view_; }
    /// Null where the number of ranges leaves the knot out.
    CRoundGrayTint* Picker(int knot) const { return pickers_[knot]; }
    QLineEdit* KnotEdit(int index) const { return edits_[index]; }
    QRadioButton& RangeButton(int count) const { return *rangeButtons_[count]; }
    QPushButton& ResetButton() const { return *reset_; }
    QPushButton& SaveButton() const { return *save_; }
    QPushButton& LoadButton() const { return *load_; }
    QGroupBox& ContrastGroup() const { return *contrast_; }
    QSlider& ContrastSlider() const { return *contrastSlider_; }
    QLineEdit& ContrastEdit() const { return *contrastEdit_; }

signals:
    void SignalTintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnABChangedByClick();
    void OnABEdited();
    void OnRangesNumberClicked(int inID);
    void OnResetQuadTones();
    void OnSaveQuadTones();
    void OnLoadQuadTones();
    void ContrastSliderChanged();
    void ContrastValueEdited();
    void UseContrastToggled(bool inState);

private:
    TintScale Scale() const;
    void MakeEdit(int index);
    void MakePicker(int knot);
    int EditValue(int index) const;

    const ProgramContext& context_;
    QGridLayout* knotGrid_;
    QGroupBox* ranges_;
    std::array<QRadioButton*, kKnots> rangeButtons_{};
    QButtonGroup* rangeGroup_;
    QPushButton* reset_;
    QPushButton* save_;
    QPushButton* load_;
    int rangeCount_ = kMostRanges;
    CTintPickersView* view_;
    std::array<CRoundGrayTint*, kKnots> pickers_{};
    std::array<QLineEdit*, 2 * kKnots> edits_{};
    QIntValidator* validator_;
    QGroupBox* contrast_;
    QSlider* contrastSlider_;
    QLineEdit* contrastEdit_;
};

} // namespace ov::app
