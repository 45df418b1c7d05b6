// The boundary dialog: a rectangle on the layout, transparent or of one colour, that becomes a boundary region and
// holds the regions inside it. From a page's menu it is defined by its size at the point where the menu opened; from
// a region's, around that region (or the selection) by a size or by extents. A modeless tool window that deletes
// itself when it closes.
#pragma once

#include "layout/records/region/colour_sample.h"

#include <QDialog>
#include <QPointF>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ov::app {

class CColorSwatch;
class ColourChooser;
class Cv10Region;
class Cv10RegionsScene;
class ExtentFields;
struct SAppPreferences;

class CAddBoundaryAreaDlg : public QDialog {
    Q_OBJECT

public:
    CAddBoundaryAreaDlg(SAppPreferences& preferences, Cv10RegionsScene& scene, QWidget* parent = nullptr);
    ~CAddBoundaryAreaDlg() override;

    /// True for a page's boundary, which has a size alone; false for one around a region, from its edge at first.
    void SetDefineBySize(bool by_size);
    void SetTarget(Cv10Region* region) { target_ = region; }
    /// Where a boundary of a size alone has its top-left corner, in scene units.
    void SetPosition(QPointF corner_mils) { corner_ = corner_mils; }
    /// A colour picked on the canvas.
    void SetColor(const SColourSample& sample);
    /// The sampler stopped: the picker is checked no more.
    void CancelPicking();

    Cv10Region* Target() const { return target_; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void OnSolidToggled(bool on);
    void OnTransparentToggled(bool on);
    void OnForegroundPicker(bool on);
    void OnDefineBySizeToggled(bool on);
    void OnDefineByExtentToggled(bool on);

private:
    void ShowLength(QLineEdit& field, double inches) const;
    double ReadLength(const QLineEdit& field) const;
    void Refuse();

    SAppPreferences& prefs_;
    Cv10RegionsScene& scene_;
    QPointer<Cv10Region> target_;
    float width_ = 0;
    float height_ = 0;
    QPointF corner_;
    bool sizeOnly_ = false;
    bool sampling_ = false;

    QRadioButton* transparent_;
    QRadioButton* solid_;
    QGroupBox* bySize_;
    QGroupBox* byExtent_;
    QLineEdit* widthField_;
    QLineEdit* heightField_;
    ExtentFields* extents_;
    QGroupBox* colourGroup_;
    ColourChooser* colour_;
    QPushButton* colourButton_;
    CColorSwatch* swatch_;
    QToolButton* picker_;
};

} // namespace ov::app
