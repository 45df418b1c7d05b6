/*
 * Checks that a frame's outline on the canvas and the template record behind it stay in step.
 * TestEditor plays the host: it owns the frame records, keeps the outlines in a graphics scene and
 * answers their calls for the scale, the current outline, the allowed position and the border
 * pictures. A test adds a record with Add, gives it an outline with Show, changes the outline
 * directly or by mouse events, then reads back the record and the scene position. Records hold
 * inches, the scene holds pixels at 100 to the inch.
 */
#include "canvas/ui/bg_frame_outline.h"
#include "canvas/ui/frame_outline.h"
#include "canvas/ui/frame_outline_host.h"
#include "layout/model/region/cv10_region.h"
#include "layout/model/templates/frame_rules.h"
#include "layout/model/templates/template_data.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ov::app {
namespace {

/// An editor of an 8 by 6 inch template at 100 pixels an inch, whose outlines are held as the editor holds them.
class TestEditor : public FrameOutlineHost {
public:
    double Scale() const override { return 100; }
    CFrameOutline* CurrentOutline() const override { return current; }
    void SetCurrentFrame(CFrameOutline* outline) override { current = outline; }
    // The moving outline is left out of the obstacles, or it would collide with its own old place.
    // `now` is where the outline stands before the move, in inches and with its background
    // extents: a frame at x 1 with a left extent of 0.5 starts at 0.5.
    bool ConstrainFrameRect(const CFrameOutline& moving, QRectF& rect) override
    {
        std::vector<FrameBox> others;
        for (const CFrameOutline* outline : outlines)
            if (outline != &moving)
                others.push_back(BoxOf(outline->Frame()));
        const QRectF now(moving.Frame().x - moving.Frame().backgroundExtraLeft,
                         moving.Frame().y - moving.Frame().backgroundExtraTop, moving.OutlineWidth(),
                         moving.OutlineHeight());
        return ov::app::ConstrainFrameRect(others, now, {8, 6}, rect);
    }
    QImage BorderThumbnail(const QString& path) const override { return borders.value(path); }
    void LoadBorder(const QString& path, std::function<void()> done) override
    {
        // The border file reads on the second try; each read lasts until the test ends it.
        if (++loads == 2)
            borders.insert(path, QImage(10, 10, QImage::Format_RGB32));
        // The callback is kept, not called, so the read stays open until EndRead. The second read
        // fills `borders` as it starts, which lets a test see that the outline waits for the
        // read's end before it looks there.
        reading.push_back(std::move(done));
    }
    int BorderRetryMs() const override { return 10; }
    /// Ends the one read under way.
    void EndRead()
    {
        ASSERT_EQ(reading.size(), 1u);
        // The list is emptied before the callback runs, so a callback that starts another read at
        // once adds it to an empty list.
        std::exchange(reading, {}).front()();
    }

    // Takes inches. The frame lives on the heap, so the reference stays valid when more frames are
    // added.
    STemplateFrame& Add(float x, float y, float w, float h)
    {
        auto frame = std::make_unique<STemplateFrame>();
        frame->x = x;
        frame->y = y;
        frame->width = w;
        frame->height = h;
        frames.push_back(std::move(frame));
        return *frames.back();
    }
    // The scene owns the outline from addItem on; `outlines` holds plain pointers for
    // ConstrainFrameRect to walk.
    CFrameOutline* Show(STemplateFrame& frame)
    {
        auto* outline = new CFrameOutline(*this, frame);
        scene.addItem(outline);
        outlines.push_back(outline);
        return outline;
    }

