/*
 * Checks the on-screen preview of a picture against results worked out another way. The usual path
 * is noise samples, a request from a Preview, BuildPreviewImage, and then Differences against the
 * bytes that LittleCms makes of the same samples, with corrections, toning or sharpening first
 * applied to them by formula. Two tests compare with the engine's own pipeline instead, where one
 * step of rounding is the limit. The rest cover reuse of sharpened samples, cancelling, refused
 * input, and parts made from windows of a picture.
 */
#include "jobcolour/preview_image.h"

#include "imaging/chains.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

namespace ov::jobcolour {
namespace {

using imaging::ColourSpace;
using imaging::Profile;

// Gives a path and not a loaded Profile, because LittleCMS opens the file itself while the engine
// loads it through Profile::from_file.
std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

// Random samples that repeat from call to call: two calls with the same arguments give equal bytes
// in separate buffers. Tests rely on both halves of that. The alpha is drawn after the samples, so
// asking for it does not change them.
PreviewSource Noise(int width, int height, int channels, int bytes_per_sample, bool with_alpha = false)
{
    // The seed is the pixel count alone, so neither the channels nor the sample size alter where
    // the sequence starts.
    std::mt19937 random(width * height);
    auto samples = std::make_shared<Bytes>(static_cast<std::size_t>(width) * height * channels * bytes_per_sample);
    for (std::uint8_t& byte : *samples)
        byte = static_cast<std::uint8_t>(random());
    std::shared_ptr<Bytes> alpha;
    if (with_alpha) {
        alpha = std::make_shared<Bytes>(static_cast<std::size_t>(width) * height);
        for (std::uint8_t& byte : *alpha)
            byte = static_cast<std::uint8_t>(random());
    }
    return {{width, height, channels, bytes_per_sample}, samples, alpha};
}

/// Lab values of sRGB noise, as 16-bit samples in the engine's encoding (L* 100 at 65535, a* and b* 256 a unit about
/// 32768) and in LittleCMS's (the same L*, a* and b* 257 a unit about 32896).
std::pair<PreviewSource, PreviewSource> LabNoise(int width, int height)
{
    // Starting from sRGB noise keeps the Lab values to colours that sRGB can hold; random Lab
    // words would mostly be no real colours.
    const PreviewSource rgb = Noise(width, height, 3, 2);
    const std::shared_ptr<void> srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    const std::shared_ptr<void> lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    const std::shared_ptr<void> to_lab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_16, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<cmsCIELab> values(count);
    cmsDoTransform(to_lab.get(), rgb.samples.data(), values.data(), count);
    // Six bytes a pixel: three samples of 16 bits.
    auto ours = std::make_shared<Bytes>(count * 6);
    auto theirs = std::make_shared<Bytes>(count * 6);
    // Clamps before rounding, since a value outside 0 to 65535 would not fit the word. The index
    // counts samples, not bytes.
    const auto put = [](Bytes& bytes, std::size_t i, double value) {
        const auto word = static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0, 65535.0)));
        std::memcpy(bytes.data() + 2 * i, &word, 2);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const cmsCIELab& v = values[i];
        put(*ours, 3 * i, v.L * 655.35);
        // For an a* of 10 this gives 10 * 256 + 32768 = 35328, while the LittleCMS form below
        // gives 138 * 257 = 35466. Mixing up the two buffers would therefore shift the colours
        // slightly and not fail outright.
        put(*ours, 3 * i + 1, v.a * 256 + 32768);
        put(*ours, 3 * i + 2, v.b * 256 + 32768);
        put(*theirs, 3 * i, v.L * 655.35);
        put(*theirs, 3 * i + 1, (v.a + 128) * 257);
        put(*theirs, 3 * i + 2, (v.b + 128) * 257);
    }
    return {{rgb.format, ours, nullptr}, {rgb.format, theirs, nullptr}};
}

// A printer profile stands for the screen: a display profile's end takes a flare step that LittleCMS lacks.
const char* const kScreen = "rgb_printer.icm";

// Keeps the chain cache and the screen's profile together, so that requests made from one Preview
// draw on the same chains.
struct Preview {
    ChainCache cache;
    Profile monitor = Profile::from_file(TestProfile(kScreen));

    // Fills in what a plain preview needs: the chain from source to printer, and the chain from
    // printer to screen made with the same settings. Tests add corrections, toning, sharpening or
    // opacity to the returned request before building.
    PreviewRequest For(const PreviewSource& source, const imaging::SourceColour& colour,
                       const imaging::ChainSettings& settings)
    {
        PreviewRequest request{.source = source};
        request.plan.chain = cache.printer_chain({colour, settings});
        // 8-bit samples are marked as widened to 16 bits; 16-bit ones go in as they are.
        request.plan.picture.widened = source.format.bytes_per_sample == 1;
        request.monitor = PreviewMonitorChain(cache, monitor, settings);
        return request;
    }
};

/// Stands for the Lab space in place of a profile's file.
const std::filesystem::path kLab = "Lab";

