// The import options panel: how newly opened pictures are placed. Every control writes straight into the placement
// preferences, which the placement of new pictures reads, and the scene is repainted so that place holders and the
// origin marker follow.
#pragma once

#include "printing/core/printer_margins.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ov::app {

class CLayoutsChooser;
struct SAppPreferences;

struct ImageImportsLinks {
    /// Repaints the whole scene.
    std::function<void()> repaint;
    /// The page's margins in inches; negative for borderless printing.
    std::function<PageMargins()> pageMargins;
};

class CImageImportsChooser : public QWidget {
    Q_OBJECT

public:
    CImageImportsChooser(SAppPreferences& preferences, CLayoutsChooser* layouts, ImageImportsLinks links,
                         QWidget* parent = nullptr);

    /// Shows the preferences in the controls, with the panel's own signals held back.
    void SyncFromSettings();
    void UpdateOriginFromSettings();
    /// Saves the placement options as a scheme file; false, with a warning naming the file, when it could not be
    /// written.
    bool SaveLayoutScheme(const QString& path);
    QString UpdateSummary() const;

    CLayoutsChooser& Layouts() const { return *layouts_; }

signals:
    void SignalImageImportsChanged(QString outStr);
    void LayoutSaved(QString layoutName);
    void SignalToUpdateActions();

public slots:
    void SetOriginText(double inValX, double inValY);
    void RespondToLayoutChange();
    void DropInLayout(int inLayout);
    void PlaceOP_At_PA_Clicked();
    void RespondToUnitsChange();

private slots:
    void OriginXChanged();
    void OriginYChanged();
    void ImageWChanged();
    void ImageHChanged();
    void GutterLRChanged();
    void GutterTBChanged();
    void AutoCenterToggled(bool inNewVal);
    void CropAndZoomToggled(bool inNewVal);
    void CropToSideChecked(int whichSide);
    void PlaceHoldersToggled(bool inNewVal);
    void OnAutoFlowToggled(bool inState);
    void OnFitOversizedToggled(bool inState);
    void OnCropToPage(bool inState);
    void LockWidthClicked();
    void LockHeightClicked();
    void PhotoSizeTriggered(QAction* inAction);

private:
    void BuildControls();
    void Connect();
    void ApplyCropAndZoomExclusion(bool on);
    void LockClicked(bool width);
    void EnableOptions(bool all, bool centreAndZoom);
    void Repaint() const;
    void SendSummary();
    double Shown(float inches) const;
    float Inches(double shown) const;
    QString LengthText(float inches) const;

    SAppPreferences& preferences_;
    CLayoutsChooser* layouts_;
    ImageImportsLinks links_;
    bool widthLocked_ = false;
    bool heightLocked_ = false;

    QGroupBox* bounding_ = nullptr;
    QPushButton* photoSizes_ = nullptr;
    QMenu* photoMenu_ = nullptr;
    QCheckBox* lockWidth_ = nullptr;
    QCheckBox* lockHeight_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QCheckBox* autoCenter_ = nullptr;
    QCheckBox* cropAndZoom_ = nullptr;
    QCheckBox* autoFlow_ = nullptr;
    QCheckBox* placeHolders_ = nullptr;
    QCheckBox* fitOversized_ = nullptr;
    QGroupBox* cropToPage_ = nullptr;
    QRadioButton* sides_[3] = {};
    QDoubleSpinBox* gutterLR_ = nullptr;
    QDoubleSpinBox* gutterTB_ = nullptr;
    QDoubleSpinBox* originX_ = nullptr;
    QDoubleSpinBox* originY_ = nullptr;
    QToolButton* originAtPrintArea_ = nullptr;
};

} // namespace ov::app
