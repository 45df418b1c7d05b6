/*
 * Samples curves or broken lines at evenly spaced points and has `spline_curve_table` widen them
 * into tables with an entry for each ink amount. `neutral_removal` comes first, as
 * `make_hue_ucr_tables` falls back on its tables where only the largest colour has a chain. The
 * two transfer tables are computed entry by entry instead.
 */
#include "gateways/ink/colour/black_removal.h"

#include "numerics/lightness.h"
#include "numerics/rounding.h"
#include "numerics/smoothing.h"
#include "numerics/spline.h"

#include <algorithm>

namespace ov::ink {

namespace {

constexpr int kLastKnot = 51;
constexpr int kKnotSpacing = kFullInk / kLastKnot;
constexpr int kKnotSmoothingWidth = 7;

using Knots = std::array<std::uint16_t, kLastKnot + 1>;

Knots smooth_knots(Chain chain, bool whole_levels)
{
    std::vector<float> x;
    std::vector<float> y;
    for (const ChainPoint& point : chain) {
        x.push_back(point.light);
        y.push_back(point.level);
    }
    Knots knots;
    for (int knot = 0; knot <= kLastKnot; ++knot) {
        // Knots count up with gray while `light` counts down, so knot 0 reads the chain at 1 and
        // the last knot at 0.
        const double level = numerics::spline_eval(x, y, {}, static_cast<double>(kLastKnot - knot) / kLastKnot);
        knots[knot] = numerics::round_to_u16((whole_levels ? std::floor(level + 0.5) : level) * kByteToWord);
    }
    numerics::box_smooth_u16(knots, kKnotSmoothingWidth);
    return knots;
}

/// No more can be removed than is there.
Table at_most_its_index(Table table)
{
    // This follows the spline because limits on its points would not bound the entries between
    // them.
    for (int i = 0; i <= kFullInk; ++i)
        table[i] = static_cast<std::uint16_t>(std::min<int>(table[i], i));
    return table;
}

} // namespace

BlackRemoval neutral_removal(const BlackCurves& curves, BlackStart start)
{
    Curve removed;
    int first_removal = 0;
    for (int point = 0; point < kCurvePoints; ++point) {
        removed[point] = static_cast<std::uint16_t>(std::max(point * kByteToWord - curves.remaining[point], 0));
        // Zero stands for not found yet. If nothing is removed, only entry 0 is cleared below.
        if (first_removal == 0 && removed[point] != 0)
            first_removal = point * kByteToWord;
    }
    BlackRemoval tables{at_most_its_index(spline_curve_table(removed)), spline_curve_table(curves.black)};
    if (start == BlackStart::WithRemoval) {
        std::fill_n(tables.removal.begin(), first_removal + 1, 0);
        std::fill_n(tables.black.begin(), first_removal + 1, 0);
    }
    return tables;
}

SaturatedRemoval make_hue_ucr_tables(const RemovalChains& chains, const BlackRemoval& neutral)
{
    Knots largest = smooth_knots(chains.largest, chains.whole_levels);
    // A fully saturated colour has its largest at full ink, so the loss is counted from there. The
    // smallest's loss is counted from the table index, which is its amount.
    for (std::uint16_t& knot : largest)
        knot = static_cast<std::uint16_t>(kFullInk - knot);
    if (chains.smallest.empty())
        return {spline_curve_table(largest), neutral.removal, neutral.black};

    Knots smallest = smooth_knots(chains.smallest, chains.whole_levels);
    for (int knot = 0; knot <= kLastKnot; ++knot)
        smallest[knot] = static_cast<std::uint16_t>(std::max(knot * kKnotSpacing - smallest[knot], 0));
    return {spline_curve_table(largest), at_most_its_index(spline_curve_table(smallest)),
            spline_curve_table(smooth_knots(chains.black, chains.whole_levels))};
}

Table make_plain_transfer()
{
    return make_table([](int sample) { return kFullInk - sample; });
}

Table make_density_transfer(double max_density)
{
    // Sample 0 gets this lightness and so comes out as full ink; a full sample has luminance 1 and
    // density 0. `max_density` must be above 0, as it divides.
    const double darkest = numerics::lstar_from_y(std::pow(10, -max_density));
    return make_table([=](int sample) {
        const double luminance = numerics::y_from_lstar(darkest + (1 - darkest) * sample / kFullInk);
        return -std::log10(luminance) * kFullInk / max_density;
    });
}

} // namespace ov::ink
