#include "gateways/ink/screen/stylus_screens.h"

#include "gateways/ink/inks.h"

#include <array>

namespace ov::ink {

namespace {

struct Geometry {
    const ThresholdArray* array;
    bool transposed;
    int column_pad;
    int row_pad;
};

/// In the order of StylusTile.
constexpr Geometry kGeometries[] = {
    {.array = &kScreenA, .transposed = false, .column_pad = 2, .row_pad = 2},
    {.array = &kScreenC, .transposed = false, .column_pad = 6, .row_pad = 2},
    {.array = &kScreenB, .transposed = false, .column_pad = 3, .row_pad = 2},
    {.array = &kScreenC, .transposed = true, .column_pad = 2, .row_pad = 6},
};

/// In eighths of the tile.
struct Place {
    int down;
    int across;
};

/// In the order of Ink. The extra inks keep to the columns of the basic ones, which saves the screen tables.
constexpr Place kPlaces[kMaxInks] = {{0, 4}, {4, 0}, {4, 4}, {0, 0}, {2, 4}, {2, 0}, {6, 0}, {6, 4}, {3, 0}, {3, 4}};

/// For each ink, whether it is moved on by the pad.
struct Pads {
    std::array<bool, kMaxInks> row;
    std::array<bool, kMaxInks> column;
};

/// In the order of StylusShifts.
constexpr Pads kPads[] = {
    {.row = {0, 1, 1, 0, 0, 1}, .column = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1}},
    {.row = {0, 1, 0, 0, 0, 1}, .column = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1}},
    {.row = {0, 1, 1, 0, 1, 1}, .column = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1}},
    {.row = {0, 0, 0, 0, 1, 1}, .column = {1, 1, 1, 0, 0, 0}},
};

} // namespace

ScreenDesign stylus_screen(StylusTile tile, StylusShifts shifts, std::span<const DotRule> rules)
{
    const Geometry& geometry = kGeometries[static_cast<int>(tile)];
    const Pads& pads = kPads[static_cast<int>(shifts)];
    ScreenDesign design{.array = geometry.array, .transposed = geometry.transposed};
    for (std::size_t ink = 0; ink < rules.size(); ++ink)
        design.planes.push_back({
            .row_shift = kPlaces[ink].down * design.tile_rows() / 8 + pads.row[ink] * geometry.row_pad,
            .column_shift = kPlaces[ink].across * design.tile_columns() / 8 + pads.column[ink] * geometry.column_pad,
            .rule = rules[ink],
        });
    return design;
}

} // namespace ov::ink
