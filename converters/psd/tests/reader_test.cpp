// What only previews ask of the reader; the converter's tests cover the rest.
#include "converters/psd/reader.h"
#include "platform/files.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

namespace ov::converters {
namespace {

// Builds a 28-byte thumbnail header, six 32-bit fields and two 16-bit ones, followed by the
// pixels. The height is fixed at 2, and the two size fields after the stride stay 0, so decoding
// has to do without them.
Bytes thumbnail_resource(std::uint32_t format, std::uint32_t width, std::uint32_t stride, const Bytes& pixels)
{
    ByteWriter out(std::endian::big);
    out.u32(format).u32(width).u32(2).u32(stride).u32(0).u32(0).u16(24).u16(1).bytes(pixels);
    return out.take();
}

/// Two by two pixels of one colour.
Bytes jpeg_of(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    Bytes code(4096), row{red, green, blue, red, green, blue};
    unsigned char* start = code.data();
    unsigned long size = code.size();
    // The 2 by 2 picture fits the 4096 bytes. This matters because libjpeg moves to a buffer of
    // its own when the given one is full, and code would then not hold the result.
    jpeg_mem_dest(&jpeg, &start, &size);
    jpeg.image_width = jpeg.image_height = 2;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    JSAMPROW rows[] = {row.data(), row.data()};
    jpeg_write_scanlines(&jpeg, rows, 2);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_finish_compress has stored the real length in size, so the unused tail goes.
    code.resize(size);
    return code;
}

/// One 16-bit gray pixel, with a thumbnail and a layer of two pixels whose transparency is 0x12FF, 0x3400.
Fd document_with(const Bytes& thumbnail)
{
    const std::uint32_t padded = (thumbnail.size() + 1) / 2 * 2;
    ByteWriter out(std::endian::big);
    out.bytes("8BPS").u16(1).zeros(6).u16(1).u32(1).u32(1).u16(16).u16(1).u32(0);
    // The 12 bytes are signature 4, id 2, empty name 2 and length 4. The length field holds the
    // padded size, so 11 bytes are announced as 12.
    out.u32(12 + padded).bytes("8BIM").u16(1036).u16(0).u32(padded).bytes(thumbnail).zeros(thumbnail.size() % 2);
    // The layer information takes 48 bytes: 42 here and 6 of channel data below. The section's 52
    // adds the 4 bytes of its length field. The layer spans columns -1 to 1, so it begins outside
    // the one-pixel picture.
    out.u32(52).u32(48).u16(1).i32(0).i32(-1).i32(1).i32(1).u16(1).i16(-1).u32(6).bytes("8BIMnorm").zeros(8);
    out.u16(0).u16(0x12FF).u16(0x3400);
    out.u16(0).u16(0);
    Fd file = open_work_file(std::filesystem::temp_directory_path());
    write_all(file.get(), out.data());
    return file;
}

std::optional<PsdThumbnail> thumbnail_in(const Bytes& resource)
{
    // The temporary descriptor lives until the end of the full expression, so it still exists
    // while ReadThumbnail runs.
    return CPSDReaderModule::Open(document_with(resource).get(), false).ReadThumbnail();
}

TEST(PsdReader, DecodesBothKindsOfThumbnail)
{
    // With a stride of 4 and one pixel a row, the fourth byte of each row is padding and must
    // vanish.
    EXPECT_EQ(thumbnail_in(thumbnail_resource(0, 1, 4, {1, 2, 3, 0, 4, 5, 6, 0})).value().rgb,
              Bytes({1, 2, 3, 4, 5, 6}));
    const Bytes rgb = thumbnail_in(thumbnail_resource(1, 2, 8, jpeg_of(200, 100, 20))).value().rgb;
    ASSERT_EQ(rgb.size(), 12u);
    // JPEG loses precision, hence the tolerance. Bytes 9 and 11 are red and blue of the last
    // pixel, which would show swapped channels.
    EXPECT_NEAR(rgb[9], 200, 3);
    EXPECT_NEAR(rgb[11], 20, 3);
}

TEST(PsdReader, ThumbnailThatBeliesItsHeaderIsNone)
{
    // In order: 8 bytes where two rows of 8 are needed, a stride below the 6 bytes of a row, a
    // width whose byte count passes 32 bits, data that is no JPEG, a JPEG wider than its header
    // says, and fewer bytes than a header.
    for (const Bytes& resource :
         {thumbnail_resource(0, 2, 8, Bytes(8)), thumbnail_resource(0, 2, 2, Bytes(16)),
          thumbnail_resource(0, 0x7FFFFFFF, 4, Bytes(8)), thumbnail_resource(1, 2, 8, Bytes(40)),
          thumbnail_resource(1, 1, 4, jpeg_of(0, 0, 0)), Bytes(10)})
        EXPECT_FALSE(thumbnail_in(resource));
}

TEST(PsdReader, TransparencyComesAsBytesAndRulesOutTheThumbnail)
{
    // This thumbnail is well formed, so its absence at the end comes from the transparency.
    const Fd file = document_with(thumbnail_resource(0, 1, 4, Bytes(8)));
    CPSDReaderModule reader = CPSDReaderModule::Open(file.get(), true);
    Bytes row(reader.transparency_bounds().value().width());
    reader.ReadTransparencyRow(row, 0);
    // The high byte is kept without rounding: 0x12FF gives 0x12, not 0x13.
    EXPECT_EQ(row, Bytes({0x12, 0x34}));
    EXPECT_FALSE(reader.ReadThumbnail());
}

} // namespace
} // namespace ov::converters