    CFrameOutline* current = nullptr;
    QHash<QString, QImage> borders;
    int loads = 0;
    std::vector<std::function<void()>> reading;
    FrameList frames;
    std::vector<CFrameOutline*> outlines;
    // Declared last and so destroyed first: the scene deletes the outlines still in it while
    // `frames` and `current`, which they use, exist.
    QGraphicsScene scene{0, 0, 800, 600};
};

TEST(FrameOutline, StandsWithItsExtentsAndKeepsTheFrameWhenTheyChange)
{
    TestEditor editor;
    STemplateFrame& frame = editor.Add(1, 2, 3, 4);
    frame.backgroundExtraLeft = frame.backgroundExtraTop = frame.backgroundExtraRight = frame.backgroundExtraBottom =
        0.5f;
    CFrameOutline* outline = editor.Show(frame);
    // The outline starts at the frame's corner less the extents: (1 - 0.5) * 100 = 50 and (2 -
    // 0.5) * 100 = 150. Its size takes in both sides: (0.5 + 3 + 0.5) * 100 = 400 wide and 500
    // high.
    EXPECT_EQ(outline->pos(), QPointF(50, 150));
    EXPECT_EQ(outline->boundingRect(), QRectF(0, 0, 400, 500));
    EXPECT_EQ(outline->FrameX(), 1);
    EXPECT_EQ(outline->FrameY(), 2);
    EXPECT_EQ(outline->FrameWidth(), 3);
    EXPECT_EQ(outline->PosX(), 0.5);
    EXPECT_EQ(outline->OutlineHeight(), 5);
    EXPECT_EQ(frame.outline, outline);

    // Without extents the outline's corner is the frame's own, so the item moves to (100, 200)
    // while the frame stays at (1, 2).
    outline->SetBackgroundExtents(0, 0, 0, 0);
    EXPECT_EQ(outline->pos(), QPointF(100, 200));
    EXPECT_EQ((std::pair{outline->FrameX(), outline->FrameY()}), (std::pair{1.0, 2.0}));

    CBackgroundSettings background;
    background.type = static_cast<int>(BackgroundType::Frame);
    background.colour = Qt::red;
    background.matteColour = Qt::white;
    background.frameWidth = 0.1f;
    outline->SetBackgroundExtents(0.25, 0.25, 0.25, 0.25);
    outline->SetBackground(background);
    EXPECT_TRUE(frame.hasBackground);
    EXPECT_FALSE(frame.backgroundSolid);
    EXPECT_EQ(frame.backgroundColor, QColor(Qt::red));
    // The quarter-inch extents set before the background still hold: 100 - 25 = 75 and 200 - 25 =
    // 175.
    EXPECT_EQ(outline->pos(), QPointF(75, 175));
    // Clearing the background also zeroes its extents, so the item moves back although the
    // record's x and y do not change.
    outline->ClearBackground();
    EXPECT_FALSE(frame.hasBackground);
    EXPECT_EQ(frame.backgroundExtraLeft, 0);
    EXPECT_EQ(outline->pos(), QPointF(100, 200));
    EXPECT_EQ((std::pair{frame.x, frame.y}), (std::pair{1.0f, 2.0f}));
}

TEST(FrameOutline, TheNewestOrPressedOutlineIsCurrentUntilItGoes)
{
    TestEditor editor;
    CFrameOutline* first = editor.Show(editor.Add(0, 0, 1, 1));
    EXPECT_EQ(editor.current, first);
    CFrameOutline* second = editor.Show(editor.Add(2, 0, 1, 1));
    EXPECT_EQ(editor.current, second);
    first->SetCurrent(true);
    EXPECT_EQ(editor.current, first);
    delete first;
    // The outline that remains does not become current in its place.
    EXPECT_EQ(editor.current, nullptr);
    delete second;
}

/// Presses the left button at `from` in the view, drags to `to` and lets go, in view pixels.
void Drag(QGraphicsView& view, QPoint from, QPoint to)
{
    QWidget* target = view.viewport();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Multiplying before dividing makes the fourth step land exactly on `to`. The events go to the
    // viewport, since that is the widget on which a QGraphicsView takes its mouse input.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(FrameOutline, AFrameDraggedOntoAnotherLandsBesideIt)
{
    TestEditor editor;
    editor.Show(editor.Add(4, 0, 2, 2));
    STemplateFrame& moving = editor.Add(0, 3, 2, 2);
    CFrameOutline* outline = editor.Show(moving);
    QGraphicsView view(&editor.scene);
    // Without a border or scroll bars the viewport keeps the full 800 by 600 pixels, so the whole
    // scene is in reach of the mouse.
    view.setFrameStyle(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(800, 600);
    view.show();
    // From the frame's middle to where its corner would stand at (2.2, 1) inches.
    Drag(view, view.mapFromScene(100, 400), view.mapFromScene(320, 200));
    // At x 2.2 the frame would end at 4.2, inside the other one, which covers 4 to 6. It is set
    // back to 2, where it ends at 4; y stays as dragged.
    EXPECT_FLOAT_EQ(moving.x, 2);
    EXPECT_FLOAT_EQ(moving.y, 1);
    EXPECT_EQ(editor.current, outline);
    test::screenshot(view, QStringLiteral("frame_outlines"));

    // Past the right edge: flush with it.
    Drag(view, view.mapFromScene(300, 200), view.mapFromScene(1100, 500));
    // The drag of 800 pixels would put the corner at x 10 and the right edge at 12; the template
    // is 8 inches wide.
    EXPECT_FLOAT_EQ(moving.x + moving.width, 8);
}

TEST(FrameOutline, ABorderPictureIsLookedForAWhileAfterEachReadEndsUntilTheCacheHasIt)
{
    TestEditor editor;
    STemplateFrame& frame = editor.Add(0, 0, 1, 1);
    frame.borderImageName = QStringLiteral("/borders/deckle.psd");
    CFrameOutline* outline = editor.Show(frame);
    EXPECT_EQ(editor.loads, 1);
    // However long a read lasts, no other starts beside it.
    QTest::qWait(20 * editor.BorderRetryMs());
    EXPECT_EQ(editor.loads, 1);
    editor.EndRead();
    EXPECT_TRUE(test::process_until([&] { return editor.loads == 2; }));
    // The picture is in `borders` by now, but the second read is still open.
    EXPECT_TRUE(outline->BorderImage().isNull());
    editor.EndRead();
    EXPECT_TRUE(test::process_until([&] { return !outline->BorderImage().isNull(); }));
    // The picture came from the cache, so no third read was needed.
    EXPECT_EQ(editor.loads, 2);

    outline->SetBorderImage(QImage(), {});
    EXPECT_TRUE(frame.borderImageName.isEmpty());
    EXPECT_TRUE(outline->BorderImage().isNull());
}

TEST(BackgroundOutline, APictureFillsItFromItsCentre)
{
    CBackgroundSettings settings;
    settings.type = static_cast<int>(BackgroundType::Image);
    CBGFrameOutline outline(settings, {100, 100});
    EXPECT_EQ(outline.type(), 65544);
    outline.SetImage(QImage(400, 200, QImage::Format_RGB32));
    // The source is the largest centred part of the picture with the outline's proportions. A
    // square from 400 by 200 is 200 by 200 and starts at (400 - 200) / 2 = 100.
    EXPECT_EQ(outline.SourceRect(), QRect(100, 0, 200, 200));
    outline.SetSize({50, 100});
    // At 1 to 2 the full height of 200 allows a width of 100, starting at (400 - 100) / 2 = 150.
    EXPECT_EQ(outline.SourceRect(), QRect(150, 0, 100, 200));
}

} // namespace
} // namespace ov::app
