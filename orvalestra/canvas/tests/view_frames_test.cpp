#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_selection.h"
#include "canvas/ui/canvas_text_editing.h"
#include "canvas/ui/canvas_undo_layout.h"
#include "canvas/ui/regions_view.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/region_painting.h"
#include "layout/ui/text_region.h"
#include "scene_fixture.h"
#include "tests/support/qt/widgets.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <memory>

namespace ov::app::testing {
namespace {

/// Paints each region as the canvas's painter does, but is not that painter: the view's frames then leave nothing
/// out, which gives the picture to compare with.
class PlainPainter : public RegionPainter {
public:
    explicit PlainPainter(RegionPainter& canvas) : canvas_(canvas) {}
    void Paint(const Cv10Region& region, QPainter& painter, const QStyleOptionGraphicsItem& option) override
    {
        canvas_.Paint(region, painter, option);
    }

private:
    RegionPainter& canvas_;
};

/// A picture of four colours; `translucent` makes its right half half-transparent.
QImage picture(int width, int height, int hue, bool translucent = false)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, width / 2, height / 2, QColor::fromHsv(hue, 200, 220));
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor::fromHsv((hue + 90) % 360, 200, 180));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor::fromHsv((hue + 180) % 360, 120, 240));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
               QColor::fromHsv((hue + 270) % 360, 255, 120));
    if (translucent)
        p.fillRect(width / 2, 0, width - width / 2, height, QColor(0, 90, 200, 128));
    return image;
}

/// Crop marks a quarter inch long an eighth of an inch off each picture, and a label with its name, off the grid.
void ShowMarksAndLabels(SAppPreferences& prefs)
{
    SetQuarterInchCropMarks(prefs);
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.DoUseGrid = false;
}

int differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

/// A page of `width` × `length` inches whose printer gives the margins it has.
void SetPage(SceneFixture& f, double width, double length, const PageMarginsF& margins)
{
    LayoutPageSize size;
    size.page.width = static_cast<float>(width);
    size.page.length = static_cast<float>(length);
    size.SetMargins(margins);
    size.printerMargins = margins;
    f.scene->PageLayout().SetPageSize(size);
}

void SetPage(SceneFixture& f, double width, double length, float margin)
{
    SetPage(f, width, length, {margin, margin, margin, margin});
}

void ShowPreview(Cv10Region& region, QImage preview)
{
    RegionPictures pictures;
    pictures.preview = std::move(preview);
    region.SetPictures(std::move(pictures));
}

/// A region at `at` (inches) that shows a picture of `per_inch` pixels an inch.
Cv10Region* AddPicture(SceneFixture& f, const QRectF& at, int hue, double per_inch = 60, bool translucent = false)
{
    Cv10Region* region = f.Add(at.x(), at.y(), at.width(), at.height());
    ShowPreview(*region, picture(static_cast<int>(at.width() * per_inch), static_cast<int>(at.height() * per_inch), hue,
                                 translucent));
    return region;
}

/// Has the canvas's own painter paint the regions, and gives its copies of their pictures.
PictureLevels& PaintWithCanvas(SceneFixture& f)
{
    RegionPainter& canvas = f.scene->Painting().CanvasPainter();
    f.scene->Painting().SetRegionPainter(&canvas);
    return static_cast<CanvasRegionPainter&>(canvas).Levels();
}

/// Waits, `passes` times, for the copies, marks and labels that frames asked for and for the regions' own tasks, and
/// lets the frames that they ask for paint.
void Settle(SceneFixture& f, PictureLevels& levels, int passes = 3)
{
    for (int i = 0; i < passes; ++i) {
        levels.MakePending(5000);
        levels.Workers().WaitForDone(5000);
        f.context.workers->waitForDone(5000);
        QApplication::processEvents();
    }
}

TEST(ViewFrames, WhatOpaquePicturesAbovePaintOverIsLeftOutWithoutChangingAPixel)
{
    MapCanvasFonts();
    SceneFixture f;
    ShowMarksAndLabels(f.settings.Preferences);
    SetPage(f, 20, 14, {0.5f, 0.75f, 0.5f, 1.0f});
    f.scene->PageLayout().RebuildPageGrid(2, 1, false);

    // Pictures piled up, the marks of those below under those above; one hidden whole; one half-transparent on
    // top, which hides nothing; one tiled, one crossing into the second page.
    struct Placed {
        double x, y, w, h;
        bool translucent;
    };
    const Placed placed[] = {{1, 1, 6, 4, false},     {2, 2, 8, 6, false}, {2.5, 2.5, 3, 2, false},
                             {1.5, 1.5, 9, 7, false}, {5, 3, 6, 6, true},  {12, 2, 4, 5, false},
                             {17, 4, 6, 4, false},    {3, 9, 4, 3, false}};
    std::vector<Cv10Region*> regions;
    for (std::size_t i = 0; i < std::size(placed); ++i) {
        const Placed& p = placed[i];
        regions.push_back(AddPicture(f, QRectF(p.x, p.y, p.w, p.h), static_cast<int>(i) * 45, 60, p.translucent));
    }
    regions[2]->stackBefore(regions[3]); // the small one goes under the large one
    regions[7]->SetTileSpacingX(0.25);
    regions[7]->SetTileCountX(2.5);
    regions[7]->SetTileCountY(1.5);
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();

    RegionPainter& canvas = f.scene->Painting().CanvasPainter();
    PictureLevels& levels = static_cast<CanvasRegionPainter&>(canvas).Levels();
    PlainPainter plain(canvas);
    f.scene->Painting().SetRegionPainter(&canvas);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.show();
    const auto frame = [&] {
        // Until the copies and labels at a new scale come in, a frame shows the last ones stretched; compare settled
        // frames.
        view.viewport()->grab();
        Settle(f, levels, 1);
        return view.viewport()->grab().toImage();
    };
    // Pictures shown smaller than their pixels, then larger.
    for (const double zoom : {0.03, 0.035, 0.2}) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.ensureVisible(QRectF(1000, 1000, 10, 10));
        f.scene->Painting().SetRegionPainter(&canvas);
        const QImage left_out = frame();
        const qint64 made = levels.Bytes();
        f.scene->Painting().SetRegionPainter(&plain);
        const QImage whole = frame();
        EXPECT_EQ(differing(left_out, whole), 0) << zoom;
        // Nor does the margins' hatch kept between frames differ from one stroked afresh: a brush of the scene's own,
        // which the view's background covers, makes the pages stroke it at every frame.
        const QImage kept = frame();
        f.scene->setBackgroundBrush(Qt::red);
        const QImage afresh = frame();
        f.scene->setBackgroundBrush(Qt::NoBrush);
        EXPECT_EQ(differing(kept, afresh), 0) << zoom;
        // Once the pictures above are known to be opaque, the frame that left things out does not make a copy of
        // the one that they hide.
        if (zoom == 0.035) {
            EXPECT_LT(made, levels.Bytes()) << zoom;
        }
    }
    // Dragged pictures are painted in one piece over the others.
    view.resetTransform();
    view.ScaleBy(0.035);
    regions[6]->MutablePointer().dragActive = true;
    regions[6]->setPos(regions[6]->pos() + QPointF(-3000, 1500));
    f.scene->Painting().SetRegionPainter(&canvas);
    const QImage moving = frame();
    f.scene->Painting().SetRegionPainter(&plain);
    const QImage still = frame();
    EXPECT_EQ(differing(moving, still), 0);
    regions[6]->MutablePointer().dragActive = false;
}

