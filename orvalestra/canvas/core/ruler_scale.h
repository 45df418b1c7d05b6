// What a ruler draws, as numbers: the step between its major ticks at the current zoom, where the ticks and labels
// of one page stand, the shaded margins, and the page grid that a drag on the rulers' corner chooses. View pixels.
#pragma once

#include <vector>

namespace ov::app {

struct RulerScale {
    /// Pixels between two major ticks.
    double step = 60;
    /// Display units between two major ticks.
    int unitsPerStep = 1;
    /// A label every stride / 2 major ticks when 4 or more, else at every major tick.
    int labelStride = 1;

    bool operator==(const RulerScale&) const = default;
};

/// Labels stand at least this far apart.
inline constexpr double kMinLabelSpacing = 45;

/// The scale at `pixels_per_unit` of the display unit: steps of whole powers of two units below one pixel a unit.
RulerScale ScaleFor(double pixels_per_unit);

/// What the main window hands a ruler.
struct RulerGeometry {
    /// Where each page's cell begins along the ruler.
    std::vector<double> pageStarts{0};
    double pageLength = 1;
    /// Negative where the cell reaches before (after) the paper.
    double leadingMargin = 0;
    double trailingMargin = 0;
};

struct RulerLabel {
    int value = 0;
    /// The label ends 1.3 pixels before this point on a horizontal ruler.
    double at = 0;

    bool operator==(const RulerLabel&) const = default;
};

struct RulerSpan {
    double start = 0;
    double length = 0;

    bool operator==(const RulerSpan&) const = default;
};

/// The marks of one page. Major ticks run from a quarter of the thickness, half ticks from a half and quarter
/// ticks from three quarters, to the far edge.
struct RulerPageMarks {
    std::vector<double> major;
    std::vector<double> half;
    std::vector<double> quarter;
    std::vector<RulerLabel> labels;
    RulerSpan leadingShade;
    RulerSpan trailingShade;
};

/// The marks of page `page` on a ruler `thickness` pixels thick whose font's lines are `line_height` high: minor
/// ticks only where their spacing exceeds it. A vertical ruler truncates to whole pixels and ends a step earlier.
RulerPageMarks PageMarks(const RulerGeometry& geometry, int page, const RulerScale& scale, double thickness,
                         double line_height, bool vertical);

/// The pages-layout popup of the rulers' corner: 56 x 72 pixels a page.
struct FillerGrid {
    int columns = 1;
    int rows = 1;
    bool columnMajor = true;
    int width = 56;
    int height = 72;

    bool operator==(const FillerGrid&) const = default;
};

inline constexpr int kFillerCellWidth = 56;
inline constexpr int kFillerCellHeight = 72;

/// The grid for a drag of `dx`, `dy` pixels from the press point: a cell more with every cell's size, two columns
/// in book mode, and growing the way it is nearer to being outgrown. Each side stays between 1 and 255, whichever
/// way the pointer went.
FillerGrid GridFromDrag(int dx, int dy, bool book_mode);

} // namespace ov::app
