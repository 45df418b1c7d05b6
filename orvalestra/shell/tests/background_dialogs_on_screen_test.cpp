// The background and boundary dialogs in the real main window, opened from its Edit menu and its page menu and used
// with the X pointer and keys: xdotool clicks the menus, types into the fields, picks a colour off another picture
// and presses OK, and the pictures and the layout are read back. Screenshots of each dialog go to OV_SCREENSHOTS.
// This runs on a display (canvas_on_screen_test.py gives one); elsewhere it fails.
#include "../../colour/tests/tools/real_input.h"
#include "canvas/ui/background_dialog.h"
#include "canvas/ui/boundary_area_dialog.h"
#include "canvas/ui/canvas_backgrounds.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "corrections/ui/color_swatch.h"
#include "layout/ui/page_item.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/model/panel_rows.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "window_parts.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

namespace input = real_input;

constexpr const char* kPrinters =
    "FILTER:tifraster:TIFF:tif\nFILTER:pngraster:PNG:png\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n";

// Describes a picture without reading a file: the preview is 40 x 30 pixels of one colour, three
// bytes each, 3600 in all. As it is uniform, a colour picked anywhere on it is the same at any
// zoom.
CImageDescription Picture(const QString& path, QRgb colour, double x, double y)
{
    CImageDescription picture;
    picture.valid = 1;
    picture.previewColumns = picture.pixelColumns = 40;
    picture.previewRows = picture.pixelRows = 30;
    picture.widthInches = 3;
    picture.heightInches = 2;
    picture.posX = x;
    picture.posY = y;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    for (int i = 0; i < 40 * 30; ++i)
        picture.previewPixels.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    picture.filePath = path;
    return picture;
}

/// The whole screen, as NAME.png when OV_SCREENSHOTS names a folder; the scale factor in the name past 1.
void ScreenShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const qreal scale = qApp->devicePixelRatio();
    // At a ratio of 2, page-menu becomes page-menu-2x.png, so runs at both scales can share a
    // folder.
    const QString suffix = scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString();
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + suffix + ".png");
}

