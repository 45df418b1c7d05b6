/*
 * Samples a curve at every 16-bit input and applies the resulting tables to pixels. Tables are
 * computed from the effective knots at their own resolution, not from the polyline, so they do not
 * depend on the curve having been redrawn. Channel and master tables are merged beforehand, which
 * leaves a single lookup for each sample.
 */
#include "imaging/tone_tables.h"

#include "numerics/rounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ov::imaging {

namespace {

constexpr int kMaxSample = 65535;

/// The table entry of a knot's input. Knots may lie outside the table, but not so far that counting overflows.
int entry_of(float x)
{
    constexpr float kFarthest = 1000;
    // Holding x to 1000 keeps the product at 65,535,000 or less, which fits an int. An x of 0.5
    // gives 32767.5 + 0.5, so entry 32768.
    return static_cast<int>(std::clamp(x, -kFarthest, kFarthest) * double{kMaxSample} + 0.5);
}

bool is_identity(const CToneCurves& curves, int curve)
{
    const std::vector<Knot> knots = curves.curves[curve].effective_knots();
    // The end tests are needed: knots on the diagonal from 0.2 to 0.8 leave the remaining inputs
    // to the extension slope, which need not be 1.
    return knots.front().x == 0 && knots.back().x == 1 &&
           std::all_of(knots.begin(), knots.end(), [](Knot knot) { return knot.x == knot.y; });
}

} // namespace

ToneTable build_tone_table(const CToneCurves& curves, int curve)
{
    ToneTable table(kMaxSample + 1);
    const std::vector<Knot> knots = curves.curves[curve].effective_knots();
    const int first = entry_of(knots.front().x);
    const int samples = entry_of(knots.back().x) - first + 1;
    // Knots closer together than a table step can share an entry, leaving one sample; samples - 1
    // would then be a zero divisor below.
    if (samples < 2 || is_identity(curves, curve)) {
        std::iota(table.begin(), table.end(), 0);
        return table;
    }

    const numerics::Spline spline = spline_through(knots);
    const ModelCurve model(knots, samples);
    // ModelParams were fitted for the polyline's number of points, so the table fits weights for
    // its own number of samples.
    const ModelWeights weights = model.FitBasisCoefficients();
    const double slope = knots.back().y > knots.front().y ? curves.ExtensionSlope : -curves.ExtensionSlope;
    const auto output = [&](int k) {
        if (k < 0)
            return knots.front().y * double{kMaxSample} + slope * k;
        if (k >= samples)
            return knots.back().y * double{kMaxSample} + slope * (k - samples);
        if (curves.Mode == CurveMode::Model)
            return model.value(k, weights) * double{kMaxSample};
        return spline(input_at(knots, k / (samples - 1.0))) * double{kMaxSample};
    };
    for (int input = 0; input <= kMaxSample; ++input)
        table[input] = numerics::round_to_u16(output(input - first));
    return table;
}

std::vector<ToneTable> ExpandCorrectionLuts16(const CToneCurves& curves, int channels)
{
    const ToneTable master = build_tone_table(curves, kGradCurve);
    std::vector<ToneTable> tables;
    // If a channel's table turns 1000 into 2000 and the master turns 2000 into 3000, entry 1000
    // ends as 3000. There are curves for at most four channels.
    for (int channel = 0; channel < channels; ++channel)
        for (std::uint16_t& entry : tables.emplace_back(build_tone_table(curves, kRedCurve + channel)))
            entry = master[entry];
    return tables;
}

bool changes_tones(const CToneCurves& curves, int channels)
{
    // For three channels this checks the master, red, green and blue curves and leaves out the
    // black one.
    for (int curve = kGradCurve; curve < kRedCurve + channels; ++curve)
        if (!is_identity(curves, curve))
            return true;
    return false;
}

void ApplyToneTables(std::span<const ToneTable> tables, std::span<std::uint16_t> pixels)
{
    for (std::size_t channel = 0; channel < tables.size(); ++channel) {
        const std::uint16_t* const table = tables[channel].data();
        // With three tables, channel 1 visits samples 1, 4, 7 and so on. A 16-bit sample cannot
        // index past a table of 65536 entries.
        for (std::size_t i = channel; i < pixels.size(); i += tables.size())
            pixels[i] = table[pixels[i]];
    }
}

} // namespace ov::imaging
