// A linked template and a shuffle in the layout program's own window, used as the user uses them: the layout type
// chosen from its box, and the page's Shuffle chosen from its menu and undone by the keys, all through xdotool. They
// run on a display at 100 % and at 200 % (templates_on_screen_test.py starts both, after it has walked through the
// templates editor in the program itself); elsewhere they fail.
#include "../../colour/tests/tools/real_input.h"
#include "canvas/model/import_options.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/page_item.h"
#include "layout/ui/shuffle/shuffle_dialog.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/model/panel_rows.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "window_parts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace ov::app {
namespace {

namespace input = real_input;

// Adjacent literals join into one text with a record on each line. SetUp writes it as ov_config
// before the window is built.
constexpr const char* kPrinters =
    "FILTER:pngraster:PNG:png\n"
    "PRINTER:127.0.0.1:Epson9900:Epson9900:127.0.0.1/9100:epson9900:spool/jobclient -p Epson9900:compress:NONE\n";

/// Where a point of the screen's logical coordinates lies for the X server.
QStringList Device(QPoint logical)
{
    // xdotool knows nothing of Qt's scaling and counts device pixels. The point (100, 50) stays as
    // it is at 100 % and becomes (200, 100) at 200 %.
    const QPointF at = QPointF(logical) * qApp->devicePixelRatio();
    return {QString::number(std::lround(at.x())), QString::number(std::lround(at.y()))};
}

QPoint Global(const QWidget& widget, QPoint point)
{
    return widget.mapToGlobal(point);
}

bool ClickAt(QPoint global)
{
    // --sync holds the click back until the pointer has arrived; without it the button could go
    // down at the old place.
    return input::Xdotool(QStringList{"mousemove", "--sync"} + Device(global) + QStringList{"click", "1"});
}

bool Click(const QWidget& widget)
{
    return ClickAt(Global(widget, widget.rect().center()));
}

/// The whole screen, as NAME.png when OV_SCREENSHOTS names a folder; the scale factor in the name past 1.
void ScreenShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // A condition that is never true turns the wait into a plain run of the event loop for its
    // full time, which lets pending painting finish. The same idiom serves as a settling pause
    // throughout these tests.
    input::HandleEventsUntil([] { return false; }, 300);
    const qreal scale = qApp->devicePixelRatio();
    const QString suffix = scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString();
    // Window 0 stands for the whole screen, so menus and dialogs, which are windows of their own,
    // are in the picture too. At a scale of 2 the name "shuffle-before" becomes
    // "shuffle-before-2x.png".
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + suffix + ".png");
}

/// An 8 x 6 inch template with a frame of 2 x 2 inches at (0, 1) and another at (4, 0).
void WritePoster()
{
    CTemplateData poster;
    poster.width = 8;
    poster.height = 6;
    for (const auto& [x, y] : {std::pair{0.f, 1.f}, std::pair{4.f, 0.f}}) {
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = x;
        frame->y = y;
        frame->width = frame->height = 2;
        poster.frames.push_back(std::move(frame));
    }
    // The expected result is 0 here but 1 for CLinkedTemplateData::Write in the first test, so
    // neither can be read as a plain success flag. A failed ASSERT leaves just this function,
    // which is why SetUp calls it within ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(CTemplateData::Write(poster, QDir(TemplatesFolder()).filePath("Poster.xml")), 0);
}

// Brings the real window up on a real display and takes it down again. The stores and the data
// folder come from the WindowParts base, so they are built before window_ and outlive it.
class TemplatesOnScreen : public WindowParts, public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running; TearDown still runs and copes
        // with a window_ that is null.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: templates_on_screen_test.py gives one";
        RegisterShellTypes();
        // The printers, the template and the preferences are all in place before the window is
        // built, so that its start-up finds them.
        root_.write("ov_config", kPrinters);
        ASSERT_NO_FATAL_FAILURE(WritePoster());
        store_.Preferences.InitialWindowsPositionsSet = true;
        store_.Preferences.MeasurementUnits = 0;
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        // The panel stays disabled until it has restored its settings, so clicks before that would
        // be lost.
        ASSERT_TRUE(input::HandleEventsUntil([&] { return window_->Panel().isEnabled(); }, 30000));
        window_->setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 20, -20, -20));
        window_->show();
        // The native handle is null until the window is created, and before it is exposed a click
        // from the X server would land on whatever lies there instead.
        ASSERT_TRUE(input::HandleEventsUntil(
            [&] { return window_->windowHandle() && window_->windowHandle()->isExposed(); }, 10000));
        input::HandleEventsUntil([] { return false; }, 300);
        ASSERT_TRUE(input::Focus(*window_));
    }
    void TearDown() override
    {
        // The window goes first, while the processes it may be talking to and its data folder
        // still exist.
        window_.reset();
        test::end_processes_in(root_.path());
    }

    // A deployed template has one background region, so the count tells how many copies are in the
    // scene. The list is collected afresh on each call because the copies appear while events are
    // handled.
    QList<Cv10Region*> TemplateBackgrounds() const
    {
        QList<Cv10Region*> found;
        for (Cv10Region* region : window_->Scene().Regions())
            if (region->State().flags.has(RegionFlag::TemplateBackground))
                found << region;
        return found;
    }

    std::unique_ptr<Cv10Window> window_;
};

