#include "shell/records/window_places.h"
#include "shell/ui/window_states.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

class WindowStates : public testing::Test {
protected:
    WindowStates() : store_({.current = QString::fromStdString((dir_ / "store.ini").string())}) {}

    QSize screen() const { return QSize(screens_.PrimaryScreenWidth(), screens_.PrimaryScreenHeight()); }
    ProgramContext context() { return {.settings = store_, .screens = screens_}; }

    void store_place(const QString& group, QPoint position, QSize size)
    {
        store_.settings().beginGroup(group);
        store_.settings().setValue("WindowPosition", position);
        store_.settings().setValue("WindowSize", size);
        store_.settings().endGroup();
    }

    test::TempDir dir_;
    CGlobalSettings store_;
    CScreenInfo screens_;
};

TEST_F(WindowStates, WithoutKeysEachGroupHasItsPlace)
{
    struct Case {
        const char* group;
        QSize size;
        QPoint position;
        bool visible;
    };
    const QSize s = screen();
    const Case cases[] = {
        {kBorderBrowserState, {400, 300}, {s.width() - 450, s.height() - 350}, false},
        {kRollOfSettingsState, {350, 500}, {100, 100}, true},
        {kUndoWindowState, {200, 200}, {50, 50}, false},
        {kRebuildWindowState, {650, 400}, {50, 50}, false},
        {kPrintIntentWindowState, {500, 300}, {50, 50}, false},
        {"PreferencesDialogState", s - QSize(100, 100), {50, 50}, false},
        // Names compare case-sensitively.
        {"borderbrowserstate", s - QSize(100, 100), {50, 50}, false},
    };
    for (const Case& c : cases) {
        QWidget window;
        RestoreWindowState(context(), c.group, window);
        EXPECT_EQ(window.size(), c.size) << c.group;
        EXPECT_EQ(window.pos(), c.position) << c.group;
        EXPECT_EQ(window.isVisible(), c.visible) << c.group;
    }
    // The screen that the screenshots are taken on.
    if (s == QSize(1920, 1080)) {
        QWidget window;
        RestoreWindowState(context(), kBorderBrowserState, window);
        EXPECT_EQ(window.geometry(), QRect(1470, 730, 400, 300));
        const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
        if (!folder.isEmpty()) {
            window.setStyleSheet("background: #4080c0");
            window.show();
            test::process_until([&] { return window.isVisible(); });
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/border_browser_place.png");
        }
    }
}

TEST_F(WindowStates, APlaceOnNoScreenGivesTheDefault)
{
    const QSize s = screen();
    struct Case {
        const char* group;
        QPoint stored;
        QPoint restored;
    };
    const Case cases[] = {
        // A screen that is gone, to the right or below.
        {kBorderBrowserState, {s.width() + 200, 40}, {s.width() - 50 - 640, s.height() - 50 - 480}},
        {kRollOfSettingsState, {300, s.height() + 10}, {100, 100}},
        {kUndoWindowState, {-700, -20}, {50, 50}},
        // On the screen, though the window reaches past its edge.
        {kUndoWindowState, {s.width() - 10, s.height() - 10}, {s.width() - 10, s.height() - 10}},
        {kUndoWindowState, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        store_place(c.group, c.stored, {640, 480});
        QWidget window;
        RestoreWindowState(context(), c.group, window);
        EXPECT_EQ(window.pos(), c.restored) << c.group << " from " << c.stored.x() << ", " << c.stored.y();
        EXPECT_EQ(window.size(), QSize(640, 480)) << c.group;
    }
}

TEST_F(WindowStates, ASavedWindowComesBackAsItWas)
{
    QWidget window;
    window.resize(320, 240);
    window.move(120, 80);
    window.show();
    SaveWindowState(context(), kBorderBrowserState, window);
    window.hide();
    SaveWindowState(context(), kRollOfSettingsState, window);

    QWidget shown;
    RestoreWindowState(context(), kBorderBrowserState, shown);
    EXPECT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(shown.pos(), QPoint(120, 80));
    EXPECT_TRUE(shown.isVisible());
    QWidget hidden;
    RestoreWindowState(context(), kRollOfSettingsState, hidden);
    EXPECT_FALSE(hidden.isVisible());

    EXPECT_TRUE(screens_.IsRectOnScreen(0, 0, screen().width(), screen().height()));
    EXPECT_TRUE(screens_.IsRectOnScreen(screen().width() - 1, 0, 10, 10));
    EXPECT_FALSE(screens_.IsRectOnScreen(screen().width(), 0, 10, 10));
    EXPECT_FALSE(screens_.IsRectOnScreen(-1, 5, 10, 10));
    EXPECT_GE(screens_.ScreenCount(), 1);
}

} // namespace
} // namespace ov::app
