/*
 * Writes small TIFF pictures with libtiff into a temporary folder and reads them back through
 * KTIFFReader, so that the expected samples can be worked out from row and position. The reader is
 * used in a fixed order: ReadHeader, whose result tells whether the layout is taken, then the
 * layout queries, then ReadScanline for the delivered rows. The tests cover the choice of layouts,
 * the turning of gray into ink in both byte orders, and the thinning out of tall pictures.
 */
#include "import/core/tiff_strip_reader.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <tiffio.h>

namespace ov::app {
namespace {

struct Layout {
    std::uint16_t photometric;
    std::uint16_t samples;
    std::uint16_t bits;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
};

/// A picture of `rows` × 3 pixels whose samples count up from 0, written by libtiff in the given byte order.
std::filesystem::path write(const test::TempDir& folder, const std::string& name, Layout layout, int rows,
                            bool big_endian = false, std::uint16_t compression = COMPRESSION_NONE)
{
    const auto path = folder / name;
    // The mode letter fixes the byte order of the file whatever the host's is. Samples are handed
    // to libtiff in host order, and it swaps them where the two differ.
    TIFF* tiff = TIFFOpen(path.c_str(), big_endian ? "wb" : "wl");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 3u);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(rows));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, layout.planar);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16u);
    // RGB accounts for three samples only, so the fourth has to be declared, here as alpha that is
    // not multiplied into the colours.
    if (layout.photometric == PHOTOMETRIC_RGB && layout.samples == 4) {
        const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    const int planes = layout.planar == PLANARCONFIG_SEPARATE ? layout.samples : 1;
    // The line size follows from the tags, so it is asked for after they are set. With separate
    // planes a line holds one plane only, which is why the loop below writes all rows once per
    // plane.
    std::vector<std::uint8_t> line(TIFFScanlineSize(tiff));
    for (int plane = 0; plane < planes; ++plane)
        for (int row = 0; row < rows; ++row) {
            // The index counts bytes, not samples. In 16 bits all samples of a row are equal,
            // 0x1234 in row 0 and 0x1235 in row 1; in 8 bits the low byte of row + i is kept, so
            // row 300 starts with 44.
            for (std::size_t i = 0; i < line.size(); i += std::max(layout.bits / 8, 1)) {
                const std::uint16_t value = layout.bits == 16 ? std::uint16_t(0x1234 + row) : std::uint16_t(row + i);
                std::memcpy(&line[i], &value, std::max(layout.bits / 8, 1));
            }
            TIFFWriteScanline(tiff, line.data(), std::uint32_t(row), std::uint16_t(plane));
        }
    // Closing writes the directory, without which a reader could not open the file.
    TIFFClose(tiff);
    return path;
}

TEST(TiffStripReader, ChoosesALayoutOrRefuses)
{
    const test::TempDir folder;
    const struct {
        Layout layout;
        int result;
        int samples;
        int bytes;
    } cases[] = {
        {{PHOTOMETRIC_RGB, 3, 8}, 0, 3, 1},         {{PHOTOMETRIC_RGB, 4, 8}, 0, 3, 1},
        {{PHOTOMETRIC_RGB, 3, 16}, 0, 3, 2},        {{PHOTOMETRIC_MINISBLACK, 1, 16}, 0, 1, 2},
        {{PHOTOMETRIC_SEPARATED, 4, 8}, 0, 4, 1},   {{PHOTOMETRIC_MINISBLACK, 2, 8}, -1, 0, 0},
        {{PHOTOMETRIC_MINISWHITE, 1, 1}, -1, 0, 0}, {{PHOTOMETRIC_RGB, 3, 8, PLANARCONFIG_SEPARATE}, -1, 0, 0},
        {{PHOTOMETRIC_CIELAB, 3, 8}, -2, 3, 1},
    };
    int index = 0;
    for (const auto& [layout, result, samples, bytes] : cases) {
        // The index goes up while the file is named, so a failure message with 1 belongs to 0.tif.
        KTIFFReader reader(write(folder, std::to_string(index++) + ".tif", layout, 4));
        EXPECT_EQ(reader.ReadHeader(), result) << index;
        // Only -1 means that there is no layout to ask for. CIELAB gives -2 and still reports its
        // three samples of one byte.
        if (result != -1) {
            EXPECT_EQ(reader.SamplesPerPixel(), samples) << index;
            EXPECT_EQ(reader.BytesPerSample(), bytes) << index;
        }
    }
    EXPECT_EQ(KTIFFReader(folder / "none.tif").ReadHeader(), -1);

    // Only an interpretation outside the known ones is worth a word.
    testing::internal::CaptureStderr();
    EXPECT_EQ(KTIFFReader(write(folder, "icclab.tif", {PHOTOMETRIC_ICCLAB, 3, 8}, 4)).ReadHeader(), -1);
    EXPECT_EQ(KTIFFReader(write(folder, "bits.tif", {PHOTOMETRIC_MINISWHITE, 1, 1}, 4)).ReadHeader(), -1);
    // The output is compared whole, so it also proves that the one-bit picture was refused without
    // a message.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalide photometric value\n");
}

