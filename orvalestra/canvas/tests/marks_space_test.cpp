/*
 * Checks how much room is reserved around a picture for crop marks, cutter and label, with the
 * preferences as the input. One source decides the sides: marks come before the cutter, and the
 * cutter before the label alone. The label can only deepen the bottom edge. The later tests cover
 * the label's height in inches and the scene's entry point, which combines that height with the
 * cut spacing.
 */
#include "canvas/records/marks_space.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// One row of the table: the three switches, the label's height, the spacing asked for around the
// cut, and the expected room as left, top, right, bottom.
struct MarksCase {
    const char* name;
    bool cropMarks;
    bool cutter;
    bool annotation;
    double label;
    double outset;
    MarksSpace expected;
};

SAppPreferences MarksPreferences(const MarksCase& c)
{
    SAppPreferences p;
    p.DoPrintCropMarks = c.cropMarks;
    p.EngageCutter = c.cutter;
    p.PrintAnnotation = c.annotation;
    p.CropLength = 0.5;
    p.CropCut = 0.125;
    p.CropDistance = 0.25;
    p.CropDistanceLeftRight = 0.125;
    p.CropDistanceBottom = 0.25;
    return p;
}

TEST(MarksSpace, FollowsMarksThenCutterThenLabel)
{
    // A mark is 0.5 - 0.125 = 0.375 long, so the sides get 0.125 + 0.375 = 0.5 and the top 0.25 +
    // 0.375 = 0.625. A label of 0.6 outgrows the mark and makes the bottom 0.25 + 0.6 = 0.85.
    // Under the cutter the label replaces the spacing at the bottom only when it is taller, and a
    // negative spacing counts as 0.
    const MarksCase cases[] = {
        // Marks 0.375 long: the sides take the side distance, the bottom the longer of label and mark.
        {"marks", true, true, true, 0, 0.3, {0.5, 0.625, 0.5, 0.625}},
        {"marks and a tall label", true, false, true, 0.6, 0, {0.5, 0.625, 0.5, 0.85}},
        {"cutter", false, true, true, 0.1, 0.2, {0.2, 0.2, 0.2, 0.2}},
        {"cutter and a tall label", false, true, true, 0.375, 0.2, {0.2, 0.2, 0.2, 0.375}},
        {"cutter with a negative spacing", false, true, false, 0, -0.5, {0, 0, 0, 0}},
        {"label alone", false, false, true, 0.375, 0.2, {0, 0, 0, 0.375}},
        {"nothing", false, false, false, 0.375, 0.2, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarksSpaceFor(MarksPreferences(c), c.label, c.outset), c.expected) << c.name;
}

TEST(MarksSpace, GrowsARectangleInSceneUnits)
{
    SAppPreferences p;
    p.DoPrintCropMarks = true;
    p.CropLength = 0.25;
    p.CropCut = 0;
    p.CropDistance = p.CropDistanceBottom = p.CropDistanceLeftRight = 0;
    const MarksSpace space = MarksSpaceFor(p, 0, 0);
    // The default scale is 1000 units to the inch: 0.25 becomes 250 on each side, so 400 wide
    // grows to 900. A scale of 1 keeps inches.
    EXPECT_EQ(space.Grow(QRectF(1000, 2000, 400, 300)), QRectF(750, 1750, 900, 800));
    EXPECT_EQ(space.Grow(QRectF(1, 2, 4, 3), 1), QRectF(0.75, 1.75, 4.5, 3.5));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(MarksSpace, LabelHeightFollowsLinesFontAndScreen)
{
    SAppPreferences p;
    p.PrintAnnotation = true;
    p.PrintAnnotationName = true;
    p.PrintAnnotationDate = true;
    p.AnnotationFont = 0;
    // Two lines in this font take 36 pixels, and 36 / 96 = 0.375 inches. The height is a pixel
    // count divided by the screen's resolution, as the single lines below show with 8 and 12
    // pixels.
    EXPECT_DOUBLE_EQ(AnnotationHeight(p, 96), 0.375);
    p.PrintAnnotationDate = false;
    p.AnnotationFont = 2;
    EXPECT_DOUBLE_EQ(AnnotationHeight(p, 96), 8.0 / 96);
    p.AnnotationFont = 1;
    EXPECT_DOUBLE_EQ(AnnotationHeight(p, 144), 12.0 / 144);
    // The main switch wins even though the name line is still on.
    p.PrintAnnotation = false;
    EXPECT_EQ(AnnotationHeight(p, 96), 0);
}

TEST(MarksSpace, TheSceneReservesTheLabelAndTheCutSpacing)
{
    SAppPreferences p;
    p.DoPrintCropMarks = false;
    p.EngageCutter = true;
    p.SpaceBetweenCutAndImage = 0.1;
    p.PrintAnnotation = true;
    p.PrintAnnotationName = true;
    p.PrintAnnotationDate = true;
    p.AnnotationFont = 0;
    // The label from the test above, 0.375, exceeds the cut spacing of 0.1 and takes over the
    // bottom.
    EXPECT_EQ(ReservedMarksSpace(p, 96), (MarksSpace{0.1, 0.1, 0.1, 0.375}));
}

} // namespace
} // namespace ov::app