// Starts the main window with two pictures side by side, the first one active, and gives the tests
// helpers that act through the X server. Positions go from scene to logical screen coordinates in
// OnScreen and from there to device pixels in Device. The context, printers, store and root folder
// used here come from WindowParts.
class BackgroundDialogsOnScreen : public WindowParts, public ::testing::Test {
protected:
    void SetUp() override
    {
        // xdotool talks to an X server, so under another platform plugin its clicks would never
        // reach the window. A fatal failure here skips the test body, but TearDown still runs.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: canvas_on_screen_test.py or scripts/screenshots give one";
        RegisterShellTypes();
        root_.write("ov_config", kPrinters);
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Set inside the screen's usable area, so that the parts the pointer must reach are not
        // cut off.
        window_->setGeometry(screen.adjusted(20, 20, -20, -20));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return window_->isVisible(); }, 10000));
        Cv10RegionsScene& scene = window_->Scene();
        // Handed over as the opening thread hands the window the files it read, so that the previews come.
        const auto opened = [&](const CImageDescription& picture) {
            // The region is in the layout as soon as AddRegion returns, but its preview arrives
            // through the event loop, hence the wait. Null stands for no region or no preview
            // within 10 seconds.
            window_->AddRegion(picture);
            Cv10Region* region = scene.PageLayout().LastRegion();
            return region && input::HandleEventsUntil([&] { return !region->Pictures().preview.isNull(); }, 10000)
                       ? region
                       : nullptr;
        };
        // The pictures are 3 inches wide, so the first spans 1 to 4 and the second starts at 5.
        // The gap keeps a click on one from hitting the other.
        first_ = opened(Picture("/pictures/sea.png", qRgb(40, 90, 200), 1, 1));
        second_ = opened(Picture("/pictures/sand.png", qRgb(230, 180, 60), 5, 1));
        ASSERT_TRUE(first_ && second_) << "a picture's preview did not come";
        // The last picture added need not be the one the tests want: the Edit menu's dialogs work
        // on the active region. The actions are refreshed after the change, and the scene is
        // fitted so that both pictures can be clicked.
        scene.SetActiveRegion(first_);
        window_->DoUpdateActions();
        window_->FitSceneToView();
        // The condition is never true, so this just runs the event loop for the whole half second
        // and lets the layout settle before the pointer is used.
        input::HandleEventsUntil([] { return false; }, 500);
    }
    void TearDown() override
    {
        // The window goes first, then what still runs from the test's folder. After an early
        // failure in SetUp the pointer is null and the reset does nothing.
        window_.reset();
        test::end_processes_in(root_.path());
    }

    /// Where a point of the screen's logical coordinates lies for the X server.
    static QPoint Device(QPoint logical) { return logical * qApp->devicePixelRatio(); }

    static bool ClickAt(QPoint global, int button = 1)
    {
        const QPoint at = Device(global);
        // With --sync, xdotool waits until the pointer has moved before it clicks; otherwise the
        // click could land at the old place.
        return input::Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
                               QString::number(button)});
    }
    static bool Click(QWidget& widget) { return ClickAt(widget.mapToGlobal(widget.rect().center())); }
    static bool TypeText(QLineEdit& field, const QString& text)
    {
        // Ctrl+A selects the old text so that typing replaces it, and Tab leaves the field so that
        // the edit counts as finished.
        return Click(field) && input::Keys(QStringLiteral("ctrl+a")) &&
               input::Xdotool({"type", "--delay", "30", text}) && input::Keys(QStringLiteral("Tab"));
    }

    /// Opens the menu bar's menu and the submenus of `path` by the pointer, and clicks its last entry.
    bool ChooseFromMenuBar(const QStringList& path)
    {
        QMenuBar& bar = *window_->menuBar();
        QAction* title = nullptr;
        // Menu texts carry an ampersand before their shortcut letter, which is taken out before
        // comparing.
        for (QAction* action : bar.actions())
            if (action->text().remove('&') == path.front())
                title = action;
        if (!title || !ClickAt(bar.mapToGlobal(bar.actionGeometry(title).center())))
            return false;
        QMenu* menu = title->menu();
        for (qsizetype at = 1; at < path.size(); ++at) {
            // A submenu opens some time after its entry is clicked, and its entries have no place
            // on the screen until it shows.
            if (!input::HandleEventsUntil([&] { return menu->isVisible(); }, 5000))
                return false;
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().remove('&') == path[at])
                    entry = action;
            if (!entry || !ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center())))
                return false;
            // Null for an entry without a submenu, so only the last name of a path may be such an
            // entry.
            menu = entry->menu();
        }
        return true;
    }

    QPoint OnScreen(QPointF scene_point) const
    {
        Cv10RegionsView& view = window_->View();
        // mapFromScene answers in the viewport's coordinates, so the viewport, not the view with
        // its frame, maps them to the screen.
        return view.viewport()->mapToGlobal(view.mapFromScene(scene_point));
    }

    QPoint Centre(const Cv10Region& region) const { return OnScreen(region.sceneBoundingRect().center()); }

    static QLineEdit& Field(const QWidget& dialog, const char* name)
    {
        // The name must be the object name of a line edit in the dialog: the result is
        // dereferenced unchecked.
        return *dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Cv10Window> window_;
    // Both belong to the window's layout; the fixture never deletes them, and they must not be
    // used once the window is gone.
    Cv10Region* first_ = nullptr;
    Cv10Region* second_ = nullptr;
};

