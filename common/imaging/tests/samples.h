// Made-up samples for the imaging tests.
#pragma once

#include <gmock/gmock.h>

#include <random>

namespace ov::imaging {

using Samples = std::vector<std::uint16_t>;

template <class Sample = std::uint16_t>
std::vector<Sample> noise(std::size_t count)
{
    std::mt19937 random(count);
    std::vector<Sample> samples(count);
    for (Sample& sample : samples)
        sample = static_cast<Sample>(random());
    return samples;
}

/// Between samples and the real numbers that they should be, these being clamped to 16 bits.
inline double largest_error(const Samples& actual, const std::vector<double>& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    double largest = 0;
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        largest = std::max(largest, std::abs(actual[i] - std::clamp(expected[i], 0.0, 65535.0)));
    return largest;
}

} // namespace ov::imaging
