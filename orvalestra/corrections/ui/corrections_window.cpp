/*
 * Shows a region's picture in one or two zoomable panes and turns tool changes into new colours
 * for the second pane. The constructor only builds widgets; SetRegion loads the region, fills the
 * panels and starts either a background read of the pixels or the separations view. When the read
 * ends, ThreadFinished prepares the views, sets the zoom, colours them and only then connects the
 * panels. From there each panel change alters after_ and goes through ShowAfter, while before_
 * holds the source pane's settings. Changes held in after_ reach the region only in WriteBack, on
 * closing.
 */
#include "corrections/ui/corrections_window.h"

#include "colour/model/icc_entity.h"
#include "colour/model/job_colour_record.h"
#include "colour/ui/narrow_gamut_controls.h"
#include "colour/ui/sharpening_controls.h"
#include "colour/ui/tone_graph_frame.h"
#include "colour/ui/tones_gradation.h"
#include "colour/ui/wide_gamut_controls.h"
#include "contours/ui/contouring_controls.h"
#include "contours/ui/contouring_window_mode.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/model/hires_gathering.h"
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/common_controls.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/corrections_scroll_area.h"
#include "corrections/ui/corrections_view.h"
#include "corrections/ui/histograms_controls.h"
#include "corrections/ui/probe_widget.h"
#include "corrections/ui/separations/separations_controls.h"
#include "corrections/ui/separations/separations_view.h"
#include "import/model/hires_thread.h"
#include "layout/model/region/cv10_region.h"
#include "printing/records/print_setup.h"
#include "qt/window_state.h"
#include "shell/records/program_context.h"
#include "shell/ui/window_states.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ov::app {

namespace {

// What the blend holds before GetTintParams is handed its address.
constexpr float kDefaultBlend = 50;
constexpr char kSplitterStateKey[] = "SeparationsSplitterState";

// Colours are empty when planning failed; messages may come with either result.
struct PlannedColours {
    std::optional<ViewColours> colours;
    QStringList messages;
};

// Turns an exception into a message, so that callers on the window's thread and in the planning
// task handle failure alike. It works from its arguments alone and touches no window state.
PlannedColours PlanOrSayWhy(const RegionState& region, const ViewSettings& settings, int bytes_per_sample,
                            const std::shared_ptr<jobcolour::ChainCache>& chains,
                            const std::optional<imaging::Profile>& monitor)
{
    PlannedColours planned;
    try {
        planned.colours = PlanViewColours(region, settings, bytes_per_sample, chains, monitor, planned.messages);
    } catch (const std::exception& error) {
        planned.messages.push_back(
            CCorrectionsHR::tr("The picture's colours cannot be shown: %1").arg(QString::fromUtf8(error.what())));
    }
    return planned;
}

} // namespace

