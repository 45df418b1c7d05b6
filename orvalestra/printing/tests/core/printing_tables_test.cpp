#include "printing/core/photo_sizes.h"
#include "printing/core/profile_order.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(ProfileOrder, ComparesUtf16CodeUnitsNotCodePoints)
{
    const auto named = [](std::string name) {
        CProfileInfo profile;
        profile.description = std::move(name);
        return profile;
    };
    // U+1F600 is a surrogate pair below U+FFFD in UTF-16, though above it as a code point and in UTF-8.
    EXPECT_TRUE(ProfileNameLess(named("\xF0\x9F\x98\x80"), named("\xEF\xBF\xBD")));
    EXPECT_TRUE(ProfileNameLess(named("Zebra"), named("apple")));
    EXPECT_TRUE(ProfileNameLess(named("z"), named("\xC3\xA9")));
    EXPECT_FALSE(ProfileNameLess(named("same"), named("same")));
}

TEST(PhotoSizes, TheLandscapePairAndTheEnds)
{
    EXPECT_EQ(StandardPhotoPrintSizeCount, 23);
    EXPECT_EQ(StandardPhotoPrintSizes.front().name, "8\"x 10\"");
    EXPECT_EQ(StandardPhotoPrintSizes.back().name, "10 cm x 15 cm");
    EXPECT_EQ(StandardPhotoPrintSizes[4].width, 6);
    EXPECT_EQ(StandardPhotoPrintSizes[5].width, 5);
    EXPECT_EQ(StandardPhotoPrintSizes[20].width, 2.3622048f);
    EXPECT_EQ(Sqrt2 * Sqrt2, 2.0000000000000004);
}

} // namespace
} // namespace ov::app
