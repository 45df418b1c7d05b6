// The main window's docks: the canvas with its rulers, the panel, the browsers and the undo history, the user's own
// folder browsers, and how they are arranged, saved and restored.
#include "canvas/core/page_grid.h"
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_shuffle.h"
#include "canvas/ui/canvas_smart_crop.h"
#include "canvas/ui/canvas_text_editing.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/main_toolbar.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/properties_palette.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_filler.h"
#include "colour/model/icc_entity.h"
#include "import/model/browser/browser_kinds.h"
#include "import/model/browser/thumbnails_cache.h"
#include "import/model/opening_thread.h"
#include "import/ui/console_pdf_window.h"
#include "import/ui/folders_browser.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "printing/model/printer_state.h"
#include "printing/ui/print_intent_dlg.h"
#include "shell/ui/generic_browser_dock.h"
#include "shell/ui/main_window.h"
#include "shell/ui/page_size_following.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "shell/ui/preferences/window_preferences_host.h"
#include "shell/ui/window_rebuild.h"
#include "shell/ui/window_region_tools.h"
#include "shell/ui/window_states.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QSettings>
#include <QToolBar>
#include <QUndoView>

namespace ov::app {

namespace {

// The Dashboard opens at this width and can't be made narrower, since BuildDocks also uses it as
// the minimum. The height is only a starting size.
constexpr int kDashboardWidth = 350;
constexpr int kDashboardHeight = 500;
// A stored geometry or state shorter than this counts as absent. A key that was never written
// reads as an empty array of 0 bytes, so a first start falls below it.
constexpr int kMinimumStateBytes = 5;

// Both MakeDock and OnAddGenericBrowser apply this sheet, so a change here reaches the fixed docks
// and the user's own browsers alike.
const char* const kDockStyle = R"(
QDockWidget {
    border: 1px solid #31363B;
    outline: 1px solid #31363B;
    background: #19232D;
    border-radius: 4px;
    font-weight: bold;
    color: #D5BE94;
    titlebar-close-icon: url(:/qss_icons/rc/window_close.png);
    titlebar-normal-icon: url(:/qss_icons/rc/window_undock.png);
}
QDockWidget::title {
    padding-top: 5px;
    padding-bottom: 2px;
    spacing: 2px;
    border: none;
    background: #31363B;
    text-align: left;
}
QDockWidget::close-button, QDockWidget::float-button {
    background: #31363B;
    border-radius: 4px;
    border: none;
}
QDockWidget::close-button:hover { image: url(:/qss_icons/rc/window_close_focus.png); }
QDockWidget::close-button:pressed { image: url(:/qss_icons/rc/window_close_pressed.png); }
QDockWidget::float-button:hover { image: url(:/qss_icons/rc/window_undock_focus.png); }
QDockWidget::float-button:pressed { image: url(:/qss_icons/rc/window_undock_pressed.png); }
)";

constexpr auto kLeftRight = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
constexpr auto kLeftRightBottom = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
constexpr auto kAllFeatures =
    QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;

// Makes a dock that belongs to the window but isn't placed yet; the caller gives it its widget and
// then calls addDockWidget. `name` becomes the object name, by which saveState and restoreState
// recognise a dock, so it must be unique, and changing it loses the dock's stored place.
QDockWidget* MakeDock(QMainWindow& window, const QString& title, const char* name, Qt::DockWidgetAreas areas,
                      QDockWidget::DockWidgetFeatures features)
{
    auto* dock = new QDockWidget(title, &window);
    dock->setObjectName(QString::fromLatin1(name));
    dock->setAllowedAreas(areas);
    dock->setFeatures(features);
    dock->setStyleSheet(QString::fromLatin1(kDockStyle));
    return dock;
}

} // namespace

