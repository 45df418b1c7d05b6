// Every entry of the main window's menus, its page menu and its region menu, and every button of the window, pressed
// as a user presses it: each that is enabled changes what the window shows or holds, or opens a window or a program.

#include "canvas/ui/canvas_pointer_host.h"
#include "canvas/ui/canvas_region_menu.h"
#include "canvas/ui/main_toolbar.h"
#include "canvas/ui/properties_palette.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "layout/ui/page_item.h"
#include "platform/paths.h"
#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "window_parts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QEventLoop>
#include <QGraphicsSceneContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUndoView>
#include <gmock/gmock.h>

#include <csignal>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace ov::app {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPrinters =
    "FILTER:tifraster:TIFF:tif\nFILTER:pngraster:PNG:png\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n";

void Settle(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

CImageDescription Picture(const QString& path, char level)
{
    CImageDescription picture;
    picture.valid = 1;
    picture.previewColumns = picture.pixelColumns = 40;
    picture.previewRows = picture.pixelRows = 30;
    picture.widthInches = 4;
    picture.heightInches = 3;
    picture.channels = 3;
    picture.bytesPerSample = 1;
    picture.previewPixels = QByteArray(40 * 30 * 3, level);
    picture.filePath = path;
    return picture;
}

std::set<int> ChildProcesses()
{
    std::set<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process may end between the listing and the reading, and reading its file then fails: skip it.
        std::string stat;
        try {
            std::ifstream file(entry.path() / "stat");
            stat.assign(std::istreambuf_iterator<char>(file), {});
        } catch (const std::exception&) {
            continue;
        }
        std::istringstream rest(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
        char state = 0;
        int parent = 0;
        if (rest >> state >> parent && parent == ::getpid() && state != 'Z')
            found.insert(std::stoi(pid));
    }
    return found;
}

/// A menu's entries that run something, each with its path of menu titles and its own text.
struct MenuEntry {
    QString path;
    QAction* action;
};

void CollectEntries(const QMenu& menu, const QString& prefix, std::vector<MenuEntry>& entries)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString path = prefix + action->text().remove('&');
        if (action->menu())
            CollectEntries(*action->menu(), path + " > ", entries);
        else
            entries.push_back({path, action});
    }
}

class WindowPresses : public WindowParts, public testing::Test {
protected:
    WindowPresses()
    {
        RegisterShellTypes();
        root_.write("ov_config", kPrinters);
    }
    ~WindowPresses() override
    {
        window_.reset();
        test::end_processes_in(root_.path());
    }

    void Start()
    {
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        window_->resize(1400, 900);
        // Two pictures that overlap, so that stacking them shows, handed over as the opening thread hands the window
        // the files it read: their previews come, and no press is taken for one that makes them.
        const auto opened = [&](const CImageDescription& picture) {
            window_->AddRegion(picture);
            Cv10Region* region = window_->Scene().PageLayout().LastRegion();
            return region && test::process_until([&] { return !region->Pictures().preview.isNull(); }) ? region
                                                                                                       : nullptr;
        };
        first_ = opened(Picture("/pictures/harbour.png", 60));
        second_ = opened(Picture("/pictures/dunes.png", 200));
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(second_, nullptr);
        second_->setPos(first_->pos() + QPointF(1000, 1000));
        window_->Scene().SetActiveRegion(first_);
        window_->DoUpdateActions();
        Settle(300ms);
    }

    /// What the window shows and holds: its picture, and the state of the layout that no picture shows.
    std::string State() const
    {
        std::ostringstream state;
        Cv10RegionsScene& scene = window_->Scene();
        state << "visible " << window_->isVisible() << "; pages " << scene.PageLayout().PageCount() << " spreads "
              << scene.BookMode() << "; undo " << window_->UndoDock().findChild<QUndoView*>()->stack()->index()
              << "; clipboard " << !stores_.clipboard.Empty() << "; zoom " << window_->View().ZoomFactor()
              << "; status " << window_->statusBar()->currentMessage().toStdString();
        for (const Cv10Region* region : scene.Regions())
            state << "; region " << region->pos().x() << ' ' << region->pos().y() << ' ' << region->zValue() << ' '
                  << region->rotation() << ' ' << region->boundingRect().width() << ' '
                  << region->boundingRect().height() << ' ' << region->State().placement.flipLeftRight
                  << region->State().placement.flipTopBottom;
        for (const QDockWidget* dock : window_->findChildren<QDockWidget*>())
            state << "; dock " << dock->objectName().toStdString() << ' ' << dock->isVisible() << ' '
                  << dock->isFloating() << ' ' << int(dock->features()) << ' ' << int(dock->allowedAreas());
        return state.str();
    }