TEST(ViewFrames, SmallPagesKeepTheirHatchAndShowWhatAStrokedOneShows)
{
    MapCanvasFonts();
    SceneFixture f;
    ShowMarksAndLabels(f.settings.Preferences);
    SetPage(f, 20, 14, {0.5f, 0.75f, 0.5f, 1.0f});
    f.scene->PageLayout().RebuildPageGrid(4, 2, false);
    AddPicture(f, QRectF(1, 1, 6, 4), 30);
    AddPicture(f, QRectF(19, 9, 4, 6), 200); // across four pages
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();
    PictureLevels& levels = PaintWithCanvas(f);
    PageHatches& hatches = *f.scene->PageActions().Hatches();
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.show();
    const auto frame = [&] {
        view.viewport()->grab();
        Settle(f, levels, 1);
        return view.viewport()->grab().toImage();
    };
    // Each page well under a quarter of the view, at scales and scrolls that put its edges inside pixels.
    for (const double zoom : {0.0083, 0.0117}) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.centerOn(QPointF(40123, 14067));
        frame();
        const QImage kept = frame();
        EXPECT_EQ(hatches.KeptParts(), 8u) << zoom;
        f.scene->setBackgroundBrush(Qt::red);
        const QImage afresh = frame();
        f.scene->setBackgroundBrush(Qt::NoBrush);
        EXPECT_EQ(differing(kept, afresh), 0) << zoom;
    }
}

TEST(ViewFrames, PicturesBelowAGridOfHundredsOfPicturesAreLeftOutWhereTheGridHidesThem)
{
    // A grid of small pictures with gaps between them: their covers, united, are hundreds of rectangles, which a
    // frame does not go through for each picture below. Below the grid, large pictures that it hides in part, and
    // small ones that a picture of the grid hides whole.
    SceneFixture f;
    SetPage(f, 20, 14, 0.25f);
    std::vector<Cv10Region*> below;
    below.push_back(AddPicture(f, QRectF(0.5, 0.5, 10, 7), 20));
    below.push_back(AddPicture(f, QRectF(6, 3, 12, 9), 200));
    for (int i = 0; i < 6; ++i)
        below.push_back(AddPicture(f, QRectF(1.1 + i * 1.5, 1.1, 0.3, 0.3), 300, 160));
    for (int row = 0; row < 14; ++row)
        for (int column = 0; column < 24; ++column)
            AddPicture(f, QRectF(1 + column * 0.75, 1 + row * 0.75, 0.5, 0.5), (row * 24 + column) * 7 % 360);

    RegionPainter& canvas = f.scene->Painting().CanvasPainter();
    PictureLevels& levels = static_cast<CanvasRegionPainter&>(canvas).Levels();
    PlainPainter plain(canvas);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.show();
    const auto frame = [&](RegionPainter& painter) {
        f.scene->Painting().SetRegionPainter(&painter);
        view.viewport()->grab();
        Settle(f, levels, 1);
        return view.viewport()->grab().toImage();
    };
    // At the second scale the pictures above are known to be opaque from the first frame on.
    for (const double zoom : {0.03, 0.035}) {
        view.resetTransform();
        view.ScaleBy(zoom);
        const QImage left_out = frame(canvas);
        const qint64 made = levels.Bytes();
        EXPECT_EQ(differing(left_out, frame(plain)), 0) << zoom;
        // The pictures hidden whole have no copies at this scale until a frame that leaves nothing out draws them.
        if (zoom == 0.035) {
            EXPECT_LT(made, levels.Bytes());
        }
    }
}

TEST(ViewFrames, PicturesKeepCopiesOnlyWhileInTheViewAndSmallerThanTheirPixels)
{
    SceneFixture f;
    SetPage(f, 44, 20, 0.25f);
    // Two pictures of 1000 pixels a side, 10 inches wide, far apart.
    for (const double x : {1.0, 32.0})
        AddPicture(f, QRectF(x, 1, 10, 10), static_cast<int>(x) * 7, 100);
    PictureLevels& levels = PaintWithCanvas(f);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    const auto settled = [&](double zoom) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.ensureVisible(QRectF(1000, 1000, 10, 10), 0, 0);
        // Frames on screen, as the view paints them: the copies are made on the worker thread.
        view.viewport()->repaint();
        levels.MakePending(5000);
        view.viewport()->repaint();
        return levels.Bytes();
    };
    const auto copy = [](int side) { return qint64{side} * side * 4; };
    // Both shown at 200 pixels a side: a copy each.
    const qint64 both = settled(0.02);
    EXPECT_GE(both, 2 * copy(200));
    EXPECT_LE(both, 2 * copy(201));
    // At 500 pixels a side the view holds the first picture only; the second gives up its copy.
    const qint64 first = settled(0.05);
    EXPECT_GE(first, copy(500));
    EXPECT_LE(first, copy(501));
    // At 800 pixels a side a copy would be nearly as large as the picture: it is drawn from its pixels, and the
    // smaller copy goes.
    EXPECT_EQ(settled(0.08), 0);
    // Back out, both are copied again.
    EXPECT_EQ(settled(0.02), both);
}

/// Pictures whose previews the canvas's painter holds in its work files, and a copy of each preview as it was.
struct HeldPictures {
    std::vector<Cv10Region*> regions;
    std::vector<QImage> originals;
    PictureLevels* levels = nullptr;
};

