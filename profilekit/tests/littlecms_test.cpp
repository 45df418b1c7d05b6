// Transforms judged by LittleCMS, without its optimisations and without black-point compensation.
#include "fixtures.h"

#include "platform/files.h"

#include <cmath>
#include <lcms2.h>
#include <numeric>

namespace ov::test {
namespace {

// Pixels per comparison. The default of 6 * kPixels random samples is therefore enough for devices
// of up to six channels.
constexpr std::size_t kPixels = 4000;

using Judge = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
using Colours = std::vector<cmsCIELab>;

Judge judge_of(ByteView image)
{
    return {cmsOpenProfileFromMem(image.data(), image.size()), cmsCloseProfile};
}

// The string that read_file returns is gone when this returns. The judge outlives it because
// LittleCMS copies a memory image that it opens for reading.
Judge judge_of(const std::filesystem::path& path)
{
    return judge_of(bytes_of(read_file(path)));
}

Judge lab_judge()
{
    return {cmsCreateLab4Profile(nullptr), cmsCloseProfile};
}

// The 16-bit layout of the profile's own colour space. The channel count is taken from it too, so
// buffers and transforms cannot disagree about the width of a pixel.
cmsUInt32Number samples_format(const Judge& profile)
{
    return cmsFormatterForColorspaceOfProfile(profile.get(), 2, FALSE);
}

std::size_t channels_of(const Judge& profile)
{
    return T_CHANNELS(samples_format(profile));
}

// Returns void because ASSERT_TRUE leaves the function by a plain return. If no transform can be
// made, out keeps what the caller put there. count is in pixels, not samples, and out must have
// room for all of them.
void judge_converts(const Judge& from, cmsUInt32Number in_format, const void* in, const Judge& to,
                    cmsUInt32Number out_format, void* out, std::size_t count, int intent)
{
    const cmsHTRANSFORM transform =
        cmsCreateTransform(from.get(), in_format, to.get(), out_format, intent, cmsFLAGS_NOOPTIMIZE);
    ASSERT_TRUE(transform);
    cmsDoTransform(transform, in, out, count);
    cmsDeleteTransform(transform);
}

// Turns device values into Lab by LittleCMS alone. Our results go through here as well, so what
// differs afterwards comes from the device values and not from the way they were read. The samples
// must fill whole pixels.
Colours judged_colours(const Judge& profile, const Samples& device)
{
    Colours colours(device.size() / channels_of(profile));
    judge_converts(profile, samples_format(profile), device.data(), lab_judge(), TYPE_Lab_DBL, colours.data(),
                   colours.size(), INTENT_RELATIVE_COLORIMETRIC);
    return colours;
}

// Reads 16-bit samples of the connection space in their version 2 encoding, where L* 100 is 65280.
// Any space but Lab is taken for XYZ and brought to Lab about D50, the white that LittleCMS uses
// for a null pointer.
Colours decode(const Samples& pcs, icSignature space)
{
    Colours colours(pcs.size() / 3);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        cmsCIEXYZ xyz;
        cmsXYZEncoded2Float(&xyz, &pcs[3 * i]);
        space == 'Lab ' ? cmsLabEncoded2FloatV2(&colours[i], &pcs[3 * i]) : cmsXYZ2Lab(nullptr, &colours[i], &xyz);
    }
    return colours;
}

/// XYZ goes in as it is: by way of Lab, LittleCMS would clip the colours of wide spaces.
Samples judged_device(const Judge& profile, const Samples& pcs, icSignature space)
{
    const Colours colours = decode(pcs, space);
    Samples device(colours.size() * channels_of(profile));
    // The format has to describe what in points at: doubles for Lab, the untouched 16-bit samples
    // for XYZ. Both have three values a pixel, so the number of decoded colours is right for
    // either.
    const auto convert = [&](const Judge& connection, cmsUInt32Number format, const void* in) {
        judge_converts(connection, format, in, profile, samples_format(profile), device.data(), colours.size(),
                       INTENT_RELATIVE_COLORIMETRIC);
    };
    if (space == 'Lab ')
        convert(lab_judge(), TYPE_Lab_DBL, colours.data());
    else
        convert({cmsCreateXYZProfile(), cmsCloseProfile}, TYPE_XYZ_16, pcs.data());
    return device;
}

// The reverse of decode(). Values that the 16-bit encodings cannot hold are clipped, so a colour
// far outside comes back changed.
Samples encode(const Colours& colours, icSignature space)
{
    Samples pcs(colours.size() * 3);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        cmsCIEXYZ xyz;
        cmsLab2XYZ(nullptr, &xyz, &colours[i]);
        space == 'Lab ' ? cmsFloat2LabEncodedV2(&pcs[3 * i], &colours[i]) : cmsFloat2XYZEncoded(&pcs[3 * i], &xyz);
    }
    return pcs;
}

