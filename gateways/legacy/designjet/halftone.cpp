/*
 * Turns 16-bit ink values into dots of a few levels by adding a position-dependent threshold to
 * each. The constructor does the arithmetic once, into a matrix of thresholds and a table from sum
 * to level. `dither_row` then needs one addition and two lookups a dot, and changes no member.
 */
#include "gateways/legacy/designjet/halftone.h"

#include "gateways/ink/screen/threshold_array.h"

#include <cmath>

namespace ov::designjet {
namespace {

constexpr int kFullInk = 65535;
constexpr int kFineResolution = 1200;

struct TileGeometry {
    const ink::ThresholdArray& tile;
    int margin_across;
    int margin_down;
};

TileGeometry geometry_for(int resolution)
{
    if (resolution == kFineResolution)
        return {ink::kDesignJetFineScreen, 4, 2};
    return {ink::kDesignJetScreen, 2, 2};
}

} // namespace

// `levels` divides and must not be 0. The tile is taken as square, its column count serving for
// rows too.
Halftone::Halftone(int width, int levels, int resolution)
    : width_(width), plane_bytes_((static_cast<std::size_t>(width) + 7) / 8)
{
    const TileGeometry geometry = geometry_for(resolution);
    const ink::ThresholdArray& tile = geometry.tile;
    tile_ = tile.columns;
    const int half = tile_ / 2;
    const int quarter = tile_ / 4;
    const int across = geometry.margin_across;
    const int down = geometry.margin_down;
    // Cyan, magenta, yellow, black, light cyan, light magenta: rows, then columns.
    shifts_ = {{{0, half + across},
                {half + down, 0},
                {half - down, half + across},
                {0, 0},
                {quarter - down, half - across},
                {quarter + down, 0}}};

    // The level table: each level takes an equal share of the range.
    const float step = static_cast<float>(levels) * (1.0f / kFullInk);
    // One entry for each possible sum. With 2 levels there are 98303, and the largest sum is 65535
    // + 32767 = 98302, the last index.
    levels_.resize(static_cast<std::size_t>(std::ceil(static_cast<double>(kFullInk) / levels + kFullInk)));
    for (std::size_t s = 0; s < levels_.size(); ++s)
        levels_[s] = static_cast<std::uint8_t>(static_cast<float>(s) * step);

    // Thresholds run from the top of a level's share (at tile value 0) down to 0.
    const double top = static_cast<double>(kFullInk) / levels - 1;
    // With 2 levels `top` is 32766.5, so thresholds run from 32767 to 0. No ink then stays at
    // level 0 everywhere, and full ink reaches level 2 everywhere.
    const double per_unit = top / tile.top;
    // The largest shift is half a tile plus the margin, so a whole tile read from there still ends
    // inside the matrix. A larger shift needs a larger matrix.
    const int rows = tile_ * 3 / 2 + down;
    columns_ = tile_ * 3 / 2 + across;
    matrix_.resize(static_cast<std::size_t>(rows) * columns_);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns_; ++c)
            matrix_[static_cast<std::size_t>(r) * columns_ + c] =
                static_cast<std::uint16_t>(top - tile.at(r, c) * per_unit + 0.5);
}

void Halftone::dither_row(const ink::PlanarRow& inks, int row, ByteSpan planes) const
{
    const int p = row % tile_;
    for (int ink = 0; ink < kInks; ++ink) {
        const std::uint16_t* values = inks[ink].data();
        const std::uint16_t* matrix_row =
            &matrix_[static_cast<std::size_t>(p + shifts_[ink][0]) * columns_ + shifts_[ink][1]];
        std::uint8_t* low = &planes[2 * plane_bytes_ * ink];
        std::uint8_t* high = low + plane_bytes_;
        for (int run = 0; run < width_; run += tile_) {
            // Runs of a tile start at a multiple of 8, so a byte of the planes never spans two.
            const int end = std::min(width_, run + tile_);
            for (int x = run; x < end; x += 8) {
                // A width of 10 leaves 2 dots for the second byte; its other six bits stay 0.
                const int count = std::min(8, end - x);
                unsigned bits0 = 0;
                unsigned bits1 = 0;
                for (int k = 0; k < count; ++k) {
                    const unsigned level = levels_[values[x + k] + matrix_row[x + k - run]];
                    // The leftmost dot is the highest bit. Level 2 sets the high plane's bit
                    // alone, level 3 both.
                    bits0 |= (level & 1) << (7 - k);
                    bits1 |= (level >> 1) << (7 - k);
                }
                low[x >> 3] = static_cast<std::uint8_t>(bits0);
                high[x >> 3] = static_cast<std::uint8_t>(bits1);
            }
        }
    }
}

} // namespace ov::designjet
