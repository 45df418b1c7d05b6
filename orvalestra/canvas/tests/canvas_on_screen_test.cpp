// The canvas in a real window, driven by real input: xdotool moves and presses the X pointer, and drag_source offers
// files from a process of its own as a file manager does. These run on a display (canvas_on_screen_test.py starts
// one); elsewhere they skip.
#include "canvas/ui/canvas_guides.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_feed.h"
#include "canvas/ui/ruler_filler.h"
#include "layout/model/undo/layout_undo_stack.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

/// The canvas as the main window lays it out: the rulers' corner, the rulers above and left of the view.
class CanvasHost : public QWidget {
public:
    CanvasHost(Cv10RegionsScene& scene, TestShellHost& shell)
        : shell_(shell), view(&scene, this), horizontalRuler(this, false), verticalRuler(this, true),
          corner(this, this, [&scene] { return scene.BookMode(); })
    {
        setWindowTitle(QStringLiteral("Orvalestra canvas"));
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        grid->addWidget(&corner, 0, 0);
        grid->addWidget(&horizontalRuler, 0, 1);
        grid->addWidget(&verticalRuler, 1, 0, -1, 1, Qt::AlignJustify);
        grid->addWidget(&view, 1, 1);
        const auto remove = [&scene](const QByteArray& identity) {
            scene.Guides().RemoveGuide(scene.Guides().GuideNamed(identity));
        };
        horizontalRuler.SetGuideRemover(remove);
        verticalRuler.SetGuideRemover(remove);
        // As the main window does: the corner's grid becomes the page grid.
        QObject::connect(
            &corner, &CRulerFiller::SignalPagesLayoutChanged, &scene, [&scene, &shell](std::uint32_t mask) {
                const GridChoice choice = GridChoice::FromMask(mask);
                scene.PageLayout().RebuildPageGrid(static_cast<std::uint8_t>(choice.columns),
                                                   static_cast<std::uint8_t>(choice.rows), choice.columnMajor);
                shell.UpdateRulerScales();
            });
        // As the main window does: zooms, page changes and scrolls reach the rulers.
        shell.onRulerScales = [this] { UpdateRulerScales(view, false, horizontalRuler, verticalRuler); };
        shell.onRulerRanges = [this] { UpdateRulerRanges(view, horizontalRuler, verticalRuler); };
        setGeometry(0, 0, 1500, 1000);
    }
    ~CanvasHost() override
    {
        shell_.onRulerScales = {};
        shell_.onRulerRanges = {};
    }

    /// The screen point of a scene point.
    QPoint Screen(QPointF scene_point) const { return view.viewport()->mapToGlobal(view.mapFromScene(scene_point)); }

    TestShellHost& shell_;
    Cv10RegionsView view;
    CRuler horizontalRuler;
    CRuler verticalRuler;
    CRulerFiller corner;
};

class CanvasOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            FAIL() << "needs a display: canvas_on_screen_test.py or scripts/screenshots give one";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty())
            FAIL() << "xdotool is not installed (scripts/bootstrap tests installs it)";
        // Drawn as the program draws them.
        f.scene->Painting().SetRegionPainter(&f.scene->Painting().CanvasPainter());
        // As at start-up: the page size, here letter without a printer, sizes the scene.
        f.scene->PageLayout().ApplyPageSize();
        host_ = std::make_unique<CanvasHost>(*f.scene, f.shell);
        host_->show();
        ASSERT_TRUE(test::process_until([&] { return host_->isActiveWindow() || host_->isVisible(); }));
        // The letter page fills 680 x 880 pixels, a second page beside it reaches 1360.
        host_->view.ScaleBy(0.08);
        f.shell.UpdateRulerScales();
        wait_for([] { return false; }, 300);
    }

    /// Runs xdotool with `arguments` while the canvas goes on handling events.
    void Xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(xdotool_, arguments);
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(test::process_until([&] { return process.state() == QProcess::NotRunning; }));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    /// Presses at `from`, moves to `to` in steps and releases there (screen points), with keys held down meanwhile.
    void PointerDrag(QPoint from, QPoint to, const QStringList& keys = {}, int steps = 10)
    {
        QStringList script;
        for (const QString& key : keys)
            script << "keydown" << key;
        script << "mousemove"
               << "--sync" << QString::number(from.x()) << QString::number(from.y()) << "mousedown"
               << "1";
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            script << "sleep"
                   << "0.03"
                   << "mousemove"
                   << "--sync" << QString::number(at.x()) << QString::number(at.y());
        }
        script << "sleep"
               << "0.1"
               << "mouseup"
               << "1";
        for (const QString& key : keys)
            script << "keyup" << key;
        Xdotool(script);
        wait_for([] { return false; }, 200);
    }

    /// Presses in the drag source's window and releases at `target` (screen), moving in steps.
    void DragFromSource(QProcess& source, QPoint target)
    {
        ASSERT_TRUE(test::process_until([&] { return source.canReadLine(); })) << "drag_source did not start";
        source.readLine();
        const QPoint from(1700, 100);
        QStringList steps{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                          "mousedown", "1"};
        for (int i = 1; i <= 8; ++i) {
            const QPoint at = from + (target - from) * i / 8;
            steps << "sleep"
                  << "0.05"
                  << "mousemove"
                  << "--sync" << QString::number(at.x()) << QString::number(at.y());
        }
        steps << "sleep"
              << "0.2"
              << "mouseup"
              << "1";
        Xdotool(steps);
        ASSERT_TRUE(test::process_until([&] {
            dropped_ += QString::fromUtf8(source.readAllStandardOutput());
            return dropped_.contains(QLatin1String("dropped"));
        })) << "the drag did not end";
    }

    /// Starts drag_source with a window at (1600, 50) offering `files`.
    void StartSource(QProcess& source, const QStringList& files, bool film_strip)
    {
        QStringList arguments{"--x", "1600", "--y", "50"};
        if (film_strip)
            arguments << "--film-strip";
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        source.start(QString::fromStdString((test::tools_dir() / "drag_source").string()), arguments + files);
        ASSERT_TRUE(source.waitForStarted());
    }

    /// A picture of one colour, so that the region shows.
    static void Colour(Cv10Region& region, QColor colour)
    {
        RegionPictures pictures = region.Pictures();
        pictures.preview = QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
        pictures.preview.fill(colour);
        region.SetPictures(std::move(pictures));
    }

    QString File(const char* name)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    ~CanvasOnScreen() override
    {
        if (source.state() != QProcess::NotRunning && !source.waitForFinished(10000))
            source.kill();
    }

    SceneFixture f;
    std::unique_ptr<CanvasHost> host_;
    QString xdotool_;
    /// What drag_source said when its drag ended.
    QString dropped_;
    /// The drag source, which goes on offering its data a little after the drop.
    QProcess source;
    QTemporaryDir dir_;
};

TEST_F(CanvasOnScreen, FilesFromAnotherProgramOpenOnEmptyCanvas)
{
    const QStringList files{File("one;two.jpg"), File("three.tif")};
    StartSource(source, files, false);
    // Right of the page: empty canvas.
    DragFromSource(source, host_->Screen(QPointF(11000, 3000)));
    ASSERT_TRUE(wait_for([&] { return f.shell.opened.size() == 2; })) << dropped_.toStdString();
    EXPECT_EQ(f.shell.opened, files);
    EXPECT_TRUE(f.opening.queued.empty());
    test::screenshot(*host_, "canvas_drop_empty");
}

