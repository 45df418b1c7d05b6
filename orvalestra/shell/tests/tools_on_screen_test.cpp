// The text editor and the tool bar in the layout program's own window, used as the user uses them: xdotool presses the
// X pointer on the tool bar, the page, the page's menu and the delete questions, types the keys, drags the editor's
// handle and the alignment grid and chooses from the editor's colour box. They run on a display at 100 % and at 200 %
// (tools_on_screen_test.py starts both); elsewhere they fail.
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/main_toolbar.h"
#include "canvas/ui/regions_scene.h"
#include "canvas/ui/regions_view.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/region_painting.h"
#include "layout/ui/text_region.h"
#include "layout/ui/text_region_advanced_features.h"
#include "layout/ui/text_region_header.h"
#include "printing/records/printer_table.h"
#include "qt/color_combo_box.h"
#include "shell/model/layout_stores.h"
#include "shell/ui/layout_program.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel/roll_of_settings.h"
#include "shell/ui/warning_dialog.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "window_parts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUndoView>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

namespace ov::app {
namespace {

constexpr const char* kPrinters =
    "FILTER:tifraster:TIFF:tif\nFILTER:pngraster:PNG:png\n"
    "PRINTER:127.0.0.1:Epson3880:Epson3880:127.0.0.1/9100:epson3880:spool/jobclient -p Epson3880:compress:NONE\n";

/// Handles events for `milliseconds`, or until `condition` holds.
bool HandleEvents(
    int milliseconds, const std::function<bool()>& condition = [] { return false; })
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class WindowOnScreen : public WindowParts, public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: tools_on_screen_test.py gives one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            FAIL() << "xdotool is not installed (scripts/bootstrap tests installs it)";
        RegisterShellTypes();
        root_.write("ov_config", kPrinters);
        // Not the first run, whose arrangement of the docks a moment after the start takes the keyboard away.
        store_.Preferences.InitialWindowsPositionsSet = true;
        window_ = std::make_unique<Cv10Window>(context_, printers_, Cv10Window::Options{.splash = false});
        ASSERT_TRUE(window_->StartUp({"Orvalestra"}));
        ASSERT_TRUE(HandleEvents(30000, [&] { return window_->Panel().isEnabled(); }));
        window_->setGeometry(0, 0, 1400, 900);
        window_->show();
        ASSERT_TRUE(
            HandleEvents(10000, [&] { return window_->windowHandle() && window_->windowHandle()->isExposed(); }));
        // A picture on the page, to click on while the editor is open.
        CImageDescription picture;
        picture.valid = 1;
        picture.filePath = QStringLiteral("/pictures/harbour.png");
        picture.previewColumns = picture.pixelColumns = 40;
        picture.previewRows = picture.pixelRows = 30;
        picture.widthInches = 2;
        picture.heightInches = 1.5;
        picture.posX = 1;
        picture.posY = 1;
        picture.channels = 3;
        picture.bytesPerSample = 1;
        // A white top row over a gradient from left to right: each flip shows.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                for (const int level : {y == 0 ? 255 : x * 6, y == 0 ? 255 : 60, y == 0 ? 255 : 200 - x * 4})
                    picture.previewPixels.append(static_cast<char>(level));
        picture_ = Opened(picture);
        ASSERT_NE(picture_, nullptr);
        Scene().SetActiveRegion(nullptr);
        HandleEvents(300);
        Xdotool({"windowraise", WindowId()});
        Xdotool({"windowfocus", "--sync", WindowId()});
    }
    void TearDown() override
    {
        window_.reset();
        test::end_processes_in(root_.path());
    }

    Cv10RegionsScene& Scene() const { return window_->Scene(); }
    Cv10RegionsView& View() const { return window_->View(); }
    int UndoIndex() const { return window_->UndoDock().findChild<QUndoView*>()->stack()->index(); }
    QString WindowId() const { return QString::number(window_->winId()); }
    CTextRegion* Editor() const { return View().viewport()->findChild<CTextRegion*>(); }

