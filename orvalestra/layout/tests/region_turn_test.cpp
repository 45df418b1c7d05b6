/*
 * Checks quarter turns and mirrors from raw pixel buffers up to a whole region state. The lower
 * tests compare single pixels with the coordinates a turn or mirror should send them to, then undo
 * the operation and compare the entire buffer. The upper tests build a shape or state whose values
 * differ from side to side, so an exchange that is missed or goes the wrong way shows up. Four
 * turns in one direction must give back the starting values, which also catches rounding that
 * would build up from turn to turn.
 */
#include "layout/records/region/region_turn.h"

#include <QColor>

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace ov::app {
namespace {

// The callers seed the generator with fixed numbers, so a failure repeats with the same bytes. The
// cast keeps the low 8 bits of each draw.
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
    // The row offset is widened before it is multiplied, so large pictures do not overflow int.
    // With width 9, x 2, y 1 and 3 bytes per pixel, the pixel starts at byte (9 + 2) * 3 = 33.
    const auto begin = pixels.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * pixel_bytes;
    return {begin, begin + pixel_bytes};
}

TEST(RegionTurn, TurnsPixelsOfEverySizeAQuarter)
{
    std::mt19937 random(7);
    for (int pixel_bytes = 1; pixel_bytes <= 8; ++pixel_bytes) {
        // Width and height differ for each pixel size, from 68 by 129 at 1 byte to 75 by 122 at 8,
        // so code that confuses the two sides cannot pass.
        const int w = 67 + pixel_bytes;
        const int h = 130 - pixel_bytes;
        const auto source = random_pixels(random, static_cast<std::size_t>(w) * h * pixel_bytes);
        const auto left = turn_pixels(source, w, h, pixel_bytes, Turn::CounterClockwise);
        const auto right = turn_pixels(source, w, h, pixel_bytes, Turn::Clockwise);
        SCOPED_TRACE(pixel_bytes);
        // Counter-clockwise the right column becomes the top row; clockwise the bottom row becomes the left column.
        for (int y = 0; y < h; y += 7) {
            for (int x = 0; x < w; x += 5) {
                // The turned picture is h wide, hence h as the row length. At 1 byte per pixel, w
                // is 68 and h is 129: the source's top-left pixel lands in column 0, row 67 of
                // `left`, and in column 128, row 0 of `right`.
                ASSERT_EQ(pixel(left, h, y, w - 1 - x, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
                ASSERT_EQ(pixel(right, h, h - 1 - y, x, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
            }
        }
        // `left` is already one turn on, so three more complete the circle. The sides passed in
        // alternate, because each turn swaps them: h by w first, then w by h, then h by w. The
        // whole-buffer comparison also covers the pixels the sampled loops above step over.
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
        // Both sides are odd, so there is a middle column (4) and a middle row (3) that must stay
        // in place while the others swap around them.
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
        // The mirror works in place on the buffer it is given, so a second pass over the same one
        // has to bring the source back.
        mirror_pixels(across, w, h, pixel_bytes, Mirror::LeftRight);
        EXPECT_EQ(across, source);
    }
}

// A shape whose paired values differ, such as scale 0.5 against 0.75 and steps 2.5 against repeats
// 1, so that after a turn each value can be traced to the side it came from.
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
    // Left, top, width and height as fractions of the picture: the crop ends at 0.4 across and 0.7
    // down, leaving four different gaps around it.
    p.set_crop({0.1, 0.2, 0.3, 0.5});
    p.steps = 2.5;
    p.repeats = 1;
    p.spacingX = 0.25;
    p.flipLeftRight = true;
    shape.border = RegionBorderGeometry{.naturalWidth = 8, .naturalHeight = 5, .scaleX = 0.5, .scaleY = 0.25};
    // The fractions are put on a grid first, as the tests expect them to survive four turns
    // without any difference. The last value is the window's count of turns, which starts at 1
    // here so that one turn counter-clockwise makes it 2.
    shape.border->window = {BorderWindow::on_fraction_grid(0.1), BorderWindow::on_fraction_grid(0.3),
                            BorderWindow::on_fraction_grid(0.45), BorderWindow::on_fraction_grid(0.6), 1};
    // Comes last because it works from the fields filled in above; the item sizes that the turn
    // test compares are not set by hand.
    update_tiled_size(shape);
    return shape;
}

TEST(RegionTurn, AQuarterTurnExchangesTheOrientedPairsAndTurnsTheCrop)
{
    const RegionShape shape = sample_shape();
    const RegionShape left = quarter_turn(shape, Turn::CounterClockwise);
    const RegionPlacement& p = left.placement;
    // Rotation counts quarter turns counter-clockwise, modulo 4: from 0, a counter-clockwise turn
    // gives 1, and a clockwise one gives 3.
    EXPECT_EQ(p.rotation, 1);
    EXPECT_EQ(p.pixelWidth, 400);
    EXPECT_DOUBLE_EQ(p.naturalWidth, 4);
    EXPECT_DOUBLE_EQ(p.scaleX, 0.75);
    // Tiling goes along with the sides: the 2.5 steps across become repeats down, and the
    // horizontal spacing becomes vertical.
    EXPECT_DOUBLE_EQ(p.repeats, 2.5);
    EXPECT_DOUBLE_EQ(p.spacingY, 0.25);
    EXPECT_DOUBLE_EQ(p.itemWidth, shape.placement.itemHeight);
    EXPECT_TRUE(p.flipTopBottom);
    EXPECT_FALSE(p.flipLeftRight);
    // Counter-clockwise the top becomes the left and the right the top.
    EXPECT_NEAR(p.cropLeft, 0.2, 1e-12);
    // The gap to the right of the crop, 0.6 of the width, becomes the gap above it.
    EXPECT_NEAR(p.cropTop, 1 - 0.1 - 0.3, 1e-12);
    EXPECT_NEAR(p.cropWidth, 0.5, 1e-12);
    EXPECT_NEAR(p.cropHeight, 0.3, 1e-12);
    EXPECT_EQ(left.border->window.turns, 2);

    const RegionPlacement right = quarter_turn(shape, Turn::Clockwise).placement;
    EXPECT_EQ(right.rotation, 3);
    // Clockwise, the gap below the crop, 0.3 of the height, becomes the gap on its left.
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
        // Compared for equality, without a tolerance. Repeatedly computing 1 - left - width in
        // floating point could drift in the last bits, and this would fail.
        EXPECT_EQ(turned, shape);
    }
    EXPECT_EQ(quarter_turn(quarter_turn(shape, Turn::Clockwise), Turn::CounterClockwise), shape);
}

TEST(RegionTurn, APictureLargeEnoughForSeveralThreadsTurnsWhole)
{
    // Big enough to be shared out among threads, with a height that leaves a short last band.
    std::mt19937 random(9);
    for (const int pixel_bytes : {3, 6}) {
        const int w = 1201;
        const int h = 1203;
        const auto source = random_pixels(random, static_cast<std::size_t>(w) * h * pixel_bytes);
        // Guards the purpose of the test: with more than three hardware threads the turn must
        // really use several. Otherwise, including when the count is unknown and reported as 0,
        // one thread is enough.
        ASSERT_GT(turn_threads(source.size()), std::thread::hardware_concurrency() > 3 ? 1u : 0u);
        const auto left = turn_pixels(source, w, h, pixel_bytes, Turn::CounterClockwise);
        SCOPED_TRACE(pixel_bytes);
        // Spot checks pin down the direction of the turn; the round trip below then compares every
        // byte, so a band left out or written twice in the wrong place shows.
        for (int y = 0; y < h; y += 13)
            for (int x = 0; x < w; x += 11)
                ASSERT_EQ(pixel(left, h, y, w - 1 - x, pixel_bytes), pixel(source, w, x, y, pixel_bytes));
        EXPECT_EQ(turn_pixels(left, h, w, pixel_bytes, Turn::Clockwise), source);
    }
}

/// Numbered pixels of `pixel_bytes` each, with an alpha plane.
CImageDescription numbered(int width, int height, int channels, int bytes_per_sample, int seed)
{
    CImageDescription d;
    d.previewColumns = d.pixelColumns = width;
    d.previewRows = d.pixelRows = height;
    // Ten pixels to the inch, so a picture 5 pixels wide measures 0.5 inches and the turned sizes
    // are easy to predict.
    d.widthInches = width / 10.0;
    d.heightInches = height / 10.0;
    d.channels = channels;
    d.bytesPerSample = bytes_per_sample;
    d.previewPixels.resize(width * height * channels * bytes_per_sample);
    // The cast keeps the low byte. As 31 is odd, the values repeat only after 256 bytes, and the
    // largest picture built by full_state has 4 * 6 * 3 * 2 = 144, so no two bytes of one picture
    // are alike.
    for (int i = 0; i < d.previewPixels.size(); ++i)
        d.previewPixels[i] = static_cast<char>(i * 31 + seed);
    d.previewAlpha.resize(width * height);
    for (int i = 0; i < d.previewAlpha.size(); ++i)
        d.previewAlpha[i] = static_cast<char>(i * 5 + seed);
    return d;
}

QImage numbered_image(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, format == QImage::Format_Grayscale8 ? y * width + x : qRgba(x * 40, y * 50, 7, 200));
    return image;
}

/// A region that has every kind of picture a turn rewrites: 8-byte pixels, a border of 6-byte pixels, a background
/// of 3-byte pixels with extents, a text picture, a separation preview and contours on the picture and the border.
RegionState full_state()
{
    RegionState state;
    state.flags.set(RegionFlag::Background);
    // Four channels of 2 bytes make 8 bytes per pixel here, against 6 for the border and 3 for the
    // background. Turning one picture with another's pixel size would scramble it.
    state.source.description = numbered(5, 3, 4, 2, 1);
    state.placement = sample_shape().placement;
    state.placement.positionX = 2;
    state.placement.positionY = 3;
    state.border = RegionBorder{numbered(4, 6, 3, 2, 2), *sample_shape().border};
    state.framing.description = numbered(7, 2, 3, 1, 3);
    // Four different extents, each an exact binary fraction, so the turned values can be compared
    // without a tolerance.
    state.framing.background.extraLeft = 0.125f;
    state.framing.background.extraTop = 0.25f;
    state.framing.background.extraRight = 0.5f;
    state.framing.background.extraBottom = 0.75f;
    state.framing.background.pictureSize = QSize(70, 20);
    state.separation.preview = numbered_image(5, 3, QImage::Format_Grayscale8);
    for (CContourSet* set : {&state.cut.contours, &state.cut.borderContours}) {
        set->RefWidth = 5;
        set->RefHeight = 3;
        CContourEntry entry;
        // The two segments run from (1, 2) to (4, 1) and back, forming a closed path within the 5
        // by 3 reference size.
        entry.segments.push_back({.x1 = 1, .y1 = 2, .x2 = 4, .y2 = 1});
        entry.segments.push_back({.x1 = 4, .y1 = 1, .x2 = 1, .y2 = 2});
        set->entries.push_back(entry);
    }
    state.cut.contouringData.ContourWidth = 5;
    state.cut.contouringData.ContourHeight = 3;
    state.cut.svgContour.resize(1);
    return state;
}

/// Counter-clockwise, the pixel in column x, row y goes to column y, row w - 1 - x.
void expect_turned(const PixelSnapshot& before, const CImageDescription& after)
{
    // The sizes are checked first because the loops index the turned buffers by them. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(after.previewColumns, before.height);
    ASSERT_EQ(after.previewRows, before.width);
    const int b = before.pixel_bytes;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const int from = y * before.width + x;
            // The turned rows are before.height pixels long. In a picture of 5 by 3, the top-left
            // pixel goes to index (5 - 1 - 0) * 3 + 0 = 12, the start of the last row.
            const int to = (before.width - 1 - x) * before.height + y;
            ASSERT_EQ(after.previewPixels.mid(to * b, b), before.pixels.mid(from * b, b)) << x << "," << y;
            ASSERT_EQ(after.previewAlpha[to], before.alpha[from]) << x << "," << y;
        }
    }
}

