/*
 * Keeps one graphics item and one number label for each layout page and brings them in line with
 * the grid when it changes. The two lists run in parallel by page index, so each step that adds to
 * or removes from one does the same to the other. After a grid change the items are placed first,
 * then the scene rectangle, the regions' pages and the dock's statistics follow. The other methods
 * change the grid through the layout pages, or read it for previews and for the pages beside a
 * region.
 */
#include "canvas/ui/canvas_page_items.h"

#include "canvas/model/page_rules.h"
#include "canvas/ui/canvas_page_actions.h"
#include "canvas/ui/regions_scene.h"
#include "layout/ui/page_number_label.h"
#include "shell/model/shell_host.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov::app {

Cv10Page* CanvasPageItems::Item(int index) const
{
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void CanvasPageItems::Clear()
{
    // Deleting a graphics item also takes it out of its scene. This has to happen while the scene
    // still exists, since a scene deletes the items left in it and these pointers would then be
    // stale.
    while (!items_.empty()) {
        delete labels_.back();
        labels_.pop_back();
        delete items_.back();
        items_.pop_back();
    }
}

void CanvasPageItems::PlaceItems()
{
    // Pages past the grid go from the last one back, each with its label.
    const LayoutPages& layout = scene_.PageLayout();
    const std::vector<LayoutPage>& pages = layout.Pages();
    // The first item and its label stay even if the grid reports no pages.
    while (items_.size() > pages.size() && items_.size() > 1) {
        delete labels_.back();
        labels_.pop_back();
        delete items_.back();
        items_.pop_back();
    }
    const PageGeometry& m = layout.PageSize().page;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const LayoutPage& page = pages[i];
        if (i == items_.size()) {
            auto* item = new Cv10Page(scene_.PageActions());
            scene_.addItem(item);
            items_.push_back(item);
            // The null entry keeps both lists the same length until the label is made further
            // down; deleting null there does nothing.
            labels_.push_back(nullptr);
        }
        Cv10Page* item = items_[i];
        item->SetPlace(page.index, page.column, page.row);
        item->SetGeometry(Mils(m.width), Mils(m.length), Mils(m.left), Mils(m.right), Mils(m.top), Mils(m.bottom));
        item->setPos(page.position);
        if (item->IsHighlighted() != page.taken)
            item->SetHighlighted(page.taken);
        item->show();
        // The label stands at the paper's corner, past a negative margin's overhang.
        delete labels_[i];
        // Labels are not updated but made anew at each placement, after the item has its new place
        // and geometry, because the label is built from the item and the current logical DPI.
        auto* label = new CPageNumberLabel(*item, scene_.Context().screens.LogicalDpi());
        scene_.addItem(label);
        // A left margin of -0.25 inches moves the label 250 scene units to the right of the page's
        // position; the absolute value makes a margin of 0.25 do the same.
        label->setPos(page.position + QPointF(std::abs(m.left) * 1000.0, std::abs(m.top) * 1000.0));
        labels_[i] = label;
        item->UpdateToolTip();
        item->update();
    }
}

void CanvasPageItems::AfterGridChange()
{
    PlaceItems();
    UpdateSceneRect();
    for (Cv10Region* region : scene_.Regions())
        scene_.PageLayout().UpdateRegionPages(*region);
    UpdatePageStatistics();
}

void CanvasPageItems::AddPageAndRefresh()
{
    LayoutPages& layout = scene_.PageLayout();
    layout.AddPage();
    // Book mode adds pages in pairs, so one request gives two.
    if (layout.BookMode())
        layout.AddPage();
    if (!scene_.Preferences().DoLockZoomWhenAddingPages)
        scene_.Shell().FitSceneToView();
    // The rulers come after the fit, which may have changed the view's scale, and are updated even
    // when the zoom is locked.
    scene_.Shell().UpdateRulerScales();
}

void CanvasPageItems::RestoreGridAndRefresh(const PageGrid& grid)
{
    scene_.PageLayout().RestoreGrid(grid);
    if (!scene_.Preferences().DoLockZoomWhenAddingPages)
        scene_.Shell().FitSceneToView();
    scene_.Shell().UpdateRulerScales();
}

void CanvasPageItems::UpdateSceneRect()
{
    const QSizeF size = scene_.PageLayout().SceneSize();
    scene_.setSceneRect(0, 0, size.width(), size.height());
}

