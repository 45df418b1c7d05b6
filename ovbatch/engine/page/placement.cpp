#include "ovbatch/engine/page/placement.h"

namespace ov::engine {
namespace {

enum TileMode { kHalfDrop = 1, kSlide = 2 };

/// The size of a copy and the spacing are written with three decimals.
constexpr double kWrittenPrecisionIn = 0.0005;

/// Step and repeat along one axis, in dots.
class TileAxis {
public:
    TileAxis(const JobTileAxis& axis, int copy_dots, int dpi)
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
    static int nearest(double dots)
    {
        constexpr double kFarOffThePage = 1 << 28;
        return to_dots(std::clamp(dots, -kFarOffThePage, kFarOffThePage), 1);
    }

    double copies_;
    int copy_dots_;
    double start_;
    double spacing_;
    double size_;
    Range extent_;
};

bool is_single(const JobTileAxis& axis)
{
    return axis.copies == 1 || axis.copies == 0;
}

void step_and_repeat(const JobPlacement& wanted, Size copy, int dpi, Placement& placement)
{
    const TileAxis across(wanted.across, copy.width, dpi);
    const TileAxis down(wanted.down, copy.height, dpi);
    const bool half_drop = wanted.tile_mode == kHalfDrop;
    const bool slide = wanted.tile_mode == kSlide;
    placement.picture = {across.copy_dots(), down.copy_dots()};
    placement.extent = {across.extent(), down.extent()};
    for (int row = 0; row < down.count(half_drop); ++row) {
        for (int column = 0; column < across.count(slide); ++column) {
            const Area whole{across.copy(column, slide && row % 2 == 1), down.copy(row, half_drop && column % 2 == 1)};
            if (const Area box = intersection(whole, placement.extent); !box.empty())
                placement.stamps.push_back({box, whole.columns.begin, whole.rows.begin});
        }
    }
}

/// The stretch that the picture takes of a wrap's length.
Range inside_wrap(int length, float depth)
{
    const double fraction = std::max(depth, 0.0f);
    const int size = std::max(to_dots(length / (1 + 2 * fraction), 1), 1);
    const int margin = to_dots(size * fraction, 1);
    return {margin, margin + size};
}

void wrap_around(std::array<float, 2> depth, Placement& placement)
{
    const Area inner{inside_wrap(placement.picture.width, depth[0]), inside_wrap(placement.picture.height, depth[1])};
    placement.picture = size_of(inner);
    for (Stamp& stamp : placement.stamps) {
        stamp.left += inner.columns.begin;
        stamp.top += inner.rows.begin;
    }
}

} // namespace

Placement place(const JobPlacement& wanted, Size natural, const GalleryWrap& wrap, int dpi)
{
    const JobBox& position = wanted.position;
    const Size copy{position.width == JobBox::kNaturalSize ? natural.width : position.width,
                    position.height == JobBox::kNaturalSize ? natural.height : position.height};
    Placement placement{.picture = copy};
    if (copy.area().empty())
        return placement;
    if (is_single(wanted.across) && is_single(wanted.down)) {
        placement.extent = shifted(copy.area(), position.left, position.top);
        placement.stamps = {{placement.extent, position.left, position.top}};
    } else {
        step_and_repeat(wanted, copy, dpi, placement);
    }
    if (wrap)
        wrap_around(*wrap, placement);
    return placement;
}

std::vector<Reflection> reflections(Range page, int start, int length)
{
    std::vector<Reflection> stretches;
    for (int at = page.begin; at < page.end; at = stretches.back().page.end) {
        const int repeat = static_cast<int>(std::floor(static_cast<double>(at - start) / length));
        const int repeat_start = start + repeat * length;
        const Range stretch{at, std::min(page.end, repeat_start + length)};
        const Range within = shifted(stretch, -repeat_start);
        const bool reversed = repeat % 2 != 0;
        stretches.push_back({stretch, reversed ? mirrored(within, length) : within, reversed});
    }
    return stretches;
}

Area Placement::shown_in(Area page_area) const
{
    Area shown;
    for (const Stamp& stamp : stamps) {
        const Area visible = intersection(stamp.box, page_area);
        if (visible.empty())
            continue;
        const Area wanted = shifted(visible, -stamp.left, -stamp.top);
        if (!picture.area().contains(wanted))
            return picture.area();
        shown = enclosing(shown, wanted);
    }
    return shown;
}

} // namespace ov::engine