TEST(RegionTurn, AStateTurnsEveryPictureWithItsOwnPixelSize)
{
    const RegionState before = full_state();
    const RegionState after = quarter_turn(before, Turn::CounterClockwise);

    expect_turned(snapshot_of(before.source.description), after.source.description);
    expect_turned(snapshot_of(before.border->description), after.border->description);
    expect_turned(snapshot_of(before.framing.description), after.framing.description);
    EXPECT_EQ(after.source.description.pixelColumns, 3);
    // The size in inches follows the sides: the 3 rows were 0.3 inches high and are now the width.
    EXPECT_DOUBLE_EQ(after.source.description.widthInches, 0.3);
    {
        const QImage& from = before.separation.preview;
        const QImage& to = after.separation.preview;
        ASSERT_EQ(to.size(), from.size().transposed());
        EXPECT_EQ(to.format(), from.format());
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x)
                ASSERT_EQ(to.pixel(y, from.width() - 1 - x), from.pixel(x, y));
    }
    // Contour coordinates count from the lower left: (x, y) goes to (h - y, x).
    for (const CContourSet* set : {&after.cut.contours, &after.cut.borderContours}) {
        EXPECT_EQ(set->RefWidth, 3);
        EXPECT_EQ(set->RefHeight, 5);
        // With h = 3, the first point (1, 2) goes to (3 - 2, 1) = (1, 1).
        EXPECT_FLOAT_EQ(set->entries[0].segments[0].x1, 1);
        EXPECT_FLOAT_EQ(set->entries[0].segments[0].y1, 1);
    }
    EXPECT_EQ(after.cut.contouringData.ContourWidth, 3);
    EXPECT_EQ(after.cut.contourRotated, 1);

    // The extents move one side on, and the picture moves within the background, which stays where it was.
    const CBackgroundSettings& bg = after.framing.background;
    EXPECT_EQ(bg.rotationCount, 1);
    // Each side takes the extent of the side that turned into it: left takes the top's 0.25, top
    // the right's 0.5, right the bottom's 0.75 and bottom the left's 0.125.
    EXPECT_EQ(std::tuple(bg.extraLeft, bg.extraTop, bg.extraRight, bg.extraBottom),
              std::tuple(0.25f, 0.5f, 0.75f, 0.125f));
    EXPECT_EQ(bg.pictureSize, QSize(20, 70));
    // Position less extent is the background's corner, which must stay at 1.875 across and 2.75
    // down. With the new extents, the picture itself therefore moves to 2.125 and 3.25.
    EXPECT_DOUBLE_EQ(after.placement.positionX - bg.extraLeft, 2 - 0.125);
    EXPECT_DOUBLE_EQ(after.placement.positionY - bg.extraTop, 3 - 0.25);
    const CBackgroundSettings right = quarter_turn(before, Turn::Clockwise).framing.background;
    EXPECT_EQ(std::tuple(right.extraLeft, right.extraTop, right.extraRight, right.extraBottom),
              std::tuple(0.75f, 0.125f, 0.25f, 0.5f));
    EXPECT_EQ(right.rotationCount, 3);
}

