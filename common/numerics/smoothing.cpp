/*
 * Smooths float or 16-bit curves in place by a normalised weighted mean. The curve is first copied
 * into a padded array of doubles, continued past both ends, and the sums are taken over that copy,
 * so a value already written back does not feed the next. The smooth_curve functions work on the
 * departure from the line through the ends, while box_smooth_u16 works on the values themselves.
 */
#include "numerics/smoothing.h"

#include "numerics/rounding.h"
#include "numerics/spline.h"

#include <numeric>
#include <vector>

namespace ov::numerics {

namespace {

/// The shape is stretched over `width` + 1 places, so an even width leaves its peak half a place before the centre.
std::vector<double> peaked_kernel(int width)
{
    static constexpr float kPositions[] = {0, 1, 2, 3, 4, 5, 6};
    static constexpr float kShape[] = {0, 0.1f, 0.2f, 1, 0.2f, 0.1f, 0};
    width = std::max(width, 1);
    // The count is always odd. Width 4 gives five weights, at 1.2, 2.4, 3.6, 4.8 and 6, the last
    // of them zero.
    std::vector<double> weights(width / 2 * 2 + 1);
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = spline_eval(kPositions, kShape, {}, 6.0 * (i + 1.0) / (width + 1.0));
    return weights;
}

// For 10, 20, 40 the index 3 gives 2 * 40 - 20 = 60. An index far outside is reflected at one end
// and then the other until it lands inside, which needs at least two values.
template <class T>
double continued(std::span<T> values, std::ptrdiff_t index)
{
    const std::ptrdiff_t last = std::ssize(values) - 1;
    if (index < 0)
        return 2.0 * values.front() - continued(values, -index);
    if (index > last)
        return 2.0 * values.back() - continued(values, 2 * last - index);
    return values[index];
}

void store(float& target, double value)
{
    target = static_cast<float>(value);
}

void store(std::uint16_t& target, double value)
{
    target = round_to_u16(value);
}

template <class T>
void convolve(std::span<T> values, const std::vector<double>& weights)
{
    if (values.size() < 3)
        return;
    // Since the padding starts `radius` places early, the window that begins at padded[i] is
    // centred on value i.
    const std::ptrdiff_t radius = std::ssize(weights) / 2;
    std::vector<double> padded;
    for (std::ptrdiff_t i = -radius; i < std::ssize(values) + radius; ++i)
        padded.push_back(continued(values, i));

    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        store(values[i], std::inner_product(weights.begin(), weights.end(), &padded[i], 0.0) / total);
}

/// Smooths what the curve departs from the straight line through its ends, and puts the line back. The ends move
/// only under a kernel that is not symmetric.
template <class T>
void convolve_detrended(std::span<T> values, const std::vector<double>& weights)
{
    if (values.size() < 3)
        return;
    // The departure is zero at both ends, so reflection there merely changes the sign and a
    // symmetric kernel sums to zero. For 0, 5, 4 the line is 0, 2, 4 and the departure 0, 3, 0.
    const double first = values.front();
    const double rise = static_cast<double>(values.back()) - first;
    const double last = static_cast<double>(values.size() - 1);
    const auto line = [&](std::size_t i) { return first + rise * static_cast<double>(i) / last; };
    std::vector<double> departure(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        departure[i] = values[i] - line(i);

    const std::ptrdiff_t radius = std::ssize(weights) / 2;
    std::vector<double> padded;
    for (std::ptrdiff_t i = -radius; i < std::ssize(values) + radius; ++i)
        padded.push_back(continued(std::span<double>(departure), i));
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t i = 0; i < values.size(); ++i)
        store(values[i], line(i) + std::inner_product(weights.begin(), weights.end(), &padded[i], 0.0) / total);
}

} // namespace

void smooth_curve(std::span<float> values, int width)
{
    convolve_detrended(values, peaked_kernel(width));
}

void smooth_curve(std::span<std::uint16_t> values, int width)
{
    convolve_detrended(values, peaked_kernel(width));
}

void box_smooth_u16(std::span<std::uint16_t> values, int width)
{
    // Width 4 gives three equal weights; a width of 2 or less gives one, which changes nothing.
    convolve(values, std::vector<double>(std::max(width - 1, 0) / 2 * 2 + 1, 1.0));
}

} // namespace ov::numerics