/// What LittleCMS makes of the samples: from the source to the printer in 16 bits (through the proofer's device
/// values at the printer's intent, then on at relative colorimetric, when there is one), and on to the screen in 8.
std::vector<std::uint8_t> LittleCms(const PreviewSource& source, const std::filesystem::path& from,
                                    const std::filesystem::path& printer, int intent,
                                    const std::filesystem::path& proofer = {})
{
    // Picks the profile by path: an empty one means sRGB, kLab the built-in Lab space, and other
    // paths are opened as files. The shared pointer closes the profile on leaving.
    const auto open = [](const std::filesystem::path& file) {
        return std::shared_ptr<void>(file.empty()   ? cmsCreate_sRGBProfile()
                                     : file == kLab ? cmsCreateLab4Profile(nullptr)
                                                    : cmsOpenProfileFromFile(file.c_str(), "r"),
                                     cmsCloseProfile);
    };
    const auto in = open(from);
    const auto device = open(printer);
    const auto screen = open(TestProfile(kScreen));
    // The format follows the profile's colour space and the sample size in bytes; false asks for
    // integers, not floating point.
    const cmsUInt32Number in_format =
        cmsFormatterForColorspaceOfProfile(in.get(), source.format.bytes_per_sample, false);
    const cmsUInt32Number device_format = cmsFormatterForColorspaceOfProfile(device.get(), 2, false);
    // Without cmsFLAGS_NOOPTIMIZE LittleCMS may replace the steps by a precomputed table, whose
    // own error would blur the comparison.
    const std::shared_ptr<void> to_device(
        cmsCreateTransform(in.get(), in_format, device.get(), device_format, intent, cmsFLAGS_NOOPTIMIZE),
        cmsDeleteTransform);
    // This leg stays at relative colorimetric whatever the intent argument says; that argument
    // governs the way from the source.
    const std::shared_ptr<void> to_screen(cmsCreateTransform(device.get(), device_format, screen.get(), TYPE_RGB_8,
                                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE),
                                          cmsDeleteTransform);
    const std::size_t count = static_cast<std::size_t>(source.format.width) * source.format.height;
    // T_CHANNELS reads the channel count out of the format, so a CMYK printer gets four values a
    // pixel: 2745 * 4 = 10980 for a picture of 61 by 45.
    std::vector<std::uint16_t> values(count * T_CHANNELS(device_format));
    if (!proofer.empty()) {
        const auto proofing = open(proofer);
        const cmsUInt32Number proofer_format = cmsFormatterForColorspaceOfProfile(proofing.get(), 2, false);
        const std::shared_ptr<void> to_proofer(
            cmsCreateTransform(in.get(), in_format, proofing.get(), proofer_format, intent, cmsFLAGS_NOOPTIMIZE),
            cmsDeleteTransform);
        // The proofer's device values become the source of this second step, so colours that the
        // proofer cannot make are already lost when the printer sees them.
        const std::shared_ptr<void> proofer_to_device(cmsCreateTransform(proofing.get(), proofer_format, device.get(),
                                                                         device_format, INTENT_RELATIVE_COLORIMETRIC,
                                                                         cmsFLAGS_NOOPTIMIZE),
                                                      cmsDeleteTransform);
        std::vector<std::uint16_t> proofed(count * T_CHANNELS(proofer_format));
        cmsDoTransform(to_proofer.get(), source.samples.data(), proofed.data(), count);
        // Both branches leave the printer's device values in the same buffer, so the step to the
        // screen need not know whether there was a proofer.
        cmsDoTransform(proofer_to_device.get(), proofed.data(), values.data(), count);
    } else {
        cmsDoTransform(to_device.get(), source.samples.data(), values.data(), count);
    }
    std::vector<std::uint8_t> rgb(count * 3);
    cmsDoTransform(to_screen.get(), values.data(), rgb.data(), count);
    return rgb;
}

/// Mean and 99th percentile of the colour differences (CIE76) between the preview and the screen's bytes.
std::pair<double, double> Differences(const PreviewImage& image, const std::vector<std::uint8_t>& rgb,
                                      const std::function<bool(std::size_t)>& counted = {})
{
    // Both sides hold values for the screen, so Lab is taken through the screen's profile and not
    // through sRGB.
    const std::shared_ptr<void> srgb(cmsOpenProfileFromFile(TestProfile(kScreen).c_str(), "r"), cmsCloseProfile);
    const std::shared_ptr<void> lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    const std::shared_ptr<void> to_lab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    std::vector<double> errors;
    for (std::size_t i = 0; i < image.pixels->size(); ++i) {
        // An empty function counts as false, so without a filter no pixel is skipped.
        if (counted && !counted(i))
            continue;
        const std::uint32_t pixel = (*image.pixels)[i];
        // A pixel is packed with alpha in the top byte, then red, green and blue. 0xFF102030 gives
        // 0x10, 0x20, 0x30, the order that TYPE_RGB_8 reads.
        const std::uint8_t ours[3] = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                      static_cast<std::uint8_t>(pixel)};
        cmsCIELab a;
        cmsCIELab b;
        cmsDoTransform(to_lab.get(), ours, &a, 1);
        // The reference is found by the same pixel index, so it must have the image's size and row
        // order.
        cmsDoTransform(to_lab.get(), &rgb[3 * i], &b, 1);
        errors.push_back(cmsDeltaE(&a, &b));
    }
    // The percentile is read by position, which needs the errors in rising order.
    std::sort(errors.begin(), errors.end());
    double sum = 0;
    for (const double error : errors)
        sum += error;
    // With 2745 errors the index is 2745 * 99 / 100 = 2717, so 27 larger ones lie above the
    // returned value. At least one pixel has to be counted, as the mean divides by their number.
    return {sum / errors.size(), errors[errors.size() * 99 / 100]};
}