/// Adds a picture at each place, with its pattern's seed, and gives its preview to the canvas's painter.
HeldPictures HoldPictures(SceneFixture& f, const std::vector<std::pair<QRectF, int>>& pictures)
{
    HeldPictures held;
    for (const auto& [place, seed] : pictures) {
        held.regions.push_back(AddPicture(f, place, seed, 100));
        held.originals.push_back(held.regions.back()->Pictures().preview.copy());
    }
    held.levels = &PaintWithCanvas(f);
    // Given to the regions once their painter is the canvas's: the previews go to its work files.
    for (std::size_t i = 0; i < held.regions.size(); ++i)
        ShowPreview(*held.regions[i], held.originals[i]);
    return held;
}

void ShowView(Cv10RegionsView& view)
{
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
}

TEST(ViewFrames, PreviewsShownThroughCopiesGiveBackTheirMemoryAndComeBackWithTheSamePixels)
{
    SceneFixture f;
    SetPage(f, 44, 20, 0.25f);
    const auto [regions, originals, levels_of] =
        HoldPictures(f, {{QRectF(1, 1, 10, 10), 7}, {QRectF(32, 1, 10, 10), 224}});
    PictureLevels& levels = *levels_of;
    const PicturePages& pages = levels.Pages();
    ASSERT_EQ(pages.HeldBytes(), 2 * originals[0].sizeInBytes()) << "no work file could be had";
    Cv10RegionsView view(f.scene.get());
    ShowView(view);
    const auto shown = [&](double zoom) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.ensureVisible(QRectF(1000, 1000, 10, 10), 0, 0);
        for (int i = 0; i < 3; ++i) {
            view.viewport()->repaint();
            Settle(f, levels, 1);
        }
        return view.viewport()->grab().toImage();
    };
    // At 800 pixels a side the first picture is drawn from its own pixels, which stay; the second is out of view.
    const QImage close = shown(0.08);
    EXPECT_TRUE(pages.Resident(regions[0]->Pictures().preview));
    EXPECT_FALSE(pages.Resident(regions[1]->Pictures().preview));
    // Shown through copies, neither needs its pixels.
    shown(0.02);
    EXPECT_EQ(pages.ResidentBytes(), 0);
    EXPECT_GT(levels.Bytes(), 0);
    // What the soft proof and the probes read, and the close view, are as they were.
    for (std::size_t i = 0; i < regions.size(); ++i)
        EXPECT_EQ(regions[i]->Pictures().preview, originals[i]) << i;
    // Shown large again, the first picture's pixels come back on a worker, its copy standing in meanwhile, and stay.
    EXPECT_EQ(differing(shown(0.08), close), 0);
    EXPECT_TRUE(pages.Resident(regions[0]->Pictures().preview));
}

TEST(ViewFrames, APictureMovedIntoTheViewIsReadByAWorkerNotByTheFrameThatFirstShowsIt)
{
    for (const bool counted_in_memory : {false, true}) {
        SCOPED_TRACE(counted_in_memory ? "counted in memory" : "away");
        SceneFixture f;
        SetPage(f, 44, 60, 0.25f);
        // One picture in the view, and one far below it that the view never showed.
        const auto [regions, originals, levels_of] =
            HoldPictures(f, {{QRectF(1, 1, 10, 10), 5}, {QRectF(1, 45, 10, 10), 225}});
        PictureLevels& levels = *levels_of;
        const PicturePages& pages = levels.Pages();
        ASSERT_EQ(pages.HeldBytes(), 2 * originals[0].sizeInBytes()) << "no work file could be had";
        Cv10RegionsView view(f.scene.get());
        ShowView(view);
        view.resetTransform();
        view.ScaleBy(0.02);
        view.ensureVisible(QRectF(1000, 1000, 10, 10), 0, 0);
        for (int i = 0; i < 2; ++i) {
            view.viewport()->repaint();
            Settle(f, levels, 1);
        }
        const QImage& moved = regions[1]->Pictures().preview;
        ASSERT_TRUE(pages.Away(moved));
        // Pages counted in memory may have left the system's cache since, or be coming back from the disk for a
        // worker this moment: the frame leaves them alone all the same.
        if (counted_in_memory) {
            levels.Pages().Touch(moved);
            ASSERT_TRUE(pages.Resident(moved));
        }
        // Its top left quarter's middle, once it stands beside the first, as a shuffle puts it.
        const auto quarter = [&] {
            return view.viewport()->grab().toImage().pixel(view.mapFromScene(QPointF(22500, 3500)));
        };
        const QRgb colour = QColor::fromHsv(45 * 5, 200, 220).rgb();
        // The workers that make copies are kept busy meanwhile, so that what the frames read is theirs alone.
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        for (int i = 0; i < levels.Workers().ThreadCount(); ++i)
            levels.Workers().Start([released] { released.wait(); });
        regions[1]->SetPosition(20, 1);
        view.viewport()->repaint();
        // The frame that first shows it leaves its pixels in their file, and shows nothing of it yet.
        if (!counted_in_memory) {
            EXPECT_TRUE(pages.Away(moved));
        }
        EXPECT_NE(quarter(), colour);
        release.set_value();
        // The worker that makes its copy reads them; the copy then shows it.
        for (int i = 0; i < 3; ++i) {
            Settle(f, levels, 1);
            view.viewport()->repaint();
        }
        EXPECT_EQ(quarter(), colour);
    }
}

