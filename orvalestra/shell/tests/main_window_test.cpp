/*
 * Drives the whole main window from StartUp onwards on a temporary data root, with printers
 * described in a small configuration file. The fixture owns the settings store, the context, the
 * printer table and a clock that stands still unless a test moves it; a test writes the printers,
 * makes a window, starts it and then works through its actions, panel and scene. Pictures open,
 * pixels turn and jobs print in the background, so tests run the event loop until a condition
 * holds before they check it. To check what survives a run, a test lets one window end, rebuilds
 * the store from its file and makes another window on it.
 */
#include "../../colour/tests/profile_fixtures.h"
#include "canvas/ui/bg_frame_outline.h"
#include "canvas/ui/canvas_page_items.h"
#include "canvas/ui/canvas_templates.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/print_action.h"
#include "canvas/ui/region_commands.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/relayout_pictures.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_filler.h"
#include "canvas/ui/scale_properties.h"
#include "colour/records/media_names_for_model.h"
#include "colour/ui/add_fav_profile_dlg.h"
#include "colour/ui/local_profiles_widget.h"
#include "formats/printer_types.h"
#include "formats/queue_files.h"
#include "import/model/opening_thread.h"
#include "import/ui/console_pdf_window.h"
#include "import/ui/folders_browser.h"
#include "layout/model/clipboard/layout_clipboard.h"
#include "layout/model/templates/layout_templates.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "layout/ui/templates/templates_wnd.h"
#include "platform/paths.h"
#include "printing/model/layout_job.h"
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "printing/records/printer_table.h"
#include "printing/ui/print_setup_chooser.h"
#include "printing/ui/printer_selector.h"
#include "printing/ui/rebuild_dialog.h"
#include "shell/model/layout_stores.h"
#include "shell/ui/fit_to_margins_dialog.h"
#include "shell/ui/generic_browser_dock.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ov_application.h"
#include "shell/ui/panel/annotation_chooser.h"
#include "shell/ui/panel/item_header.h"
#include "shell/ui/panel/profiles_chooser.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "tests/support/qt/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "tools/meta_methods.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplashScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUndoView>
#include <QWheelEvent>
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace ov::app {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The order of the two printers counts: the tests expect Epson3880 at index 0, which is also the
// fallback for a stored name that no longer exists, and Epson9900 at index 1.
constexpr const char* kEpson3880 =
    "FILTER:tifraster:TIFF:tif\nFILTER:jpgraster:JPEG:jpg\nFILTER:pngraster:PNG:png\nFILTER:pdfraster:PDF:pdf\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n"
    "PRINTER:127.0.0.1:Epson9900:Epson9900:127.0.0.1/9100:epson9900:spool/jobclient -p Epson9900:compress:NONE\n";

// Qt numbers a class's methods in the order of their declaration, with the signals before the
// slots. The comparison is by position, so a slot that is moved, renamed or given another
// parameter fails here just like a missing one.
TEST(ShellMetaObjects, TheWindowsSignalsAndSlotsKeepTheirOrderAndParameters)
{
    std::vector<std::string> expected = {
        "signal SignalCheckForUpdates()",
        "OnLocalProfilesGathered()",
        "RespondToStatusBarProgress(int inPercent)",
        "RespondToThreadError(QString inStr)",
        "DoUpdateActions()",
        "SlotToAddRegion(CImageDescription inImage)",
        "SlotToSpawnSeparation(Cv10Region* inRefRegion, CImageDescription inImage, int index, QString name, "
        "QByteArray planeBytes, SSeparationParams sepParams, SWhiteUCParams whiteUCParams)",
        "SlotToAssignBorder(Cv10Region* inTargetRegion, CImageDescription inImage, bool inDoPropagate)",
        "SlotRegionAcceptBackground(ThreadData_AddBackground* inAddBackgr, CImageDescription inImage)",
        "SlotDeployTemplate(CImageDescription inImage, bool ensureVisible)",
        "SlotUnitsChanged()",
    };
    const char* const private_slots[] = {"about()",
                                         "OnViewTools()",
                                         "OnViewProperties()",
                                         "OnViewRegionsPaneVisible()",
                                         "OnViewRegionsPaneDockable()",
                                         "OnViewBordersBrowserVisible()",
                                         "OnViewBordersBrowserDockable()",
                                         "OnViewContoursBrowserVisible()",
                                         "OnViewContoursBrowserDockable()",
                                         "OnViewDashboardVisible()",
                                         "OnViewDashboardDockable()",
                                         "OnViewMode(int inMode)",
                                         "OnCopy()",
                                         "OnPaste()",
                                         "OnCorrection(int inType)",
                                         "OnAdd(int inType)",
                                         "OnBackground(int inType)",
                                         "OnTroubleshooting()",
                                         "OnManual()",
                                         "OnDownloadContent()",
                                         "OnSupportClient()",
                                         "OnMousePos(QPoint inPt)",
                                         "OnZoomIn()",
                                         "OnZoomOut()",
                                         "OnAddPage()",
                                         "OpenRecentFile()",
                                         "OnFileOpen()",
                                         "OnFilePrint()",
                                         "OnFileRebuild()",
                                         "OnFileListen()",
                                         "OnDisableListen()",
                                         "OnFileSaveSnapshot()",
                                         "OnFileLoadSnapshot()",
                                         "OnPreferences()",
                                         "OnEditTemplates()",
                                         "OnCheckForUpdates()",
                                         "OnPagesLayoutChange(uint32_t inMask)",
                                         "SaveColorCorr()",
                                         "LoadColorCorr()",
                                         "ResetWindows()",
                                         "OnSaveLayoutScheme()",
                                         "OnLaunchQueuedeck()",
                                         "DisableUI(bool doDisable)",
                                         "OnPrintJobSubmitted()",
                                         "OnAddGenericBrowser()",
                                         "OnCloseGenericBrowser()",
                                         "SaveGenericBrowsers()",
                                         "RestoreGenericBrowsers()"};
    // The helper's texts mark private slots with a prefix. Adding it here keeps the table above
    // readable and puts the private slots after the public ones, the order in which they are
    // expected.
    for (const char* slot : private_slots)
        expected.push_back(std::string("private ") + slot);
    EXPECT_THAT(Methods(Cv10Window::staticMetaObject), ElementsAreArray(expected));
    EXPECT_STREQ(Cv10Window::staticMetaObject.superClass()->className(), "QMainWindow");

    EXPECT_THAT(Methods(CGenericBrowserDock::staticMetaObject), ElementsAre("signal OnBeingClosed()"));
    EXPECT_STREQ(CGenericBrowserDock::staticMetaObject.superClass()->className(), "QDockWidget");
    // An empty matcher list means that the class declares no signals or slots of its own; those it
    // inherits are not listed.
    EXPECT_THAT(Methods(C_OV_Application::staticMetaObject), ElementsAre());
    EXPECT_STREQ(C_OV_Application::staticMetaObject.superClass()->className(), "QApplication");
}

TEST(ShellMetaObjects, TheOpeningThreadsValuesTravelByTheirNames)
{
    // A queued call between threads finds its argument types by name at run time, and a name that
    // is not registered cannot be delivered. The pointer types are names of their own, so
    // "Cv10Region*" needs its own registration.
    RegisterShellTypes();
    for (const char* name :
         {"CImageDescription", "SSeparationParams", "SWhiteUCParams", "Cv10Region*", "ThreadData_AddBackground*"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

/// A grey picture of 10 pixels an inch, as the opening thread would describe it: by default 4 × 3 inches.
CImageDescription grey_picture(int columns = 40, int rows = 30, char level = 90,
                               const QString& path = QStringLiteral("/pictures/p.png"))
{
    CImageDescription picture;
    picture.valid = 1;
    // Preview and full picture get the same size, so no scaling comes between them. With 40 x 30
    // pixels at 10 an inch the picture measures 4.0 x 3.0 inches.
    picture.previewColumns = picture.pixelColumns = columns;
    picture.previewRows = picture.pixelRows = rows;
    picture.widthInches = columns / 10.0;
    picture.heightInches = rows / 10.0;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    // Three channels of one byte: 40 x 30 pixels need 3600 bytes. All hold the same level, which
    // makes the picture grey. No file is written at filePath; the pixels are carried here.
    picture.previewPixels = QByteArray(columns * rows * 3, level);
    picture.filePath = path;
    return picture;
}

/// A window on a store of its own, in a data root of its own with the printers that a test writes.
class MainWindow : public testing::Test {
protected:
    MainWindow() { RegisterShellTypes(); }

    // Turns the splash off and supplies the fixture's clock unless the test brought its own. The
    // clock captures this fixture, so the window must not outlive it. A test about the splash has
    // to build its window directly, as this method overrides the option.
    std::unique_ptr<Cv10Window> Make(Cv10Window::Options options = {})
    {
        options.splash = false;
        if (!options.clock)
            options.clock = [this] { return now_; };
        return std::make_unique<Cv10Window>(context_, printers_, std::move(options));
    }
    /// Rebuilds the store from its file, as the next run does.
    void Reload()
    {
        // The old store is destroyed before the new one reads the file. With the assignment alone,
        // the new store would be built while the old one still existed, and anything that the old
        // one writes as it ends would come too late to be read.
        store_.reset();
        store_ = std::make_unique<CGlobalSettings>(files_);
        // The context was built on the store that has just gone, so it is ended and built again in
        // the same storage. Windows made earlier must have ended before Reload is called, since
        // they were given this same context.
        context_.~ProgramContext();
        new (&context_) ProgramContext{.settings = *store_, .screens = screens_, .layout_stores = &stores_};
    }
    void Printers(const char* config = kEpson3880) { root_.write("ov_config", config); }
    // Creates the folder with its parents below the data root and returns its path, so that a
    // browser can be pointed at a folder that exists.
    QString Folder(const char* name)
    {
        const auto path = root_ / "folders" / name;
        std::filesystem::create_directories(path);
        return QString::fromStdString(path.string());
    }

    test::TempDataRoot root_;
    test::TempDir dir_;
    // The order of these members is the order in which they are built: the folder, the file path
    // in it, the store on that path, the context on the store. They are destroyed the other way
    // round.
    SettingsFiles files_{.current = QString::fromStdString((dir_ / "store.ini").string())};
    std::unique_ptr<CGlobalSettings> store_ = std::make_unique<CGlobalSettings>(files_);
    CScreenInfo screens_;
    LayoutStores stores_;
    ProgramContext context_{.settings = *store_, .screens = screens_, .layout_stores = &stores_};
    PrinterTable printers_;
    // The clock's time in milliseconds. It stays at 0 unless a test sets it, so the time a test
    // really takes has no effect on what the window measures with this clock.
    qint64 now_ = 0;
};

TEST_F(MainWindow, WithoutPrintersStartUpShowsTheReadersTextAndNoWindow)
{
    // No call to Printers() comes first, so there is no printer to be found. StartUp then has to
    // return false after a single box, without showing the window or counting it as started.
    const auto window = Make();
    test::MessageBoxes boxes;
    EXPECT_FALSE(window->StartUp({"Orvalestra"}));
    const std::vector<std::string> shown = boxes.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], testing::StartsWith("Configuration error. No installed printers found.: "));
    // The size check demands at least one character after the fixed text, so a box that gives the
    // heading but no reason fails.
    EXPECT_GT(shown[0].size(), std::string("Configuration error. No installed printers found.: ").size())
        << "the reader says what is wrong";
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Started());
}

TEST_F(MainWindow, StartUpQueriesTheStoredPrinterOrTheFirstAndOpensTheCommandLine)
{
    Printers();
    // The stored name belongs to no configured printer. StartUp is expected to fall back to index
    // 0 instead of failing.
    store_->SetCurrentPrinter("Removed");
    const QString a = QString::fromStdString((root_ / "a.tif").string());
    const QString b = QString::fromStdString((root_ / "b.jpg").string());
    const QString c = QString::fromStdString((root_ / "c.pdf").string());
    // This file is never created. Its name on the command line must give one message box and must
    // not keep the files before it from opening.
    const QString gone = QString::fromStdString((root_ / "gone.png").string());
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The converters know a picture by its bytes, whatever its name says.
    ASSERT_TRUE(picture.save(a, "PNG"));
    ASSERT_TRUE(picture.scaled(120, 240).save(b, "JPEG"));
    {
        // The block ends the painter and then the writer, which completes the PDF. Without it the
        // file could still be unfinished when StartUp opens it.
        QPdfWriter pdf(c);
        QPainter painter(&pdf);
        painter.drawText(100, 100, QStringLiteral("page"));
    }

    bool scanned = false;
    // The given callback takes the place of the profile scan, and its flag shows below that
    // StartUp really ran it.
    const auto window = Make({.profileScan = [&scanned] { scanned = true; }});
    test::MessageBoxes boxes;
    ASSERT_TRUE(window->StartUp({"Orvalestra", a, b, c, gone}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 0) << "a printer that is gone gives the first";
    ASSERT_NE(window->Panel().Header(0), nullptr);
    EXPECT_EQ(window->Panel().Header(0)->Description(), "Epson3880");
    ASSERT_NE(window->Panel().Profiles(), nullptr);
    EXPECT_FALSE(window->Panel().Row(2)->isHidden()) << "the printer profile row of an ordinary printer";
    EXPECT_THAT(window->SplashMessages(),
                ElementsAre("Reading configuration..", "Polling the driver...", "Gathering local profiles..."));

    EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("gone.png")));
    // Four files were named but two regions are expected: the PDF goes to the PDF browser and the
    // absent file to the message box. The wait is needed because files open in the background
    // after StartUp has returned.
    ASSERT_TRUE(test::process_until([&] { return window->Scene().Regions().size() == 2; }));
    EXPECT_EQ(window->Scene().Regions()[0]->State().source.description.filePath, a);
    EXPECT_EQ(window->Scene().Regions()[1]->State().source.description.filePath, b);
    EXPECT_EQ(window->Scene().PageLayout().PageCount(), 1);
    ASSERT_NE(window->PdfBrowser(), nullptr);
    EXPECT_TRUE(scanned);
    EXPECT_TRUE(test::process_until([&] { return window->Panel().isEnabled(); }))
        << "the panel shows the stored settings once the scan has reported";
}

