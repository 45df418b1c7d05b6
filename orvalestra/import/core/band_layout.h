// How a page is cut into one horizontal band per page server, so that the servers finish at about the same time.
#pragma once

#include <span>
#include <vector>

namespace ov::app {

/// Rows of a page, both included, counted from 0 at its top.
struct BandRows {
    int first = 0;
    int last = 0;

    int rows() const { return last - first + 1; }
    bool operator==(const BandRows&) const = default;
};

/// What one band of the last rendering of a page cost.
struct BandCost {
    int rows = 1;
    /// In the server's unit, above 0.
    int time = 1;
};

/// Cuts `height` rows in the proportions of `shares`. Every band but the last has at least one row; the last ends
/// at the page's last row.
std::vector<BandRows> cut_bands(int height, std::span<const double> shares);

/// Shares that give every band the same time, at the speeds that the bands of the last rendering showed, which lay
/// on the page in this order. Equal shares when no such cut is found.
std::vector<double> balanced_shares(std::span<const BandCost> last);

} // namespace ov::app
