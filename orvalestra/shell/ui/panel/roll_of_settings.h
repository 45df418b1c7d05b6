// The print-settings panel beside the canvas: job name, Print and queue buttons, and a roll of setting items, each a
// row whose header sums its value up and whose expanded row shows the item. The panel holds the glue between the
// items: a printer change drives the query, the page sizes and the items in one order. Items that are not part of
// the program yet keep their rows hidden, and the glue passes them by.
#pragma once

#include "formats/job_description.h"
#include "formats/printer_context.h"
#include "shell/model/panel_rows.h"
#include "shell/records/program_context.h"
#include "shell/records/settings_snapshot.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ov::app {

class CAnnotationChooser;
class CImageImportsChooser;
class CScaleProperties;
class CStepAndRepeatProperties;
class CProfilesProperties;
class CTransparencyProperties;
class CCropMarksChooser;
class CCutterSettings;
class CPrinterSelector;
class CPrintSetupChooser;
class CItemHeader;
class CProfilesChooser;
class CShadowPointChooser;
class ProfileChoicePages;
class Cv10Region;
class Cv10RegionsScene;
class PrinterTable;
struct PrintJobSettings;

/// What the panel asks of the window around it.
struct RollOfSettingsLinks {
    /// Parent of the panel's message boxes.
    QWidget* window = nullptr;
    /// The layout, for the job name; may be null.
    Cv10RegionsScene* scene = nullptr;
    /// Another printer's print setup is current: the preferences show its print parameters, also while hidden.
    std::function<void()> printSetupChanged;
    /// The catalogue's profile pages, of which the panel shows the local profiles; null without a catalogue.
    ProfileChoicePages* profiles = nullptr;
};

class CRollOfSettings : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kItemStatesKey = "ItemsStatesForRollOfSettings";
    static constexpr int kAnnotationWidth = 320;
    static constexpr int kCropMarksWidth = 470;
    static constexpr int kWidthAllowance = 50;

    CRollOfSettings(ProgramContext& context, PrinterTable& printers, RollOfSettingsLinks links,
                    QWidget* parent = nullptr);

    /// The printers in the order of the printer table; the first printer change selects one of them.
    QStringList PrinterNames() const;
    /// At start-up, once the configuration is read: the layout type that the settings hold, where a template type
    /// gives way to the plain one since templates are not restored, and the list of printers with the current one.
    void SyncWithSettings();
    /// The template-mode guard: false, after a warning, while a template layout is on.
    bool CheckNotTemplateMode();
    /// Selects the printer of that name, or warns that no installed printer has it.
    void SelectPrinterSettingsByName(const QString& name);
    /// Makes the snapshot's printer current, with a printer change even when it is current already, and the store
    /// takes the snapshot's settings as that printer's.
    void ApplySnapshot(const SettingsSnapshot& snapshot);
    /// The expanded rows, one bit each.
    int SaveItemStates() const;
    void RestoreItemStates();
    /// Shows `region` (or none) in the image property items.
    void UpdateForRegion(Cv10Region* region);
    /// The region's place, size or turn changed; the items that show it follow once the change is over.
    void FollowRegion(const Cv10Region& region);
    /// The translated name of a rendering intent.
    static QString RenderingIntentName(int intent);
    /// The label and value pairs of the print intent summary.
    QStringList GetPrintIntentSummary() const;
    /// What a print takes from the panel: the job name ("Jobname" for an empty field), the printer selector's paper
    /// options, and the print setup's copies, page list and quality. The rest of `settings` is left as it is.
    void GetJobSettings(PrintJobSettings& settings) const;
    /// The shadow point slider's value, 1 to 300.
    int ShadowPoint() const;
    CAnnotationChooser& Annotation() const { return *annotation_; }
    CImageImportsChooser& ImageImports() const { return *imageImports_; }
    CCropMarksChooser& CropMarks() const { return *cropMarks_; }
    /// Null without a scene.
    CScaleProperties* Scale() const { return scale_; }
    CStepAndRepeatProperties* StepAndRepeat() const { return stepAndRepeat_; }
    CTransparencyProperties& Transparency() const { return *transparency_; }
    CProfilesProperties& ProfilesProperties() const { return *profilesProperties_; }
    CShadowPointChooser& ShadowPointChooser() const { return *shadowPoint_; }
    /// Null without a catalogue.
    CProfilesChooser* Profiles() const { return profilesChooser_; }
    /// Null without a printer state.
    CPrinterSelector* PrinterSelector() const { return selector_; }
    CPrintSetupChooser* PrintSetup() const { return setupChooser_; }
    CCutterSettings& Cutter() const { return *cutter_; }
    /// After the chosen medium or ink set changed: the trays and the quality list follow it.
    void RefreshMediaControls();
    /// A printer driven through the system's driver takes the context's printer, paper, profiles, copies and
    /// resolution.
    void ApplyPrinterContext(const CPrinterContext& context);
    /// Shows the settings of a rebuilt saved job: page size, print setup, paper, borders and crop marks.
    /// `ink_limit` is the job's own, below 10 shown as 100.
    void RestoreFromJob(const JobHeaderRecord& header, int ink_limit);
    /// The queue viewer's program and how it is started.
    static bool LaunchQueuedeck();

    QTreeWidget& Tree() const { return *tree_; }
    QTreeWidgetItem* Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    /// The header widget of a titled row; null for others.
    CItemHeader* Header(int row) const;
    QLineEdit& JobName() const { return *jobName_; }
    QPushButton& PrintButton() const { return *print_; }
    QToolButton& QueueButton() const { return *queue_; }
    /// Whether the first printer change of the run has happened.
    bool PrinterChosen() const { return printerChosen_; }
    /// Where an item's widget is made, so that taking its row does not move it: the tree's viewport.
    QWidget* RowsParent() const;
    /// Puts an item's widget on its content row and shows both rows.
    void SetItemWidget(PanelItem item, QWidget* widget);