// Builds the canvas side from the inside out: pages, scene, undo stack, tool bars, view, rulers.
// The order matters, because each step hands the objects made before it to the next. `opening_`
// must already exist, as the scene is given a reference to it, and BuildDocks must come later,
// since it uses `scene_` and `undo_`.
void Cv10Window::BuildPagesDock()
{
    // Without DockWidgetClosable the dock has no close button: the user can move or float the
    // canvas but not close it.
    pagesDock_ = MakeDock(*this, tr("Pages"), "ImagesWindow", kLeftRight,
                          QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    pagesDock_->setFocusPolicy(Qt::StrongFocus);
    // The window owns the layout's pages; the scene shows them. The pages follow the printer state; the view, the
    // rulers and the pictures that no page holds follow the pages.
    pages_ = std::make_unique<LayoutPages>(context_);
    // The preference is multiplied by 1000 on its way to the pages, so a gap of 5 is set as 5000.
    pages_->SetBindingGap(context_.settings.Preferences.BookModeGap * 1000);
    scene_ = new Cv10RegionsScene(context_, *pages_, *this, *opening_, pagesDock_);
    pageSizeFollowing_ = std::make_unique<PageSizeFollowing>(*pages_, *scene_, *this, *this);
    preferencesHost_ = std::make_unique<WindowPreferencesHost>(*pages_, *this);
    // The stack works on the scene's undo target, so the scene has to be there first. BuildDocks
    // later shows this same stack in the Undo/Redo dock.
    undo_ = std::make_unique<LayoutUndoStack>(scene_->UndoTarget());
    // A page's Shuffle opens its dialog over the window; the scene owns it.
    auto* shuffle = new CanvasShuffle(*scene_, this);
    palette_ = new CPropertiesPalette(*scene_, shuffle, this);
    addToolBar(Qt::TopToolBarArea, palette_);
    toolbar_ = new CMainToolbar(this, *scene_, [this](bool in) { ZoomStep(in); });
    toolbar_->setAllowedAreas(Qt::LeftToolBarArea | Qt::TopToolBarArea);
    addToolBar(Qt::LeftToolBarArea, toolbar_);

    auto* canvas = new QWidget(pagesDock_);
    view_ = new Cv10RegionsView(scene_, canvas);
    // The text editor beside the scene, a child of the window; the region tools open it.
    auto* text_editing = new CanvasTextEditing(*scene_, *view_, this);
    regionTools_ = std::make_unique<WindowRegionTools>(*this, context_, printers_, *scene_, *text_editing, *this);
    // A region's double click crops it by hand in a window over this one.
    connect(&scene_->PointerHost(), &CanvasPointerHost::SmartCropRequested, this, [this](Cv10Region* region) {
        if (region)
            scene_->SmartCrop().Open(*region, this);
    });
    connect(view_, &Cv10RegionsView::SignalAddGuideFromDrag, &scene_->Guides(), &CanvasGuides::SlotAddGuideFromDrag);
    // The rulers mark where the pointer is; the corner sets the page grid.
    connect(view_, &Cv10RegionsView::SignalMousePos, this, &Cv10Window::OnMousePos);
    // The corner gets a function rather than a value, so it reads the scene's book mode at the
    // time it asks, not as it was when the window was built.
    corner_ = new CRulerFiller(canvas, this, [this] { return scene_->BookMode(); });
    connect(corner_, &CRulerFiller::SignalPagesLayoutChanged, this, &Cv10Window::OnPagesLayoutChange);
    hRuler_ = new CRuler(canvas, false);
    vRuler_ = new CRuler(canvas, true);
    // A ruler knows a guide only by its identity bytes; the scene's guides turn these back into
    // the guide and remove it. Both rulers share the one function.
    const auto remove = [this](const QByteArray& identity) {
        scene_->Guides().RemoveGuide(scene_->Guides().GuideNamed(identity));
    };
    hRuler_->SetGuideRemover(remove);
    vRuler_->SetGuideRemover(remove);
    auto* grid = new QGridLayout(canvas);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->addWidget(corner_, 0, 0);
    grid->addWidget(hRuler_, 0, 1);
    // The row span of -1 stretches the vertical ruler to the grid's bottom edge. The corner sits
    // above it, and the horizontal ruler lies over the view in column 1, so each ruler runs along
    // its own side of the canvas.
    grid->addWidget(vRuler_, 1, 0, -1, 1, Qt::AlignJustify);
    grid->addWidget(view_, 1, 1);
    pagesDock_->setWidget(canvas);
    addDockWidget(Qt::LeftDockWidgetArea, pagesDock_);
    pagesDock_->setFloating(false);
}

// Builds the other docks round the canvas and then connects printing and rebuilding to the panel.
// It runs after BuildPagesDock. The panel receives `profilePages_` as a plain pointer with the
// value it has at this moment, so pages made afterwards wouldn't reach it.
void Cv10Window::BuildDocks()
{
    undoDock_ = MakeDock(*this, tr("Undo/Redo"), "UndoParent", kLeftRight, kAllFeatures);
    undoView_ = new QUndoView(&undo_->Stack(), undoDock_);
    undoDock_->setWidget(undoView_);
    addDockWidget(Qt::RightDockWidgetArea, undoDock_);

    // Two caches, one for pictures and one for borders, serve all the folder browsers, including
    // those opened later by OnAddGenericBrowser. The window owns them, and the browsers and the
    // scene's painting get plain pointers, so the caches must not be replaced while those are in
    // use.
    imageThumbnails_ = std::make_unique<CThumbnailsCache>(CThumbnailsCache::DefaultFile(false));
    borderThumbnails_ = std::make_unique<CThumbnailsCache>(CThumbnailsCache::DefaultFile(true));
    scene_->Painting().SetBorderThumbnails(borderThumbnails_.get());
    const ThumbnailCaches caches{imageThumbnails_.get(), borderThumbnails_.get()};

    bordersDock_ = MakeDock(*this, tr("Borders Browser"), "BordersBrowserParent", kLeftRightBottom, kAllFeatures);
    borders_ = new CMyFoldersBrowser(kBorderBrowser, context_.settings.Preferences, this, caches, bordersDock_,
                                     context_.browser_pictures.get());
    bordersDock_->setWidget(borders_);
    addDockWidget(Qt::RightDockWidgetArea, bordersDock_);
    bordersDock_->hide();

    contoursDock_ = MakeDock(*this, tr("Contours Browser"), "ContoursBrowserParent", kLeftRightBottom, kAllFeatures);
    shapes_ = new CMyFoldersBrowser(kShapeBrowser, context_.settings.Preferences, this, caches, contoursDock_,
                                    context_.browser_pictures.get());
    contoursDock_->setWidget(shapes_);
    addDockWidget(Qt::RightDockWidgetArea, contoursDock_);
    contoursDock_->hide();

    dashboardDock_ = MakeDock(*this, tr("Dashboard"), "RofSParent", kLeftRight, kAllFeatures);
    panel_ = new CRollOfSettings(context_, printers_,
                                 {.window = this,
                                  .scene = scene_,
                                  .printSetupChanged =
                                      [this] {
                                          // `preferences_` starts as null, so a change that the
                                          // panel reports before the dialog is built is passed
                                          // over.
                                          if (preferences_)
                                              preferences_->UpdateFromPrintSetup();
                                      },
                                  .profiles = profilePages_.get()},
                                 dashboardDock_);
    // Disabled until the profiles are known and the panel shows the stored settings.
    panel_->setEnabled(false);
    dashboardDock_->setWidget(panel_);
    dashboardDock_->resize(kDashboardWidth, kDashboardHeight);
    dashboardDock_->setMinimumWidth(kDashboardWidth);
    // With the Minimum policy the size hint is the least the dock takes, and it may still grow
    // when there is room.
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHeightForWidth(false);
    dashboardDock_->setSizePolicy(policy);
    addDockWidget(Qt::RightDockWidgetArea, dashboardDock_);
    connect(panel_, &CRollOfSettings::SignalToUpdateActions, this, &Cv10Window::DoUpdateActions);

    // What a print takes from the panel, the printer and the catalogue as they stand when it starts.
    scene_->Printing().SetPrintSettingsSource([this] {
        PrintJobSettings settings;
        settings.printer = context_.settings.GetCurrentPrinter();
        // The printer is set before the panel fills in its part, and the media, ink set and names
        // after it. Whatever the panel leaves in those later fields is therefore replaced by the
        // printer state's values.
        panel_->GetJobSettings(settings);
        settings.mediaType = printerState_->CurrentQualityIndex();
        settings.inkSet = printerState_->CurrentInksetIndex();
        settings.mediaNames = printerState_->GetQualityNames();
        // Without a catalogue in the context the profile stays as it was after the panel's turn.
        if (context_.profiles)
            settings.printerProfile = context_.profiles->GetPrinterProfile();
        return settings;
    });
    // The dialog blocks until it is answered. A rejected dialog returns 0, which makes this false;
    // other results count as consent.
    scene_->Printing().SetPrintIntentPrompt([this](const QString& printer) {
        CPrintIntentDlg dialog(context_, printer, panel_->GetPrintIntentSummary());
        return dialog.exec() != 0;
    });
    // What a rebuild restores in the panel and reads pictures with.
    rebuild_ = std::make_unique<WindowRebuild>(
        context_, *scene_, *view_, *this,
        SceneRebuildTarget::Window{
            .restoreFromJob = [this](const JobHeaderRecord& header,
                                     int ink_limit) { panel_->RestoreFromJob(header, ink_limit); },
            .acquireJobName = [this] { panel_->AcquireJobName(); },
            .converters =
                [this] {
                    // The list is put together anew at each call, so a rebuild works with the
                    // printer table's filters as they are then.
                    return ConverterList{GetFiltersFolder(), printers_.Filters()};
                },
            .pdfSettings = [this] { return PdfSettings(); },
            .messageParent = this});
}

QList<QDockWidget*> Cv10Window::GenericBrowserDocks() const
{
    QList<QDockWidget*> docks;
    for (const GenericBrowserEntry& entry : genericBrowsers_)
        docks << entry.dock;
    return docks;
}

// The index counts the browsers open now, so it shifts when an earlier one closes. A bad index
// makes at() throw std::out_of_range; -1 does too, because the cast turns it into a huge number.
CMyFoldersBrowser& Cv10Window::GenericBrowser(int index) const
{
    return *genericBrowsers_.at(static_cast<std::size_t>(index)).browser;
}

// Opens one more picture browser in the right-hand area and appends it to the list.
// RestoreGenericBrowsers relies on the new entry being the last one.
void Cv10Window::OnAddGenericBrowser()
{
    const auto n = genericBrowsers_.size();
    auto* dock = new CGenericBrowserDock(this);
    // Closing the dock deletes it together with its browser, so its entry in `genericBrowsers_`
    // must go at the same time; the connection to OnCloseGenericBrowser sees to that.
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setObjectName(QStringLiteral("GenericBroserDock_%1").arg(n));
    dock->setAllowedAreas(kLeftRightBottom);
    dock->setFeatures(kAllFeatures);
    auto* browser =
        new CMyFoldersBrowser(kImageBrowser, context_.settings.Preferences, this,
                              {imageThumbnails_.get(), borderThumbnails_.get()}, dock, context_.browser_pictures.get());
    dock->setWindowTitle(browser->RootFolderName());
    dock->setWidget(browser);
    dock->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->show();
    dock->setStyleSheet(QString::fromLatin1(kDockStyle));
    connect(dock, &CGenericBrowserDock::OnBeingClosed, this, &Cv10Window::OnCloseGenericBrowser);
    // With the dock as the connection's context, the connection ends when the dock is deleted, and
    // the captured pointer is not used after that.
    connect(browser, &CMyFoldersBrowser::RootChanged, dock,
            [dock](const QString& root) { dock->setWindowTitle(root); });
    genericBrowsers_.push_back({dock, browser});
}

// Drops the closing dock's entry and leaves the deletion to the dock's own WA_DeleteOnClose. It
// finds the dock through sender(), so it works only as a slot: called directly it gets null and
// does nothing.
void Cv10Window::OnCloseGenericBrowser()
{
    auto* dock = qobject_cast<QDockWidget*>(sender());
    if (!dock)
        return;
    // Only the pointers are compared, so the dock itself isn't touched here.
    std::erase_if(genericBrowsers_, [dock](const GenericBrowserEntry& entry) { return entry.dock == dock; });
}

// Writes each open browser's folder and sizes in list order. closeEvent calls it before saveState,
// because it also renames the docks.
void Cv10Window::SaveGenericBrowsers()
{
    QSettings& settings = context_.settings.settings();
    // No size is given, so QSettings derives it from the highest index written.
    settings.beginWriteArray(QStringLiteral("GenericBrowsers"));
    for (std::size_t i = 0; i < genericBrowsers_.size(); ++i) {
        const GenericBrowserEntry& entry = genericBrowsers_[i];
        settings.setArrayIndex(static_cast<int>(i));
        // The docks are renumbered by their place in the list: when the first of three has been
        // closed, the other two become 0 and 1. The saved window state then holds numbers counted
        // from 0, as OnAddGenericBrowser gives them when it starts from an empty list.
        entry.dock->setObjectName(QStringLiteral("GenericBroserDock_%1").arg(i));
        settings.setValue(QStringLiteral("RootFolder"), entry.browser->CurrentFolder());
        settings.setValue(QStringLiteral("IconSizeFactor"), entry.browser->IconSizeFactor());
        settings.setValue(QStringLiteral("FontSizeFactor"), entry.browser->FontSizeFactor());
    }
    settings.endArray();
}

// Reopens the browsers of the last orderly close, then empties the stored list. restoreState can
// place only docks that exist, so the browsers must be open before it runs to return to their
// places.
void Cv10Window::RestoreGenericBrowsers()
{
    QSettings& settings = context_.settings.settings();
    const int count = settings.beginReadArray(QStringLiteral("GenericBrowsers"));
    struct Saved {
        QString root;
        int icons;
        int fonts;
    };
    // All entries are read and the array is closed before a browser is opened. While the array is
    // open, QSettings puts any key used through the same object under the array's name, so other
    // code reading a setting would miss its value.
    std::vector<Saved> saved;
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        saved.push_back({settings.value(QStringLiteral("RootFolder")).toString(),
                         settings.value(QStringLiteral("IconSizeFactor"), 0).toInt(),
                         settings.value(QStringLiteral("FontSizeFactor"), 0).toInt()});
    }
    settings.endArray();
    for (const Saved& entry : saved) {
        // The empty name needs its own test, because QDir takes an empty path as the working
        // directory, which exists. An entry whose folder is gone is skipped, and as the list is
        // emptied below and rewritten from the open browsers, it is then forgotten.
        if (entry.root.isEmpty() || !QDir(entry.root).exists())
            continue;
        OnAddGenericBrowser();
        CMyFoldersBrowser& browser = *genericBrowsers_.back().browser;
        browser.SetRootFolder(entry.root);
        browser.SetIconSize(entry.icons);
        browser.SetFontSize(entry.fonts);
    }
    // Until the next orderly close the store lists none, so that a crash does not bring them back twice.
    settings.beginWriteArray(QStringLiteral("GenericBrowsers"), 0);
    settings.endArray();
    // Writes the empty list to the store at once; otherwise QSettings would do so at a time of its
    // own, perhaps after a crash. Old entries' keys may remain, but reading goes by the stored
    // size of 0.
    settings.sync();
}

