// The main window's actions and menus, the rule that enables them, and the slots behind them that are not about the
// view or files.
#include "canvas/records/layout_scheme.h"
#include "canvas/ui/background_dialog.h"
#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/canvas_clipboard.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/main_toolbar.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/properties_palette.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/profile_choice_pages.h"
#include "import/model/listen_thread.h"
#include "import/model/opening_thread.h"
#include "import/ui/console_pdf_window.h"
#include "import/ui/folders_browser.h"
#include "import/ui/listen_dialog.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "layout/ui/templates/templates_wnd.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "qt/messages.h"
#include "shell/model/layout_stores.h"
#include "shell/ui/content/download_and_run.h"
#include "shell/ui/content/payload_wizard.h"
#include "shell/ui/content/upgrader_dialog.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "shell/ui/preferences/window_preferences_host.h"
#include "shell/ui/snapshot_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolBar>

namespace ov::app {

namespace {

std::filesystem::path manual_path(bool os_driver)
{
    return GetProgramsFolder() / (os_driver ? "VOK_Manual.pdf" : "Tarsh_Manual.pdf");
}

std::filesystem::path troubleshooting_path()
{
    return GetProgramsFolder() / "Orvalestra_Troubleshooting_Linux.pdf";
}

bool shipped(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

QAction* Cv10Window::MakeAction(const char* name, const QString& text, void (Cv10Window::*slot)(), bool available)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    if (!available) {
        // Off until what it needs is there, its dialog or its server; DoUpdateActions leaves it off meanwhile.
        unavailable_.insert(action);
        action->setEnabled(false);
    }
    return action;
}

void Cv10Window::SetActionAvailable(const QString& name, bool available)
{
    QAction* action = Action(name);
    if (!action)
        return;
    if (available)
        unavailable_.remove(action);
    else
        unavailable_.insert(action);
    action->setEnabled(available);
    DoUpdateActions();
}

void Cv10Window::EnableAction(const char* name, bool enabled)
{
    QAction* action = Action(QString::fromLatin1(name));
    action->setEnabled(enabled && !unavailable_.contains(action));
}

QAction* Cv10Window::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* Cv10Window::Menu(const QString& name) const
{
    return menuBar() ? menuBar()->findChild<QMenu*>(name) : nullptr;
}

void Cv10Window::CreateActions()
{
    QAction* exit = MakeAction("actionExit", tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    MakeAction("actionOpen", tr("&Open"), &Cv10Window::OnFileOpen)->setShortcut(tr("Ctrl+O"));
    MakeAction("actionPrint", tr("&Print"), &Cv10Window::OnFilePrint)->setShortcut(tr("Ctrl+P"));
    MakeAction("actionRebuild", tr("Rebuild"), &Cv10Window::OnFileRebuild);
    MakeAction("actionSaveLayoutScheme", tr("Save Layout Scheme..."), &Cv10Window::OnSaveLayoutScheme);
    MakeAction("actionLaunchQueuedeck", tr("Launch queuedeck"), &Cv10Window::OnLaunchQueuedeck);
    MakeAction("actionListen", tr("Listen..."), &Cv10Window::OnFileListen);
    QAction* stop = MakeAction("actionStop", QString(), &Cv10Window::OnDisableListen);
    stop->setShortcut(Qt::Key_Escape);
    addAction(stop);
    MakeAction("actionSaveSnapshot", tr("Save Snapshot..."), &Cv10Window::OnFileSaveSnapshot);
    MakeAction("actionLoadSnapshot", tr("Load Snapshot..."), &Cv10Window::OnFileLoadSnapshot);
    MakeAction("actionAbout", tr("&About"), &Cv10Window::about);
    MakeAction("actionCheckForUpdates", tr("Check for updates..."), &Cv10Window::OnCheckForUpdates, false);
    QAction* zoomIn = MakeAction("actionZoomIn", tr("Zoom in"), &Cv10Window::OnZoomIn);
    zoomIn->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Plus)));
    QAction* zoomOut = MakeAction("actionZoomOut", tr("Zoom out"), &Cv10Window::OnZoomOut);
    zoomOut->setShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | static_cast<int>(Qt::Key_Minus)));
    MakeAction("actionCopy", tr("&Copy"), &Cv10Window::OnCopy)->setShortcut(tr("Ctrl+C"));
    MakeAction("actionPaste", tr("Paste"), &Cv10Window::OnPaste)->setShortcut(tr("Ctrl+V"));

    viewModes_ = new QActionGroup(this);
    viewModes_->setExclusive(true);
    const std::pair<const char*, QString> modes[] = {{"actionNormal", tr("Normal")}, {"actionSpreads", tr("Spreads")}};
    for (int mode = 0; mode < 2; ++mode) {
        QAction* action = MakeAction(modes[mode].first, modes[mode].second);
        action->setCheckable(true);
        viewModes_->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode] { OnViewMode(mode); });
    }
    Action("actionNormal")->setChecked(true);

    const std::pair<const char*, QString> corrections[] = {{"actionTone", tr("Tone")},
                                                           {"actionCast", tr("Cast")},
                                                           {"actionHistograms", tr("Histograms")},
                                                           {"actionGamut", tr("Narrow/Wide gamut")},
                                                           {"actionSharpening", tr("Sharpening")}};
    for (int tab = 0; tab < 5; ++tab) {
        QAction* action = MakeAction(corrections[tab].first, corrections[tab].second);
        connect(action, &QAction::triggered, this, [this, tab] { OnCorrection(tab); });
    }
    QAction* boundary = MakeAction("actionBoundary", tr("Boundary"), nullptr);
    connect(boundary, &QAction::triggered, this, [this] { OnAdd(1); });
    const std::pair<const char*, QString> backgrounds[] = {{"actionFrame", tr("Frame")},
                                                           {"actionSolid", tr("Solid")},
                                                           {"actionImage", tr("Image")},
                                                           {"actionGalleryWrap", tr("Gallery Wrap")}};
    for (int kind = 0; kind < 4; ++kind) {
        QAction* action = MakeAction(backgrounds[kind].first, backgrounds[kind].second, nullptr);
        connect(action, &QAction::triggered, this, [this, kind] { OnBackground(kind); });
    }

    QAction* separator = new QAction(this);
    separator->setSeparator(true);
    QAction* addPage = MakeAction("actionAddPage", tr("Add Page"), &Cv10Window::OnAddPage);
    contextActions_ = {zoomIn, zoomOut, separator, addPage};

    MakeAction("actionPreferences", QStringLiteral("Preferences..."), &Cv10Window::OnPreferences, false);
    MakeAction("actionSaveColorCorr", tr("Save Color Correction Data..."), &Cv10Window::SaveColorCorr);
    MakeAction("actionLoadColorCorr", tr("Load Color Correction Data..."), &Cv10Window::LoadColorCorr);
    MakeAction("actionResetWindows", tr("Reset Window Positions"), &Cv10Window::ResetWindows);
    MakeAction("actionTroubleshooting", tr("Troubleshooting"), &Cv10Window::OnTroubleshooting);
    MakeAction("actionManual", tr("Manual"), &Cv10Window::OnManual);
    MakeAction("actionDownloadContent", tr("Download Additional Content..."), &Cv10Window::OnDownloadContent, false);
    MakeAction("actionAddBrowser", tr("Add Browser"), &Cv10Window::OnAddGenericBrowser);
    MakeAction("actionSupportClient", tr("Remote support client..."), &Cv10Window::OnSupportClient, false);
}

