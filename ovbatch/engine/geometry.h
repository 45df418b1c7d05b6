// Areas of pixels, and the eight ways in which a picture can be turned and mirrored.
#pragma once

#include "imaging/orientation.h"
#include "imaging/raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ov::engine {

using imaging::Area;
using imaging::Orientation;
using imaging::Range;
using imaging::Size;

inline Size size_of(Area area)
{
    return {area.columns.size(), area.rows.size()};
}

inline std::size_t pixel_count(Area area)
{
    return area.empty() ? 0 : static_cast<std::size_t>(area.columns.size()) * area.rows.size();
}

inline Range intersection(Range a, Range b)
{
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

inline Area intersection(Area a, Area b)
{
    return {intersection(a.columns, b.columns), intersection(a.rows, b.rows)};
}

/// The smallest area that holds both.
Area enclosing(Area a, Area b);

inline Range shifted(Range range, int by)
{
    return {range.begin + by, range.end + by};
}

inline Area shifted(Area area, int right, int down)
{
    return {shifted(area.columns, right), shifted(area.rows, down)};
}

/// Where a range lies once the stretch from 0 to `length` is turned round.
inline Range mirrored(Range range, int length)
{
    return {length - range.end, length - range.begin};
}

/// The nearest whole dot, halves upward.
inline int to_dots(double inches, double dpi)
{
    return static_cast<int>(std::floor(inches * dpi + 0.5));
}

/// Counter-clockwise quarter turns, then the mirror that a job's flip letter names.
Orientation orientation_of(int quarter_turns, std::optional<char> flip);

} // namespace ov::engine
