// The scene's page grid: the cells pages fill, their geometry from the printer, and which pages each region covers.
#include "canvas/ui/regions_scene.h"

#include "canvas/model/page_rules.h"
#include "canvas/model/page_size.h"
#include "printing/model/cutter_margins.h"
#include "printing/model/printer_state.h"
#include "shell/model/shell_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov::app {

QSizeF Cv10RegionsScene::PitchMils() const
{
    return {grid_.HorizontalPitchMils(), grid_.VerticalPitchMils()};
}

float Cv10RegionsScene::PageHorizontalPitch() const
{
    return grid_.HorizontalPitch();
}

float Cv10RegionsScene::PageVerticalPitch() const
{
    return grid_.VerticalPitch();
}

Cv10Page* Cv10RegionsScene::PageItem(int index) const
{
    return index >= 0 && index < static_cast<int>(page_items_.size()) ? page_items_[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

void Cv10RegionsScene::PlacePageItems()
{
    // Pages past the grid go from the last one back, each with its label.
    while (page_items_.size() > pages_.size() && page_items_.size() > 1) {
        delete page_labels_.back();
        page_labels_.pop_back();
        delete page_items_.back();
        page_items_.pop_back();
    }
    const PageMarginsF& m = size_.margins;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const ScenePage& page = pages_[i];
        if (i == page_items_.size()) {
            auto* item = new Cv10Page(*this);
            addItem(item);
            page_items_.push_back(item);
            page_labels_.push_back(nullptr);
        }
        Cv10Page* item = page_items_[i];
        item->SetPlace(page.index, page.column, page.row);
        item->SetGeometry(Mils(size_.width), Mils(size_.length), Mils(m.left), Mils(m.right), Mils(m.top),
                          Mils(m.bottom));
        item->setPos(page.position);
        item->show();
        // The label stands at the paper's corner, past a negative margin's overhang.
        delete page_labels_[i];
        auto* label = new CPageNumberLabel(*item, context_.screens.LogicalDpi());
        addItem(label);
        label->setPos(page.position + QPointF(std::abs(m.left) * 1000.0, std::abs(m.top) * 1000.0));
        page_labels_[i] = label;
        item->UpdateToolTip();
        item->update();
    }
}

PageItemGeometry Cv10RegionsScene::ItemGeometry(const ScenePage& page) const
{
    const PageMarginsF& m = size_.margins;
    PageItemGeometry g;
    g.width = Mils(size_.width);
    g.height = Mils(size_.length);
    g.marginLeft = Mils(m.left);
    g.marginRight = Mils(m.right);
    g.marginTop = Mils(m.top);
    g.marginBottom = Mils(m.bottom);
    g.pageIndex = page.index;
    g.pos = page.position;
    const PageRectContext context = RectContext();
    g.borderless = context.borderless;
    g.bookMode = context.bookMode;
    g.bookGap = context.bookGap;
    g.origin = context.origin;
    return g;
}

void Cv10RegionsScene::SyncPages()
{
    const std::vector<GridCell>& cells = grid_.Cells();
    pages_.resize(cells.size());
    frames_.clear();
    frames_.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GridPoint at = grid_.CellPositionMils(cells[i]);
        pages_[i] = ScenePage{static_cast<int>(i), cells[i].column, cells[i].row, QPointF(at.x, at.y)};
        const PageItemGeometry g = ItemGeometry(pages_[i]);
        frames_.push_back(
            {pages_[i].index, cells[i].column, cells[i].row, g.SceneRect(), g.MarginsRect(), g.PrintableRect()});
    }
    PlacePageItems();
}

void Cv10RegionsScene::UpdateFrames()
{
    SyncPages();
}

const PageFrame* Cv10RegionsScene::PageFrameAt(int index) const
{
    return index >= 0 && index < static_cast<int>(frames_.size()) ? &frames_[static_cast<std::size_t>(index)] : nullptr;
}

const PageFrame* Cv10RegionsScene::PageRightOf(const PageFrame& page) const
{
    for (const PageFrame& frame : frames_)
        if (frame.column == page.column + 1 && frame.row == page.row)
            return &frame;
    return nullptr;
}

const PageFrame* Cv10RegionsScene::PageBelow(const PageFrame& page) const
{
    for (const PageFrame& frame : frames_)
        if (frame.column == page.column && frame.row == page.row + 1)
            return &frame;
    return nullptr;
}

void Cv10RegionsScene::RemovePagesAfterFirst()
{
    grid_.DeleteAllButFirst();
}

void Cv10RegionsScene::AfterGridChange()
{
    SyncPages();
    UpdateSceneRect();
    for (Cv10Region* region : regions_)
        UpdateRegionPages(*region);
    UpdatePageStatistics();
}

void Cv10RegionsScene::AddPage()
{
    grid_.AddPage();
    // The whole grid, not only as far as the new page: a page that starts a row must not cut off the row above.
    AfterGridChange();
}

void Cv10RegionsScene::AddPageAndRefresh()
{
    AddPage();
    if (BookMode())
        AddPage();
    if (!Preferences().DoLockZoomWhenAddingPages)
        shell_.FitSceneToView();
    shell_.UpdateRulerScales();
}

