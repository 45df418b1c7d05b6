#include "imaging/cast_panel.h"
#include "imaging/levels.h"
#include "samples.h"

namespace ov::imaging {
namespace {

using testing::ElementsAre;

TEST(Levels, AnIdentityCurveReadsZeroTwoAndFour)
{
    const CToneCurves curves;
    const LevelsReading reading = ReadLevels(curves.curves[kRedCurve]);
    EXPECT_EQ(reading.blackField, 0);
    EXPECT_EQ(reading.midField, 2);
    EXPECT_EQ(reading.whiteField, 4);
    EXPECT_EQ(reading.sliderBlack, 0);
    EXPECT_EQ(reading.sliderMid, 0.5);
    EXPECT_EQ(reading.sliderWhite, 1);
}

TEST(Levels, ATypedBlackPointMovesTheFirstKnotAndSpacesTheInnerOnes)
{
    CToneCurves curves;
    ASSERT_TRUE(TypeLevel(curves, kGreenCurve, LevelsMarker::Black, 1));
    const std::vector<Knot>& knots = curves.curves[kGreenCurve].knots;
    EXPECT_THAT(knots, ElementsAre(Knot{0.25f, 0}, Knot{0.625f, 0.5f}, Knot{1, 1}));
    const LevelsReading reading = ReadLevels(curves.curves[kGreenCurve]);
    EXPECT_EQ(reading.blackField, 1);
    EXPECT_DOUBLE_EQ(reading.midField, 2) << "the estimated gamma stays 1";

    // A white point typed where the black point is would leave the curve no inputs: it is ignored.
    EXPECT_FALSE(TypeLevel(curves, kGreenCurve, LevelsMarker::White, 1));
    EXPECT_EQ(curves.curves[kGreenCurve].knots.back().x, 1);
    EXPECT_EQ(ReadLevels(curves.curves[kGreenCurve]).whiteField, 4);
    // Typed values lie on the fields' scale.
    ASSERT_TRUE(TypeLevel(curves, kGreenCurve, LevelsMarker::White, 9));
    EXPECT_EQ(curves.curves[kGreenCurve].knots.back().x, 1);
    ASSERT_TRUE(TypeLevel(curves, kGreenCurve, LevelsMarker::White, 3));
    EXPECT_EQ(curves.curves[kGreenCurve].knots.back().x, 0.75f);
}

TEST(Levels, TheMidPointIsAGammaOnTheInnerKnots)
{
    // Dragged to a quarter: gamma log 0.5 / log 0.25 = 0.5, and the middle knot's output is raised to it.
    CToneCurves curves;
    ASSERT_TRUE(MoveLevelsMarker(curves, kGradCurve, LevelsMarker::Mid, 0.25));
    EXPECT_DOUBLE_EQ(GammaOfMidPoint(0.25), 0.5);
    EXPECT_NEAR(curves.curves[kGradCurve].knots[1].y, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(EstimateGamma(curves.curves[kGradCurve]), 0.5, 1e-6);
    EXPECT_NEAR(ReadLevels(curves.curves[kGradCurve]).midField, 1, 1e-6);

    EXPECT_EQ(GammaOfMidPoint(0.99), GammaOfMidPoint(0.95));
    EXPECT_EQ(GammaOfMidPoint(0.01), GammaOfMidPoint(0.05));
    EXPECT_EQ(EstimateGamma(ToneCurve{.knots = {{0, 0}, {1, 1}}}), 1);

    // A curve whose ends give one output (the tone panel drags an end knot anywhere) keeps its knots.
    CToneCurves flat;
    flat.curves[kGradCurve].knots = {{0, 1}, {0.5f, 0.75f}, {1, 1}};
    ASSERT_TRUE(MoveLevelsMarker(flat, kGradCurve, LevelsMarker::Mid, 0.25));
    EXPECT_THAT(flat.curves[kGradCurve].knots, ElementsAre(Knot{0, 1}, Knot{0.5f, 0.75f}, Knot{1, 1}));

    // A falling curve: the markers trade places and the mid point is measured from the other end.
    CToneCurves falling;
    falling.ReverseKnots(kRedCurve);
    falling.Reset();
    const LevelsReading reading = ReadLevels(falling.curves[kRedCurve]);
    EXPECT_TRUE(reading.falling);
    EXPECT_DOUBLE_EQ(reading.midField, 2);
}

TEST(Levels, DraggedMarkersKeepApartAndTheGrayOneBetweenThem)
{
    LevelsSlider slider;
    slider.DragTo(LevelsMarker::Black, 0.95);
    EXPECT_DOUBLE_EQ(slider.black, 0.9);
    slider.DragTo(LevelsMarker::White, 0.5);
    EXPECT_DOUBLE_EQ(slider.white, 1.0);

    LevelsSlider narrowed{0.2, 0.5, 0.8};
    narrowed.DragTo(LevelsMarker::Mid, 0);
    EXPECT_DOUBLE_EQ(narrowed.mid, 0.2);
    EXPECT_EQ(LevelsSlider{}.MarkerLeft(LevelsMarker::Black, 276), 0);
    EXPECT_EQ(LevelsSlider{}.MarkerLeft(LevelsMarker::Mid, 276), 131);
    EXPECT_EQ(LevelsSlider{}.MarkerLeft(LevelsMarker::White, 276), 260);
}

TEST(Levels, HistogramsScaleToTheirTallestBarOrATenthOfASpike)
{
    Histogram even{};
    even[10] = 4;
    even[11] = 2;
    // The tallest bin is 4, the mean 6 / 256: a spike, so a tenth of it fills the pane.
    std::vector<double> bars = NormalizeHistogram(even);
    EXPECT_EQ(bars[10], 1);
    EXPECT_EQ(bars[11], 1);
    Histogram flat;
    flat.fill(10);
    flat[0] = 20;
    bars = NormalizeHistogram(flat);
    EXPECT_EQ(bars[0], 1);
    EXPECT_EQ(bars[1], 0.5);
    EXPECT_EQ(HistogramBarHeights(bars, 64, false)[1], 31);
    // On a log scale an empty bin still shows trunc(62 x 0.0502) = 3 pixels.
    EXPECT_EQ(HistogramBarHeights({0.0}, 64, true)[0], 3);
    EXPECT_THAT(NormalizeHistogram(Histogram{}), testing::Each(0.0));
}

TEST(CastPanel, SlidersAndFieldsShowTheCoefficientAndCreepNot)
{
    EXPECT_EQ(CastSliderPosition(CastCoefficientAt(37)), 37);
    EXPECT_EQ(CastCoefficientAt(37), 0.37f);
    EXPECT_EQ(CastReleasedText(37), "0.37");
    EXPECT_EQ(CastFieldText(0.37f), "0.37");
    EXPECT_EQ(CastFieldText(0.5f), "0.5");
    // Truncated, 0.29f (0.28999...) would read 28 and a release would store 0.28.
    for (int position = -100; position <= 100; ++position)
        ASSERT_EQ(CastSliderPosition(CastCoefficientAt(position)), position) << position;
    EXPECT_EQ(CastSliderPosition(3), 100);
    EXPECT_EQ(SaturationSliderPosition(1.15f), 115);
}

TEST(CastPanel, TypingASaturationSetsItAtEveryKey)
{
    int slider = 100;
    std::vector<float> set;
    for (const char* text : {"1", "15", "150"}) {
        const std::optional<float> saturation = TypedSaturation(text, slider);
        ASSERT_TRUE(saturation) << text;
        set.push_back(*saturation);
        slider = SaturationSliderPosition(*saturation);
    }
    EXPECT_THAT(set, ElementsAre(0.01f, 0.15f, 1.5f));
    EXPECT_EQ(TypedSaturation("", 150), 0.0f);
    EXPECT_FALSE(TypedSaturation("150", 150));
    EXPECT_EQ(TypedSaturation("250", 100), 2.0f);
}

TEST(CastPanel, EditsOneSlotOfOneTableAndLeavesTheRestAsItWas)
{
    CastPanelModel panel;
    panel.slot = kRedSlot;
    panel.set.cast.ColorData[1][kRedSlot] = 0.29f;
    panel.set.cast.ColorData[2][kRedSlot] = 0.5f;
    const CastPanelModel::Controls shown = panel.Refresh();
    EXPECT_EQ(shown.sliders, (std::array<int, 3>{0, 29, 50}));
    EXPECT_EQ(shown.fields, (std::array<std::string, 3>{"0", "0.29", "0.5"}));
    EXPECT_EQ(shown.saturationField, "100");

    // The first slider released at +37: the other two are written back as they stood.
    const std::array<std::string, 3> fields = panel.ReleaseSliders({37, shown.sliders[1], shown.sliders[2]});
    EXPECT_EQ(fields[0], "0.37");
    EXPECT_EQ(panel.set.cast.ColorData[0][kRedSlot], 0.37f);
    EXPECT_EQ(panel.set.cast.ColorData[1][kRedSlot], 0.29f);
    EXPECT_EQ(panel.set.cast.ColorData[2][kRedSlot], 0.5f);
    EXPECT_EQ(panel.Refresh().fields[0], "0.37");
    EXPECT_EQ(panel.set.cast.PastelData, CastTable{}) << "the other table";

    // A pick chooses slot and table, and a reset keeps them.
    panel.Pick({40000, 10000, 10000});
    EXPECT_EQ(panel.slot, kCyanSlot);
    EXPECT_FALSE(panel.pastel);
    panel.Pick({20000, 5000, 5000});
    EXPECT_TRUE(panel.pastel) << "the strongest ink below half the white level";
    panel.Pick({9000, 9000, 9000});
    EXPECT_EQ(panel.slot, kBlueSlot) << "a neutral has no weight, and ties go to the lowest slot";
    panel.slot = kGreenSlot;
    panel.Reset();
    EXPECT_EQ(panel.slot, kGreenSlot);
    EXPECT_EQ(panel.set.cast.ColorData, CastTable{});
    EXPECT_EQ(panel.Strips().size(), 3u * 256 * 3);
}

} // namespace
} // namespace ov::imaging
