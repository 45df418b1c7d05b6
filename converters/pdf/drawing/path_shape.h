// Questions about the current path of a graphics state that are cheaper to answer than the path is to draw.
#pragma once

#include <array>
#include <optional>

class GfxState;

namespace ov::pdf {

/// Left, top, right and bottom on the bitmap, when the path is one upright rectangle.
std::optional<std::array<double, 4>> upright_rectangle(const GfxState& state);

/// Whether the path's stroke certainly lies above or below the rows of a bitmap. Most strokes miss a band, and Poppler
/// would work out their whole outline before it noticed.
bool stroke_misses_rows(const GfxState& state, int rows);

/// An upper bound for the repeats of the dash pattern along the path; 0 for a solid line.
double dash_count(GfxState& state);

} // namespace ov::pdf
