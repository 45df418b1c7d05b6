// Single transforms, and the ways of running pixels through them.
#include "fixtures.h"

#include <cmath>
#include <thread>

namespace ov::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// The profile holds this one table, so no other tag can supply the transform. The table's input
// count has to match the colour space.
Xform table_xform(icSignature space, const Bytes& tag)
{
    return get(make_profile('scnr', space, 'Lab ', {{'A2B0', tag}}), icDeviceToPcs);
}

// The gray curve is the profile's only tag, so both directions have to be derived from it.
Xform gray_xform(const Bytes& curve, icTransType direction, icRenderingIntent intent, icSignature pcs = 'Lab ')
{
    return get(make_profile('mntr', 'GRAY', pcs, {{'kTRC', curve}}), direction, intent);
}

// The profile lacks A2B0, so the perceptual request falls back to A2B1. Saturation finds its own
// A2B2, and absolute colorimetric shares A2B1 with relative.
TEST(Transform, TakesTheIntentsTableOrTheFirstThereIs)
{
    // Two grid points on each of three inputs make 8 nodes of 3 outputs, hence 24 samples. A
    // constant table answers any pixel with its value, which tells which table was used.
    const auto flat = [](std::uint16_t value) { return lut16_tag(3, 3, 2, Samples(24, value)); };
    const Profile profile = make_profile('prtr', 'RGB ', 'Lab ', {{'A2B2', flat(2)}, {'A2B1', flat(1)}});
    for (const auto& [intent, table] : {std::pair{icPerceptual, 1}, {icSaturation, 2}, {icAbsoluteColorimetric, 1}}) {
        const Xform xform = get(profile, icDeviceToPcs, intent);
        EXPECT_THAT(run(xform, Samples{5, 5, 5}), Each(table));
        // The transform keeps the intent that was asked for, even where the table came from
        // another one.
        EXPECT_EQ(xform->intent, intent);
    }

    icXformDesc_t desc;
    // A profile without a gamut table still yields a transform. Its kind is 0, but its spaces are
    // filled in.
    icXformGetDesc(get(profile, icGamutCheck).get(), &desc);
    EXPECT_THAT((std::array{desc.kind, desc.inSpace, desc.outSpace}), ElementsAre(0, 'Lab ', 'GRAY'));
    icXformGetDesc(get(press_profile(), icPcsToDevice).get(), &desc);
    EXPECT_THAT((std::array{desc.kind, desc.inSpace, desc.outSpace}), ElementsAre('mft1', 'Lab ', 'CMYK'));
    EXPECT_EQ(desc.outChannels, 4);
}

// The same profile is asked twice: the short request reports D50 as the white, the one with a tint
// reports the white point tag.
TEST(Transform, OnlyThePlainRequestIgnoresADisplaysWhite)
{
    const Profile profile = rgb_profile(curve_tag({}), curve_tag({}), curve_tag({}));
    const Bytes white = xyz_tag(0.5, 1, 1.25);
    icTagAdd(profile.get(), 'wtpt', white.size(), white.data());
    EXPECT_THAT(get(profile, icDeviceToPcs)->mediaWhite, testing::ElementsAreArray(kD50));

    const std::uint16_t tint[] = {32768, 32768};
    Xform toned;
    ASSERT_EQ(icXformGet(profile.get(), icPerceptual, icDeviceToPcs, tint, icOut(toned)), icOk);
    // XYZ of 1.0 is stored as 32768, so the tag's 0.5, 1 and 1.25 become 16384, 32768 and 40960.
    EXPECT_THAT(toned->mediaWhite, ElementsAre(16384, 32768, 40960));
}

TEST(Transform, LivesUntilItsLastReferenceGoes)
{
    Xform first = get(srgb_profile(), icDeviceToPcs);
    // A weak pointer watches the kernel without keeping it alive, so it shows the moment the last
    // owner goes.
    const std::weak_ptr<const icKernel> kernel = first->data;
    // The added reference is the one the second owner will release. Without it both owners would
    // give back the same reference.
    icXformInc(first.get());
    Xform second(first.get());
    first.reset();
    EXPECT_FALSE(kernel.expired());
    second.reset();
    EXPECT_TRUE(kernel.expired());
}