signals:
    void SignalToUpdateActions();
    void PageSizeChanged();

public slots:
    void SlotOnUnitsChanged();
    void SlotFolderSelected(QString inStr);
    /// The printer change. False when the printer could not be queried.
    bool SlotPrinterSelected(int inIndex);
    void SlotPrinterProfileSelected(QString text);
    void SlotAnnotationChanged(QString inStr);
    void SlotCropMarksChanged(QString inStr);
    void SlotPrintSetupChanged(QString inStr);
    void SlotImageImportsChanged(QString inStr);
    void SlotShadowPointChanged(QString inStr);
    void SlotOnScaleProperties(QString inStr);
    void SlotOnStepAndRepeatProperties(QString inStr);
    void SlotOnTransparency(QString inStr);
    void SlotOnProfilesProperties(QString inStr);
    void SlotOnQueuedeck();
    void OnCutterSettingsChanged(QString inStr);
    void SlotVokPrinterSelected(QString newSelection);
    void SlotVokProfileSelected(QString newProfile);
    void SlotOnVokButton();
    void OnLocalProfilesGathered();
    void RestoreSettings();
    void AcquireJobName();

private slots:
    void SlotOnItemExpanded(QTreeWidgetItem* inItem);
    void SlotOnPrint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTree();
    void BuildPrinterItems();
    void BuildImageImports();
    std::optional<std::pair<float, float>> ChooseCustomSize();
    void AttachHeaders();
    /// The summary in the header of `item`'s row.
    void SetDescription(PanelItem item, const QString& text);
    void ApplyPrinterKind(bool os_driver);
    /// For a printer of the system's driver, the context of its system printer, when there is one.
    void ApplyCurrentPrinterContext();
    /// The profile items take the current printer's settings, and the catalogue every choice.
    void RestoreProfilesForPrinter();
    void AdjustWidth();
    void InstallWheelFilters();

    ProgramContext& context_;
    PrinterTable& printers_;
    RollOfSettingsLinks links_;
    QToolButton* queue_;
    QLineEdit* jobName_;
    QPushButton* print_;
    QTreeWidget* tree_;
    std::array<QTreeWidgetItem*, kPanelRowCount> rows_{};
    std::array<QPointer<QWidget>, kPanelItemCount> items_{};
    CAnnotationChooser* annotation_ = nullptr;
    CImageImportsChooser* imageImports_ = nullptr;
    CCropMarksChooser* cropMarks_ = nullptr;
    CScaleProperties* scale_ = nullptr;
    CStepAndRepeatProperties* stepAndRepeat_ = nullptr;
    CTransparencyProperties* transparency_ = nullptr;
    CProfilesProperties* profilesProperties_ = nullptr;
    CShadowPointChooser* shadowPoint_ = nullptr;
    CProfilesChooser* profilesChooser_ = nullptr;
    CPrinterSelector* selector_ = nullptr;
    CPrintSetupChooser* setupChooser_ = nullptr;
    CCutterSettings* cutter_ = nullptr;
    bool printerChosen_ = false;
    std::optional<SettingsSnapshot> pendingSnapshot_;
    bool profilesGathered_ = false;
};

} // namespace ov::app
