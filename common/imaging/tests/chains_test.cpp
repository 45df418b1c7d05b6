/*
 * Compares the colour chains with LittleCMS, which works out the same conversions straight from
 * the profiles. Typically, `some_pixels` makes the input, `converted` sends it through a
 * PrintChain and a ColourPipeline, and `little_cms` gives the reference. `mean_difference` turns
 * both results back into Lab through the device's profile, so that errors count as colour
 * differences and not as ink values. Other tests compare samples exactly, where values must pass
 * untouched, or check the keys of monitor transforms and the messages for profiles that fail.
 */
#include "imaging/colour_pipeline.h"
#include "platform/files.h"
#include "samples.h"
#include "tests/support/support.h"

#include <fmt/format.h>
#include <lcms2.h>

namespace ov::imaging {
namespace {

using enum ColourSpace;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Profiles go by their file names here; no name means Lab for LittleCMS, and no profile for us.
using Name = std::string;
const Name kSrgb = "sRGB Color Space Profile.icm";
const Name kWideRgb = "AdobeRGB1998.icc";
const Name kGray = "Gray Gamma 2.2.icc";
const Name kPress = "DefCmykBlend.icm";
const Name kRgbPrinter = "rgb_printer.icm";
const Name kCmykPrinter = "cmyk_printer.icm";
const Name kGrayPrinter = "gray_printer_qmgd.icm";

std::filesystem::path path_of(const Name& name)
{
    // A profile in the product's folder wins over one of the same name in the build folder. The
    // fallback is not checked, so a missing file shows up when it is opened.
    const auto supplied = test::product_dir() / "tmpl/color" / name;
    return exists(supplied) ? supplied : test::build_dir() / "test_profiles" / name;
}

std::optional<Profile> profile(const Name& name)
{
    return name.empty() ? std::nullopt : std::optional(Profile::from_file(path_of(name)));
}

Samples little_cms(const Samples& pixels, const Name& from, const Name& to, int intent = INTENT_RELATIVE_COLORIMETRIC)
{
    const auto open = [](const Name& name) {
        return std::shared_ptr<void>(name.empty() ? cmsCreateLab4Profile(nullptr)
                                                  : cmsOpenProfileFromFile(path_of(name).c_str(), "r"),
                                     cmsCloseProfile);
    };
    const auto in = open(from);
    const auto out = open(to);
    // The sample layout follows the profile's own colour space at 2 bytes a sample, so one
    // function serves gray, RGB, CMYK and Lab.
    const auto in_format = cmsFormatterForColorspaceOfProfile(in.get(), 2, false);
    const auto out_format = cmsFormatterForColorspaceOfProfile(out.get(), 2, false);
    // Without this flag LittleCMS may replace the steps by a precalculated table, whose error
    // would count against our result.
    const std::shared_ptr<void> transform(
        cmsCreateTransform(in.get(), in_format, out.get(), out_format, intent, cmsFLAGS_NOOPTIMIZE),
        cmsDeleteTransform);
    const std::size_t count = pixels.size() / T_CHANNELS(in_format);
    Samples result(count * T_CHANNELS(out_format));
    // The last argument counts pixels, not samples: 6000 CMYK samples are 1500.
    cmsDoTransform(transform.get(), pixels.data(), result.data(), count);
    return result;
}

/// The colours that a device shows for these values.
std::vector<cmsCIELab> colours_of(const Samples& pixels, const Name& device)
{
    const Samples encoded = little_cms(pixels, device, "");
    std::vector<cmsCIELab> colours(encoded.size() / 3);
    for (std::size_t i = 0; i < colours.size(); ++i)
        cmsLabEncoded2Float(&colours[i], &encoded[3 * i]);
    return colours;
}

double mean_difference(const Samples& ours, const Samples& theirs, const Name& device)
{
    const auto a = colours_of(ours, device);
    const auto b = colours_of(theirs, device);
    EXPECT_EQ(a.size(), b.size());
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += cmsDeltaE(&a[i], &b.at(i));
    return sum / a.size();
}

Samples converted(const Samples& pixels, const PrintChain& chain, const PictureColour& picture = {})
{
    const ColourPipeline pipeline(picture, chain);
    // Dividing first gives the number of pixels, as in 6000 / 4 * 3 = 4500 for CMYK to RGB.
    Samples out(pixels.size() / pipeline.input_channels() * pipeline.output_channels());
    pipeline.ConvertToPrinter(pixels, out);
    return out;
}

/// LittleCMS has a* and b* in steps of 257, as widened samples do.
const PictureColour kAsLittleCms{.widened = true};

/// More pixels than the pipeline takes at a time. Lab keeps to colours that exist.
Samples some_pixels(ColourSpace space)
{
    return space == Lab ? little_cms(noise(1500 * 3), kSrgb, "") : noise(1500 * channel_count(space));
}

class Chains : public testing::Test {
    test::TempDataRoot root_;
};

TEST_F(Chains, AgreeWithLittleCms)
{
    const struct {
        ColourSpace space;
        // What the picture carries, against the profile that the chain has to use. They differ
        // where the picture has none, and for the gray picture with an RGB profile, which cannot
        // describe a single channel.
        Name given;
        Name meant;
        Name printer;
    } cases[] = {
        {Rgb, kWideRgb, kWideRgb, kRgbPrinter},
        {Rgb, "", kSrgb, kCmykPrinter},
        {Cmyk, kPress, kPress, kCmykPrinter},
        {Cmyk, "", kPress, kRgbPrinter},
        {Gray, "", kGray, kCmykPrinter},
        {Gray, kWideRgb, kGray, kRgbPrinter},
        {Lab, "", "", kRgbPrinter},
        {Lab, "", "", kCmykPrinter},
    };
    for (const auto& c : cases) {
        const Samples pixels = some_pixels(c.space);
        const Samples direct = little_cms(pixels, c.meant, c.printer);
        ChainSettings settings{.printer = *profile(c.printer), .printer_intent = icRelativeColorimetric};
        for (const bool embedded : {false, true}) {
            const PrintChain chain = make_print_chain({c.space, profile(c.given), embedded}, settings);
            EXPECT_LT(mean_difference(converted(pixels, chain, kAsLittleCms), direct, c.printer), 0.5)
                << "case " << &c - cases;
        }
    }
}

TEST_F(Chains, ImitateTheProofersGamutAndPaper)
{
    const ChainSettings settings{.printer = *profile(kRgbPrinter),
                                 .proofer = profile(kPress),
                                 .printer_intent = icRelativeColorimetric,
                                 .proofer_intent = icAbsoluteColorimetric};
    // The CMYK picture uses a profile other than the proofer's, because with the proofer's own
    // there would be no first conversion, as the next test shows.
    for (const auto& [space, source] : {std::pair{Rgb, kWideRgb}, {Gray, kGray}, {Cmyk, kCmykPrinter}, {Lab, ""}}) {
        const Samples pixels = some_pixels(space);
        // Going into the proofer's space cuts the colours to its gamut, and the absolute intent on
        // the way to the printer carries over the tint of its paper.
        const Samples proof =
            little_cms(little_cms(pixels, source, kPress), kPress, kRgbPrinter, INTENT_ABSOLUTE_COLORIMETRIC);
        // Guards the test itself: if the proof were close to a direct conversion, a chain that
        // ignored the proofer would pass too.
        ASSERT_GT(mean_difference(little_cms(pixels, source, kRgbPrinter), proof, kRgbPrinter), 3);
        for (const bool embedded : {false, true}) {
            const PrintChain chain = make_print_chain({space, profile(source), embedded}, settings);
            EXPECT_LT(mean_difference(converted(pixels, chain, kAsLittleCms), proof, kRgbPrinter), 0.5)
                << source << embedded;
        }
    }
}

TEST_F(Chains, SendAnAssignedProofersValuesStraightOnToThePrinter)
{
    const Samples pixels = some_pixels(Cmyk);
    const ChainSettings settings{
        .printer = *profile(kRgbPrinter), .proofer = profile(kPress), .proofer_intent = icAbsoluteColorimetric};
    const Samples ours = converted(pixels, make_print_chain({Cmyk, profile(kPress)}, settings));
    // One conversion is the whole reference: a detour through Lab back into the proofer's space
    // could choose other inks for the same colour.
    const Samples theirs = little_cms(pixels, kPress, kRgbPrinter, INTENT_ABSOLUTE_COLORIMETRIC);
    EXPECT_LT(mean_difference(ours, theirs, kRgbPrinter), 0.5);
}

TEST_F(Chains, LeaveThePrintersOwnValuesAlone)
{
    // The first two pictures have no profile but the printer's colour space, and the last two have
    // the printer's very profile. Both kinds count as printer values, even with a proofer set.
    const struct {
        ColourSpace space;
        Name source;
        Name proofer;
        Name printer;
    } cases[] = {
        {Rgb, "", "", kRgbPrinter},
        {Cmyk, "", kPress, kCmykPrinter},
        {Cmyk, kPress, "", kPress},
        {Cmyk, kPress, kPress, kPress},
    };
    for (const auto& c : cases) {
        const Samples pixels = some_pixels(c.space);
        const ChainSettings settings{.printer = *profile(c.printer), .proofer = profile(c.proofer)};
        // The comparison is exact, so a mere round trip through Lab would fail it.
        for (const bool embedded : {false, true})
            EXPECT_EQ(converted(pixels, make_print_chain({c.space, profile(c.source), embedded}, settings)), pixels)
                << "case " << &c - cases;
    }
}

TEST_F(Chains, GiveRgbWithoutAPrinterProfile)
{
    EXPECT_THAT(converted({1, 2, 3}, make_print_chain({Rgb, profile(kWideRgb)})), ElementsAre(1, 2, 3));
    EXPECT_THAT(converted({7, 9}, make_print_chain({Gray})), ElementsAre(7, 7, 7, 9, 9, 9));
    // CMYK cannot pass as it is: without a profile of its own it goes from the press profile to
    // sRGB, with the perceptual intent.
    const Samples inks = some_pixels(Cmyk);
    const Samples theirs = little_cms(inks, kPress, kSrgb, INTENT_PERCEPTUAL);
    EXPECT_LT(mean_difference(converted(inks, make_print_chain({Cmyk})), theirs, kSrgb), 0.5);
}

TEST_F(Chains, KeepWidenedLabNeutral)
{
    const PrintChain chain = make_print_chain({Lab}, {.printer = *profile(kCmykPrinter)});
    // Widening multiplies an 8-bit value by 257, so the neutral 128 becomes 32896, where the
    // unwidened encoding has 32768. White has to stay almost free of ink all the same.
    EXPECT_THAT(converted({65535, 128 * 257, 128 * 257}, chain, {.widened = true}), testing::Each(testing::Lt(8)));
    // The flag concerns a* and b* alone: the lightness of 30000 is the same on both sides, while
    // 200 * 257 has to act like 200 * 256.
    EXPECT_EQ(converted({30000, 200 * 257, 90 * 257}, chain, {.widened = true}),
              converted({30000, 200 * 256, 90 * 256}, chain));
}

TEST_F(Chains, LiftTheShadowsByTheFlare)
{
    const auto black_lightness = [](int flare) {
        const ChainSettings settings{.printer = *profile(kRgbPrinter), .shadow_point = flare};
        // Reads the dark patch back through the printer's profile, so that printed lightnesses are
        // compared.
        return colours_of(converted({9000, 9000, 9000}, make_print_chain({Rgb, profile(kSrgb)}, settings)),
                          kRgbPrinter)[0]
            .L;
    };
    EXPECT_GT(black_lightness(100), black_lightness(0) + 1);
}

TEST_F(Chains, ToneAPrinterWithGrayData)
{
    const auto printed = [](const ChainSettings& settings, const PictureColour& picture = {}) {
        return converted({30000, 30000, 30000}, make_print_chain({Rgb, profile(kSrgb), true}, settings), picture);
    };
    const ChainSettings neutral{.printer = *profile(kGrayPrinter)};
    // White, a middle gray and black make three pixels of three channels, so indexes 0, 3 and 6
    // are the first channel of each.
    const Samples ramp = converted({65535, 30000, 0}, make_print_chain({Gray}, neutral));
    ASSERT_EQ(ramp.size(), 9);
    EXPECT_EQ(ramp[0], 0);
    EXPECT_LT(ramp[3], ramp[6]);

    ChainSettings warm = neutral;
    for (const int b : {1, 3, 5, 7})
        warm.gray.tint_handles[b] += 4 * 256;
    // Samples become int before the subtraction, so a difference may be negative. The tint has to
    // show in the second and third channels.
    EXPECT_GT(std::abs(printed(warm)[1] - printed(neutral)[1]) + std::abs(printed(warm)[2] - printed(neutral)[2]), 500);

    ChainSettings contrasty = neutral;
    contrasty.gray.contrast = 1;
    EXPECT_NE(printed(contrasty)[0], printed(neutral)[0]);

    // A colorize profile takes the place of the contrast, unless it gives no lightnesses.
    ChainSettings colorized = contrasty;
    // The sRGB profile is the one that gives no lightnesses, so the contrast stays in force. The
    // press profile does give them.
    colorized.colorize = profile(kSrgb);
    EXPECT_EQ(printed(colorized), printed(contrasty));
    colorized.colorize = profile(kPress);
    const Samples with_press = printed(colorized);
    EXPECT_NE(with_press, printed(contrasty));
    colorized.gray.contrast.reset();
    // Taking the contrast away changes nothing, which shows that the profile had already replaced
    // it.
    EXPECT_EQ(printed(colorized), with_press);

    EXPECT_EQ(printed(neutral, {.toning = GlobalToning{.shadow = {.a = 90}}}), printed(neutral));
}

TEST_F(Chains, LightnessRoundTripAgreesWithLittleCms)
{
    const auto table = MakeLightnessRoundTrip(*profile(kPress), icRelativeColorimetric, {});
    for (const int step : {0, 30, 128, 255}) {
        // A factor of 257 spreads 0 to 255 over 0 to 65535, and 0x8080 is zero for a* and b* in
        // LittleCMS, so the patch is neutral.
        const Samples inks = little_cms({static_cast<std::uint16_t>(step * 257), 0x8080, 0x8080}, "", kPress);
        // The table holds 652.8 per unit of lightness, so L* 100 is 65280. It is compared with the
        // lightness of the inks that the press profile gives for the step, not with the step
        // itself.
        EXPECT_NEAR(table[step] / 652.8, colours_of(inks, kPress)[0].L, 0.3) << step;
    }
}

TEST_F(Chains, ToningKeepsTheLightnessAndReplacesTheColour)
{
    const PictureColour sepia{.toning = GlobalToning{.shadow = {.a = 6, .b = 12}, .highlight = {.a = 6, .b = 12}}};
    const Samples pixels = some_pixels(Rgb);
    const auto before = colours_of(pixels, kWideRgb);
    // Without a printer profile the result stays in the picture's own RGB, so the same profile
    // reads both sides.
    const auto after = colours_of(converted(pixels, make_print_chain({Rgb, profile(kWideRgb)}), sepia), kWideRgb);
    double worst = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const double t = before[i].L * 652.8 / 65536;
        // The tint is strongest at middle lightness and fades toward both ends. L* 75 gives t =
        // 0.747 and a strength of 0.506, so about 3.0 and 6.1 remain of the 6 and 12.
        const double strength = t < 0.5 ? 4 * t * (1 - t) : 2 * (1 - t);
        const cmsCIELab expected{before[i].L, 6 * strength, 12 * strength};
        // Nearer to black and white, the tint lies outside the gamut.
        if (expected.L > 15 && expected.L < 90)
            worst = std::max(worst, cmsDeltaE(&expected, &after[i]));
    }
    EXPECT_LT(worst, 0.2);

