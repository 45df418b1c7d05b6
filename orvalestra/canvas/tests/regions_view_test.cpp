#include "canvas/records/drag_formats.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_feed.h"
#include "layout/ui/canvas_fonts.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace ov::app::testing {
namespace {

/// A small window on a whole scene of a few regions.
void ShowWhole(Cv10RegionsView& view)
{
    view.resize(900, 600);
    view.ScaleBy(0.05);
    view.show();
}

TEST(RegionsView, InverseZoomKeepsHandlesVisibleWhenZoomedOut)
{
    SceneFixture f;
    Cv10RegionsView view(f.scene.get());
    const struct {
        double zoom, inverse;
    } cases[] = {{1.0, 1.0}, {3.0, 1.0}, {0.99, 2.0}, {0.8, 2.0}, {0.2, 5.0}, {0.05, 10.0}, {0.01, 10.0}};
    for (const auto& c : cases) {
        view.resetTransform();
        view.ScaleBy(c.zoom);
        EXPECT_DOUBLE_EQ(view.InverseZoomFactor(), c.inverse) << c.zoom;
        EXPECT_DOUBLE_EQ(view.transform().m11(), c.zoom);
    }
}

TEST(RegionsView, ItemsThatChangeWhileTheWayBackToWholeFramesIsQueuedStillRepaintOnlyTheirRectangles)
{
    SceneFixture f;
    Cv10Region* first = f.Add(1, 1, 2, 2);
    Cv10Region* second = f.Add(8, 1, 2, 2);
    Cv10RegionsView view(f.scene.get());
    ShowWhole(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    struct Painted : QObject {
        std::vector<QRect> rects;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                rects.push_back(static_cast<QPaintEvent*>(event)->rect());
            return false;
        }
    } painted;
    view.viewport()->installEventFilter(&painted);
    // The frames that showing the view asks for come first.
    for (int round = 0; round < 20; ++round) {
        painted.rects.clear();
        QApplication::processEvents();
        QApplication::processEvents();
        if (painted.rects.empty())
            break;
    }
    ASSERT_TRUE(painted.rects.empty());

    first->update();
    view.RepaintChangedItemsOnly();
    // The scene hands the first change to the view; the second, as a text's preview that comes in now, is handed
    // over after the first call's way back to whole frames.
    QCoreApplication::sendPostedEvents(f.scene.get(), QEvent::MetaCall);
    second->update();
    view.RepaintChangedItemsOnly();
    const QRect shown = view.mapFromScene(second->sceneBoundingRect()).boundingRect();
    ASSERT_TRUE(test::process_until([&] {
        return std::any_of(painted.rects.begin(), painted.rects.end(),
                           [&](const QRect& rect) { return rect.intersects(shown); });
    }));
    for (const QRect& rect : painted.rects)
        EXPECT_FALSE(rect.contains(view.viewport()->rect()))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

TEST(RegionsView, AFrameThatASceneCallAsksForStraightAfterAFrameIsPaintedOnceTheEventsMeanwhileAreHandled)
{
    SceneFixture f;
    f.Add(1, 1, 2, 2);
    Cv10RegionsView view(f.scene.get());
    ShowWhole(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    struct Painted : QObject {
        int frames = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            frames += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } painted;
    view.viewport()->installEventFilter(&painted);
    ASSERT_TRUE(test::process_until([&] {
        const int before = painted.frames;
        QApplication::processEvents();
        return painted.frames == before;
    }));

    // As the scene hands changes over to its views: in a call of its own, which asks for the frame at once. A call
    // in the same go of the posted events as the frame before is put behind the timers due; one that comes once the
    // event loop has come to its timers paints at once.
    for (const bool same_go : {true, false}) {
        SCOPED_TRACE(same_go);
        // A timer that is due at the frame, as the user's and the program's own are, comes before the next.
        QTimer due;
        due.setSingleShot(true);
        int at_due = -1;
        due.callOnTimeout([&] { at_due = painted.frames; });
        due.start(0);
        view.viewport()->repaint();
        const int after_frame = painted.frames;
        if (!same_go) {
            QTimer later;
            later.setSingleShot(true);
            bool came = false;
            later.callOnTimeout([&] { came = true; });
            later.start(0);
            ASSERT_TRUE(test::process_until([&] { return came; }));
        }
        int inside_call = -1;
        int inside_next_call = -1;
        const auto flushing_call = [&](bool changes, int& painted_then) {
            QMetaObject::invokeMethod(
                f.scene.get(),
                [&, changes] {
                    if (changes)
                        view.viewport()->update();
                    QCoreApplication::sendPostedEvents(view.window(), QEvent::UpdateRequest);
                    painted_then = painted.frames;
                },
                Qt::QueuedConnection);
        };
        flushing_call(true, inside_call);
        // The scene's next call in the same go sends the window's posted requests again: one put behind waits still.
        flushing_call(false, inside_next_call);
        QCoreApplication::sendPostedEvents(f.scene.get(), QEvent::MetaCall);
        const int in_the_calls = same_go ? after_frame : after_frame + 1;
        EXPECT_EQ(inside_call, in_the_calls);
        EXPECT_EQ(inside_next_call, in_the_calls);
        // Put behind, it is painted once the timers due are handled, not lost.
        ASSERT_TRUE(test::process_until([&] { return painted.frames == after_frame + 1 && at_due >= 0; }))
            << painted.frames;
        EXPECT_EQ(at_due, after_frame);
        // A repaint asked for straight after a frame paints at once.
        view.viewport()->repaint();
        EXPECT_EQ(painted.frames, after_frame + 2);
    }
}

TEST(RegionsView, TheRulersTakePagesMarginsAndScaleFromTheViewAndShowTicks)
{
    MapCanvasFonts();
    SceneFixture f;
    LayoutPageSize size;
    size.SetMargins({-0.2f, 0.5f, 0.25f, 0.5f});
    f.scene->PageLayout().SetPageSize(size);
    f.scene->PageLayout().RebuildPageGrid(2, 1, false);
    QWidget window;
    Cv10RegionsView view(f.scene.get(), &window);
    CRuler horizontal(&window, false);
    CRuler vertical(&window, true);
    view.setGeometry(28, 28, 1200, 800);
    horizontal.setGeometry(28, 0, 1200, CRuler::kThickness);
    vertical.setGeometry(0, 28, CRuler::kThickness, 800);
    view.ScaleBy(0.1);

    // A ruler that was told nothing has a page of one pixel: hardly a tick.
    const auto ticks = [](CRuler& ruler) {
        const QImage image = ruler.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(192, 192, 192);
        return count;
    };
    const int untold = ticks(horizontal);

    UpdateRulerScales(view, false, horizontal, vertical);
    EXPECT_EQ(horizontal.PageCount(), 2);
    EXPECT_EQ(vertical.PageCount(), 1);
    EXPECT_DOUBLE_EQ(horizontal.Scale().step, 100);
    const RulerGeometry& across = horizontal.Geometry();
    ASSERT_EQ(across.pageStarts.size(), 2u);
    // The cells are the page and the overhang of 0.2 inch wide: 870 pixels apart.
    EXPECT_NEAR(across.pageStarts[1] - across.pageStarts[0], 870, 1);
    EXPECT_DOUBLE_EQ(across.pageLength, 850);
    // Margins in whole view pixels, their signs kept.
    EXPECT_NEAR(across.leadingMargin, -20, 1);
    EXPECT_NEAR(across.trailingMargin, 25, 1);
    EXPECT_DOUBLE_EQ(vertical.Geometry().pageLength, 1100);
    EXPECT_NEAR(vertical.Geometry().leadingMargin, 50, 1);
    EXPECT_GT(ticks(horizontal), untold + 100);
    EXPECT_GT(ticks(vertical), untold + 100);

    UpdateRulerScales(view, true, horizontal, vertical);
    EXPECT_NEAR(horizontal.Scale().step, 100 / 2.54, 1e-9);

    // A scroll moves the starts and leaves the rest.
    view.horizontalScrollBar()->setValue(0);
    UpdateRulerRanges(view, horizontal, vertical);
    const double before = horizontal.Geometry().pageStarts[0];
    view.horizontalScrollBar()->setValue(300);
    UpdateRulerRanges(view, horizontal, vertical);
    EXPECT_DOUBLE_EQ(horizontal.Geometry().pageStarts[0], before - 300);
    EXPECT_DOUBLE_EQ(horizontal.Geometry().pageLength, 850);
}

class ViewDrops : public ::testing::Test {
protected:
    ViewDrops()
    {
        // The page fills 425 x 550 pixels at the top left; the rest of the view is empty canvas.
        view.resize(800, 600);
        view.ScaleBy(0.05);
        for (const char* name : {"a.jpg", "c.tif"}) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
        }
    }

    /// Enters, moves over and drops at `at` (view pixels); true when the view accepted the drop.
    bool Drop(const QMimeData& data, QPoint at)
    {
        return DropOffering(data, at, Qt::CopyAction, Qt::NoModifier).has_value();
    }
    /// The action a drop that offers `actions` was taken with; none when it was refused.
    std::optional<Qt::DropAction> DropOffering(const QMimeData& data, QPoint at, Qt::DropActions actions,
                                               Qt::KeyboardModifiers keys)
    {
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, keys);
        proposed = drop.proposedAction();
        QCoreApplication::sendEvent(view.viewport(), &drop);
        if (!drop.isAccepted())
            return std::nullopt;
        return drop.dropAction();
    }

    QString Path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    SceneFixture f;
    Cv10RegionsView view{f.scene.get()};
    Qt::DropAction proposed = Qt::IgnoreAction;
};

TEST_F(ViewDrops, FilesFromAFileManagerAreTakenAsCopiesOrLinksNeverMoved)
{
    f.scene->PageLayout().AddPage();
    Cv10Region* picture = f.Add(0.5, 0.5, 4, 4);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Path("a.jpg"))});
    QMimeData border;
    border.setData(kBorderDragFormat, Path("a.jpg").toUtf8());
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    struct Case {
        const QMimeData* data;
        QPoint at; // on the picture, on the second page, on empty canvas
        Qt::DropActions offered;
        std::optional<Qt::DropAction> taken;
    };
    const Case cases[] = {
        {&files, {500, 100}, all, Qt::CopyAction},
        {&files, {700, 580}, all, Qt::CopyAction},
        {&files, {500, 100}, Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {&files, {500, 100}, Qt::MoveAction, std::nullopt},
        {&files, {700, 580}, Qt::MoveAction, std::nullopt},
        {&border, {50, 50}, all, Qt::CopyAction},
        {&border, {50, 50}, Qt::MoveAction, std::nullopt},
    };
    for (const Case& c : cases) {
        // Shift asks the source for a move.
        EXPECT_EQ(DropOffering(*c.data, c.at, c.offered, Qt::ShiftModifier), c.taken) << c.at.x() << ", " << c.offered;
        EXPECT_EQ(proposed, Qt::MoveAction);
    }
    EXPECT_EQ(f.opening.queued.size(), 2u) << "the refused drops open nothing";
    EXPECT_EQ(f.shell.opened.size(), 1);
    // A border dropped on a picture goes to the opening thread, which reads it for that picture.
    ASSERT_EQ(f.opening.borders.size(), 1u);
    EXPECT_EQ(f.opening.borders[0].path, Path("a.jpg"));
    EXPECT_EQ(f.opening.borders[0].region, picture);
}

