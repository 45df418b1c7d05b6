/*
 * Checks when pulling a guide becomes a removal drag, how the state left by a drop treats the next
 * press, and how a guide's identity survives its byte form.
 */
#include "layout/model/guide/guide_removal.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(GuideRemoval, StartsAlongTheGuideWithinItsBand)
{
    const double distance = RemovalDragDistance(10);
    EXPECT_EQ(distance, 120);
    // With true the travel counts in y and must exceed 120, while x must stay below 240, twice the
    // distance; false swaps the axes.
    EXPECT_TRUE(StartsRemovalDrag(true, {0, 0}, {239, 121}, distance));
    EXPECT_FALSE(StartsRemovalDrag(true, {0, 0}, {240, 121}, distance));
    EXPECT_FALSE(StartsRemovalDrag(true, {0, 0}, {0, 120}, distance));
    EXPECT_TRUE(StartsRemovalDrag(false, {0, 0}, {-121, 10}, distance));
    EXPECT_FALSE(StartsRemovalDrag(false, {0, 0}, {10, -500}, distance));
}

TEST(GuideRemoval, ADropElsewhereSwallowsTheNextPress)
{
    GuideRemoval removal;
    EXPECT_FALSE(removal.Press(1).swallowed);

    removal.Start(7, 4500);
    // Another guide's press uses up the pending state without restoring anything; guide 7's own
    // press gets its 4500 back.
    const auto other = removal.Press(3);
    EXPECT_TRUE(other.swallowed);
    EXPECT_FALSE(other.restore);
    EXPECT_FALSE(removal.Pending());
    EXPECT_FALSE(removal.Press(3).swallowed);

    removal.Start(7, 4500);
    EXPECT_EQ(removal.Press(7).restore, 4500);

    removal.Start(7, 4500);
    removal.Removed(7);
    EXPECT_FALSE(removal.Press(9).swallowed);
}

TEST(GuideRemoval, IdentityIsEightBytes)
{
    EXPECT_EQ(DecodeGuideIdentity(EncodeGuideIdentity(0x1122334455667788u)), 0x1122334455667788u);
    EXPECT_FALSE(DecodeGuideIdentity("1234567"));
    EXPECT_FALSE(DecodeGuideIdentity({}));
}

} // namespace
} // namespace ov::app
