/*
 * Keeps the pages of the canvas in step with a page grid and answers questions about where pages
 * and regions lie. The grid is the source: a change to its cells or geometry is followed by
 * SyncPages, which derives pages_ and frames_ from it, and mostly by GridChanged. Lookups by page
 * read those two lists, which therefore share one index. Regions learn which pages they cover
 * through UpdateRegionPages, and RegionsOnPage reads that result back.
 */
#include "canvas/model/layout_pages.h"

#include "canvas/model/page_rules.h"
#include "layout/model/region/cv10_region.h"
#include "printing/model/cutter_margins.h"
#include "printing/model/printer_state.h"
#include "shell/records/program_context.h"

#include <algorithm>

namespace ov::app {

LayoutPages::LayoutPages(ProgramContext& context, QObject* parent)
    : QObject(parent), context_(context), book_gap_(Mils(context.settings.Preferences.BookModeGap))
{
    // Fills the lists before any signal can arrive, so lookups work from the start. Without a
    // printer state nothing is connected, and page sizes then come only through direct calls.
    SyncPages();
    if (PrinterState* printer = context.printer_state)
        connect(printer, &PrinterState::PageSetupChanged, this, &LayoutPages::ApplyPageSize);
}

void LayoutPages::SetPageSize(const LayoutPageSize& size)
{
    size_ = size;
    grid_.SetGeometry(size.page);
    // The grid needs the new geometry before it is laid out, and the lists must be rebuilt before
    // the signal, or its receivers would read the old frames.
    grid_.Relayout();
    SyncPages();
    emit GridChanged();
}

void LayoutPages::ApplyPageSize()
{
    const SAppPreferences& prefs = context_.settings.Preferences;
    // SetPageSize overwrites size_, so the old value is copied first. PageSizeTaken goes out even
    // for an unchanged size, with false.
    const LayoutPageSize before = size_;
    SetPageSize(PageSizeOf(context_.printer_state, [&prefs](float& left, float& top, float& right, float& bottom) {
        ClampMarginsToCutter(prefs, left, top, right, bottom);
    }));
    emit PageSizeTaken(!(size_ == before));
}

PageMargins LayoutPages::Margins() const
{
    const PageGeometry& page = size_.page;
    return {Mils(page.left), Mils(page.top), Mils(page.right), Mils(page.bottom)};
}

PageRectContext LayoutPages::RectContext() const
{
    PageRectContext context;
    // Borderless holds only if the printer is in that mode and the present page width is among its
    // borderless widths; without a printer state the context keeps its default.
    if (const PrinterState* printer = context_.printer_state)
        context.borderless =
            printer->IsBorderless() && printer->IsBorderlessWidth(printer->GetBorderlessWidths(), size_.page.width);
    context.bookMode = book_mode_;
    context.bookGap = book_gap_;
    context.origin = PlacementOrigin();
    return context;
}

QPointF LayoutPages::PlacementOrigin() const
{
    const SAppPreferences& prefs = context_.settings.Preferences;
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return ov::app::PlacementOrigin(prefs.OriginPointX, prefs.OriginPointY, size_.printerMargins.left,
                                    size_.printerMargins.top);
}

void LayoutPages::AddPage()
{
    grid_.AddPage();
    // The whole grid, not only as far as the new page: a page that starts a row must not cut off the row above.
    SyncPages();
    emit GridChanged();
}

void LayoutPages::RebuildPageGrid(std::uint8_t columns, std::uint8_t rows, bool column_major)
{
    grid_.DeleteAllButFirst();
    // A count of 0 is raised to 1, so at least one row and one column are asked for.
    grid_.Rebuild(std::max<int>(1, columns), std::max<int>(1, rows), column_major);
    SyncPages();
    emit GridChanged();
}

void LayoutPages::RemovePagesAfterFirst()
{
    grid_.DeleteAllButFirst();
    // Unlike the other grid changes, this one emits no GridChanged; a caller whose listeners must
    // know has to tell them.
    SyncPages();
}

void LayoutPages::RestoreGrid(const PageGrid& grid)
{
    // The given grid brings its own geometry along. The present one is saved before the assignment
    // and put back, so restoring brings back the arrangement but not an old page size.
    const PageGeometry geometry = grid_.Geometry();
    grid_ = grid;
    grid_.SetGeometry(geometry);
    SyncPages();
    emit GridChanged();
}

PageItemGeometry LayoutPages::ItemGeometry(const LayoutPage& page) const
{
    const PageGeometry& m = size_.page;
    PageItemGeometry g;
    g.width = Mils(m.width);
    g.height = Mils(m.length);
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

void LayoutPages::SyncPages()
{
    const std::vector<GridCell>& cells = grid_.Cells();
    // Resizing rather than clearing keeps the taken flag of every index that survives. The frames
    // hold nothing of their own and are rebuilt, so pointers from PageFrameAt, PageRightOf or
    // PageBelow must not be kept across this call.
    pages_.resize(cells.size());
    frames_.clear();
    frames_.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GridPoint at = grid_.CellPositionMils(cells[i]);
        LayoutPage& page = pages_[i];
        page.index = static_cast<int>(i);
        page.column = cells[i].column;
        page.row = cells[i].row;
        page.position = QPointF(at.x, at.y);
        // Must follow the assignments above, because ItemGeometry copies the page's index and
        // position.
        const PageItemGeometry g = ItemGeometry(page);
        frames_.push_back({page.index, page.column, page.row, g.SceneRect(), g.MarginsRect(), g.PrintableRect()});
    }
}

void LayoutPages::SetTaken(int page_index, bool taken)
{
    if (page_index >= 0 && page_index < PageCount())
        pages_[static_cast<std::size_t>(page_index)].taken = taken;
}

const PageFrame* LayoutPages::PageFrameAt(int index) const
{
    return index >= 0 && index < static_cast<int>(frames_.size()) ? &frames_[static_cast<std::size_t>(index)] : nullptr;
}

const PageFrame* LayoutPages::PageRightOf(const PageFrame& page) const
{
    // Searches by column and row instead of computing an index, so it holds whether the grid was
    // filled by rows or by columns.
    for (const PageFrame& frame : frames_)
        if (frame.column == page.column + 1 && frame.row == page.row)
            return &frame;
    return nullptr;
}

const PageFrame* LayoutPages::PageBelow(const PageFrame& page) const
{
    for (const PageFrame& frame : frames_)
        if (frame.column == page.column && frame.row == page.row + 1)
            return &frame;
    return nullptr;
}

int LayoutPages::MapToPage(QPointF& point_in) const
{
    GridPoint point{static_cast<float>(point_in.x()), static_cast<float>(point_in.y())};
    const std::optional<int> page = grid_.MapToPage(point);
    // Off every page the caller's point stays as it was; on a hit it is replaced by the point the
    // grid hands back, which has passed through float.
    if (!page)
        return -1;
    point_in = QPointF(point.x, point.y);
    return *page;
}

void LayoutPages::PageOrigin(int page_index, QPointF& point_in) const
{
    if (page_index < 0 || page_index >= PageCount())
        return;
    GridPoint point{static_cast<float>(point_in.x()), static_cast<float>(point_in.y())};
    grid_.PageOrigin(page_index, point);
    point_in = QPointF(point.x, point.y);
}

QPointF LayoutPages::PageOrigin(int page_index) const
{
    QPointF origin;
    // Starts from (0, 0), and an unknown page leaves it there, so the result alone does not show
    // that the index was bad.
    PageOrigin(page_index, origin);
    return origin;
}

int LayoutPages::PageNumberAt(QPointF scene_point) const
{
    for (const PageFrame& frame : frames_)
        if (frame.scene.contains(scene_point))
            return frame.index;
    return -1;
}

QString LayoutPages::PageStatistics() const
{
    return PageStatisticsTitle(PageCount(), grid_.Columns(), grid_.Rows());
}

QSizeF LayoutPages::SceneSize() const
{
    const QRectF extent = RegionsExtent();
    const GridPoint size = grid_.SceneSize(extent.right(), extent.bottom());
    return {size.x, size.y};
}

QList<Cv10Region*> LayoutPages::RegionsOnPage(int page_index) const
{
    QList<Cv10Region*> result;
    for (Cv10Region* region : regions_) {
        // Reads the pages stored by the last update, not the present position. A region covering
        // several pages is listed for each of them.
        const std::vector<int>& pages = region->Pages().pages;
        if (std::find(pages.begin(), pages.end(), page_index) != pages.end())
            result << region;
    }
    return result;
}

QRectF LayoutPages::RegionsExtent() const
{
    // Measured from the origin: regions reaching to 8 and to 3 give 8, no regions give an empty
    // rectangle, and parts left of or above zero do not count.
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

void LayoutPages::UpdateRegionPages(Cv10Region& region) const
{
    const QRectF item(region.pos(), QSizeF(region.State().placement.itemWidth, region.State().placement.itemHeight));
    std::vector<PageCoverTarget> targets;
    targets.reserve(pages_.size());
    for (const LayoutPage& page : pages_) {
        const PageItemGeometry geometry = ItemGeometry(page);
        targets.push_back({page.index, frames_[static_cast<std::size_t>(page.index)].scene,
                           [geometry](const QRectF& rect) { return geometry.IsInMarginArea(rect); }});
    }
    region.SetPages(PagesCovered(item, targets));
}

} // namespace ov::app
