#include "corrections/core/tile_cache.h"
#include "corrections/core/view_geometry.h"
#include "corrections/core/view_probe.h"
#include "imaging/print_chain.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

TEST(ViewGeometry, TilesCoverTheViewportAndOneMoreWhereTheyFallShort)
{
    const struct {
        int x, y;
        ViewSize viewport;
        int tile;
        TileRange expected;
    } cases[] = {
        // A 1300 x 700 picture at 100 % in a 1024 x 512 viewport: two tiles end exactly at its edges.
        {0, 0, {1024, 512}, 512, {2, 1, 0, 0}},
        // Scrolled, the two tiles from the first one fall short of the right and the bottom edge.
        {100, 50, {1024, 512}, 512, {3, 2, 0, 0}},
        {600, 0, {1024, 512}, 512, {3, 1, 1, 0}},
        // At 195 % a tile is 999 screen pixels.
        {1998, 999, {1000, 600}, 999, {2, 1, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleTiles(c.x, c.y, c.viewport, c.tile), c.expected) << c.x << ", " << c.y;
}

TEST(ViewGeometry, ZoomStaysWithinItsLimitsAndStepsByAQuarter)
{
    double zoom = 1;
    for (int i = 0; i < 3; ++i)
        zoom = ZoomedIn(zoom);
    EXPECT_EQ(static_cast<int>(zoom * 100), 195);
    EXPECT_EQ(ScreenTileSize(zoom), 1000);

    // Out without end would make the tile size 0, a divisor; in without end an unbounded view.
    EXPECT_EQ(LimitZoom(1e-9), kMinViewZoom);
    EXPECT_EQ(ScreenTileSize(1e-9), 2);
    EXPECT_EQ(LimitZoom(1e9), kMaxViewZoom);
    EXPECT_EQ(LimitZoom(std::nan("")), 1);
    EXPECT_EQ(ZoomedOut(kMinViewZoom), kMinViewZoom);

    // Fitting: the smaller ratio, but 100 % for a picture over twenty times the pane.
    EXPECT_DOUBLE_EQ(FitZoom(-1, {1000, 800}, {4000, 2000}), 0.25);
    EXPECT_EQ(FitZoom(-1, {1000, 800}, {30000, 2000}), 1);
    EXPECT_EQ(FitZoom(0.5, {1000, 800}, {30000, 2000}), 0.5);
}

TEST(ViewGeometry, TheWidgetTakesWholeTilesAsTheyAreDrawn)
{
    EXPECT_EQ(ScaledTileSize({1300, 700}, 1), (ViewSize{1300, 700}));
    // At 80 % a tile is 409.6 pixels, each added and truncated where it is drawn: 1300 x 0.8 = 1040 is 2 tiles and
    // 220.8 over, so trunc(220.8) = 220, then trunc(629.6) = 629, then trunc(1038.6) = 1038, not 1040.
    EXPECT_EQ(ScaledTileSize({1300, 700}, 0.8), (ViewSize{1038, 559}));
    // Zoomed out and in again, the widget comes back to its size because 0.8 x 1.25 is 1.
    EXPECT_EQ(ScaledTileSize({1300, 700}, ZoomedIn(ZoomedOut(1))), (ViewSize{1300, 700}));
    EXPECT_EQ(DisplaySize({1300, 700}, 0, 0), (ViewSize{1300, 700}));
    EXPECT_EQ(DisplaySize({1300, 700}, 0.1, 0.25), (ViewSize{1560, 1050}));
}

TEST(ViewGeometry, FarZoomsDrawFromCopiesReducedByPowersOfTwo)
{
    EXPECT_EQ(ReductionFor(1), 1);
    EXPECT_EQ(ReductionFor(0.5), 1);
    EXPECT_EQ(ReductionFor(0.49), 2);
    EXPECT_EQ(ReductionFor(0.25), 4);
    EXPECT_EQ(ReductionFor(0.2), 4);
    EXPECT_EQ(ReductionFor(1e-6), 256);

    // A fitted 24-megapixel picture is a few tiles of its reduced copy.
    const ViewSize picture{6000, 4000};
    const double fit = FitZoom(-1, {1200, 900}, picture);
    const ViewSize copy = ReducedSize(picture, ReductionFor(fit));
    EXPECT_EQ(copy, (ViewSize{1500, 1000}));
    EXPECT_EQ(TileArea(2, 1, copy), (imaging::Area{{1024, 1500}, {512, 1000}}));
    EXPECT_TRUE(TileArea(3, 0, copy).empty());
    EXPECT_EQ(ReducedSize({5, 3}, 2), (ViewSize{3, 2}));
}

TEST(ViewGeometry, ThePixelUnderTheMouseLiesInThePicture)
{
    const ViewSize widget{200, 100};
    const ViewSize picture{400, 200};
    EXPECT_EQ(PixelUnder(50, 20, widget, picture), (PicturePixel{100, 40}));
    // Left of and above the picture the first column and row, past it the last.
    EXPECT_EQ(PixelUnder(-30, -5, widget, picture), (PicturePixel{0, 0}));
    EXPECT_EQ(PixelUnder(199.9, 99.9, widget, picture), (PicturePixel{399, 199}));
    EXPECT_EQ(PixelUnder(500, 300, widget, picture), (PicturePixel{399, 199}));
}

void Gray(HiResDataRecord& record, int width, int height, const Bytes& samples, int bytes_per_sample = 1)
{
    record.width = width;
    record.height = height;
    record.channels = 1;
    record.bytesPerSample = bytes_per_sample;
    record.HoldInMemory();
    record.Write(0, samples);
}

TEST(ViewProbe, AveragesTheWindowThatLiesInThePicture)
{
    // 4 x 3, values by place.
    HiResDataRecord picture;
    Gray(picture, 4, 3, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 111});
    EXPECT_THAT(AveragePixels(picture, {1, 1}), ElementsAre(50));
    // A corner averages the four pixels it has: (0 + 10 + 40 + 50) / 4.
    EXPECT_THAT(AveragePixels(picture, {0, 0}), ElementsAre(25));
    // (60 + 70 + 100 + 111) / 4 = 85.25.
    EXPECT_THAT(AveragePixels(picture, {3, 2}), ElementsAre(85));

    HiResDataRecord wide;
    wide.width = 2;
    wide.height = 1;
    wide.channels = 3;
    wide.bytesPerSample = 2;
    wide.HoldInWorkFile(std::filesystem::temp_directory_path());
    const std::uint16_t words[] = {1, 1000, 65535, 2, 1001, 65534};
    wide.Write(0, ByteView(reinterpret_cast<const std::uint8_t*>(words), sizeof words));
    // Halves go up.
    EXPECT_THAT(AveragePixels(wide, {0, 0}), ElementsAre(2, 1001, 65535));
}

TEST(ViewProbe, AGrayPictureShowsOneInputAndEveryPrinterChannel)
{
    HiResDataRecord picture;
    Gray(picture, 3, 3, Bytes(9, 128));
    ViewColours colours;
    // Without a printer profile gray passes unchanged, into three channels.
    colours.plan.chain =
        std::make_shared<const imaging::PrintChain>(imaging::make_print_chain({imaging::ColourSpace::Gray}));
    const ProbeTexts texts = ProbeAt(picture, colours, {1, 1});
    EXPECT_THAT(texts.input, ElementsAre("128", "", "", ""));
    // 128 x 257 of 65535 is 50.196 %.
    EXPECT_THAT(texts.output, ElementsAre(" 50.2", " 50.2", " 50.2", ""));
}

TEST(ViewProbe, APickGoesThroughTheWorkingSet)
{
    HiResDataRecord picture;
    picture.width = 1;
    picture.height = 1;
    picture.channels = 3;
    picture.bytesPerSample = 2;
    picture.HoldInMemory();
    const std::uint16_t rgb[] = {65535 - 40000, 65535 - 10000, 65535 - 10000};
    picture.Write(0, ByteView(reinterpret_cast<const std::uint8_t*>(rgb), sizeof rgb));

    imaging::CCorrectionParams untouched;
    EXPECT_EQ(PickAt(picture, untouched, {0, 0}),
              (PickedColour{{40000, 10000, 10000}, {65535 - 40000, 65535 - 10000, 65535 - 10000}}));

    // The master curve halves every ink, then a cast of 0.5 in cyan's own slot doubles its excess (15000 of 20000
    // over 5000).
    imaging::CCorrectionParams working;
    working.tone.curves[imaging::kGradCurve].knots = {{0, 0}, {1, 0.5f}};
    working.cast.ColorData[0][imaging::kCyanSlot] = 0.5f;
    const PickedColour picked = PickAt(picture, working, {0, 0});
    EXPECT_THAT(picked.inks, ElementsAre(20000, 5000, 5000));
    EXPECT_THAT(picked.shown, ElementsAre(65535 - 35000, 65535 - 5000, 65535 - 5000));
}

CachedTile Tile(int side)
{
    return {{side, side, std::make_shared<std::vector<std::uint32_t>>(side * side)}, false};
}

TEST(TileCache, DropsTheFarthestTilesPastItsBudgetButNeverAShownOne)
{
    // Room for four tiles of 16 x 16.
    TileCache cache(4 * 16 * 16 * 4);
    const TileRange shown{2, 1, 5, 5};
    const std::uint64_t now = cache.Generation();
    for (const TileKey key : {TileKey{1, 5, 5}, TileKey{1, 6, 5}, TileKey{1, 9, 9}, TileKey{2, 0, 0}})
        ASSERT_TRUE(cache.Store(key, Tile(16), now, 1, shown));
    EXPECT_EQ(cache.Bytes(), 4u * 1024);

    // A fifth drops the tile of the other copy first, then the farthest of this one.
    EXPECT_TRUE(cache.Store({1, 4, 5}, Tile(16), now, 1, shown));
    EXPECT_FALSE(cache.Find({2, 0, 0}));
    EXPECT_TRUE(cache.Store({1, 7, 6}, Tile(16), now, 1, shown));
    EXPECT_FALSE(cache.Find({1, 9, 9}));
    EXPECT_EQ(cache.Count(), 4u);

    // What is shown stays even when it alone passes the budget.
    const TileRange wide{6, 1, 0, 5};
    for (int column = 0; column < 6; ++column)
        cache.Store({1, column, 5}, Tile(16), now, 1, wide);
    for (int column = 0; column < 6; ++column)
        EXPECT_TRUE(cache.Find({1, column, 5})) << column;
    EXPECT_EQ(cache.Count(), 6u);
}

TEST(TileCache, RefusesOldGenerationsAndKeepsSharpenedTiles)
{
    TileCache cache;
    const TileRange shown{1, 1, 0, 0};
    const std::uint64_t before = cache.Generation();
    ASSERT_TRUE(cache.Store({1, 0, 0}, Tile(8), before, 1, shown));
    cache.Clear();
    EXPECT_FALSE(cache.Find({1, 0, 0}));
    EXPECT_FALSE(cache.Store({1, 0, 0}, Tile(8), before, 1, shown)) << "a tile of the settings before the change";

    const std::uint64_t now = cache.Generation();
    CachedTile sharp = Tile(8);
    sharp.sharpened = true;
    ASSERT_TRUE(cache.Store({1, 0, 0}, Tile(8), now, 1, shown));
    ASSERT_TRUE(cache.Store({1, 0, 0}, sharp, now, 1, shown));
    EXPECT_FALSE(cache.Store({1, 0, 0}, Tile(8), now, 1, shown));
    EXPECT_TRUE(cache.Find({1, 0, 0})->sharpened);
    EXPECT_EQ(cache.Bytes(), 8u * 8 * 4);
}

} // namespace
} // namespace ov::app
