// The description of a screen: one threshold array, which each plane reads at a shift of its own.
#pragma once

#include "gateways/ink/screen/dot_rule.h"
#include "gateways/ink/screen/threshold_array.h"

#include <vector>

namespace ov::ink {

struct PlaneScreen {
    int row_shift = 0;
    int column_shift = 0;
    DotRule rule;
};

struct ScreenDesign {
    const ThresholdArray* array = nullptr;
    bool transposed = false;
    /// All with the same number of dot sizes.
    std::vector<PlaneScreen> planes;

    int tile_rows() const { return transposed ? array->columns : array->rows; }
    int tile_columns() const { return transposed ? array->rows : array->columns; }

    int threshold(int row, int column) const { return transposed ? array->at(column, row) : array->at(row, column); }
};

} // namespace ov::ink