TEST(RegionTurn, FourTurnsOfAStateRestoreEveryPictureAndValue)
{
    const RegionState start = full_state();
    for (const Turn turn : {Turn::CounterClockwise, Turn::Clockwise}) {
        RegionState state = start;
        for (int i = 0; i < 4; ++i)
            state = quarter_turn(state, turn);
        // Pointers are paired so that one loop compares all three pictures without copying them.
        for (const auto& [a, b] : {std::pair{&state.source.description, &start.source.description},
                                   std::pair{&state.border->description, &start.border->description},
                                   std::pair{&state.framing.description, &start.framing.description}}) {
            EXPECT_EQ(a->previewPixels, b->previewPixels);
            EXPECT_EQ(a->previewAlpha, b->previewAlpha);
            EXPECT_EQ(std::tuple(a->previewColumns, a->pixelColumns, a->widthInches),
                      std::tuple(b->previewColumns, b->pixelColumns, b->widthInches));
        }
        EXPECT_EQ(state.shape(), start.shape());
        EXPECT_EQ(state.framing.background, start.framing.background);
        EXPECT_EQ(state.separation.preview, start.separation.preview);
        // The free points come back exactly; a turn derives the rest of each segment afresh.
        for (const auto& [a, b] : {std::pair{&state.cut.contours, &start.cut.contours},
                                   std::pair{&state.cut.borderContours, &start.cut.borderContours}}) {
            // Checked before entry 0 is read below; the inner loop relies on the two segments that
            // full_state puts in each entry.
            ASSERT_EQ(a->entries.size(), 1u);
            for (std::size_t i = 0; i < 2; ++i) {
                const CContourSegment& s = a->entries[0].segments[i];
                const CContourSegment& t = b->entries[0].segments[i];
                EXPECT_EQ(std::tuple(s.x1, s.y1, s.x2, s.y2, s.bulge), std::tuple(t.x1, t.y1, t.x2, t.y2, t.bulge));
            }
            EXPECT_EQ(std::pair(a->RefWidth, a->RefHeight), std::pair(b->RefWidth, b->RefHeight));
        }
        // The count of contour turns wraps around to 0 after four turns, in either direction.
        EXPECT_EQ(state.cut.contourRotated, 0);
    }
}

} // namespace
} // namespace ov::app