TEST(PreviewImage, ShowsWhatThePrinterMakesOfThePicture)
{
    // One line of the table below. The source is a profile's file name, except for the words
    // "gray" and "Lab", which the loop handles apart.
    struct Case {
        const char* name;
        int channels;
        int bytes;
        std::string source;
        std::string printer;
        std::string proofer;
    };
    const Case cases[] = {
        {"8-bit sRGB on a CMYK printer", 3, 1, "", "cmyk_printer.icm", ""},
        {"16-bit sRGB on an RGB printer", 3, 2, "", "rgb_printer.icm", ""},
        {"16-bit CMYK on an RGB printer", 4, 2, "cmyk_printer.icm", "rgb_printer.icm", ""},
        {"8-bit gray on a CMYK printer", 1, 1, "gray", "cmyk_printer.icm", ""},
        {"16-bit gray on an RGB printer", 1, 2, "gray", "rgb_printer.icm", ""},
        {"16-bit sRGB on a CMYK printer proofing an RGB one", 3, 2, "", "cmyk_printer.icm", "rgb_printer.icm"},
        {"8-bit CMYK on an RGB printer proofing a CMYK one", 4, 1, "cmyk_printer.icm", "rgb_printer.icm",
         "coarse_cmyk_printer.icm"},
        {"16-bit Lab on a CMYK printer", 3, 2, "Lab", "cmyk_printer.icm", ""},
        {"16-bit Lab on an RGB printer proofing a CMYK one", 3, 2, "Lab", "rgb_printer.icm", "cmyk_printer.icm"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new Preview for each case starts with an empty cache, so no chain is carried over from
        // the case before.
        Preview preview;
        const bool gray = test.source == "gray";
        const bool lab = test.source == "Lab";
        // For Lab the same colours are needed in two encodings. For the rest the two sides are
        // separate calls of Noise with the same arguments, and so hold equal bytes.
        const auto [source, reference] =
            lab ? LabNoise(61, 45)
                : std::pair{Noise(61, 45, test.channels, test.bytes), Noise(61, 45, test.channels, test.bytes)};
        // The gray profile comes from the product's own templates and not from the test profiles,
        // hence the separate path.
        const std::filesystem::path source_file = gray  ? test::product_dir() / "tmpl/color/Gray Gamma 2.2.icc"
                                                  : lab ? kLab
                                                  : test.source.empty() ? ""
                                                                        : TestProfile(test.source);
        // Lab and RGB both have three channels, so Lab must be settled before the channel count is
        // asked.
        const ColourSpace space = gray                 ? ColourSpace::Gray
                                  : lab                ? ColourSpace::Lab
                                  : test.channels == 4 ? ColourSpace::Cmyk
                                                       : ColourSpace::Rgb;
        // The profile starts out absent and stays so for Lab, which is described by the space
        // alone.
        imaging::SourceColour colour{space, std::nullopt, false};
        if (!lab)
            colour.profile =
                test.source.empty() ? Profile::standard(ColourSpace::Rgb) : Profile::from_file(source_file);
        // No intent is set here, so the comparison relies on the default matching the
        // INTENT_PERCEPTUAL that LittleCms is given.
        imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile(test.printer))};
        if (!test.proofer.empty())
            settings.proofer = Profile::from_file(TestProfile(test.proofer));
        const std::optional<PreviewResult> result = BuildPreviewImage(preview.For(source, colour, settings));
        ASSERT_TRUE(result);
        ASSERT_EQ(result->image.pixels->size(), 61u * 45u);
        // The source has no alpha, so the pixel must come out fully opaque.
        EXPECT_EQ((*result->image.pixels)[0] >> 24, 255u);
        const auto [mean, worst] = Differences(
            result->image, LittleCms(reference, source_file, TestProfile(test.printer), INTENT_PERCEPTUAL,
                                     test.proofer.empty() ? std::filesystem::path() : TestProfile(test.proofer)));
        EXPECT_LT(mean, 0.5);
        EXPECT_LT(worst, 2.5);
    }
}

