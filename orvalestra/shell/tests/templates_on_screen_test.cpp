// The templates editor and a linked template in the layout program's own window, used as the user uses them: the Edit
// menu opened by its keys, a frame dragged against another, template names dragged from the editor's list into the
// chain and a box dragged back out, names typed, buttons and list entries clicked, the layout type chosen from its box,
// and the page's Shuffle chosen from its menu and undone by the keys, all through xdotool. They run on a display at
// 100 % and at 200 % (templates_on_screen_test.py starts both); elsewhere they fail.
#include "../../colour/tests/tools/real_input.h"
#include "canvas/model/import_options.h"
#include "canvas/ui/frame_outline.h"
#include "canvas/ui/image_imports_chooser.h"
#include "canvas/ui/layouts_chooser.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/template_data.h"
#include "layout/model/templates/template_documents.h"
#include "layout/ui/page_item.h"
#include "layout/ui/shuffle/shuffle_dialog.h"
#include "layout/ui/templates/frame_widget.h"
#include "layout/ui/templates/linked_template_item.h"
#include "layout/ui/templates/linked_templates_view.h"
#include "layout/ui/templates/links_widget.h"
#include "layout/ui/templates/template_widget.h"
#include "layout/ui/templates/templates_list_widget.h"
#include "layout/ui/templates/templates_wnd.h"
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
#include <QFile>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ov::app {
namespace {

namespace input = real_input;

constexpr const char* kPrinters =
    "FILTER:pngraster:PNG:png\n"
    "PRINTER:127.0.0.1:Epson9900:Epson9900:127.0.0.1/9100:epson9900:spool/jobclient -p Epson9900:compress:NONE\n";

/// The chain "Sets" of Poster twice, as the Links tab writes it.
constexpr const char* kSets = "<!DOCTYPE plist>\n<plist version=\"1\">\n <dict>\n  <key>Name_0</key>\n"
                              "  <string>Poster</string>\n  <key>Name_1</key>\n  <string>Poster</string>\n"
                              " </dict>\n</plist>\n";

/// Where a point of the screen's logical coordinates lies for the X server.
QStringList Device(QPoint logical)
{
    const QPointF at = QPointF(logical) * qApp->devicePixelRatio();
    return {QString::number(std::lround(at.x())), QString::number(std::lround(at.y()))};
}

QPoint Global(const QWidget& widget, QPoint point)
{
    return widget.mapToGlobal(point);
}

bool ClickAt(QPoint global)
{
    return input::Xdotool(QStringList{"mousemove", "--sync"} + Device(global) + QStringList{"click", "1"});
}

bool Click(const QWidget& widget)
{
    return ClickAt(Global(widget, widget.rect().center()));
}

/// A drag with the first button from `from` to `to`, in one run of xdotool: a drag between widgets runs its own loop
/// from the first move on, which only the release ends.
bool Drag(QPoint from, QPoint to)
{
    QStringList steps{"mousemove", "--sync"};
    steps << Device(from) << "mousedown"
          << "1";
    for (const int step : {1, 2, 4, 8, 12, 16, 20}) {
        const QPoint at = from + (to - from) * step / 20;
        steps << "sleep"
              << "0.05"
              << "mousemove" << Device(at);
    }
    steps << "sleep"
          << "0.2"
          << "mouseup"
          << "1";
    return input::Xdotool(steps);
}

bool TypeText(QLineEdit& field, const QString& text)
{
    return Click(field) && input::Keys(QStringLiteral("ctrl+a")) && input::Xdotool({"type", "--delay", "30", text});
}

/// The whole screen, as NAME.png when OV_SCREENSHOTS names a folder; the scale factor in the name past 1.
void ScreenShot(const QString& name)
{
    const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    input::HandleEventsUntil([] { return false; }, 300);
    const qreal scale = qApp->devicePixelRatio();
    const QString suffix = scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString();
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + suffix + ".png");
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    ASSERT_EQ(CTemplateData::Write(poster, QDir(TemplatesFolder()).filePath("Poster.xml")), 0);
}

