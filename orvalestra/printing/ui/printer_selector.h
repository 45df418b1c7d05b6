// The printer item of the settings panel: the printer, the page size and how the paper is handled, or, for a printer
// driven through the system's driver, the system printer, who manages colour and the profile. Every choice goes at
// once into the current print setup and the printer state; choices that change the page are refused in template mode.
#pragma once

#include "printing/model/print_setup_rules.h"

#include <QFrame>
#include <QIcon>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ov::app {

class CGlobalSettings;
class CICCEntity;
class PrinterState;
class PrinterTable;

/// A warning icon next to the profile line.
class CIconFrame : public QFrame {
    Q_OBJECT

public:
    explicit CIconFrame(QIcon icon, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

enum eCM_Type { kProgramManagesColour = 0, kDriverManagesColour = 1 };

struct PrinterSelectorLinks {
    /// False, after a warning, while a template layout is on.
    std::function<bool()> checkNotTemplateMode;
    /// Runs the custom page size dialog; the accepted size in inches, or nothing.
    std::function<std::optional<std::pair<float, float>>()> chooseCustomSize;
    /// The roll-paper warning that its do-not-show-again flag may have switched off.
    std::function<void(const QString&)> warnExternalMargins;
};

class CPrinterSelector : public QWidget {
    Q_OBJECT

public:
    CPrinterSelector(CGlobalSettings& settings, PrinterState& state, const PrinterTable& printers, CICCEntity* profiles,
                     PrinterSelectorLinks links, QWidget* parent = nullptr);

    void RelayoutOptions(bool os_driver);
    int PopulatePrinters();
    void SelectCurrentPrinter();
    void SelectPrinterByName(const QString& name);
    bool HasPrinter(const QString& name) const;
    QString CurrentPrinterName() const;
    void SetPageSizes(const QStringList& names, int index);
    void SelectPageSizeQuietly(int index);
    /// A rebuilt job's page size, shown and in force without asking: entry 0 takes the job's own measures, in inches.
    void ApplyJobPageSize(int index, float width, float length);
    /// Entry 0 and the printer's page sizes, the stored one selected.
    void ShowPrinterPageSizes();
    void SyncBorderOptions();
    void UpdatePaperMode();
    void PopulateTrays();
    struct PaperOptions {
        bool auto_cut = false;
        bool inked_area = false;
        int tray = 0;
    };
    PaperOptions GetPaperOptions() const;
    void PopulateVokPrinters(const QString& name);
    void ShowPageSizeLabel(const QString& text);
    void PopulateProfiles();
    void PopulateProfileList(const QStringList& paths);
    int FindProfile(const QString& description) const;
    void SelectProfile(int index);
    void SelectFirstProfile();
    void SetProfileInfo(const QString& text);
    bool IsOSDriverLayout() const { return osDriver_; }

    QComboBox& Printers() const { return *printers_; }
    QComboBox& PageSizes() const { return *pageSizes_; }
    QCheckBox& Borderless() const { return *borderless_; }
    QCheckBox& CenterMargins() const { return *centre_; }
    QRadioButton& Sheet() const { return *sheet_; }
    QRadioButton& Roll() const { return *roll_; }
    QComboBox& Trays() const { return *trays_; }
    QCheckBox& Autocut() const { return *autocut_; }
    QCheckBox& InkedArea() const { return *inked_; }
    QComboBox& VokPrinters() const { return *vokPrinters_; }
    QComboBox& WhoManagesColour() const { return *colour_; }
    QComboBox& Profiles() const { return *profiles_; }
    QLabel& Info() const { return *info_; }
    CIconFrame& Icon() const { return *icon_; }

signals:
    void PrinterChanged(int index);
    void VokPrinterChanged(QString name);
    void VokProfileChanged(QString path);
    void SetupButtonClicked();

public slots:
    void OnProfileSelected(int index);
    void SetWhoManagesColor(ov::app::eCM_Type who);
    void OnPrinterSelected(int index);
    void OnVokPrinterSelected(int index);
    void OnVokButtonClicked();
    void OnWhoManagesColor(int index);
    void OnPageSizeSelected(int index);
    void OnSheetToggled(bool toggled);
    void OnAutocut(int state);
    void OnInkedArea(int state);
    void OnTray(int index);
    void OnBorderlessToggled(int state);
    void OnCenterMarginsToggled(int state);

private:
    /// Says whether the chosen profile suits the system printer's media type, or which media type it wants.
    void ShowProfileMatch(const QString& path, const QString& context_path);
    /// The same again once the media index is read, which happens on the pool.
    void OnMediaIndexParsed();
    bool TemplateModeRefuses();
    /// Sheet or roll as the sheet button shows it, with the controls, trays and page that follow from it.
    void ApplySheetMode(bool toggled);
    void RefreshPage();
    QString CustomEntryText() const;
    int ComboIndexOfStoredSize() const;
    void Insert(QHBoxLayout* row, std::initializer_list<std::pair<QWidget*, Qt::Alignment>> widgets);

    CGlobalSettings& settings_;
    PrinterState& state_;
    const PrinterTable& table_;
    CICCEntity* catalogue_;
    PrinterSelectorLinks links_;
    QGroupBox* group_;
    QVBoxLayout* rows_;
    QHBoxLayout* row1_;
    QHBoxLayout* row2_;
    QHBoxLayout* row3_;
    QHBoxLayout* row4_ = nullptr;
    QHBoxLayout* row5_ = nullptr;
    QComboBox* printers_;
    QComboBox* vokPrinters_;
    QPushButton* setup_;
    QComboBox* pageSizes_;
    QLabel* pageSizeLabel_;
    QCheckBox* borderless_;
    QComboBox* colour_;
    QLabel* driverHint_;
    QRadioButton* sheet_;
    QLabel* trayLabel_;
    QComboBox* trays_;
    QCheckBox* centre_;
    QRadioButton* roll_;
    QCheckBox* autocut_;
    QCheckBox* inked_;
    QLabel* profileLabel_;
    QComboBox* profiles_;
    CIconFrame* icon_;
    QLabel* info_;
    bool osDriver_ = false;
    bool laidOut_ = false;
};

} // namespace ov::app
