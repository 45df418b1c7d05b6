// The scene's pages: the items that show the layout pages, which follow their grid, and the page actions that reach
// the regions, the view and the Pages dock.
#include "canvas/ui/regions_scene.h"

#include "shell/model/shell_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov::app {

// An index outside the grid gives null, so callers may ask for any page as long as they test the
// result.
Cv10Page* Cv10RegionsScene::PageItem(int index) const
{
    return index >= 0 && index < static_cast<int>(page_items_.size()) ? page_items_[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

// Can be called after any change of the grid: existing page items are reused and only given their
// new place and size, missing ones are made and surplus ones deleted. page_items_ and page_labels_
// must stay equally long, as one index serves both.
void Cv10RegionsScene::PlacePageItems()
{
    // Pages past the grid go from the last one back, each with its label.
    const std::vector<LayoutPage>& pages = page_layout_.Pages();
    // The first page's item is kept even if the layout has no pages. With 4 items and 2 pages,
    // items 3 and 2 are deleted and 0 and 1 stay.
    while (page_items_.size() > pages.size() && page_items_.size() > 1) {
        delete page_labels_.back();
        page_labels_.pop_back();
        delete page_items_.back();
        page_items_.pop_back();
    }
    const PageGeometry& m = page_layout_.PageSize().page;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const LayoutPage& page = pages[i];
        // At most one item is added per pass, so i never runs past the end. The null label added
        // with it keeps the two vectors level until the label is made below.
        if (i == page_items_.size()) {
            auto* item = new Cv10Page(*this);
            addItem(item);
            page_items_.push_back(item);
            page_labels_.push_back(nullptr);
        }
        Cv10Page* item = page_items_[i];
        item->SetPlace(page.index, page.column, page.row);
        item->SetGeometry(Mils(m.width), Mils(m.length), Mils(m.left), Mils(m.right), Mils(m.top), Mils(m.bottom));
        item->setPos(page.position);
        item->show();
        // The label stands at the paper's corner, past a negative margin's overhang.
        delete page_labels_[i];
        auto* label = new CPageNumberLabel(*item, context_.screens.LogicalDpi());
        addItem(label);
        // Margins are in inches and the scene has 1000 units to the inch: a left margin of -0.25
        // moves the label 250 units to the right, just as 0.25 would.
        label->setPos(page.position + QPointF(std::abs(m.left) * 1000.0, std::abs(m.top) * 1000.0));
        page_labels_[i] = label;
        item->UpdateToolTip();
        item->update();
    }
}

void Cv10RegionsScene::AfterGridChange()
{
    PlacePageItems();
    UpdateSceneRect();
    for (Cv10Region* region : Regions())
        UpdateRegionPages(*region);
    UpdatePageStatistics();
}

void Cv10RegionsScene::AddPageAndRefresh()
{
    page_layout_.AddPage();
    // Book mode adds pages in pairs, so that the grid does not end in half a spread.
    if (BookMode())
        page_layout_.AddPage();
    if (!Preferences().DoLockZoomWhenAddingPages)
        shell_.FitSceneToView();
    shell_.UpdateRulerScales();
}

void Cv10RegionsScene::UpdateSceneRect()
{
    const QSizeF size = page_layout_.SceneSize();
    setSceneRect(0, 0, size.width(), size.height());
}

QRectF Cv10RegionsScene::RegionsBoundingRect() const
{
    // Without regions the answer runs from the first page's corner to its centre: a page at (0, 0)
    // of 24000 by 36000 gives (0, 0) to (12000, 18000). The layout must have at least one frame,
    // because front() is taken unchecked.
    if (Regions().isEmpty()) {
        const QRectF page = page_layout_.Frames().front().scene;
        const QRectF scene = sceneRect();
        return QRectF(QPointF(std::min(scene.width(), page.x()), std::min(scene.height(), page.y())),
                      QPointF(std::max(0.0, page.x() + page.width() / 2), std::max(0.0, page.y() + page.height() / 2)));
    }
    // The edges start out reversed, left and top at the scene's far side and right and bottom at
    // 0, so that the first region pulls them in. In a scene 24000 wide, a region from 1000 to 5000
    // gives a left of 1000 and a right of 5000.
    double left = sceneRect().width();
    double top = sceneRect().height();
    double right = 0;
    double bottom = 0;
    for (const Cv10Region* region : Regions()) {
        const QRectF rect = region->boundingRect().translated(region->pos());
        left = std::min(left, rect.left());
        top = std::min(top, rect.top());
        right = std::max(right, rect.right());
        bottom = std::max(bottom, rect.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void Cv10RegionsScene::RefreshRegionPages()
{
    SetMode(SceneMode::Book, false);
    invalidate();
    for (Cv10Region* region : Regions())
        UpdateRegionPages(*region);
}

void Cv10RegionsScene::GrowPagesToFitRegions()
{
    SetMode(SceneMode::Book, true);
    // Adding 1 before the cast cuts off the fraction rounds up: 2.3 page lengths become 3 rows. An
    // extent of exactly 2 lengths also gives 3. The clamp comes before the narrowing to 8 bits,
    // where 256 would wrap to 0.
    const int rows =
        static_cast<int>(page_layout_.RegionsExtent().bottom() / page_layout_.PageSize().page.length + 1.0);
    page_layout_.RebuildPageGrid(2, static_cast<std::uint8_t>(std::clamp(rows, 1, 255)), false);
}

void Cv10RegionsScene::DeleteAllPages()
{
    DeleteAllRegions();
    page_layout_.RemovePagesAfterFirst();
    // The first page is empty again: the hot folder's thresholds may take it anew.
    if (Cv10Page* first = PageItem(0))
        first->SetHighlighted(false);
    PlacePageItems();
    UpdatePageStatistics();
}

void Cv10RegionsScene::UpdatePageStatistics()
{
    shell_.SetPagesDockTitle(page_layout_.PageStatistics());
}

} // namespace ov::app
