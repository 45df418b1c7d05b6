// The side panel of the corrections window's separations mode: the page's planes in a table, where the user picks the
// planes to print and each one's screen, the presets, the gray view with a profile's dot gain, the preview at the
// printer's resolution, and "Apply", which places the printed planes on the layout as linked regions and closes the
// window.
#pragma once

#include "corrections/separations/records/separation_settings.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QModelIndex;
class QPushButton;
class QTableView;

namespace ov::app {

class CICCEntity;
class CSeparationsHRRegion;
class CSeparationsTableModel;
class Cv10Region;
class OpeningQueue;
struct CPrintSetup;

/// What the panel reads and changes besides its view and region.
struct SeparationPanelSources {
    /// The current print setup, whose separation defaults the presets and choices change in memory.
    CPrintSetup& setup;
    /// The gray printer profiles; may be null.
    const CICCEntity* profiles = nullptr;
    /// The data root's "Separation settings" folder; made when a dialog opens on it.
    std::filesystem::path settingsFolder;
    /// Where Apply's planes are placed; null where nothing is placed.
    OpeningQueue* opening = nullptr;
};

class CSeparationsControls : public QWidget {
    Q_OBJECT

public:
    explicit CSeparationsControls(SeparationPanelSources sources, QWidget* parent = nullptr);
    ~CSeparationsControls() override;

    void SetRegions(CSeparationsHRRegion* view, Cv10Region* region);

    SSeparationSettings& Settings() { return settings_; }
    CSeparationsTableModel& Model() const { return *model_; }
    QTableView& Table() const { return *table_; }
    QCheckBox& ExcludeCMYKBox() const { return *excludeCMYK_; }
    QCheckBox& PrinterDpiBox() const { return *printerDpi_; }
    QGroupBox& GrayscaleGroup() const { return *grayscale_; }
    QComboBox& DotGainCombo() const { return *dotGain_; }
    QGroupBox& WhiteGroup() const { return *white_; }
    QComboBox& WhiteColourCombo() const { return *whiteColour_; }
    QGroupBox& RecommendedGroup() const { return *recommended_; }
    QComboBox& MeshCombo() const { return *mesh_; }
    QPushButton& ApplyButton() const { return *apply_; }
    /// Apply waits for the gray rendering that was asked for.
    bool ApplyWaiting() const { return applyWaiting_; }

signals:
    void OnSeparationSelected(int sep);
    void ConvertToGrayscale(QString dotGainName);
    void UsePrinterResolution(bool doUse);
    void RenderWhiteUnderColor(bool doUseWhiteUC, QStringList sepsInWhite, int whiteSel, double theSpread,
                               QList<int> whiteModes);

public slots:
    void OnPlanesNamesAcquired(QStringList inNames);
    void OnSeparationSelectedInList(const QModelIndex& cur, const QModelIndex& old);
    void OnApply();
    void OnUseRecommended(bool inUse);
    void OnAllAsCurrent();
    void OnMeshCountSelected(int inIndex);
    void OnExcludeCMYK(bool inValue);
    void OnConvertToGrayscale(bool inValue);
    void OnDotGainProfile(int inNewIndex);
    void OnProduceWhiteUC(bool inValue);
    void OnSave();
    void OnLoad();
    void OnRenderWhiteUC();

private:
    void ApplyPlaneNames(const QStringList& names);
    void ApplyExcludeCMYK(bool exclude);
    void Refresh();
    void FitTable();
    void OnDotGainSettled(bool arrived);
    QString SettingsFolder() const;

    SeparationPanelSources sources_;
    SSeparationSettings settings_;
    CSeparationsTableModel* model_ = nullptr;
    QStringList names_;
    QPointer<CSeparationsHRRegion> view_;
    QPointer<Cv10Region> region_;
    bool inkValuesApplied_ = false;
    bool inkColoursApplied_ = false;
    bool whiteListFilled_ = false;
    bool applyWaiting_ = false;

    QCheckBox* excludeCMYK_ = nullptr;
    QCheckBox* printerDpi_ = nullptr;
    QGroupBox* grayscale_ = nullptr;
    QComboBox* dotGain_ = nullptr;
    QTableView* table_ = nullptr;
    QGroupBox* white_ = nullptr;
    QComboBox* whiteColour_ = nullptr;
    QDoubleSpinBox* choke_ = nullptr;
    QGroupBox* recommended_ = nullptr;
    QComboBox* mesh_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace ov::app
