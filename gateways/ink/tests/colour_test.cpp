// The colour paths: their arithmetic, and the tones that they print with the built-in curves.
#include "ink_support.h"

#include "gateways/ink/colour/gray_rows.h"
#include "gateways/ink/colour/hue_rows.h"
#include "gateways/ink/colour/plain_rows.h"
#include "gateways/ink/screen/design.h"
#include "gateways/ink/stylus10000/tuning.h"
#include "numerics/lightness.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::ink::test {

namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;

InkTables unchanged(int planes = kBasicInks)
{
    return InkTables(planes, identity_table());
}

Table constant(int value)
{
    return Table(kFullInk + 1, static_cast<std::uint16_t>(value));
}

HuePath hue_path(const HueRamps& ramps, float full_corner)
{
    return {.model = build_hue_model(ramps, full_corner)};
}

TEST(Colour8Bit, GeneratesBlackAndSplits)
{
    const Separation rgb = stylus10000_separation(raster_of(3, 1), k1440, {}, {});
    EXPECT_THAT(inks_of(rgb, {255, 255, 255}), Each(0));
    EXPECT_THAT(inks_of(rgb, {153, 153, 153}), ElementsAre(_, _, 102 * 257, 0, _, _));
    // Gray 152 is 103 of ink, the first step beyond the 102 at which black starts. A black that
    // rises from there to 255 gains 255 / 153, or 1.67, in that step, which rounds to 2, and
    // yellow gives up 1.
    EXPECT_THAT(inks_of(rgb, {152, 152, 152}), ElementsAre(_, _, 102 * 257, 2 * 257, _, _));
    EXPECT_THAT(inks_of(rgb, {0, 0, 0}), ElementsAre(0, 0, 48 * 257, 65535, 29491, 29491));
    const Separation cmyk = stylus10000_separation(raster_of(4, 1), k1440, {}, {});
    EXPECT_THAT(inks_of(cmyk, {80, 128, 3, 4}), ElementsAre(0, 128 * 257, 3 * 257, 4 * 257, 49151, 0));
    const Separation inks = stylus10000_separation(raster_of(6, 1), k1440, {}, {.limit_percent = 50});
    EXPECT_THAT(inks_of(inks, {255, 0, 2, 0, 0, 255}), ElementsAre(32768, 0, 257, 0, 0, 32768));
}

TEST(HueModel, HoldsBackInkWhereColoursMeet)
{
    for (const HueBorders borders : {HueBorders::Ascending, HueBorders::Descending}) {
        HuePath path = hue_path(make_vertex_ramps(0.9f), 0.85f);
        path.borders = borders;
        const Separation straight = cmyk_16_bit(path, unchanged(4));
        path.model = build_hue_model(make_vertex_ramps_shaped(0.9f), 0.85f);
        const Separation shaped = cmyk_16_bit(path, unchanged(4));

        // The gray part, equal to the smallest ink, is held to 0.85, what the two larger inks
        // share beyond it to 0.9, and the rest of the largest is kept whole. On the straight
        // ramps, 50000, 10000, 20000 becomes 8500 in all three, 9000 more in cyan and yellow, and
        // 30000 more in cyan: 47500, 8500, 17500. The fourth sample, black, passes through.
        const std::tuple<const Separation*, Samples, std::vector<int>> kCases[] = {
            {&straight, {40000, 40000, 40000, 7}, {34000, 34000, 34000, 7}},
            {&straight, {40000, 0, 0, 0}, {40000, 0, 0, 0}},
            {&straight, {0, 40000, 40000, 0}, {0, 36000, 36000, 0}},
            {&straight, {50000, 10000, 20000, 0}, {47500, 8500, 17500, 0}},
            // One hue in each sector, between two corners of the shaped ramps.
            {&shaped, {0, 35000, 40000, 0}, {0, 32550, 37400, 0}},
            {&shaped, {35000, 0, 40000, 0}, {32918, 0, 37790, 0}},
            {&shaped, {40000, 0, 5000, 0}, {39915, 0, 4979, 0}},
            {&shaped, {40000, 35000, 0, 0}, {36360, 31570, 0, 0}},
            {&shaped, {15000, 40000, 0, 0}, {14755, 39440, 0, 0}},
            {&shaped, {0, 40000, 25000, 0}, {0, 39100, 24400, 0}},
        };
        for (const auto& [separation, pixel, inks] : kCases)
            EXPECT_THAT(inks_of(*separation, pixel), AreNear(inks, 1));
    }
}