// A mode outside the known range falls back to ModeCorrections, so later lookups by mode_ need no
// check. planning_ takes its pool out of sources_, which therefore has to be declared before it in
// the class.
CCorrectionsHR::CCorrectionsHR(int mode, CorrectionsWindowSources sources, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      mode_(mode >= ModeCorrections && mode <= ModeSeparations ? mode : ModeCorrections), sources_(std::move(sources)),
      picture_(std::make_shared<HiResDataRecord>()), planning_(*sources_.context.workers)
{
    setObjectName(QStringLiteral("Combined HiRes Corrections"));
    setSizeGripEnabled(true);
    setWindowTitle(ModeTitle(mode_));
    BuildPanes();
    // The key comes from the mode's traits, and the destructor saves under the same one. The panes
    // must exist by now, because the fitting below activates their layout.
    RestoreWindowState(sources_.context, QString::fromLatin1(TraitsOf(mode_).windowStateKey), *this);
    // A size kept from a larger screen or a smaller scale would leave part of the window out of reach.
    layout()->activate();
    qt::FitOnAvailableScreen(*this);
}

CCorrectionsHR::~CCorrectionsHR()
{
    // The reader and the tiles may still write into the picture or read it: both end before it goes, and a plan under
    // way is dropped before the pane it would colour.
    StopGathering();
    planning_.Stop();
    // Nothing is saved for a window that never had a region or whose region has gone.
    if (region_)
        SaveWindowState(sources_.context, QString::fromLatin1(TraitsOf(mode_).windowStateKey), *this);
    if (splitter_)
        sources_.context.settings.settings().setValue(QLatin1String(kSplitterStateKey), splitter_->saveState());
    // Left to QWidget, these children would be deleted only after this class's members, while the
    // views inside the areas still refer to the picture. Deleting a child by hand also takes it
    // off its parent's list, so it is not deleted twice.
    delete sourceArea_;
    delete afterArea_;
    delete toolset_;
}

void CCorrectionsHR::BuildPanes()
{
    const CorrectionsModeTraits& traits = TraitsOf(mode_);
    // Fills the area pointer passed in as well as returning the group. The ignored size policy
    // lets the layout size a pane freely, whatever its content asks for, down to 200 by 200.
    const auto makeGroup = [this](const char* caption, CCorrectionsScrollArea*& area) {
        auto* group = new QGroupBox(tr(caption), this);
        group->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        group->setMinimumSize(200, 200);
        area = new CCorrectionsScrollArea(group);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(area);
        return group;
    };
    sourceGroup_ = makeGroup(traits.sourceCaption, sourceArea_);
    // Without an after pane afterArea_ and later afterView_ stay null, which is why the rest of
    // the class tests them.
    if (traits.afterPane)
        afterGroup_ = makeGroup(QT_TR_NOOP("Image After"), afterArea_);

    // With no profile catalogue the wide-gamut tool is used.
    const bool narrow = sources_.context.profiles && sources_.context.profiles->GetPrinterProfileGrayFlag();
    toolset_ = new CCorrectionsControls(mode_, narrow, sources_.context, this);
    // The tool window shows itself in its own constructor, so a mode that does not want it has to
    // hide it here.
    if (!traits.toolsetShown)
        toolset_->hide();
    common_ = new CCommonControls(mode_, *toolset_, narrow ? tr("Narrow Gamut") : tr("Wide Gamut"), this);
    connect(common_, &CCommonControls::ZoomInPressed, this, &CCorrectionsHR::ZoomIn);
    connect(common_, &CCommonControls::ZoomOutPressed, this, &CCorrectionsHR::ZoomOut);
    connect(common_, &CCommonControls::ZoomPresetChosen, this, [this](int preset) {
        // The choice is stored as a preference and so also becomes the opening zoom of later
        // windows; the two zoom buttons leave it alone.
        sources_.context.settings.Preferences.HiResInitialZoom = preset;
        SetZoom(ZoomPresets()[preset].factor);
    });
    if (traits.printerProfileBox) {
        includePrinterProfile_ = new QCheckBox(tr("Include Printer Profile"), this);
        // Checked before the signal is connected, so the handler does not run during construction.
        includePrinterProfile_->setChecked(true);
        connect(includePrinterProfile_, &QCheckBox::stateChanged, this, &CCorrectionsHR::OnIncludePrinterProfile);
    }

    auto* grid = new QGridLayout;
    // The groups span rows 0 to 49, and the check box sits below them in row 50. The stretch on
    // row 1 gives spare height to the groups.
    grid->addWidget(sourceGroup_, 0, 0, 50, 1);
    if (afterGroup_)
        grid->addWidget(afterGroup_, 0, 1, 50, 1);
    if (includePrinterProfile_)
        grid->addWidget(includePrinterProfile_, 50, 0);
    grid->setRowStretch(1, 100);
    auto* side = new QVBoxLayout;
    side->addWidget(common_, 0, Qt::AlignTop | Qt::AlignHCenter);
    if (mode_ == ModeContouring) {
        contouring_ = new ContouringWindowMode(*this, sources_.context.settings.Preferences);
        // The panel is taller than a small or much enlarged screen: it scrolls, so that the window fits the screen.
        auto* panel = new QScrollArea(this);
        panel->setObjectName(QStringLiteral("contouring panel"));
        panel->setFrameShape(QFrame::NoFrame);
        panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        panel->setWidgetResizable(true);
        panel->setWidget(&contouring_->Controls());
        // Room for the vertical bar is added because horizontal scrolling is off: what the bar
        // took from the panel could not be scrolled into view.
        panel->setMinimumWidth(contouring_->Controls().minimumSizeHint().width() +
                               panel->verticalScrollBar()->sizeHint().width());
        side->addWidget(panel, 1);
        side->setContentsMargins(2, 2, 2, 2);
        side->setSpacing(8);
    }
    auto* layout = new QHBoxLayout(this);
    // The other modes put the panes and the side column straight into the window, at a stretch of
    // 100 to 1, and have no splitter to save.
    if (mode_ != ModeSeparations) {
        layout->addLayout(grid, 100);
        layout->addLayout(side, 1);
        return;
    }

    CPrintSetup& setup = sources_.context.settings.PrintSetup;
    separations_ = new CSeparationsControls({.setup = setup,
                                             .profiles = sources_.context.profiles,
                                             .settingsFolder = sources_.separationSettingsFolder,
                                             .opening = sources_.opening},
                                            this);
    side->addWidget(separations_, 1, Qt::AlignTop);
    side->addStretch();
    side->setContentsMargins(2, 2, 2, 2);
    side->setSpacing(8);
    splitter_ = new QSplitter(this);
    auto* panes = new QWidget(splitter_);
    panes->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    panes->setLayout(grid);
    auto* column = new QWidget(splitter_);
    column->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    column->setLayout(side);
    splitter_->addWidget(panes);
    splitter_->addWidget(column);
    // First sizes, which stand only when no splitter state was stored.
    splitter_->setSizes({800, 100});
    if (const QByteArray state =
            sources_.context.settings.settings().value(QLatin1String(kSplitterStateKey)).toByteArray();
        !state.isEmpty())
        splitter_->restoreState(state);
    layout->addWidget(splitter_);
}

// Meant to be called once for a window: it makes the views, connects them and starts the loading.
// A null region only takes the focus and leaves the panes empty.
void CCorrectionsHR::SetRegion(Cv10Region* region)
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    region_ = region;
    if (!region)
        return;
    state_ = region->State();
    chains_ = region->Host().ColourChains();
    // Without a cache from the host the window makes its own, so the plans here always have one to
    // work with.
    if (!chains_)
        chains_ = std::make_shared<jobcolour::ChainCache>();
    monitor_ = region->Host().MonitorProfile();
    // Both panes start from the same region state; the tools later change after_, and the printer
    // profile box changes before_.
    before_ = SourceViewSettings(state_);
    after_ = AfterViewSettings(state_);
    FillPanels();
    // Comes before MakeView, which asks the same object for its view.
    if (contouring_)
        contouring_->Open(*region);

    if (mode_ == ModeSeparations) {
        ShowSeparations();
        return;
    }
    const QImage preview = region->Pictures().preview;
    // The views are made before the pixels are read, so that the preview stands in the panes
    // meanwhile.
    sourceView_ = MakeView(*sourceArea_);
    if (afterArea_) {
        afterView_ = MakeView(*afterArea_);
        afterView_->Work().ShareCopiesWith(sourceView_->Work());
        CProbeWidget& probe = common_->Probe();
        // MakeView connects each view's output to the same probe column. The after view's output
        // is moved to the corrected column, so that both results can be read side by side.
        disconnect(afterView_, &CCorrectionsHRRegion::SetProbedOutput, &probe, &CProbeWidget::SetOutput);
        connect(afterView_, &CCorrectionsHRRegion::SetProbedOutput, &probe, &CProbeWidget::SetCorrOutput);
        // Crossed over, so that the pointer over either pane gives the output values of both at
        // the same pixel.
        connect(sourceView_, &CCorrectionsHRRegion::SignalProbePeer, afterView_, &CCorrectionsHRRegion::OnProbePeer);
        connect(afterView_, &CCorrectionsHRRegion::SignalProbePeer, sourceView_, &CCorrectionsHRRegion::OnProbePeer);
        // Connected both ways. The echo ends by itself, because a scroll bar set to the value it
        // already has sends no signal.
        connect(sourceArea_, &CCorrectionsScrollArea::SignalReportScrolling, afterArea_,
                &CCorrectionsScrollArea::RespondToPeerScrolling);
        connect(afterArea_, &CCorrectionsScrollArea::SignalReportScrolling, sourceArea_,
                &CCorrectionsScrollArea::RespondToPeerScrolling);
        // Picking serves the cast panel alone, so a mode without that panel leaves clicks in the
        // after pane without effect.
        if (toolset_->CastPanel()) {
            afterView_->SetPicking(true);
            connect(afterView_, &CCorrectionsHRRegion::ColourPicked, this, &CCorrectionsHR::OnColourPicked);
        }
    }
    // The starting values are the whole picture, for which a view draws no frame.
    double left = 0, top = 0, width = 1, height = 1;
    region->GetCrop(left, top, width, height);
    for (CCorrectionsHRRegion* view : {sourceView_, afterView_})
        if (view)
            view->SetCrop({left, top, width, height});
    // Last, because even a failure found at once may use the views and panels set up above.
    GatherHiResData();
}

