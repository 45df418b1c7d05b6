// The crop-marks panel: whether crop marks print, their thickness, length and cut, and their distance from the
// picture, with a small preview. It edits the preferences and has the scene rebuild the marks.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace ov::app {

class CCropMarksPreviewFrame;
struct SAppPreferences;

class CCropMarksChooser : public QWidget {
    Q_OBJECT

public:
    /// `rebuild` has every region's marks made anew from the preferences.
    CCropMarksChooser(SAppPreferences& preferences, std::function<void()> rebuild, QWidget* parent = nullptr);

    void LoadFromSettings();
    void ReportState();

    CCropMarksPreviewFrame& Preview() const { return *preview_; }

signals:
    void SignalCropMarksChanged(QString outStr);

private slots:
    void PrintCropMarksToggled(bool on);
    void CropDistanceTopChanged();
    void CropDistanceBottomChanged();
    void CropDistanceSideChanged();
    void CropThicknessChanged();
    void CropLengthChanged();
    void CropCutChanged();
    void OnCropMarksOutside();
    void OnCropMarksInside();
    void OnCropMarksCrossing();
    void OnCropSymmetrical(bool on);

private:
    /// Repaints the preview and, while marks print, rebuilds them.
    void Changed();
    /// The field's value in inches; false when it holds no number.
    bool Read(const QLineEdit& field, double& inches) const;
    QString Fixed(double inches) const;
    QString General(double inches) const;
    void SetCut(double inches);

    SAppPreferences& preferences_;
    std::function<void()> rebuild_;
    QGroupBox* group_;
    QLineEdit* thickness_;
    QLineEdit* length_;
    QLineEdit* cut_;
    QCheckBox* symmetrical_;
    QLineEdit* top_;
    QLineEdit* bottom_;
    QLineEdit* side_;
    CCropMarksPreviewFrame* preview_;
};

} // namespace ov::app
