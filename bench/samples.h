// The figures that the benchmark programs make of their samples of times.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace ov::bench {

/// The sample nearest to `fraction` of the way from the smallest to the largest: 0.5 is the median (of an even count,
/// the upper of the middle two), 1 the largest. A step that was never timed has no figure, so an empty sample is
/// refused rather than read past its end.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        throw std::invalid_argument("no samples to take a percentile of");
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

} // namespace ov::bench