    /// Runs xdotool while the window goes on handling its events.
    void Xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(HandleEvents(30000, [&] { return process.state() == QProcess::NotRunning; }));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        HandleEvents(60);
    }
    /// The X server's coordinates of a point of the widget: the screen's pixels, twice the widget's at 200 %.
    static QStringList At(const QWidget& widget, QPoint point)
    {
        const QPointF native = QPointF(widget.mapToGlobal(point)) * widget.window()->devicePixelRatioF();
        // The pointer stops at the screen's edge, as it does for the user.
        return {QString::number(std::max(0L, std::lround(native.x()))),
                QString::number(std::max(0L, std::lround(native.y())))};
    }
    static QStringList At(const QWidget& widget) { return At(widget, widget.rect().center()); }
    QStringList AtScene(QPointF scene_point) const { return At(*View().viewport(), View().mapFromScene(scene_point)); }
    void Click(const QStringList& at, const char* button = "1")
    {
        // Not waiting for the move, which never comes when the pointer stands there already; the server takes the
        // move and the press in their order all the same.
        Xdotool(QStringList{"mousemove"} + at + QStringList{"click", button});
    }
    void Type(const QString& text) { Xdotool({"type", "--delay", "40", text}); }
    void Keys(const QString& keys) { Xdotool({"key", "--delay", "40", keys}); }

    static QToolButton& HeaderButton(const CTextRegion& editor, const QString& tip)
    {
        for (QToolButton* button : editor.Header().findChildren<QToolButton*>())
            if (button->toolTip() == tip)
                return *button;
        throw std::runtime_error("no header button " + tip.toStdString());
    }
    /// The region of `picture`, handed to the window as the opening thread hands it a file it read, once its preview
    /// is there to be drawn; none when no preview came.
    Cv10Region* Opened(const CImageDescription& picture)
    {
        window_->AddRegion(picture);
        Cv10Region* region = Scene().PageLayout().LastRegion();
        if (!region || !HandleEvents(10000, [&] { return !region->Pictures().preview.isNull(); }))
            return nullptr;
        return region;
    }
    /// The editor, opened by the tool bar's text tool and a click on the page, away from the picture.
    CTextRegion* OpenFromToolBar()
    {
        const CMainToolbar& tools = window_->MainToolbar();
        QAction* text_tool = ToolAction("Add Text");
        if (!text_tool)
            return nullptr;
        Click(At(*tools.widgetForAction(text_tool)));
        if (!text_tool->isChecked())
            return nullptr;
        Click(AtScene(QPointF(4500, 3000)));
        HandleEvents(3000, [&] { return Editor() != nullptr; });
        return Editor();
    }
    /// The region the editor made, once its timer has fired and the text is drawn.
    Cv10Region* Rendered(const CTextRegion& editor)
    {
        HandleEvents(5000, [&] { return !editor.UpdatePending() && editor.Region(); });
        HandleEvents(5000, [&] {
            return editor.Region() && !editor.Region()->Tasks().IsRunning(RegionTasks::Slot::Preparation);
        });
        return editor.Region();
    }
    bool Closed() const
    {
        return HandleEvents(3000, [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return Editor() == nullptr;
        });
    }
    /// The whole screen, the editor and its popups included, as NAME_100.png or NAME_200.png.
    void Screenshot(const char* name) const
    {
        const QString folder = qEnvironmentVariable("OV_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        HandleEvents(200);
        const int percent = static_cast<int>(std::lround(window_->devicePixelRatioF() * 100));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral("%1/%2_%3.png").arg(folder, QLatin1String(name)).arg(percent));
    }

    std::unique_ptr<Cv10Window> window_;
    Cv10Region* picture_ = nullptr;
    QString xdotool_;

    QAction* ToolAction(const char* text) const
    {
        for (QAction* action : window_->MainToolbar().actions())
            if (action->text() == QLatin1String(text))
                return action;
        return nullptr;
    }
    QStringList AtTool(const char* text) const { return At(*window_->MainToolbar().widgetForAction(ToolAction(text))); }
};

