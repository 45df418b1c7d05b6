// What the ink tests share: running pixels through a separation and comparing amounts of ink.
#pragma once

#include "gateways/ink/colour/separation.h"
#include "gateways/ink/stylus10000.h"
#include "gateways/ink/stylus7600.h"

#include <gmock/gmock.h>

namespace ov::ink::test {

using Model = Stylus10000Inks::Model;
using InkSet = Stylus10000Inks::InkSet;
using Build = Stylus10000Inks::Build;
using Mode = Stylus7600Inks::Mode;
using Samples = std::vector<std::uint16_t>;

// Across comes first: 1440 dots per inch along a row, 720 down the page.
inline constexpr Resolution k1440{1440, 720};
inline constexpr Resolution k720{720, 720};

// The resolution keeps its default, which the screening tests count as 360 pixels per inch both
// ways.
inline RasterFormat raster_of(int samples, int bytes_per_sample = 2, int columns = 1, int rows = 1)
{
    return {.columns = columns, .rows = rows, .samples = samples, .bytes_per_sample = bytes_per_sample};
}

/// The amount of each ink for one pixel.
inline std::vector<int> inks_of(const Separation& separation, const Samples& pixel)
{
    // The row is one pixel wide, so a plane holds its amount at place 0. For byte samples the
    // caller passes 0 to 255 in the same 16-bit vector.
    Separation::Row row(separation, 1);
    const PlanarRow& inks = row.convert(pixel, 0);
    std::vector<int> amounts;
    for (std::size_t ink = 0; ink < separation.inks.size(); ++ink)
        amounts.push_back(inks[ink][0]);
    return amounts;
}

// Both bounds are inclusive, and a result of another length fails too. ElementsAreArray copies the
// matchers, so the local vector may go away.
inline auto AreNear(const std::vector<int>& expected, int tolerance)
{
    std::vector<testing::Matcher<int>> each;
    for (const int value : expected)
        each.push_back(testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    return testing::ElementsAreArray(each);
}

} // namespace ov::ink::test