TEST(BlackRemoval, DependsOnHueAndSaturationAndNeverWraps)
{
    const auto separation = [](BlackRemoval::Middle middle, std::optional<SaturatedRemoval> saturated) {
        return rgb_16_bit(identity_table(), {constant(8000), constant(1000), saturated, middle},
                          hue_path(make_vertex_ramps(1), 1), unchanged(4));
    };
    using enum BlackRemoval::Middle;
    const SaturatedRemoval saturated{constant(2000), constant(12000), constant(3000)};
    // Half saturated, and a quarter of the way from cyan to green.
    const Samples pixel{45535, 25535, 30535};
    // The spread of 20000 is half of the 40000 between the smallest ink and full, and yellow lies
    // 5000 of that 20000 above magenta. Without tables for saturated colours all three inks lose
    // 8000.
    EXPECT_THAT(inks_of(separation(FromSmallest, {}), pixel), AreNear({37535, 17535, 22535, 1000}, 1));
    // Half way from the neutral 8000 to the saturated tables, cyan loses 5000 and magenta 10000,
    // and black is 2000. Yellow lies a quarter of the way from magenta's loss to cyan's: 10000 -
    // 1250 = 8750.
    EXPECT_THAT(inks_of(separation(FromSmallest, saturated), pixel), AreNear({40535, 15535, 21785, 2000}, 1));
    // Here yellow's loss starts from the neutral 8000 instead, and a quarter of the way to cyan's
    // 5000 is 7250.
    EXPECT_THAT(inks_of(separation(FromNeutral, saturated), pixel), AreNear({40535, 15535, 23285, 2000}, 1));
    // Taking 8000 from 500 must stop at zero; in 16 unsigned bits it would wrap to 58036, a nearly
    // solid ink.
    EXPECT_THAT(inks_of(separation(FromSmallest, saturated), {500, 500, 500}), ElementsAre(0, 0, 0, 1000));

    // A curve that would leave more colour than there was removes none.
    const Curve more = curve_of([](double x) { return x + 0.1; });
    EXPECT_THAT(neutral_removal({more, more}).removal, Each(0));
}

TEST(BlackRemoval, ChainsAndDensities)
{
    constexpr ChainPoint kLargest[] = {{0, 51}, {1, 255}};
    constexpr ChainPoint kSmallest[] = {{0, 102}, {1, 102}};
    // Spreading the step averages knots 22 to 28 around knot 25. Three of them, 26 to 28, lie
    // where black is full, hence the 3 / 7 expected below.
    constexpr ChainPoint kBlack[] = {{0, 255}, {0.5f, 255}, {0.5f, 0}, {1, 0}};
    const SaturatedRemoval tables = make_hue_ucr_tables({kLargest, kSmallest, kBlack}, {});
    // A chain runs from the darkest colour at 0 to white at 1, so full ink reads its first value:
    // 255 - 51 = 204 is removed.
    EXPECT_THAT((std::array{tables.from_largest[0], tables.from_largest[65535]}), ElementsAre(0, 204 * 257));
    // An amount of 5000 is less than the 102 * 257 = 26214 that may stay, so nothing is removed.
    // At full ink 255 - 102 = 153 goes.
    EXPECT_THAT((std::array{tables.from_smallest[5000], tables.from_smallest[65535]}), ElementsAre(0, 153 * 257));
    // The step lies between knots 25 and 26, and is spread over seven.
    EXPECT_NEAR(tables.black[25 * 1285], 65535 * 3 / 7, 1);

    // Half way from the L* of density 2.4, 3.596, to 100 is a luminance of 0.19966.
    const Table transfer = make_density_transfer(2.4);
    // That luminance is a density of 0.6997, and 0.6997 / 2.4 of 65535 is 19106. The scale is
    // turned round, so white gives no ink and black all of it.
    EXPECT_THAT((std::vector<int>{transfer[0], transfer[32768], transfer[65535]}), AreNear({65535, 19106, 0}, 3));
}