// The view keeps a reference to the picture record, which GatherHiResData fills in place later.
// Putting another record into picture_ would leave the views with the old one. region_ must be set
// before the call.
CCorrectionsHRRegion* CCorrectionsHR::MakeView(CCorrectionsScrollArea& area)
{
    QThreadPool& pool = *sources_.context.workers;
    const QImage& preview = region_->Pictures().preview;
    CCorrectionsHRRegion* view = contouring_ ? contouring_->MakeView(pool, *picture_, preview)
                                             : new CCorrectionsHRRegion(pool, *picture_, preview);
    area.SetView(view);
    CProbeWidget& probe = common_->Probe();
    connect(view, &CCorrectionsHRRegion::SetProbedInput, &probe, &CProbeWidget::SetInput);
    connect(view, &CCorrectionsHRRegion::SetProbedOutput, &probe, &CProbeWidget::SetOutput);
    return view;
}

void CCorrectionsHR::ShowSeparations()
{
    // The planes come from the converter in the view's own fetches: nothing is gathered.
    const int stored = sources_.context.settings.Preferences.HiResInitialZoom;
    const CPrintSetup& setup = sources_.context.settings.PrintSetup;
    separationsView_ =
        new CSeparationsHRRegion(*sources_.context.workers, *picture_,
                                 {.region = state_,
                                  .run = {.filtersFolder = sources_.pdf.filters_folder, .chains = chains_},
                                  .printerDpi = sources_.pdf.printer_dpi,
                                  .profiles = sources_.context.profiles,
                                  .dotGainProfile = setup.SeparationsDotGainProfile});
    // The same object under the base type, so that the zoom code serves this mode too. afterView_
    // stays null.
    sourceView_ = separationsView_;
    sourceArea_->SetView(separationsView_);
    // All signals are connected before SetRegions and PrepareRendering below, so that none sent
    // from there is missed.
    connect(separationsView_, &CSeparationsHRRegion::planesNamesAcquired, separations_,
            &CSeparationsControls::OnPlanesNamesAcquired);
    connect(separations_, &CSeparationsControls::OnSeparationSelected, separationsView_,
            &CSeparationsHRRegion::SeparationActivated);
    connect(separations_, &CSeparationsControls::ConvertToGrayscale, separationsView_,
            &CSeparationsHRRegion::ConvertToGrayscale);
    connect(separations_, &CSeparationsControls::UsePrinterResolution, separationsView_,
            &CSeparationsHRRegion::UsePrinterResolution);
    connect(separations_, &CSeparationsControls::RenderWhiteUnderColor, separationsView_,
            &CSeparationsHRRegion::StartRenderingWhiteUC);
    // The stored preset once the planes are there; a fit is made for each new size.
    // After the layouts have taken the panel's new table, so that the pane has its final size.
    connect(
        separationsView_, &CSeparationsHRRegion::FitRequested, this,
        [this, stored] {
            // gathered_ also marks that the first fit is done. The first one opens on the stored
            // preset; each later one passes -1, which ApplyZoom takes as a fit to the pane.
            const bool first = !gathered_;
            gathered_ = true;
            // Each level of widgets lays itself out in an event of its own.
            for (int level = 0; level < 4; ++level)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QSize pane = sourceArea_->viewport()->size();
            SetZoom(first ? InitialZoom(mode_, stored, {pane.width(), pane.height()}, sourceView_->DisplaySize())
                          : -1.0);
            if (first)
                emit Ready();
        },
        Qt::QueuedConnection);
    separations_->SetRegions(separationsView_, region_.data());
    separationsView_->PrepareRendering();
}

