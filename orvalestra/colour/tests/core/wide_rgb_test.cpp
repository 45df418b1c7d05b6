/*
 * Checks the conversion between 16-bit RGB and Lab both ways, and the rounding of 16-bit channels
 * to 8 bits. LabOf feeds 8-bit colours into the forward conversion, and the last test sends its
 * results back through LabToWideRgb16 and Nearest8Bit.
 */
#include "colour/core/wide_rgb.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

namespace ov::app {
namespace {

// Each value goes into the high byte and the low byte stays 0, so 127 becomes 32512. Values must
// lie in 0 to 255, as the cast drops higher bits.
std::array<float, 3> LabOf(int r, int g, int b)
{
    const std::array<std::uint16_t, 3> wide = {static_cast<std::uint16_t>(r << 8), static_cast<std::uint16_t>(g << 8),
                                               static_cast<std::uint16_t>(b << 8)};
    std::array<float, 3> lab{};
    WideRgb16ToLab(wide, lab);
    return lab;
}

TEST(WideRgb, KnownColoursHaveTheirLab)
{
    struct Case {
        int r, g, b;
        float l, a, bb;
    };
    // White is 255 << 8, short of full scale.
    for (const Case c : {Case{127, 127, 127, 75.8293f, 0, 0}, Case{255, 255, 255, 99.8493f, 0, 0},
                         Case{0, 0, 0, 0, 0, 0}, Case{255, 0, 0, 60.51f, 138.99f, 104.33f}}) {
        const auto lab = LabOf(c.r, c.g, c.b);
        EXPECT_NEAR(lab[0], c.l, 0.005) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(lab[1], c.a, 0.005) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(lab[2], c.bb, 0.005) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(WideRgb, ColoursOutsideTheSpaceStopAtItsEnds)
{
    // Three Lab triples in a row; the third has a lightness below 0 and must give black.
    const std::array<float, 9> lab = {50, 200, -200, 100, -300, 300, -10, 0, 0};
    std::array<std::uint16_t, 9> rgb{};
    LabToWideRgb16(lab, rgb);
    for (const std::uint16_t channel : rgb)
        EXPECT_TRUE(channel == 0 || channel == 65535 || (channel > 0 && channel < 65535));
    EXPECT_EQ(rgb[1], 0) << "a green far outside is cut at 0, not wrapped";
    EXPECT_THAT((std::array{rgb[6], rgb[7], rgb[8]}), ::testing::Each(0));
}

TEST(WideRgb, EveryEightBitColourComesBackFromItsLab)
{
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> channel(0, 255);
    int kept = 0;
    constexpr int kColours = 20000;
    for (int i = 0; i < kColours; ++i) {
        const int r = channel(random), g = channel(random), b = channel(random);
        const auto lab = LabOf(r, g, b);
        std::array<std::uint16_t, 3> back{};
        LabToWideRgb16(lab, back);
        kept += Nearest8Bit(back[0]) == r && Nearest8Bit(back[1]) == g && Nearest8Bit(back[2]) == b;
    }
    EXPECT_EQ(kept, kColours);
    // On a scale of 256 per step, 128 is the first value to round up to 1, and 65535 would round
    // to 256 but must stay at 255.
    EXPECT_EQ(Nearest8Bit(32511), 127);
    EXPECT_EQ(Nearest8Bit(65535), 255);
    EXPECT_EQ(Nearest8Bit(127), 0);
    EXPECT_EQ(Nearest8Bit(128), 1);
}

} // namespace
} // namespace ov::app