// Two and five inputs give products: a half times a quarter of 65535 is 8192, and 1/2 * 1/2 * 1 *
// 1/2 * 1/4 is 1/32, or 2048. Three and four inputs give the smallest sample, 16384 and 20000.
TEST(Transform, GridsInterpolateBySimplexForThreeAndFourInputsOnly)
{
    // With only the far corner lit, a simplex gives the smallest fraction and a multilinear cell their product.
    const std::tuple<icSignature, Samples, int> cases[] = {
        {'2CLR', {32768, 16384}, 8192},
        {'RGB ', {32768, 16384, 49152}, 16384},
        {'CMYK', {32768, 60000, 49152, 20000}, 20000},
        {'5CLR', {32768, 32768, 65535, 32768, 16384}, 2048},
    };
    for (const auto& [space, pixel, expected] : cases) {
        // Shifting 3 by the number of inputs gives three outputs for each corner of the cell, 48
        // for CMYK. The last sample is the third output where all inputs are full, so the first
        // two outputs stay 0.
        Samples grid(3 << pixel.size());
        grid.back() = 65535;
        EXPECT_THAT(run(table_xform(space, lut16_tag(pixel.size(), 3, 2, grid)), pixel), ElementsAre(0, 0, expected));
    }
}

// Both tables share one grid and one set of inks, so a difference in the results could come only
// from the matrix.
TEST(Transform, AMatrixIsIgnoredForOtherThanThreeChannels)
{
    const Samples grid = random_samples(48);
    Bytes with_matrix = lut16_tag(4, 3, 2, grid);
    // The first matrix element is a 16.16 fixed-point number starting at byte 12. Byte 13 is the
    // low byte of its whole part, so this would scale the first channel if the matrix were
    // applied.
    with_matrix[13] = 2;
    const Samples inks = random_samples(40);
    EXPECT_EQ(run(table_xform('CMYK', with_matrix), inks), run(table_xform('CMYK', lut16_tag(4, 3, 2, grid)), inks));
}

// Red has five entries, green two, and blue a single one, which is a gamma in 256ths: 512 means
// 2.0. The common size is that of the longest curve.
TEST(Transform, CurvesOfDifferentLengthsAndKindsAreEachSampledInFull)
{
    const Profile profile =
        rgb_profile(curve_tag({0, 1000, 2000, 3000, 65535}), curve_tag({0, 65535}), curve_tag({512}));
    const Xform to_xyz = get(profile, icDeviceToPcs);
    EXPECT_EQ(to_xyz->inCurveSize, 5);
    // Half of a straight green curve is 0.5, while half of the blue gamma curve is 0.5 squared, or
    // 0.25. Each is then scaled by its primary's matrix entry and by 32768 for 1.0.
    EXPECT_NEAR(run(to_xyz, Samples{0, 32768, 0})[1], 0.5 * 0.7169 * 32768, 1);
    EXPECT_NEAR(run(to_xyz, Samples{0, 0, 32768})[2], 0.25 * 0.7139 * 32768, 1);
}

