#include "imaging/copy_grid.h"

#include <algorithm>
#include <cmath>

namespace ov::imaging {
namespace {

/// The size of a copy and the spacing are written with three decimals.
constexpr double kWrittenPrecisionIn = 0.0005;

int nearest(double dots)
{
    constexpr double kFarOffThePage = 1 << 28;
    return static_cast<int>(std::floor(std::clamp(dots, -kFarOffThePage, kFarOffThePage) + 0.5));
}

Range intersection(Range a, Range b)
{
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

/// Step and repeat along one axis, in dots.
class TileAxis {
public:
    TileAxis(const CopyAxis& axis, int copy_dots, int dpi)
        : copies_(axis.copies > 0 ? axis.copies : 1), copy_dots_(copy_dots), start_(1.0 * axis.start * dpi),
          spacing_(1.0 * axis.spacing * dpi), size_(1.0 * axis.copy_size * dpi)
    {
        // The dots are the better figure wherever the inches could have been rounded from them.
        const double rounding = kWrittenPrecisionIn * dpi;
        if (axis.copy_size == 0 || std::abs(size_ - copy_dots) <= rounding + 1e-3)
            size_ = copy_dots;
        else if (std::abs(size_ - copy_dots) > rounding + 1)
            copy_dots_ = std::max(nearest(size_), 1);

        const double whole_copies = std::ceil(copies_);
        const double computed_end = start_ + copies_ * size_ + (whole_copies - 1) * spacing_;
        const double written_end = start_ + 1.0 * axis.extent * dpi;
        // A difference that rounding explains must not shave the last copy.
        const bool agree = std::abs(written_end - computed_end) <= 2 * rounding * whole_copies + 0.5;
        extent_.begin = nearest(start_);
        extent_.end = copies_ == whole_copies && agree ? copy(count(false) - 1, false).end
                      : axis.extent > 0                ? nearest(written_end)
                                                       : nearest(computed_end);
    }

    int copy_dots() const { return copy_dots_; }
    Range extent() const { return extent_; }
    /// Shifted copies leave room for one more.
    int count(bool with_shifted) const { return static_cast<int>(std::ceil(copies_ + (with_shifted ? 0.5 : 0))); }

    /// `is_shifted` moves it back by half a copy.
    Range copy(int index, bool is_shifted) const
    {
        const auto start_of = [&](int i) {
            return nearest(start_ + i * (size_ + spacing_) - (is_shifted ? size_ / 2 : 0));
        };
        // Copies that touch may be a dot more or less apart than they are long, and must leave no seam.
        const int begin = start_of(index);
        return {begin, spacing_ == 0 ? start_of(index + 1) : begin + copy_dots_};
    }

private:
    double copies_;
    int copy_dots_;
    double start_;
    double spacing_;
    double size_;
    Range extent_;
};

} // namespace

bool is_single_copy(const CopyAxis& axis)
{
    return axis.copies == 1 || axis.copies == 0;
}

CopyGrid copy_grid(const CopyAxis& across_axis, const CopyAxis& down_axis, Area first, int mode, int dpi)
{
    const int copy_width = first.columns.size();
    const int copy_height = first.rows.size();
    CopyGrid grid{.copy_width = copy_width, .copy_height = copy_height};
    if (first.empty())
        return grid;
    if (is_single_copy(across_axis) && is_single_copy(down_axis)) {
        grid.extent = first;
        grid.stamps = {{first, first.columns.begin, first.rows.begin}};
        return grid;
    }
    const TileAxis across(across_axis, copy_width, dpi);
    const TileAxis down(down_axis, copy_height, dpi);
    const bool half_drop = mode == static_cast<int>(CopyShift::HalfDrop);
    const bool slide = mode == static_cast<int>(CopyShift::Slide);
    grid.copy_width = across.copy_dots();
    grid.copy_height = down.copy_dots();
    grid.extent = {across.extent(), down.extent()};
    for (int row = 0; row < down.count(half_drop); ++row) {
        for (int column = 0; column < across.count(slide); ++column) {
            const Area whole{across.copy(column, slide && row % 2 == 1), down.copy(row, half_drop && column % 2 == 1)};
            const Area box{intersection(whole.columns, grid.extent.columns),
                           intersection(whole.rows, grid.extent.rows)};
            if (!box.empty())
                grid.stamps.push_back({box, whole.columns.begin, whole.rows.begin});
        }
    }
    return grid;
}

int printed_copy_count(const CopyAxis& across, const CopyAxis& down, Area first, int mode, int dpi)
{
    return static_cast<int>(copy_grid(across, down, first, mode, dpi).stamps.size());
}

} // namespace ov::imaging
