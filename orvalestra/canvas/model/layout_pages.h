// The layout's pages as the document holds them: the page size and margins that the printer and medium give, the grid
// the pages stand in, each page's place and frames, the book mode and its binding gap, and the regions in stacking
// order. The pages follow the printer state: when the print setup says that the page may have changed, they take
// its size and margins anew. The canvas shows them; it follows `GridChanged` with its page items, its rectangle and the
// regions' pages, and the window `PageSizeTaken` with its view and rulers.
#pragma once

#include "canvas/core/page_grid.h"
#include "layout/model/page/page_rects.h"
#include "layout/records/region/region_pages.h"
#include "printing/model/page_size.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

namespace ov::app {

class Cv10Region;
struct ProgramContext;

/// Page geometry in scene units, multiplied in single precision as the page size is held.
inline float Mils(float inches)
{
    return inches * 1000.0f;
}

/// One page of the layout. Its item, where the canvas shows one, follows these values.
struct LayoutPage {
    int index = 0;
    int column = 0;
    int row = 0;
    /// The top-left corner of the paper in scene units.
    QPointF position;
    /// The hot folder printed the page: its thresholds do not take it again. The mark stays with the page's number
    /// while the grid changes around it.
    bool taken = false;
};

class LayoutPages : public QObject {
    Q_OBJECT

public:
    /// One letter-sized page without margins; the binding gap from the preferences. The pages follow the context's
    /// printer state, where it has one.
    explicit LayoutPages(ProgramContext& context, QObject* parent = nullptr);

    // The page size.
    const LayoutPageSize& PageSize() const { return size_; }
    /// Takes a page size and lays all pages out again.
    void SetPageSize(const LayoutPageSize& size);
    /// Takes the page size and margins from the current printer and medium, the cutter's minimums applied, and says
    /// so with `PageSizeTaken`.
    void ApplyPageSize();
    /// The margins in scene units.
    PageMargins Margins() const;
    /// What the pages' rectangles take from the printer, the medium and the book mode.
    PageRectContext RectContext() const;
    /// The origin marker's offset from the paper's corner, in scene units, as the preferences give it.
    QPointF PlacementOrigin() const;

    // Spreads.
    /// Pages are added in pairs and a region's pages form spreads.
    bool BookMode() const { return book_mode_; }
    void SetBookMode(bool on) { book_mode_ = on; }
    /// The gap between the two pages of a spread, in scene units.
    double BindingGap() const { return book_gap_; }
    void SetBindingGap(double gap) { book_gap_ = gap; }

    // The grid.
    const PageGrid& Grid() const { return grid_; }
    int Columns() const { return grid_.Columns(); }
    int Rows() const { return grid_.Rows(); }
    bool ColumnMajor() const { return grid_.ColumnMajor(); }
    bool GridSetExplicitly() const { return grid_.SetExplicitly(); }
    float PageHorizontalPitch() const { return grid_.HorizontalPitch(); }
    float PageVerticalPitch() const { return grid_.VerticalPitch(); }
    void AddPage();
    /// Replaces every page but the first by a grid of `columns` by `rows`.
    void RebuildPageGrid(std::uint8_t columns, std::uint8_t rows, bool column_major);
    /// Every page but the first goes. The canvas follows on its own: the regions' pages stay as they were.
    void RemovePagesAfterFirst();
    /// The grid as it stood when `grid` was taken from it, as an undo puts it back: the pages added since go, or
    /// those it had come again. The page size stays as it is now.
    void RestoreGrid(const PageGrid& grid);
    /// Takes the pages' frames anew from the grid, as after a change of the printer or the placement origin.
    void SyncPages();
    /// Marks the page as printed by the hot folder, or clears the mark; nothing for an index outside the grid.
    void SetTaken(int page_index, bool taken);

    // The pages.
    const std::vector<LayoutPage>& Pages() const { return pages_; }
    const std::vector<PageFrame>& Frames() const { return frames_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// Null for an index outside the grid.
    const PageFrame* PageFrameAt(int index) const;
    const PageFrame* PageRightOf(const PageFrame& page) const;
    const PageFrame* PageBelow(const PageFrame& page) const;
    /// The rectangles of the page's item.
    PageItemGeometry ItemGeometry(const LayoutPage& page) const;
    /// In inches: the index of the page cell holding the point, which becomes page-relative; -1 when none.
    int MapToPage(QPointF& point_in) const;
    /// Adds the origin of the page's cell to a point in inches.
    void PageOrigin(int page_index, QPointF& point_in) const;
    QPointF PageOrigin(int page_index) const;
    /// In scene units: the first page whose rectangle holds the point; -1 when none.
    int PageNumberAt(QPointF scene_point) const;
    /// "Pages: 6 total - 3 columns, 2 rows".
    QString PageStatistics() const;
    /// The scene's size for the grid and the regions' extent, in scene units.
    QSizeF SceneSize() const;

    // The regions in stacking order, the bottom one first.
    const QList<Cv10Region*>& Regions() const { return regions_; }
    QList<Cv10Region*>& Order() { return regions_; }
    /// The bottom region, null when there is none.
    Cv10Region* FirstRegion() const { return regions_.isEmpty() ? nullptr : regions_.first(); }
    /// The top region, null when there is none.
    Cv10Region* LastRegion() const { return regions_.isEmpty() ? nullptr : regions_.last(); }
    QList<Cv10Region*> RegionsOnPage(int page_index) const;
    /// From the origin to the farthest right and bottom edge of any region, in inches.
    QRectF RegionsExtent() const;
    /// The pages that the region covers, from its place now.
    void UpdateRegionPages(Cv10Region& region) const;

signals:
    /// The grid or the page size changed: the pages stand anew.
    void GridChanged();
    /// The page size and margins were taken from the printer and medium; `changed` when they differ from before.
    void PageSizeTaken(bool changed);

private:
    ProgramContext& context_;
    LayoutPageSize size_;
    PageGrid grid_;
    std::vector<LayoutPage> pages_;
    std::vector<PageFrame> frames_;
    bool book_mode_ = false;
    double book_gap_ = 0;
    QList<Cv10Region*> regions_;
};

} // namespace ov::app