// The curve runs only from 5000 to 60000. Perceptual output maps these ends to L* 0 and 100, which
// is 65280 here, while relative colorimetric keeps the dull black.
TEST(Transform, PerceptualGrayIsStretchedToBlackAndWhite)
{
    const Bytes dull = curve_tag({5000, 32500, 60000});
    const auto lightness = [](const Xform& xform, std::uint16_t gray) { return run(xform, Samples{gray})[0]; };
    const Xform stretched = gray_xform(dull, icDeviceToPcs, icPerceptual);
    EXPECT_THAT(run(stretched, Samples{0, 65535}), ElementsAre(0, 32768, 32768, 65280, 32768, 32768));
    // The middle entry lies halfway between the ends, (32500 - 5000) / 55000 = 0.5, so it lands on
    // half of 65280.
    EXPECT_NEAR(lightness(stretched, 32768), 32640, 2);
    EXPECT_NEAR(lightness(gray_xform(dull, icDeviceToPcs, icRelativeColorimetric), 0), 5000 * 65280 / 65535, 1);
    EXPECT_THAT(run(gray_xform(dull, icDeviceToPcs, icPerceptual, 'XYZ '), Samples{0, 65535}),
                ElementsAre(0, 0, 0, 31595, 32768, 27030));
    // Both ends of this curve are equal, which leaves no range to stretch. The value stays as it
    // is: 9000 * 65280 / 65535 is 8965.
    EXPECT_NEAR(lightness(gray_xform(curve_tag({9000, 500, 9000}), icDeviceToPcs, icPerceptual), 0), 8965, 1);
}

TEST(Transform, LightnessThatAGrayCurveNeverReachesTakesItsNearerEnd)
{
    // The two lightnesses lie outside the curve's range of 5000 to 60000, on either side. Neutral
    // a* and b* are 32768.
    const Samples darkest_and_lightest = {0, 32768, 32768, 65535, 32768, 32768};
    EXPECT_THAT(run(gray_xform(curve_tag({5000, 32500, 60000}), icPcsToDevice, icSaturation), darkest_and_lightest),
                ElementsAre(0, 65535));
    // With a falling curve the dark end is at full gray, so the answers swap.
    EXPECT_THAT(run(gray_xform(curve_tag({60000, 32500, 5000}), icPcsToDevice, icSaturation), darkest_and_lightest),
                ElementsAre(65535, 0));
}

// Eight-bit RGB goes to XYZ, to Lab, back to XYZ and back to RGB in one row. After the first step
// each converter reads and writes the same buffer.
TEST(Transform, ACallersOwnRecordsTakeARowToLabAndBackInPlace)
{
    const Profile profile = load(srgb_profile());
    // One record lives on the stack and the other is owned by a handle, and the builders fill both
    // alike.
    icXformInternal to_xyz;
    const Xform from_xyz(new icXformInternal{});
    ASSERT_EQ(icBuildTrcMatrixXform(profile.get(), &to_xyz, icPerceptual), icOk);
    ASSERT_EQ(icBuildMatrixTrcXform(profile.get(), from_xyz.get(), icPerceptual), icOk);
    const Xform to_lab(icGetXyzToLabXform(kD50, kD50));
    const Xform from_lab(icGetLabToXyzXform(kD50, kD50, false));

    const Samples8 rgb = {255, 255, 255, 0, 0, 0, 200, 30, 40};
    Samples row(9);
    icConvertTrcMatrix(to_xyz.data.get(), rgb.data(), row.data(), 3);
    icConvertXYZToLab(to_lab->data.get(), row.data(), row.data(), 3);
    // That red is L* 44.10, a* 63.91, b* 41.73.
    EXPECT_THAT(row, SamplesNear(Samples{65280, 32768, 32768, 0, 32768, 32768, 28791, 49129, 43451}, 12));
    // The return trip ends in 16 bits, so the 8-bit input is compared after scaling by 257, which
    // takes 255 to 65535.
    icConvertLabToXyz(from_lab->data.get(), row.data(), row.data(), 3);
    icConvertMatrixTrc(from_xyz->data.get(), row.data(), row.data(), 3);
    EXPECT_THAT(row, SamplesNear(Samples{65535, 65535, 65535, 0, 0, 0, 200 * 257, 30 * 257, 40 * 257}, 20));
}