// Runs before ConnectPanels, so that setting the controls does not count as a change by the user
// and starts no plan. Each panel is tested, because the mode decides which exist.
void CCorrectionsHR::FillPanels()
{
    const int channels = state_.source.description.channels;
    const RegionCorrections& corrections = after_.corrections;
    if (CTonesGradation* tone = toolset_->TonePanel()) {
        // The graph draws the curves of the picture being corrected, which the window always has.
        tone->Graph().SetRegionActiveSource([] { return true; });
        tone->SetChannels(channels, corrections.corrections.tone);
    }
    if (CCastControls* cast = toolset_->CastPanel()) {
        cast->Set() = corrections.corrections;
        cast->Refresh();
    }
    if (CHistogramsControls* histograms = toolset_->HistogramsPanel())
        histograms->SetImage(channels, corrections.corrections.tone, state_.source.description);
    if (CSharpeningControls* sharpening = toolset_->SharpeningPanel())
        sharpening->SetParams(corrections.sharpenOn, corrections.sharpenKernel, corrections.sharpenAmount);
    if (CWideGamutControls* wide = toolset_->WideGamutPanel()) {
        const std::array<float, 6>& tints = corrections.toningValues;
        // The six values are two sets of three, and the tint is split when the sets differ: 10, 0,
        // 5, 10, 0, 5 is not split, 10, 0, 5, 10, 0, 6 is.
        const bool split = !std::equal(tints.begin(), tints.begin() + 3, tints.begin() + 3);
        wide->SetTintParams(tints.data(), static_cast<int>(corrections.toningBlend), split, corrections.globalToningOn);
    }
    if (CNarrowGamutControls* narrow = toolset_->NarrowGamutPanel()) {
        narrow->SetQuadTintParams(after_.grayAB.data(), after_.grayRangeCount, after_.grayRanges.data());
        narrow->SetContrast(after_.contrastOn, after_.contrast);
        // Through this the panel can reach ShownRecord, which gives it nothing until the pixels
        // are gathered.
        narrow->SetToningProofSource(this);
    }
    toolset_->adjustSize();
}

// Opens a tool as if the user had chosen it. A tool without a page in this mode, or a mode without
// a selector, is ignored.
void CCorrectionsHR::SelectTool(int tool)
{
    QComboBox* selector = common_->ToolSelector();
    if (!selector)
        return;
    const int page = ToolsetPage(mode_, tool);
    if (page < 0 || page >= selector->count())
        return;
    selector->setCurrentIndex(page);
    // A combo box sends activated only for a choice by the user, so after setting the index from
    // code it is sent by hand.
    emit selector->activated(page);
}