TEST(HueSplits, BlendBySaturationAndHue)
{
    const auto splits = [](int dark) {
        return Splits{{constant(dark), constant(dark / 10)}, {constant(0), constant(0)}};
    };
    HuePath path = hue_path(make_vertex_ramps(1), 1);
    path.splits = splits(10000);
    path.hue_splits = {splits(20000), splits(40000)};
    path.hue_splits->pairs[YellowToGreen] = {HueSplits::Y, HueSplits::X};
    const Separation separation = cmyk_16_bit(path, unchanged());
    // Yellow is largest and cyan a quarter of the way up from magenta, so the pair runs from Y at
    // 40000 towards X at 20000 and gives 35000. At half saturation that blends with the ordinary
    // 10000 to 22500.
    EXPECT_THAT(inks_of(separation, {30535, 25535, 45535, 0}), ElementsAre(22500, 0, 45535, 0, 2250, 0));
    // Now cyan is largest, and that sector has no pair set, so the ordinary split holds although
    // the pixel is half saturated.
    EXPECT_THAT(inks_of(separation, {45535, 25535, 30535, 0}), ElementsAre(10000, 0, 30535, 0, 1000, 0));
    EXPECT_THAT(inks_of(separation, {9, 9, 9, 0}), ElementsAre(10000, 0, 9, 0, 1000, 0));
}

TEST(Grays, SixGraysHandOver)
{
    const Separation grays = six_grays(identity_curve(), 100);
    // Plane 2 starts alone, planes 1 and 5 come in before it fades, then plane 0, and the darkest
    // gray is almost all plane 3 with some of plane 4. At most three planes print at once in these
    // steps.
    const std::pair<std::uint16_t, std::vector<int>> kCases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {10000, {0, 0, 55308, 0, 0, 0}},
        {16384, {0, 25058, 57825, 0, 0, 0}},
        {23176, {0, 50115, 25058, 0, 0, 25058}},
        {33571, {25058, 25058, 0, 0, 0, 50115}},
        {65535, {4, 0, 0, 65530, 35376, 0}},
    };
    for (const auto& [gray, inks] : kCases)
        EXPECT_THAT(inks_of(grays, {gray}), AreNear(inks, 1)) << gray;

    // An 8-bit raster is widened, and goes through the 16-bit curve.
    const Separation narrow =
        stylus10000_separation(raster_of(1, 1), k1440, {Model::Stylus1270, InkSet::Monochrome}, {});
    // The sample 128 is widened to 128 * 257 = 32896, and the built-in curve turns that into
    // 30542. The other separation has an identity curve, so it is asked for that amount directly.
    EXPECT_EQ(narrow.sample_bits, 16);
    EXPECT_EQ(inks_of(narrow, {128 * 257}), inks_of(grays, {30542}));
}

TEST(Grays, TintsMoveTheLightColours)
{
    const auto share = [](double part) { return curve_of([part](double x) { return part * x; }); };
    const Separation gray = toned_gray(3, {share(0.5), share(0.3), share(0.2), share(0.1)}, {}, unchanged());
    // The shares of 40000 go to black, light cyan, light magenta and yellow: 20000, 12000, 8000
    // and 4000. Both tints are at 32896, the neutral point.
    EXPECT_THAT(inks_of(gray, {40000, 32896, 32896}), AreNear({0, 0, 4000, 20000, 12000, 8000}, 1));
    // Raising the first tint by 10000 adds 5728 to yellow and takes half of that, 2864, from each
    // of the light inks, so the three still add up to 24000. Black does not move.
    EXPECT_THAT(inks_of(gray, {40000, 42896, 32896}), AreNear({0, 0, 9728, 20000, 9136, 5136}, 1));
    // Lowering the second tint by 20000 adds 9922 to light cyan and takes as much from light
    // magenta, which has just 8000 to give and stops at zero.
    EXPECT_THAT(inks_of(gray, {40000, 32896, 12896}), AreNear({0, 0, 4000, 20000, 21922, 0}, 1));
}

