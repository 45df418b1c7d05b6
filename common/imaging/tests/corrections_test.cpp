/*
 * Checks tone curves, colour cast, saturation, toning, gamma tables and histograms against values
 * worked out by hand or by plain code in doubles. busy_set builds one set that uses curves, cast
 * and saturation together, and corrected_directly repeats its effect on one pixel, calling
 * cast_directly for the middle step. These helpers must change together, because the line ends and
 * the 0.2 start of the master curve are written out in both. The cast works on inks, so light
 * samples are turned round before it and back after the saturation.
 */
#include "imaging/colour_pipeline.h"
#include "imaging/gamma_tables.h"
#include "imaging/histogram.h"
#include "samples.h"

#include <numeric>

namespace ov::imaging {
namespace {

using testing::ElementsAre;
using Knots = std::vector<Knot>;

ToneTable table_of(const Knots& knots, CurveMode mode = CurveMode::Spline)
{
    CToneCurves curves;
    curves.curves[kRedCurve].knots = knots;
    curves.Mode = mode;
    return build_tone_table(curves, kRedCurve);
}

TEST(ToneTables, FollowTheKnotsAndGoOnWithUnitSlope)
{
    // Outside the knots the table moves one output step per input step until it hits a limit:
    // 13007 lies 100 below the knot at 13107 and gives 6454, while 6000 would fall below zero and
    // gives 0. A falling pair slopes the other way, so 13007 gives 52428 + 100 = 52528.
    const Knots inner{{0.2, 0.1}, {0.8, 0.875}};
    const struct {
        Knots knots;
        int input;
        int output;
    } cases[] = {
        // The natural spline through these is 1.5 x - 2 x^3 up to the middle.
        {{{0, 0}, {0.5, 0.5}, {1, 0}}, 13107, 18612},
        {inner, 13107, 6554},
        {inner, 13007, 6454},
        {inner, 6000, 0},
        {inner, 52428, 57343},
        {inner, 52429, 57343},
        {inner, 52529, 57443},
        {inner, 65535, 65535},
        {{{0.8, 0.9}, {0.2, 0.1}}, 13007, 6454},
        {{{0.2, 0.8}, {0.8, 0.2}}, 13007, 52528},
        {{{0.2, 0.8}, {0.8, 0.2}}, 52529, 13007},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table_of(c.knots)[c.input], c.output) << "case " << &c - cases;
}

TEST(ToneTables, AreTheIdentityForCurvesWithoutARange)
{
    // A curve has no range if it has fewer than two knots, if its first and last inputs are equal
    // or nearly so, or if an input is not a number.
    ToneTable identity(65536);
    std::iota(identity.begin(), identity.end(), 0);
    for (const Knots& knots : {Knots{}, Knots{{0.3, 1}}, Knots{{0.5, 0}, {0.7, 0.2}, {0.5, 1}},
                               Knots{{0.4, 0}, {0.4000001, 1}}, Knots{{NAN, 0}, {1, 1}}}) {
        for (const CurveMode mode : {CurveMode::Spline, CurveMode::Model})
            EXPECT_TRUE(table_of(knots, mode) == identity) << knots.size();

        CToneCurves curves;
        curves.curves[kGradCurve].knots = knots;
        curves.UpdatePolylines();
        // The polyline has y pointing down and 104 steps from input 0 to 1, so point 26 lies at
        // input 0.25 with y 1 - 0.25.
        EXPECT_FLOAT_EQ(curves.curves[kGradCurve].Polyline[26].y, 0.75);
    }
}

TEST(ToneTables, ModelMeetsTheSplineAtTheQuartersAndHasItsOwnShapeBetween)
{
    // At the quarters, these knots lie the whole shadow bump above the line from 0 to 0.5.
    const Knots knots{{0, 0}, {0.25, 0.375}, {0.5, 0.4252}, {0.75, 0.4626}, {1, 0.5}};
    const ToneTable model = table_of(knots, CurveMode::Model);
    for (const auto& [input, output] : {std::pair{16384, 0.375}, {32768, 0.4252}, {49151, 0.4626}, {8192, 0.2485}})
        EXPECT_NEAR(model[input], output * 65535, 3) << input;
    // Input 8192 is an eighth, between two knots, where the two modes part: the model gives 0.2485
    // and the spline stays under 0.23.
    EXPECT_LT(table_of(knots)[8192], 0.23 * 65535);
}

TEST(ToneCurves, MovingAKnotOfTheModelChangesOneWeight)
{
    // The 12 inner knots fall into three groups, one per weight: 1 to 3, 4 and 5, and 6 to 12. The
    // sum of the two comparisons below picks the group, so knot 5 gives 1 + 0 = 1.
    for (int moved = 1; moved <= 12; ++moved) {
        CToneCurves curves;
        ToneCurve& curve = curves.curves[kGradCurve];
        curve.knots.clear();
        for (int i = 0; i <= 13; ++i)
            curve.knots.push_back({i / 13.0f, i / 13.0f});
        curves.Mode = CurveMode::Model;
        curves.MoveKnot(moved, {moved / 13.0f, moved / 13.0f + 0.02f});

        EXPECT_NEAR(curve.Polyline[8 * moved].y, 1 - curve.knots[moved].y, 1e-5) << moved;
        for (int bump = 0; bump < 3; ++bump)
            EXPECT_EQ(curve.ModelParams[bump] != 0, bump == (moved >= 4) + (moved >= 6)) << moved;
    }
}

TEST(ToneCurves, AreEditedAndTurnedRound)
{
    CToneCurves curves;
    const ToneCurve& curve = curves.curves[kBlueCurve];
    curves.InsertKnot({0.25, 0.4}, kBlueCurve, 1);
    curves.RemoveKnot(kBlueCurve, 2);
    curves.SetEndKnotInput(kBlueCurve, 0.75);
    curves.SetStartKnotInput(kBlueCurve, 0.25);
    curves.UpdatePolylines();
    EXPECT_EQ(curve.knots, (Knots{{0.25, 1}, {0.5, 0.4}, {0.75, 0}}));
    EXPECT_TRUE(curve.Reversed && curves.Changed);
    EXPECT_EQ(curve.Polyline[52], (Knot{0.5, 0.6}));

    curves.Reset();
    // After Reset the curve still falls from 1 to 0, now over the whole input range and with its
    // middle knot back on the line.
    EXPECT_EQ(curve.knots, (Knots{{0, 1}, {0.5, 0.5}, {1, 0}}));
}

using Triple = std::array<double, 3>;

/// Worked out from the order of the three inks, in doubles.
Triple cast_directly(Triple ink, const CCastParams& cast, double white)
{
    // Ties need no care: when two inks are equal their difference is zero, and so is the term
    // whose slot depends on their order.
    std::array order{0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return ink[a] < ink[b]; });
    const auto [least, middle, most] = order;
    const int primary = std::array{1, 5, 3}[most];
    const int secondary = std::array{4, 2, 0}[least];
    // The weight runs from 4 without ink down to 0 at the white level. The minimum keeps ink
    // beyond that level from gaining weight again through the square, and a white level of 0 would
    // mean a division by zero.
    const double pastel = white == 0 ? 0 : 4 * std::pow((white - std::min(ink[most], white)) / white, 2);

