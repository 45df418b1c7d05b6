// The corrections window: a region's picture at full resolution, before and after the window's corrections as they
// will print, with the side panel, the floating Toolset and the probe. It works on copies; closing it hands the after
// set back to the region in the modes that correct. The region may go while the window is open (a hot-folder job
// replacing it, say); closing then writes nothing.
#pragma once

#include "colour/model/toning_proof.h"
#include "corrections/core/hires_data_record.h"
#include "corrections/model/view_colours.h"
#include "import/core/pdf_raster_request.h"
#include "layout/model/region/region_tasks.h"
#include "layout/records/region/region_records.h"
#include "platform/memory.h"

#include <QDialog>
#include <QPointer>

#include <filesystem>
#include <memory>

class QCheckBox;
class QGroupBox;
class QProgressDialog;
class QSplitter;

namespace ov::app {

class CCommonControls;
class CCorrectionsControls;
class CCorrectionsHRRegion;
class CCorrectionsScrollArea;
class CHiResThread;
class CSeparationsControls;
class CSeparationsHRRegion;
class ContouringWindowMode;
class Cv10Region;
class OpeningQueue;
struct PickedColour;
struct ProgramContext;

/// What the window reads besides its region: the program's context, and where the converters and the work files are.
struct CorrectionsWindowSources {
    ProgramContext& context;
    ConverterList converters;
    PdfRasterSettings pdf;
    /// The data root's Tmp folder; made when a picture needs a work file.
    std::filesystem::path workFolder;
    /// The data root's "Separation settings" folder.
    std::filesystem::path separationSettingsFolder;
    /// Where applied separations are placed; null where nothing is placed.
    OpeningQueue* opening = nullptr;
};

class CCorrectionsHR : public QDialog, public ToningProofSource {
    Q_OBJECT

public:
    CCorrectionsHR(int mode, CorrectionsWindowSources sources, QWidget* parent = nullptr);
    ~CCorrectionsHR() override;

    /// Attaches the region and starts gathering its picture; the window is then opened with open().
    void SetRegion(Cv10Region* region);
    /// Shows a tool's page of the Toolset (0 tone, 1 cast, 2 histograms, 3 gamut, 4 sharpening), as the selector does.
    void SelectTool(int tool);

    int Mode() const { return mode_; }
    CCommonControls& CommonControls() const { return *common_; }
    CCorrectionsControls& Toolset() const { return *toolset_; }
    /// Null until SetRegion; the after view only in modes 0 and 1.
    CCorrectionsHRRegion* SourceView() const { return sourceView_; }
    CCorrectionsHRRegion* AfterView() const { return afterView_; }
    CCorrectionsScrollArea& SourceArea() const { return *sourceArea_; }
    CCorrectionsScrollArea* AfterArea() const { return afterArea_; }
    /// Null outside modes 0 to 2.
    QCheckBox* IncludePrinterProfileBox() const { return includePrinterProfile_; }
    QProgressDialog* GatheringDialog() const { return gathering_; }
    /// The reader still fetches the pixels; once it has ended, its reports and its end wait for the event loop.
    bool Reading() const;
    /// Mode 4 only, else null.
    CSeparationsControls* SeparationsControls() const { return separations_; }
    CSeparationsHRRegion* SeparationsView() const { return separationsView_; }
    QSplitter* Splitter() const { return splitter_; }
    /// The contouring panel and pane; null outside mode 3.
    ContouringWindowMode* Contouring() const { return contouring_; }
    const HiResDataRecord& Picture() const { return *picture_; }
    /// The pixels are gathered and the views show them.
    bool Gathered() const { return gathered_; }
    /// The after view's colours for the latest change are still being planned: the view shows the last ones.
    bool Planning() const { return afterPlanning_; }
    const ViewSettings& AfterSettings() const { return after_; }
    /// The after pane's toning, contrast and shadow point for the narrow-gamut strip; nothing until it shows the
    /// picture.
    std::optional<JobRegionRecord> ShownRecord() const override;

public slots:
    void ZoomIn();
    void ZoomOut();
    void SetZoom(double inZoom);
    void ThreadFinished();
    void RespondToToneChange();
    void RespondToColorChange();
    void RespondToHistogramsChange();
    void RespondToSharpening(bool isEnable, int inRadius, float inMagnitude);
    void RespondToWideGamut(bool inSet);
    void RespondToNarrowGamut();
    void OnIncludePrinterProfile(int inDoInclude);
    /// Escape and the window's close button alike end it, keeping its work: the window has no Cancel.
    void reject() override;

signals:
    /// The pixels are gathered and both views have their colours.
    void Ready();
    /// Closing handed the window's corrections to the region; with `with_toning` its global toning too, else its
    /// gray toning. The other pictures of its template frame group take them as well.
    void CorrectionsWritten(Cv10Region* region, bool with_toning);

private:
    void BuildPanes();
    void ShowSeparations();
    void FillPanels();
    CCorrectionsHRRegion* MakeView(CCorrectionsScrollArea& area);
    void GatherHiResData();
    /// Ends the window as a cancelled one: one message first when there is one.
    void FailGathering(const QString& message);
    void StopGathering();
    void DropGatheringDialog();
    void ConnectPanels();
    void ApplyZoom(double zoom, bool stepped, bool in);
    void ShowColours(CCorrectionsHRRegion& view, const ViewSettings& settings);
    void ShowMessages(const QStringList& messages);
    /// After a change: the after view takes colours planned off this thread from the settings of the moment.
    void ShowAfter();
    void PlanAfter();
    void WriteBack();
    void OnColourPicked(const PickedColour& picked);

    /// First, so that all the window's own tiles, copies and views are mapped on their own and have gone back by the
    /// time it ends.
    LargeBlocksGivenBack givenBack_;
    const int mode_;
    CorrectionsWindowSources sources_;
    QPointer<Cv10Region> region_;
    /// The region as it was when the window opened, whose plan the views take with their own settings.
    RegionState state_;
    std::shared_ptr<jobcolour::ChainCache> chains_;
    std::optional<imaging::Profile> monitor_;
    ViewSettings before_;
    ViewSettings after_;
    QStringList shownMessages_;
    bool afterPlanning_ = false;
    /// A change came while the after view's colours were planned: its plan follows.
    bool afterChanged_ = false;

    QSplitter* splitter_ = nullptr;
    CSeparationsControls* separations_ = nullptr;
    CSeparationsHRRegion* separationsView_ = nullptr;
    CCorrectionsControls* toolset_ = nullptr;
    CCommonControls* common_ = nullptr;
    QGroupBox* sourceGroup_ = nullptr;
    QGroupBox* afterGroup_ = nullptr;
    CCorrectionsScrollArea* sourceArea_ = nullptr;
    CCorrectionsScrollArea* afterArea_ = nullptr;
    CCorrectionsHRRegion* sourceView_ = nullptr;
    CCorrectionsHRRegion* afterView_ = nullptr;
    QCheckBox* includePrinterProfile_ = nullptr;
    QProgressDialog* gathering_ = nullptr;
    ContouringWindowMode* contouring_ = nullptr;

    /// Shared with the contouring passes, which end before the views go.
    std::shared_ptr<HiResDataRecord> picture_;
    std::unique_ptr<CHiResThread> reader_;
    bool cancelled_ = false;
    bool gathered_ = false;
    /// Plans the after view's colours on the pool; last, so that it stops before anything its results touch goes.
    RegionTasks planning_;
};

} // namespace ov::app