using TextEditorOnScreen = WindowOnScreen;
using ToolBarOnScreen = WindowOnScreen;

TEST_F(TextEditorOnScreen, TypedFromTheToolBarTheTextComesWithTheTimerAndCancelTakesItAway)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr) << "the text tool and a click on the page open the editor";
    const int steps = UndoIndex();
    // Each key, when the box takes it: how long after the first, and how many regions there were then.
    QElapsedTimer since_first;
    std::vector<std::pair<qint64, qsizetype>> keys;
    QObject::connect(&editor->Box(), &QTextEdit::textChanged, [&] {
        if (keys.empty())
            since_first.start();
        keys.emplace_back(since_first.elapsed(), Scene().Regions().size());
    });
    qint64 made_after = -1;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (made_after < 0 && Scene().Regions().size() > 1)
            made_after = since_first.elapsed();
    });
    poll.start(2);
    Type("Hello");
    ASSERT_NE(Rendered(*editor), nullptr);
    poll.stop();
    ASSERT_EQ(keys.size(), 5U);
    for (const auto& [after, regions] : keys)
        EXPECT_TRUE(after >= 190 || regions == 1) << "a text region already " << after << " ms after the first key";
    EXPECT_GE(made_after, 190) << "the region comes with the timer, 200 ms after the first key";
    ASSERT_EQ(Scene().Regions().size(), 2);
    EXPECT_EQ(editor->Region()->State().source.textSettings.text, "Hello");
    Screenshot("text_editor_typed");

    Click(At(HeaderButton(*editor, "Cancel")));
    EXPECT_TRUE(Closed());
    ASSERT_EQ(Scene().Regions().size(), 1);
    EXPECT_EQ(Scene().Regions().first(), picture_);
    EXPECT_EQ(UndoIndex(), steps) << "the text made and taken away leaves no undo step";
}

TEST_F(TextEditorOnScreen, FromThePageMenuCancelTakesTheTextAwayAfterAClickOnAnotherPicture)
{
    // The menu holds the events while it is open: its entry is chosen from a timer, once it shows.
    QTimer poll;
    bool chose = false;
    poll.callOnTimeout([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* entry : menu->actions())
            if (entry->text() == QLatin1String("Add Text") && entry->isEnabled()) {
                Screenshot("text_page_menu");
                Click(At(*menu, menu->actionGeometry(entry).center()));
                chose = true;
            }
        if (!chose)
            menu->close();
    });
    poll.start(100);
    Click(AtScene(QPointF(5000, 4000)), "3");
    HandleEvents(3000, [&] { return Editor() != nullptr; });
    ASSERT_TRUE(chose) << "the page menu offers Add Text";
    CTextRegion* editor = Editor();
    ASSERT_NE(editor, nullptr);
    const int steps = UndoIndex();
    Type("Kept?");
    Cv10Region* text = Rendered(*editor);
    ASSERT_NE(text, nullptr);

    Click(AtScene(picture_->sceneBoundingRect().center()));
    ASSERT_EQ(Scene().ActiveRegion(), picture_) << "the click made the picture current";
    ASSERT_NE(Editor(), nullptr) << "the editor stays open";
    Click(At(HeaderButton(*editor, "Cancel")));
    EXPECT_TRUE(Closed());
    ASSERT_EQ(Scene().Regions().size(), 1) << "the text goes though another picture is current";
    EXPECT_EQ(Scene().Regions().first(), picture_);
    EXPECT_EQ(UndoIndex(), steps);
}