TEST(Grays, TheSelectorIsTheShareThatPrintsInColour)
{
    constexpr int kColumns = 1024;
    const Separation mixed = stylus7600_separation(raster_of(7), k1440, {.mode = Mode::Gray}, {});
    Separation::Row row(mixed, kColumns);
    for (const std::uint16_t selector : {0, 16384, 65535}) {
        Samples pixels;
        // The gray part is solid black and the RGB part pure cyan, so the plane that prints tells
        // which path a pixel took.
        for (int x = 0; x < kColumns; ++x)
            pixels.insert(pixels.end(), {selector, 65535, kNeutralTint, kNeutralTint, 0, 65535, 65535});
        const PlanarRow& inks = row.convert(pixels, 5);
        int in_colour = 0;
        for (int x = 0; x < kColumns; ++x) {
            ASSERT_NE(inks[Cyan][x] > 0, inks[Black][x] > 0);
            in_colour += inks[Cyan][x] > 0;
        }
        // Dividing by 64 scales 65536 steps to 1024 columns, so 16384 means 256 of them. The two
        // ends are met to within one pixel; between them the screen spreads the choice, and one
        // row may be off by up to 50.
        EXPECT_NEAR(in_colour, selector / 64, selector % kFullInk == 0 ? 1 : 50);
    }
}

TEST(Stylus7600, UsesOnlyTheInksOfItsInkSet)
{
    // A character stands for each plane, in the order cyan, magenta, yellow, black, light cyan,
    // light magenta, light black, light light black. CMYK leaves the last two of ten planes empty;
    // they fill when all ten inks are given.
    const std::tuple<Stylus7600Inks, int, std::string> kCases[] = {
        {{.planes = 10}, 4, "1111111100"},
        {{.planes = 10}, 10, "1111111111"},
        {{.planes = 8, .seven_inks = true}, 3, "11111110"},
        {{.planes = 8, .seven_inks = true}, 8, "11111110"},
        {{.planes = 7}, 3, "1111111"},
        {{.planes = 6}, 3, "111111"},
        {{}, 1, "00010011"},
        {{.mode = Mode::Blacks}, 3, "00010011"},
        {{.mode = Mode::Blacks}, 4, "00010011"},
        {{.mode = Mode::Blacks}, 8, "00010011"},
        {{.mode = Mode::Gray}, 1, "00010011"},
        {{.mode = Mode::Gray}, 3, "00111111"},
    };
    for (const auto& [inks, samples, expected] : kCases) {
        const Separation separation = stylus7600_separation(raster_of(samples), k1440, inks, {});
        std::string used(inks.planes, '0');
        for (int step = 0; step < 300; ++step) {
            Samples pixel;
            for (int sample = 0; sample < samples; ++sample)
                pixel.push_back(static_cast<std::uint16_t>(step * (sample + 1) * 7919));
            const std::vector<int> amounts = inks_of(separation, pixel);
            // The characters '0' and '1' differ in the lowest bit alone, so or-ing in true marks a
            // plane for good.
            for (std::size_t ink = 0; ink < amounts.size(); ++ink)
                used[ink] |= amounts[ink] > 0;
        }
        EXPECT_EQ(used, expected) << samples << " samples";
    }
}

/// A mode's 16-bit RGB and CMYK paths, and the red, green and blue density of what they print, 1 being a solid.
struct PrintMode {
    Separation rgb;
    Separation cmyk;
    ScreenDesign screen;

    std::array<double, 3> density(const Samples& pixel, double light_strength = kLightInkStrength) const
    {
        std::array<double, kMaxInks> ink{};
        const std::vector<int> amounts = inks_of(pixel.size() == 3 ? rgb : cmyk, pixel);
        // mean_ink() turns an amount into the ink laid down by the plane's dot rule, so dot sizes
        // and coverage count here too. Planes the mode lacks stay at zero.
        for (std::size_t plane = 0; plane < amounts.size(); ++plane)
            ink[plane] = screen.planes[plane].rule.mean_ink(1.0 * amounts[plane] / kFullInk);
        // Light light black counts with the strength squared, as it is taken to be to light black
        // what light black is to black: at 0.25 it weighs 0.0625.
        const double black = ink[Black] + light_strength * (ink[LightBlack] + light_strength * ink[LightLightBlack]);
        return {black + ink[Cyan] + light_strength * ink[LightCyan],
                black + ink[Magenta] + light_strength * ink[LightMagenta], black + ink[Yellow]};
    }
};

