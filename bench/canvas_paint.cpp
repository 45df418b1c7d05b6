// Times the canvas's painting with 200 pictures on a 44 x 60 inch roll page, offscreen: the layout scene and view with
// their rulers, laid out as the main window lays them out, at 1920 x 1080. The pictures are stand-ins made here, not
// by the converters, at the size that the preview reader makes: 1536 pixels on the long side (the default preview
// size), both sides rounded up to a multiple of 4. Prints lines of "NAME VALUE" for each of the five setups (marks and
// labels or none, at the roll's width or the whole page fitted, and "contours_whole": marks, labels and a traced cut
// contour of 1,000 segments round each picture, the page fitted):
//   drag_p99_SETUP / drag_median_SETUP    ms: a pointer move dragging one picture, delivered to the scene (snapping
//                                         against the press's smart guides) and the view repainted, over 600 moves
//                                         that begin once the copies for the view's scale have come in
//   zoom_p99_SETUP / zoom_median_SETUP    ms: a zoom step of 1.25, or back, with the rulers, repainted, ten each way
//   refine_p99_SETUP                      ms: what a zoom step leaves for the events after it (the pictures made at
//                                         the new size, and their repaint)
// and, once, the memory of the process in MB:
//   memory_prepared                       the 200 pictures in the layout, nothing shown yet
//   memory_peak                           the most after showing them, zooming to 8 times and back
//   memory_peak_beside_previews           the same less what the previews' work files hold in memory then, as the
//                                         process's mappings count it: the canvas's copies, sketches and the rest
// For a quicker look at the drags alone, CANVAS_PAINT_ONLY=drag leaves out the zoom steps and the memory, and
// CANVAS_PAINT_SETUPS (for example "marks_width,plain_width") runs only the setups it names.
#include "canvas/tests/scene_fixture.h"
#include "canvas/ui/canvas_painting.h"
#include "canvas/ui/canvas_refreshes.h"
#include "canvas/ui/regions_view.h"
#include "canvas/ui/ruler.h"
#include "canvas/ui/ruler_feed.h"
#include "canvas_stand_ins.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/picture_workers.h"
#include "samples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QRandomGenerator>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace {

using namespace ov::app;

constexpr double kPageWidth = 44;
constexpr double kPageHeight = 60;
constexpr int kRegions = 200;
constexpr int kPreviewSide = 1536;

double resident_megabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}

/// The process's resident memory beside what its mappings of nameless files in the temporary folder hold, in MB:
/// the previews that wait in their work files, as the kernel counts them. Both come from one pass over the mappings:
/// the previews' pages come and go by hundreds of megabytes within the milliseconds between a reading of the whole
/// and a later one of the work files, and the difference of two such readings swung as much.
double resident_beside_work_files_megabytes()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray folder = QDir::tempPath().toUtf8() + '/';
    double kilobytes = 0;
    bool work_file = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            work_file = fields.size() >= 6 && fields[5].startsWith(folder) && line.endsWith("(deleted)");
        else if (!work_file && fields.size() >= 2 && fields[0] == "Rss:")
            kilobytes += fields[1].toDouble();
    }
    return kilobytes / 1024.0;
}

/// The view and its rulers, as the main window lays them out.
class Window : public QWidget {
public:
    Window(Cv10RegionsScene& scene, testing::TestShellHost& shell)
        : view(&scene, this), horizontal(this, false), vertical(this, true)
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        grid->addWidget(&horizontal, 0, 1);
        grid->addWidget(&vertical, 1, 0);
        grid->addWidget(&view, 1, 1);
        shell.onRulerScales = [this] { UpdateRulerScales(view, false, horizontal, vertical); };
        shell.onRulerRanges = [this] { UpdateRulerRanges(view, horizontal, vertical); };
        resize(1920, 1080);
    }

    /// As the zoom steps do: a new scale, then the rulers.
    void Zoom(double factor, testing::TestShellHost& shell)
    {
        view.resetTransform();
        view.ScaleBy(factor);
        shell.UpdateRulerScales();
    }

    Cv10RegionsView view;
    CRuler horizontal;
    CRuler vertical;
};