void Cv10RegionsScene::RebuildPageGrid(std::uint8_t columns, std::uint8_t rows, bool column_major)
{
    RemovePagesAfterFirst();
    grid_.Rebuild(std::max<int>(1, columns), std::max<int>(1, rows), column_major);
    AfterGridChange();
}

void Cv10RegionsScene::UpdateSceneRect()
{
    const QRectF extent = RegionsExtent();
    const GridPoint size = grid_.SceneSize(extent.right(), extent.bottom());
    setSceneRect(0, 0, size.x, size.y);
}

void Cv10RegionsScene::SetPageSize(const ScenePageSize& size)
{
    size_ = size;
    const PageMarginsF& m = size.margins;
    grid_.SetGeometry({size.width, size.length, m.left, m.right, m.top, m.bottom});
    grid_.Relayout();
    AfterGridChange();
}

void Cv10RegionsScene::ApplyPageSize()
{
    const SAppPreferences& prefs = Preferences();
    const LayoutPageSize taken = PageSizeOf(Printer(), [&prefs](float& left, float& top, float& right, float& bottom) {
        ClampMarginsToCutter(prefs, left, top, right, bottom);
    });
    ScenePageSize size;
    size.width = taken.page.width;
    size.length = taken.page.length;
    size.margins = {taken.page.left, taken.page.top, taken.page.right, taken.page.bottom};
    size.printerMargins = taken.printerMargins;
    SetPageSize(size);
}

int Cv10RegionsScene::MapToPage(QPointF& point_in) const
{
    GridPoint point{static_cast<float>(point_in.x()), static_cast<float>(point_in.y())};
    const std::optional<int> page = grid_.MapToPage(point);
    if (!page)
        return -1;
    point_in = QPointF(point.x, point.y);
    return *page;
}

void Cv10RegionsScene::PageOrigin(int page_index, QPointF& point_in) const
{
    if (page_index < 0 || page_index >= PageCount())
        return;
    GridPoint point{static_cast<float>(point_in.x()), static_cast<float>(point_in.y())};
    grid_.PageOrigin(page_index, point);
    point_in = QPointF(point.x, point.y);
}

QPointF Cv10RegionsScene::PageOrigin(int page_index) const
{
    QPointF origin;
    PageOrigin(page_index, origin);
    return origin;
}

int Cv10RegionsScene::PageNumberAt(QPointF scene_point) const
{
    for (const PageFrame& frame : frames_)
        if (frame.scene.contains(scene_point))
            return frame.index;
    return -1;
}

QRectF Cv10RegionsScene::RegionsExtent() const
{
    double right = 0;
    double bottom = 0;
    for (const Cv10Region* region : regions_) {
        double x, y, w, h;
        region->GetExtent(x, y, w, h);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    return {0, 0, right, bottom};
}

QRectF Cv10RegionsScene::RegionsBoundingRect() const
{
    if (regions_.isEmpty()) {
        const QRectF page = frames_.front().scene;
        const QRectF scene = sceneRect();
        return QRectF(QPointF(std::min(scene.width(), page.x()), std::min(scene.height(), page.y())),
                      QPointF(std::max(0.0, page.x() + page.width() / 2), std::max(0.0, page.y() + page.height() / 2)));
    }
    double left = sceneRect().width();
    double top = sceneRect().height();
    double right = 0;
    double bottom = 0;
    for (const Cv10Region* region : regions_) {
        const QRectF rect = region->boundingRect().translated(region->pos());
        left = std::min(left, rect.left());
        top = std::min(top, rect.top());
        right = std::max(right, rect.right());
        bottom = std::max(bottom, rect.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void Cv10RegionsScene::UpdateRegionPages(Cv10Region& region)
{
    const QRectF item(region.pos(), QSizeF(region.State().placement.itemWidth, region.State().placement.itemHeight));
    std::vector<PageCoverTarget> targets;
    targets.reserve(pages_.size());
    for (const ScenePage& page : pages_) {
        const PageItemGeometry geometry = ItemGeometry(page);
        targets.push_back({page.index, frames_[static_cast<std::size_t>(page.index)].scene,
                           [geometry](const QRectF& rect) { return geometry.IsInMarginArea(rect); }});
    }
    region.SetPages(PagesCovered(item, targets));
}

void Cv10RegionsScene::RefreshRegionPages()
{
    SetMode(SceneMode::Book, false);
    invalidate();
    for (Cv10Region* region : regions_)
        UpdateRegionPages(*region);
}

void Cv10RegionsScene::GrowPagesToFitRegions()
{
    SetMode(SceneMode::Book, true);
    const int rows = static_cast<int>(RegionsExtent().bottom() / size_.length + 1.0);
    RebuildPageGrid(2, static_cast<std::uint8_t>(std::clamp(rows, 1, 255)), false);
}

void Cv10RegionsScene::DeleteAllPages()
{
    DeleteAllRegions();
    RemovePagesAfterFirst();
    // The first page is empty again: the hot folder's thresholds may take it anew.
    if (Cv10Page* first = PageItem(0))
        first->SetHighlighted(false);
    SyncPages();
    UpdatePageStatistics();
}

QString Cv10RegionsScene::PageStatistics() const
{
    return PageStatisticsTitle(PageCount(), grid_.Columns(), grid_.Rows());
}

void Cv10RegionsScene::UpdatePageStatistics()
{
    shell_.SetPagesDockTitle(PageStatistics());
}

} // namespace ov::app
