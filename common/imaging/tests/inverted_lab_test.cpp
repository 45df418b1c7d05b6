/*
 * Runs inverted Lab pixels through InvertedLabToRgb, which converts them in place. The ends of the
 * scale and a round trip with rgb_to_inverted_lab are checked for two matrices, and a gray ramp
 * for one of them has to stay neutral and darken at each step.
 */
#include "imaging/inverted_lab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ov::imaging {
namespace {

TEST(InvertedLab, PaperWhiteAndFullInkAreTheEndsOfRgb)
{
    for (const LabMatrix* matrix : {&kCanonLabMatrix, &kKitLabMatrix}) {
        const InvertedLabToRgb convert(*matrix);
        // 32896 is 128 * 257, the neutral middle of the second and third samples. The first sample
        // grows with ink, so 0 is paper white and 65535 is black.
        std::vector<std::uint16_t> wide = {0, 32896, 32896, 65535, 32896, 32896};
        convert.convert(std::span(wide));
        EXPECT_EQ(wide, (std::vector<std::uint16_t>{65535, 65535, 65535, 0, 0, 0}));
        std::vector<std::uint8_t> narrow = {0, 128, 128, 255, 128, 128};
        convert.convert(std::span(narrow));
        EXPECT_EQ(narrow, (std::vector<std::uint8_t>{255, 255, 255, 0, 0, 0}));
    }
}

TEST(InvertedLab, ColoursComeBackFromTheEnginesLabThroughTheSameRow)
{
    const std::vector<std::uint16_t> colours = {65535, 65535, 65535, 32768, 32768, 32768, 60000, 20000, 10000,
                                                10000, 40000, 50000, 3000,  3000,  3000,  50000, 50000, 20000};
    for (const LabMatrix* matrix : {&kCanonLabMatrix, &kKitLabMatrix}) {
        std::vector<std::uint16_t> pixels = colours;
        rgb_to_inverted_lab(*matrix, pixels);
        InvertedLabToRgb(*matrix).convert(std::span(pixels));
        for (std::size_t at = 0; at < colours.size(); ++at)
            EXPECT_NEAR(pixels[at], colours[at], 400) << at;
    }
}

TEST(InvertedLab, GrayStaysNeutralAndDarkensWithTheFirstSample)
{
    const InvertedLabToRgb convert(kCanonLabMatrix);
    // One above the largest sample, so that white also passes the strict comparison. Steps of 4369
    // are a fifteenth of 65535 and end exactly on full ink.
    int previous = 65536;
    for (int amount = 0; amount <= 65535; amount += 4369) {
        std::vector<std::uint16_t> pixel = {static_cast<std::uint16_t>(amount), 32896, 32896};
        convert.convert(std::span(pixel));
        // The steep start of the encoding magnifies the integer steps of the specified arithmetic in the shadows.
        EXPECT_NEAR(pixel[0], pixel[1], 16);
        EXPECT_NEAR(pixel[1], pixel[2], 16);
        EXPECT_LT(pixel[0], previous);
        previous = pixel[0];
    }
}

} // namespace
} // namespace ov::imaging
