/*
 * Turns a printer's reference and current chart measurements into one correction table per ink.
 * Both ramps are smoothed and made into splines over the same input levels; for each step, the
 * level that gave it in the reference is looked up, and the two ramps are compared there. The
 * drift is then extended over the ends that were not measured well, smoothed, and applied as a
 * factor to the amount of ink. One ink without a usable drift gives up the whole set.
 */
#include "gateways/ink/curves/calibration.h"

#include "gateways/ink/curves/number_file.h"
#include "numerics/matrix.h"
#include "numerics/smoothing.h"
#include "numerics/spline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ov::ink {

namespace {

using Values = std::vector<float>;
using numerics::Spline;

/// A line is an input level, then a measurement of each of these.
constexpr Ink kMeasuredInks[] = {Black, Cyan, Magenta, Yellow, LightCyan, LightMagenta};
constexpr std::size_t kNumbersPerLine = 1 + kBasicInks;
/// Measurements have twelve bits; drift is worked out for each of 256 steps.
constexpr float kStepsPerUnit = 0.0625f;

/// A chart has a patch for every input level, or for every third.
struct Chart {
    std::size_t lines;
    int smoothing_width;
};
constexpr Chart kFullChart{256, 10};
// Every third level from 0 to 255 makes 86 lines.
constexpr Chart kShortChart{86, 7};

constexpr int kFittedSteps = 15;
constexpr int kReplacedLightSteps = 8;
constexpr int kDriftSmoothingWidth = 10;
constexpr double kLevelTolerance = 0.0005;

/// The least-squares polynomial through values at the positions 0 to 1.
class Fit {
public:
    // Solves the normal equations. Positions are scaled to 0 to 1 to keep the powers small. At
    // least two values are needed, as last_ divides, and more than `degree` of them for a single
    // answer.
    Fit(std::span<const float> values, std::size_t degree) : last_(values.size() - 1.0), coefficients_(degree + 1)
    {
        numerics::Matrix normal(degree + 1, degree + 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t row = 0; row <= degree; ++row) {
                coefficients_[row] += static_cast<float>(values[i] * std::pow(i / last_, row));
                for (std::size_t column = 0; column <= degree; ++column)
                    normal[row][column] += static_cast<float>(std::pow(i / last_, row + column));
            }
        // coefficients_ goes in as the right-hand side and comes out as the solution.
        numerics::solve_linear(normal, coefficients_);
    }

