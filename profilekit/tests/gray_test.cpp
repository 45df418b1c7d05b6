// Toned gray, judged by the printer model that the charts were "measured" from.
#include "fixtures.h"

#include "profilekit/generator/printer_model.h"
#include "profilekit/generator/test_profiles.h"

#include <cmath>

namespace ov::test {
namespace {

using profile_generator::gray_chart_tag;
using profile_generator::GrayChartKind;
using profile_generator::Triple;

// Where one tint segment ends and the next begins, as fractions of the darkness. toned() hands
// both over for each segment count; two segments meet at the first, three at both.
constexpr float kThirds[] = {0.333f, 0.667f};
/// The L* at half of the model's range.
constexpr double kMidGray = 57;

Profile chart_profile(const Bytes& chart)
{
    return make_profile('prtr', 'GRAY', 'Lab ', {{'qmgd', chart}});
}

Profile centred_profile()
{
    return load(model_profile("gray_printer_qmgd.icm"));
}

// Packs tints as 16-bit samples, a and b in turn, with 32768 as neutral and 256 to the unit: -4
// becomes 31744. A unit has to lie from -128 to below 128, or the sum leaves the 16 bits.
Samples tints(std::initializer_list<double> units)
{
    Samples samples;
    for (const double unit : units)
        samples.push_back(static_cast<std::uint16_t>(32768 + 256 * unit));
    return samples;
}

// No contrast and a contrast of 0 are different requests, so the flag and the value go to
// icXformGet separately.
Xform toned(const Profile& profile, icTransType direction, const Samples& tint, int segments = 0,
            icRenderingIntent intent = icRelativeColorimetric, std::optional<float> contrast = std::nullopt)
{
    Xform xform;
    require_ok(icXformGet(profile.get(), intent, direction, tint.data(), segments, kThirds, icOut(xform),
                          contrast.has_value(), contrast.value_or(0)));
    return xform;
}

// Lightness goes in at 652.8 to the unit, so 100 becomes 65280. The zeros for a and b stand for
// -128 in this encoding, not for neutral; the neutral prints expected below come out only if the
// transform goes by lightness alone.
Samples drives_for(const Xform& xform, double lightness)
{
    return run(xform, Samples{static_cast<std::uint16_t>(std::lround(lightness * 652.8)), 0, 0});
}

/// The centred chart's drives run from 4 to 252.
Triple printed(const Xform& xform, double lightness)
{
    const Samples samples = drives_for(xform, lightness);
    // Dividing by 257 brings 16 bits to 0..255, where 4, 128 and 252 become -1, 0 and 1. The other
    // kinds of chart scale their drives differently and cannot be judged through here.
    const auto tint = [](double sample) { return (sample / 257 - 128) / 124; };
    return profile_generator::toned_gray_lab(samples[0] / 65535.0, tint(samples[1]), tint(samples[2]));
}

MATCHER_P3(IsColour, l, a, b, "")
{
    return std::abs(arg[0] - l) < 0.3 && std::hypot(arg[1] - a, arg[2] - b) < 0.4;
}

TEST(TonedGray, EveryKindOfChartGivesAFallingTableAndReachesTheTintAtMidGray)
{
    for (const auto kind : {GrayChartKind::Graded, GrayChartKind::Centred, GrayChartKind::Fixed}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Profile profile = chart_profile(gray_chart_tag(kind));
        // With no segments the first pair alone is the tint; the zeros fill the other three.
        const Samples tint = tints({-4, -7, 0, 0, 0, 0, 0, 0});
        const Xform to_gray = toned(profile, icPcsToDevice, tint, 0, icPerceptual, 0);
        ASSERT_EQ(to_gray->outChannels, 3);

        Samples grays;
        for (int step = 0; step <= 1000; ++step)
            grays.push_back(drives_for(to_gray, step / 10.0)[0]);
        // Read from the back the drives must not fall: a tenth more of L* may keep the gray drive
        // or lower it.
        EXPECT_TRUE(std::is_sorted(grays.rbegin(), grays.rend()));
        EXPECT_EQ(grays.front(), 65535);
        EXPECT_EQ(grays.back(), 0);

        const Samples lab = run(toned(profile, icDeviceToPcs, tint), drives_for(to_gray, kMidGray));
        EXPECT_THAT((Triple{lab[0] / 652.8, lab[1] / 256.0 - 128, lab[2] / 256.0 - 128}), IsColour(kMidGray, -4, -7));
    }
}

TEST(TonedGray, DrivesFollowTheLayoutOfTheChart)
{
    // At the eighth step (gray 120) the model is neutral a little before the middle of both axes.
    const double lightness = profile_generator::toned_gray_lab(8 / 17.0, 0, 0)[0];
    // Positions along the axes as fractions, 0.453 and 0.484. The graded chart turns them into
    // drives 58 and 62, the centred one into 116.4 and 124.1, the fixed one into 127.3 and 127.8.
    const double row = 0.5 - 1.5 / 32, column = 0.5 - 0.5 / 32;
    const std::tuple<GrayChartKind, double, double> cases[] = {
        {GrayChartKind::Graded, 128 * row, 128 * column},
        {GrayChartKind::Centred, 4 + 248 * row, 4 + 248 * column},
        // Its nodes beside the middle are one drive apart.
        {GrayChartKind::Fixed, 128 + 14 * (row - 0.5), 128 + 14 * (column - 0.5)},
    };
    for (const auto& [kind, row_drive, column_drive] : cases) {
        const Samples drives = drives_for(get(chart_profile(gray_chart_tag(kind)), icPcsToDevice), lightness);
        EXPECT_NEAR(drives[0] / 257.0, 120, 0.2);
        EXPECT_NEAR(drives[1] / 257.0, row_drive, 0.3);
        EXPECT_NEAR(drives[2] / 257.0, column_drive, 0.3);
    }
}

TEST(TonedGray, TheTintIsBlendedAsEachRequestSays)
{
    const Profile profile = centred_profile();
    const Samples tint = tints({8, 0, 0, 8, -8, 0, 0, -8});
    // At mid gray the expected share of the first tint is 0.5 to a power of 1/4, 1 and 4 for gamma
    // 0, 50 and 100. So gamma 100 leaves 8 * 0.0625 = 0.5 of the first tint beside 7.5 of the
    // second.
    const auto by_gamma = [&](float gamma) {
        Xform xform;
        require_ok(icXformGet(profile.get(), icSaturation, icPcsToDevice, tint.data(), gamma, icOut(xform), 0, 0));
        return xform;
    };
    EXPECT_THAT(printed(get(profile, icPcsToDevice), kMidGray), IsColour(kMidGray, 0, 0));
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 0), kMidGray), IsColour(kMidGray, 8, 0));
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 1), kMidGray), IsColour(kMidGray, 4, 4));
    // Mid gray is at darkness 0.5, a quarter of the way from 0.333 to 1, so three quarters of the
    // second tint and a quarter of the third give (-2, 6). With three segments it is halfway
    // between 0.333 and 0.667, hence (-4, 4).
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 2), kMidGray), IsColour(kMidGray, -2, 6));
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 3), kMidGray), IsColour(kMidGray, -4, 4));
    EXPECT_THAT(printed(by_gamma(50), kMidGray), IsColour(kMidGray, 4, 4));
    EXPECT_THAT(printed(by_gamma(100), kMidGray), IsColour(kMidGray, 0.5, 7.5));
    EXPECT_THAT(printed(by_gamma(0), kMidGray), IsColour(kMidGray, 6.73, 1.27));

    // At a quarter and at three quarters of the darkness it has three quarters and half of its strength.
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 0), 78.5), IsColour(78.5, 6, 0));
    // Darkness runs from 0 at L* 100 to 1 at L* 14: (100 - 35.5) / 86 = 0.75.
    EXPECT_THAT(printed(toned(profile, icPcsToDevice, tint, 0), 35.5), IsColour(35.5, 4, 0));
}

