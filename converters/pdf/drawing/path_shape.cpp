/*
 * Answers from the points of a graphics state's current path, without flattening or stroking it.
 * The rectangle and the row test work in bitmap pixels, while the dash count stays in user space,
 * where dashes are measured. Curves are not evaluated: the rectangle refuses them, and the other
 * two use their control points, which enclose the curve.
 */
#include "converters/pdf/drawing/path_shape.h"

#include <GfxState.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace ov::pdf {

std::optional<std::array<double, 4>> upright_rectangle(const GfxState& state)
{
    constexpr int kCorners = 4;
    const GfxPath& path = *state.getPath();
    if (path.getNumSubpaths() != 1 || path.getSubpath(0)->getNumPoints() != kCorners + 1)
        return std::nullopt;
    const GfxSubpath& outline = *path.getSubpath(0);
    std::array<double, kCorners + 1> x;
    std::array<double, kCorners + 1> y;
    for (int i = 0; i <= kCorners; ++i) {
        if (outline.getCurve(i))
            return std::nullopt;
        state.transform(outline.getX(i), outline.getY(i), &x[i], &y[i]);
    }
    // Compared exactly, so a slight skew is refused; the first edge may run along either axis.
    const bool level_first = y[0] == y[1] && x[1] == x[2] && y[2] == y[3] && x[3] == x[0];
    const bool plumb_first = x[0] == x[1] && y[1] == y[2] && x[2] == x[3] && y[3] == y[0];
    if (!(level_first || plumb_first) || x[4] != x[0] || y[4] != y[0] || x[0] == x[2] || y[0] == y[2])
        return std::nullopt;
    return std::array{std::min(x[0], x[2]), std::min(y[0], y[2]), std::max(x[0], x[2]), std::max(y[0], y[2])};
}

bool stroke_misses_rows(const GfxState& state, int rows)
{
    constexpr double kHairlinePx = 2;
    const double* m = state.getCTM();
    // Half the line width in vertical pixels, stretched for miters and square caps: width 4 at
    // scale 1 with miter limit 10 reaches 2 + 4 * 10 / 2 = 22.
    const double reach = kHairlinePx + std::abs(state.getLineWidth()) * std::hypot(m[1], m[3]) *
                                           std::max(state.getMiterLimit(), std::numbers::sqrt2) / 2;
    bool above = true;
    bool below = true;
    const GfxPath& path = *state.getPath();
    for (int i = 0; i < path.getNumSubpaths(); ++i) {
        const GfxSubpath& subpath = *path.getSubpath(i);
        for (int point = 0; point < subpath.getNumPoints(); ++point) {
            const double y = m[1] * subpath.getX(point) + m[3] * subpath.getY(point) + m[5];
            // Points on opposite sides clear both flags; an empty path keeps both and counts as a
            // miss.
            above = above && y < -reach;
            below = below && y > rows + reach;
        }
    }
    return above || below;
}

double dash_count(GfxState& state)
{
    double phase = 0;
    const std::vector<double>& dashes = state.getLineDash(&phase);
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    if (period <= 0)
        return 0;
    double length = 0;
    const GfxPath& path = *state.getPath();
    for (int i = 0; i < path.getNumSubpaths(); ++i) {
        const GfxSubpath& subpath = *path.getSubpath(i);
        // The control polygon is never shorter than its curve, which keeps the count an upper
        // bound.
        for (int end = 1; end < subpath.getNumPoints(); ++end)
            length += std::hypot(subpath.getX(end) - subpath.getX(end - 1), subpath.getY(end) - subpath.getY(end - 1));
    }
    return length / period;
}

} // namespace ov::pdf
