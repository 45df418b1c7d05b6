/*
 * Checks how points of a picking square turn into tints, how tints are clamped, and where the
 * cross for a tint stands.
 */
#include "colour/core/gray_tint_plane.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ::testing::ElementsAre;

TEST(GrayTintPlane, PicksClampsAndPlacesTintsByThePrintersRange)
{
    const TintSquare square = SquareIn(150, 150);
    struct Case {
        double x, y;
        bool extended;
        TintAB tint;
    };
    // Tint a grows to the right and b upwards. Extended, 150 pixels span -25 to 125, one unit a
    // pixel: the fifth point is (117, 19) and gives 117 - 25 = 92 and 125 - 19 = 106. The corner
    // is drawn in to {0, 101}.
    for (const Case c : {Case{0, 0, false, {0, 100}}, Case{75, 75, false, {50, 50}}, Case{150, 150, false, {100, 0}},
                         Case{0, 0, true, {0, 101}}, Case{75 + 70 * 0.6, 75 - 70 * 0.8, true, {92, 106}},
                         Case{75, 75, true, {50, 50}}})
        EXPECT_EQ(PickTint(square, c.x, c.y, c.extended), c.tint) << c.x << "," << c.y << " " << c.extended;
    // The square is centred in the longer direction: (200 - 100) / 2 = 50.
    EXPECT_EQ(SquareIn(200, 100).left, 50);
    EXPECT_EQ(SquareIn(200, 100).side, 100);
    EXPECT_EQ(PickTint(SquareIn(200, 100), 0, 50, false), (TintAB{0, 50})) << "left of the square";
    EXPECT_EQ(ClampTint({-10, 130}, false), (TintAB{0, 100}));
    EXPECT_EQ(ClampTint({-30, 130}, true), (TintAB{-25, 125}));
    EXPECT_THAT(CrossAt(square, {50, 50}, false), ElementsAre(74, 74));
}

} // namespace
} // namespace ov::app