TEST(ViewFrames, AZoomStepsFrameStandsInAndAsksForTheFrameThatMatchesAViewOpenedAtThatScale)
{
    MapCanvasFonts();
    // A hatched page, and one whose paper overhangs its margins, which has no hatch to draw again.
    for (const float margin : {0.5f, -0.25f}) {
        SceneFixture f;
        ShowMarksAndLabels(f.settings.Preferences);
        SetPage(f, 20, 14, margin);
        // 60 pixels an inch, shown at 100 and 80: drawn from their pixels at both scales, with nothing copied. The
        // third lies beyond the view at 100 and comes into it at 80.
        const struct {
            double x, y, w, h;
        } placed[] = {{1, 1, 5, 4}, {3, 2, 6, 5}, {11, 3, 4, 6}};
        QRegion regions;
        for (std::size_t i = 0; i < std::size(placed); ++i) {
            const QRectF at(placed[i].x, placed[i].y, placed[i].w, placed[i].h);
            regions += AddPicture(f, at, static_cast<int>(i) * 100 + 20)->sceneBoundingRect().toAlignedRect();
        }
        f.scene->Refreshes().RespondToCropMarks();
        f.scene->Refreshes().RespondToAnnotations();
        PictureLevels& levels = PaintWithCanvas(f);
        const auto settle = [&] { Settle(f, levels); };
        QRegion asked;
        QObject::connect(f.scene.get(), &QGraphicsScene::changed, [&](const QList<QRectF>& rects) {
            for (const QRectF& r : rects)
                asked += r.toAlignedRect();
        });
        const QRect page = f.scene->PageLayout().PageFrameAt(0)->scene.toAlignedRect();

        Cv10RegionsView view(f.scene.get());
        view.resize(900, 600);
        view.ScaleBy(0.1);
        view.show();
        view.viewport()->repaint();
        settle();
        for (const double zoom : {0.08, 0.1}) {
            view.resetTransform();
            view.ScaleBy(zoom);
            view.viewport()->repaint();
            asked = QRegion();
            // The step's frame asks for what it drew in haste to be drawn again, by itself.
            settle();
            EXPECT_TRUE((regions - asked).isEmpty()) << margin << " " << zoom;
            if (margin > 0) {
                EXPECT_TRUE((QRegion(page) - asked).isEmpty()) << zoom;
            }
            const QImage settled = view.viewport()->grab().toImage();

            Cv10RegionsView opened(f.scene.get());
            opened.resize(900, 600);
            opened.ScaleBy(zoom);
            opened.show();
            const QImage first = opened.viewport()->grab().toImage();
            EXPECT_EQ(differing(settled, first), 0) << margin << " " << zoom;
            opened.hide();
            settle();
        }
    }
}

TEST(ViewFrames, CopiesThatComeInAfterAZoomStepAreShownWithoutAnotherChange)
{
    SceneFixture f;
    SetPage(f, 20, 14, -0.25f); // no hatch, whose own pictures would ask for the page to be painted again
    QRegion pictures;
    for (int i = 0; i < 3; ++i)
        pictures += AddPicture(f, QRectF(1 + 5 * i, 1, 4, 3), i * 100, 100)->sceneBoundingRect().toAlignedRect();
    PictureLevels& levels = PaintWithCanvas(f);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.ScaleBy(0.02);
    view.show();
    view.viewport()->repaint();
    Settle(f, levels);
    // The workers are kept busy while the step's frame asks for the copies at the new scale, and what that frame
    // asks for besides is painted.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < levels.Workers().ThreadCount(); ++i)
        levels.Workers().Start([released] { released.wait(); });
    view.resetTransform();
    view.ScaleBy(0.025);
    view.viewport()->repaint();
    QRegion asked;
    const auto asking = [&] {
        return QObject::connect(f.scene.get(), &QGraphicsScene::changed, [&](const QList<QRectF>& rects) {
            for (const QRectF& r : rects)
                asked += r.toAlignedRect();
        });
    };
    QTest::qWait(50);
    const QMetaObject::Connection watching = asking();
    QTest::qWait(50);
    ASSERT_TRUE(asked.isEmpty());
    // Once made, the copies are shown by the event loop alone, together.
    release.set_value();
    levels.Workers().WaitForDone(5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return (pictures - asked).isEmpty(); }, 5000));
    QObject::disconnect(watching);
}

TEST(ViewFrames, APageThatAScrollBringsIntoTheViewAfterAZoomStepIsHatchedAsItSettles)
{
    SceneFixture f;
    SetPage(f, 8, 6, 0.5f);
    f.scene->PageLayout().RebuildPageGrid(2, 1, false);
    f.scene->Painting().SetRegionPainter(&f.scene->Painting().CanvasPainter());
    Cv10RegionsView view(f.scene.get());
    view.resize(380, 280);
    // Both pages shown, then a step in to the first alone with its margins: the second is not painted in the step's
    // frame.
    view.ScaleBy(0.02);
    view.show();
    view.viewport()->repaint();
    QApplication::processEvents();
    const QRectF first = f.scene->PageLayout().PageFrameAt(0)->scene,
                 second = f.scene->PageLayout().PageFrameAt(1)->scene;
    view.resetTransform();
    view.ScaleBy(0.05);
    view.centerOn(first.center());
    ASSERT_FALSE(view.mapToScene(view.viewport()->rect()).boundingRect().intersects(second));
    view.viewport()->repaint();
    QApplication::processEvents();
    // A scroll to the second is no zoom step: its frame draws the hatch as the frames after it do.
    view.centerOn(second.center());
    const QImage scrolled = view.viewport()->grab().toImage();
    QApplication::processEvents();
    const QImage settled = view.viewport()->grab().toImage();
    EXPECT_EQ(differing(scrolled, settled), 0);
}

TEST(ViewFrames, APictureComingIntoTheViewAtAZoomStepShowsItsOwnPartsUntilItsCopyIsMade)
{
    SceneFixture f;
    SetPage(f, 20, 14, -0.25f); // no hatch, which the step draws thinner
    f.scene->PageLayout().RebuildPageGrid(2, 1, false);
    // One in one piece, one split at the page edge: each piece shows its own part of the picture.
    for (const QRectF& at : {QRectF(2, 2, 6, 5), QRectF(17, 4, 6, 4)})
        AddPicture(f, at, static_cast<int>(at.x()) * 20);
    PictureLevels& levels = PaintWithCanvas(f);
    const auto settle = [&] { Settle(f, levels); };
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    // Shown larger than their pixels, the pictures keep no copies.
    view.ScaleBy(0.1);
    view.show();
    view.viewport()->repaint();
    settle();
    ASSERT_EQ(levels.Bytes(), 0);
    view.resetTransform();
    view.ScaleBy(0.02);
    const QImage step = view.viewport()->grab().toImage();
    settle();
    const QImage settled = view.viewport()->grab().toImage();
    // Of the 21600 pixels of the pictures, those at the quadrants' and pictures' edges may differ.
    int far = 0;
    for (int y = 0; y < step.height(); ++y)
        for (int x = 0; x < step.width(); ++x) {
            const QRgb a = step.pixel(x, y), b = settled.pixel(x, y);
            far += std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                   std::abs(qBlue(a) - qBlue(b)) > 40;
        }
    EXPECT_LT(far, 1500);
    EXPECT_GT(levels.Bytes(), 0);
}

