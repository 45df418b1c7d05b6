/*
 * Turns the knots fitted to a gray chart into lookup tables for both directions. From gray to Lab,
 * curves through the knots are sampled at even distances. The way back first inverts the lightness
 * curve into a gray table and then reads both drives at those grays, so the drives depend on the
 * gray table being finished. The inversion stays on the paper side of the darkest point, because
 * beyond it a lightness could belong to two grays.
 */
#include "profilekit/gray/tables.h"

#include "numerics/brent.h"
#include "numerics/rounding.h"
#include "numerics/smoothing.h"
#include "numerics/spline.h"
#include "profilekit/gray/contrast_curve.h"

#include <cstdio>

namespace ov::profilekit {
namespace {

using numerics::round_to_u16;
using numerics::Spline;

// 65535 / 3855 is exactly 17, so the integer division loses nothing and entry i stands for sample
// 17 * i.
constexpr int kSamplesPerEntry = kFullScale / (kLightnessToGrayEntries - 1);
constexpr int kWhiteEntry = kLabWhite / kSamplesPerEntry;
constexpr int kSmoothingWidth = 137;
constexpr double kDarkestPointTolerance = 0.001;
constexpr double kInversionTolerance = 5e-6;
constexpr std::size_t kLCurveEntries = 256;

struct DarkestPoint {
    double gray;
    double l;
    bool is_last_knot;
};

/// More ink can come out lighter again, so the darkest print need not be the fullest.
DarkestPoint grayDarkestPoint(const GrayKnots& knots)
{
    const std::size_t lowest = std::min_element(knots.l.begin(), knots.l.end()) - knots.l.begin();
    if (lowest + 1 == knots.l.size())
        return {knots.gray.back(), knots.l.back(), true};
    // The lowest knot and its neighbours bracket the minimum, which may lie between knots. When
    // the paper itself is lowest it has no left neighbour and serves as the left end too.
    const numerics::Minimum minimum =
        numerics::find_minimum(Spline(knots.gray, knots.l), knots.gray[lowest == 0 ? 0 : lowest - 1],
                               knots.gray[lowest], knots.gray[lowest + 1], kDarkestPointTolerance);
    if (knots.l.back() < minimum.value)
        return {knots.gray.back(), knots.l.back(), false};
    return {minimum.position, minimum.value, false};
}

/// The gray that prints `wanted_l(entry)`, for entries from dark to light. Each search ends at the gray of the entry
/// before, so the table never rises.
template <class WantedL>
Table invert_lightness(const Spline& lightness, const DarkestPoint& darkest, int entries, WantedL wanted_l)
{
    Table table(entries);
    double gray = darkest.gray;
    for (int entry = 0; entry < entries; ++entry) {
        // A lightness darker than the print can reach is raised to the darkest one. The minimum
        // with `gray` keeps the table from rising even if the search overshoots its end by a
        // little. When the search fails, the entry repeats the gray of the one before.
        if (const auto found =
                lightness.position_of(std::max(darkest.l, wanted_l(entry)), 0, gray, kInversionTolerance))
            gray = std::max(0.0, std::min<double>(*found, gray));
        else
            std::fputs("Maximum number of iterations exceeded in get_inv_lut.\n", stderr);
        table[entry] = round_to_u16(gray);
    }
    return table;
}

Table values_at(const Spline& curve, const Table& grays)
{
    Table values;
    for (const std::uint16_t gray : grays)
        values.push_back(round_to_u16(curve(gray)));
    return values;
}

std::vector<Table> tables_by_intent(const GrayKnots& knots, icRenderingIntent intent, std::optional<float> contrast)
{
    DarkestPoint darkest = grayDarkestPoint(knots);
    // The target black is made one L* unit lighter, so L* 6 becomes 7 and the darkest entries ask
    // for slightly less than full gray. The search range still ends at the gray of the darkest
    // point.
    if (darkest.is_last_knot && darkest.l < kDeepBlack)
        darkest.l += kLabLightnessUnit;

    const bool perceptual = intent == icPerceptual;
    // Perceptual rendering squeezes the whole scale above the darkest print, while the other
    // intents keep lightness and clip. With a darkest L* of 20 and no contrast, the entry for L*
    // 50 asks for 20 + 0.5 * 80 = 60 perceptually and for 50 otherwise.
    const double black = perceptual ? darkest.l : 0;
    const ContrastCurve tone_curve(darkest.l / kLabWhite, contrast.value_or(0));
    const auto wanted_l = [&](int entry) {
        const double t = static_cast<double>(entry) / kWhiteEntry;
        return std::min<double>(kLabWhite, black + (perceptual && contrast ? tone_curve(t) : t) * (kLabWhite - black));
    };

    const auto polyline = [&](const std::vector<float>& values) {
        return Spline(knots.gray, values, Spline::Shape::Linear);
    };
    const auto smoothed = [](Table table) {
        numerics::smooth_curve(table, kSmoothingWidth);
        return table;
    };
    // The drives are read at the smoothed gray, not at the raw inversion, and are then smoothed
    // themselves.
    const Table gray = smoothed(invert_lightness(polyline(knots.l), darkest, kWhiteEntry + 1, wanted_l));
    std::vector<Table> tables{gray, smoothed(values_at(polyline(knots.row_drive), gray)),
                              smoothed(values_at(polyline(knots.column_drive), gray))};
    // Entries above white are filled with zeros. This comes after the smoothing, so the zeros
    // cannot pull down the entries near white.
    for (Table& table : tables)
        table.resize(kLightnessToGrayEntries);
    return tables;
}

// `l_curve` must point to 256 values on the same scale as the lightness of the knots, evenly
// spaced from black to white. Where the curve falls towards white the table cannot follow it, as
// its gray never rises. Nothing is smoothed here.
std::vector<Table> tables_by_curve(const GrayKnots& knots, const float* l_curve)
{
    std::vector<float> lightnesses;
    for (std::size_t i = 0; i < kLCurveEntries; ++i)
        lightnesses.push_back(static_cast<float>(i * kLabWhite / (kLCurveEntries - 1)));
    const Spline curve(lightnesses, {l_curve, kLCurveEntries});
    const auto wanted_l = [&](int entry) -> double { return curve(std::min(entry * kSamplesPerEntry, kLabWhite)); };

    const Table gray =
        invert_lightness(Spline(knots.gray, knots.l), grayDarkestPoint(knots), kLightnessToGrayEntries, wanted_l);
    return {gray, values_at(Spline(knots.gray, knots.row_drive), gray),
            values_at(Spline(knots.gray, knots.column_drive), gray)};
}

} // namespace

std::vector<Table> gray_to_lab_tables(const GrayKnots& knots)
{
    std::vector<Table> tables;
    for (const std::vector<float>* values : {&knots.l, &knots.a, &knots.b}) {
        const Spline curve(knots.gray, *values);
        Table& table = tables.emplace_back(kGrayToLabEntries);
        // The product is formed before the division because the spacing, 65535 / 4095, is not a
        // whole number. Entry 4095 lands on 65535 exactly.
        for (int entry = 0; entry < kGrayToLabEntries; ++entry)
            table[entry] = round_to_u16(curve(static_cast<double>(entry) * kFullScale / (kGrayToLabEntries - 1)));
    }
    return tables;
}

std::vector<Table> lightness_to_gray_tables(const GrayKnots& knots, icRenderingIntent intent, const Toning& toning)
{
    return toning.l_curve ? tables_by_curve(knots, toning.l_curve) : tables_by_intent(knots, intent, toning.contrast);
}

} // namespace ov::profilekit
