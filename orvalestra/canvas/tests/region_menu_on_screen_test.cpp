// A region's context menu in a real window, opened and used with the X pointer: a right click opens it over the
// region, a click opens a submenu, and a click in it turns the picture. This runs on a display (scripts/screenshots
// gives one); elsewhere it skips.
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/regions_view.h"
#include "contours/ui/contour_canvas.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

// Looks at this menu's own entries and not into submenus; null if the title is not there.
QAction* EntryTitled(const QMenu& menu, const QString& text)
{
    for (QAction* entry : menu.actions())
        if (entry->text() == text)
            return entry;
    return nullptr;
}

/// The whole screen, menus included, as NAME.png when OV_SCREENSHOTS names a folder.
void ScreenShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (!folder.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png");
}

// Real pointer events reach a real window here, so SetUp fails without an X display or xdotool,
// and the test body then does not run.
class RegionMenuOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: canvas_on_screen_test.py or scripts/screenshots give one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            FAIL() << "xdotool is not installed (scripts/bootstrap tests installs it)";
        // Set before a picture is added, so that it gets a cut line a quarter of an inch outside
        // its edges. The last size check rests on that offset.
        SAppPreferences& prefs = f.settings.Preferences;
        prefs.EngageCutter = true;
        prefs.SpaceBetweenCutAndImage = 0.25;
        prefs.CutOutShape = 1;
        prefs.CutOutRadius = 0.25;
        f.scene->Painting().SetRegionPainter(&f.scene->Painting().CanvasPainter());
        f.scene->PageLayout().ApplyPageSize();
        window_.setWindowTitle(QStringLiteral("Orvalestra canvas"));
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new Cv10RegionsView(f.scene.get(), &window_);
        layout->addWidget(view_);
        window_.setGeometry(0, 0, 1200, 900);
        window_.show();
        ASSERT_TRUE(test::process_until([&] { return window_.isVisible(); }));
        // At 0.08 pixels a unit, a page of 8500 by 11000 units takes 680 by 880 pixels and fits
        // the window without scrolling.
        view_->ScaleBy(0.08);
        // The condition is never met, so this simply lets events run for the whole time and the
        // window settle.
        wait_for([] { return false; }, 300);
    }

    /// Runs xdotool; it works on the X server alone, so it may run while a menu holds the events.
    void Xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    void MoveTo(QPoint screen)
    {
        // With --sync the call returns once the pointer has moved, so a click sent next lands at
        // the new place.
        Xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())});
    }

    // The view maps to viewport coordinates, so it is the viewport, not the view, that turns them
    // into screen ones.
    QPoint Screen(QPointF scene_point) const
    {
        return view_->viewport()->mapToGlobal(view_->mapFromScene(scene_point));
    }

    // Declared before the window, which owns the view and so takes it down while the scene still
    // exists.
    SceneFixture f;
    QWidget window_;
    Cv10RegionsView* view_ = nullptr;
    QString xdotool_;
};

TEST_F(RegionMenuOnScreen, ARightClickOpensTheMenuAndItsRotateEntryTurnsThePicture)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = QStringLiteral("/pictures/harbour.tif");
    description.posX = 1.5;
    description.posY = 1.5;
    description.widthInches = 4;
    description.heightInches = 3;
    description.pixelColumns = description.previewColumns = 80;
    description.pixelRows = description.previewRows = 60;
    description.channels = 3;
    description.bytesPerSample = 1;
    // A gradient that differs along both axes, so a turn can be seen in the screenshots. The
    // values stay within a byte: 79 * 3 = 237 at most, and 200 - 59 * 3 = 23 at least.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            description.previewPixels.append(char(x * 3)).append(char(120)).append(char(200 - y * 3));
    Cv10Region* region = f.scene->AddRegion(description);
    ASSERT_NE(region, nullptr);
    region->MakeCurrent(0);
    ASSERT_TRUE(wait_for([&] { return !region->Pictures().preview.isNull(); }));

    QString shown;
    bool chose = false;
    // The menu holds the events while it is open: what happens in it runs from a timer, once it shows.
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped first, so the steps below run once even though the menu stays open.
        poll.stop();
        QAction* rotate = EntryTitled(*menu, "Rotate");
        if (!rotate || !rotate->menu())
            return;
        for (const QAction* entry : menu->actions())
            shown +=
                (entry->isSeparator() ? QStringLiteral("|") : entry->text()) + (entry->isEnabled() ? "" : "~") + ";";
        MoveTo(menu->mapToGlobal(menu->actionGeometry(rotate).center()));
        Xdotool({"click", "1"});
        // Gives the submenu time to open. The action is captured by value because it is a local of
        // the outer callback, which has returned by then.
        QTimer::singleShot(800, [&, rotate] {
            QMenu* turns = rotate->menu();
            if (!turns->isVisible())
                return;
            ScreenShot("region_menu_rotate");
            QAction* clockwise = EntryTitled(*turns, "Clockwise");
            MoveTo(turns->mapToGlobal(turns->actionGeometry(clockwise).center()));
            Xdotool({"click", "1"});
            chose = true;
        });
    });
    // Closes what the steps above leave open.
    QTimer::singleShot(6000, [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    // Started before the right click, as the menu opens during the wait below and blocks it from
    // then on.
    poll.start();
    const QPoint centre = Screen(region->sceneBoundingRect().center());
    MoveTo(centre);
    Xdotool({"click", "3"});
    ASSERT_TRUE(test::process_until([&] { return chose; }));
    EXPECT_EQ(shown, "Copy;|;Rotate;Center;Fit Proportionally;Fill Non-Proportionally;Mirror;|;Add boundary...;"
                     "Add background;|;Correct~;High Res with Zoom in/out~;Contouring~;|;Bring To Top;Push To Bottom;");
    ASSERT_TRUE(wait_for([&] {
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        // One quarter turn clockwise is stored as 3, and the 4 by 3 inch picture becomes 3 by 4.
        return region->State().placement.rotation == 3;
    }));
    EXPECT_EQ(region->boundingRect().size(), QSizeF(3000, 4000));
    // The cut line turned with the picture.
    const CContourCanvas* cut = f.scene->Decorator().ContourCanvasOf(*region);
    ASSERT_NE(cut, nullptr);
    // The cut line lies 250 units outside on each side: 3000 + 2 * 250 = 3500 and 4000 + 2 * 250 =
    // 4500.
    EXPECT_EQ(cut->boundingRect().size(), QSizeF(3500, 4500));
    wait_for([] { return false; }, 300);
    ScreenShot("region_menu_turned");
}

} // namespace
} // namespace ov::app::testing
