/*
 * Works out tone curves, ink splits and black generation from a model of how much ink each input
 * lays down. InkResponse samples that model once and answers both ways. The functions decide in
 * terms of ink what a tone needs, share it between dark and light inks or between colour and
 * black, and only at the end ask for the input that lays it down, because amounts of ink can be
 * added and subtracted and inputs cannot.
 */
#include "gateways/ink/curves/balance.h"

#include "numerics/lightness.h"

#include <algorithm>
#include <cmath>

namespace ov::ink {

namespace {

constexpr int kSurplusPower = 4;

/// The light ink's part of a tone rises to about `apex` of the full tone and falls to nothing, with a rounded top.
class Handover {
public:
    /// `light_capacity` is the share of the full tone that the light ink could make alone.
    Handover(double light_capacity, double light_use)
        : apex_(light_use * std::min(kHighestApex, light_capacity)), rounding_(kRounding * apex_)
    {
    }

    /// Of a tone from 0 to 1.
    double dark_part(double tone) const
    {
        // Bends into the straight line over twice the rounding. With an apex of 0.33 and a
        // rounding of 0.132, dark ink begins at 0.198 and rises evenly from 0.462 on, where both
        // formulas give 0.132 with the same slope. Dividing by 1 - apex_ brings the full tone to
        // 1.
        const double begun = tone - (apex_ - rounding_);
        if (begun <= 0)
            return 0;
        // With no light ink, apex and rounding are 0, the first formula is never reached, and dark
        // ink makes the whole tone.
        return (begun < 2 * rounding_ ? begun * begun / (4 * rounding_) : tone - apex_) / (1 - apex_);
    }

    double light_part(double tone) const { return tone - dark_part(tone); }
    // The point where dark ink starts to grow as fast as the tone, so that the light part stops
    // growing: about 0.375 for an apex of 0.33.
    double tone_with_most_light() const { return apex_ - rounding_ + 2 * rounding_ * (1 - apex_); }

private:
    /// Below kLightInkStrength, so that light ink never leaves faster than dark ink arrives.
    static constexpr double kHighestApex = 0.33;
    static constexpr double kRounding = 0.4;

