// Times the canvas's painting with 200 pictures on a 44 x 60 inch roll page, offscreen in a 1920 x 1080 view. The
// pictures are stand-ins: previews of 1536 pixels on their long side made here, not by the converters. Prints lines
// of "NAME VALUE", milliseconds, for each of the four setups (marks and labels or none, at the roll's width or the
// whole page fitted):
//   drag_p99_SETUP / drag_median_SETUP    a drag move of one picture, delivered and repainted, over 600 moves
//   zoom_p99_SETUP / zoom_median_SETUP    a zoom step of 1.25, or back, repainted, ten steps each way

#include "layout/model/region/cv10_region.h"
#include "layout/ui/canvas_fonts.h"
#include "layout/ui/page_item.h"
#include "layout/ui/region_decorator.h"
#include "layout/ui/region_painting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QRandomGenerator>
#include <QUndoCommand>

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace {

using namespace ov::app;

constexpr double kPageWidth = 44;
constexpr double kPageHeight = 60;
constexpr int kRegions = 200;
constexpr int kPreviewSide = 1536;

class BenchHost : public RegionHost, public RegionPaintScene, public PageHost {
public:
    explicit BenchHost(QGraphicsScene& scene) : decorator(scene, 96), painter(*this) {}

    const SAppPreferences& Preferences() const override { return preferences; }
    const CPrintSetup& PrintSetup() const override { return setup_; }
    PrinterState* Printer() const override { return nullptr; }
    std::vector<PageFrame> PageFrames() const override { return {frame_}; }
    const PageFrame* PageRightOf(const PageFrame&) const override { return nullptr; }
    const PageFrame* PageBelow(const PageFrame&) const override { return nullptr; }
    QPointF PageOrigin(int) const override { return {}; }
    bool BookMode() const override { return false; }
    double BindingGap() const override { return 0; }
    PageMargins Margins() const override { return {}; }
    void ShowMessage(RegionMessage, const QString&) override {}
    Cv10Region* ActiveRegion() const override { return active; }
    void SetActiveRegion(Cv10Region* region) override { active = region; }
    void PushUndo(std::unique_ptr<QUndoCommand>) override {}
    void Refresh(Cv10Region&, RegionChanges) override {}
    void Forget(Cv10Region& region) override
    {
        decorator.Forget(region);
        painter.Forget(region);
    }
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return {}; }
    RegionPainter* Painter() const override { return &painter; }

    const Cv10Region* LastPressedRegion() const override { return active; }
    int SelectedRegionCount() const override { return 1; }
    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const override
    {
        return decorator.CropMarksOf(region);
    }

    int ToolFlags() const override { return 0; }
    PageRectContext RectContext() const override { return {}; }
    QPointF PlacementOrigin() const override { return {}; }
    Clipboard ClipboardContents() const override { return Clipboard::Empty; }
    void Paste(int) override {}
    void Shuffle(Cv10Page&) override {}
    void AddText(QPointF) override {}
    void AddBoundary(QPointF) override {}
    void SetClickPoint(QPointF) override {}
    bool OpenDropped(const QMimeData&, int) override { return false; }

    SAppPreferences preferences;
    Cv10Region* active = nullptr;
    RegionDecorator decorator;
    mutable CanvasRegionPainter painter;

private:
    CPrintSetup setup_;
    PageFrame frame_{0,
                     0,
                     0,
                     QRectF(0, 0, kPageWidth * 1000, kPageHeight * 1000),
                     QRectF(0, 0, kPageWidth * 1000, kPageHeight * 1000),
                     QRectF(0, 0, kPageWidth * 1000, kPageHeight * 1000)};
};

/// A smooth photograph-like stand-in: gradients and a few discs.
QImage stand_in_preview(int width, int height, QRandomGenerator& random)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 160, 200, 160));
        p.setPen(Qt::NoPen);
        const int r = random.bounded(width / 10, width / 3);
        p.drawEllipse(QPoint(random.bounded(width), random.bounded(height)), r, r);
    }
    return image;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

struct Figures {
    std::vector<double> drag;
    std::vector<double> zoom;
};