    // Neither a table profile nor a missing one has the matrix that toning needs.
    for (const Name& source : {kRgbPrinter, Name()})
        EXPECT_EQ(converted(pixels, make_print_chain({Rgb, profile(source)}), sepia), pixels) << source;
}

TEST_F(Chains, APipelineMadeAfterAnotherTakesItsToningOnlyForTheSameToningAndSource)
{
    const Samples pixels = some_pixels(Rgb);
    const PrintChain wide = make_print_chain({Rgb, profile(kWideRgb)});
    const PictureColour warm{.toning = GlobalToning{.shadow = {.a = 6, .b = 12}, .highlight = {.a = 9, .b = 4}}};
    const ColourPipeline earlier(warm, wide);
    const auto through = [&](const PictureColour& picture, const PrintChain& chain) {
        // Whatever the new pipeline takes over from `earlier`, its result has to equal that of a
        // pipeline built alone, which `converted` gives below.
        const ColourPipeline pipeline(picture, chain, earlier);
        Samples out(pixels.size());
        pipeline.ConvertToPrinter(pixels, out);
        return out;
    };
    // Toning and source stay the same here, so the toning may be taken over, but the new curve
    // must still be applied.
    PictureColour curved = warm;
    curved.corrections.tone.curves[kGradCurve].knots = {{0, 0}, {0.5f, 0.6f}, {1, 1}};
    PictureColour cool = warm;
    cool.toning->highlight.b = -12;
    PictureColour untoned = warm;
    untoned.toning.reset();
    const PrintChain srgb = make_print_chain({Rgb, profile(kSrgb)});
    for (const auto& [name, picture, chain] :
         {std::tuple{"curves", curved, wide}, std::tuple{"tints", cool, wide}, std::tuple{"no toning", untoned, wide},
          std::tuple{"source", warm, srgb}})
        EXPECT_EQ(through(picture, chain), converted(pixels, chain, picture)) << name;
}

TEST_F(Chains, ShowThePrintOnTheMonitor)
{
    const ChainSettings settings{.printer = *profile(kCmykPrinter), .proofer = profile(kPress), .coarse_grid = true};
    for (const MonitorSource source : {MonitorSource::Printer, MonitorSource::Proofer}) {
        const Transform transform = BuildMonitorTransform(*profile(kSrgb), settings, source);
        // Two pixels of four inks: bare paper, then full cyan. Printer and proofer both take CMYK,
        // so the bytes suit either source.
        const Bytes paper_and_cyan{0, 0, 0, 0, 255, 0, 0, 0};
        Bytes rgb(6);
        Bytes bgr(6);
        EvaluateRow8To8(transform, paper_and_cyan, rgb);
        EvaluateRow8ToReversed8(transform, paper_and_cyan, bgr);
        EXPECT_THAT(std::span(rgb).first(3), testing::Each(testing::Gt(252)));
        EXPECT_GT(rgb[5], rgb[3] + 100);
        EXPECT_THAT(bgr, ElementsAre(rgb[2], rgb[1], rgb[0], rgb[5], rgb[4], rgb[3]));
    }
}

TEST_F(Chains, KeyNamesWhatTheMonitorTransformDependsOn)
{
    ChainSettings settings{.printer = *profile(kRgbPrinter), .proofer = profile(kPress), .shadow_point = 50};
    settings.gray.tint_handles = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto digest = [](const Name& name) { return fmt::format("{:016x}", profile(name)->digest()); };
    // The proofer is set but stays out of this key, since the print is shown from the printer's
    // values unless the proofer is asked for.
    EXPECT_EQ(GetTransformKey(settings), "BBack:rgb_printer.icm#" + digest(kRgbPrinter) +
                                             "->Monitor;MonBlackPt:50;Ranges:3;Tint[0]:0.333;Tint[1]:0.667;"
                                             "ABs:1,2,3,4,5,6,7,8;");
    // A single range leaves no tints to list, and the contrast is named once it has a value.
    settings.gray.range_count = 1;
    settings.gray.contrast = -0.25;
    EXPECT_EQ(GetTransformKey(settings, MonitorSource::Proofer),
              "BBackWithPDFProofer:DefCmykBlend.icm#" + digest(kPress) + "->rgb_printer.icm#" + digest(kRgbPrinter) +
                  "->Monitor;MonBlackPt:50;Ranges:1;Contrast:-0.25;ABs:1,2,3,4,5,6,7,8;");
}

TEST_F(Chains, KeysOfUnlikeTransformsDiffer)
{
    const ChainSettings base{.printer = *profile(kRgbPrinter)};
    ChainSettings no_ranges = base;
    no_ranges.gray.range_count = 0;
    ChainSettings one_range = base;
    one_range.gray.range_count = 1;
    EXPECT_NE(GetTransformKey(no_ranges), GetTransformKey(one_range));

    // Another printer under the same file name.
    const test::TempDir folder;
    // The CMYK profile takes the RGB printer's file name, so the digest has to tell the two apart.
    const std::filesystem::path impostor = folder / kRgbPrinter;
    std::filesystem::copy_file(path_of(kCmykPrinter), impostor);
    const ChainSettings other{.printer = Profile::from_file(impostor)};
    ASSERT_EQ(other.printer.name(), base.printer.name());
    EXPECT_NE(GetTransformKey(other), GetTransformKey(base));
    EXPECT_EQ(GetTransformKey(ChainSettings{.printer = Profile::from_file(path_of(kRgbPrinter))}),
              GetTransformKey(base));
}

TEST_F(Chains, NameTheProfileThatFails)
{
    const std::string whole = read_file(path_of(kSrgb));
    // An ICC header alone takes 128 bytes, so 100 cannot hold a profile.
    EXPECT_THROW(Profile::from_bytes({whole.begin(), whole.begin() + 100}), ImagingError);
    EXPECT_THAT([] { Profile::from_file("/no/such.icc"); },
                ThrowsMessage<ImagingError>(testing::HasSubstr("such.icc")));

    Bytes bytes(whole.begin(), whole.end());
    // The first match lies in the tag table, ahead of the tag data. Renaming the entry hides the
    // red curve but keeps the size, so the profile still loads and fails once a transform is
    // built.
    bytes[whole.find("rTRC")] = 'x';
    const Profile broken = Profile::from_bytes(bytes, "broken.icc");
    const Profile sound = *profile(kWideRgb);
    // Each case gives the broken profile one role in one builder, and the message has to name that
    // role. The lambdas refer to the profiles above and run in the loop below.
    const std::pair<std::function<Transform()>, const char*> cases[] = {
        {[&] { return BuildInputTransform(broken, {sound}); }, "Can't get embedded profile transform"},
        {[&] {
             return BuildInputTransform(sound, {sound, broken});
         },
         "Can't get proofer profile output transform"},
        {[&] { return BuildBackgroundTransform(sound, icPerceptual, {broken}); },
         "Can't get printer profile output transform for background image"},
        {[&] { return BuildSimulationTransform(broken, {sound}); }, "Bad input profile broken.icc."},
        {[&] { return BuildLabInputTransform({broken}); }, "Bad printer profile broken.icc."},
        {[&] { return BuildMonitorTransform(broken, {sound}); }, "Bad monitor profile broken.icc."},
    };
    for (const auto& [build, message] : cases)
        EXPECT_THAT(build, ThrowsMessage<ImagingError>(StrEq(message)));
}

} // namespace
} // namespace ov::imaging