void Cv10Window::CreateMenus()
{
    auto* bar = new QMenuBar;

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(Action("actionOpen"));
    file->addAction(Action("actionRebuild"));
    // Listening and snapshots have no menu of their own: they follow Rebuild.
    file->addAction(Action("actionListen"));
    file->addAction(Action("actionSaveSnapshot"));
    file->addAction(Action("actionLoadSnapshot"));
    file->addSeparator();
    file->addAction(Action("actionLaunchQueuedeck"));
    file->addSeparator();
    file->addAction(Action("actionSaveLayoutScheme"));
    file->addAction(Action("actionSaveColorCorr"));
    file->addAction(Action("actionLoadColorCorr"));
    file->addSeparator();
    file->addAction(Action("actionPrint"));
    recentSeparator_ = file->addSeparator();
    for (std::size_t i = 0; i < recentFiles_.size(); ++i) {
        recentFiles_[i] = new QAction(this);
        recentFiles_[i]->setObjectName(QStringLiteral("actionRecentFile%1").arg(i));
        recentFiles_[i]->setVisible(false);
        connect(recentFiles_[i], &QAction::triggered, this, &Cv10Window::OpenRecentFile);
        file->addAction(recentFiles_[i]);
    }
    UpdateRecentFileActions();
    file->addSeparator();
    file->addAction(Action("actionExit"));

    editMenu_ = bar->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("menuEdit"));
    undoAction_ = undo_->Stack().createUndoAction(this, QString());
    redoAction_ = undo_->Stack().createRedoAction(this, QString());
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    undoAction_->setShortcut(tr("Ctrl+Z"));
    redoAction_->setShortcut(tr("Ctrl+Y"));
    editMenu_->addAction(undoAction_);
    editMenu_->addAction(redoAction_);
    editMenu_->addAction(Action("actionCopy"));
    editMenu_->addAction(Action("actionPaste"));
    editMenu_->addSeparator();
    QMenu* corrections = editMenu_->addMenu(tr("Corrections"));
    for (const char* name : {"actionTone", "actionCast", "actionHistograms", "actionGamut", "actionSharpening"})
        corrections->addAction(Action(QString::fromLatin1(name)));
    QAction* templates = MakeAction("actionTemplates", tr("&Templates..."), &Cv10Window::OnEditTemplates, true);
    editMenu_->addAction(templates);
    QMenu* add = editMenu_->addMenu(tr("Add"));
    QMenu* background = add->addMenu(tr("Background"));
    for (const char* name : {"actionFrame", "actionSolid", "actionImage", "actionGalleryWrap"})
        background->addAction(Action(QString::fromLatin1(name)));
    add->addAction(Action("actionBoundary"));

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    QMenu* zoom = view->addMenu(tr("Zoom"));
    zoom->addAction(Action("actionZoomIn"));
    zoom->addAction(Action("actionZoomOut"));
    view->addSeparator();
    QMenu* layout = view->addMenu(tr("Page Layout"));
    layout->addAction(Action("actionNormal"));
    layout->addAction(Action("actionSpreads"));
    view->addSeparator();
    QAction* tools = MakeAction("actionTools", tr("Tools"));
    tools->setCheckable(true);
    tools->setChecked(toolbar_->isVisibleTo(this));
    connect(tools, &QAction::toggled, this, &Cv10Window::OnViewTools);
    // Closed from its own context menu or by a restored window state, the tool bar unticks its entry.
    connect(toolbar_, &QToolBar::visibilityChanged, tools, [this, tools] {
        const QSignalBlocker blocker(tools);
        tools->setChecked(toolbar_->isVisibleTo(this));
    });
    QAction* properties = MakeAction("actionSizeAndPosition", tr("Size and Position Controls"));
    properties->setCheckable(true);
    properties->setChecked(palette_->isVisibleTo(this));
    connect(properties, &QAction::toggled, this, &Cv10Window::OnViewProperties);
    // The palette is a tool bar too: closed from a tool bar's context menu or by a restored window state, it unticks
    // its entry.
    connect(palette_, &QToolBar::visibilityChanged, properties, [this, properties] {
        const QSignalBlocker blocker(properties);
        properties->setChecked(palette_->isVisibleTo(this));
    });
    view->addAction(tools);
    view->addAction(properties);
    struct DockMenu {
        QString title;
        const char* name;
        QDockWidget* dock;
        void (Cv10Window::*visible)();
        void (Cv10Window::*dockable)();
    };
    const DockMenu docks[] = {
        {tr("Pages"), "Pages", pagesDock_, &Cv10Window::OnViewRegionsPaneVisible,
         &Cv10Window::OnViewRegionsPaneDockable},
        {tr("Borders Browser"), "Borders", bordersDock_, &Cv10Window::OnViewBordersBrowserVisible,
         &Cv10Window::OnViewBordersBrowserDockable},
        {tr("Contours Browser"), "Contours", contoursDock_, &Cv10Window::OnViewContoursBrowserVisible,
         &Cv10Window::OnViewContoursBrowserDockable},
        {tr("Dashboard"), "Dashboard", dashboardDock_, &Cv10Window::OnViewDashboardVisible,
         &Cv10Window::OnViewDashboardDockable},
    };
    for (const DockMenu& entry : docks) {
        QMenu* menu = view->addMenu(entry.title);
        auto* visible = new QAction(tr("Visible"), this);
        visible->setObjectName(QStringLiteral("action%1Visible").arg(QLatin1String(entry.name)));
        visible->setCheckable(true);
        visible->setChecked(entry.dock->isVisible());
        connect(visible, &QAction::toggled, this, entry.visible);
        auto* dockable = new QAction(tr("Dockable"), this);
        dockable->setObjectName(QStringLiteral("action%1Dockable").arg(QLatin1String(entry.name)));
        dockable->setCheckable(true);
        dockable->setChecked(true);
        connect(dockable, &QAction::toggled, this, entry.dockable);
        menu->addAction(visible);
        menu->addAction(dockable);
        connect(entry.dock, &QDockWidget::visibilityChanged, this, &Cv10Window::DoUpdateActions);
    }
    view->addSeparator();
    view->addAction(Action("actionAddBrowser"));
    view->addSeparator();
    view->addAction(Action("actionResetWindows"));
    view->addSeparator();
    view->addAction(Action("actionPreferences"));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    for (const char* name : {"actionAbout", "actionCheckForUpdates", "actionDownloadContent", "actionTroubleshooting",
                             "actionManual", "actionSupportClient"})
        help->addAction(Action(QString::fromLatin1(name)));

    setMenuBar(bar);
    // A bar installed in a window already on screen would show only once the event loop runs; the pages are fitted
    // to the view before that, so the bar takes its room now.
    if (isVisible()) {
        bar->show();
        QWidget::layout()->activate();
    }
}