TEST_F(CanvasOnScreen, AFilmStripDroppedOnAPageOpensFromThatPage)
{
    f.scene->PageLayout().AddPage();
    const QStringList files{File("a.png"), File("b.png")};
    StartSource(source, files, true);
    DragFromSource(source, host_->Screen(QPointF(8500 + 4000, 5000)));
    ASSERT_TRUE(wait_for([&] { return f.opening.queued.size() == 2; })) << dropped_.toStdString();
    for (const SOpenFileRequest& request : f.opening.queued)
        EXPECT_EQ(request.firstPage, 1);
    EXPECT_EQ(f.opening.queued[0].path, files[0]);
    EXPECT_TRUE(f.shell.opened.isEmpty());
    test::screenshot(*host_, "canvas_drop_page");
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

class CanvasGestures : public CanvasOnScreen {};

TEST_F(CanvasGestures, ARegionDraggedNearAGuideLandsOnItsLineAndUndoPutsItBack)
{
    LayoutUndoStack undo(f.scene->UndoTarget());
    Cv10Region* region = f.Add(1, 1, 2, 2);
    Colour(*region, QColor(230, 120, 30));
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(4000 - kGuideHalfThickness, 0), true);
    ASSERT_EQ(f.scene->Guides().All().size(), 1);
    // The body is grabbed at its middle and let go with its left edge some 60 units short of the line.
    PointerDrag(host_->Screen(QPointF(2000, 2000)), host_->Screen(QPointF(2000 + 2940, 2500)));
    EXPECT_DOUBLE_EQ(region->pos().x(), 4000);
    EXPECT_NEAR(region->pos().y(), 1500, 30);
    test::screenshot(*host_, "canvas_snapped_to_guide");
    ASSERT_FALSE(f.shell.commands.empty());
    EXPECT_EQ(f.shell.commands.back()->text(), "Move");
    for (auto& command : f.shell.commands)
        undo.Push(std::move(command));
    f.shell.commands.clear();
    undo.Stack().undo();
    EXPECT_EQ(region->pos(), QPointF(1000, 1000));
    // The smart guides lived only while the region was pressed.
    EXPECT_EQ(f.scene->Guides().All().size(), 1);
}

TEST_F(CanvasGestures, GuidesComeFromBothRulersAndOneDraggedBackOntoARulerGoes)
{
    const QPoint top = host_->horizontalRuler.mapToGlobal(QPoint(300, CRuler::kThickness / 2));
    const QPointF down_at(3000, 5000);
    PointerDrag(top, host_->Screen(down_at));
    const QPoint left = host_->verticalRuler.mapToGlobal(QPoint(CRuler::kThickness / 2, 300));
    const QPointF across_at(6000, 2000);
    PointerDrag(left, host_->Screen(across_at));
    ASSERT_EQ(f.scene->Guides().All().size(), 2);
    Cv10Guide* horizontal = f.scene->Guides().All()[0];
    Cv10Guide* vertical = f.scene->Guides().All()[1];
    EXPECT_FALSE(horizontal->IsVertical());
    EXPECT_TRUE(vertical->IsVertical());
    // One pixel is 12.5 scene units at this zoom.
    EXPECT_NEAR(horizontal->y(), down_at.y(), 13);
    EXPECT_EQ(horizontal->x(), 0);
    EXPECT_NEAR(vertical->x(), across_at.x(), 13);
    test::screenshot(*host_, "canvas_guides_from_rulers");

    // Along its own line, up onto the horizontal ruler.
    const QPoint on_line = host_->Screen(QPointF(vertical->Line(), 6000));
    PointerDrag(on_line, QPoint(on_line.x(), top.y()), {}, 20);
    ASSERT_TRUE(wait_for([&] { return f.scene->Guides().All().size() == 1; }))
        << "removal pending " << f.scene->Guides().Removal().Pending() << " guide at " << vertical->x() << ","
        << vertical->y();
    EXPECT_EQ(f.scene->Guides().All()[0].data(), horizontal);
}