TEST_F(TemplatesOnScreen, ALinkedTemplateChosenAsTheLayoutTypeDeploysEachMemberAndPicturesFillThemInTurn)
{
    // The same template twice makes two members with four frames in all. The file is written after
    // the start-up, so choosing the layout type has to find it without a restart.
    ASSERT_EQ(CLinkedTemplateData::Write({"Poster", "Poster"}, QDir(LinkedTemplatesFolder()).filePath("Sets.xml")), 1);
    // The panel's image imports, opened as their title opens them, show the layout type's box.
    CRollOfSettings& panel = window_->Panel();
    QTreeWidgetItem* header = panel.Row(HeaderRowOf(PanelItem::ImageImportsChooser));
    // An expanded row stays hidden while a row above it is collapsed, so every ancestor is opened
    // as well.
    for (QTreeWidgetItem* row = header; row; row = row->parent())
        row->setExpanded(true);
    // The pointer can reach only what is on the screen, so the row is scrolled into view before
    // its box is clicked.
    panel.Tree().scrollToItem(panel.Row(ContentRowOf(PanelItem::ImageImportsChooser)));
    QComboBox& types = panel.ImageImports().Layouts().TypeBox();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return types.isVisible(); }, 3000));
    input::HandleEventsUntil([] { return false; }, 300);
    ASSERT_TRUE(Click(types));
    QAbstractItemView& entries = *types.view();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return entries.isVisible(); }, 3000));
    // The enum value doubles as the row in the box, which relies on the entries standing in the
    // order of LayoutType.
    const int linked = static_cast<int>(LayoutType::LinkedTemplate);
    // visualRect is given in viewport coordinates, so the viewport and not the view itself has to
    // do the mapping.
    ASSERT_TRUE(ClickAt(Global(*entries.viewport(), entries.visualRect(types.model()->index(linked, 0)).center())));
    ASSERT_TRUE(input::HandleEventsUntil([&] { return TemplateBackgrounds().size() == 2; }, 10000));
    EXPECT_EQ(types.currentIndex(), linked);

    const QList<Cv10Region*> members = TemplateBackgrounds();
    for (const Cv10Region* member : members) {
        // The scene has 1000 units to the inch: the template's 8 x 6 inches become 8000 x 6000,
        // with one unit allowed for rounding.
        EXPECT_NEAR(member->sceneBoundingRect().width(), 8000, 1);
        EXPECT_NEAR(member->sceneBoundingRect().height(), 6000, 1);
    }
    EXPECT_FALSE(members[0]->sceneBoundingRect().intersects(members[1]->sceneBoundingRect()));

    // Three pictures through the opening thread and the converters: both frames of the first member, then the
    // second's first.
    const QString picture = QString::fromStdString((root_.path() / "field.png").string());
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    ASSERT_TRUE(image.save(picture, "PNG"));
    for (int i = 0; i < 3; ++i)
        window_->OpenFile(picture);
    // A frame points to the region that fills it and holds null while it is empty.
    const auto filled = [](const Cv10Region* member) {
        int count = 0;
        for (const auto& frame : member->TemplateFrames()->frames)
            count += frame->region ? 1 : 0;
        return count;
    };
    // The wait is for the total and not for the split, so that pictures in the wrong member show
    // at once as 1 and 2 instead of running into the time limit.
    ASSERT_TRUE(input::HandleEventsUntil([&] { return filled(members[0]) + filled(members[1]) == 3; }, 20000));
    EXPECT_EQ(filled(members[0]), 2);
    EXPECT_EQ(filled(members[1]), 1);
    EXPECT_EQ(TemplateBackgrounds().size(), 2) << "no other copy while the chain has an empty frame";
    window_->FitSceneToView();
    ScreenShot(QStringLiteral("linked-template-filled"));
}