void Cv10Window::DoUpdateActions()
{
    const std::pair<const char*, QDockWidget*> visible[] = {{"actionPagesVisible", pagesDock_},
                                                            {"actionBordersVisible", bordersDock_},
                                                            {"actionContoursVisible", contoursDock_},
                                                            {"actionDashboardVisible", dashboardDock_}};
    for (const auto& [name, dock] : visible) {
        if (QAction* action = Action(QString::fromLatin1(name))) {
            const QSignalBlocker blocker(action);
            action->setChecked(dock->isVisible());
        }
    }
    Cv10Region* region = scene_->ActiveRegion();
    if (panel_->ShadowPointChooser().Region() != region)
        panel_->UpdateForRegion(region);
    const RegionFlags flags = region ? region->State().flags : RegionFlags{};
    const bool os_driver = printerState_->IsOSDriverPrinter();
    const bool pdf = flags.has(RegionFlag::ExchangeImage);
    const bool plain = region && !pdf && !flags.has(RegionFlag::SeparationPlane);
    EnableAction("actionCopy", region && !flags.has(RegionFlag::Boundary) && !pdf);
    EnableAction("actionPaste", !context_.layout_stores->clipboard.Empty());
    // Texts and boundaries have no pixels to correct.
    const bool corrects = plain && !flags.has(RegionFlag::Text) && !flags.has(RegionFlag::Boundary);
    for (const char* name : {"actionTone", "actionCast", "actionHistograms"})
        EnableAction(name, corrects && !os_driver);
    for (const char* name : {"actionGamut", "actionSharpening"})
        EnableAction(name, corrects);
    for (const char* name : {"actionBoundary", "actionFrame", "actionSolid", "actionImage", "actionGalleryWrap"})
        EnableAction(name, plain);
    const bool templates_hidden = os_driver && context_.settings.Preferences.HideTemplatesForVok;
    if (Action(QStringLiteral("actionTemplates")))
        EnableAction("actionTemplates", !templates_hidden);
    if (panel_)
        panel_->ImageImports().Layouts().EnableTemplateModes(templates_hidden);
    // The manuals are offered where the installation holds them.
    EnableAction("actionManual", shipped(manual_path(os_driver)));
    EnableAction("actionTroubleshooting", shipped(troubleshooting_path()));
    EnableAction("actionSaveColorCorr", region != nullptr);
    EnableAction("actionLoadColorCorr", true);
    Action(QStringLiteral("actionLoadColorCorr"))
        ->setText(region ? tr("Load Color Correction Data...") : tr("Load Default Color Correction Data..."));
}

