#include "imaging/scale_taps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace ov::imaging {

namespace {

/// The reducing kernel, as its integral from the left end.
class KernelTable {
public:
    explicit KernelTable(float a)
    {
        // The floor is rounded to a float on purpose: for a small `a` that lifts the ends of the kernel a little.
        const float floor = static_cast<float>(bell(kSupport, a));
        const auto height = [&](double step) { return bell((2 * step / kSteps - 1) * kSupport, a) - floor; };
        for (int k = 1; k <= kSteps; ++k)
            integral_[k] = integral_[k - 1] + (height(k - 1) + 4 * height(k - 0.5) + height(k)) / 6;

        const double total = integral_.back();
        const bool box = !(total > 0);
        for (int k = 0; k <= kSteps; ++k)
            integral_[k] = box ? (k + 1.0) / (kSteps + 1) : integral_[k] / total;
    }

    /// The kernel reaches from -1 to 1 here.
    double integral_to(double x) const
    {
        const double step = (x + 1) / 2 * kSteps;
        if (step < 0)
            return 0;
        if (step >= kSteps)
            return 1;
        const int k = static_cast<int>(step);
        return std::lerp(integral_[k], integral_[k + 1], step - k);
    }

private:
    static constexpr int kSteps = 256;
    static constexpr double kSupport = 1.5;

    static double bell(double x, double a) { return std::exp(-(x * a) * (x * a)); }

    std::array<double, kSteps + 1> integral_{};
};

/// The source samples of one output. Each builder below overwrites it, so that its memory is used again.
struct Weights {
    int first = 0;
    std::vector<double> values;

    void set(int first_sample, std::initializer_list<double> weights)
    {
        first = first_sample;
        values = weights;
    }
};

/// Where an output's centre lies among the source pixels, whose own centres are at halves.
double position_of(const ScaleAxis& axis, int output)
{
    const double in_window = (output + 0.5) * axis.window_span * axis.input_size / axis.output_size;
    const double offset = (double{axis.window_origin} - axis.source_origin) * axis.input_size;
    return (in_window + offset) / axis.source_extent;
}

void nearest_weights(double position, int size, Weights& out)
{
    out.set(static_cast<int>(std::clamp(position, 0.0, size - 1.0)), {1});
}

// In the next two, the index is cut toward zero, so the first half pixel is extrapolated.

void linear_weights(double position, int size, Weights& out)
{
    const double t = std::clamp<double>(position - 0.5, -1, size);
    const int j = static_cast<int>(t);
    if (j < 0 || j + 1 >= size)
        out.set(std::clamp(j, 0, size - 1), {1});
    else
        out.set(j, {1 - (t - j), t - j});
}

/// Lagrange's cubic. A neighbour that is missing at an edge is continued in a straight line from the two beside it.
void cubic_weights(double position, int size, Weights& out)
{
    const double t = std::clamp<double>(position, 0, size) - 0.5;
    const int j = std::min(static_cast<int>(t), size - 2);
    const double f = t - j;
    const double before = -f * (f - 1) * (f - 2) / 6;
    const double left = (f - 1) * (f - 2) * (f + 1) / 2;
    const double right = -(f - 2) * f * (f + 1) / 2;
    const double after = (f - 1) * f * (f + 1) / 6;
    if (j == 0)
        out.set(0, {left + 2 * before, right - before, after});
    else if (j == size - 2)
        out.set(j - 1, {before, left - after, right + 2 * after});
    else
        out.set(j - 1, {before, left, right, after});
}

void kernel_weights(const KernelTable& kernel, const ScaleAxis& axis, int output, Weights& out)
{
    // A pixel that the kernel only touches is left out.
    constexpr double kTouch = 0.0001;
    const double ratio = static_cast<double>(axis.input_size) / axis.output_size;
    const double centre = (output + 0.5) * ratio;
    const double radius = 0.5 * axis.support_scale * ratio;
    const auto pixel_at = [&](double x) { return static_cast<int>(std::clamp(x, 0.0, axis.input_size - 1.0)); };

    const int first = pixel_at(centre - radius + kTouch);
    const int last = pixel_at(centre + radius - kTouch);
    if (last <= first)
        return out.set(first, {1});
    out.set(first, {});
    for (int pixel = first; pixel <= last; ++pixel)
        out.values.push_back(kernel.integral_to((pixel + 1 - centre) / radius) -
                             kernel.integral_to((pixel - centre) / radius));
}

bool is_sound(const ScaleAxis& axis)
{
    const bool finite = std::isfinite(axis.window_origin + axis.source_origin + axis.window_span + axis.source_extent +
                                      axis.support_scale);
    return finite && axis.input_size > 0 && axis.output_size > 0 && axis.window_span > 0 && axis.source_extent > 0 &&
           axis.support_scale > 0;
}

} // namespace

TapTable::TapTable(const ScaleAxis& axis, ScaleMode mode, float kernel_parameter)
{
    if (!is_sound(axis))
        throw ImagingError("a picture cannot be scaled from or to that size");

    constexpr int kFewestForCubic = 3;
    std::optional<KernelTable> kernel;
    if (mode >= ScaleMode::Interpolating && axis.filter && axis.output_size < axis.input_size)
        kernel.emplace(kernel_parameter);

    taps_.reserve(axis.output_size);
    Weights weights;
    for (int output = 0; output < axis.output_size; ++output) {
        const double position = position_of(axis, output);
        if (kernel)
            kernel_weights(*kernel, axis, output, weights);
        else if (mode == ScaleMode::Nearest)
            nearest_weights(position, axis.input_size, weights);
        else if (mode == ScaleMode::Linear || axis.input_size < kFewestForCubic)
            linear_weights(position, axis.input_size, weights);
        else
            cubic_weights(position, axis.input_size, weights);
        add(weights.first, weights.values);
    }
}

void TapTable::add(int first, std::span<const double> weights)
{
    if (!taps_.empty())
        overlap_ = std::max(overlap_, taps_.back().source.end - first);
    taps_.push_back({{first, first + static_cast<int>(weights.size())}, weights_.size()});
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (const double weight : weights)
        weights_.push_back(static_cast<float>(weight / sum));
}

Range TapTable::source_of(Range outputs) const
{
    if (outputs.empty())
        return {};
    return {taps_.at(outputs.begin).source.begin, taps_.at(outputs.end - 1).source.end};
}

} // namespace ov::imaging