void CCorrectionsHR::GatherHiResData()
{
    // Filled in place, since the views already refer to this record.
    region_->FillHiResRequest(*picture_);
    common_->Probe().ColourRawValues(picture_->channels);
    // With nothing to read the panes keep the preview: no reader starts, the panels stay
    // unconnected and Ready is not sent.
    if (picture_->ByteSize() == 0)
        return;
    // Comes before the reader is made, because the reader is given this record to work on. A
    // failure here ends the window in the same way as a failed read.
    if (const std::optional<QString> failure =
            HoldHiResPixels(*picture_, sources_.context.hires_memory_limit, sources_.workFolder)) {
        FailGathering(*failure);
        return;
    }
    gathering_ = new QProgressDialog(tr("Gathering high\nresolution data.."), tr("Cancel"), 0, 100, this,
                                     Qt::Dialog | Qt::WindowStaysOnTopHint);
    gathering_->setWindowModality(Qt::WindowModal);
    // Shown at once; by default Qt would wait a few seconds to see whether the work takes long.
    gathering_->setMinimumDuration(0);
    gathering_->setValue(0);
    reader_ = std::make_unique<CHiResThread>(*picture_, HiResCallFor(*picture_, sources_.converters, sources_.pdf));
    // The signal comes from the reader's thread and is queued to this one, so the slot may run a
    // little later, even after StopGathering has removed the reader.
    connect(reader_.get(), &QThread::finished, this, &CCorrectionsHR::ThreadFinished);
    connect(reader_.get(), &CHiResThread::ReportProgress, gathering_, &QProgressDialog::setValue);
    // The cancel runs at once in the thread that sends it and does not wait for any event loop.
    connect(gathering_, &QProgressDialog::canceled, reader_.get(), &CHiResThread::RespondToCancelEvent,
            Qt::DirectConnection);
    reader_->start();
}

bool CCorrectionsHR::Reading() const
{
    return reader_ && !reader_->isFinished();
}

// An empty message closes the window without a word, as after a cancel. Closing is put off to the
// event loop, so the caller must return straight after this call and not go on setting up the
// window.
void CCorrectionsHR::FailGathering(const QString& message)
{
    // Keeps WriteBack from copying the settings of a picture that was never fully shown.
    cancelled_ = true;
    if (contouring_ && !message.isEmpty())
        contouring_->GatheringFailed(message);
    // After the opener has shown the window, so that the message stands over it and closing ends it.
    QTimer::singleShot(0, this, [this, message] {
        if (!message.isEmpty())
            QMessageBox::warning(this, windowTitle(), message);
        close();
    });
}

// Blocks until the reader has ended. The disconnect comes first, so that ThreadFinished is not
// called for a read given up here, and the wait precedes the reset, because a QThread must not be
// destroyed while it runs. Does no harm when nothing is being read.
void CCorrectionsHR::StopGathering()
{
    if (reader_) {
        disconnect(reader_.get(), nullptr, this, nullptr);
        reader_->RespondToCancelEvent();
        reader_->wait();
        reader_.reset();
    }
    DropGatheringDialog();
}

void CCorrectionsHR::DropGatheringDialog()
{
    if (!gathering_)
        return;
    // A modal progress dialog handles events inside its setValue, and the reader's end may come in there: a deferred
    // delete would then run before that setValue returns into the dialog. It stays, hidden, until the window goes.
    disconnect(gathering_, nullptr, this, nullptr);
    if (reader_)
        disconnect(reader_.get(), nullptr, gathering_, nullptr);
    gathering_->hide();
    gathering_ = nullptr;
}

void CCorrectionsHR::ThreadFinished()
{
    // A queued finish can still arrive after StopGathering has dropped the reader.
    if (!reader_)
        return;
    // The finished signal is sent just before the thread really ends, so the wait closes that gap
    // before the outcome is read and the object destroyed.
    reader_->wait();
    const HiResOutcome outcome = reader_->outcome();
    reader_.reset();
    DropGatheringDialog();
    // Tested before the failure, so that a read the user stopped is not reported as a fault.
    if (outcome.cancelled) {
        FailGathering({});
        return;
    }
    if (const std::optional<QString> failure = GatheringFailure(*picture_, outcome)) {
        FailGathering(*failure);
        return;
    }

    if (includePrinterProfile_ && region_) {
        // The soft proof through the printer profile needs a source profile.
        bool useEmbedded = false;
        region_->GetEmbeddedProfileAction(useEmbedded);
        if (!useEmbedded && !state_.colour.inputProfile.valid)
            includePrinterProfile_->hide();
    }
    // From here ShownRecord gives a record and the printer profile box acts at once, so it has to
    // be set before the pickers are updated below.
    gathered_ = true;
    // This asks for no tiles yet, because the views have no colours; the first request comes from
    // ShowColours, after the zoom is set.
    sourceView_->PrepareRendering();
    if (afterView_)
        afterView_->PrepareRendering();
    // The zoom first, so that the first tiles asked for are those the window opens on.
    const int stored = sources_.context.settings.Preferences.HiResInitialZoom;
    const QSize pane = sourceArea_->viewport()->size();
    SetZoom(InitialZoom(mode_, stored, {pane.width(), pane.height()}, sourceView_->DisplaySize()));
    ShowColours(*sourceView_, before_);
    if (afterView_) {
        afterView_->SetPickSet(after_.corrections.corrections);
        ShowColours(*afterView_, after_);
    }
    // Follows ShowColours, so that the colours passed on are those just planned for the source
    // view.
    if (contouring_ && region_)
        contouring_->Start(*region_, picture_, sourceView_->Colours(),
                           {.sourcePath = QString::fromStdString(picture_->path),
                            .converter = HiResCallFor(*picture_, sources_.converters, sources_.pdf),
                            .preferences = &sources_.context.settings.Preferences});
    // Their first update with a record to draw from; earlier ShownRecord had none to give.
    if (CNarrowGamutControls* narrow = toolset_->NarrowGamutPanel())
        narrow->UpdatePickers();
    // Last, so that nothing done while opening is taken for a change by the user.
    ConnectPanels();
    emit Ready();
}