    Triple result;
    for (int c = 0; c < 3; ++c) {
        const auto gain = [&](int slot) { return 2 * (cast.ColorData[c][slot] + pastel * cast.PastelData[c][slot]); };
        const double sum =
            ink[c] + gain(primary) * (ink[most] - ink[middle]) + gain(secondary) * (ink[middle] - ink[least]);
        result[c] = std::clamp(std::round(sum), 0.0, 65535.0);
    }
    return result;
}

/// Channel c is a line that ends at (c + 5) / 8; the master curve runs from 0.2 to the white level.
CCorrectionParams busy_set(float white)
{
    CCorrectionParams set;
    set.tone.curves[kGradCurve].knots = {{0, 0.2}, {1, white}};
    for (int c = 0; c < 4; ++c)
        set.tone.curves[kRedCurve + c].knots = {{0, 0}, {1, (c + 5) / 8.0f}};
    // Multiplying by 7 or 5 modulo 18 gives 18 different values, so no two slots of a table share
    // a coefficient and a swapped index shows.
    for (int i = 0; i < 18; ++i) {
        set.cast.ColorData[i / 6][i % 6] = (i * 7 % 18 - 9) / 20.0f;
        set.cast.PastelData[i / 6][i % 6] = (i * 5 % 18 - 8) / 40.0f;
    }
    set.cast.Saturation = 1.25;
    return set;
}

/// What `busy_set` makes of one pixel.
std::vector<double> corrected_directly(std::span<const std::uint16_t> pixel, const CCastParams& cast, double white)
{
    const bool cmyk = pixel.size() == 4;
    // The channel's own curve comes first and the master curve second, each rounded to a whole
    // sample. With white at 1, an ink of 65535 in channel 0 becomes 40959 and then 13107 + 0.8 *
    // 40959 = 45874.
    const auto ink = [&](int c) {
        const double before = cmyk ? pixel[c] : 65535 - pixel[c];
        return std::round(0.2 * 65535 + (white - 0.2) * std::round(before * (c + 5) / 8));
    };
    if (pixel.size() == 1)
        return {65535 - ink(0)};

    const Triple inks = cast_directly({ink(0), ink(1), ink(2)}, cast, white * 65535);
    // The weights add up to 1, so three equal inks stay as they are at any saturation.
    const double gray = 0.22 * inks[0] + 0.685 * inks[1] + 0.095 * inks[2];
    std::vector<double> result;
    for (const double value : inks) {
        const double saturated = gray + cast.Saturation * (value - gray);
        result.push_back(cmyk ? saturated : 65535 - saturated);
    }
    // Black goes through the curves only; cast and saturation leave it alone.
    if (cmyk)
        result.push_back(ink(3));
    return result;
}

TEST(Corrections, ApplyCurvesCastAndSaturationInThatOrder)
{
    for (const float white : {1.0, 0.75, 0.0}) {
        const CCorrectionParams set = busy_set(white);
        for (const ColourSpace space : {ColourSpace::Gray, ColourSpace::Rgb, ColourSpace::Cmyk}) {
            const std::size_t channels = channel_count(space);
            Samples pixels = noise(777 * channels);
            std::vector<double> expected;
            for (std::size_t i = 0; i < pixels.size(); i += channels)
                for (const double value : corrected_directly({&pixels[i], channels}, set.cast, white))
                    expected.push_back(value);
            Corrections(set, space).apply(pixels);
            // A tie that is rounded the other way in a table grows through the cast and the saturation.
            EXPECT_LT(largest_error(pixels, expected), 6) << channels << " channels, white " << white;
        }
    }
    EXPECT_FALSE(Corrections(busy_set(1), ColourSpace::Lab).changes_pixels());
    EXPECT_FALSE(Corrections({}, ColourSpace::Cmyk).changes_pixels());
}

TEST(Cast, RoundsBeforeItClamps)
{
    ColorCastParams params;
    params.ColorData[0][kCyanSlot] = 0.35f;
    // The first ink comes to 65535 + 2 * 0.35 * 1 = 65535.7, which rounds to 65536 and must be
    // held at 65535. The second pixel gives 1000 + 0.7 * 500 = 1350.
    Samples inks{65535, 65534, 65534, 1000, 500, 500};
    ApplyCastCorrection(params, inks);
    EXPECT_THAT(inks, ElementsAre(65535, 65534, 65534, 1350, 500, 500));
}

TEST(Cast, ClassifiesAColourAndSweepsItsCoefficients)
{
    // The slot follows the larger of two gaps, strongest to middle ink or middle to weakest: 0,
    // 20000, 30000 has gaps of 10000 and 20000, so the weakest ink decides and gives red.
    const std::pair<InkColour, CastClass> cases[] = {
        {{0, 0, 0}, {kBlueSlot, true}},
        {{65535, 65535, 65535}, {kBlueSlot, false}},
        {{40000, 10000, 10000}, {kCyanSlot, false}},
        {{40000, 40000, 10000}, {kBlueSlot, false}},
        {{0, 20000, 30000}, {kRedSlot, true}},
    };
    for (const auto& [colour, expected] : cases)
        EXPECT_EQ(ClassifyColorCast({}, colour), expected) << colour[0];

    // The two steps are coefficients of -1 and 1, tried on one ink at a time: the first ink
    // becomes 60 - 2 * 10 = 40, then 60 + 2 * 10 = 80.
    EXPECT_EQ(ComputeCastCorrection({}, {kCyanSlot, false}, {60, 50, 50}, 2),
              (Samples{40, 50, 50, 80, 50, 50, 60, 30, 50, 60, 70, 50, 60, 50, 30, 60, 50, 70}));
    // Three quarters light: the pastel weight is 2.25.
    EXPECT_EQ(ComputeCastCorrection({.white_level = 4400}, {kCyanSlot, true}, {1100, 1000, 1000}, 2)[3], 1550);
}

TEST(Toning, TableFadesToNeutralAtBothEnds)
{
    using Pair = std::array<std::uint16_t, 2>;
    GlobalToning toning{.shadow = {.a = 16, .b = -8}, .highlight = {.a = 0, .b = 8}};
    const ToningTable table = BuildToningTable(toning);
    EXPECT_EQ(table[0], (Pair{32768, 32768}));
    // One unit of a or b is 256 steps from 32768. Here the shadow counts 9/16 and the highlight
    // 3/16, so a is 16 * 9/16 = 9 and b is -8 * 9/16 + 8 * 3/16 = -3.
    EXPECT_EQ(table[16384], (Pair{32768 + 9 * 256, 32768 - 3 * 256}));
    EXPECT_EQ(table[49152], (Pair{32768 + 2 * 256, 32768 + 2 * 256}));
    EXPECT_EQ(table[65535], (Pair{32768, 32768}));

    toning.blend = 100;
    EXPECT_EQ(BuildToningTable(toning)[32768][0], 32768 + 256);
    toning.blend = 0;
    EXPECT_EQ(BuildToningTable(toning)[32768][0], 32768 + 3444);
}

TEST(GammaTables, HoldTheirCurves)
{
    using enum GammaKind;
    // With 8 bits the flag inverts the byte: 129 rounds to 1 and becomes 254. With 16 bits it
    // swaps the bytes instead, so 7 is stored as 7 << 8, and input 6553, which is 0x1999, is
    // looked up at 0x9919.
    const struct {
        const CGammaTable& (*find)(const GammaParams&);
        GammaParams params;
        int index;
        int entry;
    } cases[] = {
        {FindOrMakeGammaTable, {8, false}, 128, 0},
        {FindOrMakeGammaTable, {8, true}, 129, 254},
        {FindOrMakeGammaTable, {8, true, Power, 2}, 16384, 127},
        {FindOrMakeGammaTable, {16, false, Density}, 4095, 7},
        {FindOrMakeGammaTable, {16, true, Density}, 4095, 7 << 8},
        {FindOrMakeInverseGammaTable, {8, false}, 200, 200 * 257},
        {FindOrMakeInverseGammaTable, {8, true, Power, 2}, 204, 2621},
        {FindOrMakeInverseGammaTable, {16, false, Density}, 6553, 1024},
        {FindOrMakeInverseGammaTable, {16, true, Density}, 0x9919, 1024},
        {FindOrMakeInverseGammaTable, {16, false, Density, 1, 2}, 1, 2047},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.find(c.params).at(c.index), c.entry) << "case " << &c - cases;
        EXPECT_EQ(&c.find(c.params), &c.find(c.params));
    }
    // Unlike the table above, this curve inverts before it takes the power: input 49152 leaves a
    // quarter, and 0.25 to the power 1 / 1.8 is 0.463, or 118 of 255.
    const CGammaTable display = BuildGammaCurve({8, true, Power, 1.8});
    EXPECT_THAT((Samples{display[0], display[16384], display[49152], display[65535]}), ElementsAre(255, 217, 118, 0));
}

TEST(Histogram, CountsOneChannelOrAll)
{
    // Bins go by the high byte, so 0x01FF counts in bin 1. Channels are numbered from 1: channel 2
    // holds 0x0200 and 0x0100, and channel 3 lies beyond the picture and counts nothing.
    const Samples pixels{0x01FF, 0x0200, 0x0100, 0x0100};
    const auto picture = Window<const std::uint16_t>::packed(pixels.data(), {{0, 1}, {0, 2}}, 2);
    EXPECT_EQ(ComputeHistogram(picture, kAllChannels), (Histogram{0, 3, 1}));
    EXPECT_EQ(ComputeHistogram(picture, 2), (Histogram{0, 1, 1}));
    EXPECT_EQ(ComputeHistogram(picture, 3), Histogram{});
}

} // namespace
} // namespace ov::imaging