void Cv10Window::DisableUI(bool disable)
{
    view_->setDisabled(disable);
    if (menuBar())
        menuBar()->setDisabled(disable);
    panel_->setDisabled(disable);
    borders_->setDisabled(disable);
    shapes_->setDisabled(disable);
}

void Cv10Window::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addActions(contextActions_);
    menu.exec(event->globalPos());
}

void Cv10Window::OnViewTools()
{
    toolbar_->setVisible(Action(QStringLiteral("actionTools"))->isChecked());
}
void Cv10Window::OnViewProperties()
{
    palette_->setVisible(Action(QStringLiteral("actionSizeAndPosition"))->isChecked());
}
void Cv10Window::OnAdd(int kind)
{
    if (Cv10Region* region = scene_->ActiveRegion(); region && kind == 1)
        scene_->Backgrounds().ShowBoundaryDialog(*region);
}
void Cv10Window::OnBackground(int kind)
{
    if (Cv10Region* region = scene_->ActiveRegion())
        scene_->Backgrounds().ShowBackgroundDialog(*region, kind);
}
void Cv10Window::OnFilePrint()
{
    scene_->Printing().SubmitPrintJob();
}
void Cv10Window::OnFileListen()
{
    CListenDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        StartListening(dialog.Settings());
}

bool Cv10Window::StartListening(const HotFolderSettings& settings, HotFolderTimes times)
{
    context_.layout_stores->hot_folder.Set(settings);
    SOpenFileRequest base;
    base.useAlpha = context_.settings.Preferences.DoUseAlpha;
    base.previewBitmapSize = context_.settings.Preferences.PreviewBitmapSize;
    try {
        listen_ = std::make_unique<CListenThread>(
            settings, *opening_, [this](int) { return scene_->Printing().TimerListenJob(); }, base, times);
    } catch (const std::system_error& error) {
        RespondToThreadError(tr("Couldn't listen to %1: %2")
                                 .arg(QString::fromStdString(settings.folder), QString::fromLocal8Bit(error.what())));
        return false;
    }
    listening_ = true;
    opening_->SetListening(true);
    DisableUI(true);
    return true;
}
void Cv10Window::OnPreferences()
{
    preferences_->show();
    preferences_->raise();
    preferences_->activateWindow();
}

