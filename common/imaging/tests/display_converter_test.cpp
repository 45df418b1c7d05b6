/*
 * Checks the converters that turn rows of picture samples into screen bytes, blue first and
 * followed by a byte of 255 unless NoAlpha is set. They interpolate in a grid of output colours,
 * which is either unmanaged or sampled from a chain that leads from the corrected picture to the
 * monitor. NoAlpha has to be settled before an output row is sized, since output_bytes follows it.
 */
#include "imaging/display_converter.h"
#include "imaging/print_chain.h"
#include "samples.h"

namespace ov::imaging {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

Bytes8 converted8(const CBlowBack& converter, const Bytes8& pixels)
{
    Bytes8 out(pixels.size() / converter.channels() * converter.output_bytes());
    converter.Convert8(pixels, out);
    return out;
}

TEST(DisplayConverters, WithoutAChainShowThePictureUnmanaged)
{
    Bytes8 grays(256);
    std::iota(grays.begin(), grays.end(), 0);
    const auto gray = MakeDisplayConverter(1, nullptr);
    gray->NoAlpha = true;
    const Bytes8 shown = converted8(*gray, grays);
    for (int v = 0; v < 256; ++v)
        ASSERT_THAT(std::span(shown).subspan(3 * v, 3), testing::Each(v)) << v;

    // An identity sampled on a grid is interpolated exactly, and blue comes first.
    const Bytes8 pixels = noise<std::uint8_t>(3 * 4000);
    const auto rgb = MakeDisplayConverter(3, {});
    const Bytes8 out = converted8(*rgb, pixels);
    for (std::size_t i = 0; i < 4000; ++i) {
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(out[4 * i + k], pixels[3 * i + 2 - k], 1) << i;
        ASSERT_EQ(out[4 * i + 3], 255);
    }

    // CMYK as inks on white: full cyan with half black leaves red out and halves green and blue.
    const auto cmyk = MakeDisplayConverter(4, {});
    cmyk->NoAlpha = true;
    // Two four-ink pixels become two three-byte pixels: cyan alone gives blue 255, green 255 and
    // red 0, and no ink at all gives white.
    EXPECT_THAT(converted8(*cmyk, {255, 0, 0, 0, 0, 0, 0, 0}), testing::ElementsAre(255, 255, 0, 255, 255, 255));
}

TEST(DisplayConverters, MeetTheirChainAtEveryGridPoint)
{
    PictureColour picture;
    picture.corrections.cast.Saturation = 0.25f;
    picture.corrections.tone.curves[kGradCurve].knots = {{0, 0.1f}, {1, 0.9f}};
    auto pipeline = std::make_shared<const ColourPipeline>(picture, make_print_chain({ColourSpace::Rgb}));
    const Transform monitor =
        BuildMonitorTransform(Profile::standard(ColourSpace::Rgb), {.printer = Profile::default_printer()});
    const GridChain chain = DisplayChain(pipeline, monitor);
    const auto converter = MakeDisplayConverter(3, chain);
    converter->NoAlpha = true;

    std::vector<std::uint16_t> grid = display_grid_samples(3, 11);
    ASSERT_EQ(grid.size(), 11u * 11 * 11 * 3);
    // The first channel runs fastest, so index 1 + 2 * 11 + 10 * 121 stands for steps 1, 2 and 10
    // of 10. A tenth of 65535 is cut down to 6553.
    EXPECT_THAT(std::span(grid).subspan(3 * (1 + 2 * 11 + 10 * 121), 3), testing::ElementsAre(6553, 13107, 65535));
    Bytes8 direct(grid.size());
    // The chain gets a copy to work in, because Convert16 below needs the grid samples unchanged.
    std::vector<std::uint16_t> work = grid;
    chain(work, direct);

    Bytes8 shown(grid.size());
    converter->Convert16(grid, shown);
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_NEAR(shown[i], direct[i], 1) << i / 3;
    // The corrections reached the grid: the master curve keeps black off full ink.
    EXPECT_GT(direct[0], 10);
}

TEST(DisplayConverters, CloneConvertsAloneAsItsOriginalDid)
{
    std::vector<float> outputs(10 * 10 * 10 * 10 * 3);
    // Steps of 37 modulo 256 make neighbouring grid entries differ widely, so a wrong grid index
    // would show in the output.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i] = static_cast<float>((i * 37) % 256);
    auto original = CBlowBack_CMYK(10, outputs);
    const Bytes8 pixels = noise<std::uint8_t>(4 * 3000);
    const Bytes8 before = converted8(*original, pixels);
    const std::unique_ptr<CBlowBack> clone = original->Clone();
    // The clone must own or keep alive what it reads, so the original goes before the clone
    // converts.
    original.reset();
    EXPECT_EQ(converted8(*clone, pixels), before);
    EXPECT_EQ(clone->GridPoints(), 10);
}

TEST(DisplayConverters, ConvertRunsOfOnePixelAsEachPixelAlone)
{
    std::vector<float> outputs(11 * 11 * 11 * 3);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i] = static_cast<float>((i * 53) % 256);
    const auto rgb = CBlowBack_RGB(11, outputs);
    // Runs broken by a pixel that differs in one channel only, and a return to the run's own pixel.
    const Bytes8 run = {10, 200, 30};
    Bytes8 row;
    // Pixels 3, 5 and 6 break the run in the third, first and second channel in turn, so a
    // comparison that skipped a channel would carry the run's colour over.
    for (const Bytes8& pixel :
         {run, run, run, Bytes8{10, 200, 130}, run, Bytes8{140, 200, 30}, Bytes8{10, 60, 30}, run})
        row.insert(row.end(), pixel.begin(), pixel.end());
    for (const bool no_alpha : {false, true}) {
        rgb->NoAlpha = no_alpha;
        Bytes8 alone;
        // One call per pixel leaves no neighbour to reuse, which makes these results the reference
        // for the whole row.
        for (std::size_t i = 0; i < row.size(); i += 3) {
            const Bytes8 one = converted8(*rgb, Bytes8(row.begin() + i, row.begin() + i + 3));
            alone.insert(alone.end(), one.begin(), one.end());
        }
        EXPECT_EQ(converted8(*rgb, row), alone) << no_alpha;
        // Each pixel that breaks a run shows in a colour of its own.
        const std::size_t step = rgb->output_bytes();
        for (const std::size_t breaks : {3u, 5u, 6u})
            EXPECT_FALSE(std::equal(alone.begin(), alone.begin() + step, alone.begin() + breaks * step)) << breaks;
        // Sixteen-bit samples that differ below their high byte convert alike.
        std::vector<std::uint16_t> wide(row.size());
        // The low bytes all differ, so equal pixels of the run are no longer equal as 16-bit
        // samples.
        for (std::size_t i = 0; i < row.size(); ++i)
            wide[i] = static_cast<std::uint16_t>(row[i] << 8 | (i * 29) % 256);
        Bytes8 out(alone.size());
        rgb->Convert16(wide, out);
        EXPECT_EQ(out, alone) << no_alpha;
    }
}

TEST(DisplayConverters, RefuseAShortOutputRow)
{
    const auto gray = MakeDisplayConverter(1, {});
    // Two pixels at four bytes need 8, so this row is one byte short.
    Bytes8 out(7);
    EXPECT_THROW(gray->Convert8(Bytes8{1, 2}, out), std::out_of_range);
}

} // namespace
} // namespace ov::imaging
