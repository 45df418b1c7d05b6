// Times a shuffle of 500 pictures on 44 x 120 inch roll pages, offscreen, in the layout scene with crop marks and
// labels: pictures of 4 x 6 to 16 x 20 inches, a quarter of them landscape, each with a stand-in photograph as its
// preview at the size that the preview reader makes, PREVIEW pixels on its long side (1536 unless given as the first
// argument), shown in the layout view fitted to the page's width. Prints lines of "NAME VALUE", for each algorithm
// (3 cut, 4 easy cut, 5 tight):
//   shuffle_CODE    ms: from the call to the undo step pushed and the view repainted
//   undo_CODE       ms: the step undone, likewise
//   redo_CODE       ms: the step redone, likewise
//   turned_CODE     how many pictures the shuffle turned
//   pages_CODE      the pages the layout then has
#include "canvas/tests/scene_fixture.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/canvas_shuffle.h"
#include "canvas/ui/regions_view.h"
#include "canvas_stand_ins.h"
#include "layout/ui/canvas_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace ov::app;

constexpr double kPageWidth = 44;
constexpr double kPageHeight = 120;
constexpr int kRegions = 500;

double milliseconds_of(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    ov::bench::settle();
    return clock.nsecsElapsed() / 1e6;
}

void run(int code, int preview_side)
{
    testing::SceneFixture f;
    Cv10RegionsScene& scene = *f.scene;
    scene.Painting().SetRegionPainter(&scene.Painting().CanvasPainter());
    SAppPreferences& prefs = f.settings.Preferences;
    testing::SetQuarterInchCropMarks(prefs, true);
    prefs.PrintAnnotation = true;
    prefs.PrintAnnotationName = true;
    prefs.DoUseGrid = false;
    LayoutPageSize size;
    size.page.width = kPageWidth;
    size.page.length = kPageHeight;
    size.SetMargins({0.25f, 0.25f, 0.25f, 0.25f});
    size.printerMargins = size.Margins();
    scene.PageLayout().SetPageSize(size);

    QRandomGenerator random(40);
    for (int i = 0; i < kRegions; ++i) {
        double w = 4 + random.bounded(12.0);
        double h = std::max(w * 1.25, 6 + random.bounded(14.0));
        if (i % 4 == 0)
            std::swap(w, h);
        const int pw = std::max(1, static_cast<int>(preview_side * std::min(1.0, w / h)));
        const int ph = std::max(1, static_cast<int>(preview_side * std::min(1.0, h / w)));
        CImageDescription description;
        description.filePath = QStringLiteral("/photographs/photo%1.tif").arg(i);
        description.widthInches = w;
        description.heightInches = h;
        description.posX = 0.5 + random.bounded(kPageWidth - w - 1);
        description.posY = 0.5 + random.bounded(kPageHeight - h - 1);
        description.previewColumns = description.pixelColumns = pw;
        description.previewRows = description.pixelRows = ph;
        Cv10Region* region = scene.AddRegion(description);
        RegionPictures pictures;
        pictures.preview = ov::bench::stand_in_photograph(pw, ph, random, 6);
        region->SetPictures(std::move(pictures));
    }
    scene.Refreshes().RespondToCropMarks();
    scene.Refreshes().RespondToAnnotations();
    Cv10RegionsView view(&scene);
    view.resize(1600, 1000);
    view.show();
    ov::bench::settle();
    view.ScaleBy(view.viewport()->width() / (kPageWidth * 1000 + 200));
    ov::bench::settle();

    CanvasShuffle shuffle(scene, nullptr);
    const double shuffled = milliseconds_of([&] { shuffle.Shuffle(code); });
    int turned = 0;
    for (const Cv10Region* region : scene.Regions())
        turned += region->State().placement.rotation != 0 ? 1 : 0;
    CUndoCommand& step = *f.shell.commands.front();
    // The undo stack's first redo, which finds the change made.
    step.redo();
    const double undone = milliseconds_of([&] { step.undo(); });
    const double redone = milliseconds_of([&] { step.redo(); });
    fmt::print("shuffle_{} {:.1f}\nundo_{} {:.1f}\nredo_{} {:.1f}\nturned_{} {}\npages_{} {}\n", code, shuffled, code,
               undone, code, redone, code, turned, code, scene.PageLayout().PageCount());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MapCanvasFonts();
    const int preview_side = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1536;
    for (const int code : {3, 4, 5})
        run(code, preview_side);
    return 0;
}