/// A traced cut contour of 1,000 straight segments round the ellipse inscribed in a picture of `width` × `height`.
CContourSet ThousandSegmentContour(int width, int height)
{
    constexpr int kSegments = 1000;
    CContourSet set;
    set.RefWidth = width;
    set.RefHeight = height;
    CContourEntry entry;
    const auto at = [&](int k) {
        const double a = 2 * std::numbers::pi * k / kSegments;
        return std::pair{static_cast<float>(width / 2.0 * (1 + 0.95 * std::cos(a))),
                         static_cast<float>(height / 2.0 * (1 + 0.95 * std::sin(a)))};
    };
    for (int k = 0; k < kSegments; ++k) {
        const auto [x1, y1] = at(k);
        const auto [x2, y2] = at(k + 1);
        entry.segments.push_back({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
    }
    entry.area = static_cast<float>(std::numbers::pi * width * height / 4 * 0.95 * 0.95);
    entry.sign = 1;
    set.entries = {entry};
    set.contouringData.MinimalContourDiameter = 0;
    set.contouringData.ContourWidth = width;
    set.contouringData.ContourHeight = height;
    return set;
}

void send_mouse(QGraphicsScene& scene, QEvent::Type type, QPointF at, QPointF pressed)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setButtonDownScenePos(Qt::LeftButton, pressed);
    event.setButtonDownScreenPos(Qt::LeftButton, pressed.toPoint());
    event.setLastScenePos(at);
    QApplication::sendEvent(&scene, &event);
}

struct Figures {
    std::vector<double> drag;
    std::vector<double> zoom;
    std::vector<double> refine;
    double prepared = 0;
    double peak = 0;
    double peak_beside_previews = 0;
};

Figures run(bool decorations, bool contours, bool whole_page, bool drags_only)
{
    testing::SceneFixture f;
    Cv10RegionsScene& scene = *f.scene;
    scene.Painting().SetRegionPainter(&scene.Painting().CanvasPainter());
    SAppPreferences& prefs = f.settings.Preferences;
    testing::SetQuarterInchCropMarks(prefs, decorations);
    prefs.PrintAnnotation = decorations;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationDate = true;
    prefs.DoUseGrid = false;
    // Cut lines show only while the cutter is engaged.
    prefs.EngageCutter = contours;
    LayoutPageSize size;
    size.page.width = kPageWidth;
    size.page.length = kPageHeight;
    size.SetMargins({0.25f, 0.25f, 0.25f, 0.25f});
    size.printerMargins = size.Margins();
    scene.PageLayout().SetPageSize(size);

    QRandomGenerator random(21);
    std::vector<Cv10Region*> regions;
    for (int i = 0; i < kRegions; ++i) {
        const double w = 4 + random.bounded(8.0), h = 6 + random.bounded(12.0);
        const bool tall = h >= w;
        const auto up_to_4 = [](int side) { return (side + 3) / 4 * 4; };
        const int pw = up_to_4(tall ? static_cast<int>(kPreviewSide * w / h) : kPreviewSide);
        const int ph = up_to_4(tall ? kPreviewSide : static_cast<int>(kPreviewSide * h / w));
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
        pictures.preview = ov::bench::stand_in_photograph(pw, ph, random, 12);
        region->SetPictures(std::move(pictures));
        if (contours) {
            const CContourSet contour = ThousandSegmentContour(pw, ph);
            region->SetContour(contour.contouringData, contour, {});
        }
        regions.push_back(region);
    }
    scene.Refreshes().RespondToCropMarks();
    scene.Refreshes().RespondToAnnotations();
    ov::bench::settle();

    Figures figures;
    figures.prepared = resident_megabytes();
    Window window(scene, f.shell);
    window.show();
    ov::bench::settle();
    const QSize viewport = window.view.viewport()->size();
    const double across = viewport.width() / (kPageWidth * 1000 + 200);
    const double fitted = whole_page ? std::min(across, viewport.height() / (kPageHeight * 1000 + 200)) : across;
    window.Zoom(fitted, f.shell);
    ov::bench::settle();
    const QRectF shown = window.view.mapToScene(window.view.viewport()->rect()).boundingRect();

    // The picture nearest the middle of what the view shows is dragged.
    Cv10Region* moving = *std::min_element(regions.begin(), regions.end(), [&](Cv10Region* a, Cv10Region* b) {
        const auto distance = [&](Cv10Region* r) {
            const QPointF d = r->sceneBoundingRect().center() - shown.center();
            return d.x() * d.x() + d.y() * d.y();
        };
        return distance(a) < distance(b);
    });
    // The copies that showing the page at this scale asks for are made on the canvas's workers once its frame has
    // painted: they come in, and the frames that show them paint, before the press, as a moment after a zoom, so
    // that the drag's frames are timed without the workers of the zoom before them.
    for (int pass = 0; pass < 2; ++pass) {
        scene.Painting().PictureWorkers()->WaitForDone(60'000);
        ov::bench::settle();
    }
    const QPointF pressed = moving->sceneBoundingRect().center();
    send_mouse(scene, QEvent::GraphicsSceneMousePress, pressed, pressed);
    ov::bench::settle();
    QPointF at = pressed;
    QElapsedTimer timer;
    for (int i = 0; i < 600; ++i) {
        at += QPointF(i % 100 < 50 ? 20 : -20, i % 40 < 20 ? 10 : -10);
        timer.start();
        send_mouse(scene, QEvent::GraphicsSceneMouseMove, at, pressed);
        ov::bench::settle();
        figures.drag.push_back(timer.nsecsElapsed() / 1e6);
    }
    send_mouse(scene, QEvent::GraphicsSceneMouseRelease, at, pressed);
    ov::bench::settle();
    if (drags_only) {
        f.shell.onRulerScales = {};
        f.shell.onRulerRanges = {};
        return figures;
    }

    double zoom = fitted;
    for (const double factor : {1.25, 0.8}) {
        for (int i = 0; i < 10; ++i) {
            zoom *= factor;
            timer.start();
            window.Zoom(zoom, f.shell);
            window.view.viewport()->repaint();
            figures.zoom.push_back(timer.nsecsElapsed() / 1e6);
            // What the step left for later (the pictures made at the new size) runs before the next step, as
            // between two turns of the wheel.
            timer.start();
            ov::bench::settle();
            figures.refine.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const auto measure_memory = [&] {
        figures.peak = std::max(figures.peak, resident_megabytes());
        figures.peak_beside_previews = std::max(figures.peak_beside_previews, resident_beside_work_files_megabytes());
    };
    measure_memory();
    for (const double factor : {8.0, 1.0}) {
        window.Zoom(fitted * factor, f.shell);
        window.view.viewport()->repaint();
        ov::bench::settle();
        measure_memory();
    }
    f.shell.onRulerScales = {};
    f.shell.onRulerRanges = {};
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MapCanvasFonts();
    const bool drags_only = qgetenv("CANVAS_PAINT_ONLY") == "drag";
    const QList<QByteArray> chosen = qgetenv("CANVAS_PAINT_SETUPS").split(',');
    struct Setup {
        const char* name;
        bool decorations;
        bool contours;
        bool whole;
    };
    constexpr Setup kSetups[] = {{"plain_width", false, false, false},
                                 {"plain_whole", false, false, true},
                                 {"marks_width", true, false, false},
                                 {"marks_whole", true, false, true},
                                 {"contours_whole", true, true, true}};
    for (const Setup& setup : kSetups) {
        if (qEnvironmentVariableIsSet("CANVAS_PAINT_SETUPS") && !chosen.contains(setup.name))
            continue;
        const Figures f = run(setup.decorations, setup.contours, setup.whole, drags_only);
        fmt::print("drag_p99_{} {:.2f}\n", setup.name, ov::bench::percentile(f.drag, 0.99));
        fmt::print("drag_median_{} {:.2f}\n", setup.name, ov::bench::percentile(f.drag, 0.5));
        if (drags_only)
            continue;
        fmt::print("zoom_p99_{} {:.2f}\n", setup.name, ov::bench::percentile(f.zoom, 0.99));
        fmt::print("zoom_median_{} {:.2f}\n", setup.name, ov::bench::percentile(f.zoom, 0.5));
        fmt::print("refine_p99_{} {:.2f}\n", setup.name, ov::bench::percentile(f.refine, 0.99));
        if (setup.decorations && !setup.contours && setup.whole) {
            fmt::print("memory_prepared {:.1f}\n", f.prepared);
            fmt::print("memory_peak {:.1f}\n", f.peak);
            fmt::print("memory_peak_beside_previews {:.1f}\n", f.peak_beside_previews);
        }
    }
    return 0;
}
