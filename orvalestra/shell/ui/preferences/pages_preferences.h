// The Pages tab of the preferences: the grid and its snapping, the smart-alignment targets, the binding gap of
// spreads and the overlap of pages. Lengths show in the display unit.
#pragma once

#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QDoubleValidator;
class QGroupBox;
class QLineEdit;

namespace ov::app {

class CGlobalSettings;
class CHotSides;
class PreferencesHost;

class CPagesPreferences : public QWidget {
    Q_OBJECT
    // The dialog hands its unit changes on.
    friend class CPreferencesDlg;

public:
    CPagesPreferences(CGlobalSettings& store, PreferencesHost& host, QWidget* parent = nullptr);

    QGroupBox& GridGroup() const { return *grid_; }
    QGroupBox& SmartAlignmentGroup() const { return *smart_; }
    QLineEdit& GridX() const { return *grid_x_; }
    QLineEdit& GridY() const { return *grid_y_; }
    QLineEdit& BindingGap() const { return *gap_; }
    QLineEdit& OverlapX() const { return *overlap_x_; }
    QLineEdit& OverlapY() const { return *overlap_y_; }
    QGroupBox& OverlapGroup() const { return *overlap_; }
    CHotSides& HotSidesPicture() const { return *hot_sides_; }
    const QList<QCheckBox*>& HotSideBoxes() const { return hot_side_boxes_; }

private slots:
    void OnUnitsChanged();
    void DoUseGridToggled(bool inNewVal);
    void DoUseSmartAlignmentToggled(bool inNewVal);
    void SnapTypeClicked(int inNewVal);
    void SnapToGridToggled(bool inNewVal);
    void GridXChanged();
    void GridYChanged();
    void OnHotSides();
    void OnBookModeGap();
    void OnUseOverlap();
    void OnOverlapsChanged();

private:
    void ShowLengths();
    /// The field's number in inches; nothing when the validator refuses its text.
    std::optional<double> InchesOf(const QLineEdit& field) const;

    CGlobalSettings& store_;
    PreferencesHost& host_;
    QGroupBox* grid_;
    QGroupBox* snap_;
    QButtonGroup* snap_types_;
    QGroupBox* smart_;
    CHotSides* hot_sides_;
    QList<QCheckBox*> hot_side_boxes_;
    QLineEdit* grid_x_;
    QLineEdit* grid_y_;
    QLineEdit* gap_;
    QGroupBox* overlap_;
    QLineEdit* overlap_x_;
    QLineEdit* overlap_y_;
};

} // namespace ov::app