TEST_F(MainWindow, ADrawingOpensAtItsOwnSizeAndOneThatDoesNotLoadSaysWhy)
{
    Printers();
    const QString drawing = QString::fromStdString((root_ / "drawing.svg").string());
    const QString broken = QString::fromStdString((root_ / "broken.svg").string());
    // The size comes from the width and height attributes, 4 by 3 inches, and not from the viewBox
    // of 400 x 300 units. The root element of the second drawing is never closed, so it cannot be
    // parsed.
    root_.write("drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4in' height='3in' viewBox='0 0 400 300'>"
                               "<rect x='20' y='20' width='160' height='110' fill='#2060c0'/></svg>");
    root_.write("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'");
    const auto window = Make();
    test::MessageBoxes boxes;
    ASSERT_TRUE(window->StartUp({"Orvalestra", drawing, broken}));
    EXPECT_THAT(boxes.await(), ElementsAre(AllOf(HasSubstr("broken.svg"), HasSubstr("it is no SVG drawing"))));
    ASSERT_TRUE(test::process_until([&] { return window->Scene().Regions().size() == 1; }));
    const Cv10Region& region = *window->Scene().Regions()[0];
    EXPECT_DOUBLE_EQ(region.State().placement.naturalWidth, 4.0);
    EXPECT_DOUBLE_EQ(region.State().placement.naturalHeight, 3.0);
}

TEST_F(MainWindow, APictureThatDoesNotOpenIsRefusedWithTheConvertersReason)
{
    Printers();
    const QString whole = QString::fromStdString((root_ / "whole.jpg").string());
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(whole, "JPEG"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first third of a sound JPEG keeps a valid beginning, so the decoder starts and then runs
    // out of data. The empty file fails for another reason, and each must be told with its own.
    root_.write("cut.jpg", bytes.left(bytes.size() / 3).toStdString());
    root_.write("empty.jpg", "");
    const auto window = Make();
    test::MessageBoxes boxes;
    ASSERT_TRUE(window->StartUp({"Orvalestra", QString::fromStdString((root_ / "cut.jpg").string()),
                                 QString::fromStdString((root_ / "empty.jpg").string())}));
    std::vector<std::string> shown = boxes.await();
    // take() empties the list of boxes shown, so each pass adds the new ones to those already
    // collected. The two files may fail in either order, hence the unordered comparison below.
    ASSERT_TRUE(test::process_until([&] {
        for (std::string& text : boxes.take())
            shown.push_back(std::move(text));
        return shown.size() >= 2;
    }));
    EXPECT_THAT(shown,
                testing::UnorderedElementsAre(AllOf(HasSubstr("cut.jpg"), HasSubstr("Premature end of input file")),
                                              AllOf(HasSubstr("empty.jpg"), HasSubstr("the file is empty"))));
    for (const std::string& text : shown)
        EXPECT_THAT(text, testing::Not(HasSubstr("illegal characters"))) << "a guess in place of the reason";
    EXPECT_TRUE(window->Scene().Regions().isEmpty());
}

TEST_F(MainWindow, AGatewayThatDoesNotAnswerEndsStartUp)
{
    // The printer is configured, so reading the file succeeds; the failure comes later, when its
    // gateway program cannot be run. The result must be the same as without a printer: one box,
    // false, and no window.
    Printers("PRINTER:127.0.0.1:Broken:Broken:127.0.0.1/9100:no_such_gateway:x:compress:NONE\n");
    const auto window = Make();
    test::MessageBoxes boxes;
    EXPECT_FALSE(window->StartUp({"Orvalestra"}));
    EXPECT_EQ(boxes.take().size(), 1u);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, TheSplashStaysFiveSecondsFromItsAppearance)
{
    Printers();
    struct Case {
        qint64 startUpMs;
        bool goneAtOnce;
    };
    // With 1200 ms on the clock when StartUp returns the splash must still be there; with 4500 ms
    // it must already be gone. The clock alone decides, so the test does not wait for real time to
    // pass.
    for (const Case& c : {Case{1200, false}, Case{4500, true}}) {
        now_ = 0;
        Cv10Window::Options options;
        options.clock = [this] { return now_; };
        // The scan sets the clock as well, so the time holds during StartUp too. The window was
        // built while now_ was 0, which makes startUpMs the time since the splash appeared.
        options.profileScan = [this, c] { now_ = c.startUpMs; };
        auto window = std::make_unique<Cv10Window>(context_, printers_, options);
        ASSERT_NE(window->Splash(), nullptr);
        now_ = c.startUpMs;
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        EXPECT_EQ(window->Splash() == nullptr, c.goneAtOnce) << c.startUpMs;
        EXPECT_EQ(window->SplashMessages().first(), "Reading configuration..");
    }
}

TEST_F(MainWindow, TheActionRuleWithoutARegionAndTheDocksThatFollowTheirActions)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    // With no region on the page there is nothing to copy or correct. Another test adds a region
    // and expects the save action to become available and the load action to lose the word
    // "Default" from its text.
    for (const char* name : {"actionCopy", "actionTone", "actionGamut", "actionBoundary", "actionGalleryWrap",
                             "actionSaveColorCorr", "actionPaste"})
        EXPECT_FALSE(window->Action(name)->isEnabled()) << name;
    EXPECT_EQ(window->Action("actionLoadColorCorr")->text(), "Load Default Color Correction Data...");
    // The manuals are offered only where the installation holds them.
    for (const auto& [name, file] : {std::pair{"actionManual", "Tarsh_Manual.pdf"},
                                     std::pair{"actionTroubleshooting", "Orvalestra_Troubleshooting_Linux.pdf"}})
        EXPECT_EQ(window->Action(name)->isEnabled(), std::filesystem::is_regular_file(GetProgramsFolder() / file))
            << name;
    for (const char* name : {"actionOpen", "actionExit", "actionAbout", "actionZoomIn", "actionAddBrowser",
                             "actionResetWindows", "actionLaunchQueuedeck", "actionLoadColorCorr"})
        EXPECT_TRUE(window->Action(name)->isEnabled()) << name;

    // The action sets the areas where the dock may be attached. Unchecked, it leaves none, so the
    // dock can only float; checked, it gives the left and right sides.
    window->Action("actionDashboardDockable")->setChecked(false);
    EXPECT_EQ(window->DashboardDock().allowedAreas(), Qt::NoDockWidgetArea);
    window->Action("actionDashboardDockable")->setChecked(true);
    EXPECT_EQ(window->DashboardDock().allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Switching off and on again is not a return to the start: the dock was built with the bottom
    // area too, and afterwards only left and right are allowed.
    window->Action("actionBordersDockable")->setChecked(false);
    window->Action("actionBordersDockable")->setChecked(true);
    EXPECT_EQ(window->BordersDock().allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)
        << "the bottom area of construction is not offered again";

    // The link runs both ways: checking the action shows the dock, and closing the dock by its own
    // means must clear the check mark. Otherwise the next click on the action would seem to do
    // nothing.
    window->Action("actionBordersVisible")->setChecked(true);
    ASSERT_TRUE(test::process_until([&] { return window->BordersDock().isVisible(); }));
    window->BordersDock().close();
    EXPECT_TRUE(test::process_until([&] { return !window->Action("actionBordersVisible")->isChecked(); }));

    window->setDisabled(false);
    // After the stop action the view and the menu bar must be usable.
    window->Action("actionStop")->trigger();
    EXPECT_TRUE(window->View().isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
}

TEST_F(MainWindow, UpdatesAndRemoteSupportAreOfferedOnlyWhereTheInstallationNamesThem)
{
    Printers();
    {
        // The variable names a file that does not exist, so neither service is configured. The
        // actions are checked without StartUp, which shows that the constructor has already
        // settled their state.
        const test::ScopedEnv none("OV_NETWORK_SETTINGS", (dir_ / "none.ini").string());
        const auto window = Make();
        EXPECT_FALSE(window->Action("actionCheckForUpdates")->isEnabled());
        EXPECT_FALSE(window->Action("actionSupportClient")->isEnabled());
    }
    // Each section supplies an address and a key, and the Name entry becomes part of the menu
    // text: "Helpdesk" gives "Helpdesk client...". The variable must be set before the window is
    // made.
    const auto settings = dir_.write("network.ini", "[Updates]\nAddress=http://127.0.0.1:1/feed\nPublicKey=KEY\n"
                                                    "[RemoteSupport]\nAddress=http://127.0.0.1:1/tool\n"
                                                    "PublicKey=KEY\nName=Helpdesk\n");
    const test::ScopedEnv named("OV_NETWORK_SETTINGS", settings.string());
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_TRUE(window->Action("actionCheckForUpdates")->isEnabled());
    EXPECT_TRUE(window->Action("actionSupportClient")->isEnabled());
    EXPECT_EQ(window->Action("actionSupportClient")->text(), "Helpdesk client...");
}

/// The ids of the queue viewers that run in this data root.
std::vector<int> QueueViewersIn(const std::filesystem::path& root)
{
    // Walks /proc and keeps the processes named "queuedeck" whose environment holds this data
    // root. Viewers started by the user or by a test in another root have a different entry and
    // are not counted.
    std::vector<int> found;
    const std::string mark = "ZEDIDIRI=" + root.string();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        // Folders of processes have names made of digits alone; the rest of /proc, such as "self"
        // or "meminfo", is passed over.
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        QFile comm(QString::fromStdString((entry.path() / "comm").string()));
        QFile environ(QString::fromStdString((entry.path() / "environ").string()));
        // A process can end between the listing and the opening, and another user's environment
        // cannot be read. Both cases are skipped. The name in comm ends with a newline, hence
        // trimmed().
        if (!comm.open(QIODevice::ReadOnly) || !environ.open(QIODevice::ReadOnly) ||
            comm.readAll().trimmed() != "queuedeck")
            continue;
        // The entries of environ are separated by zero bytes. Comparing whole entries keeps a root
        // such as /tmp/a from matching /tmp/ab.
        if (environ.readAll().split('\0').contains(QByteArray::fromStdString(mark)))
            found.push_back(std::stoi(pid));
    }
    return found;
}

/// The processes that this one started and that have not ended, by their /proc entries.
std::set<int> RunningChildren()
{
    std::set<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "stat");
        // If the process has ended meanwhile the text is empty. rfind then gives npos, adding 1
        // wraps it to 0, and the substring is empty; the reading below fails and the process is
        // not counted.
        const std::string stat{std::istreambuf_iterator<char>(file), {}};
        // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
        std::istringstream rest(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
        char state = 0;
        int parent = 0;
        // From "812 (a) b) S 40 ..." the part after the last parenthesis gives state S and parent
        // 40. State Z is a process that has ended but has not been waited for, so it does not
        // count as running.
        if (rest >> state >> parent && parent == ::getpid() && state != 'Z')
            found.insert(std::stoi(pid));
    }
    return found;
}

TEST_F(MainWindow, TheQueueButtonStartsOneQueueViewer)
{
    if (!std::filesystem::exists(test::product_dir() / "queuedeck"))
        FAIL() << "queuedeck is not built";
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    // The first viewer comes from the panel's button, the second request below from the menu
    // action. Both ways must lead to the same single viewer.
    window->Panel().QueueButton().click();
    ASSERT_TRUE(test::eventually([&] { return QueueViewersIn(root_.path()).size() == 1; }));
    // The second viewer sees the first and ends at once. It is started before the action returns, so it is among the
    // children that came with it, unless it has already ended.
    const std::set<int> before = RunningChildren();
    window->Action("actionLaunchQueuedeck")->trigger();
    std::set<int> started;
    // The difference of the two snapshots holds the children that appeared with the action.
    // set_difference needs sorted input, which std::set provides.
    std::ranges::set_difference(RunningChildren(), before, std::inserter(started, started.end()));
    // Any other child that the window started meanwhile has become a program of its own.
    const auto name_of = [](const std::string& pid) {
        std::ifstream file("/proc/" + pid + "/comm");
        std::string name;
        std::getline(file, name);
        return name;
    };
    // Between fork and exec a child still bears the name of this test program. Such a child may
    // yet become the second viewer, so the wait goes on until no new child has either name.
    const std::string own_name = name_of("self");
    EXPECT_TRUE(test::eventually([&] {
        const std::set<int> running = RunningChildren();
        return std::ranges::none_of(started, [&](int pid) {
            const std::string name = name_of(std::to_string(pid));
            return running.contains(pid) && (name == "queuedeck" || name == own_name);
        });
    })) << "the second viewer still runs";
    EXPECT_EQ(QueueViewersIn(root_.path()).size(), 1u);
    // The first viewer is still running in this data root and is ended here, so that it does not
    // outlive the test.
    test::end_processes_in(root_.path());
}