TEST_F(CanvasGestures, TheCornerSetsThePageGridFromItsPopup)
{
    const QPoint corner = host_->corner.mapToGlobal(host_->corner.rect().center());
    // Two cells right and one down from the press: a grid of three by two pages. The popup shows it meanwhile.
    const QPoint to = corner + QPoint(2 * kFillerCellWidth + 10, kFillerCellHeight + 10);
    Xdotool({"mousemove", "--sync", QString::number(corner.x()), QString::number(corner.y()), "mousedown", "1",
             "mousemove", "--sync", QString::number(corner.x() + 40), QString::number(corner.y() + 40), "sleep", "0.05",
             "mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
    ASSERT_TRUE(wait_for([&] { return host_->corner.Popup() && host_->corner.Popup()->isVisible(); }));
    wait_for([] { return false; }, 200);
    EXPECT_EQ(host_->corner.Popup()->Columns() * host_->corner.Popup()->Rows(), 6);
    test::screenshot(*host_, "canvas_corner_popup");
    Xdotool({"mouseup", "1"});
    wait_for([] { return false; }, 200);
    EXPECT_FALSE(host_->corner.Popup()->isVisible());
    EXPECT_GT(f.scene->PageLayout().Columns() * f.scene->PageLayout().Rows(), 1);
    EXPECT_EQ(f.scene->PageLayout().PageCount(), f.scene->PageLayout().Columns() * f.scene->PageLayout().Rows());
    const FillerGrid expected = GridFromDrag(2 * kFillerCellWidth + 10, kFillerCellHeight + 10, false);
    EXPECT_EQ(f.scene->PageLayout().Columns(), expected.columns);
    EXPECT_EQ(f.scene->PageLayout().Rows(), expected.rows);
    test::screenshot(*host_, "canvas_grid_from_corner");
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST_F(CanvasGestures, CtrlClicksGrowAndShrinkTheSelectionAndArrowsNudge)
{
    Cv10Region* a = f.Add(1, 1, 2, 2);
    Cv10Region* b = f.Add(4, 1, 2, 2);
    Colour(*a, QColor(40, 160, 90));
    Colour(*b, QColor(200, 60, 160));
    const auto click = [&](QPointF at, const QStringList& keys = {}) {
        const QPoint p = host_->Screen(at);
        QStringList script;
        for (const QString& key : keys)
            script << "keydown" << key;
        // Without --sync, which waits in vain when the pointer is there already.
        script << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
               << "0.05"
               << "click"
               << "1";
        for (const QString& key : keys)
            script << "keyup" << key;
        Xdotool(script);
        wait_for([] { return false; }, 200);
    };
    click(QPointF(2000, 2000));
    EXPECT_EQ(f.scene->ActiveRegion(), a);
    click(QPointF(5000, 2000), {"ctrl"});
    EXPECT_EQ(f.scene->SelectedRegionCount(), 2);
    test::screenshot(*host_, "canvas_ctrl_click");
    click(QPointF(5000, 2000), {"ctrl"});
    EXPECT_EQ(f.scene->SelectedRegionCount(), 1);

    click(QPointF(2000, 2000));
    const QPointF before = a->pos();
    Xdotool({"key", "Right"});
    ASSERT_TRUE(wait_for([&] { return a->pos() != before; }));
    EXPECT_GT(a->pos().x(), before.x());
    EXPECT_EQ(a->pos().y(), before.y());
}

TEST_F(CanvasGestures, TheCornerHandleScalesAndAShiftMoveSpacesTheCopies)
{
    LayoutUndoStack undo(f.scene->UndoTarget());
    Cv10Region* region = f.Add(1, 1, 2, 2);
    Colour(*region, QColor(30, 120, 230));
    // 4 pixels inside the bottom-right corner, within the handle's 100 units.
    PointerDrag(host_->Screen(QPointF(2950, 2950)), host_->Screen(QPointF(3950, 3950)));
    EXPECT_NEAR(region->boundingRect().width(), 3000, 40);
    ASSERT_FALSE(f.shell.commands.empty());
    EXPECT_EQ(f.shell.commands.back()->text(), "Scale");
    test::screenshot(*host_, "canvas_corner_handle");
    undo.Push(std::move(f.shell.commands.back()));
    f.shell.commands.clear();
    undo.Stack().undo();
    EXPECT_NEAR(region->boundingRect().width(), 2000, 1);

    region->SetTileCountX(3);
    const QPointF at = region->pos();
    PointerDrag(host_->Screen(at + QPointF(1000, 1000)), host_->Screen(at + QPointF(1500, 1000)), {"shift"});
    ASSERT_FALSE(f.shell.commands.empty());
    EXPECT_EQ(f.shell.commands.back()->text(), "Tile Spacing");
    EXPECT_GT(region->State().placement.spacingX, 0);
    test::screenshot(*host_, "canvas_tile_spacing");
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST_F(CanvasOnScreen, FilesDroppedOnAPictureOpenFromThePageBeneathIt)
{
    f.scene->PageLayout().AddPage();
    Cv10Region* region = f.Add(9.5, 2, 3, 3);
    Colour(*region, QColor(90, 90, 200));
    const QStringList files{File("c.jpg")};
    StartSource(source, files, false);
    DragFromSource(source, host_->Screen(QPointF(11000, 3500)));
    ASSERT_TRUE(wait_for([&] { return f.opening.queued.size() == 1; }))
        << dropped_.toStdString() << " opened " << f.shell.opened.join(",").toStdString();
    EXPECT_EQ(f.opening.queued[0].path, files[0]);
    EXPECT_EQ(f.opening.queued[0].firstPage, 1);
    test::screenshot(*host_, "canvas_drop_on_picture");
}

TEST_F(CanvasGestures, AGuideLetGoAwayFromTheRulersStaysAndSwallowsTheNextPress)
{
    f.scene->Guides().SlotAddGuideFromDrag(QPointF(3000, 0), true);
    Cv10Guide* guide = f.scene->Guides().All()[0];
    const double line = guide->Line();
    const QPoint on_line = host_->Screen(QPointF(line, 2000));
    // Along its line, but let go on the page.
    PointerDrag(on_line, on_line + QPoint(0, 300), {}, 20);
    EXPECT_EQ(f.scene->Guides().All().size(), 1);
    EXPECT_TRUE(f.scene->Guides().Removal().Pending());
    const QPoint p = host_->Screen(QPointF(guide->Line(), 5000));
    Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.05", "click", "1"});
    ASSERT_TRUE(wait_for([&] { return !f.scene->Guides().Removal().Pending(); }));
    EXPECT_DOUBLE_EQ(guide->Line(), line);
    EXPECT_EQ(f.scene->Guides().All().size(), 1);
}

} // namespace
} // namespace ov::app::testing

namespace ov::app::testing {
namespace {

TEST_F(CanvasGestures, HandlesStopAtTheSmallestSizeAndShiftOnTheRightHandleLeavesWholeCopies)
{
    Cv10Region* region = f.Add(1, 1, 2, 2);
    Colour(*region, QColor(220, 180, 40));
    // Past the opposite corner, up and left.
    PointerDrag(host_->Screen(QPointF(2950, 2950)), host_->Screen(QPointF(500, 500)), {}, 16);
    EXPECT_NEAR(region->boundingRect().width(), 36, 1);
    EXPECT_NEAR(region->boundingRect().height(), 36, 1);
    test::screenshot(*host_, "canvas_smallest_size");

    Cv10Region* tiled = f.Add(1, 4, 1, 1);
    Colour(*tiled, QColor(120, 200, 220));
    tiled->SetTileCountX(2);
    ASSERT_NEAR(tiled->boundingRect().width(), 2000, 1);
    // Dragged out to 2.4 copies, which the release makes 2.
    const QPointF right(tiled->pos().x() + 2000 - 40, tiled->pos().y() + 500);
    PointerDrag(host_->Screen(right), host_->Screen(right + QPointF(400, 0)), {"shift"});
    EXPECT_DOUBLE_EQ(tiled->State().placement.steps, 2);
    ASSERT_FALSE(f.shell.commands.empty());
    EXPECT_EQ(f.shell.commands.back()->text(), "Tile Geometry");
    EXPECT_EQ(tiled->pos(), QPointF(1000, 4000));
    test::screenshot(*host_, "canvas_whole_copies");
}

} // namespace
} // namespace ov::app::testing
