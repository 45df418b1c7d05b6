// The General tab of the preferences: units, preview size, language, the switches of the program's behaviour and the
// printer's compensation.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace ov::app {

class CGlobalSettings;
class PreferencesHost;

class CGeneralPreferences : public QWidget {
    Q_OBJECT
public:
    CGeneralPreferences(CGlobalSettings& store, PreferencesHost& host, QWidget* parent = nullptr);

    /// Shows the compensation of the current print setup in the display unit.
    void ShowCompensation();

    QComboBox& UnitsBox() const { return *units_; }
    QComboBox& PreviewSizeBox() const { return *preview_size_; }
    QComboBox& LanguageBox() const { return *language_; }
    QGroupBox& CompensationGroup() const { return *compensation_; }
    QLineEdit& CompensationX() const { return *compensation_x_; }
    QLineEdit& CompensationY() const { return *compensation_y_; }

    /// Called after the unit changed and the compensation fields show the new one.
    void SetUnitsChanged(std::function<void()> changed) { units_changed_ = std::move(changed); }

private slots:
    void UnitsChanged(int inNewIndex);
    void PreviewSizeChanged(int inNewIndex);
    void UseThumbnailsToggled(bool inNewVal);
    void UseAlphaToggled(bool inNewVal);
    void ProfilesSorbinOfflineToggled(bool inNewVal);
    void LockZoomToggled(bool inNewVal);
    void OnLanguageChange(int inNewIndex);
    void OnHideVokTemplates(bool in);
    void OnClearAfterPrint(bool inNewVal);
    void UseGlobalCompensationToggled(bool inNewVal);
    void GlobalCompensationXChanged();
    void GlobalCompensationYChanged();

private:
    std::function<void()> units_changed_;
    CGlobalSettings& store_;
    PreferencesHost& host_;
    QComboBox* units_;
    QComboBox* preview_size_;
    QComboBox* language_;
    QGroupBox* compensation_;
    QLineEdit* compensation_x_;
    QLineEdit* compensation_y_;
};

} // namespace ov::app