    double apex_;
    double rounding_;
};

double ratio_or_zero(double part, double whole)
{
    return whole > 0 ? part / whole : 0;
}

double smoothstep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Curve tone_curve(int limit, double middle, const DotRule& rule)
{
    const InkResponse screen(identity_curve(), rule);
    const double full = screen(static_cast<double>(limit) / kFullInk);
    return curve_of([&](double x) { return screen.input_for(full * bend(x, middle)); });
}

InkResponse::InkResponse(const Curve& curve, const DotRule& rule)
{
    double highest = 0;
    for (const double value : spline_curve_table(curve, Rounding::Nearest, kLastSample + 1)) {
        // The running maximum keeps the samples from falling, which the binary search in input_for
        // needs.
        highest = std::max(highest, rule.mean_ink(value / kFullInk));
        ink_.push_back(highest);
    }
}

InkResponse InkResponse::linear()
{
    return {identity_curve(), {}};
}

double InkResponse::operator()(double input) const
{
    const double position = std::clamp(input, 0.0, 1.0) * kLastSample;
    // Stops one short of the end, so that an input of 1 has a next sample to blend with.
    const int sample = std::min(static_cast<int>(position), kLastSample - 1);
    return std::lerp(ink_[sample], ink_[sample + 1], position - sample);
}

double InkResponse::input_for(double ink) const
{
    const auto above = std::lower_bound(ink_.begin(), ink_.end(), ink);
    if (above == ink_.begin())
        return 0;
    if (above == ink_.end())
        return 1;
    // The sample before is below `ink` and this one is not, so the divisor is above zero even
    // beside a flat stretch. With 0.4 and 0.6 at samples 2 and 3, an ink of 0.45 lies at 3 - 0.15
    // / 0.2 = 2.25.
    return (above - ink_.begin() - (*above - ink) / (*above - above[-1])) / kLastSample;
}

InkSplit balanced_split(const InkResponse& dark, const InkResponse& light, const InkResponse& yellow, double light_use)
{
    // A limit other than yellow's tells only in the darkest tones, where black has taken over in a gray.
    const InkResponse& leader = yellow.full() > 0 ? yellow : dark;
    // The fourth power keeps a difference in limits out of the lighter tones: with dark 1.2 times
    // the leader, half the leader's ink still asks for 0.5125 of it. With a surplus below -1/4 the
    // tone would turn back before its end.
    const double surplus = std::max(ratio_or_zero(dark.full(), leader.full()) - 1, -1.0 / kSurplusPower);
    const auto tone = [&](double x) {
        const double share = ratio_or_zero(leader(x), leader.full());
        return (share + surplus * std::pow(share, kSurplusPower)) / (1 + surplus);
    };
    const Handover handover(ratio_or_zero(kLightInkStrength * light.full(), dark.full()), light_use);
    return {
        .dark = table_of([&](double x) { return dark.input_for(dark.full() * handover.dark_part(tone(x))); }),
        .light = table_of(
            [&](double x) { return light.input_for(dark.full() * handover.light_part(tone(x)) / kLightInkStrength); }),
    };
}

InkSplit balanced_black_split(const InkResponse& black, int light_blacks)
{
    if (light_blacks == 0)
        return {};
    InkSplit split = balanced_split(black, black, black);
    if (light_blacks == 1)
        return split;

    // Up to its peak the light black is split in turn; beyond it the lightest ink has no more to add.
    const Handover handover(kLightInkStrength, 1);
    const double peak_tone = handover.tone_with_most_light();
    const auto lightest_part = [&](double tone) {
        const double peak = handover.light_part(peak_tone);
        // The light part is rescaled to reach 1 at the peak, where light_part(1) is 0, so the
        // lightest ink is gone without a step.
        return tone < peak_tone ? peak * handover.light_part(handover.light_part(tone) / peak) : 0;
    };
    const auto table_for = [&](double strength, const UnitFunction& part) {
        return table_of([&](double x) {
            return black.input_for(black.full() * part(ratio_or_zero(black(x), black.full())) / strength);
        });
    };
    split.light =
        table_for(kLightInkStrength, [&](double tone) { return handover.light_part(tone) - lightest_part(tone); });
    split.lightest = table_for(kLightInkStrength * kLightInkStrength, lightest_part);
    return split;
}

BlackCurves balanced_black_curves(const BlackGeneration& generation, const InkResponse& black,
                                  const InkResponse& yellow, double full_corner)
{
    const auto colour = [&](double gray) { return yellow(full_corner * gray); };
    const auto progress = [&](double gray) { return (gray - generation.start) / (1 - generation.start); };
    const auto remaining = [&](double gray) {
        // Clamped, as the square of a negative progress would pull the colour towards the
        // remainder before black starts.
        return std::lerp(gray, generation.remainder, std::pow(std::max(progress(gray), 0.0), 2));
    };
    // Chosen so that at gray 1 the tone is full black plus the remaining colour, which leaves
    // exactly the full ink to black.
    const double beyond_colour = black.full() + colour(generation.remainder) - colour(1);
    const auto tone = [&](double gray) { return colour(gray) + beyond_colour * smoothstep(progress(gray)); };
    return {.remaining = curve_of(remaining),
            .black = curve_of([&](double gray) { return black.input_for(tone(gray) - colour(remaining(gray))); })};
}

BlackCurves lightness_black_curves(const BlackGeneration& generation, const InkResponse& black,
                                   const InkResponse& yellow, double full_corner, double solid, double solid_density)
{
    const auto colour = [&](double gray) { return yellow(full_corner * gray); };
    const double darkest = black.full() + colour(generation.remainder);
    // Density is `solid_density` times the ink over `solid`, and luminance is ten to minus that;
    // wanted() goes the same way back from an even step in lightness.
    const double darkest_lightness = numerics::lstar_from_y(std::pow(10, -solid_density * darkest / solid));
    const auto wanted = [&](double gray) {
        const double luminance = numerics::y_from_lstar(std::lerp(1.0, darkest_lightness, gray));
        return solid * -std::log10(luminance) / solid_density;
    };
    const auto alone = [&](double gray) {
        return colour(gray) <= wanted(gray) ? gray : yellow.input_for(wanted(gray)) / full_corner;
    };
    const auto progress = [&](double gray) { return std::max(gray - generation.start, 0.0) / (1 - generation.start); };
    const auto remaining = [&](double gray) {
        const double weight = std::pow(progress(gray), 2);
        // With 0.6 alone, a remainder of 0.2 and a weight of 0.5, the share leaves 0.6 * 0.6 =
        // 0.36, and the plain blend 0.4.
        return generation.shares_from_start ? alone(gray) * std::lerp(1.0, generation.remainder, weight)
                                            : std::lerp(alone(gray), generation.remainder, weight);
    };
    const auto black_for = [&](double gray) {
        // Before the start black stays at 0, even where the colour alone prints lighter than
        // wanted.
        return progress(gray) > 0 ? black.input_for(std::max(wanted(gray) - colour(remaining(gray)), 0.0)) : 0;
    };
    return {.remaining = curve_of(remaining), .black = curve_of(black_for)};
}

} // namespace ov::ink
