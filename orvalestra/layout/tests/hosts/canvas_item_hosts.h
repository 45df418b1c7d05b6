// Scenes for the canvas items' tests: a region host with pages in a row, and the page, guide and painting hosts
// that the layout scene implements, recording what the items ask.
#pragma once

#include "canvas/ui/crop_mark.h"
#include "layout/model/region/cv10_region.h"
#include "layout/ui/guide_item.h"
#include "layout/ui/page_item.h"
#include "layout/ui/region_decorator.h"
#include "layout/ui/region_painting.h"
#include "shell/records/app_preferences.h"

#include <QGraphicsScene>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QThreadPool>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace ov::app::testing {

/// A region host over a row of pages, with the canvas's painter installed.
class CanvasRegionHost : public RegionHost, public RegionPaintScene {
public:
    // The decorator needs the scene and the painter the host itself. Members are built in the
    // order of their declaration, so both stand after what they use.
    CanvasRegionHost() : decorator(scene, 96), painter(*this) {}
    /// Regions go first, taking their decorations with them.
    ~CanvasRegionHost() override
    {
        // The regions are gathered before the first is deleted, because a deletion also takes
        // decorations that the scene's list would still name. It happens here, not in the scene's
        // own destructor, since painter and decorator are declared after the scene and would
        // already be gone.
        std::vector<QGraphicsItem*> regions;
        for (QGraphicsItem* item : scene.items())
            if (item->type() == Cv10Region::kType)
                regions.push_back(item);
        for (QGraphicsItem* region : regions)
            delete region;
    }

    const SAppPreferences& Preferences() const override { return preferences; }
    const CPrintSetup& PrintSetup() const override { return setup; }
    PrinterState* Printer() const override { return nullptr; }
    std::vector<PageFrame> PageFrames() const override { return frames; }
    const PageFrame* PageRightOf(const PageFrame& page) const override
    {
        // The page's index doubles as its place in `frames`, which SetPages keeps true. Of three
        // pages, page 1 yields the third and page 2 nothing. The pointer holds until the next
        // SetPages.
        return page.index + 1 < static_cast<int>(frames.size()) ? &frames[page.index + 1] : nullptr;
    }
    const PageFrame* PageBelow(const PageFrame&) const override { return nullptr; }
    // Scene units are thousandths of an inch, so a page starting at 8000 has its origin at 8
    // inches. The index must be that of an existing page.
    QPointF PageOrigin(int page_index) const override { return frames[page_index].scene.topLeft() / 1000; }
    bool BookMode() const override { return false; }
    double BindingGap() const override { return 0; }
    PageMargins Margins() const override { return margins; }
    void ShowMessage(RegionMessage, const QString& text) override { messages.push_back(text); }
    Cv10Region* ActiveRegion() const override { return active; }
    void SetActiveRegion(Cv10Region* region) override { active = region; }
    // The host takes ownership and keeps the command without running it; a test that wants its
    // effect calls it from `undo`.
    void PushUndo(std::unique_ptr<QUndoCommand> command) override { undo.push_back(std::move(command)); }
    void Refresh(Cv10Region&, RegionChanges) override {}
    void Forget(Cv10Region& region) override
    {
        decorator.Forget(region);
        painter.Forget(region);
        // Without this the active region would be left pointing at one that is going away.
        if (active == &region)
            active = nullptr;
    }
    RegionPainter* Painter() const override { return &painter; }
    QList<QPointer<Cv10Region>> RegionsWithin(Cv10Region&) override { return {}; }
    const imaging::CCorrectionParams& DefaultCorrections() const override { return defaultCorrections; }
    QThreadPool& Workers() const override { return workers; }
    // Declared ahead of the pool and therefore destroyed after it: the pool's destructor waits for
    // its tasks, which may still read these.
    imaging::CCorrectionParams defaultCorrections;
    mutable QThreadPool workers;

    const Cv10Region* LastPressedRegion() const override { return lastPressed; }
    // Set by the test, not counted from the scene's selection.
    int SelectedRegionCount() const override { return selectedCount; }
    std::vector<const CCropMark*> CropMarksOf(const Cv10Region& region) const override
    {
        return decorator.CropMarksOf(region);
    }
    // A key the test has not filled in gives a null image.
    QImage BorderThumbnail(const QString& key) const override { return borderThumbnails.value(key); }
    QMap<QString, QImage> borderThumbnails;