TEST(TiffStripReader, GrayComesAsInkInBothByteOrders)
{
    const test::TempDir folder;
    for (const bool big_endian : {false, true}) {
        KTIFFReader black_zero(write(folder, "b.tif", {PHOTOMETRIC_MINISBLACK, 1, 16}, 2, big_endian));
        ASSERT_EQ(black_zero.ReadHeader(), 0);
        EXPECT_EQ(black_zero.bigEndian(), big_endian);
        EXPECT_TRUE(black_zero.IsInvertedGray());
        std::array<std::uint16_t, 3> row = {};
        black_zero.ReadScanline(writable_bytes_of(row));
        // Where zero is black the reader turns the value round: 65535 - 4660 = 60875. The file's
        // byte order must already be undone by then, or the result would differ between the two
        // rounds.
        EXPECT_EQ(row[0], 65535 - 0x1234) << big_endian;

        KTIFFReader white_zero(write(folder, "w.tif", {PHOTOMETRIC_MINISWHITE, 1, 16}, 2, big_endian));
        ASSERT_EQ(white_zero.ReadHeader(), 0);
        white_zero.ReadScanline(writable_bytes_of(row));
        EXPECT_EQ(row[2], 0x1234) << big_endian;
    }
}

TEST(TiffStripReader, TallPicturesSkipRowsAndStopAtTheEnd)
{
    const test::TempDir folder;
    // Thinning sets in between 511 and 512 rows. A step of 0 means that each row is delivered.
    for (const auto& [height, step] : {std::pair{1000, 7}, {512, 4}, {511, 0}}) {
        for (const std::uint16_t compression : {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_PACKBITS}) {
            KTIFFReader reader(write(folder, "tall.tif", {PHOTOMETRIC_MINISWHITE, 1, 8}, height, false, compression));
            ASSERT_EQ(reader.ReadHeader(), 0);
            EXPECT_EQ(reader.rowStep(), step);
            std::uint8_t row[3] = {};
            std::vector<int> firsts;
            for (int delivered = 0; delivered < reader.deliveredRows(); ++delivered) {
                reader.ReadScanline(row);
                firsts.push_back(row[0]);
            }
            // An incomplete last group is dropped: 1000 / 7 gives 142 rows, and the 6 rows left
            // over are not delivered.
            EXPECT_EQ(firsts.size(), std::size_t(step ? height / step : height));
            // Uncompressed rows are reached directly and the first of each group delivered; compressed ones are
            // decoded in order and the last delivered.
            const int group = std::max(step, 1);
            // For 1000 rows in groups of 7 the second delivered row is row 7 when uncompressed and
            // row 13 when compressed. The last is row 987 or 993, stored as 219 or 225 in a byte.
            const int offset = compression == COMPRESSION_NONE ? 0 : group - 1;
            EXPECT_EQ(firsts[1], (group + offset) % 256) << compression;
            EXPECT_EQ(firsts.back(), (int(firsts.size() - 1) * group + offset) % 256) << compression;
            // All 511 rows have been read here, so one more read has nothing to deliver and must
            // leave the buffer as it was.
            if (step == 0) {
                row[0] = 77;
                reader.ReadScanline(row);
                EXPECT_EQ(row[0], 77);
            }
        }
    }
}

} // namespace
} // namespace ov::app