Samples ramp_pixel(const Samples& from, const Samples& to, double position)
{
    Samples pixel;
    for (std::size_t sample = 0; sample < from.size(); ++sample)
        pixel.push_back(static_cast<std::uint16_t>(kFullInk * std::lerp(from[sample], to[sample], position)));
    return pixel;
}

void expect_sound_tones(const PrintMode& mode, double cast_allowed)
{
    EXPECT_THAT(inks_of(mode.rgb, {65535, 65535, 65535}), Each(0));
    EXPECT_THAT(inks_of(mode.cmyk, {0, 0, 0, 0}), Each(0));
    const double solid = mode.density({0, 0, 0, 65535})[0];

    // Ramps of each ink rise however strong the light inks really are, up to as strong as the dark ones.
    for (const double strength : {0.25, kLightInkStrength, 1.0})
        for (int ink = 0; ink < 4; ++ink) {
            Samples full(4);
            full[ink] = 1;
            double darkest = 0;
            for (double step = 1; step <= 64; ++step) {
                // The remainder picks the density that the ink adds to: red for cyan, green for
                // magenta, blue for yellow. Black adds to all three, and its 3 becomes 0, red.
                const double density = mode.density(ramp_pixel(Samples(4), full, step / 64), strength)[ink % 3];
                ASSERT_GT(density, darkest) << "ink " << ink << ", step " << step << ", strength " << strength;
                darkest = density;
            }
        }

    double previous = 0;
    for (double step = 1; step <= 64; ++step) {
        // RGB runs from white at 1 to black at 0. Where a cast of 0 is allowed, the three
        // densities must agree exactly, which grays printed in blacks alone can do.
        const auto [red, green, blue] = mode.density(ramp_pixel({1, 1, 1}, {0, 0, 0}, step / 64));
        ASSERT_GT(green, previous) << "gray step " << step;
        ASSERT_LE(std::max({red, green, blue}) - std::min({red, green, blue}), cast_allowed * green)
            << "gray step " << step;
        previous = green;
    }
    EXPECT_GE(previous, solid - 0.001);

    // Saturated colours keep their ink, also when a little gray comes in.
    const auto [red, green, blue] = mode.density({2000, 64000, 64000});
    EXPECT_GT(red, 0.5 * solid);
    EXPECT_LT(std::max(green, blue), 0.1 * solid);
}

TEST(Tones, Stylus7600)
{
    using Kind = Stylus7600Inks::Kind;
    const std::pair<Resolution, Stylus7600Inks> kModes[] = {
        {k1440, {}},
        {{2880, 1440}, {.kind = Kind::Matte, .planes = 10, .variable_dots = false}},
        {{2880, 1440}, {.shaped_hues = true}},
        {{360, 720}, {.seven_inks = true}},
        {k720, {.kind = Kind::Dye, .planes = 6}},
    };
    for (const auto& [print, inks] : kModes) {
        SCOPED_TRACE(fmt::format("{} x {}, {} planes", print.x, print.y, inks.planes));
        // Six inks include no light black, so their grays hold cyan, magenta and yellow and may
        // show a small cast; the other modes print gray in blacks.
        expect_sound_tones({stylus7600_separation(raster_of(3), print, inks, {}),
                            stylus7600_separation(raster_of(4), print, inks, {}), stylus7600_screen(print, inks)},
                           inks.planes == kBasicInks ? 0.02 : 0);
    }
}

TEST(Tones, Stylus7600KeepsDarkColoursSaturated)
{
    const Separation rgb = stylus7600_separation(raster_of(3), k1440, {}, {});
    const std::vector<int> red = inks_of(rgb, {65535, 0, 0});
    // The 35535 of cyan is replaced by black, while magenta and yellow match those of pure red;
    // taking those back as well would turn the dark red gray.
    EXPECT_THAT(inks_of(rgb, {30000, 0, 0}), ElementsAre(0, red[Magenta], red[Yellow], Gt(0), 0, _, Gt(0), _));
}

class Stylus10000Tones : public testing::TestWithParam<std::tuple<Model, InkSet, Build>> {};