// Called once, at the end of a successful read. A second call would double the connections and run
// each handler twice for one change.
void CCorrectionsHR::ConnectPanels()
{
    if (CTonesGradation* tone = toolset_->TonePanel())
        connect(tone, &CTonesGradation::ToneChanged, this, &CCorrectionsHR::RespondToToneChange);
    if (CCastControls* cast = toolset_->CastPanel())
        connect(cast, &CCastControls::ColorChanged, this, &CCorrectionsHR::RespondToColorChange);
    if (CHistogramsControls* histograms = toolset_->HistogramsPanel())
        connect(histograms, &CHistogramsControls::SignalHistogramsChange, this,
                &CCorrectionsHR::RespondToHistogramsChange);
    if (CSharpeningControls* sharpening = toolset_->SharpeningPanel())
        connect(sharpening, &CSharpeningControls::SignalParamsChanged, this, &CCorrectionsHR::RespondToSharpening);
    if (CWideGamutControls* wide = toolset_->WideGamutPanel())
        connect(wide, &CWideGamutControls::GlobalToningChanged, this, &CCorrectionsHR::RespondToWideGamut);
    if (CNarrowGamutControls* narrow = toolset_->NarrowGamutPanel()) {
        connect(narrow, &CNarrowGamutControls::SignalTintChanged, this, &CCorrectionsHR::RespondToNarrowGamut);
        // The strip proofs on the catalogue's printer profile of the moment.
        if (CICCEntity* catalogue = sources_.context.profiles)
            connect(catalogue, &CICCEntity::SignalPrinterProfileChanged, narrow, &CNarrowGamutControls::UpdatePickers);
    }
}

// Gives the narrow-gamut panel's strip the toning and contrast of the moment, built from after_
// rather than from the region, so that it follows changes not yet written back.
std::optional<JobRegionRecord> CCorrectionsHR::ShownRecord() const
{
    if (!gathered_)
        return std::nullopt;
    // Only the toning and contrast reach the strip: the ramp is a drawn sRGB picture, not the picture's pixels, so
    // the picture's own profiles and corrections have no part in it.
    const JobRegionRecord shown = PreviewRecordOf(ViewState(state_, after_), JobBlock::Image);
    JobRegionRecord record;
    record.toning = shown.toning;
    record.toning.global = false;
    record.profiles.contrast = shown.profiles.contrast;
    return record;
}

// Plans on the window's thread and waits for the result, which suits the opening and the printer
// profile box; changes of the after settings go through PlanAfter instead. When planning fails,
// the view keeps the colours it had.
void CCorrectionsHR::ShowColours(CCorrectionsHRRegion& view, const ViewSettings& settings)
{
    const PlannedColours planned = PlanOrSayWhy(state_, settings, picture_->bytesPerSample, chains_, monitor_);
    if (planned.colours)
        view.SetColours(*planned.colours);
    ShowMessages(planned.messages);
}

void CCorrectionsHR::ShowMessages(const QStringList& messages)
{
    // Each message once in the window's life: a change that meets the same fault again says nothing more.
    for (const QString& message : messages)
        if (!shownMessages_.contains(message)) {
            // Noted before the box opens, because the box runs an event loop in which the same
            // message could come up again.
            shownMessages_.push_back(message);
            QMessageBox::warning(this, windowTitle(), message);
        }
}

// The settings must already be in after_, and afterView_ must exist, which each handler checks
// before it calls. The pick set is renewed at once, so a pick made during planning is already
// corrected by the new settings.
void CCorrectionsHR::ShowAfter()
{
    afterView_->SetPickSet(after_.corrections.corrections);
    // A new toning builds new colour chains, which takes longer than a frame of a drag: the plan is made off this
    // thread, one at a time, and a change that comes meanwhile is planned from the settings of the moment once the
    // plan before it is shown.
    afterChanged_ = true;
    // While a plan is under way only the mark is set. Three changes during one plan thus lead to
    // one further plan, made from the last of them.
    if (!afterPlanning_)
        PlanAfter();
}