TEST_F(MainWindow, APrintToAFileSaysWhereTheFileWentOnceTheJobHasPrinted)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const std::filesystem::path earlier = root_.write("prints/earlier.tif", "an earlier print");
    // The file is dated an hour back. It lies in the folder where the job prints, and the message
    // must not name it as the job's result.
    std::filesystem::last_write_time(earlier, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // As the server leaves it: queued, and first in its queue.
    root_.write("spool/printers/Epson3880/reqs/d-7", "JOBNAME:balloons_tif\n");
    window->JobQueued("Epson3880", 7, root_ / "prints");
    // Collects the visible message boxes below the window as "title: text". It reads them without
    // closing them, so it can be called again and again while waiting.
    const auto told = [&] {
        QStringList texts;
        for (const QMessageBox* box : window->findChildren<QMessageBox*>())
            if (box->isVisible())
                texts << box->windowTitle() + ": " + box->text();
        return texts;
    };
    // Nothing is expected to happen here, so there is no condition to wait for. qWait keeps the
    // event loop running, which gives a message shown too early the time to appear.
    QTest::qWait(1500);
    EXPECT_THAT(told(), testing::IsEmpty()) << "the job has not printed yet";

    // The gateway writes the file, then the scheduler keeps the job among the saved ones.
    const std::filesystem::path printed = root_.write("prints/balloons_tif.tif", "the print");
    root_.write("spool/printers/Epson3880/saved/d-7", "JOBNAME:balloons_tif\n");
    std::filesystem::remove(root_ / "spool/printers/Epson3880/reqs/d-7");
    ASSERT_TRUE(test::process_until([&] { return !told().isEmpty(); }));
    EXPECT_THAT(told(), ElementsAre(QString("Printed: The job has printed to %1.").arg(printed.c_str())));
}

TEST_F(MainWindow, ZoomAndTheRulersFollowTheView)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const double fitted = window->View().ZoomFactor();
    window->Action("actionZoomIn")->trigger();
    window->Action("actionZoomIn")->trigger();
    // One step is a factor of 1.25, so two steps give 1.25 x 1.25 = 1.5625 and one step back gives
    // 1.25. The fitted zoom is the base because it depends on the window's size.
    EXPECT_DOUBLE_EQ(window->View().ZoomFactor(), fitted * 1.5625);
    EXPECT_DOUBLE_EQ(window->View().transform().m11(), fitted * 1.5625);
    window->Action("actionZoomOut")->trigger();
    EXPECT_DOUBLE_EQ(window->View().ZoomFactor(), fitted * 1.25);
    // The scene has 1000 units to the inch, so 1000 times the zoom is the number of pixels in an
    // inch, from which ScaleFor picks the ruler's divisions.
    EXPECT_EQ(window->HorizontalRuler().Scale(), ScaleFor(1000 * fitted * 1.25));
}

TEST_F(MainWindow, TheRulersMarkThePointerAndTheirCornerSetsThePageGrid)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    QWidget& viewport = *window->View().viewport();
    // The event is sent straight to the viewport, so its position is already in the view's own
    // pixels: x = 120 must appear on the horizontal ruler and y = 80 on the vertical one.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 80), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &move);
    EXPECT_EQ(window->HorizontalRuler().Marker(), 120);
    EXPECT_EQ(window->VerticalRuler().Marker(), 80);

    // A drag out of the corner draws a grid of pages; its release lays the pages out so.
    ASSERT_EQ(window->Scene().PageLayout().PageCount(), 1);
    QWidget& corner = window->RulerCorner();
    // Sends one synthetic mouse event to the corner. `held` is the set of buttons still down after
    // the event, so the release passes NoButton although the left button caused it.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&corner, &event);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 150}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 150}, Qt::NoButton);
    // How many pages the drag covers depends on the window and its zoom, so the test fixes no
    // number. It demands more than one page, and that the count and the dock's title agree with
    // columns times rows.
    const int pages = window->Scene().PageLayout().Columns() * window->Scene().PageLayout().Rows();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(window->Scene().PageLayout().PageCount(), pages);
    EXPECT_THAT(window->PagesDock().windowTitle().toStdString(),
                HasSubstr(QStringLiteral("Pages: %1 total").arg(pages).toStdString()));
}

TEST_F(MainWindow, ThePreferencesOpenWithoutBlockingAndAChangeOfUnitsReachesTheRulers)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    ASSERT_TRUE(window->Action("actionPreferences")->isEnabled());
    window->Action("actionPreferences")->trigger();
    EXPECT_TRUE(window->Preferences().isVisible());
    EXPECT_FALSE(window->Preferences().isModal());

    // The signal carries no value, so the unit has to be in the store before it is emitted. A
    // centimetre is 1000 / 2.54, or about 394 scene units, which gives the ruler's new scale.
    store_->Preferences.MeasurementUnits = static_cast<int>(DisplayUnit::Centimetres);
    emit window->Preferences().SignalUnitsChanged();
    EXPECT_EQ(window->HorizontalRuler().Scale(), ScaleFor(1000 / 2.54 * window->View().ZoomFactor()));
    // The values are written as they are chosen; Close only closes, and the dialog opens again as it was.
    test::click(window->Preferences(), "Close");
    EXPECT_FALSE(window->Preferences().isVisible());
    window->Action("actionPreferences")->trigger();
    EXPECT_TRUE(window->Preferences().isVisible());
    EXPECT_EQ(store_->Preferences.MeasurementUnits, static_cast<int>(DisplayUnit::Centimetres));

    // Closing the main window must take the open, non-modal preferences with it and leave a group
    // for the dialog's state in the settings.
    window->close();
    EXPECT_FALSE(window->Preferences().isVisible());
    EXPECT_TRUE(store_->settings().childGroups().contains("PreferencesDialogState"));
}

TEST_F(MainWindow, TheHiddenPreferencesShowTheNewPrintersParameters)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    ASSERT_FALSE(window->Preferences().isVisible());
    window->Panel().SelectPrinterSettingsByName("Epson9900");
    // PrintSetup holds the values of the current printer, so this 120 belongs to the Epson9900. It
    // must disappear with the change to the other printer and return with the change back.
    store_->PrintSetup.BlackPoint = 120;
    window->Panel().SelectPrinterSettingsByName("Epson3880");
    const int first = store_->PrintSetup.BlackPoint;
    // If both printers had the same shadow point, the checks on the slider would pass without
    // anything having followed the change.
    ASSERT_NE(first, 120);
    EXPECT_EQ(window->Preferences().ShadowSlider().Value(), first);
    window->Panel().SelectPrinterSettingsByName("Epson9900");
    EXPECT_EQ(window->Preferences().ShadowSlider().Value(), 120);
}

TEST_F(MainWindow, TheStatusBarFollowsAQueuedJobWhileTheSchedulerPrintsIt)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    // The printer's folder must exist before the queue and status records are written into it.
    std::filesystem::create_directories(root_ / "spool/printers/Epson3880");
    const QueueFolder queue("Epson3880");
    root_.write("spool/printers/Epson3880/reqs/d-3", "JOBNAME:harbour\n");
    put_que(queue, {3});
    // The bar shares its length between processing and printing. A processed job fills the first
    // half and 40 percent printed adds 20, so 50 + 40 / 2 = 70 is awaited below.
    put_que_status(queue, {.enabled = true, .state = PrinterStatusRecord::kPrinting, .job_number = 3, .percent = 40});
    window->JobQueued("Epson3880", 3, {});
    // Processed, and 40 % of it printed.
    EXPECT_TRUE(test::process_until([&] { return window->Progress().value() == 70; })) << window->Progress().value();
    // The file among the saved jobs marks the end of the job. An emptied QProgressBar may stand at
    // 0 or, after a reset, at -1, which is why the test asks for less than 1.
    root_.write("spool/printers/Epson3880/saved/d-3", "JOBNAME:harbour\n");
    EXPECT_TRUE(test::process_until([&] { return window->Progress().value() < 1; })) << "printed, the bar empties";
}

TEST_F(MainWindow, ThePageGridMaskSubmittedJobsAndFilesBeforeTheStart)
{
    Printers();
    const auto window = Make();
    const QString picture = QString::fromStdString((root_ / "early.png").string());
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(picture, "PNG"));
    // StartUp has not run yet, so this request must be dropped and not kept for later. The fixed
    // half second after the start gives a picture opened by mistake the time to appear.
    window->OpenFile(picture);
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_TRUE(window->Scene().Regions().isEmpty()) << "a request before the start is not opened";

    // The low byte holds the columns, the next byte the rows, and bit 16 says that pages run down
    // the columns first: 2 + 768 + 65536 = 66306 means 2 columns, 3 rows, column by column.
    const std::uint32_t mask = 2 | (3 << 8) | (1 << 16);
    // The slot is private, so it is called through the meta-object. The type is matched by its
    // spelling, and uint32_t must be written just as in the slot's declaration.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "OnPagesLayoutChange", Q_ARG(uint32_t, mask)));
    EXPECT_EQ(window->Scene().PageLayout().Columns(), 2);
    EXPECT_EQ(window->Scene().PageLayout().Rows(), 3);
    EXPECT_TRUE(window->Scene().PageLayout().ColumnMajor());

    window->OpenFile(picture);
    ASSERT_TRUE(test::process_until([&] { return window->Scene().Regions().size() == 1; }));
    // A job's progress shows in the status bar as well as in its dialog, until the job ends.
    window->ReportPrintingProgress(7, 40);
    EXPECT_EQ(window->Progress().value(), 40);
    window->PrintJobEnded(7);
    EXPECT_LT(window->Progress().value(), 1);
    // The same call has two outcomes: with the preference off the region stays, with
    // ClearPagesAfterPrint on the scene is empty afterwards.
    window->JobsSubmitted();
    EXPECT_EQ(window->Scene().Regions().size(), 1u) << "the layout stays unless the preference clears it";
    store_->Preferences.ClearPagesAfterPrint = true;
    window->JobsSubmitted();
    EXPECT_TRUE(window->Scene().Regions().isEmpty());
}

TEST_F(MainWindow, RecentFilesFillTheFileMenu)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    for (const auto& action : window->RecentFileActions())
        EXPECT_FALSE(action->isVisible());
    // Five entries are kept, the newest first. After six files the list is 6, 5, 4, 3, 2 and file
    // 1 has dropped out; opening 3 again moves it to the front, giving 3, 6, 5, 4, 2 without a
    // duplicate.
    for (const char* path : {"/p/1.tif", "/p/2.tif", "/p/3.tif", "/p/4.tif", "/p/5.tif", "/p/6.tif", "/p/3.tif"})
        window->AddRecentFile(path);
    QStringList texts;
    for (const auto& action : window->RecentFileActions())
        texts << action->text();
    EXPECT_THAT(texts, ElementsAre("&1 3.tif", "&2 6.tif", "&3 5.tif", "&4 4.tif", "&5 2.tif"));
    // The menu text shows only the number and the file name, so the full path has to travel in the
    // action's data.
    EXPECT_EQ(window->RecentFileActions()[1]->data().toString(), "/p/6.tif");
}

TEST_F(MainWindow, GenericBrowsersComeBackInOrderOnceAfterAnOrderlyClose)
{
    Printers();
    const QString a = Folder("A");
    const QString b = Folder("B");
    const QString c = Folder("C");
    {
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        for (const QString& folder : {Folder("X"), a, b, c}) {
            window->Action("actionAddBrowser")->trigger();
            // A new browser is added at the end of the list, so the last index is the one just
            // made.
            window->GenericBrowser(static_cast<int>(window->GenericBrowserDocks().size()) - 1).SetRootFolder(folder);
        }
        // The browser on folder X is closed, which leaves A, B and C at the indexes 0, 1 and 2.
        // The events are processed before counting because the dock's removal need not finish
        // within close().
        window->GenericBrowserDocks().first()->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(window->GenericBrowserDocks().size(), 3);
        // Each browser keeps its own sizes.
        window->GenericBrowser(0).SetIconSize(30);
        window->GenericBrowser(2).SetIconSize(60);
        window->GenericBrowser(2).SetFontSize(2);
        window->close();
        // After the orderly close the docks are named by their present positions, without a gap
        // for the closed one. Qt recognises docks by object name when it restores a window's
        // state, so the names must match in the next run.
        QStringList names;
        for (QDockWidget* dock : window->GenericBrowserDocks())
            names << dock->objectName();
        EXPECT_THAT(names, ElementsAre("GenericBroserDock_0", "GenericBroserDock_1", "GenericBroserDock_2"));
    }
    Reload();
    // With folder B gone, C moves up to index 1. Its icon size 60 and font size 2 must come along,
    // so the sizes belong to the stored browser and not to its position.
    QDir(b).removeRecursively();
    {
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        ASSERT_EQ(window->GenericBrowserDocks().size(), 2) << "the deleted folder is passed by";
        EXPECT_EQ(window->GenericBrowser(0).CurrentFolder(), a);
        EXPECT_EQ(window->GenericBrowser(1).CurrentFolder(), c);
        EXPECT_EQ(window->GenericBrowser(0).IconSizeFactor(), 30);
        EXPECT_EQ(window->GenericBrowser(1).IconSizeFactor(), 60);
        EXPECT_EQ(window->GenericBrowser(1).FontSizeFactor(), 2);
        // Ends without closing, as a killed program does.
    }
    // The second window ended without close(), and nothing comes back. The stored list therefore
    // serves for one restore and is written again only by an orderly close.
    Reload();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_TRUE(window->GenericBrowserDocks().isEmpty());
}