TEST_P(Stylus10000Tones, AreSound)
{
    const auto [model, ink_set, build] = GetParam();
    const Stylus10000Inks inks{model, ink_set, build};
    for (const Resolution print : {k1440, k720, Resolution{720, 360}}) {
        SCOPED_TRACE(fmt::format("{} x {}", print.x, print.y));
        expect_sound_tones({stylus10000_separation(raster_of(3), print, inks, {}),
                            stylus10000_separation(raster_of(4), print, inks, {}), stylus10000_screen(print, inks)},
                           0.05);
    }
}

// Pigment and the fifth ink set read colour as lightness and hold mixtures back, so their curves rise fast; the 10000
// reads photo ink as lightness with curves made for density. Black generation takes back what either adds to grays:
// each gray prints as light as it is, between white and the darkest gray. The older build's cyan and magenta follow
// yellow through splits that are given.
TEST(Stylus10000Tones, GraysReadAsLightnessAreEvenInLightness)
{
    const Stylus10000Inks kInks[] = {{Model::Stylus10600, InkSet::Pigment, Build::Newer},
                                     {Model::Stylus10600, InkSet::Fifth, Build::Newer},
                                     {Model::Stylus10000, InkSet::Pigment, Build::Older},
                                     {Model::Stylus10000, InkSet::Photo, Build::Newer}};
    for (const Stylus10000Inks& inks : kInks)
        for (const Resolution print : {k1440, k720}) {
            SCOPED_TRACE(fmt::format("ink set {}, build {}, {} x {}", static_cast<int>(inks.ink_set),
                                     static_cast<int>(inks.build), print.x, print.y));
            const PrintMode mode{
                stylus10000_separation(raster_of(3), print, inks, {}), {}, stylus10000_screen(print, inks)};
            const double solid = mode.density({0, 65535, 65535})[0];
            // Density is scaled so that a full cyan counts as kSolidDensity, then becomes
            // luminance and lightness, from 0 for black to 1 for paper.
            const auto lightness = [&](double value) {
                const auto gray = static_cast<std::uint16_t>(std::lround(value * kFullInk));
                const double density = kSolidDensity * mode.density({gray, gray, gray})[1] / solid;
                return numerics::lstar_from_y(std::pow(10, -density));
            };
            const double darkest = lightness(0);
            // The darkest gray must itself be dark, or a nearly flat curve could follow the line
            // below.
            EXPECT_LT(darkest, 0.2);
            for (double value = 0.05; value < 1; value += 0.05)
                EXPECT_NEAR(lightness(value), std::lerp(darkest, 1.0, value), 0.015) << "gray " << value;
        }
}

// A combination is checked by AreSound if it is listed here, at three resolutions. The 1270, 5500
// and 2000 appear with one ink set each, while is_wide() names the 10000 and 10600 as those with
// several.
INSTANTIATE_TEST_SUITE_P(Models, Stylus10000Tones,
                         testing::Values(std::tuple{Model::Stylus1270, InkSet::Dye, Build::Newer},
                                         std::tuple{Model::Stylus1270, InkSet::Dye, Build::Older},
                                         std::tuple{Model::Stylus5500, InkSet::Pigment, Build::Newer},
                                         std::tuple{Model::Stylus2000, InkSet::Pigment, Build::Newer},
                                         std::tuple{Model::Stylus10000, InkSet::Pigment, Build::Newer},
                                         std::tuple{Model::Stylus10600, InkSet::Fifth, Build::Newer},
                                         std::tuple{Model::Stylus10000, InkSet::Photo, Build::Newer},
                                         std::tuple{Model::Stylus10600, InkSet::Dye, Build::Newer},
                                         std::tuple{Model::Stylus10600, InkSet::Photo, Build::Newer},
                                         std::tuple{Model::Stylus10600, InkSet::Matte, Build::Newer},
                                         std::tuple{Model::Stylus5500, InkSet::Pigment, Build::Older},
                                         std::tuple{Model::Stylus10000, InkSet::Dye, Build::Older},
                                         std::tuple{Model::Stylus10000, InkSet::Pigment, Build::Older}));

} // namespace

} // namespace ov::ink::test
