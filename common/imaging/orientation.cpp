/*
 * Converts areas and crops between a picture as shown and its source, for each mix of
 * transposition and mirrors. Going to the source undoes the mirrors first and then exchanges the
 * axes; going to the result runs the other way round. Pixel areas and fractional crops follow the
 * same order, and only crop_window rounds.
 */
#include "imaging/orientation.h"

#include <cmath>

namespace ov::imaging {
namespace {

// Mirroring twice gives the range back: 2 to 5 of length 10 becomes 5 to 8, and then 2 to 5 again.
Range mirrored(Range range, int length)
{
    return {length - range.end, length - range.begin};
}

// `size` is that of the turned result, since mirrors act after the transposition.
Area with_mirrors(const Orientation& orientation, Area area, Size size)
{
    return {orientation.mirror_x ? mirrored(area.columns, size.width) : area.columns,
            orientation.mirror_y ? mirrored(area.rows, size.height) : area.rows};
}

Area with_transposition(const Orientation& orientation, Area area)
{
    return orientation.transposed ? Area{area.rows, area.columns} : area;
}

/// The same steps as on pixel areas, on fractions: mirrors in the result, then the exchange of the axes.
CropFractions source_fractions(CropFractions shown, Orientation orientation)
{
    if (orientation.mirror_x)
        shown.left = 1.0 - shown.left - shown.width;
    if (orientation.mirror_y)
        shown.top = 1.0 - shown.top - shown.height;
    if (orientation.transposed)
        return {shown.top, shown.left, shown.height, shown.width};
    return shown;
}

// Unlike std::round, this takes halves upward below zero too: -2.5 gives -2, not -3.
int nearest(double pixels)
{
    return static_cast<int>(std::floor(pixels + 0.5));
}

} // namespace

Orientation Orientation::turned(int quarter_turns, bool mirror_x, bool mirror_y)
{
    constexpr Orientation kTurns[] = {
        {},
        {.transposed = true, .mirror_y = true},
        {.mirror_x = true, .mirror_y = true},
        {.transposed = true, .mirror_x = true},
    };
    // The mask wraps turns in both directions: 5 counts as 1, and -1 as 3.
    Orientation orientation = kTurns[quarter_turns & 3];
    // Exclusive or, because a second mirror on the same axis cancels the first.
    orientation.mirror_x ^= mirror_x;
    orientation.mirror_y ^= mirror_y;
    return orientation;
}

Area Orientation::source_of(Area area, Size size) const
{
    return with_transposition(*this, with_mirrors(*this, area, size));
}

Area Orientation::result_of(Area area, Size size) const
{
    return with_mirrors(*this, with_transposition(*this, area), applied_to(size));
}

Area crop_window(const CropFractions& crop, Orientation orientation, Size source, CropSpan span)
{
    // The span is cut out before the orientation is undone, as it runs along the width that the
    // user sees; in a transposed source it becomes a stretch of rows.
    const CropFractions shown{crop.left + span.begin * crop.width, crop.top, span.width * crop.width, crop.height};
    const CropFractions in_source = source_fractions(shown, orientation);
    const int left = nearest(in_source.left * source.width);
    const int top = nearest(in_source.top * source.height);
    // The size is rounded apart from the position: left 10.4 and width 20.3 give 10 to 30, though
    // the right edge at 30.7 would round to 31.
    return {{left, left + nearest(in_source.width * source.width)},
            {top, top + nearest(in_source.height * source.height)}};
}

CropFractions crop_fractions_of(Area window, Orientation orientation, Size source)
{
    const Area shown = orientation.result_of(window, source);
    const Size result = orientation.applied_to(source);
    // `source` needs a width and a height above zero for these divisions.
    return {static_cast<double>(shown.columns.begin) / result.width,
            static_cast<double>(shown.rows.begin) / result.height,
            static_cast<double>(shown.columns.size()) / result.width,
            static_cast<double>(shown.rows.size()) / result.height};
}

} // namespace ov::imaging
