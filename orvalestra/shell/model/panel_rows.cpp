/*
 * Converts between table rows, expansion bits and content items by walking kPanelRows, so
 * inserting or moving a titled or group row changes what the bits of stored states mean.
 */
#include "shell/model/panel_rows.h"

#include <algorithm>

namespace ov::app {

std::vector<int> StateRows()
{
    std::vector<int> rows;
    for (int row = 0; row < kPanelRowCount; ++row)
        if (!kPanelRows[static_cast<std::size_t>(row)].IsContent())
            rows.push_back(row);
    return rows;
}

bool RowExpanded(std::uint32_t states, int row)
{
    const std::vector<int> rows = StateRows();
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (at == rows.end())
        return false;
    // Row 7 is the fifth entry of StateRows (0, 2, 4, 6, 7), so its state is bit 4.
    return (states >> (at - rows.begin())) & 1u;
}

std::uint32_t ItemStates(const std::array<bool, kPanelRowCount>& expanded)
{
    std::uint32_t states = 0;
    const std::vector<int> rows = StateRows();
    for (std::size_t bit = 0; bit < rows.size(); ++bit)
        if (expanded[static_cast<std::size_t>(rows[bit])])
            states |= 1u << bit;
    return states;
}

int ContentRowOf(PanelItem item)
{
    int seen = 0;
    // `seen` grows on content rows only, since && stops before it on the others: item 3 passes
    // rows 1, 3 and 5 and gives row 8.
    for (int row = 0; row < kPanelRowCount; ++row)
        if (kPanelRows[static_cast<std::size_t>(row)].IsContent() && seen++ == static_cast<int>(item))
            return row;
    return -1;
}

} // namespace ov::app
