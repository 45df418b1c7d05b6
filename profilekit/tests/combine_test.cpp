// Chains sampled into one table. Where they depart from plain colorimetry, the formulas are the judge.
#include "fixtures.h"

#include <cmath>

namespace ov::test {
namespace {

using testing::Each;
using testing::ElementsAre;

const Bytes kLinear = curve_tag({});
const Bytes kSquare = curve_tag({512});

/// A printer whose samples are the XYZ that it is asked for, with a fine grid.
Profile xyz_printer()
{
    const Samples grid =
        fill_grid({33, 33, 33}, 3, [](const std::vector<double>& at, int output) { return at[output]; });
    return make_profile('spac', 'XYZ ', 'XYZ ', {{'B2A0', lut16_tag(3, 3, 33, grid)}});
}

TEST(Combine, PaperWhiteGivesExactlyNoInk)
{
    const std::pair<std::filesystem::path, Samples> sources[] = {
        {srgb_profile(), {65535, 65535, 65535}},
        {system_profile("colord/ProPhotoRGB.icc"), {65535, 65535, 65535}},
        {default_profile("Gray Gamma 2.2.icc"), {65535}},
        {press_profile(), {0, 0, 0, 0}},
    };
    for (const auto& [source, white] : sources) {
        for (const icRenderingIntent intent : {icPerceptual, icRelativeColorimetric}) {
            SCOPED_TRACE(testing::Message() << source << ", intent " << intent);
            EXPECT_THAT(run(join(source, press_profile(), intent, 30), white), Each(0));
            EXPECT_THAT(run(join(source, model_profile("cmyk_printer.icm"), intent), white), Each(0));
            EXPECT_THAT(run(join(source, model_profile("rgb_printer.icm"), intent), white), Each(65535));
            EXPECT_EQ(run(join(source, model_profile("gray_printer_qmgd.icm"), intent), white)[0], 0);
        }
    }
    // The press's paper is darker than the printer's, so an absolute proof of it takes ink.
    EXPECT_GT(run(join(press_profile(), model_profile("cmyk_printer.icm"), icAbsoluteColorimetric), Samples(4))[2],
              1000);
}

TEST(Combine, PaperWhiteIsFoundWhateverTheTablesLookLike)
{
    const Xform source = get(srgb_profile(), icDeviceToPcs);
    const std::pair<Samples, int> output_tables[] = {
        {{0, 0, 0, 0, 65535, 65535, 65535}, 0}, // steep, right behind a flat start that ends between two samples
        {{65535, 0, 0}, 0},
        {{40, 65535}, 40},
    };
    for (const auto& [table, least_ink] : output_tables) {
        const Bytes tag = lut16_tag(3, 4, 3, Samples(27 * 4, 50000), {0, 65535}, table);
        const Xform printer = get(make_profile('prtr', 'CMYK', 'Lab ', {{'B2A0', tag}}), icPcsToDevice);
        EXPECT_THAT(run(combine({source.get(), printer.get()}), Samples(3, 65535)), Each(least_ink));
    }

    // Gray that counts ink, to a printer with a grid and to one without.
    const Xform ink_gray = get(make_profile('prtr', 'GRAY', 'XYZ ', {{'kTRC', curve_tag({65535, 0})}}), icDeviceToPcs);
    const Xform gray_printer = get(make_profile('prtr', 'GRAY', 'XYZ ', {{'kTRC', kSquare}}), icPcsToDevice);
    EXPECT_THAT(run(combine({ink_gray.get(), get(press_profile(), icPcsToDevice).get()}), Samples{0}), Each(0));
    EXPECT_THAT(run(combine({ink_gray.get(), gray_printer.get()}), Samples{0, 65535}), ElementsAre(65535, 0));
}

TEST(Combine, ChoosesItsGridFromTheChain)
{
    const auto gray = default_profile("Gray Gamma 2.2.icc");
    const auto toned = model_profile("gray_printer_qmgd.icm");
    EXPECT_EQ(join(srgb_profile(), press_profile())->gridPoints, 33);
    EXPECT_EQ(join(srgb_profile(), press_profile(), icPerceptual, 0, icCombineCoarseGrid)->gridPoints, 17);
    // Four inputs are interpolated by simplex on the grid that their tables ask for.
    EXPECT_EQ(join(press_profile(), srgb_profile())->gridPoints, 17);
    EXPECT_EQ(join(press_profile(), press_profile())->gridPoints, 33);
    EXPECT_EQ(join(press_profile(), press_profile(), icPerceptual, 0, icCombineCoarseGrid)->gridPoints, 17);
    // Into a display, the power that deepens its shadows is a curve that the grid must hold.
    EXPECT_EQ(join(srgb_profile(), srgb_profile())->gridPoints, 31);
    // However coarse the printer's own table, RGB into CMYK gets a fine grid and anything else a fair one.
    EXPECT_EQ(join(srgb_profile(), model_profile("coarse_cmyk_printer.icm"))->gridPoints, 33);
    EXPECT_EQ(join(model_profile("coarse_cmyk_printer.icm"), model_profile("coarse_cmyk_printer.icm"))->gridPoints, 17);
    EXPECT_EQ(join(model_profile("coarse_cmyk_printer.icm"), model_profile("coarse_cmyk_printer.icm"), icPerceptual, 0,
                   icCombineCoarseGrid)
                  ->gridPoints,
              17);
    // A gray source takes the finest grid there is, which costs it little.
    EXPECT_EQ(join(system_profile("Gray.icc"), model_profile("coarse_cmyk_printer.icm"))->gridPoints, 255);
    // The step from XYZ to Lab between a matrix source and a gray curve is a curve that the grid must hold.
    EXPECT_EQ(join(srgb_profile(), model_profile("gray_lab_printer.icm"))->gridPoints, 31);
    EXPECT_EQ(join(gray, srgb_profile())->gridPoints, 31);
    EXPECT_EQ(join(gray, srgb_profile(), icPerceptual, std::nullopt)->gridPoints, 3);
    EXPECT_EQ(join(gray, toned)->gridPoints, 255);
    EXPECT_EQ(join(srgb_profile(), toned)->gridPoints, 31);
    EXPECT_EQ(join(toned, srgb_profile())->gridPoints, 31);
}

TEST(Combine, NamesTheFirstTransformThatDoesNotFit)
{
    const Xform rgb = get(srgb_profile(), icDeviceToPcs), to_inks = get(press_profile(), icPcsToDevice);
    const Xform from_inks = get(press_profile(), icDeviceToPcs), empty = get(srgb_profile(), icGamutCheck);
    const std::pair<std::vector<icXform_t_tag*>, int> cases[] = {
        {{rgb.get(), from_inks.get()}, 1}, {{rgb.get(), to_inks.get(), rgb.get()}, 2}, {{empty.get()}, 0}};
    for (const auto& [chain, expected] : cases) {
        icXform_t_tag* result = rgb.get();
        int misfit = -1;
        EXPECT_EQ(icCombineXforms(chain.size(), chain.data(), &result, 0, &misfit, nullptr, nullptr, 0),
                  icBadTransform);
        EXPECT_EQ(misfit, expected);
        EXPECT_EQ(result, rgb.get());
    }
}

TEST(Combine, FlareVeilsLightOrLiftsDeviceValuesByIntent)
{
    const Profile source = rgb_profile(kSquare, kSquare, kSquare);
    const Xform printer = get(xyz_printer(), icPcsToDevice);
    const std::pair<icRenderingIntent, double (*)(double)> cases[] = {
        {icRelativeColorimetric, [](double x) { return 0.015 + 0.985 * x * x; }},
        {icSaturation, [](double x) { return 0.02 + 0.98 * x * x; }},
        {icPerceptual, [](double x) { return std::pow(0.02 + 0.98 * x, 2); }},
    };
    for (const auto& [intent, luminance] : cases) {
        const Xform xform = combine({get(source, icDeviceToPcs, intent).get(), printer.get()}, 50);
        for (const std::uint16_t gray : {0, 16384, 32768, 65535})
            EXPECT_NEAR(run(xform, Samples(3, gray))[1], 32768 * luminance(gray / 65535.0), 2) << intent;
    }
}

TEST(Combine, ADisplayGetsDeeperShadowsOrARaisedBlack)
{
    const Xform display = get(rgb_profile(kLinear, kLinear, kLinear), icPcsToDevice);
    const Xform source = get(rgb_profile(kLinear, kLinear, kLinear), icDeviceToPcs);
    const Xform with_flare = combine({source.get(), display.get()}, 100);
    EXPECT_THAT(run(with_flare, Samples(3, 0)), Each(0));
    // The power holds between the grid's points as well, which a grid of three points an axis would miss by far.
    for (const double x : {0.1, 0.25, 0.5, 0.75})
        EXPECT_THAT(run(with_flare, Samples(3, 65535 * x)), SamplesNear(Samples(3, 65535 * std::pow(x, 1.1092)), 8))
            << x;

    const Xform plain = combine({source.get(), display.get()}, std::nullopt);
    for (const double x : {0.0, 0.25, 1.0}) {
        const double expected = std::max(0.0, ((x + 1.0 / 24) / (25.0 / 24) - 1.0 / 24) / (23.0 / 24));
        EXPECT_THAT(run(plain, Samples(3, 65535 * x)), SamplesNear(Samples(3, 65535 * expected), 8)) << x;
    }
}

TEST(Combine, ShadowsSurviveBetweenMatrixProfilesUnderThePerceptualIntent)
{
    const Profile source = rgb_profile(kSquare, kSquare, kSquare);
    const Xform printer = get(make_profile('prtr', 'GRAY', 'XYZ ', {{'kTRC', kSquare}}), icPcsToDevice, icPerceptual);
    const Xform xform = combine({get(source, icDeviceToPcs, icPerceptual).get(), printer.get()});
    for (const std::uint16_t gray : {6000, 12000, 24000})
        EXPECT_NEAR(run(xform, Samples(3, gray))[0], gray, 150);
}

TEST(Combine, TheDefaultPrinterPassesSrgbUnchanged)
{
    const Samples random = random_samples(30000);
    const Samples8 rgb(random.begin(), random.end());
    for (const icRenderingIntent intent : {icPerceptual, icRelativeColorimetric}) {
        const Xform xform = join(srgb_profile(), default_profile("defaultprinter.icm"), intent);
        EXPECT_EQ(run<std::uint8_t>(xform, rgb), rgb);
    }
}

TEST(Combine, AnAbsoluteProofShowsTheProofedPaper)
{
    const Xform to_press = get(press_profile(), icPcsToDevice);
    const Xform from_press = get(press_profile(), icDeviceToPcs, icAbsoluteColorimetric);
    const Xform proof = combine({get(srgb_profile(), icDeviceToPcs).get(), to_press.get(), from_press.get(),
                                 get(xyz_printer(), icPcsToDevice).get()});
    const icWhitePoint paper = from_press->mediaWhite;
    EXPECT_THAT(run(proof, Samples(3, 65535)), SamplesNear(Samples(paper.begin(), paper.end()), 150));
}

TEST(Combine, AbsoluteScalingSurvivesExtremeAndZeroWhites)
{
    // Scanners and printers that take XYZ as it is, with whatever white their tags claim.
    const Samples identity =
        fill_grid({33, 33, 33}, 3, [](const std::vector<double>& at, int output) { return at[output]; });
    const auto xyz_device = [&](icSignature device_class, double x, double y, double z) {
        return make_profile(device_class, 'XYZ ', 'XYZ ',
                            {{'A2B0', lut16_tag(3, 3, 33, identity)},
                             {'B2A0', lut16_tag(3, 3, 33, identity)},
                             {'wtpt', xyz_tag(x, y, z)}});
    };
    const struct {
        const char* what;
        Xform source, target;
        Samples in, out;
    } cases[] = {
        // 1.9 times a bright colour overflows 32 bits before the division, and must clip instead.
        {"a white of 1.9", get(xyz_device('scnr', 1.9, 1.9, 1.9), icDeviceToPcs, icAbsoluteColorimetric),
         get(xyz_printer(), icPcsToDevice), Samples(3, 49152), Samples(3, 65535)},
        // A target whose white has no X cannot be divided by; its X passes as it is.
        {"a white without X", get(xyz_device('scnr', 0.9642, 1, 0.8249), icDeviceToPcs, icAbsoluteColorimetric),
         get(xyz_device('prtr', 0, 1, 0.8), icPcsToDevice, icAbsoluteColorimetric), Samples(3, 20000),
         Samples{20000, 20000, static_cast<std::uint16_t>(std::lround(20000 * 27030 / (0.8 * 32768)))}},
    };
    for (const auto& [what, source, target, in, out] : cases)
        EXPECT_THAT(run(combine({source.get(), target.get()}), in), SamplesNear(out, 40)) << what;
}

TEST(Combine, RangeStepsMapLightnessOntoWhatADeviceReaches)
{
    // From L 13056 with a tint at zero to a neutral L 52224 at full scale.
    const Samples grid = fill_grid({3, 3, 3}, 3, [](const std::vector<double>& at, int output) {
        return (output == 0 ? 13056 + 39168 * at[0] : output == 1 ? 33768 - 1000 * at[0] : 32768) / 65535;
    });
    const Xform device = get(make_profile('prtr', 'RGB ', 'Lab ', {{'A2B0', lut16_tag(3, 3, 3, grid)}}), icDeviceToPcs);
    const Xform compress(icGetPerceptualToRelativeXform(device.get()));
    EXPECT_THAT(run(combine({compress.get()}), Samples{0, 32768, 32768}), SamplesNear(Samples{13056, 33768, 32768}, 2));
    const Xform expand(icGetRelativeToPerceptualXform(device.get()));
    EXPECT_THAT(run(combine({device.get(), expand.get()}, std::nullopt), Samples{0, 0, 0, 65535, 65535, 65535}),
                ElementsAre(0, 33768, 32768, 65280, 32768, 32768));

    const Xform flat =
        get(make_profile('prtr', 'RGB ', 'Lab ', {{'A2B0', lut16_tag(3, 3, 2, Samples(24, 900))}}), icDeviceToPcs);
    const Xform no_range(icGetRelativeToPerceptualXform(flat.get()));
    EXPECT_NEAR(run(combine({no_range.get()}), Samples(3, 20000))[0], 20000, 1);
    EXPECT_FALSE(icGetPerceptualToRelativeXform(get(press_profile(), icDeviceToPcs).get()));
}

TEST(Combine, LabEndsAreAddedToAChain)
{
    const Xform printer = get(default_profile("defaultprinter.icm"), icPcsToDevice);
    icXform_t_tag* chain[] = {printer.get()};
    Xform xform;
    ASSERT_EQ(icBuildLabXform(1, chain, icOut(xform), nullptr), icOk);
    // L* 50 is 118.9 in sRGB.
    EXPECT_THAT(run(xform, Samples(3, 32768)), SamplesNear(Samples(3, 118.9 * 257), 20));
    EXPECT_EQ(icBuild2LabXform(1, chain, icOut(xform), nullptr), icBadTransform);

    const Xform source = get(srgb_profile(), icDeviceToPcs);
    chain[0] = source.get();
    ASSERT_EQ(icBuild2LabXform(1, chain, icOut(xform), 0, nullptr), icOk);
    EXPECT_THAT(run(xform, Samples(3, 118.9 * 257)), SamplesNear(Samples{32640, 32768, 32768}, 20));
    EXPECT_EQ(icBuildLabXform(1, chain, icOut(xform), nullptr), icBadTransform);
}

} // namespace
} // namespace ov::test