TEST_F(BackgroundDialogsOnScreen, ASolidBackgroundTypedAndPickedFromTheEditMenu)
{
    SAppPreferences& prefs = store_.Preferences;
    // Set before the dialog opens. Typing Left and Top alone must then fill Right and Bottom with
    // the same values.
    prefs.BackgroundExtentsSymmetrical = true;
    ASSERT_TRUE(ChooseFromMenuBar({"Edit", "Add", "Background", "Solid"}));
    CanvasBackgrounds& backgrounds = window_->Scene().Backgrounds();
    // The click only sends an X event; the dialog comes into being while events are handled. It is
    // waited for before its pointer is dereferenced.
    ASSERT_TRUE(input::HandleEventsUntil([&] { return backgrounds.BackgroundDialog() != nullptr; }, 5000));
    CAddBackgroundDlg& dialog = *backgrounds.BackgroundDialog();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return dialog.isVisible(); }, 5000));
    input::HandleEventsUntil([] { return false; }, 300);
    ScreenShot(QStringLiteral("background-dialog-solid"));
    EXPECT_EQ(dialog.Region(), first_);

    // Typed keys go to whichever window has the focus, so the dialog must hold it first.
    ASSERT_TRUE(input::Focus(dialog));
    ASSERT_TRUE(TypeText(Field(dialog, "Left"), "0.5"));
    ASSERT_TRUE(TypeText(Field(dialog, "Top"), "0.25"));
    EXPECT_EQ(Field(dialog, "Right").text(), "0.5") << "symmetrical";
    // The picker takes the colour of the other picture where it is clicked.
    ASSERT_TRUE(Click(*dialog.findChild<QToolButton*>("FillPicker")));
    // The background belongs to the first picture, so taking the second one's colour shows that
    // the picker reads the canvas and not its own region.
    ASSERT_TRUE(ClickAt(Centre(*second_)));
    // The sampler mode ends once the click has been handled; the swatch read earlier could still
    // show the old colour.
    ASSERT_TRUE(input::HandleEventsUntil([&] { return !window_->Scene().HasMode(SceneMode::ColourSampler); }, 5000));
    EXPECT_EQ(dialog.findChild<CColorSwatch*>()->Color(), QColor(230, 180, 60));
    input::HandleEventsUntil([] { return false; }, 200);
    ScreenShot(QStringLiteral("background-dialog-picked"));

    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove('&') == "OK")
            ok = button;
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Click(*ok));
    // The flag appears when the dialog's values have reached the region, so the settings are read
    // only after it.
    ASSERT_TRUE(input::HandleEventsUntil([&] { return first_->State().flags.has(RegionFlag::Background); }, 5000));
    const CBackgroundSettings& background = first_->State().framing.background;
    EXPECT_FLOAT_EQ(background.extraLeft, 0.5f);
    EXPECT_FLOAT_EQ(background.extraRight, 0.5f);
    // The bottom was never typed: 0.25 is the mirrored Top.
    EXPECT_FLOAT_EQ(background.extraBottom, 0.25f);
    EXPECT_EQ(background.colour, QColor(230, 180, 60));
    input::HandleEventsUntil([] { return false; }, 500);
    ScreenShot(QStringLiteral("background-applied"));

    // The picture's Input Profiles item, opened by a click on its row.
    CRollOfSettings& panel = window_->Panel();
    QTreeWidget& tree = panel.Tree();
    // The rows are expanded by calls, not by the pointer: first the group, then the item's header,
    // so that the content row below it can be scrolled to. This last part checks nothing and
    // serves the screenshot.
    for (const PanelItem item : {PanelItem::ProfilesProperties}) {
        QTreeWidgetItem* group = panel.Row(HeaderRowOf(item))->parent();
        group->setExpanded(true);
        panel.Row(HeaderRowOf(item))->setExpanded(true);
    }
    input::HandleEventsUntil([] { return false; }, 500);
    tree.scrollToItem(panel.Row(ContentRowOf(PanelItem::ProfilesProperties)));
    input::HandleEventsUntil([] { return false; }, 300);
    ScreenShot(QStringLiteral("input-profiles-item"));
}