TEST_F(MainWindow, TheNextWindowShowsItsMenuBarAtOnceAndFitsThePagesBelowIt)
{
    Printers();
    {
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        // The first window closes in order, so the second one starts from a saved arrangement and
        // not from that of a first run.
        window->close();
    }
    Reload();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_TRUE(window->menuBar()->isVisible());
    // The height is taken before pending events run. If the menu bar claimed its space only
    // afterwards, the view would shrink below the height for which the pages had been fitted.
    const int fittedHeight = window->View().height();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->View().height(), fittedHeight) << "the bar took its room after the pages were fitted";
    // The scene's rectangle is mapped to view pixels and compared with the view's size; half a
    // pixel is allowed for rounding.
    const QRectF pages = window->View().transform().mapRect(window->Scene().sceneRect());
    EXPECT_LE(pages.height(), window->View().height() + 0.5);
    EXPECT_LE(pages.width(), window->View().width() + 0.5);
}

TEST_F(MainWindow, AShortSavedStateGivesTheFirstRunsArrangement)
{
    Printers();
    // Both values are filler bytes that hold no real geometry or state. StartUp must notice this
    // and use the first run's arrangement: position 50, 50, with pages and dashboard shown and
    // borders and undo hidden.
    store_->settings().setValue("MainWindowGeometry", QByteArray(40, 'x'));
    store_->settings().setValue("MainWindowState", QByteArray(4, 'x'));
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_TRUE(window->PagesDock().isVisible());
    EXPECT_TRUE(window->DashboardDock().isVisible());
    EXPECT_FALSE(window->BordersDock().isVisible());
    EXPECT_FALSE(window->UndoDock().isVisible());
    EXPECT_FALSE(window->PagesDock().features() & QDockWidget::DockWidgetClosable);
}

TEST_F(MainWindow, TheDockStateAndExpandedRowsReturnWithTheNextWindow)
{
    Printers();
    {
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        // One row is expanded and one dock floats. The next window must show both again, while row
        // 22, which was not touched, has to stay collapsed; otherwise expanding everything would
        // pass as well.
        window->Panel().Row(20)->setExpanded(true);
        window->DashboardDock().setFloating(true);
        window->close();
    }
    Reload();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_TRUE(window->DashboardDock().isFloating());
    EXPECT_TRUE(window->DashboardDock().isVisible());
    EXPECT_TRUE(window->Panel().Row(20)->isExpanded());
    EXPECT_FALSE(window->Panel().Row(22)->isExpanded());
}

TEST_F(MainWindow, PanelNamesUnknownPrintersAndGuardsTemplateModes)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    test::MessageBoxes boxes;
    window->Panel().SelectPrinterSettingsByName("Nowhere");
    EXPECT_THAT(boxes.take(), ElementsAre("Error: Chosen settings do not belong to any of installed printers."));

    // Layout type 3 uses a template, and a printer change is refused while it is active. The check
    // that index and header still show the old printer makes sure that the refusal comes before
    // anything has changed.
    store_->Preferences.LayoutMode = 3;
    window->Panel().SelectPrinterSettingsByName("Epson9900");
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("please switch to non-template mode.")));
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 0);
    EXPECT_EQ(window->Panel().Header(0)->Description(), "Epson3880");

    // With the layout type back at 0 the same call succeeds, and table, header and store all name
    // the new printer.
    store_->Preferences.LayoutMode = 0;
    window->Panel().SelectPrinterSettingsByName("Epson9900");
    EXPECT_TRUE(boxes.take().empty());
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 1);
    EXPECT_EQ(window->Panel().Header(0)->Description(), "Epson9900");
    EXPECT_EQ(store_->GetCurrentPrinter(), "Epson9900");
}

TEST_F(MainWindow, ATemplateLayoutTypeIsNotRestoredAtStartUp)
{
    Printers();
    // A stored template type must become 0 at the start. If it stayed, the guard against printer
    // changes in template mode would refuse the selection made below.
    store_->Preferences.LayoutMode = 4;
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    EXPECT_EQ(store_->Preferences.LayoutMode, 0);
    test::MessageBoxes boxes;
    window->Panel().SelectPrinterSettingsByName("Epson9900");
    EXPECT_TRUE(boxes.take().empty()) << "no template mode holds the printer";
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 1);
}

TEST_F(MainWindow, AChosenTemplateIsPlacedByTheOpeningThreadAndOpenedPicturesFillItsFramesTurnedToFit)
{
    Printers();
    struct Case {
        const char* name;
        std::int32_t rotate;
        std::int32_t mode;
        /// From the frame's corner, in parts of the frame's width and height.
        QRectF shown;
        // Quarter turns counter-clockwise, as the cases show: a counter-clockwise turn is 1, a
        // half turn 2 and a clockwise turn 3.
        int rotation;
        /// The parts of the picture's width and height that show, as it stands before it turns.
        double keptWidth;
        double keptHeight;
    };
    // Portrait frames of 1.2 x 1.8 inches, each filled by the same landscape picture of 3 x 2.
    const Case cases[] = {
        {"auto", 0, 0, {0, 0, 1, 1}, 1, 1, 1},
        {"clockwise", 2, 0, {0, 0, 1, 1}, 3, 1, 1},
        {"counter-clockwise", 4, 0, {0, 0, 1, 1}, 1, 1, 1},
        // Not turned, filling: half again as large as the frame is high, 1.2 / 2.7 of its width kept.
        {"none, filled", 1, 0, {0, 0, 1, 1}, 0, 1.2 / 2.7, 1},
        // Not turned, inside: the frame's width, two thirds of it high, centred down the frame.
        {"none, inside", 1, 1, {0, (1 - 0.8 / 1.8) / 2, 1, 0.8 / 1.8}, 0, 1, 1},
        {"half turn", 3, 0, {0, 0, 1, 1}, 2, 1.2 / 2.7, 1},
    };
    CTemplateData poster;
    poster.width = 5;
    poster.height = 4;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto frame = std::make_unique<STemplateFrame>();
        // The six frames stand in three columns and two rows: x is 0.3, 1.9 or 3.5 and y is 0.2 or
        // 2.1. The last ends at 4.7 by 3.9 inches, inside the poster of 5 x 4, and none overlaps
        // another.
        frame->x = 0.3f + 1.6f * static_cast<float>(i % 3);
        frame->y = 0.2f + 1.9f * static_cast<float>(i / 3);
        frame->width = 1.2f;
        frame->height = 1.8f;
        frame->contentsRotate = cases[i].rotate;
        frame->contentsMode = cases[i].mode;
        poster.frames.push_back(std::move(frame));
    }
    // The template is written before the window is made, so the layout chooser can find it. Write
    // returns 0 on success.
    ASSERT_EQ(CTemplateData::Write(poster, QDir(TemplatesFolder()).filePath("Poster.xml")), 0);
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    Cv10RegionsScene& scene = window->Scene();
    const auto backgrounds = [&scene] {
        QList<Cv10Region*> found;
        for (Cv10Region* region : scene.Regions())
            if (region->State().flags.has(RegionFlag::TemplateBackground))
                found << region;
        return found;
    };

    QComboBox& types = window->Panel().ImageImports().Layouts().TypeBox();
    types.setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it itself.
    emit types.activated(3);
    ASSERT_TRUE(test::process_until([&] { return backgrounds().size() == 1; }));
    Cv10Region* background = backgrounds().front();
    const QRectF placed = background->sceneBoundingRect();
    // 5 x 4 inches at 1000 scene units an inch.
    EXPECT_NEAR(placed.width(), 5000, 1);
    EXPECT_NEAR(placed.height(), 4000, 1);

    const QString picture = QString::fromStdString((root_ / "wide.png").string());
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "PNG"));
    // The same picture is opened once for each frame, so the requests fill the six frames exactly
    // and leave none over.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        window->OpenFile(picture);
    const FrameList& frames = background->TemplateFrames()->frames;
    ASSERT_TRUE(test::process_until([&] { return !HasEmptyFrame(frames); }));
    // The last frame filled deploys another copy at once, at the first free place.
    ASSERT_TRUE(test::process_until([&] { return backgrounds().size() == 2; }));
    ASSERT_EQ(frames.size(), std::size(cases));
    // Which picture lands in which frame does not matter, as they are all alike. A frame is
    // matched to its case by its pair of rotate and mode values, which is different in each case.
    for (const auto& frame : frames) {
        const Case* found = nullptr;
        for (const Case& c : cases)
            if (c.rotate == frame->contentsRotate && c.mode == frame->contentsMode)
                found = &c;
        ASSERT_NE(found, nullptr);
        const Case& c = *found;
        Cv10Region* framed = frame->region;
        // A frame counts as filled before its picture has been turned. The test waits first for
        // the rotation and then for the region's pixel work, so that the geometry below is final.
        ASSERT_TRUE(test::process_until([&] { return framed->State().placement.rotation == c.rotation; })) << c.name;
        framed->Tasks().Wait(RegionTasks::Slot::Preparation);
        // The expected rectangle in inches, moved by the background's place on the page. For
        // "none, inside" the picture is 1.2 wide and 0.8 high, so it begins (1.8 - 0.8) / 2 = 0.5
        // inches below the frame's top.
        const QRectF expected = QRectF(frame->x + c.shown.x() * frame->width, frame->y + c.shown.y() * frame->height,
                                       c.shown.width() * frame->width, c.shown.height() * frame->height)
                                    .translated(placed.topLeft() / 1000);
        const QRectF got = framed->sceneBoundingRect();
        EXPECT_NEAR(got.x() / 1000, expected.x(), 1e-3) << c.name;
        EXPECT_NEAR(got.y() / 1000, expected.y(), 1e-3) << c.name;
        EXPECT_NEAR(got.width() / 1000, expected.width(), 1e-3) << c.name;
        EXPECT_NEAR(got.height() / 1000, expected.height(), 1e-3) << c.name;
        double left = 0, top = 0, width = 1, height = 1;
        framed->GetCrop(left, top, width, height);
        // After an odd number of quarter turns the crop's height runs along the picture's own
        // width, so the two parts change places for the comparison.
        const bool quarter = c.rotation % 2 == 1;
        EXPECT_NEAR(quarter ? height : width, c.keptWidth, 1e-6) << c.name;
        EXPECT_NEAR(quarter ? width : height, c.keptHeight, 1e-6) << c.name;
    }

    // Another layout type ends template mode: the copy that holds no picture goes.
    types.setCurrentIndex(0);
    emit types.activated(0);
    EXPECT_EQ(backgrounds(), QList<Cv10Region*>{background});
    EXPECT_EQ(stores_.templates.Current(), nullptr);
}

TEST_F(MainWindow, TheTemplatesEditorShowsABackgroundPictureReadByTheOpeningThreadAndTellsOfOneThatCannotBe)
{
    Printers();
    const QString picture = QString::fromStdString((root_ / "wall.png").string());
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString broken = QString::fromStdString((root_ / "broken.png").string());
    root_.write("broken.png", "no picture");
    // Two templates are written that differ only in their background picture: one can be read,
    // while the other names a file that holds plain text.
    for (const auto& [name, path] : {std::pair{"Wall.xml", picture}, std::pair{"Broken.xml", broken}}) {
        CTemplateData pictured;
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = frame->y = 1;
        frame->width = frame->height = 2;
        pictured.frames.push_back(std::move(frame));
        CBackgroundSettings background;
        background.type = static_cast<int>(BackgroundType::Image);
        background.imagePath = path;
        pictured.SetBackground(background);
        ASSERT_EQ(CTemplateData::Write(pictured, QDir(TemplatesFolder()).filePath(name)), 0);
    }
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    test::MessageBoxes boxes;
    test::with_dialog(
        [&] { window->findChild<QAction*>("actionTemplates")->trigger(); },
        [&](QWidget& dialog) {
            auto& editor = static_cast<CTemplatesWnd&>(dialog);
            // The assertion inside this lambda returns from the lambda alone. It still marks the
            // test as failed, but the steps after the call go on.
            const auto select = [&](const QString& entry) {
                const auto found = editor.TemplatesList().findItems(entry, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1);
                editor.TemplatesList().setCurrentItem(found[0]);
            };
            select(QStringLiteral("Wall"));
            ASSERT_NE(editor.BackgroundOutline(), nullptr);
            // The outline exists as soon as the template is selected, but its source rectangle
            // stays empty until the opening thread has delivered the picture, hence the wait.
            EXPECT_TRUE(test::process_until([&] { return !editor.BackgroundOutline()->SourceRect().isEmpty(); }));
            select(QStringLiteral("Broken"));
            EXPECT_EQ(boxes.await(),
                      std::vector<std::string>{"Warning: Can't read background picture " + broken.toStdString()});
        },
        CTemplatesWnd::staticMetaObject);
}