/// The corrections from their formulas on 16-bit RGB: curves on amounts of ink (the master after the channel's own),
/// then each channel gains ink in proportion to the six hues and more so in light colours, up to the master curve's
/// white, then the saturation about the luminance.
PreviewSource Corrected(const PreviewSource& source, const imaging::CCorrectionParams& set)
{
    constexpr double kFull = 65535;
    // Draws a straight line from a curve's first knot to its last and ignores knots between, so it
    // is right just for curves of two knots. For knots (0, 0) and (1, 0.8), full ink of 65535
    // becomes 52428.
    const auto line = [](const imaging::ToneCurve& curve, double ink) {
        const imaging::Knot first = curve.knots.front();
        const imaging::Knot last = curve.knots.back();
        return kFull * (first.y + (ink / kFull - first.x) * (last.y - first.y) / (last.x - first.x));
    };
    // The most ink that the master curve lets through, about 52428 for an end knot at 0.8. The
    // lightness below is measured against it.
    const double white = set.tone.curves[imaging::kGradCurve].knots.back().y * kFull;
    const std::size_t count = source.samples.size() / 6;
    auto out = std::make_shared<Bytes>(source.samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::uint16_t in[3];
        std::memcpy(in, source.samples.data() + 6 * i, 6);
        std::array<double, 3> ink;
        // Samples are amounts of light, so they are turned over into ink first. White, 65535, is
        // no ink; a channel curve starting at 0.1 makes that 6553.5, and a master curve ending at
        // 0.8 then makes it 5242.8.
        for (int c = 0; c < 3; ++c)
            ink[c] = line(set.tone.curves[imaging::kGradCurve], line(set.tone.curves[1 + c], kFull - in[c]));
        // The three differences add up to zero, and for a gray each of them is zero, so neutral
        // pixels have no hue and gain nothing below.
        const double a = ink[1] - ink[0], b = ink[2] - ink[1], c = ink[0] - ink[2];
        // Inks of 100, 300 and 200 give a = 200, b = -100 and c = -100. The first four hues come
        // out at zero, and the last two at -100 + 200 = 100.
        const std::array<std::pair<double, double>, 6> pairs{{{a, c}, {b, c}, {c, b}, {a, b}, {b, a}, {c, a}}};
        std::array<double, 6> hues;
        for (int k = 0; k < 6; ++k)
            hues[k] = std::max(std::min(pairs[k].first, 0.0) + pairs[k].second, 0.0);
        const double top = std::max({ink[0], ink[1], ink[2]});
        // Runs from 4 with no ink down to 0 at the master curve's white; with half of that ink it
        // is 4 * 0.25 = 1. Ink beyond white is capped first, since the square would otherwise make
        // it count as light again.
        const double lightness = 4 * std::pow((white - std::min(top, white)) / white, 2);
        std::array<double, 3> light;
        for (int ch = 0; ch < 3; ++ch) {
            // A hue of 1000 with a ColorData share of 0.1 adds 200, and a PastelData share of 0.1
            // adds another 200 where the lightness is 1. Shares may be negative and take ink away.
            double gained = ink[ch];
            for (int k = 0; k < 6; ++k)
                gained +=
                    2 * hues[k] * set.cast.ColorData[ch][k] + 2 * lightness * hues[k] * set.cast.PastelData[ch][k];
            // Clamped once after the six hues are added, so that gains and losses can cancel out
            // before the limit applies.
            light[ch] = kFull - std::clamp(gained, 0.0, kFull);
        }
        // The weights add up to 1, so a gray's luminance is its own value and the saturation
        // leaves it alone. With a luminance of 30000, a sample of 50000 at saturation 0.7 becomes
        // 20000 * 0.7 + 30000 = 44000.
        const double luminance = 0.22 * light[0] + 0.685 * light[1] + 0.095 * light[2];
        std::uint16_t result[3];
        for (int ch = 0; ch < 3; ++ch)
            result[ch] = static_cast<std::uint16_t>(
                std::lround(std::clamp((light[ch] - luminance) * set.cast.Saturation + luminance, 0.0, kFull)));
        std::memcpy(out->data() + 6 * i, result, 6);
    }
    return {source.format, out, nullptr};
}

TEST(PreviewImage, ShowsTheCorrectionsAsTheirFormulasMakeThem)
{
    imaging::CCorrectionParams set;
    // Full ink comes out at 80 percent here, and the green curve below puts ink even where the
    // picture has none, so both ends of the range are moved.
    set.tone.curves[imaging::kGradCurve].knots = {{0, 0}, {1, 0.8f}};
    set.tone.curves[imaging::kGreenCurve].knots = {{0, 0.1f}, {1, 1}};
    // A fixed seed makes the shares the same on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> share(-0.1f, 0.1f);
    for (int ch = 0; ch < 3; ++ch)
        for (int k = 0; k < 6; ++k) {
            set.cast.ColorData[ch][k] = share(random);
            set.cast.PastelData[ch][k] = share(random);
        }
    set.cast.Saturation = 0.7f;
    for (const char* printer : {"rgb_printer.icm", "cmyk_printer.icm"}) {
        SCOPED_TRACE(printer);
        Preview preview;
        const PreviewSource source = Noise(61, 45, 3, 2);
        const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile(printer))};
        PreviewRequest request = preview.For(source, {ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)}, settings);
        // Corrections belong to the picture part of the plan, so the chains already fetched stay
        // as they are.
        request.plan.picture.corrections = set;
        const std::optional<PreviewResult> result = BuildPreviewImage(request);
        ASSERT_TRUE(result);
        const auto [mean, worst] =
            Differences(result->image, LittleCms(Corrected(source, set), "", TestProfile(printer), INTENT_PERCEPTUAL));
        EXPECT_LT(mean, 0.5);
        EXPECT_LT(worst, 2.5);
        // Without them the preview is another.
        const auto [plain_mean, plain_worst] =
            Differences(result->image, LittleCms(source, "", TestProfile(printer), INTENT_PERCEPTUAL));
        // Guards the check above: if the corrections hardly changed the picture, a preview that
        // left them out could pass too.
        EXPECT_GT(plain_mean, 2);
    }
}