class TemplatesOnScreen : public WindowParts, public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: templates_on_screen_test.py gives one";
        RegisterShellTypes();
        root_.write("ov_config", kPrinters);
        ASSERT_NO_FATAL_FAILURE(WritePoster());
        store_.Preferences.InitialWindowsPositionsSet = true;
        store_.Preferences.MeasurementUnits = 0;
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return window_->Panel().isEnabled(); }, 30000));
        window_->setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 20, -20, -20));
        window_->show();
        ASSERT_TRUE(input::HandleEventsUntil(
            [&] { return window_->windowHandle() && window_->windowHandle()->isExposed(); }, 10000));
        input::HandleEventsUntil([] { return false; }, 300);
        ASSERT_TRUE(input::Focus(*window_));
    }
    void TearDown() override
    {
        window_.reset();
        test::end_processes_in(root_.path());
    }

    /// Opens the editor by the Edit menu's keys and runs `drive` on it while it is open; closes it after.
    void WithEditor(const std::function<void(CTemplatesWnd&)>& drive)
    {
        test::with_dialog(
            [&] {
                ASSERT_TRUE(input::Keys(QStringLiteral("alt+e")));
                QMenu* edit = nullptr;
                for (QAction* title : window_->menuBar()->actions())
                    if (title->text().remove('&') == QLatin1String("Edit"))
                        edit = title->menu();
                ASSERT_NE(edit, nullptr);
                ASSERT_TRUE(input::HandleEventsUntil([&] { return edit->isVisible(); }, 5000));
                // The editor runs its own loop from here until it closes.
                ASSERT_TRUE(input::Keys(QStringLiteral("t")));
            },
            [&](QWidget& dialog) {
                auto& editor = static_cast<CTemplatesWnd&>(dialog);
                ASSERT_TRUE(input::HandleEventsUntil([&] { return editor.isVisible(); }, 5000));
                input::HandleEventsUntil([] { return false; }, 300);
                ASSERT_TRUE(input::Focus(editor));
                drive(editor);
            },
            CTemplatesWnd::staticMetaObject);
    }

    static QPoint EntryAt(const QListWidget& list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
        if (found.size() != 1)
            return {};
        return Global(*list.viewport(), list.visualItemRect(found[0]).center());
    }
    static bool ShowTab(CTemplatesWnd& editor, int index)
    {
        auto* tabs = editor.findChild<QTabWidget*>();
        return tabs && ClickAt(Global(*tabs->tabBar(), tabs->tabBar()->tabRect(index).center())) &&
               input::HandleEventsUntil([&] { return tabs->currentIndex() == index; }, 3000);
    }
    /// Chooses the entry `index` of `box` from its list, as the pointer does.
    static bool Choose(QComboBox& box, int index)
    {
        if (!Click(box))
            return false;
        QAbstractItemView& entries = *box.view();
        return input::HandleEventsUntil([&] { return entries.isVisible(); }, 3000) &&
               ClickAt(Global(*entries.viewport(), entries.visualRect(box.model()->index(index, 0)).center())) &&
               input::HandleEventsUntil([&] { return box.currentIndex() == index; }, 3000);
    }
    static QLineEdit& FrameField(const CTemplatesWnd& editor, int n)
    {
        return *editor.FrameTab().findChildren<QLineEdit*>()[n];
    }

    static QListWidget& SavedChains(const CLinksWidget& tab) { return *tab.findChild<QListWidget*>(); }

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