// With no allowed area the user can float the dock but not drop it back. A dock that is already
// docked stays where it is until it is moved.
void Cv10Window::SetDockable(QDockWidget& dock, bool dockable)
{
    dock.setAllowedAreas(dockable ? kLeftRight : Qt::NoDockWidgetArea);
}

// isVisible is also false while the window itself is hidden, so a toggle at that time asks for the
// dock to be shown.
void Cv10Window::ToggleDock(QDockWidget& dock)
{
    dock.setVisible(!dock.isVisible());
}

// Places the window and its docks from the settings, or in a default arrangement. The docks and
// tool bars must have been built, since restoreState matches them by object name.
void Cv10Window::RestoreMainWindowState()
{
    QSettings& settings = context_.settings.settings();
    const QByteArray geometry = settings.value(QStringLiteral("MainWindowGeometry")).toByteArray();
    const QByteArray state = settings.value(QStringLiteral("MainWindowState")).toByteArray();
    // Geometry and state are used only as a pair: if either is missing, both are ignored. The
    // default on a 1920 by 1080 screen is a window of 1820 by 880 at (50, 50).
    if (geometry.size() < kMinimumStateBytes || state.size() < kMinimumStateBytes) {
        resize(context_.screens.PrimaryScreenWidth() - 100, context_.screens.PrimaryScreenHeight() - 200);
        move(50, 50);
        dashboardDock_->show();
        dashboardDock_->setAllowedAreas(kLeftRight);
        dashboardDock_->setFloating(false);
        bordersDock_->hide();
        bordersDock_->setAllowedAreas(kLeftRightBottom);
        bordersDock_->setFloating(false);
        pagesDock_->show();
        pagesDock_->setAllowedAreas(kLeftRight);
        pagesDock_->setFloating(false);
        // Restored while still hidden: a window shown, hidden and shown again at once can be lost to a window
        // manager that handles the hiding after the second showing, and stay unmapped. The start shows it once,
        // with its menus, so that a key pressed on its first frame reaches them.
        RestoreWindowState(context_, QStringLiteral("MainWindowState"), *this);
    } else {
        // The saved geometry knows the window's frame; placing the window again by its frame's corner would move
        // it up by the height of its title bar at every start.
        if (!restoreGeometry(geometry))
            RestoreWindowState(context_, QStringLiteral("MainWindowState"), *this);
        // The version 0 must equal the one closeEvent gives saveState; restoreState refuses a
        // state with another version and changes nothing.
        restoreState(state, 0);
    }
    // Some things hold whatever was stored: the Pages dock is shown, a floating Dashboard is shown
    // too, and the undo history starts docked and hidden. A docked Dashboard that was hidden stays
    // hidden.
    pagesDock_->show();
    if (dashboardDock_->isFloating())
        dashboardDock_->show();
    undoDock_->hide();
    undoDock_->setFloating(false);
}