TEST_F(MainWindow, AStoredPageSizeBeyondThePrintersListGivesItsFirstAndTheCustomSizeNamesItself)
{
    Printers();
    struct Case {
        int stored;
        int kept;
        int entry;
        const char* text;
    };
    // Entry 0 of the box is the user-defined size, so size n of the printer stands at entry n + 1.
    // The stored 12 is beyond the list and becomes size 0, shown at entry 1; the custom size is
    // kept and shown at entry 0.
    const Case cases[] = {
        {12, 0, 1, nullptr},
        {CPrintSetup::kCustomPageSize, CPrintSetup::kCustomPageSize, 0, "User Defined 8.50\" x 11.25\""}};
    for (const Case& c : cases) {
        // The printer is made current before its setup is changed, because PrintSetup holds the
        // values of the current printer.
        store_->SetCurrentPrinter("Epson3880");
        store_->PrintSetup.PaperSizeSelected = c.stored;
        store_->PrintSetup.CustomSizeWidthSelected = 8.5f;
        store_->PrintSetup.CustomSizeHeightSelected = 11.25f;
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        EXPECT_EQ(store_->PrintSetup.PaperSizeSelected, c.kept) << c.stored;
        const QComboBox& sizes = window->Panel().PrinterSelector()->PageSizes();
        EXPECT_EQ(sizes.currentIndex(), c.entry) << c.stored;
        if (c.text) {
            EXPECT_EQ(sizes.currentText(), c.text);
        }
    }
}

TEST_F(MainWindow, ThePanelsPrinterItemsFollowThePrinterAndReachThePrint)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    CRollOfSettings& panel = window->Panel();
    ASSERT_TRUE(panel.PrinterSelector() && panel.PrintSetup());
    EXPECT_FALSE(panel.Row(1)->isHidden());
    EXPECT_FALSE(panel.Row(19)->isHidden());
    EXPECT_FALSE(panel.Row(25)->isHidden());
    EXPECT_EQ(panel.PrinterSelector()->CurrentPrinterName(), "Epson3880");
    EXPECT_THAT(panel.Header(24)->Description().toStdString(), testing::StartsWith("Off"));

    panel.PrinterSelector()->Printers().setCurrentIndex(1);
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 1) << "the selector's choice changes the printer";
    EXPECT_EQ(store_->GetCurrentPrinter(), "Epson9900");

    CPrintSetupChooser& chooser = *panel.PrintSetup();
    chooser.Copies().setValue(3);
    chooser.RangeButton().click();
    // The range "2,4-5" must reach the print as the single pages 2, 4 and 5.
    chooser.RangeField().setText("2,4-5");
    const PrintJobSettings print = window->Scene().Printing().CurrentPrintSettings();
    EXPECT_EQ(print.copies, 3);
    EXPECT_THAT(print.pageList, ElementsAre(2, 4, 5));
    // The summary is a flat list in which each label is followed by its value. The first pair
    // names the printer profile, so copies and pages begin at index 2 and the medium at index 6.
    EXPECT_THAT(panel.GetPrintIntentSummary().mid(2, 4), ElementsAre("Copies:", "3", "Print pages:", " 2, 4, 5"));
    EXPECT_THAT(panel.Header(18)->Description().toStdString(), testing::HasSubstr(", 3 copies"));

    // On roll paper the print takes the selector's cutter and trim, as the summary shows them.
    CPrinterSelector& selector = *panel.PrinterSelector();
    selector.Roll().click();
    ASSERT_TRUE(selector.Autocut().isEnabled());
    selector.Autocut().setChecked(true);
    selector.InkedArea().setChecked(true);
    panel.JobName().setText("harbour at dawn");
    PrintJobSettings taken;
    panel.GetJobSettings(taken);
    EXPECT_EQ(taken.jobName, "harbour at dawn");
    EXPECT_TRUE(taken.autoCut);
    EXPECT_TRUE(taken.inkedArea);
    // A disabled tray box has no choice to offer, and the job is then expected to take source 0,
    // whatever index the box shows.
    EXPECT_EQ(taken.paperSource, selector.Trays().isEnabled() ? selector.Trays().currentIndex() : 0);
    EXPECT_EQ(taken.copies, 3);
    EXPECT_EQ(taken.panelMediaType, panel.PrintSetup()->GetSettings().quality);
    EXPECT_TRUE(window->Scene().Printing().CurrentPrintSettings().autoCut);
    EXPECT_THAT(panel.GetPrintIntentSummary().mid(6, 2),
                ElementsAre("Media", "Roll paper, autocut, honoring inked area"));
    // An empty job name field is replaced by "Jobname" in the job, so a job never goes out without
    // a name from here.
    panel.JobName().clear();
    panel.GetJobSettings(taken);
    EXPECT_EQ(taken.jobName, "Jobname");
}

TEST_F(MainWindow, APrinterChangeLaysThePicturesOutAnewAndSaysWhichFitNoPage)
{
    Printers();
    store_->SetCurrentPrinter("Epson9900");
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    Cv10RegionsScene& scene = window->Scene();
    // A 44 by 60 inch piece of the roll.
    CPrintSetup& setup = store_->PrintSetup;
    setup.PaperSizeSelected = CPrintSetup::kCustomPageSize;
    setup.CustomSizeWidthSelected = 44;
    setup.CustomSizeHeightSelected = 60;
    // The page size is known in three places: the store, the printer state and the page layout.
    // Writing the store alone would leave the other two at the old size, so both are told before
    // the pictures are added.
    context_.printer_state->SetCurrentPageSizeIndex(CPrintSetup::kCustomPageSize);
    scene.PageLayout().ApplyPageSize();
    // The size is kept as a copy. The layout's own value changes with the printer further down.
    const LayoutPageSize roll = scene.PageLayout().PageSize();
    const auto add = [&](double x, double y, double width, double height, const char* name) {
        CImageDescription d;
        d.valid = 1;
        d.posX = x;
        d.posY = y;
        d.widthInches = d.placedWidthInches = width;
        d.heightInches = d.placedHeightInches = height;
        d.filePath = QString::fromStdString((root_ / name).string());
        return scene.AddRegion(d);
    };
    // On the wide page both stand well inside it: the wide one beyond where the sheet ends, the small one too.
    ASSERT_GT(roll.page.width, 40);
    // The three pictures cover the three outcomes. `wide` is 30 inches across and fits no sheet;
    // `far` would fit but begins at 34 inches, beyond the sheet's end; `near` lies within the
    // first page on both printers.
    Cv10Region* wide = add(1, 1, 30, 5, "wide.tif");
    Cv10Region* far = add(34, 1, 3, 2, "far.tif");
    Cv10Region* near = add(1, 8, 2, 2, "near.tif");
    const QPointF near_at = near->pos();

    test::MessageBoxes boxes;
    window->Panel().PrinterSelector()->Printers().setCurrentIndex(0);
    ASSERT_EQ(store_->GetCurrentPrinter(), "Epson3880");
    const LayoutPageSize sheet = scene.PageLayout().PageSize();
    ASSERT_LT(sheet.page.width, 30) << "the sheet printer's page is narrower than the wide picture";
    // One box in total is expected, and it names only the picture that fits no page. The one that
    // could be laid out anew is not mentioned.
    EXPECT_THAT(boxes.await(), ElementsAre(AllOf(HasSubstr("wide.tif"), testing::Not(HasSubstr("far.tif")))));

    const auto within_a_page = [&](const Cv10Region& region) {
        // The page is widened by one scene unit, a thousandth of an inch, on each side, so that
        // rounding does not push a picture at the very edge off its page.
        for (const PageFrame& frame : scene.PageLayout().Frames())
            if (frame.printable.adjusted(-1, -1, 1, 1).contains(scene.FootprintOf(region)))
                return true;
        return false;
    };
    EXPECT_TRUE(within_a_page(*far)) << "a picture that fits a page is laid onto one";
    EXPECT_FALSE(far->Pages().pages.empty());
    EXPECT_EQ(near->pos(), near_at) << "a picture that still stands on its page stays";
    // The one larger than a page is kept, at the first page's corner, and prints in part.
    ASSERT_EQ(scene.Regions().size(), 3);
    EXPECT_EQ(wide->Pages().pages.front(), 0);
    const PageFrame& first = *scene.PageLayout().PageFrameAt(0);
    // The corner is moved inwards by one unit before the test, because a point exactly on the edge
    // could fall on either side after rounding.
    EXPECT_TRUE(first.printable.contains(scene.FootprintOf(*wide).topLeft() + QPointF(1, 1)));
    EXPECT_FALSE(scene.FootprintOf(*far).intersects(scene.FootprintOf(*wide)))
        << "a picture laid out anew does not print over the one at the corner";
}

TEST_F(MainWindow, TheTraysAndQualitiesFollowTheMediumWhoeverChoseIt)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    PrinterState& state = *context_.printer_state;
    // A catalogue of a printer whose media name their own trays and qualities.
    CCanonMediaCatalog& canon = state.Catalogue().Canon();
    // The two media share neither trays nor qualities, so a list left over from the previous
    // medium cannot pass for the new one.
    canon.Media = {CanonMedium{.name = "Photo", .qualities = {"Fine", "Standard"}, .trays = {"Roll 1", "Cassette"}},
                   CanonMedium{.name = "Matte", .qualities = {"Draft"}, .trays = {"Manual"}}};
    // The medium is set on the printer state and not through the panel. The two boxes must then
    // refill themselves, just as they have to when the user picks a medium.
    ASSERT_TRUE(state.SetChosenMediaName(QStringLiteral("Photo")));
    CRollOfSettings& panel = window->Panel();
    const auto texts = [](const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    };
    EXPECT_EQ(texts(panel.PrinterSelector()->Trays()), (QStringList{"Roll 1", "Cassette"}));
    EXPECT_EQ(texts(panel.PrintSetup()->Qualities()), (QStringList{"Fine", "Standard"}));
    // As a printer profile that names a medium chooses it.
    ASSERT_TRUE(state.SetChosenMediaName(QStringLiteral("Matte")));
    EXPECT_EQ(texts(panel.PrinterSelector()->Trays()), QStringList{"Manual"});
    EXPECT_EQ(texts(panel.PrintSetup()->Qualities()), QStringList{"Draft"});
}

TEST_F(MainWindow, ThePanelPrintsNamesItsProfileAndAppliesAFavouritesQuality)
{
    Printers();
    test_profiles::write_profile(root_ / "color" / "plain.icc", {.description = "Plain"});
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    CRollOfSettings& panel = window->Panel();
    ASSERT_TRUE(test::process_until([&] { return panel.isEnabled(); }));
    EXPECT_TRUE(panel.PrintButton().isEnabled()) << "the panel's Print is the File menu's";
    ASSERT_NE(panel.Profiles(), nullptr);
    EXPECT_THAT(panel.GetPrintIntentSummary().mid(0, 2), ElementsAre("No printer profile selected:", " "));

    // A favourite sets profile and quality in one step, and the print setup shows that quality.
    CPrintSetupChooser& setup = *panel.PrintSetup();
    const QStringList qualities = window->Printer().GetQualityNames();
    const QList<int> offered = setup.QualityIdentifiers();
    ASSERT_GE(offered.size(), 2);
    // The identifiers index the list of quality names, while the box shows only those offered. The
    // box position is therefore checked as offered.size() - 1 and the stored value as the
    // identifier.
    const int chosen = offered.last();
    store_->PrintSetup.FavoriteProfiles = {SFavoriteProfile{
        .nickname = "Fine", .file_name = "plain.icc", .media_name = "Plain", .quality = qualities[chosen]}};
    CChooseProfileByFav& favourites = panel.Profiles()->Favourites();
    favourites.RestoreSettingsForPrinter();
    favourites.List().setCurrentRow(0);
    // The box is put on its first entry beforehand. With at least two entries offered, applying
    // the favourite then has to move it to the last.
    setup.Qualities().setCurrentIndex(0);
    favourites.ApplyButton().click();
    EXPECT_EQ(store_->PrintSetup.QualityChosen, chosen);
    EXPECT_EQ(setup.Qualities().currentIndex(), offered.size() - 1);
    EXPECT_THAT(panel.GetPrintIntentSummary().mid(0, 2), ElementsAre("Printer profile:", "Plain"));
    // A PDF page opens in the printer's colours, as its preview renders it, where no shadow point is to come.
    const QString book = QString::fromStdString((root_ / "book.pdf").string());
    const QString profile = QString::fromStdString((root_ / "color" / "plain.icc").string());
    // The "-op" option hands the converter the printer profile. It must be there, followed by the
    // profile's path, with a shadow point of 0, and absent with 50.
    for (const int shadow : {50, 0}) {
        store_->PrintSetup.BlackPoint = shadow;
        const QStringList command = window->Opening().PdfPageRequest(book, 0, true).converterCommand;
        const qsizetype op = command.indexOf("-op");
        EXPECT_EQ(op >= 0, shadow == 0) << command.join(' ').toStdString();
        if (op >= 0) {
            EXPECT_EQ(command.value(op + 1), profile);
        }
    }

    // An ordinary printer prints one copy until the user asks for more, whatever the printer before printed.
    setup.Copies().setValue(4);
    panel.SelectPrinterSettingsByName("Epson9900");
    EXPECT_EQ(setup.Copies().value(), 1);
}