    /// At an index of the values, or beyond them.
    float operator()(double index) const
    {
        double sum = 0;
        for (auto coefficient = coefficients_.rbegin(); coefficient != coefficients_.rend(); ++coefficient)
            sum = sum * index / last_ + *coefficient;
        return static_cast<float>(sum);
    }

private:
    double last_;
    Values coefficients_;
};

Values smooth_quadratic(const Values& values, int width)
{
    Values smooth(values.size());
    for (int i = 0; i < std::ssize(values); ++i) {
        // The window is centred but pushed inward at the ends: with 256 values and a width of 10,
        // value 100 is fitted over 95 to 104 and read at 5, and value 255 over 246 to 255 and read
        // at 9. There must be at least `width` values.
        const int start = std::clamp(i - width / 2, 0, static_cast<int>(values.size()) - width);
        smooth[i] = Fit(std::span(values).subspan(start, width), 2)(i - start);
    }
    return smooth;
}

Values column_of(const Values& numbers, const Chart& chart, std::size_t column)
{
    Values values(chart.lines);
    for (std::size_t line = 0; line < chart.lines; ++line)
        values[line] = numbers[line * kNumbersPerLine + column];
    return values;
}

Spline measured_ramp(const Values& numbers, const Chart& chart, std::size_t column, const Values& levels)
{
    Values steps = column_of(numbers, chart, column);
    // A full twelve-bit 4095 becomes 255.9.
    for (float& step : steps)
        step *= kStepsPerUnit;
    numerics::smooth_curve(steps, chart.smoothing_width);
    return {levels, steps};
}

/// The lightest steps are too faint to measure well, and the ramp may not reach the darkest.
void complete_drift(Values& drift, int measured)
{
    // Starts at step 1, as step 0 has not been measured. Needs kFittedSteps measured steps, which
    // drift_between makes sure of.
    const Fit light({&drift[1], kFittedSteps}, 1);
    for (int step = 0; step < kReplacedLightSteps; ++step)
        drift[step] = light(static_cast<double>(step) / kFittedSteps - 1);

    // Fits about twice as many steps as are missing, but at least kFittedSteps and never more than
    // were measured: with 200 measured, it takes steps 89 to 200 and extends them to 255.
    const int fitted = std::min(measured, std::max(2 * (kCurvePoints - measured), kFittedSteps));
    const int first = measured - fitted + 1;
    const Fit dark({&drift[first], &drift[first] + fitted}, 2);
    for (int step = measured + 1; step < kCurvePoints; ++step)
        drift[step] = dark(step - first);
}

/// For each step, the current measurement over the reference, less one: no drift is exactly zero through every fit.
std::optional<Values> drift_between(const Spline& reference, const Spline& current, const Warn& warn)
{
    // Written with a negation so that a NaN is refused too.
    if (!(reference.y().back() >= kFittedSteps))
        return std::nullopt;
    const int measured = static_cast<int>(std::min(reference.y().back(), kCurvePoints - 1.0f));
    Values drift(kCurvePoints);
    float level = reference.x().front();
    for (int step = 1; step <= measured; ++step) {
        // A step that cannot be found is compared at the level of the last one that was, or at the
        // lowest level.
        if (const std::optional<float> found = reference.position_of(step, kLevelTolerance))
            level = *found;
        else
            warn("Maximum number of iterations exceeded in get_inv_lut.\n");
        drift[step] = current(level) / reference(level) - 1;
    }
    complete_drift(drift, measured);
    drift = smooth_quadratic(drift, kDriftSmoothingWidth);
    // Comes last, to catch a division by zero above as well as a failed fit.
    if (!std::all_of(drift.begin(), drift.end(), [](float value) { return std::isfinite(value); }))
        return std::nullopt;
    return drift;
}

Table correction_for(const Values& drift)
{
    Values amounts(kCurvePoints);
    for (int step = 0; step < kCurvePoints; ++step)
        amounts[step] = static_cast<float>(step * kByteToWord);
    const Spline spline(amounts, drift);
    // The drift is a share of the amount, so 0 stays 0.
    return make_table([&](int amount) { return amount * (1.0 + spline(amount)); });
}

std::optional<Corrections> corrections_from(const Values& reference, const Values& current, bool short_chart,
                                            const Warn& warn)
{
    const auto both_have = [&](std::size_t lines, auto relation) {
        return relation(reference.size(), lines * kNumbersPerLine) && relation(current.size(), lines * kNumbersPerLine);
    };
    // A full chart may have extra numbers, which are not read; a short one needs exactly 86 * 7 =
    // 602 in each file, and `short_chart` set.
    const bool full = both_have(kFullChart.lines, std::greater_equal());
    if (!full && !(short_chart && both_have(kShortChart.lines, std::equal_to())))
        return std::nullopt;
    const Chart& chart = full ? kFullChart : kShortChart;
    // Both ramps use the levels of the current file; the reference's own are not read.
    const Values levels = column_of(current, chart, 0);
    if (std::adjacent_find(levels.begin(), levels.end(), std::greater_equal()) != levels.end())
        return std::nullopt;

    Corrections corrections;
    for (std::size_t column = 1; column < kNumbersPerLine; ++column) {
        const std::optional<Values> drift = drift_between(measured_ramp(reference, chart, column, levels),
                                                          measured_ramp(current, chart, column, levels), warn);
        if (!drift)
            return std::nullopt;
        corrections[kMeasuredInks[column - 1]] = correction_for(*drift);
    }
    return corrections;
}

} // namespace

std::optional<Corrections> LoadCalibration(const std::filesystem::path& printer_folder, const CalibrationName& name,
                                           const Warn& warn)
{
    const std::string suffix = fmt::format("_{}_{}", name.medium, name.quality);
    const std::optional<Values> reference = read_numbers(printer_folder / ("O" + suffix));
    const std::optional<Values> current = read_numbers(printer_folder / ("C" + suffix));
    if (!reference || !current) {
        // Missing files are reported only where they are expected, but files that are there and
        // unusable always are. With both missing, the message is about the original.
        if (name.expected)
            warn(reference ? "No calibration data found\n." : "No original calibration data found\n.");
        return std::nullopt;
    }
    std::optional<Corrections> corrections = corrections_from(*reference, *current, name.short_chart, warn);
    if (!corrections)
        warn(fmt::format("Warning: the calibration files O{0} and C{0} cannot be used.\n", suffix));
    return corrections;
}

} // namespace ov::ink