// Each channel gets its own depth: 8 bits turn 65535 into 255, 16 bits leave 1234 alone, and 4
// bits turn 65535 into 15.
TEST(Transform, LabIsScaledToANumberOfBits)
{
    Xform xform;
    ASSERT_EQ(icMakeLabXform(8, 16, 4, icOut(xform)), icOk);
    EXPECT_THAT(run(xform, Samples{65535, 1234, 65535, 0, 65535, 0}), ElementsAre(255, 1234, 15, 0, 65535, 0));
    EXPECT_THAT(xform->mediaWhite, testing::ElementsAreArray(kD50));
}

/// A cell whose highest corner alone is full: a simplex along the diagonal gives its centre half of it, the eight
/// corners an eighth. Tables read from Lab take the corners, tables read from device values the simplex.
TEST(Transform, InterpolatesTablesFromLabAmongAllCornersOfACell)
{
    // Eight corners of three outputs. The last three samples belong to the corner where every
    // input is full.
    Samples corner_only(8 * 3, 0);
    std::fill(corner_only.end() - 3, corner_only.end(), 65535);
    const Bytes tag = lut16_tag(3, 3, 2, corner_only);
    const Xform from_lab = get(make_profile('prtr', 'RGB ', 'Lab ', {{'B2A0', tag}}), icPcsToDevice);
    const Xform from_device = get(make_profile('prtr', 'RGB ', 'Lab ', {{'A2B0', tag}}), icDeviceToPcs);
    const Samples centre{32768, 32768, 32768};
    EXPECT_THAT(run(from_lab, centre), SamplesNear(Samples(3, 8192), 2));
    EXPECT_THAT(run(from_device, centre), SamplesNear(Samples(3, 32768), 2));
    // A chain from Lab is held the same way, so that it reads back from a profile as it was.
    EXPECT_THAT(run(combine({from_lab.get()}), centre), SamplesNear(Samples(3, 8192), 2));
}

// One table comes straight from a profile, the other from a chain of one. Each is written to an
// empty profile and must then give the same results as before.
TEST(Transform, IsStoredInAProfileAndReadBack)
{
    const Xform tables[] = {get(press_profile(), icPcsToDevice), combine({get(press_profile(), icPcsToDevice).get()})};
    for (const Xform& table : tables) {
        const Profile profile = make_profile('prtr', 'CMYK', 'Lab ', {});
        const icSignature other_type = table->kind == 'mft1' ? 'mft2' : 'mft1';
        // Storing does not convert: a tag type other than the transform's own kind is refused.
        EXPECT_EQ(icXformSet(profile.get(), other_type, icPerceptual, icPcsToDevice, table.get()), icBadTransform);
        // Absolute colorimetric has no tag of its own, so the table is looked up below under the
        // relative one, B2A1.
        ASSERT_EQ(icXformSet(profile.get(), table->kind, icAbsoluteColorimetric, icPcsToDevice, table.get()), icOk);

        icTagValue_t tag{};
        ASSERT_EQ(icTagGetById(profile.get(), 'B2A1', &tag), icOk);
        // Three Lab inputs with 33 grid points each, and four inks at every node, make 143748
        // entries.
        const unsigned grid = 33 * 33 * 33 * 4;
        // The seven curves are three for input and four for output, with 256 entries each. An mft1
        // entry takes one byte and an mft2 entry two, so the sizes are 145591 and 291134.
        EXPECT_EQ(tag.size, table->kind == 'mft1' ? 256 * 7 + grid + 51 : 2 * (256 * 7 + grid) + 54);
        icTagFree(&tag);
        const Samples lab = random_samples(300);
        // B2A1 is the profile's only table, so this request has to read back what was just stored.
        EXPECT_EQ(run(get(profile, icPcsToDevice), lab), run(table, lab));
    }
}

