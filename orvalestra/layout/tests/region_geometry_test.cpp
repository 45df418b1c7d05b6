/*
 * Checks the arithmetic on regions as plain values, without a scene: tiled sizes, crops, the first
 * size of an imported picture, nudge steps, the status text and the flags. Where a shape is
 * needed, picture() builds it and the with_ functions hand back changed versions whose stored
 * placement is compared with sums done by hand. Placement sizes and gaps are in inches, but
 * itemWidth is in thousandths of an inch. RegionNudge is updated by the calls themselves, so their
 * order matters.
 */
#include "layout/records/region/region_crop.h"
#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_sizing.h"
#include "layout/records/region/region_status.h"
#include "layout/records/region/region_tiling.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

/// A picture of `width` by `height` inches at scale 1, with its tiled size made consistent.
RegionShape picture(double width, double height)
{
    RegionShape shape;
    shape.placement.naturalWidth = width;
    shape.placement.naturalHeight = height;
    // The tiled size is stored rather than worked out on reading, so a direct write to placement
    // or border must be followed by this call.
    update_tiled_size(shape);
    return shape;
}

// 2.5 copies of 2 inches take 5 inches, and the started third copy brings a second full gap of
// 0.5, which makes 6.
TEST(RegionTiling, FractionalCopiesCountTheGapsBeforeEachStartedCopy)
{
    RegionShape shape = with_spacing(picture(2, 1), Axis::Across, 0.5);
    shape = with_tile_count(shape, Axis::Across, 2.5);
    EXPECT_DOUBLE_EQ(shape.placement.tiledWidth, 6.0);
    EXPECT_DOUBLE_EQ(shape.placement.itemWidth, 6000.0);
    // The outer size is the same one the canvas draws, so that pasted neighbours do not overlap.
    EXPECT_DOUBLE_EQ(extent(shape).width, 6.0);
    EXPECT_DOUBLE_EQ(tiled_size(1, 2, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(tiled_size(0.5, 2, 0.5), 1.0);
}

// The inverse of tiled_size, with a pitch of 2 + 0.5 inches: 8 holds three pitches (7.5), and the
// 0.5 left over is a quarter of a copy, giving 3.25.
TEST(RegionTiling, CountFromATiledSizeTakesWholePitchesThenPartOfACopy)
{
    struct Case {
        double tiled;
        double count;
    };
    for (const Case c : {Case{7, 3}, Case{8, 3.25}, Case{6.9, 2.95}}) {
        SCOPED_TRACE(c.tiled);
        EXPECT_NEAR(tile_count_for(c.tiled, 2, 0.5), c.count, 1e-12);
    }
}

// Each direction is rounded before multiplying: 2.5 becomes 3 and 1.5 becomes 2, hence 6, where
// rounding the product 3.75 would give 4.
TEST(RegionTiling, CountsWholeCopiesRoundingHalvesAway)
{
    RegionPlacement placement;
    placement.steps = 2.5;
    placement.repeats = 1.5;
    EXPECT_EQ(tile_count(placement), 6);
    struct Case {
        double steps;
        bool single;
    };
    for (const Case c : {Case{1.4, true}, Case{1.5, false}, Case{1, true}, Case{2, false}}) {
        placement.steps = c.steps;
        placement.repeats = 1;
        EXPECT_EQ(is_single_image(placement), c.single) << c.steps;
    }
}

// A gap is an absolute length that scaling leaves alone: at scale 2, three copies of 4 inches and
// two gaps make 13. Asking for 3-inch copies then sets the scale to 3 / 2 = 1.5.
TEST(RegionTiling, ScaleAndCopySizeKeepTheSpacing)
{
    RegionShape shape = with_tile_count(with_spacing(picture(2, 1), Axis::Across, 0.5), Axis::Across, 3);
    shape = with_scale(shape, 2, 2);
    EXPECT_DOUBLE_EQ(shape.placement.tiledWidth, 3 * 4 + 2 * 0.5);
    shape = with_copy_size(shape, Axis::Across, 3);
    EXPECT_DOUBLE_EQ(shape.placement.scaleX, 1.5);
    EXPECT_DOUBLE_EQ(shape.placement.tiledWidth, 3 * 3 + 2 * 0.5);
}

TEST(RegionTiling, ABorderTakesTheScaleAndThePictureFollows)
{
    RegionShape shape = picture(4, 3);
    shape.placement.scaleX = shape.placement.scaleY = 0.5;
    shape.border = RegionBorderGeometry{.naturalWidth = 5, .naturalHeight = 4};
    update_tiled_size(shape);
    EXPECT_DOUBLE_EQ(shape.placement.tiledWidth, 5);
    shape = with_scale(shape, 2, 2);
    // The border takes the scale asked for and the picture moves by the same ratio: 1 to 2 for the
    // border, so 0.5 to 1 for the picture.
    EXPECT_DOUBLE_EQ(shape.border->scaleX, 2);
    EXPECT_DOUBLE_EQ(shape.placement.scaleX, 1);
    EXPECT_DOUBLE_EQ(shape.placement.tiledHeight, 8);
}

TEST(RegionCrop, ClampsIntoThePictureAndDropsACropOfNothing)
{
    struct Case {
        imaging::CropFractions wanted;
        std::optional<imaging::CropFractions> crop;
    };
    // An offset outside 0 to 1 falls back to 0, so a top of 1.5 still gives a crop, while an
    // offset of exactly 1 leaves nothing to show. Sizes are cut at the far edge: left 0.2 leaves
    // 0.8 of the wanted 0.9. The whole picture also counts as no crop.
    const Case cases[] = {
        {{0.2, 0.3, 0.9, 0.9}, imaging::CropFractions{0.2, 0.3, 0.8, 0.7}},
        {{-0.5, 1.5, 0.5, 0.5}, imaging::CropFractions{0, 0, 0.5, 0.5}},
        {{0, 0, 0, 0.5}, std::nullopt},
        {{1, 0, 0.5, 0.5}, std::nullopt},
        {{0, 1, 0.5, 0.5}, std::nullopt},
        {{0, 0, 1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto crop = clamped_crop(c.wanted);
        ASSERT_EQ(crop.has_value(), c.crop.has_value()) << c.wanted.left << " " << c.wanted.top;
        if (crop) {
            EXPECT_DOUBLE_EQ(crop->left, c.crop->left);
            EXPECT_DOUBLE_EQ(crop->top, c.crop->top);
            EXPECT_NEAR(crop->width, c.crop->width, 1e-15);
            EXPECT_NEAR(crop->height, c.crop->height, 1e-15);
        }
    }
}

TEST(RegionCrop, SetCropKeepsTheScaleAndCropFractionsKeepTheCopySize)
{
    RegionShape shape = with_tile_count(with_spacing(picture(4, 2), Axis::Across, 0.5), Axis::Across, 2);
    const RegionShape cropped = with_crop(shape, {0, 0, 0.5, 1});
    EXPECT_TRUE(cropped.placement.cropped);
    EXPECT_DOUBLE_EQ(cropped.placement.scaleX, 1);
    EXPECT_DOUBLE_EQ(cropped.placement.tiledWidth, 2 * 2 + 0.5);

    // Each of the two copies keeps its 4 inches; the block is not taken for one copy.
    const RegionShape framed = with_crop_fractions(shape, {0.25, 0, 0.5, 1});
    // Half of a 4-inch picture has to fill 4 inches, so the scale doubles and the tiled width
    // stays 8.5.
    EXPECT_DOUBLE_EQ(framed.placement.scaleX, 2);
    EXPECT_DOUBLE_EQ(framed.placement.tiledWidth, 2 * 4 + 0.5);
    const RegionShape none = with_crop_fractions(shape, {1, 0, 0.5, 1});
    EXPECT_FALSE(none.placement.cropped);
    EXPECT_DOUBLE_EQ(none.placement.scaleX, 1);
}

TEST(RegionCrop, TrimsAnOverhangSmallerThanThePlacementGap)
{
    const QRectF margins(0, 0, 8000, 10000);
    struct Case {
        double overhang;
        double factor;
    };
    // An overhang is trimmed only above 0 and below 60 units. At 59 the region is 1059 wide with
    // 1000 inside the margins, hence 1000 / 1059; at 60 it stays as it is.
    for (const Case c : {Case{59, (1059.0 - 59) / 1059}, Case{60, 1}, Case{0, 1}, Case{-5, 1}}) {
        const QRectF bounds(7000, 0, 1000 + c.overhang, 500);
        EXPECT_DOUBLE_EQ(trim_factors(bounds, margins).first, c.factor) << c.overhang;
        EXPECT_DOUBLE_EQ(trim_factors(bounds, margins).second, 1);
    }
}

TEST(RegionCrop, CropToPageKeepsTheSideThePreferenceNames)
{
    struct Case {
        int side;
        double left;
    };
    // An 8-inch page shows 8 / 16 = 0.5 of the width. The other half goes from the left for side
    // 0, from the right for 2 and equally from both for 1.
    for (const Case c : {Case{0, 0.5}, Case{2, 0}, Case{1, 0.25}}) {
        const imaging::CropFractions crop = crop_to_page({16, 4}, {8, 10}, c.side);
        EXPECT_DOUBLE_EQ(crop.left, c.left) << c.side;
        EXPECT_DOUBLE_EQ(crop.width, 0.5);
        EXPECT_DOUBLE_EQ(crop.top, 0);
        EXPECT_DOUBLE_EQ(crop.height, 1);
    }
    const imaging::CropFractions tall = crop_to_page({4, 20}, {8, 10}, 1);
    EXPECT_DOUBLE_EQ(tall.top, 0.25);
    EXPECT_DOUBLE_EQ(tall.height, 0.5);
    EXPECT_TRUE(differs_in_orientation({8, 10}, {16, 4}));
    EXPECT_FALSE(differs_in_orientation({8, 10}, {4, 16}));
}

TEST(RegionSizing, FirstSizeFollowsTheProofMode)
{
    ImportSizingInput in{.naturalWidth = 4, .naturalHeight = 4};

    in.ProofMode = 1;
    in.LockedWidth = 8;
    in.naturalHeight = 3;
    EXPECT_DOUBLE_EQ(import_sizing(in).scale.value(), 2.0);

    in.ProofMode = 3;
    in.LockedWidth = 10;
    in.LockedHeight = 5;
    in.naturalHeight = 4;
    // The smaller ratio wins so that the whole picture fits: 5 / 4 against 10 / 4. It is then 5
    // inches wide in a 10-inch box, and moveX centres it.
    const ImportSizing fitted = import_sizing(in);
    EXPECT_DOUBLE_EQ(fitted.scale.value(), 1.25);
    EXPECT_DOUBLE_EQ(fitted.moveX, 2.5);
    EXPECT_DOUBLE_EQ(fitted.moveY, 0);
    EXPECT_FALSE(fitted.crop);

    // Crop and zoom takes the larger ratio, 2.5, to fill the box. The picture becomes 10 inches
    // high in a box of 5, so the middle half of its height stays.
    in.ProofMode = 6;
    in.DoCropAndZoom = true;
    const ImportSizing zoomed = import_sizing(in);
    EXPECT_DOUBLE_EQ(zoomed.scale.value(), 2.5);
    EXPECT_EQ(zoomed.crop, (imaging::CropFractions{0, 0.25, 1, 0.5}));

    in.DoCropAndZoom = false;
    EXPECT_DOUBLE_EQ(import_sizing(in).scale.value(), 1.25);

    // ProofMode 0 ignores the locked box still set in the input; here a scale comes only from
    // presetScale.
    in.ProofMode = 0;
    EXPECT_FALSE(import_sizing(in).scale);
    in.presetScale = 0.75;
    EXPECT_DOUBLE_EQ(import_sizing(in).scale.value(), 0.75);
}

TEST(RegionSizing, CropAndZoomWithoutABoxFillsTheFirstPage)
{
    ImportSizingInput in{.ProofMode = 1,
                         .LayoutMode = 0,
                         .DoCropAndZoom = true,
                         .DoAutoCenter = true,
                         .firstPageMargins = {8, 10},
                         .naturalWidth = 4,
                         .naturalHeight = 4};
    // With no box locked, the 8 by 10 first page takes its place. The larger of 2 and 2.5 wins,
    // and 8 of the resulting 10 inches of width remain, starting at 0.1.
    const ImportSizing sizing = import_sizing(in);
    EXPECT_DOUBLE_EQ(sizing.scale.value(), 2.5);
    ASSERT_TRUE(sizing.crop);
    EXPECT_NEAR(sizing.crop->left, 0.1, 1e-12);
    EXPECT_NEAR(sizing.crop->width, 0.8, 1e-12);
    EXPECT_EQ(sizing.crop->height, 1);
    EXPECT_TRUE(sizing.centrePending);
    EXPECT_FALSE(sizing.turnPending);
}

TEST(RegionSizing, TurnHintsTurnTheBoxOrLeaveATurnPending)
{
    ImportSizingInput in{.ProofMode = 1, .LockedWidth = 8, .LockedHeight = 2, .naturalWidth = 4, .naturalHeight = 2};
    // With both hints the 8 by 2 box is turned to 2 by 8, so the scale is 2 / 4 = 0.5 instead of
    // 1, and no turn is left to do.
    in.turnAsked = in.turnAllowed = true;
    const ImportSizing both = import_sizing(in);
    EXPECT_TRUE(both.hintsCleared);
    EXPECT_DOUBLE_EQ(both.scale.value(), 0.5);
    EXPECT_FALSE(both.turnPending);

    in.turnAllowed = false;
    EXPECT_TRUE(import_sizing(in).turnPending);
    in.turnAsked = false;
    in.turnAllowed = true;
    EXPECT_FALSE(import_sizing(in).turnPending);
    in.ProofMode = 0;
    EXPECT_TRUE(import_sizing(in).turnPending);
}

TEST(RegionSizing, FitToMarginsFillsThePaperLessTheMarginsAndCropsTheRest)
{
    // The margin comes off both sides, leaving 7.5 by 10. Filling that takes the larger of 7.5 / 3
    // and 10 / 2; the picture is then 15 inches wide and keeps its middle half.
    const auto fit = fit_to_margins(QRectF(0, 0, 8.5, 11), 0.5, 0.5, {3, 2});
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->scale, 5);
    EXPECT_EQ(fit->crop, (imaging::CropFractions{0.25, 0, 0.5, 1}));

    const auto wide = fit_to_margins(QRectF(0, 0, 11, 8.5), 0.5, 0.5, {2, 3});
    ASSERT_TRUE(wide);
    EXPECT_DOUBLE_EQ(wide->scale, 5);
    EXPECT_EQ(wide->crop, (imaging::CropFractions{0, 0.25, 1, 0.5}));

    // Margins of 4.2 leave a strip 0.1 inch wide, which is refused although it is above zero.
    EXPECT_FALSE(fit_to_margins(QRectF(0, 0, 8.5, 11), 4.2, 0.5, {3, 2}));
}

TEST(RegionSizing, NudgesGrowWhileTheKeyRepeatsAndStartAgainAfterAPause)
{
    RegionNudge nudge;
    std::vector<double> steps;
    for (int i = 0; i < 25; ++i)
        steps.push_back(nudge_step(nudge, NudgeDirection::Right, 100));
    EXPECT_EQ(std::count(steps.begin(), steps.begin() + 19, 0.05), 19);
    EXPECT_EQ(std::count(steps.begin() + 19, steps.end(), 0.5), 6);
    // A gap of two time units since the last press starts the run again at 0.05. The press at 103
    // below follows after one unit, so it still belongs to its run, by then grown to steps of 1.
    EXPECT_DOUBLE_EQ(nudge_step(nudge, NudgeDirection::Right, 102), 0.05);
    EXPECT_DOUBLE_EQ(nudge_step(nudge, NudgeDirection::Left, 102), 0.05);
    for (int i = 0; i < 60; ++i)
        nudge_step(nudge, NudgeDirection::Left, 102);
    EXPECT_DOUBLE_EQ(nudge_step(nudge, NudgeDirection::Left, 103), 1.0);
    EXPECT_DOUBLE_EQ(nudge_step(nudge, NudgeDirection::Reset, 103), 0);
    EXPECT_EQ(nudge.nudgeRepeat, 0);
}

TEST(RegionSizing, AFramedBorderMustMatchTheAspectOrItsInverse)
{
    struct Case {
        SizeIn border;
        bool accepted;
    };
    // The picture's aspect is 1.5; a border of 1 by 1.5 matches it turned.
    const Case cases[] = {
        {{1.53, 1}, true}, {{1.55, 1}, false}, {{1, 1.5}, true}, {{1, 1.2}, false}, {{0.69, 1}, true}};
    // The border's ratio is held against 1.5 and 1 / 1.5 = 0.667: 1.53 is off by 0.03 and passes,
    // 1.55 is off by 0.05 and fails, and 0.69 is near enough to the inverse.
    for (const Case& c : cases)
        EXPECT_EQ(framed_border_scales({3, 2}, c.border, false).has_value(), c.accepted) << c.border.width;
    const auto direct = framed_border_scales({3, 2}, {1.5, 1}, false).value();
    EXPECT_DOUBLE_EQ(direct.first, 2);
    EXPECT_DOUBLE_EQ(direct.second, 2);
}

TEST(RegionSizing, APictureFitsIntoItsBorderCentred)
{
    const BorderFit wide = fit_into_border({4, 2}, {6, 6});
    EXPECT_DOUBLE_EQ(wide.scale, 1.5);
    EXPECT_DOUBLE_EQ(wide.moveY, 1.5);
    const BorderFit tall = fit_into_border({2, 4}, {6, 6});
    EXPECT_DOUBLE_EQ(tall.scale, 1.5);
    EXPECT_DOUBLE_EQ(tall.moveX, 1.5);
}

TEST(RegionStatus, ShowsTheOuterSizeInTheUsersUnit)
{
    RegionShape shape = with_tile_count(with_spacing(picture(2, 1), Axis::Across, 0.5), Axis::Across, 3);
    const SizeIn size = tiled_size(shape);
    EXPECT_EQ(region_status_text("a.tif", size, {1, 0.5}, 0, DisplayUnit::Inches),
              "a.tif: 7.00 x 1.00 @ 1.000, 0.500 (page 1)");
    // The page index counts from 0 and is shown from 1; size and position are both converted, as
    // in 7 * 2.54 = 17.78.
    EXPECT_EQ(region_status_text("a.tif", size, {1, 0.5}, 2, DisplayUnit::Centimetres),
              "a.tif: 17.78 x 2.54 @ 2.540, 1.270 (page 3)");
}

TEST(RegionFlags, NamedTestsOfSeveralBits)
{
    RegionFlags flags;
    EXPECT_TRUE(flags.is_rescalable());
    flags.set(RegionFlag::InTemplateFrame);
    EXPECT_FALSE(flags.is_rescalable());
    EXPECT_TRUE(flags.is_framed_content());
    flags.set(RegionFlag::Boundary);
    EXPECT_FALSE(flags.is_framed_content());
    flags.clear(RegionFlag::InTemplateFrame);
    flags.clear(RegionFlag::Boundary);
    flags.set(RegionFlag::Cropped);
    EXPECT_TRUE(flags.is_rescalable());
    // The raw value pins the numeric layout, which the named tests cannot show: renumbering
    // Cropped or changing what a new RegionFlags starts with makes this fail.
    EXPECT_EQ(flags.bits, 0x21u);
}

} // namespace
} // namespace ov::app