TEST_F(TemplatesOnScreen, AFrameDraggedIntoAnotherStopsAtItsEdgeAndIsSavedThere)
{
    WithEditor([&](CTemplatesWnd& editor) {
        ASSERT_TRUE(ClickAt(EntryAt(editor.TemplatesList(), "Poster")));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return editor.FrameOutlines().size() == 2; }, 3000));
        const auto left = std::find_if(editor.FrameOutlines().begin(), editor.FrameOutlines().end(),
                                       [](const CFrameOutline* outline) { return outline->FrameX() == 0; });
        ASSERT_NE(left, editor.FrameOutlines().end());
        CFrameOutline& moved = **left;
        ScreenShot(QStringLiteral("templates-editor-poster"));

        // Taken by its middle to (2.2, 1), where it would reach 0.2 inch into the frame at (4, 0): it stops at that
        // frame's left edge.
        const QGraphicsView& view = editor.View();
        const double s = editor.Scale();
        const QPoint from = Global(*view.viewport(), view.mapFromScene(QPointF(1 * s, 2 * s)));
        const QPoint to = Global(*view.viewport(), view.mapFromScene(QPointF(3.2 * s, 2 * s)));
        ASSERT_TRUE(Drag(from, to));
        EXPECT_NEAR(moved.FrameX(), 2, 1e-6);
        EXPECT_NEAR(moved.FrameY(), 1, 1e-6);
        ScreenShot(QStringLiteral("templates-editor-dragged"));

        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Save"))));
        CTemplateData saved;
        ASSERT_EQ(CTemplateData::Read(saved, QDir(TemplatesFolder()).filePath("Poster.xml")), 1);
        ASSERT_EQ(saved.frames.size(), 2u);
        std::vector<std::pair<float, float>> corners;
        for (const auto& frame : saved.frames)
            corners.emplace_back(frame->x, frame->y);
        std::sort(corners.begin(), corners.end());
        EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{2.f, 1.f}, {4.f, 0.f}}));
    });
}

TEST_F(TemplatesOnScreen, ANewTemplateTakesAPresetAndATypedFrameInAGroupAndIsSavedAndDeleted)
{
    WithEditor([&](CTemplatesWnd& editor) {
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("New"))));
        ASSERT_NE(editor.CurrentTemplate(), nullptr);
        EXPECT_EQ(editor.CurrentTemplate()->name, QStringLiteral("User Defined"));
        const QSizeF page = window_->Scene().PageItem(0)->MarginsRect().size() / 1000;
        EXPECT_NEAR(editor.CurrentTemplate()->width, page.width(), 1e-4);
        EXPECT_NEAR(editor.CurrentTemplate()->height, page.height(), 1e-4);
        ASSERT_TRUE(TypeText(test::visible<QLineEdit>(editor.TemplateTab()), QStringLiteral("Cards")));

        ASSERT_TRUE(ShowTab(editor, 1));
        QComboBox* groups = nullptr;
        for (QComboBox* box : editor.FrameTab().findChildren<QComboBox*>())
            if (box->itemText(0) == QLatin1String("Same image for all frames"))
                groups = box;
        ASSERT_NE(groups, nullptr);
        ASSERT_TRUE(Choose(*groups, 2)) << "Group 0";
        // The size menu runs its own loop: its first preset, 8 x 10 inches, is clicked from a timer once it shows.
        QTimer poll;
        bool chose = false;
        poll.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || chose || menu->actions().isEmpty())
                return;
            chose = true;
            ScreenShot(QStringLiteral("templates-editor-sizes"));
            ClickAt(Global(*menu, menu->actionGeometry(menu->actions().front()).center()));
        });
        poll.start(100);
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Size"))));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return chose && !QApplication::activePopupWidget(); }, 5000));
        poll.stop();
        EXPECT_EQ(FrameField(editor, 0).text(), QStringLiteral("8.000"));
        EXPECT_EQ(FrameField(editor, 1).text(), QStringLiteral("10.000"));
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Add Frame"))));
        ASSERT_EQ(editor.FrameOutlines().size(), 1u);

        // Typed, with a gutter: it stands below the first, which takes the page's width, the gutter apart.
        for (const auto& [n, text] : {std::pair{0, "2"}, std::pair{1, "3"}, std::pair{2, "0"}, std::pair{3, "0.25"}})
            ASSERT_TRUE(TypeText(FrameField(editor, n), QString::fromLatin1(text)));
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Add Frame"))));
        ASSERT_EQ(editor.FrameOutlines().size(), 2u);
        ScreenShot(QStringLiteral("templates-editor-new-frames"));

        ASSERT_TRUE(ShowTab(editor, 0));
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Save"))));
        const QString file = QDir(TemplatesFolder()).filePath("Cards.xml");
        CTemplateData saved;
        ASSERT_EQ(CTemplateData::Read(saved, file), 1);
        ASSERT_EQ(saved.frames.size(), 2u);
        std::vector<std::array<float, 5>> frames;
        for (const auto& frame : saved.frames)
            frames.push_back({frame->x, frame->y, frame->width, frame->height, float(frame->groupReference)});
        std::sort(frames.begin(), frames.end());
        EXPECT_EQ(frames, (std::vector<std::array<float, 5>>{{0, 0, 8, 10, 2}, {0, 10.25f, 2, 3, 2}}));
        EXPECT_EQ(saved.frames[0]->frameColor, saved.frames[1]->frameColor) << "one group, one colour";
        ASSERT_TRUE(ClickAt(EntryAt(editor.TemplatesList(), "Cards")));
        ASSERT_TRUE(Click(test::button(editor, QStringLiteral("Delete"))));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(editor.TemplatesList().findItems("Cards", Qt::MatchExactly).isEmpty());
    });
}