TEST(Evaluate, EightBitSamplesAreTheSixteenBitOnesScaled)
{
    // The steps say how much one 8-bit unit is in 16 bits: 257 takes 255 to 65535, and 256 takes
    // it to 65280.
    struct Case {
        Xform xform;
        int in_step, out_step;
    };
    const Case cases[] = {
        {get(press_profile(), icDeviceToPcs), 257, 256},
        {get(press_profile(), icPcsToDevice), 256, 257},
        {get(srgb_profile(), icDeviceToPcs), 257, 256},
        {get(srgb_profile(), icPcsToDevice), 257, 257},
        {get(system_profile("Gray-CIE_L.icc"), icDeviceToPcs), 257, 256},
        {get(system_profile("Gray-CIE_L.icc"), icPcsToDevice), 256, 257},
        {get(model_profile("gray_printer_qmgd.icm"), icDeviceToPcs), 257, 256},
        {get(model_profile("gray_printer_qmgd.icm"), icPcsToDevice), 257, 257},
    };
    for (const auto& [xform, in_step, out_step] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << xform->kind << " to " << xform->outSpace);
        const Samples random = random_samples(600);
        // Narrowing keeps the low byte of each random sample, so the bytes are random as well.
        const Samples8 narrow(random.begin(), random.end());
        Samples wide, expected;
        for (const int sample : narrow)
            wide.push_back(sample * in_step);
        for (const int sample : run(xform, wide))
            expected.push_back(std::min((sample + out_step / 2) / out_step, 255));

        // Widening the input is exact, so 16-bit output must match to the last bit. Eight-bit
        // output may differ by one, except from wide input with a step of 257.
        EXPECT_EQ(run(xform, narrow), run(xform, wide));
        EXPECT_THAT(run<std::uint8_t>(xform, wide), SamplesNear(expected, out_step == 257 ? 0 : 1));
        EXPECT_THAT(run<std::uint8_t>(xform, narrow), SamplesNear(expected, 1));
    }
}

TEST(Evaluate, ChannelsMayLieAnywhere)
{
    constexpr int kWidth = 300, kHeight = 2, kCount = kWidth * kHeight;
    const Xform xform = join(srgb_profile(), press_profile());
    const Samples rgb = random_samples(3 * kCount);
    const Samples8 expected = run<std::uint8_t>(xform, rgb);

    Samples planes(3 * kCount);
    // Sorts interleaved samples into three planes of 600: sample 7 is channel 1 of pixel 2 and
    // goes to 600 + 2 = 602.
    for (int i = 0; i < 3 * kCount; ++i)
        planes[i % 3 * kCount + i / 3] = rgb[i];
    Samples8 reversed(4 * kCount);
    // The steps from pixel to pixel and row to row are in bytes: a plane of 16-bit samples
    // advances by 2 and by 2 * 300.
    const icPixelLayout_t in{icSamples16, 0,          kWidth, kHeight,
                             2,           2 * kWidth, 3,      {&planes[0], &planes[kCount], &planes[2 * kCount]}};
    // The first ink is written to the last byte of each pixel and the last ink to the first, so
    // pixels come out back to front until the loop below turns them round.
    const icPixelLayout_t out{icSamples8, 0,          kWidth, kHeight,
                              4,          4 * kWidth, 4,      {&reversed[3], &reversed[2], &reversed[1], &reversed[0]}};
    ASSERT_EQ(icEvaluate(xform.get(), &in, &out, nullptr, nullptr), icOk);
    for (int i = 0; i < kCount; ++i)
        std::reverse(&reversed[4 * i], &reversed[4 * i] + 4);
    EXPECT_EQ(reversed, expected);
}