void Cv10Window::BuildPreferences()
{
    preferences_ = new CPreferencesDlg(context_.settings, defaultToning_, *preferencesHost_,
                                       {.default_profiles = &profilePages_->DefaultProfiles(),
                                        .pdf_profiles = &profilePages_->PdfProfiles(),
                                        .intents = &profilePages_->IntentsPage()},
                                       printerState_.get(), this);
    connect(preferences_, &CPreferencesDlg::SignalUnitsChanged, panel_, &CRollOfSettings::SlotOnUnitsChanged);
    connect(preferences_, &CPreferencesDlg::SignalUnitsChanged, this, &Cv10Window::SlotUnitsChanged);
    connect(preferences_, &CPreferencesDlg::SignalUnitsChanged, palette_, &CPropertiesPalette::SlotUnitsChanged);
    SetActionAvailable(QStringLiteral("actionPreferences"), true);
}

void Cv10Window::OnEditTemplates()
{
    TemplatesEditorContext context{.preferences = context_.settings.Preferences,
                                   .borders = borderThumbnails_.get(),
                                   .workers = context_.workers.get()};
    if (context_.printer_state && context_.printer_state->CurrentDpi() > 0)
        context.printerDpi = context_.printer_state->CurrentDpi();
    if (const Cv10Page* page = scene_ ? scene_->PageItem(0) : nullptr)
        context.firstPageSize = page->MarginsRect().size() / 1000;
    context.requestBackground = [this](const QString& path) {
        if (opening_)
            opening_->QueueOperation(
                ThreadData_AddBackground{.path = path,
                                         .forTemplatesWindow = true,
                                         .previewBitmapSize = context_.settings.Preferences.PreviewBitmapSize});
    };
    context.runBackgroundDialog = [this](QWidget* parent, CTemplateData* page_template, FrameBackgroundTarget* frame) {
        CAddBackgroundDlg dialog(context_.settings.Preferences, scene_, nullptr, parent);
        dialog.SetPickersVisible(false);
        dialog.SetGalleryWrapEnabled(false);
        if (frame)
            dialog.SetupForTemplate(frame);
        else
            dialog.SetPageTemplate(page_template);
        return dialog.exec() == QDialog::Accepted;
    };
    // A template saved or deleted in the editor is listed anew by the layout type that shows the templates.
    context.templatesChanged = [this] {
        if (panel_)
            panel_->ImageImports().Layouts().TemplateWasSaved();
    };
    CTemplatesWnd editor(std::move(context), this);
    templatesEditor_ = &editor;
    editor.exec();
    templatesEditor_ = nullptr;
}
void Cv10Window::OnDownloadContent()
{
    RunPayloadWizard(this, net::NetworkSettings::load(net::NetworkSettings::file()).content, *context_.workers);
}