TEST_F(MainWindow, AFavouriteIsAddedFromALocalProfileAndEditedInItsPlace)
{
    Printers();
    // The second number, 62, is the type code that another test here expects from the Epson3880.
    // The dialog is expected to start with the first of the printer's quality names for this
    // profile.
    test_profiles::write_profile(root_ / "color" / "luster.icc",
                                 {.description = "Luster", .private_data = std::pair{0u, 62u}});
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    CRollOfSettings& panel = window->Panel();
    ASSERT_TRUE(test::process_until([&] { return panel.isEnabled(); }));
    CLocalProfilesWidget& local = panel.Profiles()->LocalProfiles();
    const int luster = local.ProfileBox().findText("Luster");
    // findText returns -1 if the scan has not listed the profile; the test stops then instead of
    // selecting nothing.
    ASSERT_GE(luster, 0);
    local.ProfileBox().setCurrentIndex(luster);
    const QStringList qualities = window->Printer().GetQualityNames();
    ASSERT_FALSE(qualities.isEmpty());

    // The profile's own quality is offered with those that belong with it; the medium is the model's first.
    test::with_dialog([&] { local.FavoritesButton().click(); },
                      [&](QWidget& shown) {
                          auto& dialog = dynamic_cast<CAddFavProfileDlg&>(shown);
                          EXPECT_EQ(dialog.Nickname().text(), "Luster");
                          EXPECT_EQ(dialog.Profile().text(), "luster.icc");
                          EXPECT_FALSE(dialog.Profile().isEnabled());
                          EXPECT_EQ(dialog.Qualities().currentText(), qualities[0]);
                          EXPECT_GT(dialog.MediaNames().count(), 0);
                          EXPECT_EQ(dialog.MediaNames().currentIndex(), 0);
                          dialog.Nickname().setText("Mine");
                          test::screenshot(dialog, "favourite_dialog");
                          dialog.accept();
                      });
    // This is a reference into the store, so it shows what the dialogs add and change. It must not
    // be used across a printer change, which puts another printer's favourites in the same place.
    QList<SFavoriteProfile>& favourites = store_->PrintSetup.FavoriteProfiles;
    ASSERT_EQ(favourites.size(), 1);
    EXPECT_EQ(favourites[0].quality, qualities[0]);
    // The new favourite gets a neighbour on either side and so stands at index 1. An edit that
    // removed it and added it at the end would be noticed.
    favourites.prepend(SFavoriteProfile{.nickname = "First", .file_name = "luster.icc"});
    favourites.append(SFavoriteProfile{.nickname = "Last", .file_name = "luster.icc"});
    CChooseProfileByFav& list = panel.Profiles()->Favourites();
    // The list was changed behind the widget's back, so it has to be filled again from the store
    // before its items can be used.
    list.RestoreSettingsForPrinter();
    ASSERT_EQ(list.List().count(), 3);

    // A double click edits the favourite where it stands; the feed field and the slider follow each other.
    test::with_dialog([&] { emit list.List().itemDoubleClicked(list.List().item(1)); },
                      [&](QWidget& shown) {
                          auto& dialog = dynamic_cast<CAddFavProfileDlg&>(shown);
                          EXPECT_EQ(dialog.Nickname().text(), "Mine");
                          dialog.Feed().setValue(-25);
                          EXPECT_EQ(dialog.FeedField().text(), "-25");
                          dialog.Feed().setValue(5);
                          // A lone minus sign is no number. The slider must go to 0 and the field
                          // must then show "0" and not the sign.
                          test::type_into(dialog.FeedField(), "-");
                          EXPECT_EQ(dialog.Feed().value(), 0);
                          EXPECT_EQ(dialog.FeedField().text(), "0");
                          test::type_into(dialog.FeedField(), "40");
                          EXPECT_EQ(dialog.Feed().value(), 40);
                          dialog.Nickname().setText("Renamed");
                          dialog.accept();
                      });
    ASSERT_EQ(favourites.size(), 3);
    EXPECT_EQ(favourites[1].nickname, "Renamed");
    EXPECT_EQ(favourites[1].feed_adjustment, 40);
    EXPECT_EQ(list.List().item(1)->text(), "Renamed") << "the list shows the edit at once";
}

TEST_F(MainWindow, EditingAFavouriteKeepsItsMediumAndQualityOnEitherKindOfPrinterAndOverPrinterChangesAndRuns)
{
    // The X890 answers through the system driver's gateway under that model's name, and names its own media.
    const std::filesystem::path x890 = root_ / "epson7890";
    // The link's name is what makes the gateway answer as this model, so the configuration has to
    // name the link and not the program it points to.
    std::filesystem::create_symlink(GetDriversFolder() / "gw_osdriver", x890);
    const std::string config = std::string(kEpson3880) + "PRINTER:127.0.0.1:X890:X890:127.0.0.1/9100:" + x890.string() +
                               ":spool/jobclient -p X890:compress:NONE\n";
    Printers(config.c_str());
    for (const char* name : {"luster.icc", "matte.icc"})
        test_profiles::write_profile(root_ / "color" / name, {.description = name});
    const QStringList model_media = MediaNamesForModel(62);
    ASSERT_GE(model_media.size(), 2);
    const auto items = [](const QComboBox& box) {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    };
    // Opens the favourite at `row` from the list, checks what the dialog offers and confirms it unchanged.
    const auto edit = [&](CRollOfSettings& panel, int row, const std::function<void(CAddFavProfileDlg&)>& check) {
        // The visible list is refreshed first, because the test assigns the favourites directly in
        // the store. OK is clicked without a change, so a difference in the store afterwards was
        // made by the dialog itself.
        CChooseProfileByFav& list = panel.Profiles()->Favourites();
        list.RestoreSettingsForPrinter();
        ASSERT_GT(list.List().count(), row);
        test::with_dialog([&] { emit list.List().itemDoubleClicked(list.List().item(row)); },
                          [&](QWidget& shown) {
                              auto& dialog = dynamic_cast<CAddFavProfileDlg&>(shown);
                              check(dialog);
                              dialog.Buttons().button(QDialogButtonBox::Ok)->click();
                          });
    };

    // These lists live outside the block of the first run, so they can still be compared after the
    // window and the store have been replaced.
    QList<SFavoriteProfile> of_3880;
    QList<SFavoriteProfile> of_x890;
    {
        const auto window = Make();
        ASSERT_TRUE(window->StartUp({"Orvalestra"}));
        CRollOfSettings& panel = window->Panel();
        ASSERT_TRUE(test::process_until([&] { return panel.isEnabled(); }));
        panel.SelectPrinterSettingsByName("Epson3880");
        ASSERT_EQ(window->Printer().PrinterTypeCode(), 62);
        const QStringList qualities = window->Printer().GetQualityNames();
        ASSERT_FALSE(qualities.isEmpty());
        of_3880 = {SFavoriteProfile{.nickname = "Luster",
                                    .file_name = "luster.icc",
                                    .media_name = model_media[1],
                                    .quality = qualities.last(),
                                    .feed_adjustment = -12},
                   SFavoriteProfile{.nickname = "Elsewhere",
                                    .file_name = "matte.icc",
                                    .media_name = "No such paper",
                                    .quality = qualities.last(),
                                    .feed_adjustment = 3}};
        store_->PrintSetup.FavoriteProfiles = of_3880;

        // The model's media, its own chosen; its own quality among the related ones.
        edit(panel, 0, [&](CAddFavProfileDlg& dialog) {
            EXPECT_EQ(items(dialog.MediaNames()), model_media);
            EXPECT_EQ(dialog.MediaNames().currentText(), model_media[1]);
            EXPECT_EQ(dialog.Qualities().currentText(), qualities.last());
            EXPECT_EQ(dialog.Feed().value(), -12);
            EXPECT_EQ(dialog.FeedField().text(), "-12");
        });
        EXPECT_EQ(store_->PrintSetup.FavoriteProfiles[0], of_3880[0]) << "confirmed unchanged, stored unchanged";
        // A medium that the model does not list is chosen by none, and confirming stores none.
        edit(panel, 1, [&](CAddFavProfileDlg& dialog) { EXPECT_EQ(dialog.MediaNames().currentIndex(), -1); });
        // The expected list is adjusted and then compared as a whole. This shows that the unknown
        // medium is cleared and that nickname, file, quality and feed adjustment remain.
        of_3880[1].media_name.clear();
        EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_3880);

        panel.SelectPrinterSettingsByName("X890");
        ASSERT_EQ(window->Printer().PrinterTypeCode(), 64);
        ASSERT_TRUE(PrinterNamesItsMedia(64));
        EXPECT_TRUE(store_->PrintSetup.FavoriteProfiles.isEmpty()) << "the X890 has favourites of its own";
        const QStringList own_qualities = window->Printer().GetQualityNames();
        // With a single quality, a lost choice would fall back to the same entry and go unnoticed;
        // two are needed to tell them apart.
        ASSERT_GE(own_qualities.size(), 2) << "the first would hide a quality that is not kept";
        of_x890 = {SFavoriteProfile{.nickname = "Own",
                                    .file_name = "luster.icc",
                                    .media_name = "Its Own Paper",
                                    .quality = own_qualities.last(),
                                    .feed_adjustment = 70},
                   SFavoriteProfile{.nickname = "Gone",
                                    .file_name = "matte.icc",
                                    .media_name = "Other Paper",
                                    .quality = "No such quality",
                                    .feed_adjustment = -70}};
        store_->PrintSetup.FavoriteProfiles = of_x890;

        // Its own medium alone, chosen; every quality, its own chosen.
        edit(panel, 0, [&](CAddFavProfileDlg& dialog) {
            EXPECT_EQ(items(dialog.MediaNames()), QStringList{"Its Own Paper"});
            EXPECT_EQ(dialog.MediaNames().currentIndex(), 0);
            EXPECT_EQ(items(dialog.Qualities()), own_qualities);
            EXPECT_EQ(dialog.Qualities().currentText(), own_qualities.last());
            EXPECT_EQ(dialog.Feed().value(), 70);
        });
        // A quality that the printer no longer lists leaves the first chosen.
        edit(panel, 1, [&](CAddFavProfileDlg& dialog) {
            EXPECT_EQ(items(dialog.MediaNames()), QStringList{"Other Paper"});
            EXPECT_EQ(dialog.Qualities().currentIndex(), 0);
        });
        // Confirming the dialog stores the quality it showed. The unknown name is therefore
        // replaced by the first quality, whereas the medium is kept under its own name on this
        // kind of printer.
        of_x890[1].quality = own_qualities.first();
        EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_x890);

        // Each printer gets its own back when it becomes current again.
        panel.SelectPrinterSettingsByName("Epson3880");
        EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_3880);
        panel.SelectPrinterSettingsByName("X890");
        EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_x890);
        window->close();
    }
    // And in the next run, edited once more without a change.
    Reload();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    CRollOfSettings& panel = window->Panel();
    ASSERT_TRUE(test::process_until([&] { return panel.isEnabled(); }));
    // No printer is selected in this run. The type code 64 shows that the X890, current when the
    // first window closed, was taken up again.
    ASSERT_EQ(window->Printer().PrinterTypeCode(), 64);
    EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_x890);
    edit(panel, 0, [&](CAddFavProfileDlg& dialog) { EXPECT_EQ(dialog.Qualities().currentText(), of_x890[0].quality); });
    EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_x890);
    panel.SelectPrinterSettingsByName("Epson3880");
    EXPECT_EQ(store_->PrintSetup.FavoriteProfiles, of_3880);
}

TEST_F(MainWindow, ALoadedSnapshotMakesItsPrinterCurrentWithItsSettings)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    SettingsSnapshot snapshot;
    snapshot.printer_name = "Epson9900";
    // The preferences are a copy of the present ones with a single value changed, so the checks
    // below can tie the change to the snapshot.
    snapshot.preferences = store_->Preferences;
    snapshot.preferences.BookModeGap = 0.75f;
    snapshot.print_setup.Borderless = true;
    window->Panel().ApplySnapshot(snapshot);
    EXPECT_EQ(printers_.CurrentPrinterIndex(), 1);
    EXPECT_EQ(store_->GetCurrentPrinter(), "Epson9900");
    EXPECT_FLOAT_EQ(store_->Preferences.BookModeGap, 0.75f);
    EXPECT_TRUE(store_->PrintSetup.Borderless);

    // The same printer again: the change runs all the same, and a later change keeps the store's own settings.
    snapshot.preferences.BookModeGap = 0.5f;
    window->Panel().ApplySnapshot(snapshot);
    EXPECT_FLOAT_EQ(store_->Preferences.BookModeGap, 0.5f);
    // A snapshot must take effect once. If the panel kept it, the next ordinary printer change
    // could apply its values again.
    window->Panel().SelectPrinterSettingsByName("Epson3880");
    EXPECT_FLOAT_EQ(store_->Preferences.BookModeGap, 0.5f);
}

