// The print setup item of the settings panel: copies, pages, quality, ink set, ink limit, dither resolution, printing
// to a folder and the printer's options. Every change goes at once into the current print setup or the printer state;
// refills run with the widget's signals blocked, so that only the user writes.
#pragma once

#include "colour/core/profile_info.h"
#include "printing/model/print_setup_rules.h"

#include <QPluginLoader>
#include <QWidget>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ov::app {

struct CPrintSetup;
class LibSpecificInterface;
class PrinterState;

/// What the chooser asks of the panel around it.
struct PrintSetupChooserLinks {
    /// The printer profile chosen in the panel; nothing when none is.
    std::function<std::optional<CProfileInfo>()> printerProfile;
    /// The gateway of the current printer, which names its plug-in.
    std::function<QString()> printerDriver;
    /// The tray list and the quality list follow the chosen medium.
    std::function<void()> refreshMediaControls;
    /// The folder of the product's programs, where `lib_specifics` lies.
    std::filesystem::path productFolder;
};

/// What a print takes from the chooser.
struct PrintSetupJobSettings {
    int copies = 1;
    QList<std::uint16_t> pages;
    int quality = 0;
    int ink_set = 0;
};

class CPrintSetupChooser : public QWidget {
    Q_OBJECT

public:
    CPrintSetupChooser(CPrintSetup& setup, PrinterState& state, PrintSetupChooserLinks links,
                       QWidget* parent = nullptr);

    void UpdateForPrinter();
    PrintSetupJobSettings GetSettings();
    /// From a saved job: copies, ink limit (100 below 10), quality identifier and medium.
    void SetSettings(int copies, int ink_limit, int quality, const QString& media_name);
    void SetCopies(int copies);
    void SetSingleResolution(int dpi);
    void PopulateQualitiesFromCatalogue();
    /// Whether the printer has options: a description with media, or a plug-in module that answers.
    bool LoadSpecificsPlugin();
    void UpdateSummary();
    QString Summary() const { return summary_; }

    QLineEdit& RangeField() const { return *range_; }
    QRadioButton& AllButton() const { return *all_; }
    QRadioButton& RangeButton() const { return *rangeButton_; }
    QSpinBox& Copies() const { return *copies_; }
    QComboBox& Qualities() const { return *quality_; }
    QLabel& QualityLabel() const { return *qualityLabel_; }
    QComboBox& Inksets() const { return *inkset_; }
    QSpinBox& InkLimit() const { return *inkLimit_; }
    QComboBox& DitherResolutions() const { return *dpi_; }
    QGroupBox& PrintToFile() const { return *toFile_; }
    QLineEdit& PrintPath() const { return *path_; }
    QPushButton& OptionsButton() const { return *options_; }
    const QList<int>& QualityIdentifiers() const { return qualityIds_; }

signals:
    void SignalPrintSetupChanged(QString inStr);

public slots:
    void SlotPopulateQualities();
    void SlotResetQualityForFavorites();

private slots:
    void SlotOnOptionsButton();
    void SlotOnRangeClicked(QAbstractButton* clickedBtn);
    void SlotOnBrowseButton();
    void SlotPrintToFileToggled(bool isOn);
    void SlotOnDPIChanged(int inIndex);
    void SlotOnInkLimit(int inValue);
    void SlotOnQuality(int inIndex);
    void SlotOnInkset(int inIndex);
    void SlotOnCopies(int inValue);
    void SlotOnPrintPathEdited(const QString& text);

private:
    void ShowQualities(const QualityList& list);
    /// The media dialog of a description with media; false when none has any.
    bool RunMediaDialog();

    CPrintSetup& setup_;
    PrinterState& state_;
    PrintSetupChooserLinks links_;
    QLineEdit* range_;
    QSpinBox* copies_;
    QButtonGroup* pageChoice_;
    QRadioButton* all_;
    QRadioButton* rangeButton_;
    QLabel* qualityLabel_;
    QComboBox* quality_;
    QComboBox* inkset_;
    QPushButton* options_;
    QSpinBox* inkLimit_;
    QComboBox* dpi_;
    QGroupBox* toFile_;
    QLineEdit* path_;
    QPushButton* browse_;
    QList<std::uint16_t> pages_;
    QPluginLoader loader_;
    LibSpecificInterface* plugin_ = nullptr;
    QStringList qualityNames_;
    QList<int> qualityIds_;
    QString summary_;
};

} // namespace ov::app