void CCorrectionsHR::PlanAfter()
{
    // Cleared before the settings are captured, so that a change after this point sets it again
    // and is not lost.
    afterChanged_ = false;
    afterPlanning_ = true;
    // Nothing runs in the slot here: a plan starts only once the one before it has been shown.
    planning_.Restart(RegionTasks::Slot::Preparation, {},
                      [this, state = state_, settings = after_, bytes = picture_->bytesPerSample, chains = chains_,
                       monitor = monitor_]() -> RegionTasks::Completion {
                          // Works on the values captured when the plan started, so that changes to
                          // after_ on the window's thread do not disturb it. The window pointer is
                          // captured for the completion alone.
                          auto planned =
                              std::make_shared<PlannedColours>(PlanOrSayWhy(state, settings, bytes, chains, monitor));
                          return [this, planned] {
                              // Cleared first, because PlanAfter below sets it again for the next
                              // plan.
                              afterPlanning_ = false;
                              if (planned->colours && afterView_)
                                  afterView_->SetColours(*planned->colours);
                              // Before the messages, because a message box holds up this call
                              // until it is dismissed, and the next plan can run meanwhile.
                              if (afterChanged_)
                                  PlanAfter();
                              ShowMessages(planned->messages);
                          };
                      });
}

// The panel gets the picked inks for its correction and, separately, the values to display.
void CCorrectionsHR::OnColourPicked(const PickedColour& picked)
{
    if (CCastControls* cast = toolset_->CastPanel()) {
        cast->SetPickColor(picked.inks);
        cast->ShowPickValues(picked.shown);
    }
}

void CCorrectionsHR::ZoomIn()
{
    ApplyZoom(0, true, true);
}

void CCorrectionsHR::ZoomOut()
{
    ApplyZoom(0, true, false);
}

void CCorrectionsHR::SetZoom(double inZoom)
{
    ApplyZoom(inZoom, false, false);
}

