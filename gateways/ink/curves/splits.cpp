/*
 * Builds the tables that divide an amount of colour among dark and light inks: worked out for
 * 8-bit rasters, taken from profile curves for 16-bit ones, and laid out stretch by stretch for
 * the monochrome set. `end_ratio` measures how far a set of ink curves reaches, the kind of share
 * that `make_split_tables_8` takes to scale its split.
 */
#include "gateways/ink/curves/splits.h"

#include "numerics/rounding.h"
#include "numerics/smoothing.h"

#include <algorithm>
#include <cmath>

namespace ov::ink {

namespace {

/// The monochrome set's channels, from the lightest gray to black.
constexpr Ink kGrayOrder[] = {Yellow, Magenta, LightMagenta, Cyan, LightCyan, Black};

/// A stretch of the gray scale over which every ink runs straight.
struct GrayStretch {
    int length;
    double from[kBasicInks];
    double to[kBasicInks];
};

constexpr double kHeld = 50115;
// Columns follow `kGrayOrder`, and what is left out is 0. The lengths add up to 65536, one entry
// for each amount of gray, and each stretch starts from the values at which the one before ended,
// so a change must keep both.
constexpr GrayStretch kGrayStretches[] = {
    {11849, {}, {kFullInk}},
    {9070, {kFullInk}, {kHeld, kHeld}},
    {4514, {kHeld, kHeld}, {0, kHeld, kHeld}},
    {16276, {0, kHeld, kHeld}, {0, 0, kHeld, kHeld}},
    {10893, {0, 0, kHeld, kHeld}, {0, 0, 0, kHeld, kHeld}},
    {12934, {0, 0, 0, kHeld, kHeld}, {0, 0, 0, 0, 46260 * kHeld / kFullInk, kFullInk}},
};
constexpr int kGraySmoothingWidth = 21;

} // namespace

InkSplit make_split_tables_8(double ratio)
{
    const double light_peak = ratio * 49151;
    const double dark_alone = ratio * 32768;
    const int rise_end = static_cast<int>(std::lround(ratio * 20560));
    const int fall_end = static_cast<int>(std::lround(dark_alone));
    const auto handed_over = [=](int i) { return static_cast<double>(i - rise_end) / (fall_end - rise_end); };
    // With a ratio of 1, light ink climbs to 49151 at 20560 and is gone at 32768, from where dark
    // ink alone equals the amount. Half way between, at 26664, dark is 16384 and light about
    // 24576. A ratio of 0 makes both ramps empty, so nothing is divided by zero.
    return {
        .dark = make_table([=](int i) { return i < rise_end   ? 0
                                               : i < fall_end ? handed_over(i) * dark_alone
                                                              : i; }),
        .light = make_table([=](int i) {
            return i < rise_end ? i * light_peak / rise_end : i < fall_end ? (1 - handed_over(i)) * light_peak : 0;
        }),
    };
}

double end_ratio(const CmykCurves& curves)
{
    double highest = 0;
    for (const Curve& curve : curves)
        highest = std::max<double>(highest, curve.back());
    return highest / kFullInk;
}

InkSplit shrunk(const InkSplit& split, double ratio)
{
    const auto shrink = [ratio](const Table& table) {
        // With a ratio of 0.5, entry 20000 is half of the old entry 40000. Past the end, the index
        // is held at 65535, so the last value repeats. The ratio must be above 0, and an empty
        // table stays empty.
        const auto entry = [&](int i) { return ratio * table[numerics::round_to_u16(i / ratio)]; };
        return make_table(entry, static_cast<int>(table.size()));
    };
    return {shrink(split.dark), shrink(split.light), shrink(split.lightest)};
}

Splits make_split_tables_16(const SplitCurves& curves)
{
    // `lightest` and the whole black split stay empty, so black is not split here.
    return {.cyan = {spline_curve_table(curves.dark_cyan), spline_curve_table(curves.light_cyan)},
            .magenta = {spline_curve_table(curves.dark_magenta), spline_curve_table(curves.light_magenta)}};
}

InkTables make_grey_split_tables()
{
    InkTables tables(kBasicInks);
    for (int gray = 0; gray < kBasicInks; ++gray) {
        Table& table = tables[kGrayOrder[gray]];
        for (const GrayStretch& stretch : kGrayStretches)
            for (double i = 0; i < stretch.length; ++i)
                table.push_back(
                    numerics::round_to_u16(std::lerp(stretch.from[gray], stretch.to[gray], i / stretch.length)));
        // Rounds off the corners where two stretches meet.
        numerics::box_smooth_u16(table, kGraySmoothingWidth);
    }
    return tables;
}

} // namespace ov::ink