/// Global toning from its formula at a blend of 50: the sRGB samples keep their lightness and take the tints' a* and
/// b*, from the shadow's to the highlight's, fullest at middle gray and gone at black and white.
PreviewSource Toned(const PreviewSource& source, const imaging::GlobalToning& toning)
{
    const std::shared_ptr<void> srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    const std::shared_ptr<void> lab(cmsCreateLab4Profile(nullptr), cmsCloseProfile);
    const std::shared_ptr<void> to_lab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_16, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const std::shared_ptr<void> to_rgb(
        cmsCreateTransform(lab.get(), TYPE_Lab_DBL, srgb.get(), TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const std::size_t count = source.samples.size() / 6;
    std::vector<cmsCIELab> values(count);
    cmsDoTransform(to_lab.get(), source.samples.data(), values.data(), count);
    // Lightness is left untouched, while a* and b* are replaced and not added to, so the sample's
    // own hue does not survive.
    for (cmsCIELab& v : values) {
        const double t = std::clamp(v.L / 100, 0.0, 1.0);
        // Rises as a parabola from 0 at black to 1 at middle gray, then falls in a straight line
        // to 0 at white: 0.75 at t = 0.25, but 0.5 at t = 0.75.
        const double strength = t < 0.5 ? 1 - 4 * (t - 0.5) * (t - 0.5) : 2 - 2 * t;
        // With a shadow a* of 20 and a highlight a* of 0, t = 0.25 gives 20 * 0.75 * 0.75 = 11.25.
        v.a = (toning.shadow.a * (1 - t) + toning.highlight.a * t) * strength;
        v.b = (toning.shadow.b * (1 - t) + toning.highlight.b * t) * strength;
    }
    auto out = std::make_shared<Bytes>(source.samples.size());
    cmsDoTransform(to_rgb.get(), values.data(), out->data(), count);
    return {source.format, out, nullptr};
}

TEST(PreviewImage, ShowsGlobalToningAsItsFormulaMakesIt)
{
    // Toned reads just a* and b* of the tints and has the blend of 50 built into its formula, so
    // another blend here would need another formula there.
    const imaging::GlobalToning toning{.shadow = {75.83f, 20, 0}, .highlight = {75.83f, 0, 20}, .blend = 50};
    for (const char* printer : {"rgb_printer.icm", "cmyk_printer.icm"}) {
        SCOPED_TRACE(printer);
        Preview preview;
        const PreviewSource source = Noise(61, 45, 3, 2);
        const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile(printer))};
        PreviewRequest request = preview.For(source, {ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)}, settings);
        request.plan.picture.toning = toning;
        const std::optional<PreviewResult> result = BuildPreviewImage(request);
        ASSERT_TRUE(result);
        const auto [mean, worst] =
            Differences(result->image, LittleCms(Toned(source, toning), "", TestProfile(printer), INTENT_PERCEPTUAL));
        EXPECT_LT(mean, 0.5);
        EXPECT_LT(worst, 2.5);
    }
}

TEST(PreviewImage, ShowsSharpeningAsItsFormulaMakesIt)
{
    // Each 16-bit sample gains twice the amount times its difference from the mean of the square around it.
    constexpr int kWidth = 61, kHeight = 45;
    const imaging::Sharpening sharpening{.kernel_size = 5, .amount = 0.25f};
    // A kernel of 5 reaches two pixels to either side.
    const int radius = sharpening.kernel_size / 2;
    const PreviewSource source = Noise(kWidth, kHeight, 3, 2);
    // Reads one sample from the byte buffer by copying it, with the offset counted in samples and
    // doubled: x = 1, y = 1, c = 2 is at ((61 + 1) * 3 + 2) * 2 = 376.
    const auto sample = [&](int x, int y, int c) {
        std::uint16_t value;
        std::memcpy(&value, source.samples.data() + 2 * ((static_cast<std::size_t>(y) * kWidth + x) * 3 + c), 2);
        return static_cast<double>(value);
    };
    // Starts as a copy, so the two-pixel border keeps the source's values. The loops read from the
    // source and write here; sharpening in place would feed finished pixels into their neighbours'
    // means.
    auto sharpened = std::make_shared<Bytes>(source.samples.view().begin(), source.samples.view().end());
    // Begins and ends a radius inside the picture, so that the square never reaches past its edge.
    for (int y = radius; y < kHeight - radius; ++y)
        for (int x = radius; x < kWidth - radius; ++x)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx)
                        sum += sample(x + dx, y + dy, c);
                const double mean = sum / (sharpening.kernel_size * sharpening.kernel_size);
                // At an amount of 0.25 half the difference is added: a sample of 40000 in a mean
                // of 30000 becomes 45000.
                const double value = sample(x, y, c) + 2 * sharpening.amount * (sample(x, y, c) - mean);
                const auto word = static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0, 65535.0)));
                std::memcpy(sharpened->data() + 2 * ((static_cast<std::size_t>(y) * kWidth + x) * 3 + c), &word, 2);
            }
    // Leaves the border out of the comparison, because the reference there was never sharpened.
    const auto inside = [&](std::size_t i) {
        const int x = static_cast<int>(i % kWidth), y = static_cast<int>(i / kWidth);
        return x >= radius && x < kWidth - radius && y >= radius && y < kHeight - radius;
    };
    for (const char* printer : {"rgb_printer.icm", "cmyk_printer.icm"}) {
        SCOPED_TRACE(printer);
        Preview preview;
        const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile(printer))};
        PreviewRequest request = preview.For(source, {ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)}, settings);
        request.sharpening = sharpening;
        const std::optional<PreviewResult> result = BuildPreviewImage(request);
        ASSERT_TRUE(result);
        const auto [mean, worst] = Differences(
            result->image, LittleCms({source.format, sharpened, nullptr}, "", TestProfile(printer), INTENT_PERCEPTUAL),
            inside);
        EXPECT_LT(mean, 0.5);
        EXPECT_LT(worst, 2.5);
        const auto [plain_mean, plain_worst] =
            Differences(result->image, LittleCms(source, "", TestProfile(printer), INTENT_PERCEPTUAL), inside);
        // The reference here is unsharpened, so a small difference would mean that the preview
        // ignored the request.
        EXPECT_GT(plain_mean, 1) << "the sharpening shows";
    }
}

