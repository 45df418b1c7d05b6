#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/regions_view.h"
#include "layout/model/region/text_layout.h"
#include "layout/ui/region_painting.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

/// The pixels of `image` within `area` that are well away from white: the letters and their shadow.
std::vector<bool> Inked(const QImage& image, const QRect& area)
{
    std::vector<bool> inked;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            inked.push_back(std::min({qRed(p), qGreen(p), qBlue(p)}) < 128);
        }
    return inked;
}

/// The pixels inked in one of the two but not in the other, but for those beside a pixel inked and one not in
/// `a`, along the strokes' edges, where two renderers smooth them differently.
int Apart(const std::vector<bool>& a, const std::vector<bool>& b, QSize size)
{
    const auto at = [&](const std::vector<bool>& m, int x, int y) {
        return m[static_cast<std::size_t>(std::clamp(y, 0, size.height() - 1) * size.width() +
                                          std::clamp(x, 0, size.width() - 1))];
    };
    int apart = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            bool some = false, none = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    (at(a, x + dx, y + dy) ? some : none) = true;
            apart += at(a, x, y) != at(b, x, y) && !(some && none);
        }
    return apart;
}

/// Three lines with a drop shadow, in the font that the tests pin.
CTextSettings Lines()
{
    TextEditorState state{.text = "Harbour lights\nat the second line\nand a third, the longest",
                          .font = QFont("DejaVu Sans", 14),
                          .document = QSizeF(600, 200),
                          .box = QSize(600, 200),
                          .caretMargins = QPointF(4, 4),
                          .textColour = QColor(20, 40, 160),
                          .backgroundColour = QColor(0, 0, 0, 0),
                          .shadowColour = Qt::red,
                          .shadow = true};
    return LayOutEditorText(state);
}

TEST(TextFrames, ATextOnScreenIsDrawnFromAPictureMadeAheadAtTheViewsScaleWithTheLettersWhereTheyPrint)
{
    SceneFixture f;
    LayoutPageSize size;
    size.page.width = 20;
    size.page.length = 14;
    size.SetMargins({0.5f, 0.5f, 0.5f, 0.5f});
    f.scene->PageLayout().SetPageSize(size);
    auto& canvas = static_cast<CanvasRegionPainter&>(f.scene->Painting().CanvasPainter());
    f.scene->Painting().SetRegionPainter(&canvas);
    PictureLevels& levels = canvas.Levels();
    Cv10RegionsView view(f.scene.get());
    view.resize(900, 600);
    view.ScaleBy(0.1);
    view.centerOn(QPointF(4000, 1500));
    view.show();
    // The first frame tells the scale that the view shows.
    view.viewport()->grab();

    Cv10Region* text = nullptr;
    f.scene->AddTextRegion(text, Lines(), QPointF(2000, 1000));
    ASSERT_TRUE(text);
    ASSERT_TRUE(wait_for([&] {
        return !text->Tasks().IsRunning(RegionTasks::Slot::Preparation) && !text->Pictures().textSvg.isEmpty();
    }));
    const auto shown = [&] { return view.mapFromScene(text->sceneBoundingRect()).boundingRect(); };
    // The text as every paint but the screen's renders it, the one the print is checked against: the scene drawn into
    // an image through the view's transformation. The letters are in the same pixels as on screen.
    const auto expect_as_rendered = [&](const QImage& on_screen, double zoom) {
        QImage rendered(on_screen.size(), QImage::Format_RGB32);
        rendered.fill(Qt::white);
        {
            QPainter p(&rendered);
            f.scene->render(&p, QRectF(rendered.rect()), view.mapToScene(view.viewport()->rect()).boundingRect());
        }
        const QRect area = shown().adjusted(3, 3, -3, -3);
        ASSERT_TRUE(on_screen.rect().contains(area)) << zoom;
        const std::vector<bool> screen = Inked(on_screen, area), print = Inked(rendered, area);
        const auto inked = std::count(print.begin(), print.end(), true);
        EXPECT_GT(inked, 300) << zoom;
        // The text engine smooths the letters a shade lighter: a pixel in 500 of their thinnest strokes may fall on
        // the other side of half their ink.
        EXPECT_LE(Apart(print, screen, area.size()), inked / 500) << zoom;
    };
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            levels.Workers().WaitForDone(5000);
            f.context.workers->waitForDone(5000);
            QApplication::processEvents();
        }
    };

    // The preview brought the picture at the view's scale: the frame copies it and asks for nothing.
    const SvgPicture& ahead = text->Pictures().textPicture;
    ASSERT_FALSE(ahead.IsNull());
    EXPECT_LE(std::abs(ahead.image.width() - shown().width()), 2);
    EXPECT_LE(std::abs(ahead.image.height() - shown().height()), 2);
    const QImage first = view.viewport()->grab().toImage();
    EXPECT_EQ(canvas.Texts().Pending(), 0);
    expect_as_rendered(first, 0.1);

    // After a zoom the picture before stands in, and the one at the new scale comes from a worker.
    for (const double zoom : {0.13, 0.05, 0.1}) {
        view.resetTransform();
        view.ScaleBy(zoom);
        view.centerOn(text);
        view.viewport()->grab();
        EXPECT_EQ(canvas.Texts().Pending(), zoom == 0.1 ? 0 : 1) << zoom;
        settle();
        EXPECT_EQ(canvas.Texts().Pending(), 0) << zoom;
        expect_as_rendered(view.viewport()->grab().toImage(), zoom);
        EXPECT_EQ(canvas.Texts().Pending(), 0) << zoom;
    }
}

} // namespace
} // namespace ov::app::testing