/// A square cut contour on a picture's raster of `width` × `height`, from `low` to `high` in its pixels.
CContourSet SquareContour(int width, int height, float low_x, float low_y, float high_x, float high_y)
{
    CContourSet set;
    set.RefWidth = width;
    set.RefHeight = height;
    CContourEntry entry;
    const float xs[] = {low_x, high_x, high_x, low_x, low_x};
    const float ys[] = {low_y, low_y, high_y, high_y, low_y};
    for (int k = 0; k < 4; ++k)
        entry.segments.push_back({.x1 = xs[k], .y1 = ys[k], .x2 = xs[k + 1], .y2 = ys[k + 1]});
    entry.area = (high_x - low_x) * (high_y - low_y);
    entry.sign = 1;
    set.entries = {entry};
    set.contouringData.MinimalContourDiameter = 0;
    set.contouringData.ContourWidth = width;
    set.contouringData.ContourHeight = height;
    return set;
}

/// Whether a pixel within two of `at` differs between `a` and `b`: a line drawn on whole pixels of a contour's raster
/// lies up to a pixel of the view from where the contour's own coordinates put it.
bool DifferNear(const QImage& a, const QImage& b, QPoint at)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (a.pixel(at + QPoint(dx, dy)) != b.pixel(at + QPoint(dx, dy)))
                return true;
    return false;
}

/// A 4 x 3 inch picture of 60 pixels an inch at (2, 2) on a 20 x 14 inch page, the cutter engaged, shown in a view
/// of `size` at `scale`.
struct CutPicture {
    CutPicture(QSize size, double scale)
    {
        f.settings.Preferences.EngageCutter = true;
        SetPage(f, 20, 14, -0.25f);
        region = AddPicture(f, QRectF(2, 2, 4, 3), 200);
        levels = &PaintWithCanvas(f);
        view = std::make_unique<Cv10RegionsView>(f.scene.get());
        view->resize(size);
        view->ScaleBy(scale);
        view->show();
    }

    SceneFixture f;
    Cv10Region* region = nullptr;
    PictureLevels* levels = nullptr;
    std::unique_ptr<Cv10RegionsView> view;
};

TEST(ViewFrames, KeptCutLinesReachBeyondThePictureAndFollowAChangeOfTheContours)
{
    // Its contour half an inch beyond the picture all round.
    CutPicture cut(QSize(900, 600), 0.1);
    Cv10Region* region = cut.region;
    PictureLevels& levels = *cut.levels;
    Cv10RegionsView& view = *cut.view;
    view.centerOn(region->sceneBoundingRect().center());
    view.viewport()->repaint();
    Settle(cut.f, levels);
    const QImage plain = view.viewport()->grab().toImage();
    CContourSet outer = SquareContour(240, 180, -30, -30, 270, 210);
    // Traced with an offset of half an inch, none of it applied to the bitmap.
    outer.contouringData.Offset = 0.5f;
    outer.contouringData.Dpi = 60;
    region->SetContour(outer.contouringData, outer, {});
    view.viewport()->repaint();
    Settle(cut.f, levels);
    const auto at = [&](double x_in, double y_in) { return view.mapFromScene(QPointF(x_in * 1000, y_in * 1000)); };
    // The line's left side, half an inch left of the picture, and the middle of its top.
    const QPoint outer_left = at(1.5, 3.5);
    const QPoint outer_top = at(4, 1.5);
    const QImage outer_shown = view.viewport()->grab().toImage();

    // Zoomed and back, then given a contour inside the picture: the old line goes, the new one shows.
    for (const double zoom : {0.125, 0.1}) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.centerOn(region->sceneBoundingRect().center());
        view.viewport()->repaint();
        Settle(cut.f, levels);
    }
    const CContourSet inner = SquareContour(240, 180, 60, 45, 180, 135);
    region->SetContour(inner.contouringData, inner, {});
    view.viewport()->repaint();
    Settle(cut.f, levels);
    const QImage inner_shown = view.viewport()->grab().toImage();
    for (const QPoint outer_line : {outer_left, outer_top}) {
        EXPECT_TRUE(DifferNear(outer_shown, plain, outer_line)) << outer_line.x() << "," << outer_line.y();
        EXPECT_FALSE(DifferNear(inner_shown, plain, outer_line)) << outer_line.x() << "," << outer_line.y();
    }
    // The inner square's left side, over the picture.
    EXPECT_TRUE(DifferNear(inner_shown, outer_shown, at(3, 3.25)));
}

TEST(ViewFrames, ACutContourIsDrawnOnceWhereItsOwnCoordinatesPutIt)
{
    // The picture shown at ten view pixels to each of its pixels. The contour's sides lie between the raster's pixels:
    // a line rounded to whole pixels, or drawn a second time so, lies 4.5 (x) and 7 (y) view pixels off.
    CutPicture cut(QSize(800, 600), 0.6);
    Cv10Region* region = cut.region;
    PictureLevels& levels = *cut.levels;
    Cv10RegionsView& view = *cut.view;
    const CContourSet square = SquareContour(240, 180, 60.45f, 45.3f, 180.45f, 135.3f);
    // The picture's raster pixel (x, y), y upward, in the view.
    const auto raster = [&](double x, double y) {
        return view.viewportTransform().map(QPointF(2000 + x / 240 * 4000, 2000 + (180 - y) / 180 * 3000));
    };
    view.centerOn(view.viewportTransform().inverted().map(raster(60.45, 135.3)));
    view.viewport()->repaint();
    Settle(cut.f, levels);
    const QImage plain = view.viewport()->grab().toImage();
    region->SetContour(square.contouringData, square, {});
    view.viewport()->repaint();
    Settle(cut.f, levels);
    const QImage shown = view.viewport()->grab().toImage();

    // Along a row through the left side and a column through the top, every pixel the contour changes lies within
    // a pixel and a half of its line.
    const QPointF left = raster(60.45, 125), top = raster(70, 135.3);
    for (const bool across : {true, false}) {
        const QPointF line = across ? left : top;
        const double exact = across ? line.x() : line.y();
        const int fixed = static_cast<int>(std::floor(across ? line.y() : line.x()));
        int changed = 0;
        bool violet = false;
        for (int k = static_cast<int>(exact) - 40; k <= static_cast<int>(exact) + 40; ++k) {
            const QPoint at = across ? QPoint(k, fixed) : QPoint(fixed, k);
            if (shown.pixel(at) == plain.pixel(at))
                continue;
            ++changed;
            // Violet, the colour of a contour that is cut.
            const QColor ink = shown.pixelColor(at);
            violet = violet || (ink.blue() > ink.green() + 60 && ink.red() > ink.green() + 20);
            EXPECT_LE(std::abs(k + 0.5 - exact), 1.5) << (across ? "x " : "y ") << k << " against " << exact;
        }
        EXPECT_GT(changed, 0) << across;
        EXPECT_TRUE(violet) << across;
    }
}