TEST(PreviewImage, AGrayInkSetsPreviewOnSrgbIsTheFileThatTheEngineWritesOfIt)
{
    JobDescription job;
    job.header.print_to_file = "/prints";
    JobRegionRecord region;
    region.profiles.printer = TestProfile("gray_printer_qmgd.icm").string();
    region.toning.gray_ab = {34500, 37000, 34500, 37000, 34500, 37000, 34500, 37000};
    job.regions = {region};
    // Shared with the monitor chain fetched below, so the plan and the preview draw on one cache.
    auto cache = std::make_shared<ChainCache>();
    JobColours colours(job, cache);
    const PreviewSource source = Noise(61, 45, 3, 2);
    // The plan is asked for 16-bit RGB, which is what the noise above holds.
    const ColourPlan plan = colours.plan(region, {.space = ColourSpace::Rgb, .eight_bits = false});
    // The file's values are made with this chain further down, so the test cannot go on without
    // it.
    ASSERT_TRUE(plan.display);

    // The engine's file: the printer's values, then on to sRGB.
    const imaging::ColourPipeline pipeline(plan.picture, *plan.chain);
    const std::size_t count = 61 * 45;
    std::vector<std::uint16_t> samples(count * 3);
    std::memcpy(samples.data(), source.samples.data(), source.samples.size());
    std::vector<std::uint16_t> file(count * pipeline.output_channels());
    pipeline.ConvertToPrinter(samples, file);
    // Works in place: the buffer holds the printer's values before and sRGB after, which the loop
    // below reads three to a pixel.
    imaging::EvaluateRow16To16(*plan.display, file, file);

    PreviewRequest request{.source = source, .plan = plan};
    // The screen is standard RGB here, the space that the file is written in, so the two can be
    // compared without a further conversion.
    request.monitor = PreviewMonitorChain(*cache, Profile::standard(ColourSpace::Rgb), plan.settings);
    const std::optional<PreviewResult> result = BuildPreviewImage(request);
    ASSERT_TRUE(result);
    int most = 0;
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c) {
            const int shown = static_cast<int>(((*result->image.pixels)[i] >> (16 - 8 * c)) & 0xFF);
            // Dividing by 257 takes 16 bits to 8 exactly at both ends, as 65535 / 257 = 255.
            most = std::max(most, std::abs(shown - static_cast<int>(std::lround(file[3 * i + c] / 257.0))));
        }
    EXPECT_LE(most, 1) << "one step of rounding at most";
    // The toning shows: the grays are not neutral.
    EXPECT_NE(file[3 * 100], file[3 * 100 + 2]);
}

