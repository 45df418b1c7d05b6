// The preferences dialog: every control writes its value into the store at once, so there is no OK or Cancel. The
// main window makes one and shows it without blocking; closing only hides it. The colour subsystem's three pages
// (default profiles, PDF colour spaces, default intents) are made by the caller and handed in.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace ov::app {

class CGeneralPreferences;
class CGlobalSettings;
class CPagesPreferences;
class CSharpeningControls;
class CShadowSlider;
class PreferencesHost;
class PrinterState;
struct DefaultToning;

/// The pages that other parts of the program make. The dialog takes ownership; a null page is left out.
struct PreferencesPages {
    QWidget* default_profiles = nullptr;
    QWidget* pdf_profiles = nullptr;
    QWidget* intents = nullptr;
};

class CPreferencesDlg : public QDialog {
    Q_OBJECT
public:
    /// `printer_state` tells the tint scale of the current printer; null takes the narrow scale.
    CPreferencesDlg(CGlobalSettings& store, DefaultToning& toning, PreferencesHost& host, PreferencesPages pages,
                    const PrinterState* printer_state, QWidget* parent = nullptr);
    ~CPreferencesDlg() override;

    /// After a change of printer: the print-setup controls show the new printer's settings.
    void UpdateFromPrintSetup();

    /// What "Browse..." does with the file chosen; an empty path is a cancelled file dialog.
    void ChooseWideGamut(const QString& path);
    void ChooseNarrowGamut(const QString& path);

    QTabWidget& Tabs() const { return *tabs_; }
    CGeneralPreferences& General() const { return *general_; }
    CPagesPreferences& Pages() const { return *pages_; }
    CShadowSlider& ShadowSlider() const { return *shadow_; }
    CSharpeningControls& Sharpening() const { return *sharpening_; }
    QGroupBox& WideGroup() const { return *wide_; }
    QGroupBox& NarrowGroup() const { return *narrow_; }
    QLineEdit& WidePath() const { return *wide_path_; }
    QLineEdit& NarrowPath() const { return *narrow_path_; }

signals:
    void SignalUnitsChanged();

private slots:
    void SlotOnSharpeningParamsChanged(bool isEnable, int inRadius, float inMagnitude);
    void OnBrowseWide();
    void OnToggledWide(bool isOn);
    void OnBrowseNarrow();
    void OnToggledNarrow(bool isOn);

private:
    QWidget* BuildDefaultParameters();
    void ShowSharpening();
    void ClearWide();
    void ClearNarrow();
    bool ReadNarrow(const QString& path);

    CGlobalSettings& store_;
    DefaultToning& toning_;
    PreferencesHost& host_;
    const PrinterState* printer_state_;
    QTabWidget* tabs_;
    CGeneralPreferences* general_;
    CPagesPreferences* pages_;
    CShadowSlider* shadow_;
    CSharpeningControls* sharpening_;
    QGroupBox* wide_;
    QGroupBox* narrow_;
    QLineEdit* wide_path_;
    QLineEdit* narrow_path_;
};

} // namespace ov::app
