// Orders the cells of a tile so that the first n of them, for any n, are evenly spread without forming a pattern.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ov::ink {

struct BlueNoiseTile {
    int rows = 0;    ///< a power of two
    int columns = 0; ///< a power of two, at least 64
    /// A cell's height over its width on paper: dots are spread evenly there, not in the array.
    double aspect = 1;
    std::uint32_t seed = 0;
    /// Cells whose place in the order is given: rank to cell.
    std::map<int, int> fixed_cells;
};

/// The rank of each cell, row after row; every rank occurs once. The tile repeats without a seam.
std::vector<int> rank_cells(const BlueNoiseTile& tile);

} // namespace ov::ink