TEST(ViewFrames, CutLinesKeptAcrossZoomsMovesRemovalsAndScrollsShowWhatAFreshViewShows)
{
    SceneFixture f;
    f.settings.Preferences.EngageCutter = true;
    SetPage(f, 20, 14, -0.25f);
    // Two pictures whose cut lines cross, and one apart.
    Cv10Region* moved = AddPicture(f, QRectF(2, 2, 4, 3), 200);
    Cv10Region* crossing = AddPicture(f, QRectF(4, 3, 4, 3), 40);
    Cv10Region* removed = AddPicture(f, QRectF(10, 2, 3, 3), 120);
    for (Cv10Region* region : {moved, removed}) {
        const int side = region == moved ? 240 : 180;
        const CContourSet square = SquareContour(side, 180, 20.3f, 15.6f, side - 20.7f, 160.2f);
        region->SetContour(square.contouringData, square, {});
    }
    // Traced with an offset of half an inch, none of it applied to the bitmap: it reaches beyond the picture.
    CContourSet wide = SquareContour(240, 180, -20, -20, 260, 200);
    wide.contouringData.Offset = 0.5f;
    wide.contouringData.Dpi = 60;
    crossing->SetContour(wide.contouringData, wide, {});
    PictureLevels& levels = PaintWithCanvas(f);
    const auto shown = [&](Cv10RegionsView& view) {
        view.viewport()->repaint();
        Settle(f, levels, 6);
        return view.viewport()->grab().toImage();
    };
    const auto zoomed = [](Cv10RegionsView& view, double zoom) {
        view.resetTransform();
        view.ScaleBy(zoom);
    };

    Cv10RegionsView view(f.scene.get());
    view.resize(800, 600);
    zoomed(view, 0.05);
    view.show();
    shown(view);
    // A zoom step stands the last scale's lines in until the new ones are drawn.
    zoomed(view, 0.0625);
    view.centerOn(7500, 4000);
    shown(view);
    // Moved by less than a pixel and more, twice over the one it crosses, which stands still: the second move
    // shows it through the picture of its own that a worker made after the first. Then out of the layout.
    // The frame of each move draws the moved one over the others, the next with them: both show the same.
    const auto far_apart = [](const QImage& a, const QImage& b) {
        int far = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                far += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                       std::abs(qBlue(p) - qBlue(q)) > 2;
            }
        return far;
    };
    for (const QPointF to : {QPointF(2.37, 2.21), QPointF(2.61, 2.48)}) {
        moved->SetPosition(to.x(), to.y());
        f.scene->Refresh(*moved, RegionChange::Geometry);
        const QImage moving = view.viewport()->grab().toImage();
        EXPECT_EQ(far_apart(moving, shown(view)), 0);
    }
    f.scene->UndoTarget().RemoveRegion(*removed);
    shown(view);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 37);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 11);
    const QImage kept = shown(view);

    Cv10RegionsView fresh(f.scene.get());
    fresh.resize(800, 600);
    zoomed(fresh, 0.0625);
    fresh.show();
    fresh.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
    fresh.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
    const QImage afresh = shown(fresh);
    ASSERT_EQ(kept.size(), afresh.size());
    // Lines drawn through an item's own picture, or straight, round apart by a step where two cross.
    EXPECT_EQ(far_apart(kept, afresh), 0);
    int violet = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const QColor ink = kept.pixelColor(x, y);
            violet += ink.blue() > ink.green() + 60 && ink.red() > ink.green() + 20;
        }
    EXPECT_GT(violet, 200);
    // The line of the picture that went is gone.
    const QPoint gone = view.mapFromScene(QPointF(10000 + 20.3 / 180 * 3000, 3500));
    for (int dx = -3; dx <= 3; ++dx) {
        const QColor ink = kept.pixelColor(gone + QPoint(dx, 0));
        EXPECT_FALSE(ink.blue() > ink.green() + 60 && ink.red() > ink.green() + 20) << dx;
    }
}

TEST(ViewFrames, ACutLineThatMovesWhileTheLinesOfANewScaleAreDrawnShowsWhereItLiesNow)
{
    SceneFixture f;
    f.settings.Preferences.EngageCutter = true;
    SetPage(f, 20, 14, -0.25f);
    Cv10Region* moving = AddPicture(f, QRectF(2, 2, 4, 3), 200);
    Cv10Region* still = AddPicture(f, QRectF(9, 2, 4, 3), 40);
    for (Cv10Region* region : {moving, still}) {
        const CContourSet square = SquareContour(240, 180, 20.3f, 15.6f, 219.3f, 160.2f);
        region->SetContour(square.contouringData, square, {});
    }
    PictureLevels& levels = PaintWithCanvas(f);
    Cv10RegionsView view(f.scene.get());
    view.resize(800, 600);
    view.ScaleBy(0.05);
    view.centerOn(7000, 5000);
    view.show();
    view.viewport()->repaint();
    Settle(f, levels, 6);

    // The workers are kept busy: the step's lines stay on their way while the picture moves, and the frames stretch
    // the last scale's.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < levels.Workers().ThreadCount(); ++i)
        levels.Workers().Start([released] { released.wait(); });
    view.resetTransform();
    view.ScaleBy(0.0625);
    view.centerOn(7000, 5000);
    view.viewport()->repaint();
    moving->SetPosition(3.5, 6);
    f.scene->Refresh(*moving, RegionChange::Geometry);
    view.viewport()->repaint();
    const QImage during = view.viewport()->grab().toImage();
    release.set_value();
    Settle(f, levels, 6);
    view.viewport()->repaint();
    const QImage after = view.viewport()->grab().toImage();

    const auto violet_near = [&](const QImage& image, QPointF inches) {
        const QPoint at = view.mapFromScene(inches * 1000);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor ink = image.pixelColor(at + QPoint(dx, dy));
                if (ink.blue() > ink.green() + 60 && ink.red() > ink.green() + 20)
                    return true;
            }
        return false;
    };
    // The middle of each line's left side: 20.3 of 240 raster pixels into the picture, halfway down it.
    const double side = 20.3 / 240 * 4;
    for (const QImage& image : {during, after}) {
        EXPECT_TRUE(violet_near(image, QPointF(3.5 + side, 7.5)));
        EXPECT_FALSE(violet_near(image, QPointF(2 + side, 3.5)));
        // The one that stood still shows, stretched, then at the new scale.
        EXPECT_TRUE(violet_near(image, QPointF(9 + side, 3.5)));
    }
}