    /// Does what `press` does, answering every window it runs; tells what changed or opened, empty when nothing did.
    std::string Press(const std::function<void()>& press)
    {
        const std::string state = State();
        const QImage look = window_->grab().toImage();
        std::set<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.insert(widget);
        const std::set<int> children = ChildProcesses();

        std::vector<std::string> ran;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ran.push_back("showed " + std::string(popup->metaObject()->className()));
                popup->close();
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ran.push_back("ran " + std::string(modal->metaObject()->className()) + " " +
                              modal->windowTitle().toStdString());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        closer.start(20);
        press();
        Settle(400ms);
        closer.stop();

        std::string effect;
        for (const std::string& dialog : ran)
            effect += dialog + "; ";
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !windows.contains(widget)) {
                effect += "opened " + std::string(widget->metaObject()->className()) + "; ";
                widget->close();
            }
        for (const int child : ChildProcesses())
            if (!children.contains(child)) {
                // Ended, so that the next press that starts it finds none running.
                effect += "started a program; ";
                ::kill(child, SIGTERM);
                test::eventually([child] { return !ChildProcesses().contains(child); });
            }
        if (State() != state)
            effect += "changed the layout; ";
        else if (window_->grab().toImage() != look)
            effect += "changed the window; ";
        return effect;
    }

    std::unique_ptr<Cv10Window> window_;
    Cv10Region* first_ = nullptr;
    Cv10Region* second_ = nullptr;
};

TEST_F(WindowPresses, EveryEnabledEntryAndButtonChangesOrOpensSomethingAndTheRestAreOff)
{
    Start();
    std::vector<std::string> idle, disabled;
    const auto press = [&](const QString& name, const std::function<void()>& action) {
        if (Press(action).empty())
            idle.push_back(name.toStdString());
    };

    // The region's menu, each entry chosen in a menu opened afresh, as a right click on the picture opens it, and
    // from an empty clipboard, so that a copy shows.
    std::vector<MenuEntry> region_entries;
    const std::unique_ptr<QMenu> region_menu = window_->Scene().RegionMenus().BuildRegionMenu(*first_);
    CollectEntries(*region_menu, "region menu > ", region_entries);
    ASSERT_FALSE(region_entries.empty());
    for (const MenuEntry& entry : region_entries) {
        if (!entry.action->isEnabled()) {
            disabled.push_back(entry.path.toStdString());
            continue;
        }
        stores_.clipboard.Clear();
        press(entry.path, [&] {
            window_->Scene().RegionMenus().SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
                std::vector<MenuEntry> shown;
                CollectEntries(menu, "region menu > ", shown);
                for (const MenuEntry& candidate : shown)
                    if (candidate.path == entry.path)
                        return candidate.action;
                return nullptr;
            });
            window_->Scene().PointerHost().RunRegionMenu(*first_, QPoint(10, 10));
        });
    }

    // The page's menu, as a right click on the page opens it.
    Cv10Page& page = *window_->Scene().PageItem(0);
    std::vector<QAction*> page_entries;
    {
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    page_entries.push_back(action);
                menu->close();
            }
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(page.SceneRect().bottomRight() - QPointF(500, 500));
        event.setScreenPos(QPoint(10, 10));
        window_->Scene().sendEvent(&page, &event);
    }
    ASSERT_FALSE(page_entries.empty());
    for (QAction* action : page_entries) {
        const QString name = "page menu > " + action->text();
        if (!action->isEnabled())
            disabled.push_back(name.toStdString());
        else
            press(name, [&] { action->trigger(); });
    }

    // The menu bar, after the menus above left steps to undo. An entry already chosen among its group's goes after
    // the others of the group, and Exit, which ends the window, last.
    std::vector<MenuEntry> entries;
    for (QAction* menu : window_->menuBar()->actions())
        CollectEntries(*menu->menu(), menu->text().remove('&') + " > ", entries);
    const auto chosen = [](const MenuEntry& entry) {
        return entry.action->actionGroup() && entry.action->actionGroup()->isExclusive() && entry.action->isChecked();
    };
    std::ranges::stable_partition(entries, [&](const MenuEntry& entry) { return !chosen(entry); });
    std::ranges::stable_partition(entries, [](const MenuEntry& entry) { return entry.path != "File > Exit"; });
    for (const MenuEntry& entry : entries) {
        if (entry.path == "File > Exit")
            continue;
        if (!entry.action->isEnabled())
            disabled.push_back(entry.path.toStdString());
        else
            press(entry.path, [&] { entry.action->trigger(); });
    }

    // The window's own buttons: the panel's, the rulers' corner, the docks'.
    // A press may rebuild a part of the window, and the buttons it had go with it.
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))
            buttons.emplace_back(button);
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button)
            continue;
        if (!button->isVisibleTo(window_.get()))
            continue;
        const QString name = "button " + (button->text().isEmpty() ? button->toolTip() : button->text()) + " in " +
                             button->parentWidget()->metaObject()->className();
        if (!button->isEnabled()) {
            disabled.push_back(name.toStdString());
            continue;
        }
        // The shuffles before it may have laid the pictures out as this one would: they overlap again first.
        if (const QList<Cv10Region*> regions = window_->Scene().Regions();
            name.contains(QLatin1String("Shuffle")) && regions.size() >= 2)
            regions[1]->setPos(regions[0]->pos() + QPointF(1000, 1000));
        press(name, [&] { button->click(); });
    }

    EXPECT_THAT(idle, testing::IsEmpty()) << "pressed, and nothing changed or opened";
    // Each waits for the part of the program that does its work, but the folder browser's Up: its folder is the
    // top of what it browses.
    std::vector<std::string> off = {
        "Help > Check for updates...",     "Help > Download Additional Content...",
        "Help > Troubleshooting",          "Help > Manual",
        "Help > Remote support client...", "button Up to the parent folder in ov::app::CMyFoldersBrowser",
    };
    // The manuals are offered where the installation holds them.
    for (const auto& [entry, file] : {std::pair{"Help > Manual", "Tarsh_Manual.pdf"},
                                      std::pair{"Help > Troubleshooting", "Orvalestra_Troubleshooting_Linux.pdf"}})
        if (std::filesystem::is_regular_file(GetProgramsFolder() / file))
            std::erase(off, entry);
    EXPECT_THAT(disabled, testing::UnorderedElementsAreArray(off));

    EXPECT_THAT(Press([&] { window_->Action("actionExit")->trigger(); }), testing::HasSubstr("changed the layout"));
    EXPECT_FALSE(window_->isVisible()) << "Exit closes the window";
}