TEST_F(MainWindow, TheShadowPointRowEditsTheCurrentRegion)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const CImageDescription picture = grey_picture();
    Cv10Region* region = window->Scene().AddRegion(picture);
    ASSERT_NE(region, nullptr);
    // The panel learns of the current region when the actions are updated; without this call the
    // chooser would not yet be tied to the new picture.
    window->DoUpdateActions();
    CShadowPointChooser& chooser = window->Panel().ShadowPointChooser();
    ASSERT_EQ(chooser.Region(), region);
    EXPECT_TRUE(chooser.Field().isEnabled());

    chooser.Field().setText("120");
    // setText does not emit editingFinished, which normally comes with Enter or the loss of focus,
    // so the test invokes it. The value must then reach the slider, the region and the row's
    // header alike.
    QMetaObject::invokeMethod(&chooser.Field(), "editingFinished");
    EXPECT_EQ(chooser.Slider().value(), 120);
    EXPECT_EQ(region->State().colour.monitorBlkPt, 120);
    EXPECT_EQ(window->Panel().ShadowPoint(), 120);
    EXPECT_EQ(window->Panel().Header(15)->Description(), "120");
    EXPECT_TRUE(window->Panel().Row(15)->isHidden() == false);
    EXPECT_TRUE(window->Panel().Row(20)->isHidden() == false) << "the annotation row is part of the panel";
}

TEST_F(MainWindow, TheSizeAndPositionRowFollowsItsPictureThroughATurnAndAReLayout)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    Cv10RegionsScene& scene = window->Scene();
    // At 10 pixels an inch, 40 x 20 pixels are 4.00 x 2.00 inches. With the position 6, 7 these
    // are the values in the fields and the header below.
    CImageDescription picture = grey_picture(40, 20);
    picture.posX = 6;
    picture.posY = 7;
    Cv10Region* region = scene.AddRegion(picture);
    ASSERT_NE(region, nullptr);
    scene.SetActiveRegion(region);
    CScaleProperties& item = *window->Panel().Scale();
    // Lets pending updates run and then returns the six fields followed by the header's text. In
    // order, the fields are the position, the size and the two scales.
    const auto shown = [&] {
        QCoreApplication::processEvents();
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << item.Field(i).text();
        return texts << window->Panel().Header(HeaderRowOf(PanelItem::ScaleProperties))->Description();
    };
    EXPECT_EQ(shown(), (QStringList{"6.000", "7.000", "4.00", "2.00", "1.00", "1.00", "4.00 x 2.00 @ 6.000, 7.000"}));

    // The pixels turn on a worker, and the region with them once they have.
    scene.Commands().RotateCurrentRegion(false);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    const QStringList turned = shown();
    EXPECT_EQ(turned.mid(2, 2), (QStringList{"2.00", "4.00"})) << "a quarter turn swaps width and height";
    EXPECT_EQ(turned.last(), QStringLiteral("2.00 x 4.00 @ %1, %2").arg(turned[0], turned[1]));

    // Pages too small for where the picture stands: it is laid out anew, at the first page's corner.
    LayoutPageSize size = scene.PageLayout().PageSize();
    // This changes a copy, which SetPageSize then hands to the layout. Pages of 5.5 inches end
    // before the place where the picture stands.
    size.page.width = size.page.length = 5.5f;
    scene.PageLayout().SetPageSize(size);
    EXPECT_EQ(shown(), turned) << "the picture stands where it stood, off the smaller pages";
    RelayOutPictures(scene);
    const QStringList moved = shown();
    EXPECT_NE(moved.mid(0, 2), turned.mid(0, 2));
    // A second editor, newly set to the region, reads its values directly. If the panel's own
    // editor had missed the move, its fields would differ from these.
    CScaleProperties fresh(scene);
    fresh.SetRegion(region);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(moved[i], fresh.Field(i).text()) << "field " << i;
}

TEST_F(MainWindow, SpreadsLayThePagesOutInTwoColumnsUntilNormalIsChosen)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    ASSERT_TRUE(window->Action("actionNormal")->isChecked());
    // The two actions exclude each other: spreads clear the mark on Normal, switch on book mode
    // and lay the pages out in two columns, and Normal ends book mode again.
    window->Action("actionSpreads")->trigger();
    EXPECT_TRUE(window->Scene().BookMode());
    EXPECT_EQ(window->Scene().PageLayout().Columns(), 2);
    EXPECT_FALSE(window->Action("actionNormal")->isChecked());
    window->Action("actionNormal")->trigger();
    EXPECT_FALSE(window->Scene().BookMode());
}

TEST_F(MainWindow, ColourCorrectionsGoToAFileAndComeBackToAPictureOrTheDefaults)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const CImageDescription picture = grey_picture();
    Cv10Region* first = window->Scene().AddRegion(picture);
    ASSERT_NE(first, nullptr);
    // This is a copy of the region's corrections. Editing it changes nothing until SetCorrections
    // is called, which the test does with 1.3 and later with 1.7.
    imaging::CCorrectionParams corrections = first->State().corrections.corrections;
    corrections.cast.Saturation = 1.3f;
    first->SetCorrections(corrections);
    window->DoUpdateActions();
    EXPECT_TRUE(window->Action("actionSaveColorCorr")->isEnabled());
    EXPECT_EQ(window->Action("actionLoadColorCorr")->text(), "Load Color Correction Data...");

    const QString path = QDir(Cv10Window::ColorCorrectionsFolder()).filePath("saturated");
    // The folder is created first, since the save further down into a folder that does not exist
    // is expected to fail.
    QDir().mkpath(Cv10Window::ColorCorrectionsFolder());
    window->SaveColorCorrTo(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray saved = test::file_bytes(path);

    // A failed save keeps the old file and says so; so does a file that holds no corrections.
    corrections.cast.Saturation = 1.7f;
    // From here on the picture has 1.7 and the file 1.3, so the checks below can tell which of the
    // two a step has used.
    first->SetCorrections(corrections);
    test::MessageBoxes boxes;
    // The target is the folder itself, which cannot be written as a file; the next target lies in
    // a folder that does not exist. Each attempt must give its own warning and leave the earlier
    // file as it was.
    window->SaveColorCorrTo(QFileInfo(path).absolutePath());
    window->SaveColorCorrTo(QDir(Cv10Window::ColorCorrectionsFolder()).filePath("no/such/folder/file"));
    EXPECT_THAT(boxes.take(),
                testing::ElementsAre(testing::StartsWith("Warning: Could not save the color correction"),
                                     testing::StartsWith("Warning: Could not save the color correction")));
    EXPECT_EQ(test::file_bytes(path), saved);
    const QString picture_file = QString::fromStdString((root_ / "not-corrections.jpg").string());
    // The length 10 is given because the text contains a zero byte: without it, the array would
    // end after four bytes. The result has a picture's beginning and then filler.
    test::write_file(picture_file, QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) + QByteArray(4000, '\x7f'));
    window->LoadColorCorrFrom(picture_file);
    EXPECT_THAT(boxes.take(), testing::ElementsAre(testing::HasSubstr("holds no color correction data")));
    EXPECT_FLOAT_EQ(first->State().corrections.corrections.cast.Saturation, 1.7f);

    Cv10Region* second = window->Scene().AddRegion(picture);
    ASSERT_EQ(window->Scene().ActiveRegion(), second);
    // The new region is the active one, so the file is applied to it and not to the first. The
    // wait lets its pixel work finish before the value is read.
    window->LoadColorCorrFrom(path);
    second->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FLOAT_EQ(second->State().corrections.corrections.cast.Saturation, 1.3f);
    EXPECT_TRUE(boxes.take().empty());

    // Removing the pages takes the pictures with them, which leaves no active region. The same
    // call then sets the defaults in the context.
    window->Scene().PageItems().DeleteAllPages();
    ASSERT_EQ(window->Scene().ActiveRegion(), nullptr);
    window->LoadColorCorrFrom(path);
    const float taken = context_.default_corrections.cast.Saturation;
    EXPECT_FLOAT_EQ(taken, 1.3f) << "without a picture the file sets what new pictures start from";
}

TEST_F(MainWindow, FitToMarginsProposesThePagesMarginsInInchesAndCancelChangesNothing)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const CImageDescription picture = grey_picture();
    ASSERT_NE(window->Scene().AddRegion(picture), nullptr);
    // The undo view shares the window's undo stack, so its count tells whether an operation was
    // recorded.
    const QUndoStack& history = *window->UndoDock().findChild<QUndoView*>()->stack();
    const int steps = history.count();

    PageMargins page = window->Scene().Margins();
    // The scene gives margins in its own units, and the dialog works in inches, so each side is
    // divided by 1000.
    for (double* side : {&page.left, &page.top, &page.right, &page.bottom})
        *side /= 1000.0;
    const auto [horizontal, vertical] = CFitToMarginsDlg::Minimums(page);
    const auto fit = [&](const QString& button, const QString& margin) {
        test::with_dialog([&] { window->Scene().Commands().FitCurrentRegionToMargins(); },
                          [&](QWidget& shown) {
                              auto& dialog = dynamic_cast<CFitToMarginsDlg&>(shown);
                              // The field shows two significant digits in the user's locale, which
                              // may write a comma, so the expected text is made in the same way.
                              EXPECT_EQ(dialog.HorizontalField().text(), QLocale().toString(horizontal, 'g', 2));
                              EXPECT_EQ(dialog.VerticalField().text(), QLocale().toString(vertical, 'g', 2));
                              if (!margin.isEmpty()) {
                                  dialog.HorizontalField().setText(margin);
                                  dialog.VerticalField().setText(margin);
                              }
                              test::click(shown, button);
                          });
    };
    fit("Cancel", {});
    EXPECT_EQ(history.count(), steps);
    // OK must add exactly one step, so that a single undo takes the fit back. As counting starts
    // at 0, text(steps) is the newest entry.
    fit("OK", "0.9");
    ASSERT_EQ(history.count(), steps + 1);
    EXPECT_EQ(history.text(steps), "Fit To Margins");
}

TEST_F(MainWindow, RebuildListsTheCurrentPrintersJobsAndARebuiltJobsSettingsReachThePanel)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    window->DoUpdateActions();
    for (const char* name : {"actionPrint", "actionRebuild", "actionListen"}) {
        const QAction* action = window->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name << " is offered once its work is part of the program";
    }
    QAction* rebuild = window->findChild<QAction*>("actionRebuild");
    test::MessageBoxes boxes;
    // The checks on the dialog run inside a callback. If no dialog opened they would not run at
    // all, and this flag is what would reveal it.
    bool opened = false;
    test::with_dialog([&] { rebuild->trigger(); },
                      [&](QWidget& shown) {
                          opened = true;
                          EXPECT_NE(dynamic_cast<CRebuildDlg*>(&shown), nullptr);
                          EXPECT_EQ(shown.parentWidget(), window.get());
                          EXPECT_TRUE(shown.isModal());
                          EXPECT_THAT(shown.windowTitle().toStdString(), testing::StartsWith("Epson3880 @ "));
                          test::click(shown, "Cancel");
                      });
    EXPECT_TRUE(opened);

    CPrinterSelector* selector = window->Panel().PrinterSelector();
    CPrintSetupChooser* setup = window->Panel().PrintSetup();
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(setup, nullptr);
    // media_size 1 is expected at entry 2, after the user-defined size at entry 0, so the box
    // needs at least three entries.
    ASSERT_GT(selector->PageSizes().count(), 2);
    JobHeaderRecord job;
    job.copies = 3;
    job.media_size = 1;
    job.autocut = true;
    job.inked_area = false;
    job.paper_source = 1;
    job.borderless = true;
    job.center_margins = true;
    job.media_name = "Glossy";
    // The first of the six numbers is checked as the crop distance and the last as the distance
    // left and right; the six differ from each other, so a mix-up would show.
    job.crop_marks = JobCropMarks{0.1f, 0.02f, 0.3f, 0.04f, 0.5f, 0.6f};
    // The second argument is the ink limit. 5 lies below 10 and is shown as 100, while the 80 of
    // the later call is taken as it is.
    window->Panel().RestoreFromJob(job, 5);
    const CPrintSetup& stored = context_.settings.PrintSetup;
    EXPECT_EQ(selector->PageSizes().currentIndex(), 2) << "entry 0 is the user-defined size";
    EXPECT_EQ(setup->Copies().value(), 3);
    EXPECT_EQ(setup->InkLimit().value(), 100) << "an ink limit below 10 shows as 100";
    EXPECT_EQ(stored.MediaName, "Glossy");
    EXPECT_TRUE(stored.AutoCutRollPaper);
    EXPECT_FALSE(stored.InkedArea);
    EXPECT_EQ(stored.PaperTray, 1);
    EXPECT_FALSE(stored.SheetPaper);
    EXPECT_TRUE(selector->Borderless().isChecked());
    EXPECT_TRUE(selector->CenterMargins().isChecked());
    const SAppPreferences& preferences = context_.settings.Preferences;
    EXPECT_TRUE(preferences.DoPrintCropMarks);
    EXPECT_FLOAT_EQ(preferences.CropDistance, 0.1f);
    EXPECT_FLOAT_EQ(preferences.CropDistanceLeftRight, 0.6f);

    // A job of the user-defined size and without crop marks.
    job.media_size = JobHeaderRecord::kCustomMediaSize;
    // The second job differs in size, medium and crop marks. Missing crop marks must switch the
    // preference off, while a missing medium must leave "Glossy" from the first job in place.
    job.crop_marks.reset();
    job.media_name.clear();
    window->Panel().RestoreFromJob(job, 80);
    EXPECT_EQ(selector->PageSizes().currentIndex(), 0);
    EXPECT_EQ(setup->InkLimit().value(), 80);
    EXPECT_EQ(stored.MediaName, "Glossy") << "a job without a medium keeps the chosen one";
    EXPECT_FALSE(preferences.DoPrintCropMarks);
}