TEST(TonedGray, ASingleTintHasHalfItsStrength)
{
    for (const auto kind : {GrayChartKind::Graded, GrayChartKind::Fixed}) {
        const Profile profile = chart_profile(gray_chart_tag(kind));
        Xform to_lab;
        require_ok(icXformGet(profile.get(), icPerceptual, icDeviceToPcs, tints({8, -6}).data(), icOut(to_lab)));
        // The tint drives are zero and yet a tint is expected, so the Lab values follow the gray
        // drive and the requested tint. 3.84 and -2.88 are both 0.48 of what was asked.
        const Samples lab = run(to_lab, Samples{9 * 65535 / 17, 0, 0});
        EXPECT_THAT((Triple{lab[0] / 652.8, lab[1] / 256.0 - 128, lab[2] / 256.0 - 128}), IsColour(48, 3.84, -2.88));
    }
}

TEST(TonedGray, LightnessFollowsTheIntentTheContrastOrACurve)
{
    const Profile profile = centred_profile();
    const Samples neutral = tints({0, 0, 0, 0, 0, 0, 0, 0});
    const auto lightness = [&](icRenderingIntent intent, std::optional<float> contrast, double asked) {
        return printed(toned(profile, icPcsToDevice, neutral, 0, intent, contrast), asked)[0];
    };
    // The model prints nothing darker than L* 14.
    EXPECT_NEAR(lightness(icRelativeColorimetric, 4, 5), 14, 0.1);
    EXPECT_NEAR(lightness(icRelativeColorimetric, 4, 30), 30, 0.1);
    // Without a contrast the whole scale is squeezed evenly into 14 to 100, so 30 prints as 39.8.
    EXPECT_NEAR(lightness(icPerceptual, std::nullopt, 30), 14 + 0.3 * 86, 0.1);
    EXPECT_NEAR(lightness(icPerceptual, 0, 40), 40, 0.1);
    EXPECT_NEAR(lightness(icPerceptual, 1, 60), 62.5, 0.1);
    EXPECT_NEAR(lightness(icPerceptual, -4, 60), 55, 0.1);
    for (const float contrast : {-1.0f, 0.0f, 2.0f}) {
        const Xform xform = toned(profile, icPcsToDevice, neutral, 0, icPerceptual, contrast);
        EXPECT_NEAR(printed(xform, 0)[0], 14, 0.1);
        for (int asked = 1; asked <= 100; ++asked) {
            const double rise = printed(xform, asked)[0] - printed(xform, asked - 1)[0];
            // A hard stop at 14, such as the relative colorimetric intent shows at 5, would rise
            // by 0 next to black and fail here.
            EXPECT_TRUE(rise > 0 && rise < 3) << "contrast " << contrast << " at " << asked << " rises by " << rise;
        }
    }

    std::array<float, 256> half_as_dark;
    // The curve maps L* to 50 plus its half: entry 0 is 32640 / 652.8 = 50 and entry 255 is 100.
    // An asked 20 falls on entry 51, 39168, which is the 60 expected below.
    for (std::size_t i = 0; i < 256; ++i)
        half_as_dark[i] = 32640 + 128.0f * i;
    Xform xform;
    require_ok(icXformGet(profile.get(), icPerceptual, icPcsToDevice, neutral.data(), 3, kThirds, half_as_dark.data(),
                          icOut(xform)));
    EXPECT_THAT(printed(xform, 20), IsColour(60, 0, 0));
}

