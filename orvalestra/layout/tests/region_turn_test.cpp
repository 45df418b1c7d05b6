#include "layout/records/region/region_turn.h"

#include <gtest/gtest.h>

#include <random>

namespace ov::app {
namespace {

std::vector<std::byte> random_pixels(std::mt19937& random, std::size_t size)
{
    std::vector<std::byte> pixels(size);
    for (std::byte& value : pixels)
        value = static_cast<std::byte>(random());
    return pixels;
}

/// The pixel at column x, row y, of pixels `pixel_bytes` wide.
std::vector<std::byte> pixel(const std::vector<std::byte>& pixels, int width, int x, int y, int pixel_bytes)
{
    const auto begin = pixels.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * pixel_bytes;
    return {begin, begin + pixel_bytes};
}

TEST(RegionTurn, TurnsPixelsOfEverySizeAQuarter)
{
    std::mt19937 random(7);
    for (int pixel_bytes = 1; pixel_bytes <= 8; ++pixel_bytes) {
        const int w = 67 + pixel_bytes;
        const int h = 130 - pixel_bytes;
        const auto source = random_pixels(random, static_cast<std::size_t>(w) * h * pixel_bytes);
        const auto left = turn_pixels(source, w, h, pixel_bytes, Turn::CounterClockwise);
        const auto right = turn_pixels(source, w, h, pixel_bytes, Turn::Clockwise);
        SCOPED_TRACE(pixel_bytes);
        // Counter-clockwise the right column becomes the top row; clockwise the bottom row becomes the left column.
        for (int y = 0; y < h; y += 7) {
            for (int x = 0; x < w; x += 5) {
                ASSERT_EQ(pixel(left, h, y, w - 1 - x, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
                ASSERT_EQ(pixel(right, h, h - 1 - y, x, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
            }
        }
        auto back = left;
        for (int turn = 0; turn < 3; ++turn)
            back = turn_pixels(back, turn % 2 ? w : h, turn % 2 ? h : w, pixel_bytes, Turn::CounterClockwise);
        EXPECT_EQ(back, source);
        EXPECT_EQ(turn_pixels(left, h, w, pixel_bytes, Turn::Clockwise), source);
    }
}

TEST(RegionTurn, MirrorsPixelsOfEverySizeAndTwiceRestores)
{
    std::mt19937 random(8);
    for (int pixel_bytes = 1; pixel_bytes <= 8; ++pixel_bytes) {
        const int w = 9;
        const int h = 7;
        const auto source = random_pixels(random, static_cast<std::size_t>(w) * h * pixel_bytes);
        auto across = source;
        mirror_pixels(across, w, h, pixel_bytes, Mirror::LeftRight);
        auto down = source;
        mirror_pixels(down, w, h, pixel_bytes, Mirror::TopBottom);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(pixel(across, w, w - 1 - x, y, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
                ASSERT_EQ(pixel(down, w, x, h - 1 - y, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
            }
        }
        mirror_pixels(across, w, h, pixel_bytes, Mirror::LeftRight);
        EXPECT_EQ(across, source);
    }
}

RegionShape sample_shape()
{
    RegionShape shape;
    RegionPlacement& p = shape.placement;
    p.naturalWidth = 6;
    p.naturalHeight = 4;
    p.pixelWidth = 600;
    p.pixelHeight = 400;
    p.scaleX = 0.5;
    p.scaleY = 0.75;
    p.cropped = true;
    p.set_crop({0.1, 0.2, 0.3, 0.5});
    p.steps = 2.5;
    p.repeats = 1;
    p.spacingX = 0.25;
    p.flipLeftRight = true;
    shape.border = RegionBorderGeometry{.naturalWidth = 8, .naturalHeight = 5, .scaleX = 0.5, .scaleY = 0.25};
    shape.border->window = {BorderWindow::on_fraction_grid(0.1), BorderWindow::on_fraction_grid(0.3),
                            BorderWindow::on_fraction_grid(0.45), BorderWindow::on_fraction_grid(0.6), 1};
    update_tiled_size(shape);
    return shape;
}

TEST(RegionTurn, AQuarterTurnExchangesTheOrientedPairsAndTurnsTheCrop)
{
    const RegionShape shape = sample_shape();
    const RegionShape left = quarter_turn(shape, Turn::CounterClockwise);
    const RegionPlacement& p = left.placement;
    EXPECT_EQ(p.rotation, 1);
    EXPECT_EQ(p.pixelWidth, 400);
    EXPECT_DOUBLE_EQ(p.naturalWidth, 4);
    EXPECT_DOUBLE_EQ(p.scaleX, 0.75);
    EXPECT_DOUBLE_EQ(p.repeats, 2.5);
    EXPECT_DOUBLE_EQ(p.spacingY, 0.25);
    EXPECT_DOUBLE_EQ(p.itemWidth, shape.placement.itemHeight);
    EXPECT_TRUE(p.flipTopBottom);
    EXPECT_FALSE(p.flipLeftRight);
    // Counter-clockwise the top becomes the left and the right the top.
    EXPECT_NEAR(p.cropLeft, 0.2, 1e-12);
    EXPECT_NEAR(p.cropTop, 1 - 0.1 - 0.3, 1e-12);
    EXPECT_NEAR(p.cropWidth, 0.5, 1e-12);
    EXPECT_NEAR(p.cropHeight, 0.3, 1e-12);
    EXPECT_EQ(left.border->window.turns, 2);

    const RegionPlacement right = quarter_turn(shape, Turn::Clockwise).placement;
    EXPECT_EQ(right.rotation, 3);
    EXPECT_NEAR(right.cropLeft, 1 - 0.2 - 0.5, 1e-12);
    EXPECT_NEAR(right.cropTop, 0.1, 1e-12);
}

TEST(RegionTurn, FourTurnsEitherWayRestoreEveryValueExactly)
{
    const RegionShape shape = sample_shape();
    for (const Turn turn : {Turn::CounterClockwise, Turn::Clockwise}) {
        RegionShape turned = shape;
        for (int i = 0; i < 4; ++i)
            turned = quarter_turn(turned, turn);
        EXPECT_EQ(turned, shape);
    }
    EXPECT_EQ(quarter_turn(quarter_turn(shape, Turn::Clockwise), Turn::CounterClockwise), shape);
}

} // namespace
} // namespace ov::app