TEST_F(TextEditorOnScreen, OkWithinTheDelayIsIgnoredAndTheNextOneCloses)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr);
    QElapsedTimer since_key;
    qint64 ok_after = -1;
    QObject::connect(&editor->Box(), &QTextEdit::textChanged, [&] { since_key.start(); });
    QObject::connect(&editor->Header(), &CTextRegionHeader::SignalOKClicked, [&] {
        if (ok_after < 0)
            ok_after = since_key.elapsed();
    });
    // The pointer over OK, then the key and the press in one go, well within the delay.
    Xdotool(QStringList{"mousemove"} + At(HeaderButton(*editor, "OK")));
    Xdotool({"key", "x", "click", "1"});
    ASSERT_GE(ok_after, 0) << "OK was pressed";
    ASSERT_LT(ok_after, CTextRegion::kUpdateDelayMs);
    EXPECT_NE(Editor(), nullptr) << "OK within the delay leaves the editor open";
    Cv10Region* text = Rendered(*editor);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(Editor(), nullptr);
    Click(At(HeaderButton(*editor, "OK")));
    EXPECT_TRUE(Closed());
    ASSERT_EQ(Scene().Regions().size(), 2);
    EXPECT_EQ(Scene().Regions().last()->State().source.textSettings.text, "x");
}

TEST_F(TextEditorOnScreen, ATabBecomesFourSpacesAndAnEmptiedBoxASpace)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr);
    Type("a");
    Keys("Tab");
    Type("b");
    Cv10Region* text = Rendered(*editor);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(editor->Box().toPlainText(), "a    b");
    EXPECT_EQ(text->State().source.textSettings.text, "a    b");
    Type("c");
    Rendered(*editor);
    EXPECT_EQ(editor->Box().toPlainText(), "a    bc") << "the caret stood after the spaces' b";

    Keys("ctrl+a");
    Keys("BackSpace");
    Rendered(*editor);
    EXPECT_EQ(editor->Box().toPlainText(), "");
    EXPECT_EQ(text->State().source.textSettings.text, " ");
}

TEST_F(TextEditorOnScreen, ABackgroundColourChosenFromItsBoxTurnsTheTransparencyOff)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr);
    Type("Sun");
    Click(At(editor->Header().AdvancedButton()));
    ASSERT_TRUE(HandleEvents(2000, [&] { return editor->Advanced().isVisible(); }));
    QSlider& transparency = editor->Advanced().Transparency();
    qt::ColorComboBox& background = editor->Advanced().BackgroundColours();
    ASSERT_EQ(background.currentIndex(), background.findColor(Qt::white));
    EXPECT_FALSE(transparency.isEnabled()) << "white is a background";

    Click(At(background));
    ASSERT_TRUE(HandleEvents(2000, [&] { return background.view()->isVisible(); }));
    const auto choose = [&](int index) {
        QAbstractItemView& list = *background.view();
        list.scrollTo(list.model()->index(index, 0));
        HandleEvents(200);
        Click(At(*list.viewport(), list.visualRect(list.model()->index(index, 0)).center()));
    };
    choose(0);
    ASSERT_EQ(background.currentIndex(), 0);
    EXPECT_EQ(background.itemText(0), "Transparent");
    EXPECT_TRUE(transparency.isEnabled()) << "a text over no background may be transparent";
    // Half way along the slider, with a key that the slider takes.
    Click(At(transparency));
    Keys("Page_Up");
    ASSERT_GT(transparency.value(), 0);

    Click(At(background));
    ASSERT_TRUE(HandleEvents(2000, [&] { return background.view()->isVisible(); }));
    Screenshot("text_background_colours");
    choose(background.findColor(Qt::yellow));
    EXPECT_EQ(background.currentColor(), QColor(Qt::yellow));
    EXPECT_FALSE(transparency.isEnabled());
    EXPECT_EQ(transparency.value(), 0);
    Cv10Region* text = Rendered(*editor);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->State().source.textSettings.backgroundColour, QColor(Qt::yellow));
    EXPECT_EQ(text->State().source.textSettings.alpha, 255);
    Screenshot("text_editor_advanced");
}