TEST_F(TemplatesOnScreen, PosterDraggedIntoTheChainTwiceIsSavedReopenedByItsBaseNameAndDraggedBackOut)
{
    WithEditor([&](CTemplatesWnd& editor) {
        ASSERT_TRUE(ShowTab(editor, 2));
        CLinksWidget& tab = editor.LinksTab();
        CLinkedTemplatesView& chain = tab.ChainView();
        const QPoint poster = EntryAt(editor.TemplatesList(), "Poster");
        const QPoint into = Global(chain, chain.rect().center());
        for (int dragged = 1; dragged <= 2; ++dragged) {
            ASSERT_TRUE(Drag(poster, into));
            ASSERT_TRUE(input::HandleEventsUntil([&] { return chain.TemplateNames().size() == dragged; }, 3000))
                << "drag " << dragged << " reached the chain";
        }
        EXPECT_EQ(chain.TemplateNames(), QStringList({"Poster", "Poster"}));
        EXPECT_EQ(chain.Links().size(), 1u);
        ASSERT_TRUE(TypeText(*tab.findChild<QLineEdit*>(), QStringLiteral("Sets")));
        ASSERT_TRUE(Click(test::button(tab, QStringLiteral("Save"))));
        const QString file = QDir(LinkedTemplatesFolder()).filePath("Sets.xml");
        EXPECT_EQ(Bytes(file), QByteArray(kSets));
        ScreenShot(QStringLiteral("templates-editor-chain"));

        // Emptied, then reopened from its entry, which is its base name; saved again, it is the same file.
        ASSERT_TRUE(Click(test::button(tab, QStringLiteral("New"))));
        EXPECT_TRUE(chain.TemplateNames().isEmpty());
        ASSERT_TRUE(ClickAt(EntryAt(SavedChains(tab), "Sets")));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return chain.TemplateNames().size() == 2; }, 3000));
        EXPECT_EQ(tab.findChild<QLineEdit*>()->text(), QStringLiteral("Sets"));
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(Click(test::button(tab, QStringLiteral("Save"))));
        EXPECT_EQ(Bytes(file), QByteArray(kSets));

        // The second box, dragged onto the templates list, leaves one in the chain.
        ASSERT_EQ(chain.Items().size(), 2u);
        const QPoint box = Global(*chain.viewport(), chain.mapFromScene(chain.Items()[1]->scenePos()));
        const QPoint list =
            Global(*editor.TemplatesList().viewport(), editor.TemplatesList().viewport()->rect().center());
        ASSERT_TRUE(Drag(box, list));
        ASSERT_TRUE(input::HandleEventsUntil([&] { return chain.TemplateNames().size() == 1; }, 3000));
        EXPECT_TRUE(chain.Links().empty());
        EXPECT_EQ(editor.TemplatesList().count(), 1) << "the list itself stays as it was";
        ScreenShot(QStringLiteral("templates-editor-unlinked"));
    });
}