void Cv10Window::OfferSampleContent(int kind)
{
    OfferAndDownloadSampleContent(kind, this, context_.settings.Preferences,
                                  net::NetworkSettings::load(net::NetworkSettings::file()).content, *context_.workers);
}
QString Cv10Window::ColorCorrectionsFolder()
{
    return QString::fromStdString((data_root() / "ClrCorrect").string());
}

void Cv10Window::SaveColorCorr()
{
    const QString folder = ColorCorrectionsFolder();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        QMessageBox::warning(this, tr("Warning"), tr("Could not create ./ClrCorrect folder."), QMessageBox::Ok);
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save Color Correction Data"), QDir(folder).absolutePath());
    if (!path.isEmpty())
        SaveColorCorrTo(path);
}

void Cv10Window::SaveColorCorrTo(const QString& path)
{
    Cv10Region* region = scene_->ActiveRegion();
    if (region && !region->SaveCorrections(path))
        qt::show_warning(this, tr("Warning"), tr("Could not save the color correction data to %1.").arg(path));
}

void Cv10Window::LoadColorCorr()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Load Color Correction Data"),
                                                      QDir(ColorCorrectionsFolder()).absolutePath());
    if (!path.isEmpty())
        LoadColorCorrFrom(path);
}

void Cv10Window::LoadColorCorrFrom(const QString& path)
{
    // Without a picture the file becomes the corrections that new pictures start from.
    Cv10Region* region = scene_->ActiveRegion();
    const bool loaded =
        region ? region->LoadCorrections(path) : Cv10Region::LoadDefaultCorrections(context_.default_corrections, path);
    if (!loaded)
        qt::show_warning(this, tr("Warning"), tr("%1 holds no color correction data that could be read.").arg(path));
}
void Cv10Window::OnSaveLayoutScheme()
{
    const QString folder = LayoutsFolder();
    std::error_code failed;
    std::filesystem::create_directories(folder.toStdString(), failed);
    if (!QFileInfo(folder).isDir())
        qt::show_warning(this, tr("Warning"), tr("Could not create ./layouts folder."));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Layout"), QDir(folder).absolutePath(), QString(),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    panel_->ImageImports().SaveLayoutScheme(path);
}

void Cv10Window::OnFileSaveSnapshot()
{
    app::OnFileSaveSnapshot(
        this, context_.settings,
        {.os_driver_printer = printerState_->IsOSDriverPrinter(), .region = scene_->ActiveRegion()});
}

void Cv10Window::OnFileLoadSnapshot()
{
    app::OnFileLoadSnapshot(this, printers_,
                            [this](const SettingsSnapshot& snapshot) { panel_->ApplySnapshot(snapshot); });
}