TEST_F(TextEditorOnScreen, TypedLinesShowInTheScreensOwnPixelsWithTheLettersWhereTheyPrintAlsoAfterAZoom)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr);
    Type("Harbour lights\nat the second line\nand a third, the longest");
    Cv10Region* text = Rendered(*editor);
    ASSERT_NE(text, nullptr);
    auto& canvas = static_cast<CanvasRegionPainter&>(Scene().Painting().CanvasPainter());
    const double ratio = window_->devicePixelRatioF();
    // Zoomed in twice, to letters large enough to tell where they stand, then again to 5 times that.
    for (const double zoom : {2.0, 2.5}) {
        View().ScaleBy(zoom);
        View().centerOn(text);
        Scene().clearSelection();
        const QRect shown = View().mapFromScene(text->sceneBoundingRect()).boundingRect();
        editor->move(editor->x(), shown.bottom() + 30);
        ASSERT_TRUE(HandleEvents(5000, [&] { return canvas.Texts().Pending() == 0; }));
        View().viewport()->repaint();
        Screenshot(zoom == 2 ? "text_on_canvas" : "text_on_canvas_zoomed");
        ASSERT_TRUE(View().viewport()->rect().contains(shown)) << zoom;
        ASSERT_FALSE(editor->geometry().intersects(shown)) << zoom;
        // The screen's pixels of the text, and the text as the print's snapshot of the layout renders it, at those
        // pixels: at 200 % twice as many each way as the view's own.
        const QRect pixels =
            QRectF(QPointF(View().viewport()->mapToGlobal(shown.topLeft())) * ratio, QSizeF(shown.size()) * ratio)
                .toRect();
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(pixels);
        QImage printed(pixels.size(), QImage::Format_RGB32);
        printed.setDevicePixelRatio(ratio);
        printed.fill(Qt::white);
        {
            QPainter p(&printed);
            p.translate(-QPointF(shown.topLeft()));
            p.setTransform(text->sceneTransform() * View().viewportTransform(), true);
            QStyleOptionGraphicsItem option;
            text->paint(&p, &option, nullptr);
        }
        const QRect inside = QRect(QPoint(0, 0), pixels.size()).adjusted(4, 4, -4, -4);
        int inked = 0, apart = 0;
        const auto ink = [](const QImage& image, int x, int y) {
            const QRgb p = image.pixel(x, y);
            return std::min({qRed(p), qGreen(p), qBlue(p)}) < 128;
        };
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const bool printed_ink = ink(printed, x, y);
                inked += printed_ink;
                if (printed_ink == ink(screen, x, y))
                    continue;
                // Along the strokes' edges the two renderers may smooth a pixel to either side of half its ink.
                bool some = false, none = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        (ink(printed, x + dx, y + dy) ? some : none) = true;
                apart += !(some && none);
            }
        EXPECT_GT(inked, 200) << zoom;
        EXPECT_LE(apart, inked / 500) << zoom << " at " << ratio;
    }
}

TEST_F(TextEditorOnScreen, TheRightHandleWidensTheEditorByTheDragButNeverBelowItsMinimum)
{
    CTextRegion* editor = OpenFromToolBar();
    ASSERT_NE(editor, nullptr);
    const int width = editor->width();
    const QPoint handle(editor->width() - 2, editor->height() / 2);
    ASSERT_EQ(editor->HandleAt(handle), 3);
    const auto drag = [&](QPoint from, int by) {
        QStringList script = QStringList{"mousemove"} + At(*editor, from) + QStringList{"mousedown", "1"};
        for (int step = 1; step <= 10; ++step)
            script << "sleep"
                   << "0.03"
                   << "mousemove" << At(*editor, from + QPoint(by * step / 10, 0));
        script << "sleep"
               << "0.1"
               << "mouseup"
               << "1";
        Xdotool(script);
    };
    drag(handle, 100);
    EXPECT_EQ(editor->width(), width + 100);
    Screenshot("text_editor_widened");
    drag(QPoint(editor->width() - 2, editor->height() / 2), -1000);
    EXPECT_EQ(editor->width(), editor->minimumWidth());
}