TEST(PreviewImage, LaysASeeThroughPixelOverThePaperInThePrintersValues)
{
    struct Case {
        const char* printer;
        // The printer's values for bare paper: full light for RGB, no ink for CMYK. RGB leaves the
        // fourth entry unused, as the loop stops at the printer's channel count.
        std::array<std::uint16_t, 4> paper;
    };
    for (const Case& test : {Case{"rgb_printer.icm", {65535, 65535, 65535}}, Case{"cmyk_printer.icm", {0, 0, 0, 0}}}) {
        SCOPED_TRACE(test.printer);
        Preview preview;
        PreviewSource source = Noise(61, 45, 3, 1, true);
        Bytes own(source.alpha.view().begin(), source.alpha.view().end());
        // The first two pixels take the two ends of the alpha range, fully clear and fully
        // covered.
        own[0] = 0;
        own[1] = 255;
        // A dark and a light pixel, fully there but for the opacity.
        Bytes samples(source.samples.view().begin(), source.samples.view().end());
        // Three bytes a pixel, so offset 6 is pixel 2 and offset 9 is pixel 3.
        std::fill_n(samples.begin() + 6, 3, 10);
        std::fill_n(samples.begin() + 9, 3, 245);
        own[2] = own[3] = 255;
        source.samples = std::make_shared<const Bytes>(std::move(samples));
        // Copied and not moved, because the expected alphas are worked out from this buffer
        // further down.
        source.alpha = std::make_shared<const Bytes>(own);
        const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile(test.printer))};
        PreviewRequest request = preview.For(source, {ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)}, settings);
        const PreviewImage opaque = BuildPreviewImage(request)->image;
        // Multiplies each pixel's own alpha by 128 / 255, about a half.
        request.opacity = 128;
        const PreviewImage faded = BuildPreviewImage(request)->image;

        // What the print shows: the printer's values mixed with the paper's, then on to the screen.
        const imaging::ColourPipeline pipeline(request.plan.picture, *request.plan.chain);
        const std::size_t count = 61 * 45;
        const int channels = pipeline.output_channels();
        std::vector<std::uint16_t> wide(count * 3);
        // The pipeline reads 16-bit samples, so the 8-bit ones are widened before it runs, as the
        // request's plan also says.
        imaging::widen_samples(source.samples.view(), wide);
        std::vector<std::uint16_t> printer(count * channels);
        pipeline.ConvertToPrinter(wide, printer);
        std::vector<std::uint16_t> printed = printer;
        for (std::size_t i = 0; i < count; ++i) {
            // The product is rounded to a whole step of 255 first: an own alpha of 255 gives (255
            // * 128 + 127) / 255 = 128, so a share of about 0.502.
            const double alpha = ((own[i] * 128u + 127) / 255) / 255.0;
            for (int c = 0; c < channels; ++c) {
                std::uint16_t& sample = printed[i * channels + c];
                // On CMYK paper of 0, a sample of 60000 at that share becomes 30118.
                sample = static_cast<std::uint16_t>(std::lround(sample * alpha + test.paper[c] * (1 - alpha)));
            }
        }
        std::vector<std::uint8_t> screen(count * 3);
        // Writes blue first, which is why the loop below can take the pixel's bytes from the
        // lowest up and compare them by the same index.
        imaging::EvaluateRow16ToReversed8(*request.monitor, printed, screen);

        // A clear pixel is zero throughout, its colour bytes included.
        EXPECT_EQ((*opaque.pixels)[0], 0u);
        EXPECT_EQ((*faded.pixels)[0], 0u);
        int most = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t pixel = (*faded.pixels)[i];
            const unsigned alpha = pixel >> 24;
            // The alpha may be higher than the one given. Over white a pixel shows colour + 255 -
            // alpha, which cannot go below 255 - alpha, so a screen value of 100 needs an alpha of
            // at least 155 even where 128 was given.
            ASSERT_GE(alpha, (own[i] * 128u + 127) / 255);
            for (int c = 0; c < 3; ++c) {
                const unsigned colour = (pixel >> (8 * c)) & 0xFF;
                ASSERT_LE(colour, alpha) << "premultiplied";
                // Such a pixel shows the page alone and has no colour to compare.
                if (alpha == 0)
                    continue;
                // Over the page's white.
                most = std::max(most, std::abs(static_cast<int>(colour + 255 - alpha) - screen[3 * i + c]));
            }
        }
        EXPECT_LE(most, 1) << "one step of rounding at most";
        // Opaque, a pixel is its colour; faded, a light one keeps the alpha given.
        EXPECT_EQ((*opaque.pixels)[1] >> 24, 255u);
        // Pixel 3 is the light one set to 245, with an own alpha of 255, so the opacity of 128
        // comes through unchanged.
        EXPECT_EQ((*faded.pixels)[3] >> 24, 128u);
    }
}

TEST(PreviewImage, KeepsItsSharpeningWhileSamplesAndSettingsStay)
{
    Preview preview;
    const PreviewSource source = Noise(40, 70, 3, 2);
    PreviewRequest request = preview.For(source, {ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)},
                                         {.printer = Profile::from_file(TestProfile("rgb_printer.icm"))});
    const PreviewImage plain = BuildPreviewImage(request)->image;
    request.sharpening = imaging::Sharpening{.kernel_size = 3, .amount = 2};
    const PreviewResult sharp = *BuildPreviewImage(request);
    ASSERT_TRUE(sharp.sharpened);
    EXPECT_NE(*sharp.image.pixels, *plain.pixels);

    // Hands the earlier result's sharpened samples back with the next request, the way a caller
    // avoids sharpening twice.
    request.sharpened = sharp.sharpened;
    const PreviewResult again = *BuildPreviewImage(request);
    // The pixels alone could not tell reuse from doing the work again; getting the same sharpened
    // samples back does.
    EXPECT_EQ(again.sharpened, sharp.sharpened);
    EXPECT_EQ(*again.image.pixels, *sharp.image.pixels);

    // The request still carries the old sharpened samples, so they must be turned down because of
    // the changed amount.
    request.sharpening->amount = 1;
    EXPECT_NE(BuildPreviewImage(request)->sharpened, sharp.sharpened);
    // Noise of the same size has the same bytes, but in a new buffer, so it is the buffer and not
    // its content that decides. The amount goes back to 2 below to leave the samples as the one
    // difference.
    request.source = Noise(40, 70, 3, 2);
    request.sharpening->amount = 2;
    EXPECT_NE(BuildPreviewImage(request)->sharpened, sharp.sharpened) << "other samples of equal size";
}