TEST_F(BackgroundDialogsOnScreen, ABoundaryFromThePageMenuIsRefusedTooSmallAndTakenAboveIt)
{
    // The page's menu runs its own loop: its entry is clicked from a timer once it shows.
    QTimer poll;
    poll.setInterval(100);
    bool chose = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Null until the menu is up, so early ticks do nothing. The chose flag is set before the
        // click, so that later ticks do not click the entry again while the menu is closing.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || chose)
            return;
        for (QAction* entry : menu->actions())
            if (entry->text() == "Add Boundary") {
                chose = true;
                ScreenShot(QStringLiteral("page-menu"));
                ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center()));
            }
    });
    poll.start();
    const QRectF page = window_->Scene().PageItem(0)->SceneRect();
    // Scene units are thousandths of an inch: this is 1.5 inches from the left edge and 3 above
    // the bottom. The point has to be bare page, or a region's menu would open instead.
    const QPointF at(page.left() + 1500, page.bottom() - 3000);
    // Button 3 is the right one. The menu itself opens later, while the wait below handles events.
    ASSERT_TRUE(ClickAt(OnScreen(at), 3));
    CanvasBackgrounds& backgrounds = window_->Scene().Backgrounds();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return backgrounds.BoundaryDialog() != nullptr; }, 10000));
    poll.stop();
    CAddBoundaryAreaDlg& dialog = *backgrounds.BoundaryDialog();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return dialog.isVisible(); }, 5000));
    input::HandleEventsUntil([] { return false; }, 300);
    ScreenShot(QStringLiteral("boundary-dialog-page"));

    ASSERT_TRUE(input::Focus(dialog));
    // A width of 0.01 is still refused and 0.011 is taken further down, which pins the limit
    // between the two.
    ASSERT_TRUE(TypeText(Field(dialog, "Width"), "0.01"));
    ASSERT_TRUE(TypeText(Field(dialog, "Height"), "2"));
    ASSERT_TRUE(Click(test::button(dialog, "Solid")));
    // The box that refuses it runs its own loop too: looked at and answered from a timer.
    QString said;
    QTimer answer;
    answer.setInterval(100);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The text is read before the box is accepted, and the empty check keeps a later tick from
        // answering a second box and overwriting it.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && said.isEmpty()) {
            said = box->windowTitle() + ": " + box->text();
            ScreenShot(QStringLiteral("boundary-refused"));
            box->accept();
        }
    });
    answer.start();
    ASSERT_TRUE(Click(test::button(dialog, "OK")));
    ASSERT_TRUE(input::HandleEventsUntil([&] { return !said.isEmpty(); }, 5000));
    answer.stop();
    EXPECT_EQ(said, "Attention: Please provide dimensions of the boundary area.");
    // Still just the two pictures: the refusal added nothing. The dialog stays open, and the next
    // lines type into it again.
    EXPECT_EQ(window_->Scene().Regions().size(), 2);

    // The height of 2 is left from the first try.
    ASSERT_TRUE(TypeText(Field(dialog, "Width"), "0.011"));
    ASSERT_TRUE(Click(test::button(dialog, "OK")));
    ASSERT_TRUE(input::HandleEventsUntil([&] { return window_->Scene().Regions().size() == 3; }, 5000));
    const Cv10Region* boundary = window_->Scene().Regions().last();
    ASSERT_TRUE(boundary->State().flags.has(RegionFlag::Boundary));
    double x = 0, y = 0, width = 0, height = 0;
    boundary->GetExtent(x, y, width, height);
    EXPECT_NEAR(width, 0.011, 1e-6);
    EXPECT_NEAR(height, 2, 1e-6);
    // Where the page's menu opened, within the screen pixel that was clicked.
    const double pixel_in = 1 / window_->View().transform().m11() / 1000;
    EXPECT_NEAR(x, at.x() / 1000, pixel_in);
    EXPECT_NEAR(y, at.y() / 1000, pixel_in);
}

TEST_F(BackgroundDialogsOnScreen, ARegionBoundaryFromTheEditMenuEnclosesThePicture)
{
    ASSERT_TRUE(ChooseFromMenuBar({"Edit", "Add", "Boundary"}));
    CanvasBackgrounds& backgrounds = window_->Scene().Backgrounds();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return backgrounds.BoundaryDialog() != nullptr; }, 5000));
    CAddBoundaryAreaDlg& dialog = *backgrounds.BoundaryDialog();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return dialog.isVisible(); }, 5000));
    input::HandleEventsUntil([] { return false; }, 300);
    ScreenShot(QStringLiteral("boundary-dialog-region"));
    ASSERT_TRUE(input::Focus(dialog));
    // Each side is typed, so the result does not hang on whether the dialog mirrors its fields.
    for (const char* side : {"Left", "Top", "Right", "Bottom"})
        ASSERT_TRUE(TypeText(Field(dialog, side), "0.25"));
    ASSERT_TRUE(Click(test::button(dialog, "OK")));
    ASSERT_TRUE(input::HandleEventsUntil([&] { return first_->EnclosingBoundary() != nullptr; }, 5000));
    // The first picture ends at 4 inches, so its boundary ends at 4.25 and does not reach the
    // second one at 5.
    EXPECT_EQ(second_->EnclosingBoundary(), nullptr);
    input::HandleEventsUntil([] { return false; }, 500);
    ScreenShot(QStringLiteral("boundary-applied"));
}

} // namespace
} // namespace ov::app
