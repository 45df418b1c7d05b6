/*
 * Converts the lengths of regions and tiles to inches in place and compares region geometry pair
 * by pair. The record does not note its unit, so a second conversion from centimetres would divide
 * again.
 */
#include "shell/core/units.h"

#include <cmath>
#include <initializer_list>

namespace ov::app {
namespace {

bool pair_differs(double a1, double a2, double b1, double b2)
{
    // One differing value is enough. With the tolerance of 0.005, 1.000 and 1.004 count as equal,
    // 1.000 and 1.006 do not.
    return std::abs(a1 - b1) >= kGeometryTolerance || std::abs(a2 - b2) >= kGeometryTolerance;
}

} // namespace

void ConvertGeometryToInches(CRegionGeometry& geometry, DisplayUnit unit)
{
    for (double* length : {&geometry.x, &geometry.y, &geometry.width, &geometry.height})
        *length = UserUnitsToInches(*length, unit);
}

void ConvertTileGeometryToInches(CStepAndRepeatState& state, DisplayUnit unit)
{
    for (double* length : {&state.width, &state.height, &state.spacing_x, &state.spacing_y})
        *length = UserUnitsToInches(*length, unit);
}

bool PositionPairDiffers(const CRegionGeometry& a, const CRegionGeometry& b)
{
    return pair_differs(a.x, a.y, b.x, b.y);
}

bool SizePairDiffers(const CRegionGeometry& a, const CRegionGeometry& b)
{
    return pair_differs(a.width, a.height, b.width, b.height);
}

bool ScalePairDiffers(const CRegionGeometry& a, const CRegionGeometry& b)
{
    return pair_differs(a.scale_x, a.scale_y, b.scale_x, b.scale_y);
}

} // namespace ov::app