TEST_F(MainWindow, LooksAsItShouldWithAPlacedPictureAndItsDocks)
{
    Printers();
    const QString picture = QString::fromStdString((root_ / "photo.png").string());
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(40, 90, 160));
    painter.setBrush(QColor(230, 180, 60));
    painter.drawEllipse(QPoint(600, 200), 120, 120);
    painter.fillRect(QRect(0, 420, 900, 180), QColor(60, 130, 70));
    painter.end();
    ASSERT_TRUE(image.save(picture, "PNG"));
    const QString folder = Folder("Pictures");
    // One bit stands for one item of the panel: bits 0, 1, 3, 8 and 11 give 2315. Another test
    // shows that bits 0 and 1 belong to the rows 0 and 2.
    store_->settings().setValue(CRollOfSettings::kItemStatesKey, (1 << 0) | (1 << 1) | (1 << 3) | (1 << 8) | (1 << 11));
    store_->Preferences.InitialWindowsPositionsSet = true;

    Cv10Window::Options options;
    options.clock = [this] { return now_; };
    // Built directly and not through Make(), which would turn the splash off before it could be
    // pictured.
    auto window = std::make_unique<Cv10Window>(context_, printers_, options);
    ASSERT_NE(window->Splash(), nullptr);
    test::screenshot(*window->Splash(), "splash");
    ASSERT_TRUE(window->StartUp({"Orvalestra", picture}));
    window->resize(1600, 900);
    ASSERT_TRUE(test::process_until([&] { return window->Scene().Regions().size() == 1; }));
    window->Action("actionBordersVisible")->setChecked(true);
    window->Action("actionAddBrowser")->trigger();
    window->GenericBrowser(0).SetRootFolder(folder);
    window->UndoDock().show();
    // The window was resized and docks were added after StartUp had fitted the pages, so the fit
    // and the ruler scales are made again.
    window->FitSceneToView();
    window->UpdateRulerScales();
    // The preview is made on the pool.
    QEventLoop settle;
    QTimer::singleShot(800, &settle, &QEventLoop::quit);
    settle.exec();
    test::screenshot(*window, "main_window");
    EXPECT_TRUE(window->BordersDock().isVisible());
    EXPECT_EQ(window->GenericBrowserDocks().size(), 1);
}

TEST_F(MainWindow, APrinterOfTheSystemsDriverHidesThePrinterProfileUntilAnOrdinaryOneIsChosen)
{
    // A stand-in for the system driver's gateway, which answers the type query with its bit 28 set.
    const auto stand_in = root_.write("stand_in_os_driver_gateway", R"(#!/usr/bin/python3
import struct, sys
reply = bytearray(500)
struct.pack_into("<IIIii2f5I", reply, 0, 0, 0, 0x10000000 | (200 << 8), 0, 0, 17.0, 100.0, 0, 0, 0, 1, 1)
struct.pack_into("<2f", reply, 0x30, 8.5, 11.0)
struct.pack_into("12s", reply, 0x80, b"Letter")
struct.pack_into("<II", reply, 0x1C4, 1, 300)
sys.stdout.buffer.write(bytes(reply))
)");
    // The script must be executable, as the program starts the gateway as a process of its own.
    std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);
    const std::string config =
        std::string(kEpson3880) + "PRINTER:127.0.0.1:Office:Office:Queue:" + stand_in.string() + ":x:compress:NONE\n";
    Printers(config.c_str());
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    ASSERT_NE(window->Panel().Profiles(), nullptr);
    EXPECT_FALSE(window->Panel().Row(2)->isHidden());

    window->Panel().SelectPrinterSettingsByName("Office");
    ASSERT_TRUE(window->Printer().IsOSDriverPrinter());
    // With the system's driver in use the printer profile row is hidden and its chooser disabled,
    // and the printer row is expanded instead.
    EXPECT_TRUE(window->Panel().Row(2)->isHidden());
    EXPECT_FALSE(window->Panel().Profiles()->isEnabled());
    EXPECT_TRUE(window->Panel().Row(0)->isExpanded());
    EXPECT_TRUE(window->Panel().PrinterSelector()->IsOSDriverLayout());
    EXPECT_THAT(window->Panel().Header(18)->Description().toStdString(), HasSubstr("Set in Driver"));

    // Its jobs carry the driver settings of the system printer in use, and one copy whatever the panel says.
    ASSERT_TRUE(SavePrinterContext(CPrinterContext(u"Studio", u"file:///dev/null", encode_driver_settings({}, {})),
                                   store_.get()));
    CImageDescription picture;
    picture.posX = picture.posY = 1;
    picture.widthInches = 2;
    picture.heightInches = 1;
    picture.filePath = "/pictures/harbour.tif";
    ASSERT_NE(window->Scene().AddRegion(picture), nullptr);
    PrintJobSettings settings;
    // 3 copies are asked for, but the job's header must say 1.
    settings.copies = 3;
    const PageJob job = WriteLayoutPageJob(window->Scene().Printing().JobSnapshot(), 0, "harbour", settings);
    const std::unique_ptr<CPrinterContext> saved = LoadPrinterContext("Studio");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(job.description.printer_context, saved->ToBlock());
    EXPECT_EQ(job.description.header.copies, 1);
    EXPECT_NE(job.text.find("\nPRCEND:"), std::string::npos);

    // The way back matters as much: what the system's driver had hidden or disabled must return,
    // and its own list of printers must disappear.
    window->Panel().SelectPrinterSettingsByName("Epson3880");
    EXPECT_FALSE(window->Printer().IsOSDriverPrinter());
    EXPECT_FALSE(window->Panel().Row(2)->isHidden());
    EXPECT_TRUE(window->Panel().Profiles()->isEnabled());
    EXPECT_FALSE(window->Panel().PrinterSelector()->IsOSDriverLayout());
    EXPECT_FALSE(window->Panel().PrinterSelector()->PageSizes().isHidden());
    EXPECT_TRUE(window->Panel().PrinterSelector()->VokPrinters().isHidden());
}

TEST_F(MainWindow, ThePanelProposesAJobNameWidensForTheAnnotationAndKeepsTheWheelForTheFocusedControl)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    CRollOfSettings& panel = window->Panel();
    // Without a picture on the page the proposed name is "Jobname". With one it comes from the
    // file name: the blank is dropped, and the hyphen and the dots become underscores.
    panel.AcquireJobName();
    EXPECT_EQ(panel.JobName().text(), "Jobname");
    ASSERT_NE(
        window->Scene().AddRegion(grey_picture(20, 10, char(120), QStringLiteral("/pictures/my photo-1.final.tif"))),
        nullptr);
    panel.AcquireJobName();
    EXPECT_EQ(panel.JobName().text(), "myphoto_1_final_tif");

    EXPECT_EQ(CRollOfSettings::RenderingIntentName(1), "Relative Colorimetric");
    // 3 and 7 give the same name, so a number beyond the last intent is shown as the absolute one
    // and does not read past the end of the names.
    EXPECT_EQ(CRollOfSettings::RenderingIntentName(3), "Absolute colorimetric");
    EXPECT_EQ(CRollOfSettings::RenderingIntentName(7), "Absolute colorimetric");

    // A docked panel gets its width from the main window's layout. Floating, it can be made 300
    // pixels wide, which is less than the annotation row needs.
    window->DashboardDock().setFloating(true);
    panel.resize(300, panel.height());
    panel.Row(20)->setExpanded(true);
    EXPECT_GE(panel.width(), 370) << "the annotation counts 320 pixels and 50 more";
    const int widened = panel.width();
    panel.Row(20)->setExpanded(false);
    EXPECT_EQ(panel.width(), widened) << "collapsing never narrows";

    QComboBox& fonts = panel.Annotation().FontList();
    fonts.setCurrentIndex(0);
    EXPECT_EQ(fonts.focusPolicy(), Qt::ClickFocus);
    // One notch downwards would normally move a combo box to its next entry. The box does not have
    // the focus here, so its index must stay at 0.
    QWheelEvent wheel(QPointF(5, 5), fonts.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&fonts, &wheel);
    EXPECT_EQ(fonts.currentIndex(), 0) << "the wheel over an unfocused control scrolls the panel";
}

TEST_F(MainWindow, ARegionsWarningKeepsTheUsersDoNotShowAgain)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    store_->Preferences.DoNotShowDeleteRegion = true;
    // The number 4 selects the question about deleting a region, whose remembered answer is
    // DoNotShowDeleteRegion. Other questions would look at their own preference.
    EXPECT_TRUE(window->Warn("Delete the selected image?", 4)) << "answered as remembered, without a dialog";
    store_->Preferences.DoNotShowDeleteRegion = false;
    // Starts as true, so the false at the end can only come from the cancelled dialog.
    bool answer = true;
    test::with_dialog([&] { answer = window->Warn("Delete the selected image?", 4); },
                      [](QWidget& shown) { test::button(shown, "Cancel").click(); });
    EXPECT_FALSE(answer);
}

TEST_F(MainWindow, StoredItemStatesExpandTheirRows)
{
    Printers();
    // 3 has the bits 0 and 1 set, which expand the rows 0 and 2. This happens in the constructor,
    // as StartUp is not called, and saving the states must give the same 3 again.
    store_->settings().setValue(CRollOfSettings::kItemStatesKey, 3);
    const auto window = Make();
    EXPECT_TRUE(window->Panel().Row(0)->isExpanded());
    EXPECT_TRUE(window->Panel().Row(2)->isExpanded());
    EXPECT_FALSE(window->Panel().Row(4)->isExpanded());
    EXPECT_EQ(window->Panel().SaveItemStates(), 3);
}

TEST_F(MainWindow, TheAppliedPlanesOfAPageAreOneSetThatASizeEditOfOneResizesAndUndoOfADeletedPlaneRestores)
{
    Printers();
    const auto window = Make();
    ASSERT_TRUE(window->StartUp({"Orvalestra"}));
    const CImageDescription page = grey_picture(40, 20);
    Cv10Region* source = window->Scene().AddRegion(page);
    ASSERT_NE(source, nullptr);
    SSeparationParams params;
    params.width = 40;
    params.height = 20;
    // Each plane is one byte a pixel, so 40 x 20 pixels take 800 bytes. The planes are placed one
    // by one and become a set when FinishSeparations is called for their source.
    for (const char* name : {"Cyan", "Gold", "Black"})
        window->SpawnSeparation(source, page, 0, name, QByteArray(40 * 20, '\x80'), params, {});
    window->FinishSeparations(source, true);
    QList<Cv10Region*> planes;
    for (Cv10Region* region : window->Scene().Regions())
        if (region->State().flags.has(RegionFlag::SeparationPlane))
            planes << region;
    ASSERT_EQ(planes.size(), 3);
    const QUuid group = planes[0]->State().separation.separationGroup;
    ASSERT_FALSE(group.isNull()) << "the planes placed together are linked";
    // Each shows its film: the plane's own gray, not the page's colours.
    const QImage film = planes[1]->Pictures().preview;
    ASSERT_EQ(film.size(), QSize(40, 20));
    EXPECT_EQ(film.pixel(7, 3), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(window->Scene().SeparationPlanes(group).size(), 3);
    // The third plane is turned before the resize, so its width and height are exchanged: 2 x 4
    // inches where the others are 4 x 2.
    planes[2]->RotateQuarter(false);

    const auto size = [](const Cv10Region& region) {
        CRegionGeometry geometry;
        region.GetGeometry(geometry);
        return std::pair(geometry.width, geometry.height);
    };
    CRegionGeometry edited;
    planes[0]->GetGeometry(edited);
    edited.width = 8;
    // Only the width was edited. The height follows in proportion, from 4 x 2 to 8 x 4, and the
    // edit passes to the other planes of the group; the turned one becomes 4 x 8.
    planes[0]->ApplyGeometry(edited, true, false);
    EXPECT_EQ(size(*planes[0]), std::pair(8.0, 4.0));
    EXPECT_EQ(size(*planes[1]), std::pair(8.0, 4.0));
    EXPECT_EQ(size(*planes[2]), std::pair(4.0, 8.0)) << "the turned plane takes the width as its height";

    window->Scene().SetActiveRegion(planes[1]);
    ASSERT_EQ(window->Scene().DeleteCurrentRegion(true), planes[1]);
    EXPECT_EQ(window->Scene().SeparationPlanes(group).size(), 2);
    // Undo must bring the plane back as a member of its group, not merely as a picture on the
    // page, or later edits would pass it by.
    window->findChild<QAction*>("actionUndo")->trigger();
    EXPECT_EQ(window->Scene().SeparationPlanes(group).size(), 3);
}

} // namespace
} // namespace ov::app
