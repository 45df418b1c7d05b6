// The "Add Background" dialog: a frame, solid, image or gallery-wrap background around a region, a page template or
// a template frame, reaching beyond it by four extents. For a region it is a modeless tool window that deletes
// itself when it closes; the templates editor runs it modally.
#pragma once

#include "layout/records/region/colour_sample.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace ov::qt {
class ColorComboBox;
}

namespace ov::app {

class CColorSwatch;
class ColourChooser;
class CTemplateData;
class Cv10Region;
class Cv10RegionsScene;
class ExtentFields;
class FrameBackgroundTarget;
struct SAppPreferences;

class CAddBackgroundDlg : public QDialog {
    Q_OBJECT

public:
    /// Preset from the preferences and, when `region` has a background, from its record. `scene` gives the colour
    /// sampler, the opening thread and what is still in the layout; without one, pictures are not asked for.
    CAddBackgroundDlg(SAppPreferences& preferences, Cv10RegionsScene* scene, Cv10Region* region,
                      QWidget* parent = nullptr);
    ~CAddBackgroundDlg() override;

    /// 0 frame, 1 solid, 3 gallery wrap, anything else image.
    void SetBackgroundType(int type);
    /// Region mode: the result goes to the region, which may be wrapped and whose picture may be fitted uncropped.
    void SetGalleryWrapEnabled(bool enabled);
    void SetPickersVisible(bool visible);
    /// Page-template mode.
    void SetPageTemplate(CTemplateData* page_template) { pageTemplate_ = page_template; }
    /// Frame-outline mode: the extents come from the frame, and a frame's background is no picture.
    void SetupForTemplate(FrameBackgroundTarget* outline);
    /// A colour picked on the canvas, for the picker that asked.
    void SetColor(const SColourSample& sample);
    /// The sampler stopped: no picker stays checked.
    void CancelPicking();

    Cv10Region* Region() const { return region_; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void OnFrameToggled(bool on);
    void OnSolidToggled(bool on);
    void OnImageToggled(bool on);
    void OnGalleryWrapToggled(bool on);
    void OnBrowseButton();
    void OnForegroundPicker(bool on);
    void OnBackgroundPicker(bool on);

private:
    void LoadFromRegion();
    void ApplyControls(int type);
    void SelectMatte(const QColor& colour);
    void ShowLength(QLineEdit& field, double inches) const;
    double ReadLength(const QLineEdit& field) const;
    void SetPicker(bool on);
    /// The region while it is still in the layout.
    Cv10Region* LiveRegion() const;
    void Close();

    SAppPreferences& prefs_;
    Cv10RegionsScene* scene_;
    QPointer<Cv10Region> region_;
    CTemplateData* pageTemplate_ = nullptr;
    FrameBackgroundTarget* outline_ = nullptr;
    float left_ = 0;
    float right_ = 0;
    float top_ = 0;
    float bottom_ = 0;
    float thickness_ = 0;
    bool regionMode_ = false;
    bool pickersVisible_ = true;
    enum class PickerTarget { Matte, Fill };
    PickerTarget pickerTarget_ = PickerTarget::Fill;
    bool sampling_ = false;

    QRadioButton* frame_;
    QRadioButton* solid_;
    QRadioButton* image_;
    QRadioButton* galleryWrap_;
    ExtentFields* extents_;
    QGroupBox* fillGroup_;
    ColourChooser* colour_;
    QPushButton* colourButton_;
    CColorSwatch* swatch_;
    QToolButton* fillPicker_;
    QLabel* thicknessLabel_;
    QLineEdit* thicknessField_;
    QLabel* matteLabel_;
    qt::ColorComboBox* matte_;
    QToolButton* mattePicker_;
    QGroupBox* imageGroup_;
    QPushButton* browse_;
    QLineEdit* path_;
    QLabel* cropLabel_;
    QComboBox* crop_;
    QSlider* transparency_;
};

} // namespace ov::app