QRectF CanvasPageItems::RegionsBoundingRect() const
{
    const QRectF scene = scene_.sceneRect();
    if (scene_.Regions().isEmpty()) {
        // Without regions the result runs from the first page's corner to its centre: a page of
        // 8500 x 11000 at the origin gives 0, 0 to 4250, 5500. The layout must have at least one
        // frame here.
        const QRectF page = scene_.PageLayout().Frames().front().scene;
        return QRectF(QPointF(std::min(scene.width(), page.x()), std::min(scene.height(), page.y())),
                      QPointF(std::max(0.0, page.x() + page.width() / 2), std::max(0.0, page.y() + page.height() / 2)));
    }
    // The edges start inside out, so that the first region sets them. The start values also limit
    // the result: the right and bottom never fall below 0, and the left and top never exceed the
    // scene's size.
    double left = scene.width();
    double top = scene.height();
    double right = 0;
    double bottom = 0;
    for (const Cv10Region* region : scene_.Regions()) {
        const QRectF rect = region->boundingRect().translated(region->pos());
        left = std::min(left, rect.left());
        top = std::min(top, rect.top());
        right = std::max(right, rect.right());
        bottom = std::max(bottom, rect.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void CanvasPageItems::RefreshRegionPages()
{
    scene_.Tools().SetMode(SceneMode::Book, false);
    scene_.invalidate();
    for (Cv10Region* region : scene_.Regions())
        scene_.PageLayout().UpdateRegionPages(*region);
}

void CanvasPageItems::GrowPagesToFitRegions()
{
    scene_.Tools().SetMode(SceneMode::Book, true);
    LayoutPages& layout = scene_.PageLayout();
    // Adding one before the cast rounds up to whole rows: a bottom of 25 on pages 11 long gives
    // 3.27, so 3 rows. The clamp below keeps at least one row and stops the narrow row type from
    // wrapping past 255.
    const int rows = static_cast<int>(layout.RegionsExtent().bottom() / layout.PageSize().page.length + 1.0);
    layout.RebuildPageGrid(2, static_cast<std::uint8_t>(std::clamp(rows, 1, 255)), false);
}

void CanvasPageItems::DeleteAllPages()
{
    // Regions go before the pages, so that none is left on a page that is removed.
    scene_.DeleteAllRegions();
    LayoutPages& layout = scene_.PageLayout();
    layout.RemovePagesAfterFirst();
    // The first page is empty again: the hot folder's thresholds may take it anew.
    layout.SetTaken(0, false);
    PlaceItems();
    UpdatePageStatistics();
}

void CanvasPageItems::SetTaken(int page_index, bool taken)
{
    scene_.PageLayout().SetTaken(page_index, taken);
    // An index without an item marks the layout page only; the next placement compares each item's
    // highlight with its page's mark and evens them out.
    if (Cv10Page* item = Item(page_index))
        item->SetHighlighted(taken);
}

void CanvasPageItems::UpdatePageStatistics()
{
    scene_.Shell().SetPagesDockTitle(scene_.PageLayout().PageStatistics());
}

QPixmap CanvasPageItems::RenderPagePreview(int page_index) const
{
    const PageFrame* frame = scene_.PageLayout().PageFrameAt(page_index);
    // An index without a page gives a null pixmap, which callers can tell by isNull.
    if (!frame)
        return {};
    const QSize size = PagePreviewSize(frame->margins.size());
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    scene_.render(&painter, QRectF(QPointF(), size), frame->margins, Qt::KeepAspectRatio);
    return pixmap;
}

Cv10Page* CanvasPageItems::PageNextToRegion(const QGraphicsItem* item, bool below) const
{
    if (!item)
        return nullptr;
    std::vector<QRectF> pages;
    // The position in this list is later used as the item's index, so the frames must come in the
    // same order as the page items.
    for (const PageFrame& frame : scene_.PageLayout().Frames())
        pages.push_back(frame.scene);
    const std::optional<int> index = PageNextTo(item->sceneBoundingRect(), pages, below);
    return index ? Item(*index) : nullptr;
}

Cv10Page* CanvasPageItems::PageBelowRegion(const QGraphicsItem* item) const
{
    return PageNextToRegion(item, true);
}

Cv10Page* CanvasPageItems::PageRightOfRegion(const QGraphicsItem* item) const
{
    return PageNextToRegion(item, false);
}

} // namespace ov::app