TEST_F(TemplatesOnScreen, ThePagesShuffleLaysThePicturesOutAsChosenAndUndoesAndRedoesByTheKeys)
{
    // Pictures of 1.5 to 6 inches at 100 pixels an inch through the opening thread and the converters, smallest first,
    // so that the layout's own placement leaves them in another order than any shuffle's.
    const std::vector<QSize> sizes = {{150, 150}, {250, 200}, {200, 300}, {400, 250},
                                      {350, 350}, {300, 450}, {500, 300}, {600, 400}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        QImage image(sizes[i], QImage::Format_RGB32);
        // Steps of 45 degrees give the eight pictures hues from 0 to 315, all distinct, so they
        // can be told apart in the screenshots.
        image.fill(QColor::fromHsv(static_cast<int>(i) * 45, 160, 220));
        // 100 pixels an inch in Qt's dots per metre: 100 / 0.0254 is about 3937, so 150 pixels
        // make 1.5 inches.
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        const QString path = QString::fromStdString((root_.path() / ("picture" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(image.save(path, "PNG"));
        window_->OpenFile(path);
    }
    Cv10RegionsScene& scene = window_->Scene();
    // OpenFile returns before the picture is in the scene, so the wait is for all eight regions.
    ASSERT_TRUE(input::HandleEventsUntil([&] { return scene.Regions().size() == int(sizes.size()); }, 30000));
    window_->FitSceneToView();
    input::HandleEventsUntil([] { return false; }, 500);
    ScreenShot(QStringLiteral("shuffle-before"));

    // Equality uses QPointF's own comparison, which tolerates tiny rounding differences, and
    // compares the rotation exactly.
    struct Placed {
        QPointF pos;
        int rotation;
        bool operator==(const Placed&) const = default;
    };
    // The entries follow the order of Regions(), so two results are equal only if each region is
    // back in its own place in that order as well.
    const auto placements = [&] {
        std::vector<Placed> out;
        for (const Cv10Region* region : scene.Regions())
            out.push_back({region->pos(), region->State().placement.rotation});
        return out;
    };
    // The reference for all three choices: each round ends with an undo back to it, so no shuffle
    // starts from the result of another.
    const std::vector<Placed> start = placements();

    for (const char* choice : {"Tight", "Cut", "Easy Cut"}) {
        SCOPED_TRACE(choice);
        // The page's menu, opened where no picture stands on it.
        const Cv10Page& page = *scene.PageItem(0);
        // 300 units are 0.3 inch in from the page's lower right corner. The loop below makes sure
        // that no picture lies there, since the click is meant for the page.
        const QPointF free = page.sceneBoundingRect().bottomRight() - QPointF(300, 300);
        for (const Cv10Region* region : scene.Regions())
            ASSERT_FALSE(region->sceneBoundingRect().contains(free));
        QGraphicsView& view = window_->View();
        const QPoint at = Global(*view.viewport(), view.mapFromScene(free));
        // An open menu may keep the opening call from returning, so the choice is made from a
        // timer that goes on firing in the menu's own event loop. It is set up before the right
        // click for that reason.
        QTimer poll;
        bool chose = false;
        poll.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // No popup yet, or one that is not a menu, means trying again at the next tick; after
            // the choice the later ticks do nothing.
            if (!menu || chose)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Shuffle") && action->isEnabled()) {
                    // Set before the click, so that a tick arriving while xdotool runs cannot
                    // click a second time.
                    chose = true;
                    ClickAt(Global(*menu, menu->actionGeometry(action).center()));
                }
        });
        poll.start(100);
        // The first function opens the dialog and the second works in it once it is there. A
        // failed ASSERT inside either leaves just that lambda, so the outcome is checked again
        // afterwards.
        test::with_dialog(
            [&] {
                ASSERT_TRUE(
                    input::Xdotool(QStringList{"mousemove", "--sync"} + Device(at) + QStringList{"click", "3"}));
            },
            [&](QWidget& dialog) {
                ASSERT_TRUE(input::HandleEventsUntil([&] { return dialog.isVisible(); }, 5000));
                input::HandleEventsUntil([] { return false; }, 300);
                QRadioButton* button = nullptr;
                for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
                    if (radio->text() == QLatin1String(choice))
                        button = radio;
                ASSERT_NE(button, nullptr);
                ASSERT_TRUE(Click(*button));
                ASSERT_TRUE(input::HandleEventsUntil([&] { return button->isChecked(); }, 3000));
                // The space is taken out for the file name: "Easy Cut" gives
                // "shuffle-dialog-EasyCut".
                ScreenShot(QStringLiteral("shuffle-dialog-%1").arg(QString::fromLatin1(choice).remove(' ')));
                ASSERT_TRUE(Click(test::button(dialog, QStringLiteral("OK"))));
                ASSERT_TRUE(input::HandleEventsUntil([&] { return !dialog.isVisible(); }, 10000));
            },
            CShuffleSimpleDlg::staticMetaObject);
        ASSERT_TRUE(chose);
        const std::vector<Placed> shuffled = placements();
        // If the shuffle moved nothing, the undo and redo checks below would pass without proving
        // anything.
        ASSERT_NE(shuffled, start);
        window_->FitSceneToView();
        input::HandleEventsUntil([] { return false; }, 1500);
        ScreenShot(QStringLiteral("shuffle-%1").arg(QString::fromLatin1(choice).remove(' ')));

        // One step back to where the layout placed them, and forward again, exactly.
        ASSERT_TRUE(input::Focus(*window_));
        ASSERT_TRUE(input::Keys(QStringLiteral("ctrl+z")));
        EXPECT_TRUE(input::HandleEventsUntil([&] { return placements() == start; }, 5000));
        ASSERT_TRUE(input::Keys(QStringLiteral("ctrl+y")));
        EXPECT_TRUE(input::HandleEventsUntil([&] { return placements() == shuffled; }, 5000));
        ASSERT_TRUE(input::Keys(QStringLiteral("ctrl+z")));
        // Asserted and not just expected, because the next choice depends on starting from this
        // layout.
        ASSERT_TRUE(input::HandleEventsUntil([&] { return placements() == start; }, 5000));
    }
}

} // namespace
} // namespace ov::app
