// The page's size and margins in the one form they keep from the printer state to the job: the printer state gives
// them, the layout's pages hold them and the job writer takes them. The page is of the chosen size, and its margins
// come from the first source that has them, in this order: the property-list catalogue, the extended one, the Canon
// catalogue, the printer's own margins while the latex catalogue lists no media, the latex catalogue.
#pragma once

#include "canvas/core/page_grid.h"
#include "printing/model/media_choice.h"

#include <functional>

namespace ov::app {

class PrinterState;

struct LayoutPageSize {
    /// The page and the margins that the layout uses, inches.
    PageGeometry page;
    /// The margins as the printer and medium reported them.
    PageMarginsF printerMargins;

    /// The margins that the layout uses, left, top, right and bottom.
    PageMarginsF Margins() const { return {page.left, page.top, page.right, page.bottom}; }
    void SetMargins(const PageMarginsF& margins)
    {
        page.left = margins.left;
        page.top = margins.top;
        page.right = margins.right;
        page.bottom = margins.bottom;
    }

    bool operator==(const LayoutPageSize&) const = default;
};

/// Adjusts the margins (inches) after they were taken from the printer: the cutter's minimums.
using MarginAdjustment = std::function<void(float& left, float& top, float& right, float& bottom)>;

/// Letter size without margins when there is no printer or its margin table is empty.
LayoutPageSize PageSizeOf(const PrinterState* printer, const MarginAdjustment& adjust);

} // namespace ov::app