TEST_F(WindowPresses, TheToolBarsDeletesAskUntilTheUserTicksDoNotShowAgain)
{
    Start();
    CMainToolbar& toolbar = window_->MainToolbar();
    EXPECT_TRUE(toolbar.isVisible());
    EXPECT_EQ(window_->toolBarArea(&toolbar), Qt::LeftToolBarArea);
    const auto action = [&](const QString& text) {
        for (QAction* candidate : toolbar.actions())
            if (candidate->text() == text)
                return candidate;
        throw std::runtime_error("no action " + text.toStdString());
    };
    Cv10RegionsScene& scene = window_->Scene();
    // Answers the warning that a press shows; none shown leaves `asked` empty.
    const auto press = [&](QAction* pressed, bool tick, const QString& button) {
        QString asked;
        test::with_dialog([&] { pressed->trigger(); },
                          [&](QWidget& shown) {
                              asked = shown.findChild<QLabel*>()->text();
                              shown.findChild<QCheckBox*>()->setChecked(tick);
                              test::button(shown, button).click();
                          });
        return asked;
    };
    // A press whose question was switched off: any dialog it shows is declined, and reported.
    const auto press_unasked = [&](QAction* pressed) {
        bool asked = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        guard.start(20);
        pressed->trigger();
        return asked;
    };

    EXPECT_EQ(press(action("Delete Region"), true, "Cancel"), "Delete selected image?");
    EXPECT_EQ(scene.Regions().size(), 2) << "declined, nothing goes";
    EXPECT_EQ(press(action("Delete Region"), true, "OK"), "Delete selected image?");
    EXPECT_EQ(scene.Regions(), QList<Cv10Region*>{second_});
    EXPECT_TRUE(context_.settings.Preferences.DoNotShowDeleteRegion);
    scene.SetActiveRegion(second_);
    EXPECT_FALSE(press_unasked(action("Delete Region"))) << "ticked, the question is not asked again";
    EXPECT_TRUE(scene.Regions().isEmpty());

    for (const char* name : {"/pictures/a.png", "/pictures/b.png"})
        scene.AddRegion(Picture(name, 90));
    scene.SetActiveRegion(nullptr);
    EXPECT_EQ(press(action("Delete All Regions"), true, "OK"), "Delete ALL images on all pages?");
    EXPECT_TRUE(scene.Regions().isEmpty());
    scene.AddRegion(Picture("/pictures/c.png", 90));
    EXPECT_FALSE(press_unasked(action("Delete All Regions")));
    EXPECT_TRUE(scene.Regions().isEmpty());

    // View's Tools hides and shows the bar, and follows it.
    QAction* tools = window_->Action("actionTools");
    ASSERT_TRUE(tools->isEnabled());
    tools->trigger();
    EXPECT_FALSE(toolbar.isVisible());
    toolbar.show();
    EXPECT_TRUE(tools->isChecked());

    // Its Size and Position Controls does the same for the properties palette.
    QAction* properties = window_->Action("actionSizeAndPosition");
    CPropertiesPalette& palette = window_->Palette();
    ASSERT_TRUE(properties->isEnabled());
    ASSERT_TRUE(palette.isVisible());
    properties->trigger();
    EXPECT_FALSE(palette.isVisible());
    properties->trigger();
    EXPECT_TRUE(palette.isVisible());
    palette.hide();
    EXPECT_FALSE(properties->isChecked());
    palette.show();
    EXPECT_TRUE(properties->isChecked());
}

} // namespace
} // namespace ov::app