TEST(TonedGray, InkThatLightensAgainIsNotUsed)
{
    Bytes chart = gray_chart_tag(GrayChartKind::Centred);
    // The fullest patch becomes as light as the middle of the twelfth step.
    std::copy_n(&chart[12 + 12 * (11 * 81 + 40)], 12, chart.end() - 12);
    // With the full patch out of use the darkest one left is gray 16/17, drive 61680. The margin
    // of 1500 is less than half the way to 65535, so full drive would fail.
    EXPECT_NEAR(drives_for(get(chart_profile(chart), icPcsToDevice), 0)[0], 65535 * 16 / 17, 1500);
}

TEST(TonedGray, AChartThatContradictsItselfIsRefused)
{
    const auto changed = [](GrayChartKind kind, std::size_t offset, std::uint8_t value) {
        Bytes chart = gray_chart_tag(kind);
        chart[offset] = value;
        return chart;
    };
    Bytes black_paper = gray_chart_tag(GrayChartKind::Centred);
    // The last two patches, the full one among them, become all zero and so equal, which leaves no
    // range of lightness between them.
    std::fill(black_paper.end() - 24, black_paper.end(), 0);
    for (const Bytes& chart : {changed(GrayChartKind::Centred, 0, 'x'), changed(GrayChartKind::Centred, 8, 0xff),
                               changed(GrayChartKind::Centred, 9, 2), changed(GrayChartKind::Centred, 11, 1),
                               changed(GrayChartKind::Centred, 11, 17), changed(GrayChartKind::Centred, 10, 2),
                               changed(GrayChartKind::Fixed, 11, 15), black_paper}) {
        Xform xform;
        EXPECT_EQ(icXformGet(chart_profile(chart).get(), icPerceptual, icPcsToDevice, icOut(xform)), icBadTag);
    }
}

} // namespace
} // namespace ov::test
