// The cut item of the settings panel: print-and-cut on or off, the shape cut around every picture, its radius and
// spread, the hangers and four switches; its gear opens the cutter's model and connection. Every value lives in the
// preferences.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace ov::app {

struct SAppPreferences;

struct CutterSettingsLinks {
    /// Every region redraws its cut decoration.
    std::function<void()> refreshLayout;
    /// Page size, margins and origin are taken again: the margins depend on cutting.
    std::function<void()> refreshPage;
};

class CCutterSettings : public QWidget {
    Q_OBJECT

public:
    CCutterSettings(SAppPreferences& preferences, CutterSettingsLinks links, QWidget* parent = nullptr);

    void LoadSettings();
    void UpdateSummary();

    QGroupBox& Group() const { return *group_; }
    QComboBox& Type() const { return *type_; }
    QDoubleSpinBox& Radius() const { return *radius_; }
    QDoubleSpinBox& Spread() const { return *spread_; }
    QDoubleSpinBox& HangerSpace() const { return *hangerSpace_; }
    QSpinBox& HangerSize() const { return *hangerSize_; }
    QCheckBox& ImageProtection() const { return *protection_; }
    QCheckBox& BlindCutting() const { return *blind_; }
    QCheckBox& CutBoth() const { return *both_; }
    QCheckBox& NoSorting() const { return *noSorting_; }
    QToolButton& Gear() const { return *gear_; }
    SAppPreferences& Preferences() const { return preferences_; }
    const CutterSettingsLinks& Links() const { return links_; }

signals:
    void CutterSettingsChanged(QString theString);

public slots:
    void OnDoCuts(bool inState);
    void OnCutType(int inType);
    void OnSpread(double inVal);
    void OnRadius(double inVal);
    void OnHangerSpacing(double inVal);
    void OnHangerSize(const QString& inValue);
    void OnImageProtection(int state);
    void OnBlindCut(int state);
    void OnCutBoth(int state);
    void OnNoSorting(int state);
    void OnSettings();

private:
    void RefreshLayout();
    void RefreshPage();

    SAppPreferences& preferences_;
    CutterSettingsLinks links_;
    QGroupBox* group_;
    QComboBox* type_;
    QDoubleSpinBox* radius_;
    QDoubleSpinBox* spread_;
    QDoubleSpinBox* hangerSpace_;
    QSpinBox* hangerSize_;
    QCheckBox* protection_;
    QCheckBox* blind_;
    QCheckBox* both_;
    QCheckBox* noSorting_;
    QToolButton* gear_;
    QStringList typeNames_;
    QString suffix_;
    QString kissCut_;
};

/// The cutter's model and how it is reached; what it shows is stored when it closes.
class CCutterParamsPopup : public QDialog {
    Q_OBJECT

public:
    explicit CCutterParamsPopup(CCutterSettings& panel);

    QComboBox& Model() const { return *model_; }
    QRadioButton& Usb() const { return *usb_; }
    QRadioButton& AddressButton() const { return *addressButton_; }
    QLineEdit& Address() const { return *address_; }

public slots:
    void OnModelSelected(int index);
    void OnConnectionSelected();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CCutterSettings& panel_;
    QComboBox* model_;
    QRadioButton* usb_;
    QRadioButton* addressButton_;
    QLineEdit* address_;
};

} // namespace ov::app