/// In ΔE76.
struct Bounds {
    double mean;
    double percentile_99;
    // Without a limit of its own the worst error is unbounded, as in kTableBounds, where single
    // colours may stray but the mean and the 99th percentile may not.
    double worst = INFINITY;
};
/// Next to black, the rounding of 16-bit XYZ alone is worth up to 0.13.
constexpr Bounds kMatrixBounds{0.02, 0.1, 0.2};
constexpr Bounds kTableBounds{0.5, 2.5};

// LittleCMS wants three weights besides the two colours; fixing them at 1 gives the signature that
// expect_agreement takes for its difference.
double delta_e_2000(const cmsCIELab* a, const cmsCIELab* b)
{
    return cmsCIE2000DeltaE(a, b, 1, 1, 1);
}

// Compares colours pair by pair, so judged must be at least as long as ours, and ours must not be
// empty: the mean divides by its size and back() needs an element.
void expect_agreement(const Colours& ours, const Colours& judged, Bounds bounds,
                      double (*difference)(const cmsCIELab*, const cmsCIELab*) = cmsDeltaE)
{
    std::vector<double> errors;
    for (std::size_t i = 0; i < ours.size(); ++i)
        errors.push_back(difference(&ours[i], &judged[i]));
    std::sort(errors.begin(), errors.end());
    EXPECT_LE(std::accumulate(errors.begin(), errors.end(), 0.0) / errors.size(), bounds.mean);
    // The errors are in rising order here. Of 4000 this is number 3960 counted from 0, with 39
    // larger ones after it.
    EXPECT_LE(errors[errors.size() * 99 / 100], bounds.percentile_99);
    EXPECT_LE(errors.back(), bounds.worst);
}

/// The way back starts from colours that the device has; device values are compared as the colours they stand for.
void expect_both_directions_agree(ByteView image, Bounds bounds, const Samples& samples = random_samples(6 * kPixels))
{
    Profile profile;
    require_ok(icProfileLoadFromBuffer(nullptr, image.data(), image.size(), icOut(profile)));
    const Judge judge = judge_of(image);
    const Xform forward = get(profile, icDeviceToPcs);
    // Only as many samples as the profile's channels need are used; a caller with samples of its
    // own must bring kPixels for each channel.
    const Samples device(samples.begin(), samples.begin() + kPixels * forward->inChannels);
    const Colours colours = judged_colours(judge, device);
    expect_agreement(decode(run(forward, device), forward->outSpace), colours, bounds);

    const Xform backward = get(profile, icPcsToDevice);
    // The way back starts from the judge's colours, not from ours, so an error on the way out is
    // not counted again here.
    const Samples pcs = encode(colours, backward->inSpace);
    expect_agreement(judged_colours(judge, run(backward, pcs)),
                     judged_colours(judge, judged_device(judge, pcs, backward->inSpace)), bounds);
}

