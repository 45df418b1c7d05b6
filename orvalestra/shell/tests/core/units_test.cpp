/*
 * Checks the conversions between inches and the display unit, scene mils and pixels, and the tests
 * that decide whether a region's geometry has changed. The mil, pixel and geometry converters
 * overwrite their arguments, so several checks here feed one call's result into the next. Only
 * lengths are converted; scales, counts and the mode pass through unchanged.
 */
#include "shell/core/units.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

TEST(Units, ConvertToTheDisplayUnitAndBack)
{
    EXPECT_DOUBLE_EQ(InchesToUserUnits(2.0, DisplayUnit::Centimetres), 5.08);
    EXPECT_DOUBLE_EQ(UserUnitsToInches(5.08, DisplayUnit::Centimetres), 2.0);
    EXPECT_FLOAT_EQ(InchesToUserUnits(1.0f, DisplayUnit::Centimetres), 2.54f);
    EXPECT_DOUBLE_EQ(InchesToUserUnits(2.0, DisplayUnit::Inches), 2.0);
    // An unknown unit leaves lengths as they are.
    EXPECT_DOUBLE_EQ(InchesToUserUnits(2.0, DisplayUnit{2}), 2.0);
    EXPECT_DOUBLE_EQ(UserUnitsToInches(2.0, DisplayUnit{2}), 2.0);
}

TEST(Units, ConvertSceneUnitsAndDots)
{
    double x = 1500, y = -250;
    MilsToInches(x, y);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, -0.25);
    InchesToMils(x, y);
    EXPECT_DOUBLE_EQ(x, 1500);

    float px = 720, py = 360;
    // The resolution divides here and multiplies on the way back: 720 pixels at 360 an inch are 2
    // inches, which at 1440 an inch become 2880 pixels.
    PixelsToInches(px, py, 360);
    EXPECT_FLOAT_EQ(px, 2);
    EXPECT_FLOAT_EQ(py, 1);
    InchesToPixels(px, py, 1440);
    EXPECT_FLOAT_EQ(px, 2880);
}

TEST(Units, GeometryConversionLeavesScalesAndCounts)
{
    CRegionGeometry geometry{.x = 2.54, .y = 5.08, .width = 25.4, .height = 1.27, .scale_x = 2, .scale_y = 3};
    ConvertGeometryToInches(geometry, DisplayUnit::Centimetres);
    EXPECT_DOUBLE_EQ(geometry.x, 1);
    EXPECT_DOUBLE_EQ(geometry.y, 2);
    EXPECT_DOUBLE_EQ(geometry.width, 10);
    EXPECT_DOUBLE_EQ(geometry.height, 0.5);
    EXPECT_EQ(geometry.scale_x, 2);
    EXPECT_EQ(geometry.scale_y, 3);

    CStepAndRepeatState tiles{
        .steps = 3, .repeats = 4, .width = 2.54, .height = 5.08, .spacing_x = 0.254, .spacing_y = 0.508, .mode = 2};
    // Sizes and spacings are divided by 2.54, so 0.254 becomes 0.1, while steps, repeats and mode
    // must come back untouched.
    ConvertTileGeometryToInches(tiles, DisplayUnit::Centimetres);
    EXPECT_EQ(tiles,
              (CStepAndRepeatState{
                  .steps = 3, .repeats = 4, .width = 1, .height = 2, .spacing_x = 0.1, .spacing_y = 0.2, .mode = 2}));
}

TEST(Units, GeometryChangesCountFromTheTolerance)
{
    struct Case {
        double before, after;
        bool differs;
    };
    // Signed values are compared: a move across zero is a move.
    const Case cases[] = {
        {0.5, -0.5, true}, {-1.0, 1.004, true}, {1.0, 1.004, false}, {1.0, 1.006, true}, {-2.0, -2.004, false},
    };
    for (const Case& c : cases) {
        // One value goes into a member of each pair, so a single case exercises all three tests. A
        // change of 0.004 is ignored and one of 0.006 counts. From -1.0 to 1.004 the magnitudes
        // differ by only 0.004, yet the signed distance is 2.004 and must be reported.
        const CRegionGeometry a{.x = c.before, .width = c.before, .scale_y = c.before};
        const CRegionGeometry b{.x = c.after, .width = c.after, .scale_y = c.after};
        EXPECT_EQ(PositionPairDiffers(a, b), c.differs) << c.before << " to " << c.after;
        EXPECT_EQ(SizePairDiffers(a, b), c.differs) << c.before << " to " << c.after;
        EXPECT_EQ(ScalePairDiffers(a, b), c.differs) << c.before << " to " << c.after;
    }
    // Each test looks at its own pair only.
    EXPECT_FALSE(PositionPairDiffers(CRegionGeometry{.width = 1}, CRegionGeometry{.width = 2}));
    EXPECT_TRUE(PositionPairDiffers(CRegionGeometry{.y = 1}, CRegionGeometry{.y = 2}));
}

} // namespace
} // namespace ov::app
