/*
 * Checks how tiles are requested, made on the thread pool, cached and replaced. Each test sets
 * colours, requests a block of tiles, waits, and compares the cached pixels with a tile made
 * directly on the calling thread from the same record and colours. The colours have to be set
 * before the request, and setting new ones empties the cache.
 */
#include "corrections/core/reduced_copy.h"
#include "corrections/model/view_tile_work.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <random>

namespace ov::app {
namespace {

struct Fixture {
    HiResDataRecord picture;
    jobcolour::ChainCache chains;
    ViewColours colours;

    Fixture()
    {
        picture.width = 700;
        picture.height = 300;
        picture.channels = 3;
        picture.bytesPerSample = 1;
        picture.HoldInMemory();
        Bytes samples(picture.ByteSize());
        std::mt19937 random(5);
        for (std::uint8_t& byte : samples)
            byte = static_cast<std::uint8_t>(random());
        picture.Write(0, samples);

        const imaging::Profile srgb = imaging::Profile::standard(imaging::ColourSpace::Rgb);
        const imaging::ChainSettings settings{.printer = srgb};
        colours.plan.chain = chains.printer_chain({{imaging::ColourSpace::Rgb, srgb}, settings});
        colours.plan.picture.widened = true;
        colours.plan.picture.corrections.cast.Saturation = 1.5f;
        colours.plan.settings = settings;
        colours.monitor = jobcolour::PreviewMonitorChain(chains, srgb, settings);
    }
};

std::vector<std::uint32_t> Pixels(const CachedTile* tile)
{
    // A tile missing from the cache gives an empty list, so the comparison fails instead of
    // reading through a null pointer.
    return tile ? *tile->image.pixels : std::vector<std::uint32_t>();
}

// Makes the expected tile. The key supplies the column and row only; its zoom is not applied here,
// so the caller passes the record that the zoom draws from, full size for 1 and the reduced copy
// for 4.
std::vector<std::uint32_t> Direct(const HiResDataRecord& from, const ViewColours& colours, TileKey key)
{
    return *MakeViewTile(from, colours, TileArea(key.column, key.row, {from.width, from.height}))->pixels;
}

TEST(ViewTileWork, MakesTheShownTilesOnThePoolAndStoresThemOnTheGuiThread)
{
    Fixture fixture;
    ViewTileWork work(*QThreadPool::globalInstance(), fixture.picture);
    QSignalSpy stored(&work, &ViewTileWork::TilesStored);
    work.SetColours(fixture.colours);
    // Two columns and a row beyond the picture, which has no tiles there.
    work.Request(1, {2, 2, 0, 0});
    work.Wait();
    // Both tiles arrive with one signal. No event loop runs between Wait and this line, so Wait
    // itself has to see the tiles stored.
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(work.Cache().Count(), 2u);
    for (const TileKey key : {TileKey{1, 0, 0}, TileKey{1, 1, 0}})
        EXPECT_EQ(Pixels(work.Cache().Find(key)), Direct(fixture.picture, fixture.colours, key)) << key.column;
    // Tiles are 512 pixels wide, so column 1 of the 700-pixel picture holds the remaining 188.
    EXPECT_EQ(work.Cache().Find({1, 1, 0})->image.width, 700 - 512) << "an edge tile holds picture only";

    // New colours: the tiles go, and are made again from them.
    ViewColours plain = fixture.colours;
    plain.plan.picture.corrections.cast.Saturation = 1;
    work.SetColours(plain);
    // The old tiles are gone as soon as the colours are set, before anything new is requested.
    EXPECT_EQ(work.Cache().Count(), 0u);
    work.Request(1, {1, 1, 0, 0});
    work.Wait();
    EXPECT_EQ(Pixels(work.Cache().Find({1, 0, 0})), Direct(fixture.picture, plain, {1, 0, 0}));
}

TEST(ViewTileWork, FarZoomsDrawFromAReducedCopy)
{
    Fixture fixture;
    ViewTileWork work(*QThreadPool::globalInstance(), fixture.picture);
    work.SetColours(fixture.colours);
    work.Request(4, {1, 1, 0, 0});
    work.Wait();
    HiResDataRecord copy;
    ASSERT_TRUE(MakeReducedCopy(fixture.picture, 4, std::nullopt, copy));
    const CachedTile* tile = work.Cache().Find({4, 0, 0});
    ASSERT_TRUE(tile);
    // 700 / 4 = 175 pixels, which fits in a single tile.
    EXPECT_EQ(tile->image.width, 175);
    EXPECT_EQ(Pixels(tile), Direct(copy, fixture.colours, {4, 0, 0}));
}

TEST(ViewTileWork, SharpenedTilesReplaceThePlainOnesAfterAPause)
{
    Fixture fixture;
    ViewColours sharp = fixture.colours;
    sharp.sharpening = imaging::Sharpening{5, 2};
    ViewTileWork work(*QThreadPool::globalInstance(), fixture.picture);
    QSignalSpy stored(&work, &ViewTileWork::TilesStored);
    work.SetColours(sharp);
    work.Request(1, {1, 1, 0, 0});
    work.Wait();
    ViewColours unsharpened = sharp;
    // The first pass should differ from the final one in sharpening alone, so the expected colours
    // keep everything else.
    unsharpened.sharpening.reset();
    ASSERT_TRUE(work.Cache().Find({1, 0, 0}));
    EXPECT_FALSE(work.Cache().Find({1, 0, 0})->sharpened);
    EXPECT_EQ(Pixels(work.Cache().Find({1, 0, 0})), Direct(fixture.picture, unsharpened, {1, 0, 0}));

    // QSignalSpy::wait runs the event loop and succeeds only on a signal emitted during the wait,
    // so the plain tiles stored earlier do not satisfy it.
    ASSERT_TRUE(stored.wait(5000)) << "the sharpened tiles";
    work.Wait();
    ASSERT_TRUE(work.Cache().Find({1, 0, 0})->sharpened);
    EXPECT_EQ(Pixels(work.Cache().Find({1, 0, 0})), Direct(fixture.picture, sharp, {1, 0, 0}));
}

} // namespace
} // namespace ov::app