// The same inks are run as a single long row, pixel by pixel for the first 300, and as an image of
// 200 rows. All must agree exactly.
TEST(Evaluate, TheResultDoesNotDependOnHowTheWorkIsSplit)
{
    constexpr int kWidth = 1001, kHeight = 200;
    const Xform xform = join(press_profile(), srgb_profile());
    const Samples inks = random_samples(4 * kWidth * kHeight);
    const Samples as_one_row = run(xform, inks);

    Samples by_pixel;
    for (auto pixel = inks.begin(); pixel < inks.begin() + 4 * 300; pixel += 4)
        std::ranges::copy(run(xform, Samples(pixel, pixel + 4)), std::back_inserter(by_pixel));
    EXPECT_TRUE(std::equal(by_pixel.begin(), by_pixel.end(), as_one_row.begin()));

    // Packed tighter in place, later rows land on the input of earlier ones.
    for (const bool in_place : {false, true}) {
        Samples source = inks, other(inks.size());
        Samples& target = in_place ? source : other;
        const icPixelLayout_t in = icPackedLayout(source.data(), 4, kWidth, kHeight);
        // In place, input rows take 4004 samples and output rows 3003. Output row 1 therefore
        // starts inside input row 0, which must be read before that part is overwritten.
        const icPixelLayout_t out = icPackedLayout(target.data(), 3, kWidth, kHeight);
        ASSERT_EQ(icEvaluate(xform.get(), &in, &out, nullptr, nullptr), icOk);
        // Three samples are written for every four read, so only the front of the target is
        // compared.
        EXPECT_TRUE(std::equal(as_one_row.begin(), as_one_row.end(), target.begin())) << in_place;
    }
}

// The main thread runs both transforms while another combines them over and over. Any change that
// combining made to them could show up as a different result.
TEST(Evaluate, ThreadsMayUseATransformWhileItIsBeingCombined)
{
    const Xform source = get(srgb_profile(), icDeviceToPcs), display = get(srgb_profile(), icPcsToDevice);
    const Samples rgb = random_samples(3000);
    const Samples expected = run(display, run(source, rgb));
    // The thread borrows both transforms by reference. Declared after them, it is destroyed and
    // joined first, even when a failed assertion leaves the test early.
    const std::jthread combiner([&] {
        for (int i = 0; i < 10; ++i)
            combine({source.get(), display.get()});
    });
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(run(display, run(source, rgb)), expected);
}

TEST(Evaluate, ReportsProgressStopsAndRefuses)
{
    struct Listener {
        int answer = 0;
        std::vector<int> heard;
    };
    // Packs each call into one number: 2050 is state 2 at 50 percent. The lambda captures nothing,
    // so it can serve as a plain callback, and the listener travels through the user pointer.
    const auto listen = [](icIterState state, int percent, void* user) {
        auto& listener = *static_cast<Listener*>(user);
        listener.heard.push_back(1000 * state + percent);
        return listener.answer;
    };
    const Xform matrix = get(srgb_profile(), icDeviceToPcs);
    const Xform empty = get(srgb_profile(), icGamutCheck);
    // With four rows, progress is heard at 0, 25, 50 and 75 percent between a start and an end
    // call. An answer of 7 stops the work after one row and becomes the result. Refused requests
    // still hear the start and the end.
    const struct {
        const Xform& xform;
        int format, answer, result, rows_written;
        std::vector<int> heard;
    } cases[] = {
        {matrix, icSamples16, 0, 0, 4, {1000, 2000, 2025, 2050, 2075, 3100}},
        {matrix, icSamples16, 7, 7, 1, {1000, 2000, 3100}},
        {matrix, 2, 0, icBadTransform, 0, {1000, 3100}},
        {empty, icSamples16, 0, icBadTransform, 0, {1000, 3100}},
    };
    for (const auto& each : cases) {
        Samples white(12, 65535), xyz(12);
        // One pixel per row makes each row a quarter of the work.
        icPixelLayout_t in = icPackedLayout(white.data(), 3, 1, 4);
        in.format = each.format;
        const icPixelLayout_t out = icPackedLayout(xyz.data(), 3, 1, 4);
        Listener listener{each.answer};
        EXPECT_EQ(icEvaluate(each.xform.get(), &in, &out, listen, &listener), each.result);
        EXPECT_EQ(listener.heard, each.heard);
        // White has no zero in its XYZ, so the zeros left in the buffer count the rows not
        // written, three samples each.
        EXPECT_EQ(std::ranges::count(xyz, 0), 3 * (4 - each.rows_written));
    }
}

} // namespace
} // namespace ov::test
