// The items that show the layout pages on the canvas, each with its page number, placed as the pages' grid stands;
// and the page actions that reach the view and the Pages dock: adding pages, growing the grid to the regions, the
// pages' previews and the pages next to a region.
#pragma once

#include <QPixmap>
#include <QRectF>

#include <vector>

class QGraphicsItem;

namespace ov::app {

class CPageNumberLabel;
class PageGrid;
class Cv10Page;
class Cv10RegionsScene;

class CanvasPageItems {
public:
    explicit CanvasPageItems(Cv10RegionsScene& scene) : scene_(scene) {}
    CanvasPageItems(const CanvasPageItems&) = delete;
    CanvasPageItems& operator=(const CanvasPageItems&) = delete;
    ~CanvasPageItems() { Clear(); }

    const std::vector<Cv10Page*>& Items() const { return items_; }
    /// The item that shows the page; null for an index outside the grid.
    Cv10Page* Item(int index) const;
    /// Page items, scene rectangle, every region's pages and the statistics after the grid changed.
    void AfterGridChange();
    /// An item for each page of the grid, where the page stands; those past it go.
    void PlaceItems();
    void UpdatePageStatistics();
    void AddPageAndRefresh();
    /// Puts back a grid taken before, with the pages it had, and refreshes as adding a page does.
    void RestoreGridAndRefresh(const PageGrid& grid);
    void GrowPagesToFitRegions();
    void RefreshRegionPages();
    /// Deletes every region as one undo step and every page but the first, which the hot folder may take anew.
    void DeleteAllPages();
    /// Marks the page as the hot folder's, or clears the mark, in the layout pages and on its item.
    void SetTaken(int page_index, bool taken);
    QRectF RegionsBoundingRect() const;
    /// The page's margins rectangle drawn into at most 128 x 128 pixels.
    QPixmap RenderPagePreview(int page_index) const;
    /// The first page that nearly equals the item's rectangle moved down (right) by its own height (width).
    Cv10Page* PageBelowRegion(const QGraphicsItem* item) const;
    Cv10Page* PageRightOfRegion(const QGraphicsItem* item) const;
    /// Pages go from the last to the first, each with its label.
    void Clear();

private:
    void UpdateSceneRect();
    Cv10Page* PageNextToRegion(const QGraphicsItem* item, bool below) const;

    Cv10RegionsScene& scene_;
    std::vector<Cv10Page*> items_;
    std::vector<CPageNumberLabel*> labels_;
};

} // namespace ov::app