TEST_F(ViewDrops, FilesDroppedOnEmptyCanvasOpenWholeWhateverTheirNames)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Path("a.jpg")), QUrl::fromLocalFile(Path("c.tif"))});
    files.setText(Path("a.jpg") + ";" + Path("c.tif"));
    EXPECT_TRUE(Drop(files, {700, 500}));
    EXPECT_EQ(f.shell.opened, (QStringList{Path("a.jpg"), Path("c.tif")}));
    // From the file manager only opened PDFs go to the recent files.
    EXPECT_TRUE(f.shell.recentFiles.isEmpty());
}

TEST_F(ViewDrops, FilesDroppedOnAPageOpenFromThatPage)
{
    f.scene->PageLayout().AddPage();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Path("a.jpg"))});
    // The second page starts at 8500 scene units, 425 pixels.
    EXPECT_TRUE(Drop(files, {500, 100}));
    EXPECT_TRUE(f.shell.opened.isEmpty());
    ASSERT_EQ(f.opening.queued.size(), 1u);
    EXPECT_EQ(f.opening.queued[0].path, Path("a.jpg"));
    EXPECT_EQ(f.opening.queued[0].firstPage, 1);
}

TEST_F(ViewDrops, AFilmStripOpensAndRemembersEachFile)
{
    QMimeData strip;
    strip.setUrls({QUrl::fromLocalFile(Path("a.jpg")), QUrl::fromLocalFile(Path("missing.png"))});
    strip.setData(kFilmStripDragFormat, "a.jpg\nmissing.png");
    Drop(strip, {700, 500});
    EXPECT_EQ(f.shell.opened, QStringList{Path("a.jpg")});
    EXPECT_EQ(f.shell.messages,
              QStringList{QStringLiteral("Selected file \"%1\" does not exist.").arg(Path("missing.png"))});
    EXPECT_EQ(f.shell.recentFiles, (QStringList{Path("a.jpg"), Path("missing.png")}));
}

