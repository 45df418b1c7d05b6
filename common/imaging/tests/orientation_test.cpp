/*
 * Checks crop_window and crop_fractions_of against a small model that moves real pixels. Picture
 * numbers every source pixel, so a wrong turn, mirror or crop puts a number in the wrong place and
 * the comparison fails. The main test cuts the source by crop_window and then turns the cut, which
 * has to match a crop of the turned picture. The others work out the window for one stretch of a
 * crop by formula and compare orientations that amount to the same turn.
 */
#include "imaging/orientation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ov::imaging {
namespace {

/// A picture whose every pixel holds its own source position.
struct Picture {
    Size size;
    std::vector<int> pixels;

    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    static Picture numbered(Size size)
    {
        Picture picture{size, std::vector<int>(static_cast<std::size_t>(size.width) * size.height)};
        for (std::size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = static_cast<int>(i);
        return picture;
    }

    Picture cropped(Area area) const
    {
        Picture part{{area.columns.size(), area.rows.size()}, {}};
        for (int y = area.rows.begin; y < area.rows.end; ++y)
            for (int x = area.columns.begin; x < area.columns.end; ++x)
                part.pixels.push_back(at(x, y));
        return part;
    }

    /// A quarter turn counter-clockwise: the right column becomes the top row.
    Picture turned_left() const
    {
        // Row y of the result is column width - 1 - y of the source, read downwards. A 12 x 8
        // picture becomes 8 x 12, and its first pixel is then source pixel 11, from the right end
        // of the top row.
        Picture result{size.transposed(), {}};
        for (int y = 0; y < result.size.height; ++y)
            for (int x = 0; x < result.size.width; ++x)
                result.pixels.push_back(at(size.width - 1 - y, x));
        return result;
    }

    Picture flipped(bool left_right, bool top_bottom) const
    {
        Picture result{size, {}};
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                result.pixels.push_back(at(left_right ? size.width - 1 - x : x, top_bottom ? size.height - 1 - y : y));
        return result;
    }

    /// As the canvas shows it: turned, then mirrored.
    Picture shown(int quarter_turns, bool mirror_x, bool mirror_y) const
    {
        // Turning first matters: a left-right mirror before a quarter turn equals a top-bottom
        // mirror after it.
        Picture result = *this;
        for (int i = 0; i < quarter_turns; ++i)
            result = result.turned_left();
        return result.flipped(mirror_x, mirror_y);
    }

    // Comparing the size as well keeps a 2 x 6 picture from equalling a 3 x 4 one with the same
    // numbers.
    bool operator==(const Picture&) const = default;
};

TEST(CropWindow, ShowsWhatTheCanvasCropsForEveryTurnAndMirror)
{
    std::mt19937 random(20);
    const Picture source = Picture::numbered({12, 8});
    for (int turns = 0; turns < 4; ++turns) {
        for (int mirrors = 0; mirrors < 4; ++mirrors) {
            const bool mirror_x = mirrors & 1;
            const bool mirror_y = mirrors & 2;
            const Orientation orientation = Orientation::turned(turns, mirror_x, mirror_y);
            const Picture shown = source.shown(turns, mirror_x, mirror_y);
            ASSERT_EQ(shown.size, orientation.applied_to(source.size));
            for (int trial = 0; trial < 20; ++trial) {
                const auto stretch = [&](int length) {
                    // begin stays below length and the end above begin, so a crop has at least one
                    // pixel each way.
                    const int begin = std::uniform_int_distribution(0, length - 1)(random);
                    return Range{begin, std::uniform_int_distribution(begin + 1, length)(random)};
                };
                const Area crop{stretch(shown.size.width), stretch(shown.size.height)};
                // These are fractions of the picture as shown, so after an odd number of turns the
                // width here is the source's height.
                const CropFractions fractions{static_cast<double>(crop.columns.begin) / shown.size.width,
                                              static_cast<double>(crop.rows.begin) / shown.size.height,
                                              static_cast<double>(crop.columns.size()) / shown.size.width,
                                              static_cast<double>(crop.rows.size()) / shown.size.height};

                const Area window = crop_window(fractions, orientation, source.size);
                SCOPED_TRACE(testing::Message() << "turns " << turns << " mirrors " << mirrors);
                EXPECT_EQ(source.cropped(window).shown(turns, mirror_x, mirror_y), shown.cropped(crop));

                const CropFractions back = crop_fractions_of(window, orientation, source.size);
                EXPECT_DOUBLE_EQ(back.left, fractions.left);
                EXPECT_DOUBLE_EQ(back.top, fractions.top);
                EXPECT_DOUBLE_EQ(back.width, fractions.width);
                EXPECT_DOUBLE_EQ(back.height, fractions.height);
            }
        }
    }
}

TEST(CropWindow, TakesOnePagesStretchOfAnUnmirroredCrop)
{
    // The print's own rule for each quarter turn, with iw and ih the picture's size as shown.
    const int iw = 400;
    const int ih = 300;
    const CropFractions crop{0.1, 0.2, 0.6, 0.5};
    const CropSpan span{0.25, 0.5};
    const double fx = span.begin;
    const double fw = span.width;
    // A product may fall just under a whole number, where plain truncation would lose a pixel.
    // Adding 0.5 rounds correctly only for values of 0 or more, as all of these are.
    const auto near = [](double value) { return static_cast<int>(value + 0.5); };
    struct Case {
        int turns;
        double x, y, width, height;
    };
    // Without a turn, x = 400 * (0.1 + 0.25 * 0.6) = 100 and y = 60, with 120 x 150 pixels. Half a
    // turn measures from the opposite edges, so x = 400 * (0.3 + 0.6 * 0.25) = 180 and y = 90. A
    // quarter turn lays the span along the source's rows, so width and height trade places.
    const Case cases[] = {
        {0, iw * (crop.left + fx * crop.width), ih * crop.top, iw * fw * crop.width, ih * crop.height},
        {1, ih * (1 - crop.top - crop.height), iw * (crop.left + fx * crop.width), ih * crop.height,
         iw * fw * crop.width},
        {2, iw * ((1 - crop.left - crop.width) + crop.width * (1 - fx - fw)), ih * (1 - crop.top - crop.height),
         iw * fw * crop.width, ih * crop.height},
        {3, ih * crop.top, iw * ((1 - crop.left - crop.width) + crop.width * (1 - fx - fw)), ih * crop.height,
         iw * fw * crop.width},
    };
    for (const Case& c : cases) {
        const Orientation orientation = Orientation::turned(c.turns);
        // An odd turn swaps the sides of a size, and swapping again undoes it, so applied_to also
        // leads from the shown size back to the source's: 400 x 300 becomes 300 x 400.
        const Size source = orientation.applied_to({iw, ih});
        const Area window = crop_window(crop, orientation, source, span);
        SCOPED_TRACE(c.turns);
        EXPECT_EQ(window.columns.begin, near(c.x));
        EXPECT_EQ(window.rows.begin, near(c.y));
        EXPECT_EQ(window.columns.size(), near(c.width));
        EXPECT_EQ(window.rows.size(), near(c.height));
    }
}

TEST(Orientation, FourQuarterTurnsAndTwoMirrorsAreNoTurn)
{
    EXPECT_EQ(Orientation::turned(4), Orientation{});
    // Mirroring both ways is half a turn, so it adds 2 to the quarter turns, and 1 becomes 3 in
    // the next check.
    EXPECT_EQ(Orientation::turned(0, true, true), Orientation::turned(2));
    EXPECT_EQ(Orientation::turned(1, true, true), Orientation::turned(3));
}

} // namespace
} // namespace ov::imaging
