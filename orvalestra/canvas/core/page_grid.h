// The grid in which the layout's pages stand: where each page goes, how the grid grows as pages are added, which
// page holds a point, and how large the scene must be. A cell is one pitch wide and high; a negative margin widens
// it by its overhang, and the page stands in its cell shifted by a negative left or top margin.
#pragma once

#include <optional>
#include <vector>

namespace ov::app {

/// A page and its margins, in inches. A negative margin is an overhang beyond the paper edge.
struct PageGeometry {
    float width = 8.5f;
    float length = 11.0f;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const PageGeometry&) const = default;
};

struct GridCell {
    int column = 0;
    int row = 0;

    bool operator==(const GridCell&) const = default;
};

struct GridPoint {
    float x = 0;
    float y = 0;

    bool operator==(const GridPoint&) const = default;
};

class PageGrid {
public:
    /// The largest grid the rulers' corner offers on either side.
    static constexpr int kMaxSide = 255;

    /// One page in a 1 x 1 column-major grid that grows on its own.
    PageGrid() = default;

    void SetGeometry(const PageGeometry& geometry) { geometry_ = geometry; }
    const PageGeometry& Geometry() const { return geometry_; }

    /// Page width (length) plus the overhang of negative margins on both sides, in inches.
    float HorizontalPitch() const;
    float VerticalPitch() const;
    float HorizontalPitchMils() const;
    float VerticalPitchMils() const;
    /// The page's offset inside its cell, in inches: the overhang of a negative left and top margin.
    GridPoint PaperOffset() const;

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool ColumnMajor() const { return column_major_; }
    bool SetExplicitly() const { return set_explicitly_; }
    int PageCount() const { return static_cast<int>(cells_.size()); }
    const std::vector<GridCell>& Cells() const { return cells_; }
    /// None for an index outside the pages.
    std::optional<GridCell> CellOf(int page_index) const;
    /// The scene position of the page's cell, in scene units.
    GridPoint CellPositionMils(GridCell cell) const;

    /// The cell of one more page. A grid that grows on its own takes pages side by side until there are six,
    /// and then continues in rows of six.
    GridCell AddPage();
    /// Every page but the first goes; the first keeps its cell.
    void DeleteAllButFirst();
    /// A grid of exactly `columns` x `rows` pages in fill order, chosen by the user.
    void Rebuild(int columns, int rows, bool column_major);
    /// The pages take the cells anew in fill order, as after a change of page size.
    void Relayout();

    /// The index of the cell that holds the point (inches) in fill order, the point made relative to the paper's
    /// corner; none, with the point unchanged, outside the grid. A point on a cell's right or bottom edge belongs to
    /// the next cell.
    std::optional<int> MapToPage(GridPoint& point) const;
    /// Adds the origin of the paper of the page at `page_index` (inches); nothing for a negative index or a page that
    /// is not there.
    void PageOrigin(int page_index, GridPoint& point) const;

    /// Width and height of the scene rectangle at (0, 0), in scene units: the grid or the regions' extent, whichever
    /// reaches farther, and 100 more. The extent's right and bottom are in inches.
    GridPoint SceneSize(double extent_right_in, double extent_bottom_in) const;
    /// The scene size just after adding a page at `cell`.
    GridPoint SceneSizeAfterAdding(GridCell cell, double extent_right_in, double extent_bottom_in) const;

private:
    /// The cells of the grid in the order that pages fill them.
    std::vector<GridCell> FillOrder() const;

    PageGeometry geometry_;
    int columns_ = 1;
    int rows_ = 1;
    bool column_major_ = true;
    bool set_explicitly_ = false;
    std::vector<GridCell> cells_{GridCell{}};
};

/// The three rulers' corner values packed as the corner's signal carries them: columns in bits 0 to 7, rows in
/// bits 8 to 15, column-major in bit 16.
struct GridChoice {
    int columns = 1;
    int rows = 1;
    bool columnMajor = false;

    unsigned Mask() const;
    static GridChoice FromMask(unsigned mask);
    bool operator==(const GridChoice&) const = default;
};

} // namespace ov::app