TEST(PreviewImage, StopsWhenCancelledAndRefusesSamplesItCannotRead)
{
    Preview preview;
    const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile("rgb_printer.icm"))};
    const imaging::SourceColour rgb{ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)};
    CancelToken cancel;
    cancel.cancel();
    // Cancelled before the start, the call returns an empty result and does not throw.
    EXPECT_FALSE(BuildPreviewImage(preview.For(Noise(10, 100, 3, 1), rgb, settings), cancel));

    PreviewRequest short_rows = preview.For(Noise(10, 10, 3, 1), rgb, settings);
    // Eleven rows of 10 RGB pixels need 330 bytes, and the buffer holds 300.
    short_rows.source.format.height = 11;
    EXPECT_THROW(BuildPreviewImage(short_rows), imaging::ImagingError);
    // Four channels do not fit a source colour of RGB.
    EXPECT_THROW(BuildPreviewImage(preview.For(Noise(10, 10, 4, 1), rgb, settings)), imaging::ImagingError);
}

/// The samples of `area` of a whole picture's, as a window of it holds them.
PreviewSource HeldPart(const PreviewSource& whole, imaging::Area area)
{
    const imaging::RasterFormat& format = whole.format;
    const std::size_t pixel = static_cast<std::size_t>(format.channels) * format.bytes_per_sample;
    auto samples = std::make_shared<Bytes>();
    for (int y = area.rows.begin; y < area.rows.end; ++y) {
        // Finds the row by the whole picture's width. With 45 pixels of 3 bytes, an area beginning
        // at row 18 and column 18 starts at byte (18 * 45 + 18) * 3 = 2484.
        const auto* row =
            whole.samples.data() + (static_cast<std::size_t>(y) * format.width + area.columns.begin) * pixel;
        samples->insert(samples->end(), row, row + area.columns.size() * pixel);
    }
    // The format keeps the whole picture's size and the area says which part is held, so
    // coordinates go on counting from the whole picture's corner.
    return {format, samples, nullptr, area};
}

TEST(PreviewImage, PartsOfAPictureMadeFromWindowsOfItPutTogetherThePictureMadeWhole)
{
    Preview preview;
    const imaging::SourceColour rgb{ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb)};
    const imaging::ChainSettings settings{.printer = Profile::from_file(TestProfile("cmyk_printer.icm"))};
    for (const int bytes : {1, 2}) {
        for (const std::optional<imaging::Sharpening> sharpening :
             {std::optional<imaging::Sharpening>{},
              std::optional(imaging::Sharpening{.kernel_size = 5, .amount = 3})}) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes, sharpened " << sharpening.has_value());
            const PreviewSource whole = Noise(45, 38, 3, bytes);
            PreviewRequest request = preview.For(whole, rgb, settings);
            request.sharpening = sharpening;
            const PreviewImage made = BuildPreviewImage(request)->image;

            // Windows of 20 pixels a side, each holding its part and the sharpening's margin, clipped to the picture.
            std::vector<std::uint32_t> joined(made.pixels->size());
            // Steps of 20 over 45 by 38 pixels make six windows, the last ones in each direction
            // just 5 columns wide or 18 rows high.
            for (int top = 0; top < 38; top += 20) {
                for (int left = 0; left < 45; left += 20) {
                    const imaging::Area area{{left, std::min(45, left + 20)}, {top, std::min(38, top + 20)}};
                    // The reach of the kernel of 5 used above; the unsharpened round holds it too,
                    // without needing it.
                    const int margin = 2;
                    // Columns 20 to 40 are held as 18 to 42, but 40 to 45 as 38 to 45, since the
                    // picture ends there.
                    const imaging::Area held{{std::max(0, left - margin), std::min(45, area.columns.end + margin)},
                                             {std::max(0, top - margin), std::min(38, area.rows.end + margin)}};
                    // Source and area change together, because the area asked for must lie within
                    // what the source holds.
                    request.source = HeldPart(whole, held);
                    request.area = area;
                    const PreviewImage part = BuildPreviewImage(request)->image;
                    ASSERT_EQ(part.width, area.columns.size());
                    ASSERT_EQ(part.height, area.rows.size());
                    for (int y = 0; y < part.height; ++y)
                        std::copy_n(part.pixels->data() + y * part.width, part.width,
                                    joined.data() + (top + y) * 45 + left);
                }
            }
            // Equality is exact, with no tolerance, so a seam of a single step between windows
            // would fail.
            EXPECT_EQ(joined, *made.pixels);
        }
    }

    // A window must hold its area, and its sharpening's margin.
    PreviewRequest request = preview.For(HeldPart(Noise(30, 30, 3, 2), {{5, 25}, {5, 25}}), rgb, settings);
    // Column 4 lies just outside the held columns, which begin at 5.
    request.area = {{4, 20}, {5, 20}};
    EXPECT_THROW(BuildPreviewImage(request), imaging::ImagingError);
    // Exactly the held part is enough as long as nothing is sharpened.
    request.area = {{5, 25}, {5, 25}};
    EXPECT_TRUE(BuildPreviewImage(request));
    // A kernel of 3 needs one pixel more on each side. The picture goes on to 30, so the missing
    // pixels exist and the window cannot be treated as ending at its edge.
    request.sharpening = imaging::Sharpening{.kernel_size = 3, .amount = 1};
    EXPECT_THROW(BuildPreviewImage(request), imaging::ImagingError);
}

} // namespace
} // namespace ov::jobcolour