TEST(AgainstLittleCms, MatrixAndGrayCurveProfiles)
{
    for (const char* name : {"sRGB.icc", "compatibleWithAdobeRGB1998.icc", "LStar-RGB.icc", "ghostscript/srgb.icc",
                             "ghostscript/scrgb.icc", "colord/sRGB.icc", "colord/AdobeRGB1998.icc",
                             "colord/ECI-RGBv2.icc", "colord/ProPhotoRGB.icc", "Gray.icc", "Gray-CIE_L.icc",
                             "ghostscript/default_gray.icc", "ghostscript/ps_gray.icc"}) {
        SCOPED_TRACE(name);
        // The view points into the temporary string, which lives until the whole call has
        // returned.
        expect_both_directions_agree(bytes_of(read_file(system_profile(name))), kMatrixBounds);
    }
}

TEST(AgainstLittleCms, TableProfiles)
{
    for (const auto& path : {press_profile(), model_profile("cmyk_printer.icm"), model_profile("rgb_printer.icm"),
                             model_profile("coarse_cmyk_printer.icm"), default_profile("defaultprinter.icm")}) {
        SCOPED_TRACE(path);
        expect_both_directions_agree(bytes_of(read_file(path)), kTableBounds);
    }
}

/// Between five points an axis it matters that LittleCMS interpolates the first input apart from the other three, so
/// that input is kept on the grid.
TEST(AgainstLittleCms, ACoarseVersion4Table)
{
    Samples inks = random_samples(4 * kPixels);
    for (std::size_t cyan = 0; cyan < inks.size(); cyan += 4)
        inks[cyan] = (inks[cyan] % 5 * 65535 + 2) / 4;
    expect_both_directions_agree(bytes_of(read_file(system_profile("ghostscript/ps_cmyk.icc"))), kTableBounds, inks);
}

TEST(AgainstLittleCms, EveryParametricFunction)
{
    for (const Bytes& curve :
         {parametric_tag(0, {1.8}), parametric_tag(1, {2, 1.1, -0.1}), parametric_tag(2, {2, 1, -0.05, 0.05}),
          parametric_tag(3, {2.4, 0.948, 0.052, 0.077, 0.04}),
          parametric_tag(4, {2, 0.9, 0.05, 0.2, 0.1, 0.0204, 0.02})}) {
        // Byte 9 is the low byte of the function's number, which follows the type and four
        // reserved bytes.
        SCOPED_TRACE(int{curve[9]});
        expect_both_directions_agree(saved(make_profile('mntr', 'GRAY', 'XYZ ', {{'kTRC', curve}})), kMatrixBounds);
    }
}

/// No package has profiles with these tags, so they are made here, with every stage doing something.
TEST(AgainstLittleCms, Version4StagedTables)
{
    // The values stay between 0.1 and 0.75, so nothing clips, and the product keeps the grid from
    // being linear. The index wraps round: with three inputs, output 4 reads inputs 1 and 2.
    const auto blend = [](const std::vector<double>& at, int output) {
        return 0.1 + 0.6 * at[output % at.size()] + 0.05 * at[(output + 1) % at.size()] * at.back();
    };
    // The columns are device space, connection space, bytes per grid value and whether there is a
    // grid. Only the RGB case goes without one, since a table with no grid cannot change the
    // number of channels.
    const std::tuple<icSignature, icSignature, int, bool> cases[] = {
        {'CMYK', 'Lab ', 2, true},  {'CMYK', 'Lab ', 1, true}, {'RGB ', 'XYZ ', 2, true},
        {'RGB ', 'Lab ', 2, false}, {'6CLR', 'Lab ', 1, true},
    };
    for (const auto& [space, pcs, grid_bytes, has_grid] : cases) {
        const int channels = space == 'CMYK' ? 4 : space == '6CLR' ? 6 : 3;
        SCOPED_TRACE(testing::Message() << channels << " channels, grid bytes " << grid_bytes << ", grid " << has_grid);
        const auto table = [&, grid_bytes = grid_bytes, has_grid = has_grid](icSignature type, int inputs,
                                                                             int outputs) {
            // The matrix is nine coefficients by rows and then three offsets. Rows and offsets add
            // up to at most 0.95, 0.97 and 0.9, so inputs up to 1 do not clip.
            StagedLut lut{.type = type,
                          .inputs = inputs,
                          .outputs = outputs,
                          .m_curve = curve_tag({0, 30000, 65535}),
                          .b_curve = parametric_tag(0, {1.1}),
                          .matrix = {0.8, 0.1, 0, 0, 0.9, 0.05, 0.1, 0, 0.7, 0.05, 0.02, 0.1},
                          .grid_bytes = grid_bytes};
            if (has_grid) {
                // A curve of one entry is a gamma in 256ths, here 300 / 256 = 1.17.
                lut.a_curve = curve_tag({300});
                // The leading axes differ in length, so mixing up their order would show. A table
                // with four inputs keeps 7, 9, 5 and 6, one with three keeps the first three.
                lut.points = {7, 9, 5, 6, 3, 3};
                lut.points.resize(inputs);
                lut.grid = fill_grid(lut.points, outputs, blend);
            }
            return lut.tag();
        };
        Bytes image = saved(make_profile('prtr', space, pcs,
                                         {{'A2B0', table('mAB ', channels, 3)}, {'B2A0', table('mBA ', 3, channels)}}));
        // Byte 8 of the header is the major version; these types of table came with version 4.
        image[8] = 4;
        expect_both_directions_agree(image, {0.15, 0.5});
    }
}