/// Compares pictures saved as raw 8-bit RGB: each after a flip is the one before it turned over as numpy turns it.
constexpr const char* kFlipCheck = R"(
import sys
import numpy as np

rows, columns = int(sys.argv[1]), int(sys.argv[2])
def read(path):
    return np.fromfile(path, dtype=np.uint8).reshape(rows, columns, 3)
problems = []
for before, after, how in zip(sys.argv[3::3], sys.argv[4::3], sys.argv[5::3]):
    turned = read(before)[::-1] if how == "rows" else read(before)[:, ::-1]
    if not np.array_equal(read(after), turned):
        problems.append(f"{after} is not {before} with its {how} reversed")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
)";

TEST_F(ToolBarOnScreen, TheFlipsTurnTheCurrentPicturesRowsOverAndThenItsColumns)
{
    Scene().SetActiveRegion(picture_);
    const auto pixels = [&](const char* name) {
        picture_->Tasks().Wait(RegionTasks::Slot::Preparation);
        const QString path = QString::fromStdString((dir_ / name).string());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture_->State().source.description.previewPixels);
        return path;
    };
    const QString before = pixels("before.rgb");
    Click(AtTool("Flip Horizontally"));
    ASSERT_TRUE(HandleEvents(5000, [&] { return picture_->State().placement.flipTopBottom; }));
    const QString upside_down = pixels("upside_down.rgb");
    Screenshot("tool_bar_flipped");
    Click(AtTool("Flip Vertically"));
    // Both flips are half a turn, which the picture keeps as such.
    ASSERT_TRUE(HandleEvents(5000, [&] { return picture_->State().placement.rotation == 2; }));
    EXPECT_FALSE(picture_->State().placement.flipTopBottom);
    const QString both = pixels("both.rgb");

    QProcess check;
    check.start("/usr/bin/python3",
                {"-c", kFlipCheck, "30", "40", before, upside_down, "rows", upside_down, both, "columns"});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

TEST_F(ToolBarOnScreen, TheAlignmentGridSendsTheCellTheDragEndsOverAndNothingOutsideOrForOnePicture)
{
    CImageDescription second = picture_->State().source.description;
    second.posX = 4;
    second.posY = 5;
    Cv10Region* other = Opened(second);
    ASSERT_NE(other, nullptr);
    CAlignToolButton& button = window_->MainToolbar().AlignButton();
    std::vector<uint> sent;
    QObject::connect(&button, &CAlignToolButton::SignalAlignmentSelected, [&](uint code) { sent.push_back(code); });
    const auto select = [&](std::initializer_list<Cv10Region*> regions) {
        for (Cv10Region* region : Scene().Regions())
            CanvasSelection::SetSelected(*region, std::find(regions.begin(), regions.end(), region) != regions.end());
    };
    select({picture_, other});
    // The grid opens with its corner under the press, in cells of 32 pixels.
    const QPoint press = button.rect().center();
    const auto drag_to = [&](QPoint offset, const char* screenshot = nullptr) {
        Xdotool(QStringList{"mousemove"} + At(button, press) + QStringList{"mousedown", "1"});
        for (int step = 1; step <= 5; ++step)
            Xdotool(QStringList{"mousemove"} + At(button, press + offset * step / 5));
        if (screenshot)
            Screenshot(screenshot);
        Xdotool({"mouseup", "1"});
    };
    for (int code = 0; code < 6; ++code)
        drag_to(QPoint((code % 3) * 32 + 16, (code / 3) * 32 + 16), code == 4 ? "tool_bar_alignment_grid" : nullptr);
    EXPECT_EQ(sent, (std::vector<uint>{0, 1, 2, 3, 4, 5}));
    for (const QPoint outside : {QPoint(100, 10), QPoint(10, 70), QPoint(-5, 10)})
        drag_to(outside);
    EXPECT_EQ(sent.size(), 6U) << "a drag ending outside the grid sends nothing";

    select({other});
    test::MessageBoxes boxes;
    drag_to(QPoint(16, 16));
    EXPECT_EQ(sent.size(), 6U) << "one picture is not aligned";
    const std::vector<std::string> shown = boxes.await();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown.front().find("Select more than one region"), std::string::npos) << shown.front();
}

