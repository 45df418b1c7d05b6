#include "shell/ui/main_window.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/properties_palette.h"

#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_opened_pictures.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_placement.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_filler.h"
#include "colour/model/icc_entity.h"
#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/profile_choice_pages.h"
#include "import/model/browser/thumbnails_cache.h"
#include "import/model/listen_thread.h"
#include "import/model/opening_thread.h"
#include "import/model/pdf/pdf_document.h"
#include "import/model/relay/relay_listening_thread.h"
#include "import/model/relay/relay_mailslot.h"
#include "import/model/soft_proof.h"
#include "import/ui/console_pdf_window.h"
#include "import/ui/folders_browser.h"
#include "import/ui/pdf_multi_pages_prompt.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "layout/ui/templates/templates_wnd.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "printing/ui/printer_state_dialogs.h"
#include "qt/messages.h"
#include "shell/model/window_rules.h"
#include "shell/ui/fit_to_margins_dialog.h"
#include "shell/ui/generic_browser_dock.h"
#include "shell/ui/page_size_following.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "shell/ui/preferences/window_preferences_host.h"
#include "shell/ui/queued_job_notices.h"
#include "shell/ui/warning_dialog.h"
#include "shell/ui/window_rebuild.h"
#include "shell/ui/window_region_tools.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSplashScreen>
#include <QStatusBar>
#include <QUndoView>

static void init_shell_pictures()
{
    Q_INIT_RESOURCE(shell_pictures);
}

