#include "ovbatch/engine/pictures/screen.h"

#include <numbers>
#include <numeric>

namespace ov::engine {
namespace {

constexpr int kCellSide = 256;
constexpr int kCellPlaces = kCellSide * kCellSide;

/// Places with lower values turn black first. `x` and `y` run from 0 at the cell's centre to 1 at its sides.
double spot(DotShape shape, double x, double y)
{
    constexpr double kEllipseAspect = 0.75;
    const double near_centre = x * x + y * y;
    switch (shape) {
    case DotShape::Square:
        return std::max(x, y);
    case DotShape::Line:
        // Within a line the ends turn black last, which gives finer steps than its width alone.
        return y + x / kCellSide;
    case DotShape::Ellipse:
        // The dots join along one axis before they do along the other, which softens the jump in tone.
        return -kEllipseAspect * std::cos(std::numbers::pi * x) - std::cos(std::numbers::pi * y);
    case DotShape::Round:
        break;
    }
    // Black discs up to the chequerboard at half coverage, white discs from there on.
    return x + y <= 1 ? near_centre : 2 - ((1 - x) * (1 - x) + (1 - y) * (1 - y));
}

/// Each place's rank as a threshold, so that coverage is in proportion to the ink whatever the shape.
std::vector<std::uint16_t> ranked_cell(DotShape shape)
{
    const auto from_centre = [](int index) { return std::abs((2 * index + 1.0) / kCellSide - 1); };
    std::vector<double> values(kCellPlaces);
    for (int place = 0; place < kCellPlaces; ++place)
        values[place] = spot(shape, from_centre(place % kCellSide), from_centre(place / kCellSide));
    std::vector<int> order(kCellPlaces);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });

    std::vector<std::uint16_t> thresholds(kCellPlaces);
    for (int rank = 0; rank < kCellPlaces; ++rank)
        thresholds[order[rank]] = static_cast<std::uint16_t>(std::min(rank, UINT16_MAX - 1));
    return thresholds;
}

/// The nearest integer below. Unlike std::floor it needs no call on any processor.
std::int64_t rounded_down(double value)
{
    const auto truncated = static_cast<std::int64_t>(value);
    return truncated - (value < static_cast<double>(truncated));
}

/// From -0.5 to 0.5, the same within a cell and evenly spread over the cells.
double cell_offset(std::int64_t column, std::int64_t row, std::uint32_t column_step, std::uint32_t row_step)
{
    const std::uint32_t phase =
        static_cast<std::uint32_t>(column) * column_step + static_cast<std::uint32_t>(row) * row_step;
    return phase / 0x1p32 - 0.5;
}

} // namespace

DotShape dot_shape(int code)
{
    constexpr std::pair<int, DotShape> kCodes[] = {{3, DotShape::Square}, {9, DotShape::Ellipse}, {13, DotShape::Line}};
    for (const auto& [known, shape] : kCodes)
        if (code == known)
            return shape;
    return DotShape::Round;
}

Screen::Screen(const ScreenSettings& settings)
    : cosine_(settings.lines_per_dot * std::cos(settings.angle_degrees * std::numbers::pi / 180)),
      sine_(settings.lines_per_dot * std::sin(settings.angle_degrees * std::numbers::pi / 180)),
      thresholds_(ranked_cell(settings.shape))
{
}

bool Screen::is_inked(int x, int y, std::uint16_t ink) const
{
    if (ink == 0 || ink == UINT16_MAX)
        return ink != 0;
    // Rows run down the page, so a counter-clockwise turn takes the first axis towards the lower row numbers.
    const auto along = [&](double right, double down) { return right * cosine_ - down * sine_; };
    const auto across = [&](double right, double down) { return right * sine_ + down * cosine_; };
    const std::int64_t column = rounded_down(along(x + 0.5, y + 0.5));
    const std::int64_t row = rounded_down(across(x + 0.5, y + 0.5));

    // Where the screen fits the printer's grid, every cell would meet the same few places and round the same way:
    // half coverage could come out as a third. So each cell looks at another point of its dots. The steps are the
    // fractions of the roots of 2, 3, 5 and 7.
    const double right = x + 0.5 + cell_offset(column, row, 0x6A09E667, 0xBB67AE85);
    const double down = y + 0.5 + cell_offset(column, row, 0x3C6EF372, 0xA54FF53A);
    const auto place = [](double cells) { return rounded_down(cells * kCellSide) & (kCellSide - 1); };
    return ink > thresholds_[place(across(right, down)) * kCellSide + place(along(right, down))];
}

} // namespace ov::engine