TEST(AgainstLittleCms, CombinedChainsToPrinters)
{
    const std::tuple<std::filesystem::path, std::filesystem::path, icRenderingIntent> cases[] = {
        {system_profile("sRGB.icc"), press_profile(), icRelativeColorimetric},
        {system_profile("sRGB.icc"), press_profile(), icPerceptual},
        {system_profile("colord/AdobeRGB1998.icc"), press_profile(), icRelativeColorimetric},
        {system_profile("Gray.icc"), press_profile(), icRelativeColorimetric},
        {system_profile("ghostscript/default_gray.icc"), press_profile(), icPerceptual},
        {press_profile(), model_profile("cmyk_printer.icm"), icRelativeColorimetric},
        {press_profile(), model_profile("rgb_printer.icm"), icAbsoluteColorimetric},
    };
    for (const auto& [source, target, intent] : cases) {
        SCOPED_TRACE(testing::Message() << source << " to " << target << ", intent " << intent);
        const Judge from = judge_of(source), to = judge_of(target);
        const Samples device = random_samples(kPixels * channels_of(from));
        Samples judged(kPixels * channels_of(to));
        // Both libraries number the intents as the ICC header does, so the value passes unchanged.
        judge_converts(from, samples_format(from), device.data(), to, samples_format(to), judged.data(), kPixels,
                       intent);
        // Two mixtures of ink can stand for one colour, so both results are read through the
        // target's judge and only the colours are compared.
        expect_agreement(judged_colours(to, run(join(source, target, intent), device)), judged_colours(to, judged),
                         kTableBounds);
    }
}

/// A printer's inks as the monitor's chain takes them to the connection space, on colours that the printer prints. Its
/// table of 17 points an axis is not thinned: between fewer points the colours come out lighter.
TEST(AgainstLittleCms, InksOfAFourInputTableSampledIntoAChain)
{
    const Judge printer = judge_of(model_profile("cmyk_printer.icm"));
    const Samples rgb = random_samples(kPixels * 3);
    Samples inks(kPixels * 4);
    // These are inks that the printer's own table gives for sRGB colours, not random mixtures,
    // which could lie where the printer never goes.
    judge_converts(judge_of(srgb_profile()), TYPE_RGB_16, rgb.data(), printer, TYPE_CMYK_16, inks.data(), kPixels,
                   INTENT_PERCEPTUAL);

    const Xform to_pcs = get(model_profile("cmyk_printer.icm"), icDeviceToPcs);
    // The chain holds a borrowed pointer, so to_pcs has to stay alive while the Lab transform is
    // built.
    icXform_t_tag* const chain[] = {to_pcs.get()};
    Xform to_lab;
    require_ok(icBuild2LabXform(1, chain, icOut(to_lab), 0, nullptr));
    expect_agreement(decode(run(to_lab, inks), 'Lab '), judged_colours(printer, inks), {0.1, 0.5});
}

