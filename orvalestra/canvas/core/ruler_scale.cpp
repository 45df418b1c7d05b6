#include "canvas/core/ruler_scale.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr int kMaxGridSide = 255;
constexpr int kMaxUnitsPerStep = 1 << 24;

double Neg(double margin)
{
    return margin < 0 ? -margin : 0.0;
}

double Pos(double margin)
{
    return margin > 0 ? margin : 0.0;
}

} // namespace

RulerScale ScaleFor(double s)
{
    RulerScale scale;
    if (!(s > 0))
        return scale;
    // Far below a pixel a unit the ruler shows nothing useful; the cap keeps the count of units whole.
    while (s < 1 && scale.unitsPerStep < kMaxUnitsPerStep) {
        s *= 2;
        scale.unitsPerStep *= 2;
    }
    scale.step = std::max(s, 1.0);
    if (scale.step < kMinLabelSpacing) {
        int k = 2;
        while (k * scale.step < kMinLabelSpacing)
            k *= 2;
        scale.labelStride = k;
    }
    return scale;
}

RulerPageMarks PageMarks(const RulerGeometry& g, int page, const RulerScale& scale, double thickness,
                         double line_height, bool vertical)
{
    RulerPageMarks marks;
    if (page < 0 || page >= static_cast<int>(g.pageStarts.size()) || !(scale.step > 0))
        return marks;
    const double start = g.pageStarts[static_cast<std::size_t>(page)];
    const double m1 = g.leadingMargin;
    const double m2 = g.trailingMargin;
    const double full = g.pageLength + Neg(m1) + Neg(m2);
    const double printable = g.pageLength - Pos(m1) - Pos(m2);
    const double zero = start + Neg(m1);
    const double end = start + full;
    const double step = scale.step;
    const auto at = [&](double x) { return vertical ? std::trunc(x) : x; };

    for (int i = 0;; ++i) {
        const double x = zero + i * step;
        const bool labelled = (2 * i) % scale.labelStride == 0;
        if (scale.labelStride < 4 || labelled)
            marks.major.push_back(at(x));
        if (labelled && i * scale.unitsPerStep != 0)
            marks.labels.push_back({i * scale.unitsPerStep, at(x)});
        if (step / 4 > line_height) {
            for (const double q : {x + step / 4, x + 3 * step / 4})
                if (q < end)
                    marks.quarter.push_back(at(q));
        }
        if (step / 2 > line_height && x + step / 2 < end)
            marks.half.push_back(at(x + step / 2));
        const bool more =
            vertical ? zero + (i + 1) * step < end - step / 4 : x + step / 2 + thickness / 2 < end - step / 4;
        if (!more)
            break;
    }

    marks.leadingShade = {start, std::abs(m1)};
    const bool next = page + 1 < static_cast<int>(g.pageStarts.size());
    const double trailing_start =
        next ? g.pageStarts[static_cast<std::size_t>(page) + 1] - std::abs(m2) + 1 : start + std::abs(m1) + printable;
    marks.trailingShade = {trailing_start, std::abs(m2)};
    return marks;
}

FillerGrid GridFromDrag(int dx, int dy, bool book_mode)
{
    FillerGrid grid;
    const auto cells = [](long long travel, int cell) {
        return static_cast<int>(std::clamp((travel + cell) / cell, 1LL, static_cast<long long>(kMaxGridSide)));
    };
    grid.columns = book_mode ? 2 : cells(dx, kFillerCellWidth);
    grid.rows = cells(dy, kFillerCellHeight);
    grid.width = grid.columns * kFillerCellWidth;
    grid.height = grid.rows * kFillerCellHeight;
    grid.columnMajor = !book_mode && grid.width - static_cast<long long>(dx) < grid.height - static_cast<long long>(dy);
    return grid;
}

} // namespace ov::app
