/*
 * Writes TIFF pages and reads them back with libtiff. One group of checks feeds the same large
 * image to the strip writer in pieces of different sizes and expects identical files. The other
 * places small gateway rasters on a sheet of paper and compares the pixels, including the white
 * around them. Each page has to be finished before it is read.
 */
#include "formats/byte_io.h"
#include "formats/tiff_writer.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>
#include <tiffio.h>

namespace ov {
namespace {

struct ReadBack {
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    std::uint16_t samples = 0;
    std::uint16_t bits = 0;
    // Starts at a value that neither test expects. PHOTOMETRIC_MINISWHITE is 0, so with a start of
    // 0 a missing tag would pass unnoticed.
    std::uint16_t photometric = 99;
    std::vector<Bytes> rows;
};

// If the file cannot be opened the result has no rows, which the callers' assertions on the row
// count catch before indexing. The rows are read as one plane with interleaved samples.
ReadBack read_back(const std::filesystem::path& path)
{
    ReadBack page;
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff)
        return page;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &page.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &page.length);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &page.samples);
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &page.bits);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &page.photometric);
    for (std::uint32_t row = 0; row < page.length; ++row) {
        Bytes bytes(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
        TIFFReadScanline(tiff, bytes.data(), row);
        page.rows.push_back(bytes);
    }
    TIFFClose(tiff);
    return page;
}

TEST(TiffStrip, WritesTheSameFileFromPiecesOfAnySizeWrittenOrPutInPlaceWhetherKeptOnDiskOrNot)
{
    const test::TempDir folder;
    // 9 MB: past the writer's own buffer, and past the first step of writing back early.
    constexpr std::int64_t kWidth = 2000;
    constexpr std::int64_t kLength = 1500;
    const TiffLayout layout{
        .width = kWidth, .height = kLength, .samples_per_pixel = 3, .x_resolution = 300, .y_resolution = 300};
    Bytes samples(static_cast<std::size_t>(3 * kWidth * kLength));
    // The pattern repeats after 1280 bytes, which does not divide the 6000 bytes of a row, so
    // neighbouring rows differ and a shifted row is noticed.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 7 / 5);
    std::string first;
    // The first page replaces a larger file, of which nothing may stay.
    folder.write("page.tif", std::string(12'000'000, 'x'));
    for (const TiffSync sync : {TiffSync::Cached, TiffSync::OnDisk})
        for (const std::size_t piece : {std::size_t{3 * kWidth}, std::size_t{100'000}, samples.size()}) {
            const std::filesystem::path path = folder.path() / "page.tif";
            TiffStripWriter writer(path, layout, {}, sync);
            for (std::size_t at = 0, number = 0; at < samples.size(); at += piece, ++number) {
                const ByteView part = ByteView(samples).subspan(at, std::min(piece, samples.size() - at));
                // Every third piece the caller puts into the file itself.
                if (number % 3 == 1)
                    writer.write_in_place(part.size(),
                                          [&](int file, std::uint64_t offset) { write_at(file, offset, part); });
                else
                    writer.write(part);
            }
            writer.finish();
            const std::string file = read_file(path);
            // The first of the six files is checked through libtiff; the others only have to equal
            // it byte for byte.
            if (first.empty()) {
                first = file;
                const ReadBack page = read_back(path);
                ASSERT_EQ(page.rows.size(), static_cast<std::size_t>(kLength));
                EXPECT_EQ(page.rows[kLength - 1], Bytes(samples.end() - 3 * kWidth, samples.end()));
            }
            EXPECT_EQ(file, first) << "pieces of " << piece;
        }
}

TEST(PaperPage, PlacesRowsWithinTheMarginsAndCutsThemAtTheEdge)
{
    const test::TempDir folder;
    const GatewayRasterHeader header{.rows = 4,
                                     .columns = 3,
                                     .x_offset = 1,
                                     .y_offset = 0,
                                     .x_resolution = 100,
                                     .y_resolution = 100,
                                     .samples_per_pixel = 1,
                                     .bytes_per_sample = 1};
    {
        // Margin and offset add up: the raster starts in column 2 + 1 = 3 and row 1 + 0 = 1. Of
        // its three columns only two fit on a width of 5, so the third is cut off.
        PaperPageTiff page(folder / "page.tif", header, {.width = 5, .length = 3, .left_margin = 2, .top_margin = 1});
        for (std::uint8_t row = 1; row <= 4; ++row)
            page.write_row(Bytes{row, row, row});
        page.finish();
    }
    const ReadBack page = read_back(folder / "page.tif");
    EXPECT_EQ(page.photometric, PHOTOMETRIC_MINISWHITE);
    EXPECT_EQ(page.samples, 1);
    EXPECT_EQ(page.width, 5u);
    // Four rows from the second row down need five, more than the paper's three.
    ASSERT_EQ(page.length, 5u);
    // Nothing was written to the row above the raster. It is filled with 0, which is white in this
    // photometric.
    EXPECT_EQ(page.rows[0], (Bytes{0, 0, 0, 0, 0}));
    EXPECT_EQ(page.rows[1], (Bytes{0, 0, 0, 1, 1}));
    EXPECT_EQ(page.rows[4], (Bytes{0, 0, 0, 4, 4}));
}

TEST(PaperPage, KeepsOneTripleOfEachSelectedPixelAsSixteenBitRgb)
{
    const test::TempDir folder;
    const GatewayRasterHeader header{.rows = 1,
                                     .columns = 2,
                                     .x_resolution = 300,
                                     .y_resolution = 300,
                                     .samples_per_pixel = 7,
                                     .bytes_per_sample = 2};
    ByteWriter row(std::endian::little);
    // A pixel is a selector followed by two triples. Selector 0 keeps the first, here 1 2 3, and
    // 0xFFFF in the next pixel keeps the second, 4 5 6.
    row.u16(0).u16(1).u16(2).u16(3).u16(4).u16(5).u16(6);
    row.u16(0xFFFF).u16(1).u16(2).u16(3).u16(4).u16(5).u16(6);
    {
        PaperPageTiff page(folder / "page.tif", header, {.width = 3, .length = 1});
        page.write_row(row.data());
        page.finish();
    }
    const ReadBack page = read_back(folder / "page.tif");
    EXPECT_EQ(page.photometric, PHOTOMETRIC_RGB);
    EXPECT_EQ(page.samples, 3);
    EXPECT_EQ(page.bits, 16);
    ByteWriter expected(std::endian::little);
    // The paper is one pixel wider than the raster, and the rest is filled with white, which for
    // RGB is the highest value and not 0.
    expected.u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(0xFFFF).u16(0xFFFF).u16(0xFFFF);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0], expected.data());
}

TEST(PaperPage, RefusesSamplesThatItCannotWrite)
{
    const test::TempDir folder;
    // Seven samples are accepted with two bytes each, as above, but not with one. The refusal
    // comes from the constructor and must not leave a file behind.
    for (const int samples : {2, 5, 7}) {
        const GatewayRasterHeader header{.rows = 1,
                                         .columns = 1,
                                         .x_resolution = 300,
                                         .y_resolution = 300,
                                         .samples_per_pixel = samples,
                                         .bytes_per_sample = 1};
        EXPECT_THROW(PaperPageTiff(folder / "page.tif", header, {.width = 1, .length = 1}), TiffError) << samples;
        EXPECT_FALSE(std::filesystem::exists(folder / "page.tif"));
    }
}

} // namespace
} // namespace ov