TEST(ViewFrames, AZoomStepStretchesTheCutLinesOfALayerMadeForAStepAsItStretchesThoseOfAFreshView)
{
    SceneFixture f;
    f.settings.Preferences.EngageCutter = true;
    SetPage(f, 20, 14, -0.25f);
    // Lines round pictures some hundred pixels across: most of the layer between them holds nothing.
    for (const QPointF at :
         {QPointF(1, 1), QPointF(6.3, 1.7), QPointF(11.6, 2.2), QPointF(2.2, 6.1), QPointF(8, 7.4)}) {
        Cv10Region* region = AddPicture(f, QRectF(at, QSizeF(4, 3)), static_cast<int>(at.x() * 30));
        const CContourSet square = SquareContour(240, 180, 20.3f, 15.6f, 219.3f, 160.2f);
        region->SetContour(square.contouringData, square, {});
    }
    PictureLevels& levels = PaintWithCanvas(f);
    const auto zoomed = [](Cv10RegionsView& view, double zoom) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.centerOn(8000, 6000);
        view.viewport()->repaint();
    };
    // One view's layer was made for a zoom step, the other's drawn whole as it opened, at the same scale.
    Cv10RegionsView stepped(f.scene.get());
    stepped.resize(900, 700);
    stepped.show();
    zoomed(stepped, 0.04);
    Settle(f, levels, 6);
    zoomed(stepped, 0.05);
    Settle(f, levels, 6);
    Cv10RegionsView opened(f.scene.get());
    opened.resize(900, 700);
    opened.show();
    zoomed(opened, 0.05);
    Settle(f, levels, 6);

    // The next step's frames, while the workers are busy, stretch the layers that are there.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < levels.Workers().ThreadCount(); ++i)
        levels.Workers().Start([released] { released.wait(); });
    std::vector<QImage> frames;
    for (Cv10RegionsView* view : {&stepped, &opened}) {
        zoomed(*view, 0.0625);
        frames.push_back(view->viewport()->grab().toImage());
    }
    release.set_value();
    Settle(f, levels, 6);
    ASSERT_EQ(frames[0].size(), frames[1].size());
    EXPECT_EQ(differing(frames[0], frames[1]), 0);
    int violet = 0;
    for (int y = 0; y < frames[0].height(); ++y)
        for (int x = 0; x < frames[0].width(); ++x) {
            const QColor ink = frames[0].pixelColor(x, y);
            violet += ink.blue() > ink.green() + 60 && ink.red() > ink.green() + 20;
        }
    EXPECT_GT(violet, 1000);
}

TEST(ViewFrames, TwoViewsAtTheirOwnScalesSettleAtFullQuality)
{
    MapCanvasFonts();
    SceneFixture f;
    ShowMarksAndLabels(f.settings.Preferences);
    SetPage(f, 20, 14, -0.25f);
    // Shown smaller than their pixels in one view, near their pixels' size in the other.
    for (const QRectF& at : {QRectF(2, 2, 6, 5), QRectF(10, 4, 6, 4)})
        AddPicture(f, at, static_cast<int>(at.x()) * 20);
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();
    PictureLevels& levels = PaintWithCanvas(f);
    const auto settle = [&] { Settle(f, levels, 6); };
    const auto alone = [&](double zoom) {
        Cv10RegionsView view(f.scene.get());
        view.resize(600, 400);
        view.ScaleBy(zoom);
        view.show();
        view.viewport()->repaint();
        settle();
        return view.viewport()->grab().toImage();
    };
    const QImage small = alone(0.02), near = alone(0.05);

    Cv10RegionsView first(f.scene.get()), second(f.scene.get());
    int painted = 0;
    struct Count : QObject {
        int& n;
        explicit Count(int& counter) : n(counter) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } count(painted);
    for (Cv10RegionsView* view : {&first, &second}) {
        view->resize(600, 400);
        view->viewport()->installEventFilter(&count);
    }
    first.ScaleBy(0.02);
    second.ScaleBy(0.05);
    first.show();
    second.show();
    settle();
    // Once settled, neither view asks the other for frames, and each shows what it shows alone.
    painted = 0;
    settle();
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(differing(first.viewport()->grab().toImage(), small), 0);
    EXPECT_EQ(differing(second.viewport()->grab().toImage(), near), 0);
}

TEST(ViewFrames, APictureThatChangesGivesUpTheCopiesOfTheOneBefore)
{
    SceneFixture f;
    SetPage(f, 20, 14, -0.25f);
    f.scene->PageLayout().RebuildPageGrid(2, 1, false);
    // Split at the page edge: a copy of each part.
    Cv10Region* region = f.Add(16, 3, 6, 4);
    PictureLevels& levels = PaintWithCanvas(f);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    view.resetTransform();
    view.ScaleBy(0.04);
    view.ensureVisible(region->sceneBoundingRect(), 0, 0);
    const auto shown = [&](int hue) {
        ShowPreview(*region, picture(600, 400, hue));
        view.viewport()->repaint();
        levels.MakePending(5000);
        view.viewport()->repaint();
        return levels.Bytes();
    };
    const qint64 first = shown(40);
    ASSERT_GT(first, 0);
    // Pictures that change at one scale, as when their previews are made again, hold the copies of the last alone.
    for (const int hue : {120, 200, 280})
        EXPECT_EQ(shown(hue), first) << hue;
}