// The one path for all zoom changes. A stepped call ignores the given zoom and moves up or down
// from the present one; otherwise a negative zoom means a fit to the pane. Before the views exist
// it does nothing.
void CCorrectionsHR::ApplyZoom(double zoom, bool stepped, bool in)
{
    if (!sourceView_)
        return;
    if (!stepped && zoom < 0) {
        const QSize pane = sourceArea_->viewport()->size();
        const ViewSize display = sourceView_->DisplaySize();
        // The smaller ratio makes the whole picture fit: 4000 by 2000 in a pane of 800 by 600
        // gives 0.2 and 0.3, so 0.2. An empty picture gives 1 and avoids a division by zero.
        zoom = display.width > 0 && display.height > 0 ? std::min(static_cast<double>(pane.width()) / display.width,
                                                                  static_cast<double>(pane.height()) / display.height)
                                                       : 1;
    }
    if (stepped)
        zoom = in ? ZoomedIn(sourceView_->Zoom()) : ZoomedOut(sourceView_->Zoom());
    // Limited here too, so that the window title shows the zoom that the views really take.
    zoom = LimitZoom(zoom);
    // The part of the picture in the middle of the pane stays there.
    QScrollBar* bars[] = {sourceArea_->horizontalScrollBar(), sourceArea_->verticalScrollBar()};
    // Places are kept as fractions of the bar's range. A bar at 300 of 600 gives 0.5 and is set to
    // 750 when the new range is 1500; a bar without a range starts at 0.
    double places[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (bars[i]->maximum() > 0)
            places[i] = static_cast<double>(bars[i]->value()) / bars[i]->maximum();
    // Both views take the new size before a bar moves, because each move is passed to the other
    // pane and needs the same range there.
    for (CCorrectionsHRRegion* view : {sourceView_, afterView_})
        if (view)
            view->SetZoom(zoom);
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(static_cast<int>(bars[i]->maximum() * places[i]));
    // Asked again, because a bar that kept its value reports no scroll.
    for (CCorrectionsHRRegion* view : {sourceView_, afterView_})
        if (view)
            view->RespondToScrollEvent();
    setWindowTitle(ZoomTitle(mode_, zoom));
}

// The tone and histogram panels edit the same curves, so each handler passes them to the other
// panel before storing them. Without that, the panel left behind would bring back old curves at
// its next change.
void CCorrectionsHR::RespondToToneChange()
{
    CTonesGradation* tone = toolset_->TonePanel();
    if (!tone || !afterView_)
        return;
    const imaging::CToneCurves& curves = tone->Graph().Curves();
    if (CHistogramsControls* histograms = toolset_->HistogramsPanel())
        histograms->LoadCurves(curves);
    after_.corrections.corrections.tone = curves;
    ShowAfter();
}

void CCorrectionsHR::RespondToColorChange()
{
    CCastControls* cast = toolset_->CastPanel();
    if (!cast || !afterView_)
        return;
    // Only the cast is taken. The panel's set also holds the tone curves it was given on opening,
    // and copying it whole would undo later curve changes.
    after_.corrections.corrections.cast = cast->Set().cast;
    ShowAfter();
}

// The counterpart of RespondToToneChange, with the curves going the other way.
void CCorrectionsHR::RespondToHistogramsChange()
{
    CHistogramsControls* histograms = toolset_->HistogramsPanel();
    if (!histograms || !afterView_)
        return;
    const imaging::CToneCurves& curves = histograms->Curves();
    if (CTonesGradation* tone = toolset_->TonePanel())
        tone->SetToneData(curves);
    after_.corrections.corrections.tone = curves;
    ShowAfter();
}

void CCorrectionsHR::RespondToSharpening(bool isEnable, int inRadius, float inMagnitude)
{
    if (!afterView_)
        return;
    // Stored even when switched off, so that the radius and amount stay with the settings.
    after_.corrections.sharpenOn = isEnable;
    after_.corrections.sharpenKernel = inRadius;
    after_.corrections.sharpenAmount = inMagnitude;
    ShowAfter();
}

void CCorrectionsHR::RespondToWideGamut(bool inSet)
{
    CWideGamutControls* wide = toolset_->WideGamutPanel();
    if (!wide || !afterView_)
        return;
    RegionCorrections& corrections = after_.corrections;
    corrections.globalToningOn = inSet;
    // Switching the toning off changes the flag alone; the last tints and blend stay in after_.
    if (inSet) {
        int blend = static_cast<int>(kDefaultBlend);
        wide->GetTintParams(corrections.toningValues.data(), &blend);
        corrections.toningBlend = static_cast<float>(blend);
    }
    ShowAfter();
}

void CCorrectionsHR::RespondToNarrowGamut()
{
    CNarrowGamutControls* narrow = toolset_->NarrowGamutPanel();
    if (!narrow || !afterView_)
        return;
    // The signal carries no values, so all of the panel's are read again, whichever one changed.
    narrow->GetQuadTintParams(after_.grayAB.data(), &after_.grayRangeCount, after_.grayRanges.data());
    after_.contrastOn = narrow->IsContrastUsed();
    after_.contrast = narrow->GetContrast();
    // After after_ has been filled, because the strip's record is built from it.
    narrow->UpdatePickers();
    ShowAfter();
}

void CCorrectionsHR::OnIncludePrinterProfile(int inDoInclude)
{
    // Qt sends the check state as a number, 0 for unchecked and 2 for checked. Before the pixels
    // are gathered the choice is only kept, and ThreadFinished plans with it.
    before_.includePrinterProfile = inDoInclude != 0;
    if (sourceView_ && gathered_)
        ShowColours(*sourceView_, before_);
}

// Closing the window rejects it too (QDialog's close handling), so that every way out writes back once.
void CCorrectionsHR::reject()
{
    // Asked before anything is written, so that a refused close leaves both the window and the
    // region as they are.
    if (contouring_ && !contouring_->ReadyToClose())
        return;
    WriteBack();
    QDialog::reject();
}

// Carries the window's settings into the region and tells the host and the listeners. It does
// nothing when the region has gone, the read failed or was cancelled, or the settings were already
// written.
void CCorrectionsHR::WriteBack()
{
    // Contouring writes its own result and takes no part in the colour settings below.
    if (contouring_) {
        if (region_)
            contouring_->WriteBack(*region_);
        return;
    }
    if (!region_ || cancelled_ || !afterView_ || (mode_ != ModeCorrections && mode_ != ModeCorrectionsDriver))
        return;
    // A copy, so that the values read from the panels here do not alter after_. It is laid over
    // the region's present state, not over the one taken on opening.
    ViewSettings settings = after_;
    RegionCorrections& corrections = settings.corrections;
    // Read from the panel once more, so that a value it has not yet signalled is still written.
    // The wide-gamut values below are read again in the same way.
    if (CSharpeningControls* sharpening = toolset_->SharpeningPanel()) {
        const SharpeningParams params = sharpening->GetParams();
        corrections.sharpenOn = params.enabled;
        corrections.sharpenKernel = params.radius;
        corrections.sharpenAmount = params.magnitude;
    }
    const bool wide = toolset_->WideGamutPanel() != nullptr;
    if (CWideGamutControls* panel = toolset_->WideGamutPanel()) {
        int blend = static_cast<int>(kDefaultBlend);
        panel->GetTintParams(corrections.toningValues.data(), &blend);
        corrections.toningBlend = static_cast<float>(blend);
        corrections.globalToningOn = panel->GlobalGroup().isChecked();
    }
    // A colour printer's picture takes the window's global toning; a gray printer's keeps its own and takes the gray
    // toning and contrast.
    region_->CopyCorrectionsFrom(ViewState(region_->State(), settings), wide);
    // After the copy, so that the repaint and those who hear CorrectionsWritten meet the new
    // corrections.
    region_->Host().Refresh(*region_, RegionChange::Repaint);
    emit CorrectionsWritten(region_.data(), wide);
    // Once for each closing: a closed window stays open no longer, but a close that Qt repeats writes nothing new.
    cancelled_ = true;
}

} // namespace ov::app