namespace ov::app {

Cv10Window::Cv10Window(ProgramContext& context, PrinterTable& printers) : Cv10Window(context, printers, Options{}) {}

Cv10Window::Cv10Window(ProgramContext& context, PrinterTable& printers, Options options)
    : context_(context), printers_(printers), options_(std::move(options))
{
    init_shell_pictures();
    if (!options_.clock)
        options_.clock = [] { return QDateTime::currentMSecsSinceEpoch(); };

    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    hide();

    if (options_.splash) {
        splash_ = new QSplashScreen(SplashPicture());
        splashShownAt_ = Now();
    }
    ShowSplashMessage(tr("Reading configuration.."));

    // The table is read while the window is built; StartUp waits for it.
    configuration_ = std::async(std::launch::async, [&printers] { return printers.get_conf(); });

    printerDialogs_ = std::make_unique<CPrinterStateDialogs>(this);
    printerState_ =
        std::make_unique<PrinterState>(printers_, context_.settings.PrintSetup, GetDriversFolder(), *printerDialogs_);
    context_.printers = &printers_;
    context_.printer_state = printerState_.get();
    if (!context_.profiles) {
        catalogue_ = std::make_unique<CICCEntity>(context_, ProfileFolders::ForDataRoot());
        context_.profiles = catalogue_.get();
    }
    connect(context_.profiles, &CICCEntity::SignalPrinterProfileChanged, this, [this] {
        if (scene_)
            RefreshRegionColours();
    });
    profilePages_ = std::make_unique<ProfileChoicePages>(*context_.profiles, context_,
                                                         [this] { return panel_ ? panel_->ShadowPoint() : 50; });

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    statusBar()->addPermanentWidget(progress_);
    jobNotices_ = std::make_unique<QueuedJobNotices>(*this, *progress_);

    opening_ = std::make_unique<COpeningThread>(*this, ConverterList{GetFiltersFolder(), {""}});
    BuildPagesDock();
    BuildDocks();
    CreateActions();
    ConnectNetworkActions();
    BuildPreferences();

    setWindowTitle(tr("Orvalestra V.O.K./Tarsh"));
    resize(context_.screens.PrimaryScreenWidth() - 100, context_.screens.PrimaryScreenHeight() - 150);
    move(50, 50);
}

Cv10Window::~Cv10Window()
{
    // The workers go first: the relay listener queues onto the opening thread, and the opening thread may be waiting
    // for a delivery to the scene. Then the scan's delivery, so that nothing reaches a window that is going.
    relay_.reset();
    listen_.reset();
    rebuild_.reset();
    if (opening_)
        opening_->Stop();
    // Docks report their hiding as the window goes, to a window that is no longer whole.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->disconnect(this);
    if (context_.profiles)
        context_.profiles->disconnect(this);
    // A scan that reports after this is dropped with the window's queued calls.
    if (profileScan_.valid())
        profileScan_.wait();
    if (configuration_.valid())
        configuration_.wait();

    delete pdfBrowser_;
    genericBrowsers_.clear();
    // The history refers to the scene's regions: it goes with the scene, and its stack after both. The pages the
    // scene showed go after it, so that no change of theirs reaches a window without a scene.
    delete scene_;
    scene_ = nullptr;
    pages_.reset();
    undo_.reset();
    // The panel and the preferences hold the catalogue's pages; they go before the pages and the catalogue.
    delete preferences_;
    preferences_ = nullptr;
    delete dashboardDock_;
    dashboardDock_ = nullptr;
    panel_ = nullptr;
    profilePages_.reset();
    delete splash_;
    splash_ = nullptr;
    opening_.reset();
    mailslot_.reset();
    context_.printer_state = nullptr;
    if (catalogue_) {
        context_.profiles = nullptr;
        catalogue_.reset();
    }
}

qint64 Cv10Window::Now() const
{
    return options_.clock();
}

// ShellHost

void Cv10Window::PushUndoCommand(std::unique_ptr<CUndoCommand> command)
{
    undo_->Push(std::move(command));
    if (editMenu_) {
        // The two actions of the history move to the end of the Edit menu.
        delete undoAction_;
        delete redoAction_;
        undoAction_ = undo_->Stack().createUndoAction(this, QString());
        redoAction_ = undo_->Stack().createRedoAction(this, QString());
        undoAction_->setShortcut(tr("Ctrl+Z"));
        redoAction_->setShortcut(tr("Ctrl+Y"));
        undoAction_->setObjectName(QStringLiteral("actionUndo"));
        redoAction_->setObjectName(QStringLiteral("actionRedo"));
        editMenu_->addAction(undoAction_);
        editMenu_->addAction(redoAction_);
    }
    undoView_->update();
}

void Cv10Window::ClearUndoHistory()
{
    if (undo_)
        undo_->Stack().clear();
}

void Cv10Window::SetPagesDockTitle(const QString& text)
{
    pagesDock_->setWindowTitle(text);
}

void Cv10Window::FocusPagesDock()
{
    pagesDock_->setFocus(Qt::OtherFocusReason);
}

void Cv10Window::SetJobName(const QString&)
{
    panel_->AcquireJobName();
}

void Cv10Window::ShowGuide(Cv10Guide* guide)
{
    if (palette_)
        palette_->SetGuide(guide);
}

void Cv10Window::ShowRegion(const Cv10Region* region)
{
    // The panel edits the region it shows.
    if (panel_)
        panel_->UpdateForRegion(const_cast<Cv10Region*>(region));
    if (palette_)
        palette_->SetRegion(const_cast<Cv10Region*>(region));
}

void Cv10Window::FollowRegion(const Cv10Region& region)
{
    if (panel_)
        panel_->FollowRegion(region);
    if (palette_)
        palette_->FollowRegion(region);
}

void Cv10Window::ShowMessage(RegionMessage kind, const QString& text)
{
    if (kind == RegionMessage::Warning)
        QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
    else if (kind == RegionMessage::Error)
        QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
    else
        QMessageBox::information(this, tr("Attention"), text, QMessageBox::Ok);
}

bool Cv10Window::Warn(const QString& text, int kind)
{
    CWarningDoNotShowAgainDlg warning(this, context_.settings.Preferences);
    warning.SetMessage(text, kind);
    return warning.exec() == 1;
}

std::optional<FitMargins> Cv10Window::AskFitMargins()
{
    // The scene measures in thousandths of an inch; the dialog in inches.
    PageMargins margins = scene_->Margins();
    for (double* side : {&margins.left, &margins.top, &margins.right, &margins.bottom})
        *side /= MilsPerInch;
    CFitToMarginsDlg dialog(margins, context_.settings.Preferences.Units());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    FitMargins chosen;
    dialog.GetMargins(chosen.horizontal, chosen.vertical);
    return chosen;
}

bool Cv10Window::AskQuestion(const QString& title, const QString& text)
{
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

RegionTools* Cv10Window::OfferedTools()
{
    return regionTools_.get();
}

void Cv10Window::OnCorrection(int inType)
{
    Cv10Region* region = scene_->ActiveRegion();
    if (region && scene_->OffersAction(*region, RegionAction::Tone))
        regionTools_->OpenCorrections(*region, inType);
}

void Cv10Window::OnFileRebuild()
{
    rebuild_->RunDialog();
}

// ImportHost

PlacementSnapshot Cv10Window::TakePlacementSnapshot()
{
    return scene_->Placement().Snapshot();
}

void Cv10Window::AddRegion(const CImageDescription& image)
{
    SlotToAddRegion(image);
}

void Cv10Window::AddPage()
{
    OnAddPage();
}

void Cv10Window::AssignBorder(Cv10Region* region, const CImageDescription& border, bool)
{
    scene_->OpenedPictures().ForwardToRegion(region, border);
}

void Cv10Window::PasteRegionAt(QPointF position_in)
{
    scene_->Clipboard().SlotToPasteRegion(position_in);
}

void Cv10Window::RegionAcceptBackground(const ThreadData_AddBackground& request, const CImageDescription& image)
{
    scene_->OpenedPictures().ReplaceRegionImage(request, image);
}

void Cv10Window::AddTemplateWndBackground(const CImageDescription& image)
{
    // A picture read after the editor closed has nobody to show it.
    if (!templatesEditor_)
        return;
    // A picture that could not be read, or made into one to show, reaches the editor as none.
    const QImage picture = image.valid ? MakeSoftProofImage(image, {}) : QImage();
    templatesEditor_->AcceptTemplateBackgroundImage(image.filePath, picture);
}

void Cv10Window::DeployTemplate(CTemplateData* pageTemplate, const CImageDescription& image, bool resetBackground,
                                bool ensureVisible)
{
    ShowDeployedTemplate(scene_->Templates().AcceptDeployedTemplate(pageTemplate, image, resetBackground),
                         ensureVisible);
}

void Cv10Window::DetachRegion(Cv10Region* region)
{
    scene_->DetachRegion(region);
}

void Cv10Window::SpawnSeparation(Cv10Region* reference, const CImageDescription& image, int index, const QString& name,
                                 const QByteArray& planeBytes, const SSeparationParams& params,
                                 const SWhiteUCParams& whiteUC)
{
    if (!reference || !image.valid)
        return;
    scene_->AddSeparationRegion(*reference, image, {index, name, planeBytes, params, whiteUC});
}

void Cv10Window::FinishSeparations(Cv10Region* reference, bool hadPlanes)
{
    // The planes of one separation are one set: a size change of one reaches them all.
    if (hadPlanes)
        scene_->LinkPendingSeparationRegions();
    if (reference && !scene_->ContainsRegion(*reference))
        scene_->OpenedPictures().DeleteLater(reference);
}

void Cv10Window::ReportProgress(int percent)
{
    RespondToStatusBarProgress(percent);
}

void Cv10Window::ReportError(const QString& text)
{
    RespondToThreadError(text);
}

void Cv10Window::ReportPrintingProgress(int job, int percent)
{
    if (job != 0)
        scene_->Printing().PrintProgress().Progress(job, percent);
    // The status bar follows every print, also while its dialog is hidden behind the window.
    RespondToStatusBarProgress(percent);
}

void Cv10Window::ReportPrintingMessage(int job, const QString& text)
{
    if (job != 0)
        scene_->Printing().PrintProgress().Message(job, text);
    else
        statusBar()->showMessage(text);
}

void Cv10Window::PrintJobEnded(int job)
{
    progress_->reset();
    scene_->Printing().PrintProgress().Ended(job);
}

void Cv10Window::JobQueued(const std::string& printer, int job, const std::filesystem::path& folder)
{
    jobNotices_->Follow(printer, job, folder);
}

void Cv10Window::ReportPrintingError(int job, const QString& text)
{
    // A job with a progress dialog says there why it failed; a hot-folder job has none.
    if (scene_->Printing().PrintProgress().Dialog(job))
        scene_->Printing().PrintProgress().Failed(job, text);
    else
        ReportError(text);
}

std::vector<SSubmitJobRequest> Cv10Window::CompletedPageJobs()
{
    return listening_ ? scene_->Printing().CompletedPageJobs() : std::vector<SSubmitJobRequest>{};
}

void Cv10Window::JobsSubmitted()
{
    OnPrintJobSubmitted();
}

PdfRasterSettings Cv10Window::PdfSettings() const
{
    PdfRasterSettings settings;
    settings.filters_folder = GetFiltersFolder();
    settings.preview_bitmap_size = context_.settings.Preferences.PreviewBitmapSize;
    settings.printer_dpi = printerState_->CurrentDpi();
    // A page opens, and comes back from a saved job, in the printer's colours as its preview renders it anew: there
    // where no tints of a gray ink set and no shadow point of its own are to come.
    if (context_.profiles) {
        const CProfileInfo printer = context_.profiles->GetPrinterProfile();
        if (printer.valid && !printer.hasGrayData && context_.settings.PrintSetup.BlackPoint == 0)
            settings.printer_profile = printer.path;
    }
    return settings;
}

std::optional<PdfRegionColours> Cv10Window::PdfPageColours() const
{
    if (!scene_)
        return std::nullopt;
    return Cv10Region::NewPdfPageColours(scene_->ColourDefaults());
}

int Cv10Window::PdfPageCount(const QString& path)
{
    return GetPdfPageCount(path);
}

MultiPageAnswer Cv10Window::AskMultiPage(const QString& base_name, bool show_for_all)
{
    CPDFMultiPagesPrompt prompt(base_name, !show_for_all, this);
    MultiPageAnswer answer;
    answer.confirmed = prompt.exec() == QDialog::Accepted;
    answer.openAllPages = prompt.IsOpenAllPages();
    answer.forAll = prompt.IsForAllFiles();
    return answer;
}

void Cv10Window::RespondToStatusBarProgress(int percent)
{
    progress_->setValue(percent);
}

void Cv10Window::RespondToThreadError(QString text)
{
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

void Cv10Window::OnPrintJobSubmitted()
{
    if (context_.settings.Preferences.ClearPagesAfterPrint)
        scene_->PageItems().DeleteAllPages();
}

} // namespace ov::app