TEST(ViewFrames, MarksAndLabelsOutOfTheViewKeepTheirPicturesOnlyUpToABudgetAndComeBackSharp)
{
    MapCanvasFonts();
    // None kept out of the view, and the default.
    for (const qint64 budget : {qint64{0}, KeptPictures::kOutOfViewBytes}) {
        SceneFixture f;
        ShowMarksAndLabels(f.settings.Preferences);
        SetPage(f, 60, 24, -0.25f);
        // Eight pictures far enough apart that a close view and its margin hold the marks and label of one alone.
        std::vector<Cv10Region*> regions;
        for (const double y : {1.0, 11.0})
            for (const double x : {1.0, 15.0, 29.0, 43.0})
                regions.push_back(AddPicture(f, QRectF(x, y, 4, 4), static_cast<int>(x + y) * 5, 75));
        f.scene->Refreshes().RespondToCropMarks();
        f.scene->Refreshes().RespondToAnnotations();
        const std::shared_ptr<KeptPictures> kept =
            static_cast<CanvasRegionPainter&>(f.scene->Painting().CanvasPainter()).Kept();
        kept->SetOutOfViewBytes(budget);
        PictureLevels& levels = PaintWithCanvas(f);
        Cv10RegionsView view(f.scene.get());
        view.resize(900, 600);
        view.ScaleBy(0.1);
        view.show();
        QApplication::processEvents();
        const auto settle = [&] { Settle(f, levels); };
        // Near the view: what it shows and a quarter of it around.
        const auto near_view = [&](const QGraphicsItem& item) {
            const QRect pixels = view.viewport()->rect();
            const QRectF near = view.mapToScene(pixels.adjusted(-pixels.width() / 4, -pixels.height() / 4,
                                                                pixels.width() / 4, pixels.height() / 4))
                                    .boundingRect();
            return item.sceneBoundingRect().intersects(near);
        };
        // Scrolled from one picture to the next, as across a roll at a close zoom: the view holds the four marks and
        // the label of one picture at a time.
        std::vector<std::size_t> counts;
        for (Cv10Region* region : regions) {
            view.centerOn(region->sceneBoundingRect().center());
            view.viewport()->repaint();
            counts.push_back(kept->Count());
            EXPECT_LE(kept->BytesOutside(near_view), budget) << budget;
        }
        ASSERT_GT(counts.front(), 0u);
        if (budget == 0) {
            for (const std::size_t count : counts)
                EXPECT_EQ(count, counts.front());
        } else {
            // All small: those that the view left behind stay, four marks and a label for each picture.
            EXPECT_EQ(counts.back(), 5 * regions.size());
        }

        // Zoomed out over everything and back, then scrolled to the first picture: its marks and label, kept at the
        // scale zoomed out to, are drawn sharp at once, as the settled frame shows them.
        for (const double zoom : {0.01, 0.1}) {
            view.resetTransform();
            view.ScaleBy(zoom);
            view.centerOn(zoom < 0.1 ? QPointF(30000, 12000) : regions.back()->sceneBoundingRect().center());
            view.viewport()->repaint();
            settle();
        }
        view.centerOn(regions.front()->sceneBoundingRect().center());
        const QImage first = view.viewport()->grab().toImage();
        settle();
        EXPECT_EQ(differing(first, view.viewport()->grab().toImage()), 0) << budget;
    }
}

/// The paint events that a widget gets.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
    bool AnyWhole() const
    {
        return std::any_of(painted.begin(), painted.end(),
                           [this](const QRect& rect) { return rect.contains(widget_.rect()); });
    }

    std::vector<QRect> painted;

private:
    QWidget& widget_;
};

TEST(ViewFrames, ATextTypedIntoRepaintsItsOwnPartOfTheViewWhichThenShowsWhatAWholeFrameShows)
{
    MapCanvasFonts();
    SceneFixture f;
    ShowMarksAndLabels(f.settings.Preferences);
    SetPage(f, 20, 14, 0.5f);
    std::vector<Cv10Region*> pictures;
    for (int i = 0; i < 6; ++i)
        pictures.push_back(AddPicture(f, QRectF(1 + (i % 3) * 6, 1 + (i / 3) * 6, 5, 4), i * 60));
    f.scene->Refreshes().RespondToCropMarks();
    f.scene->Refreshes().RespondToAnnotations();
    PictureLevels& levels = PaintWithCanvas(f);
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.ScaleBy(0.04);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CanvasTextEditing editing(*f.scene, view);

    // The text starts in the gap between two pictures, over the edge of the second, and grows down it line by line.
    f.scene->PageActions().AddText(QPointF(6200, 4400));
    CTextRegion* editor = editing.Editor();
    ASSERT_NE(editor, nullptr);
    const auto drawn = [&] {
        Cv10Region* text = editor->Region();
        return text && !editor->UpdatePending() && !text->Tasks().IsRunning(RegionTasks::Slot::Preparation) &&
               text->State().source.textSettings.text == editor->Box().toPlainText();
    };
    const auto type = [&](const QString& keys) {
        for (const QChar key : keys)
            if (key == '\n')
                QTest::keyClick(&editor->Box(), Qt::Key_Return);
            else if (key == '\b')
                QTest::keyClick(&editor->Box(), Qt::Key_Backspace);
            else
                QTest::keyClick(&editor->Box(), key.toLatin1());
        return test::process_until(drawn);
    };
    ASSERT_TRUE(type(QStringLiteral("First")));
    Settle(f, levels);
    // The editor below the pictures, so that what is compared shows the text.
    editor->move(10, view.viewport()->height() - editor->height() - 10);
    Settle(f, levels);
    ASSERT_FALSE(
        editor->geometry().intersects(view.mapFromScene(editor->Region()->sceneBoundingRect()).boundingRect()));

    // What the screen shows, painted frame by frame, and what a frame over the whole view paints; the editor aside.
    const auto shown = [&] {
        const QPoint at = view.viewport()->mapTo(view.window(), QPoint());
        return view.screen()
            ->grabWindow(view.window()->winId(), at.x(), at.y(), view.viewport()->width(), view.viewport()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto without_editor = [&](QImage image) {
        QPainter(&image).fillRect(editor->geometry(), Qt::black);
        return image;
    };
    struct Step {
        const char* what;
        QString keys;
        Cv10Region* selected;
    };
    const Step steps[] = {
        {"a line typed, a picture beside it deselected", QStringLiteral("\nthen a longer line"), pictures[1]},
        {"more lines, over the pictures", QStringLiteral("\nand a third\nand a fourth one"), nullptr},
        {"lines taken away again", QString(24, QChar('\b')), pictures[4]},
    };
    for (const Step& step : steps) {
        if (step.selected) {
            CanvasSelection::SetSelected(*step.selected, true);
            Settle(f, levels);
        }
        PaintWatch watch(*view.viewport());
        ASSERT_TRUE(type(step.keys)) << step.what;
        Settle(f, levels);
        EXPECT_FALSE(step.selected && CanvasSelection::IsSelected(*step.selected)) << step.what;
        EXPECT_FALSE(watch.painted.empty()) << step.what;
        EXPECT_FALSE(watch.AnyWhole()) << step.what;
        const QImage on_screen = without_editor(shown());
        const QImage whole = without_editor(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        ASSERT_EQ(on_screen.size(), whole.size());
        EXPECT_EQ(differing(on_screen, whole), 0) << step.what;
    }
}

} // namespace
} // namespace ov::app::testing
