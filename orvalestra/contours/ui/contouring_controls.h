// The side panel of the corrections window while it contours: the contouring parameters, the tools of the contouring
// view, rejecting, reverting and saving, the per-picture cut controls and the busy wheel. Parameter changes go to the
// contouring session, which traces once they stop; the view hears the tools through signals.
#pragma once

#include "layout/records/region/region_records.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace ov::qt {
class CChasingBars;
class ColorComboBox;
} // namespace ov::qt

namespace ov::app {

struct SAppPreferences;
class ContouringSession;

class CContouringControls : public QWidget {
    Q_OBJECT

public:
    /// The contouring view's tools.
    enum Tool { kSelection = 0, kViewDragging = 3, kDrawing = 5, kMarqueeFill = 6 };

    /// `preferences` gives the cutter's own hanger values while the picture has none; it outlives the panel.
    CContouringControls(const SAppPreferences& preferences, QWidget* parent = nullptr);

    /// The session that the parameters drive; its passes turn the wheel and its tracer's failures show here.
    void ConnectSession(ContouringSession* session);
    void SetParams(const SContouringParams& params) { params_ = params; }
    void SetCutBlock(const CutOverrides& cut) { cut_ = cut; }
    /// The picture's pixels could not be gathered: says why. Save, Apply and Reset stay disabled, as they are until a
    /// session is connected.
    void ShowNoPixels(const QString& why);
    /// Every widget from the parameters and the cut block, without a restart.
    void UpdateFromParams();
    /// The parameters with the size of the last pass's bitmap and its content margin.
    SContouringParams CollectResult();
    const SContouringParams& Params() const { return params_; }
    const CutOverrides& CutBlock() const { return cut_; }

public slots:
    void EnableRejectButton(bool inEnable);
    void EnableRevertButton(bool inEnable);
    void StartChasingBars();
    void StopChasingBars();

signals:
    void ToolChosen(int tool);
    void PenColourChosen(const QColor& colour);
    void RejectClicked();
    void RevertClicked();
    void SaveClicked();

private slots:
    void OnType(int inType);
    void OnThresholdSlider(int inValue);
    void OnThresholdPercentage(int inValue);
    void OnDpiClicked();
    void OnOffset(double inValue);
    void OnNotch(double inValue);
    void OnDiameter(double inValue);
    void OnExcludeInteriors(int inValue);
    void OnPencilButton();
    void OnMarqueeButton();
    void OnResetButton();
    void OnSelectButton();
    void OnCutControls(bool inValue);
    void OnCutForce(int inValue);
    void OnCutHangerSize(int inValue);
    void OnCutHangerSpace(double inValue);

private:
    void Restart();
    void ChooseTool(QToolButton* chosen, Tool tool);

    const SAppPreferences& preferences_;
    QPointer<ContouringSession> session_;
    SContouringParams params_;
    CutOverrides cut_;

    QComboBox* type_ = nullptr;
    QDoubleSpinBox* diameter_ = nullptr;
    QDoubleSpinBox* offset_ = nullptr;
    QDoubleSpinBox* notch_ = nullptr;
    QSpinBox* threshold_ = nullptr;
    QSlider* slider_ = nullptr;
    QCheckBox* interiors_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QRadioButton* high_ = nullptr;
    QRadioButton* extreme_ = nullptr;
    QButtonGroup* details_ = nullptr;
    QToolButton* pencil_ = nullptr;
    QToolButton* marquee_ = nullptr;
    QToolButton* select_ = nullptr;
    QToolButton* reject_ = nullptr;
    QToolButton* revert_ = nullptr;
    qt::ColorComboBox* colour_ = nullptr;
    QGroupBox* cut_group_ = nullptr;
    QDoubleSpinBox* hanger_space_ = nullptr;
    QSpinBox* force_ = nullptr;
    QSpinBox* hanger_size_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* apply_ = nullptr;
    QLabel* problem_ = nullptr;
    qt::CChasingBars* bars_ = nullptr;
};

} // namespace ov::app