TEST_F(ToolBarOnScreen, TheDeletesAskUntilTheirQuestionIsTickedAwayAndThenDeleteAtOnce)
{
    // The question holds the events while it is open: it is answered from a timer, by the pointer, once it shows.
    struct Answer {
        bool tick = false;
        const char* button = "OK";
    };
    std::vector<QString> asked;
    std::optional<Answer> answer;
    QTimer poll;
    poll.callOnTimeout([&] {
        auto* question = qobject_cast<CWarningDoNotShowAgainDlg*>(QApplication::activeModalWidget());
        if (!question || !question->isVisible())
            return;
        // A question that should not have come is cancelled, and so deletes nothing.
        const Answer given = std::exchange(answer, std::nullopt).value_or(Answer{.button = "Cancel"});
        asked.push_back(question->findChild<QLabel*>()->text());
        if (given.tick)
            Click(At(*question->findChild<QCheckBox*>()));
        Screenshot("tool_bar_delete_question");
        Click(At(test::button(*question, QString::fromLatin1(given.button))));
    });
    poll.start(100);
    const auto press = [&](const char* tool, std::optional<Answer> given) {
        asked.clear();
        answer = given;
        Click(AtTool(tool));
        HandleEvents(1000, [&] { return !asked.empty() && !QApplication::activeModalWidget(); });
        HandleEvents(300);
        return asked;
    };
    SAppPreferences& preferences = context_.settings.Preferences;
    CImageDescription description = picture_->State().source.description;
    description.posX = 4;
    Cv10Region* other = Opened(description);
    ASSERT_NE(other, nullptr);

    // Cancelled with the box ticked: nothing goes, and the question is asked again.
    Scene().SetActiveRegion(picture_);
    EXPECT_EQ(press("Delete Region", Answer{.tick = true, .button = "Cancel"}),
              std::vector<QString>{"Delete selected image?"});
    EXPECT_EQ(Scene().Regions().size(), 2);
    EXPECT_FALSE(preferences.DoNotShowDeleteRegion) << "a cancel does not switch the question off";
    EXPECT_EQ(press("Delete Region", Answer{.tick = true}), std::vector<QString>{"Delete selected image?"});
    EXPECT_EQ(Scene().Regions(), QList<Cv10Region*>{other});
    EXPECT_TRUE(preferences.DoNotShowDeleteRegion);
    Scene().SetActiveRegion(other);
    EXPECT_TRUE(press("Delete Region", std::nullopt).empty()) << "ticked away, the question is not asked";
    EXPECT_TRUE(Scene().Regions().isEmpty());

    // Delete All has a question of its own, still asked; ticked away, it goes too.
    for (const double x : {1.0, 4.0}) {
        description.posX = x;
        ASSERT_NE(Opened(description), nullptr);
    }
    Scene().SetActiveRegion(nullptr);
    EXPECT_EQ(press("Delete All Regions", Answer{.tick = true}),
              std::vector<QString>{"Delete ALL images on all pages?"});
    EXPECT_TRUE(Scene().Regions().isEmpty());
    EXPECT_TRUE(preferences.DoNotShowDeleteAllRegions);
    ASSERT_NE(Opened(description), nullptr);
    EXPECT_TRUE(press("Delete All Regions", std::nullopt).empty());
    EXPECT_TRUE(Scene().Regions().isEmpty());
}

} // namespace
} // namespace ov::app