TEST_F(ViewDrops, WhatNoItemTakesAndNoRuleOpensChangesNothing)
{
    QMimeData border;
    border.setUrls({QUrl::fromLocalFile(Path("a.jpg"))});
    border.setData(kBorderDragFormat, "a.jpg");
    QMimeData contour;
    contour.setUrls({QUrl::fromLocalFile(Path("c.tif"))});
    contour.setData(kContourDragFormat, "c.tif");
    QMimeData unknown;
    unknown.setData("application/x-other", "x");
    for (const QMimeData* data : {&border, &contour, &unknown})
        EXPECT_FALSE(Drop(*data, {700, 500}));
    EXPECT_TRUE(f.shell.opened.isEmpty());
    EXPECT_TRUE(f.opening.queued.empty());
    EXPECT_TRUE(f.shell.recentFiles.isEmpty());
}

TEST_F(ViewDrops, AGuideDropAnnouncesItsLineInSceneUnits)
{
    QSignalSpy added(&view, &Cv10RegionsView::SignalAddGuideFromDrag);
    view.resetTransform();
    view.ScaleBy(0.1);
    const struct {
        const char* text;
        bool vertical;
        QPointF point;
    } cases[] = {
        {"vertical guide", true, {3000, 0}}, {"horizontal guide", false, {0, 2000}}, {"other", false, {0, 2000}}};
    for (const auto& c : cases) {
        QMimeData guide;
        guide.setData(kGuideDragFormat, {});
        guide.setText(c.text);
        EXPECT_TRUE(Drop(guide, {300, 200}));
        ASSERT_FALSE(added.isEmpty());
        const QList<QVariant> signal = added.takeFirst();
        EXPECT_EQ(signal[1].toBool(), c.vertical) << c.text;
        const QPointF at = signal[0].toPointF();
        EXPECT_NEAR(at.x(), c.point.x(), 1e-6) << c.text;
        EXPECT_NEAR(at.y(), c.point.y(), 1e-6) << c.text;
    }
}

} // namespace
} // namespace ov::app::testing
