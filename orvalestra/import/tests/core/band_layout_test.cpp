#include "import/core/band_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ov::app {
namespace {

using testing::ElementsAreArray;

TEST(BandLayout, EqualSharesCutThePageEvenly)
{
    const struct {
        int height;
        int bands;
        std::vector<BandRows> expected;
    } cases[] = {
        {1000, 4, {{0, 249}, {250, 499}, {500, 749}, {750, 999}}},
        {1001, 3, {{0, 333}, {334, 666}, {667, 1000}}},
        {700, 1, {{0, 699}}},
        // Every band but the last keeps a row; the last then holds none.
        {3, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
    };
    for (const auto& [height, bands, expected] : cases)
        EXPECT_THAT(cut_bands(height, std::vector<double>(bands, 1.0)), ElementsAreArray(expected)) << height;
}

TEST(BandLayout, BalancingGivesTheSlowStretchFewerRows)
{
    const std::vector<BandCost> slow_bottom = {{250, 100}, {250, 100}, {250, 100}, {250, 300}};
    EXPECT_THAT(cut_bands(1000, balanced_shares(slow_bottom)),
                ElementsAreArray<BandRows>({{0, 374}, {375, 749}, {750, 874}, {875, 999}}));

    const std::vector<BandCost> even = {{250, 40}, {250, 40}, {250, 40}, {250, 40}};
    EXPECT_THAT(cut_bands(1000, balanced_shares(even)),
                ElementsAreArray<BandRows>({{0, 249}, {250, 499}, {500, 749}, {750, 999}}));

    // After the document path was set again, every band counts one row in one unit.
    const std::vector<BandCost> reset(4);
    EXPECT_THAT(cut_bands(1000, balanced_shares(reset)),
                ElementsAreArray<BandRows>({{0, 249}, {250, 499}, {500, 749}, {750, 999}}));
}

TEST(BandLayout, BalancedBandsFollowTheCostOfAFastTop)
{
    // The top half rendered four times as fast: its rows go to fewer servers.
    const std::vector<BandCost> fast_top = {{500, 50}, {500, 200}};
    const auto bands = cut_bands(1000, balanced_shares(fast_top));
    ASSERT_EQ(bands.size(), 2u);
    // Half of the 250 units each: the 500 fast rows and 75 units' worth (187.5 rows) of the slow ones.
    EXPECT_EQ(bands[0].last, 687);
    EXPECT_EQ(bands[1].last, 999);
}

} // namespace
} // namespace ov::app