Figures run(bool decorations, bool whole_page)
{
    QGraphicsScene scene;
    scene.setSceneRect(-1000, -1000, kPageWidth * 1000 + 2000, kPageHeight * 1000 + 2000);
    BenchHost host(scene);
    SAppPreferences& prefs = host.preferences;
    prefs.DoPrintCropMarks = decorations;
    prefs.CropDistance = prefs.CropDistanceBottom = prefs.CropDistanceLeftRight = 0.125;
    prefs.CropLength = 0.25;
    prefs.CropCut = 0;
    prefs.CropThickness = 0.01;
    prefs.PrintAnnotation = decorations;
    prefs.PrintAnnotationName = true;
    prefs.PrintAnnotationDate = true;

    auto* page = new Cv10Page(host);
    page->SetGeometry(kPageWidth * 1000, kPageHeight * 1000, 250, 250, 250, 250);
    scene.addItem(page);

    QRandomGenerator random(21);
    std::vector<Cv10Region*> regions;
    for (int i = 0; i < kRegions; ++i) {
        const double w = 4 + random.bounded(8.0), h = 6 + random.bounded(12.0);
        const bool tall = h >= w;
        const int pw = tall ? static_cast<int>(kPreviewSide * w / h) : kPreviewSide;
        const int ph = tall ? kPreviewSide : static_cast<int>(kPreviewSide * h / w);
        CImageDescription description;
        description.filePath = QStringLiteral("/photographs/photo%1.tif").arg(i);
        description.widthInches = w;
        description.heightInches = h;
        description.previewColumns = description.pixelColumns = pw;
        description.previewRows = description.pixelRows = ph;
        auto* region = new Cv10Region(host, description);
        scene.addItem(region);
        region->SetPosition(random.bounded(kPageWidth - w), random.bounded(kPageHeight - h));
        region->SetPages({0});
        RegionPictures pictures;
        pictures.preview = stand_in_preview(pw, ph, random);
        region->SetPictures(std::move(pictures));
        host.decorator.UpdateCropMarks(*region);
        host.decorator.UpdateAnnotation(*region);
        regions.push_back(region);
    }

    QGraphicsView view(&scene);
    view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view.setCacheMode(QGraphicsView::CacheNone);
    view.resize(1920, 1080);
    view.show();
    const QRectF shown = whole_page ? QRectF(0, 0, kPageWidth * 1000, kPageHeight * 1000)
                                    : QRectF(0, 0, kPageWidth * 1000, kPageWidth * 1000 * 1080 / 1920);
    view.fitInView(shown, Qt::KeepAspectRatio);
    QApplication::processEvents();
    view.viewport()->repaint();

    Figures figures;
    Cv10Region* moving = regions.front();
    host.active = moving;
    QElapsedTimer timer;
    for (int i = 0; i < 600; ++i) {
        timer.start();
        const QPointF step((i % 100 < 50 ? 20 : -20), (i % 40 < 20 ? 10 : -10));
        const QSizeF size(moving->State().placement.itemWidth, moving->State().placement.itemHeight);
        moving->CommitMoveOrResize(QRectF(moving->pos() + step, size), false, Handle::None, false);
        host.decorator.PlaceDecorations(*moving);
        view.viewport()->repaint();
        figures.drag.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (const double factor : {1.25, 0.8}) {
        for (int i = 0; i < 10; ++i) {
            timer.start();
            view.scale(factor, factor);
            view.viewport()->repaint();
            figures.zoom.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    for (Cv10Region* region : regions)
        delete region;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MapCanvasFonts();
    for (const bool decorations : {false, true}) {
        for (const bool whole : {false, true}) {
            const Figures f = run(decorations, whole);
            const std::string setup = std::string(decorations ? "marks" : "plain") + (whole ? "_whole" : "_width");
            fmt::print("drag_p99_{} {:.2f}\n", setup, percentile(f.drag, 0.99));
            fmt::print("drag_median_{} {:.2f}\n", setup, percentile(f.drag, 0.5));
            fmt::print("zoom_p99_{} {:.2f}\n", setup, percentile(f.zoom, 0.99));
            fmt::print("zoom_median_{} {:.2f}\n", setup, percentile(f.zoom, 0.5));
        }
    }
    return 0;
}