/// In ΔE2000. A printer table of five points an axis is sampled no coarser than LittleCMS samples a chain, and the step
/// from XYZ to Lab between an RGB source and a gray printer that goes by lightness is held in a grid. The coarse press
/// profile goes by XYZ, which both interpolate by simplex; our coarse printer goes by Lab, which both interpolate among
/// all the corners of a cell.
TEST(AgainstLittleCms, CombinedChainsIntoCoarseAndLightnessPrinters)
{
    const std::tuple<std::filesystem::path, std::filesystem::path, Bounds> cases[] = {
        {srgb_profile(), system_profile("ghostscript/ps_cmyk.icc"), {0.5, 1.5, 2.5}},
        {default_profile("AdobeRGB1998.icc"), system_profile("ghostscript/ps_cmyk.icc"), {0.5, 1.5, 2.5}},
        {srgb_profile(), model_profile("coarse_cmyk_printer.icm"), {0.5, 1.5, 2.5}},
        {default_profile("AdobeRGB1998.icc"), model_profile("coarse_cmyk_printer.icm"), {0.5, 1.5, 2.5}},
        {srgb_profile(), model_profile("gray_lab_printer.icm"), {0.3, 1, 1.5}},
        {system_profile("colord/ProPhotoRGB.icc"), model_profile("gray_lab_printer.icm"), {0.3, 1, 1.5}},
    };
    for (const auto& [source, target, bounds] : cases) {
        SCOPED_TRACE(testing::Message() << source << " to " << target);
        const Judge from = judge_of(source), to = judge_of(target);
        const Samples device = random_samples(kPixels * 3);
        Samples judged(kPixels * channels_of(to));
        judge_converts(from, samples_format(from), device.data(), to, samples_format(to), judged.data(), kPixels,
                       INTENT_RELATIVE_COLORIMETRIC);
        expect_agreement(judged_colours(to, run(join(source, target), device)), judged_colours(to, judged), bounds,
                         delta_e_2000);
    }
    // Mid gray prints at its own lightness.
    const Samples mid_gray{32768, 32768, 32768};
    const Colours printed = judged_colours(judge_of(model_profile("gray_lab_printer.icm")),
                                           run(join(srgb_profile(), model_profile("gray_lab_printer.icm")), mid_gray));
    // The lightness that the sRGB profile gives to the same pixel is the measure, not a fixed
    // number.
    EXPECT_NEAR(printed[0].L, judged_colours(judge_of(srgb_profile()), mid_gray)[0].L, 0.1);
}

/// Display P3 as LittleCMS makes it: the primaries of DCI-P3 about a D65 white, with the curves of sRGB.
Bytes display_p3()
{
    const cmsCIExyY white{0.3127, 0.3290, 1};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}};
    // Type 4 of LittleCMS takes gamma, a, b, c and d: (a * x + b) ^ gamma from d upwards and c * x
    // below it.
    const double srgb_curve[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgb_curve);
    cmsToneCurve* curves[] = {curve, curve, curve};
    const Judge profile(cmsCreateRGBProfile(&white, &primaries, curves), cmsCloseProfile);
    // One curve serves all three channels, so it is freed once. The profile has its own copies by
    // then.
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    // With no memory given this call only reports the size; the second one writes the bytes.
    cmsSaveProfileToMem(profile.get(), nullptr, &size);
    Bytes image(size);
    cmsSaveProfileToMem(profile.get(), image.data(), &size);
    return image;
}

/// As an RGB printer described by a matrix would be: a chain into a display takes a display's step as well.
Bytes as_printer(Bytes image)
{
    // Bytes 12 to 15 of the header are the device class. The image came by value, so the caller's
    // stays a display.
    std::copy_n("prtr", 4, image.begin() + 12);
    return image;
}