// Returns the four main docks to their default places while the program runs. The undo dock and
// the user's own browsers are not taken out of the layout.
void Cv10Window::ResetWindows()
{
    const QList<QDockWidget*> docks{pagesDock_, dashboardDock_, bordersDock_, contoursDock_};
    for (QDockWidget* dock : docks) {
        dock->setFloating(true);
        // removeDockWidget takes the dock out of the layout and hides it, but doesn't delete it.
        // That is why the docks are added again below, and why Pages and Dashboard are shown
        // explicitly.
        removeDockWidget(dock);
    }
    resize(context_.screens.PrimaryScreenWidth() - 100, context_.screens.PrimaryScreenHeight() - 200);
    move(50, 50);

    pagesDock_->show();
    // Setting the areas again also undoes an earlier SetDockable with false, which had left the
    // dock none.
    pagesDock_->setAllowedAreas(kLeftRight);
    addDockWidget(Qt::LeftDockWidgetArea, pagesDock_);
    pagesDock_->setFloating(false);
    dashboardDock_->show();
    dashboardDock_->setAllowedAreas(kLeftRight);
    addDockWidget(Qt::RightDockWidgetArea, dashboardDock_, Qt::Horizontal);
    dashboardDock_->setFloating(false);
    for (QDockWidget* dock : {bordersDock_, contoursDock_}) {
        dock->hide();
        dock->setAllowedAreas(kLeftRightBottom);
        addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(false);
    }
    // QMainWindow treats the widths as relative weights when they don't fit the space, so the
    // Dashboard is meant to get three times the width of each of the others.
    resizeDocks({undoDock_, contoursDock_, bordersDock_, dashboardDock_}, {150, 150, 150, 450}, Qt::Horizontal);
    DoUpdateActions();
}

// Stores everything the next start reads back. The browsers come first, because saveState must
// record their renumbered names. `preferences_` is used without a test, so the dialog must have
// been built before the window can close.
void Cv10Window::closeEvent(QCloseEvent* event)
{
    SaveGenericBrowsers();
    QSettings& settings = context_.settings.settings();
    settings.setValue(QStringLiteral("MainWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("MainWindowState"), saveState(0));
    SaveWindowState(context_, QStringLiteral("MainWindowState"), *this);
    settings.setValue(QString::fromLatin1(CRollOfSettings::kItemStatesKey), panel_->SaveItemStates());
    // The dialog's state is saved while it is still as the user left it; closing it comes after.
    SaveWindowState(context_, QStringLiteral("PreferencesDialogState"), *preferences_);
    preferences_->close();
    QMainWindow::closeEvent(event);
}

} // namespace ov::app