    /// `count` pages of `width` by `height` inches side by side, with `margin` inches all round.
    void SetPages(int count, double width, double height, double margin)
    {
        // Pointers handed out by PageRightOf end here.
        frames.clear();
        margins = {margin * 1000, margin * 1000, margin * 1000, margin * 1000};
        for (int i = 0; i < count; ++i) {
            const QRectF rect(i * width * 1000, 0, width * 1000, height * 1000);
            const QRectF inner = rect.adjusted(margin * 1000, margin * 1000, -margin * 1000, -margin * 1000);
            // With two pages of 8 by 10 and a margin of 0.5, the second has the scene rectangle
            // (8000, 0, 8000, 10000) and the inner one (8500, 500, 7000, 9000). Both inner
            // rectangles are the same.
            frames.push_back({i, i, 0, rect, inner, inner});
        }
    }

    /// The scene rectangle `source` (scene units) painted at `pixels_per_inch` on white, from its top left. The
    /// image takes whole pixels; its scale stays exact, so that a picture at a whole dot covers whole pixels.
    QImage Render(const QRectF& source, double pixels_per_inch = 100)
    {
        QImage image(static_cast<int>(std::lround(source.width() * pixels_per_inch / 1000)),
                     static_cast<int>(std::lround(source.height() * pixels_per_inch / 1000)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        // The source is trimmed or widened to the rounded image: 333 units at 100 pixels per inch
        // are 33.3 pixels, so 33 are painted and 330 units shown, exactly 10 to a pixel.
        // Stretching the 333 over them would blur the edges.
        const QRectF shown(source.topLeft(), QSizeF(image.size()) * (1000 / pixels_per_inch));
        scene.render(&p, QRectF(image.rect()), shown, Qt::IgnoreAspectRatio);
        return image;
    }

    QGraphicsScene scene;
    SAppPreferences preferences;
    CPrintSetup setup;
    PageMargins margins;
    std::vector<PageFrame> frames;
    std::vector<QString> messages;
    std::vector<std::unique_ptr<QUndoCommand>> undo;
    Cv10Region* active = nullptr;
    const Cv10Region* lastPressed = nullptr;
    int selectedCount = 0;
    RegionDecorator decorator;
    // Mutable because Painter() is const and yet hands out a pointer through which the painter can
    // be changed.
    mutable CanvasRegionPainter painter;
};

// Answers a page's questions from fields the test sets beforehand, and notes its requests in lists
// and counters to be read afterwards. Nothing is pasted, shuffled or opened.
class TestPageHost : public PageHost {
public:
    const SAppPreferences& Preferences() const override { return preferences; }
    int ToolFlags() const override { return toolFlags; }
    PageRectContext RectContext() const override { return context; }
    QPointF PlacementOrigin() const override { return origin; }
    Clipboard ClipboardContents() const override { return clipboard; }
    void Paste(int page_index) override { pastedOn.push_back(page_index); }
    void Shuffle(Cv10Page&) override { ++shuffles; }
    void AddText(QPointF scene_point) override { textAt.push_back(scene_point); }
    void AddBoundary(QPointF scene_point) override { boundaryAt.push_back(scene_point); }
    // One answer for all tools, whichever is asked about.
    bool Offers(PageTool) const override { return offered; }
    void SetClickPoint(QPointF scene_point) override { clickPoint = scene_point; }
    bool OpenDropped(const QMimeData& data, int page_index) override
    {
        // Noted even when `openResult` makes the host refuse, so a test can tell a refused drop
        // from one that never arrived.
        dropped.push_back({data.formats(), page_index});
        return openResult;
    }

    // Keeps the formats and not the data, which is only lent for the length of the call.
    struct Drop {
        QStringList formats;
        int page = 0;
    };

    SAppPreferences preferences;
    int toolFlags = 0;
    PageRectContext context;
    QPointF origin;
    Clipboard clipboard = Clipboard::Empty;
    std::vector<int> pastedOn;
    int shuffles = 0;
    std::vector<QPointF> textAt;
    std::vector<QPointF> boundaryAt;
    QPointF clickPoint;
    std::vector<Drop> dropped;
    bool openResult = true;
    bool offered = true;
};

// Lends the guides a real GuideRemoval, so that guides sharing this host also share its pending
// state, and notes which of them asked to be shown.
class TestGuideHost : public GuideHost {
public:
    GuideRemoval& Removal() override { return removal; }
    void ShowGuide(Cv10Guide& guide) override { shown.push_back(&guide); }

    GuideRemoval removal;
    // Not owned: compare these freely, but follow one only while its guide lives.
    std::vector<Cv10Guide*> shown;
};

} // namespace ov::app::testing
