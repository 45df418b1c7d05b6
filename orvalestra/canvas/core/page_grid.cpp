#include "canvas/core/page_grid.h"

#include <algorithm>
#include <cstdlib>

namespace ov::app {
namespace {

float Overhang(float margin)
{
    return margin < 0 ? -margin : 0.0f;
}

constexpr int kAutoGrowColumns = 6;
constexpr float kMilsPerInch = 1000.0f;
constexpr double kSceneSlackMils = 100.0;

} // namespace

float PageGrid::HorizontalPitch() const
{
    return geometry_.width + Overhang(geometry_.left) + Overhang(geometry_.right);
}

float PageGrid::VerticalPitch() const
{
    return geometry_.length + Overhang(geometry_.top) + Overhang(geometry_.bottom);
}

float PageGrid::HorizontalPitchMils() const
{
    return geometry_.width * kMilsPerInch + Overhang(geometry_.left * kMilsPerInch) +
           Overhang(geometry_.right * kMilsPerInch);
}

float PageGrid::VerticalPitchMils() const
{
    return geometry_.length * kMilsPerInch + Overhang(geometry_.top * kMilsPerInch) +
           Overhang(geometry_.bottom * kMilsPerInch);
}

GridPoint PageGrid::PaperOffset() const
{
    return {Overhang(geometry_.left), Overhang(geometry_.top)};
}

std::optional<GridCell> PageGrid::CellOf(int page_index) const
{
    if (page_index < 0 || page_index >= PageCount())
        return std::nullopt;
    return cells_[static_cast<std::size_t>(page_index)];
}

GridPoint PageGrid::CellPositionMils(GridCell cell) const
{
    return {static_cast<float>(cell.column) * HorizontalPitchMils(),
            static_cast<float>(cell.row) * VerticalPitchMils()};
}

GridCell PageGrid::AddPage()
{
    const int n = PageCount();
    if (!set_explicitly_ && columns_ == kAutoGrowColumns)
        column_major_ = false;
    GridCell cell;
    if (column_major_ && n % rows_ == 0) {
        cell = {n / rows_, 0};
        columns_ = std::max(columns_ + 1, cell.column);
    } else if (!column_major_ && n % columns_ == 0) {
        cell = {0, n / columns_};
        rows_ = std::max(rows_ + 1, cell.row);
    } else if (column_major_) {
        cell = {n / rows_, n % rows_};
    } else {
        cell = {n % columns_, n / columns_};
    }
    cells_.push_back(cell);
    return cell;
}

void PageGrid::DeleteAllButFirst()
{
    cells_.resize(1);
    columns_ = 1;
    rows_ = 1;
}

std::vector<GridCell> PageGrid::FillOrder() const
{
    std::vector<GridCell> order;
    order.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    if (column_major_) {
        for (int c = 0; c < columns_; ++c)
            for (int r = 0; r < rows_; ++r)
                order.push_back({c, r});
    } else {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                order.push_back({c, r});
    }
    return order;
}

void PageGrid::Rebuild(int columns, int rows, bool column_major)
{
    columns_ = std::clamp(columns, 1, kMaxSide);
    rows_ = std::clamp(rows, 1, kMaxSide);
    column_major_ = column_major;
    set_explicitly_ = true;
    const GridCell first = cells_.front();
    cells_ = {first};
    for (const GridCell& cell : FillOrder())
        if (cell != GridCell{})
            cells_.push_back(cell);
}

void PageGrid::Relayout()
{
    const std::vector<GridCell> order = FillOrder();
    for (std::size_t k = 0; k < cells_.size() && k < order.size(); ++k)
        cells_[k] = order[k];
}

std::optional<int> PageGrid::MapToPage(GridPoint& point) const
{
    const float pitch_x = HorizontalPitch();
    const float pitch_y = VerticalPitch();
    int counter = 0;
    for (const GridCell& cell : FillOrder()) {
        const float left = static_cast<float>(cell.column) * pitch_x;
        const float top = static_cast<float>(cell.row) * pitch_y;
        if (point.x >= left && point.x < left + pitch_x && point.y >= top && point.y < top + pitch_y) {
            const GridPoint offset = PaperOffset();
            point = {point.x - left - offset.x, point.y - top - offset.y};
            return counter;
        }
        ++counter;
    }
    return std::nullopt;
}

void PageGrid::PageOrigin(int page_index, GridPoint& point) const
{
    const std::optional<GridCell> cell = CellOf(page_index);
    if (!cell)
        return;
    const GridPoint offset = PaperOffset();
    point.x += static_cast<float>(cell->column) * HorizontalPitch() + offset.x;
    point.y += static_cast<float>(cell->row) * VerticalPitch() + offset.y;
}

GridPoint PageGrid::SceneSize(double extent_right_in, double extent_bottom_in) const
{
    const double w = std::max(1000.0 * extent_right_in, static_cast<double>(columns_) * HorizontalPitchMils());
    const double h = std::max(1000.0 * extent_bottom_in, static_cast<double>(rows_) * VerticalPitchMils());
    return {static_cast<float>(w + kSceneSlackMils), static_cast<float>(h + kSceneSlackMils)};
}

GridPoint PageGrid::SceneSizeAfterAdding(GridCell cell, double extent_right_in, double extent_bottom_in) const
{
    const GridPoint at = CellPositionMils(cell);
    const double w = std::max(1000.0 * extent_right_in, static_cast<double>(at.x) + HorizontalPitchMils());
    const double h = std::max(1000.0 * extent_bottom_in, static_cast<double>(at.y) + VerticalPitchMils());
    return {static_cast<float>(w + kSceneSlackMils), static_cast<float>(h + kSceneSlackMils)};
}

unsigned GridChoice::Mask() const
{
    return static_cast<unsigned>(columns & 0xFF) | static_cast<unsigned>(rows & 0xFF) << 8 |
           (columnMajor ? 0x10000u : 0u);
}

GridChoice GridChoice::FromMask(unsigned mask)
{
    return {static_cast<int>(mask & 0xFF), static_cast<int>((mask >> 8) & 0xFF), (mask & 0x10000u) != 0};
}

} // namespace ov::app