void Cv10Window::OnSupportClient()
{
    const net::SignedSource support = net::NetworkSettings::load(net::NetworkSettings::file()).remote_support;
    if (!support.configured())
        return;
    auto* download = new CDownloadAndRun(support, this);
    connect(download, &CDownloadAndRun::downloadSuccessful, download, &QObject::deleteLater);
    connect(download, &CDownloadAndRun::downloadError, download, &QObject::deleteLater);
    download->StartDownload();
}

void Cv10Window::ConnectNetworkActions()
{
    // The servers are settings of the installation; an action whose server is not set stays off.
    const net::NetworkSettings network = net::NetworkSettings::load(net::NetworkSettings::file());
    if (network.updates.configured()) {
        upgrader_ = new CUpgraderDlg(network.updates, QApplication::applicationVersion(), this);
        connect(this, &Cv10Window::SignalCheckForUpdates, upgrader_, &CUpgraderDlg::CheckForUpdates);
        connect(upgrader_, &CUpgraderDlg::InstallerStarted, this, &QWidget::close);
        SetActionAvailable(QStringLiteral("actionCheckForUpdates"), true);
    }
    if (network.content.configured())
        SetActionAvailable(QStringLiteral("actionDownloadContent"), true);
    if (network.remote_support.configured()) {
        const QString name = QString::fromStdString(network.remote_support.name);
        Action(QStringLiteral("actionSupportClient"))
            ->setText(name.isEmpty() ? tr("Remote support client...") : tr("%1 client...").arg(name));
        SetActionAvailable(QStringLiteral("actionSupportClient"), true);
    }
}

void Cv10Window::OnCheckForUpdates()
{
    emit SignalCheckForUpdates();
}

void Cv10Window::OnViewRegionsPaneVisible()
{
    ToggleDock(*pagesDock_);
}
void Cv10Window::OnViewBordersBrowserVisible()
{
    ToggleDock(*bordersDock_);
    if (bordersDock_->isVisible())
        OfferSampleContent(0);
}
void Cv10Window::OnViewContoursBrowserVisible()
{
    ToggleDock(*contoursDock_);
    if (contoursDock_->isVisible())
        OfferSampleContent(1);
}
void Cv10Window::OnViewDashboardVisible()
{
    ToggleDock(*dashboardDock_);
}

void Cv10Window::OnViewRegionsPaneDockable()
{
    SetDockable(*pagesDock_, Action("actionPagesDockable")->isChecked());
}
void Cv10Window::OnViewBordersBrowserDockable()
{
    SetDockable(*bordersDock_, Action("actionBordersDockable")->isChecked());
}
void Cv10Window::OnViewContoursBrowserDockable()
{
    SetDockable(*contoursDock_, Action("actionContoursDockable")->isChecked());
}
void Cv10Window::OnViewDashboardDockable()
{
    SetDockable(*dashboardDock_, Action("actionDashboardDockable")->isChecked());
}

void Cv10Window::OnCopy()
{
    if (Cv10Region* region = scene_->ActiveRegion())
        scene_->Clipboard().CopyRegion(region);
}

void Cv10Window::OnPaste()
{
    scene_->Clipboard().PasteAtCurrent();
    FocusPagesDock();
}

void Cv10Window::OnAddPage()
{
    scene_->PageItems().AddPageAndRefresh();
}

void Cv10Window::OnDisableListen()
{
    if (listening_) {
        listening_ = false;
        listen_.reset();
        opening_->SetListening(false);
    } else
        opening_->DiscardQueuedOperations();
    DisableUI(false);
}

void Cv10Window::OnLaunchQueuedeck()
{
    panel_->SlotOnQueuedeck();
}

void Cv10Window::about()
{
    QMessageBox::about(
        this, tr("About Orvalestra"),
        tr("<p>The <b>%1</b> build %2 (%3)</p>")
            .arg(QApplication::applicationName(), QApplication::applicationVersion(), QStringLiteral("Linux 64bit")));
    QMessageBox::aboutQt(this, QString());
}

void Cv10Window::OnManual()
{
    qt::open_document(this, manual_path(printerState_->IsOSDriverPrinter()));
}

void Cv10Window::OnTroubleshooting()
{
    qt::open_document(this, troubleshooting_path());
}

} // namespace ov::app