/// In ΔE2000, over a grid of 33 points an axis, both ways between each pair. A colour that the target lacks is clipped
/// channel by channel in the target's own values.
TEST(AgainstLittleCms, MatrixProfilesJoinedAsLittleCmsJoinsThem)
{
    // The bytes are copied out because the view points into text, which ends with the lambda.
    const auto read = [](const char* name) {
        const auto text = read_file(system_profile(name));
        const ByteView image = bytes_of(text);
        return Bytes(image.begin(), image.end());
    };
    const std::pair<const char*, Bytes> spaces[] = {
        {"Adobe RGB", read("colord/AdobeRGB1998.icc")},
        {"ProPhoto", read("colord/ProPhotoRGB.icc")},
        {"Display P3", display_p3()},
        {"sRGB", read("colord/sRGB.icc")},
        {"sRGB of icc-profiles-free", read("sRGB.icc")},
        {"Adobe RGB of icc-profiles-free", read("compatibleWithAdobeRGB1998.icc")}};
    // Gives 33 * 33 * 33 = 35937 pixels. The top step, 32 * 2048 = 65536, is one too many for 16
    // bits and is held at 65535.
    Samples grid;
    for (int r = 0; r < 33; ++r)
        for (int g = 0; g < 33; ++g)
            for (int b = 0; b < 33; ++b)
                for (const int value : {r, g, b})
                    grid.push_back(static_cast<std::uint16_t>(std::min(65535, value * 2048)));
    for (const auto& [source_name, source_image] : spaces) {
        for (const auto& [target_name, target_image] : spaces) {
            // Compares pointers, not letters. That is enough because both loops walk the same
            // array, where an entry meets itself with the same pointer. Thirty of the 36 pairs
            // remain.
            if (source_name == target_name)
                continue;
            SCOPED_TRACE(testing::Message() << source_name << " to " << target_name);
            const Bytes target = as_printer(target_image);
            Profile ours_from, ours_to;
            require_ok(icProfileLoadFromBuffer(nullptr, source_image.data(), source_image.size(), icOut(ours_from)));
            require_ok(icProfileLoadFromBuffer(nullptr, target.data(), target.size(), icOut(ours_to)));
            // Both halves are temporaries that end with this statement, so the joined transform
            // has to work without them.
            const Xform joined = combine({get(ours_from, icDeviceToPcs).get(), get(ours_to, icPcsToDevice).get()});
            const Judge from = judge_of(source_image), to = judge_of(target);
            Samples judged(grid.size());
            // The flags are 0, so LittleCMS joins the two with its usual optimisations, which
            // judge_converts turns off.
            const cmsHTRANSFORM transform =
                cmsCreateTransform(from.get(), TYPE_RGB_16, to.get(), TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0);
            ASSERT_TRUE(transform);
            cmsDoTransform(transform, grid.data(), judged.data(), grid.size() / 3);
            cmsDeleteTransform(transform);
            // The worst error has the same limit as the 99th percentile, so no colour of the grid
            // may be further off than 0.5.
            expect_agreement(judged_colours(to, run(joined, grid)), judged_colours(to, judged), {0.1, 0.5, 0.5},
                             delta_e_2000);
        }
    }
}

// LittleCMS reads both sides here, so this judges the numbers within our profiles and not our
// transforms.
TEST(AgainstLittleCms, OurRgbSpacesAreThePublishedOnes)
{
    const Samples rgb = random_samples(kPixels * 3);
    expect_agreement(judged_colours(judge_of(srgb_profile()), rgb),
                     judged_colours({cmsCreate_sRGBProfile(), cmsCloseProfile}, rgb), kMatrixBounds);
    expect_agreement(judged_colours(judge_of(default_profile("AdobeRGB1998.icc")), rgb),
                     judged_colours(judge_of(system_profile("colord/AdobeRGB1998.icc")), rgb), kMatrixBounds);
}

} // namespace
} // namespace ov::test