TEST_F(TemplatesOnScreen, ALinkedTemplateChosenAsTheLayoutTypeDeploysEachMemberAndPicturesFillThemInTurn)
{
    ASSERT_EQ(CLinkedTemplateData::Write({"Poster", "Poster"}, QDir(LinkedTemplatesFolder()).filePath("Sets.xml")), 1);
    // The panel's image imports, opened as their title opens them, show the layout type's box.
    CRollOfSettings& panel = window_->Panel();
    QTreeWidgetItem* header = panel.Row(HeaderRowOf(PanelItem::ImageImportsChooser));
    for (QTreeWidgetItem* row = header; row; row = row->parent())
        row->setExpanded(true);
    panel.Tree().scrollToItem(panel.Row(ContentRowOf(PanelItem::ImageImportsChooser)));
    QComboBox& types = panel.ImageImports().Layouts().TypeBox();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return types.isVisible(); }, 3000));
    input::HandleEventsUntil([] { return false; }, 300);
    ASSERT_TRUE(Click(types));
    QAbstractItemView& entries = *types.view();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return entries.isVisible(); }, 3000));
    const int linked = static_cast<int>(LayoutType::LinkedTemplate);
    ASSERT_TRUE(ClickAt(Global(*entries.viewport(), entries.visualRect(types.model()->index(linked, 0)).center())));
    ASSERT_TRUE(input::HandleEventsUntil([&] { return TemplateBackgrounds().size() == 2; }, 10000));
    EXPECT_EQ(types.currentIndex(), linked);

    const QList<Cv10Region*> members = TemplateBackgrounds();
    for (const Cv10Region* member : members) {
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
    const auto filled = [](const Cv10Region* member) {
        int count = 0;
        for (const auto& frame : member->TemplateFrames()->frames)
            count += frame->region ? 1 : 0;
        return count;
    };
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
        image.fill(QColor::fromHsv(static_cast<int>(i) * 45, 160, 220));
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        const QString path = QString::fromStdString((root_.path() / ("picture" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(image.save(path, "PNG"));
        window_->OpenFile(path);
    }
    Cv10RegionsScene& scene = window_->Scene();
    ASSERT_TRUE(input::HandleEventsUntil([&] { return scene.Regions().size() == int(sizes.size()); }, 30000));
    window_->FitSceneToView();
    input::HandleEventsUntil([] { return false; }, 500);
    ScreenShot(QStringLiteral("shuffle-before"));

    struct Placed {
        QPointF pos;
        int rotation;
        bool operator==(const Placed&) const = default;
    };
    const auto placements = [&] {
        std::vector<Placed> out;
        for (const Cv10Region* region : scene.Regions())
            out.push_back({region->pos(), region->State().placement.rotation});
        return out;
    };
    const std::vector<Placed> start = placements();

    for (const char* choice : {"Tight", "Cut", "Easy Cut"}) {
        SCOPED_TRACE(choice);
        // The page's menu, opened where no picture stands on it.
        const Cv10Page& page = *scene.PageItem(0);
        const QPointF free = page.sceneBoundingRect().bottomRight() - QPointF(300, 300);
        for (const Cv10Region* region : scene.Regions())
            ASSERT_FALSE(region->sceneBoundingRect().contains(free));
        QGraphicsView& view = window_->View();
        const QPoint at = Global(*view.viewport(), view.mapFromScene(free));
        QTimer poll;
        bool chose = false;
        poll.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || chose)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Shuffle") && action->isEnabled()) {
                    chose = true;
                    ClickAt(Global(*menu, menu->actionGeometry(action).center()));
                }
        });
        poll.start(100);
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
                ScreenShot(QStringLiteral("shuffle-dialog-%1").arg(QString::fromLatin1(choice).remove(' ')));
                ASSERT_TRUE(Click(test::button(dialog, QStringLiteral("OK"))));
                ASSERT_TRUE(input::HandleEventsUntil([&] { return !dialog.isVisible(); }, 10000));
            },
            CShuffleSimpleDlg::staticMetaObject);
        ASSERT_TRUE(chose);
        const std::vector<Placed> shuffled = placements();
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
        ASSERT_TRUE(input::HandleEventsUntil([&] { return placements() == start; }, 5000));
    }
}

} // namespace
} // namespace ov::app
