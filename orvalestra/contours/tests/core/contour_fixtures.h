// Contour sets that the tests of the contour code share.
#pragma once

#include "contours/core/contour_geometry.h"

#include <initializer_list>
#include <vector>

namespace ov::app::test {

/// A closed polyline through the points, each with its bulge.
inline ContourPolyline polyline(std::initializer_list<ContourVertex> points, std::int32_t id = 0)
{
    ContourPolyline line{.vertices = points, .id = id};
    line.vertices.push_back(line.vertices.front());
    line.vertices.back().bulge = 0;
    return line;
}

/// A square turning counterclockwise, from (x, y) upward and rightward.
inline ContourPolyline square(float x, float y, float side, std::int32_t id = 0)
{
    return polyline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, id);
}

/// A square with two arcs, one bulging out and one in, in a reference picture of 400 × 300.
inline CContourSet arc_set()
{
    CContourSet set;
    set.RefWidth = 400;
    set.RefHeight = 300;
    BuildContourSet({polyline({{100, 50, 0.5f}, {300, 50}, {300, 250, -0.25f}, {100, 250}})}, kKeepInteriors, set);
    return set;
}

/// The ids of the set's entries, in order.
inline std::vector<std::int32_t> ids(const CContourSet& set)
{
    std::vector<std::int32_t> out;
    for (const CContourEntry& e : set.entries)
        out.push_back(e.id);
    return out;
}

} // namespace ov::app::test
