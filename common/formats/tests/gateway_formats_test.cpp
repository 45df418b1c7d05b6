/*
 * Tests the records that gateways exchange with their callers: the raster stream's header, the
 * query reply and the printer description. Most tests encode a value, check a few bytes at fixed
 * offsets, and decode it again, so that a layout changed alike on both sides is still noticed.
 * Others damage a count, a size or the end of a record and expect the reader to bound or refuse
 * it. Descriptions of the older kinds are laid out by hand.
 */
#include "formats/byte_io.h"
#include "formats/gateway_stream.h"
#include "formats/printer_description.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(GatewayStream, AnAnnouncedBlockIsNeverTakenForRows)
{
    const test::TempDir folder;
    // The block must be announced and skipped whatever bits the pixel type has.
    for (const std::uint32_t pixel_type : {0x1u, 0x101u, 0x201u, 0x301u}) {
        const GatewayRasterHeader header{2, 1, -3, 4, 360, 720, pixel_type, 3, 2};
        const Fd file = open_file(folder / "stream", Open::Truncate);
        OutputStream out(file.get());
        write_gateway_header(out, header, bytes_of(std::string("block")));
        out.write("rows");
        out.flush();

        const std::string content = read_file(folder / "stream");
        // The header's last two values, 3 and 2, share one word as its two low bytes.
        EXPECT_EQ(content.substr(28, 4), std::string("\3\2\0\0", 4));
        InputStream in(Bytes(content.begin(), content.end()));
        EXPECT_EQ(read_gateway_header(in), header);
        // The header's reader has to consume the block too, or "block" would come out before the
        // rows.
        EXPECT_EQ(in.read_to_end(), "rows");
    }
}

TEST(QueryReply, SurvivesItsRecordAndBoundsTheCounts)
{
    const PrinterQueryReply reply{0, 1, 2, -3, 4, 5, 6, 7, 8, 9, {{"A4", 8.3f, 11.7f}}, {"Best", "Fine"}, {360}};
    Bytes bytes = encode_query_reply(reply);
    ASSERT_EQ(bytes.size(), 500u);
    EXPECT_EQ(decode_query_reply(bytes), reply);

    // Each of these is the low byte of a list's count. A count of 200 is cut to what the record
    // has room for: 10 page sizes, 17 qualities and 11 resolutions.
    bytes[40] = bytes[44] = bytes[452] = 200;
    const PrinterQueryReply bounded = decode_query_reply(bytes);
    EXPECT_EQ(bounded.page_sizes.size() + bounded.qualities.size() + bounded.resolutions.size(), 10u + 17 + 11);
    // The record has a fixed size, so 499 bytes are refused.
    bytes.pop_back();
    EXPECT_THROW(decode_query_reply(bytes), StreamError);
}

TEST(DescriptionBlock, TheSizeWordCountsAsTheKindDemands)
{
    // For kinds 7, 8 and 664 the size word counts the eight bytes of size and kind as well, giving
    // 1008 for a body of 1000. For 9 and 10 it counts the body alone.
    for (const auto& [kind, size] : {std::pair{7u, 1008u}, {8, 1008}, {9, 1000}, {10, 1000}, {664, 1008}}) {
        const DescriptionBlock block{static_cast<DescriptionKind>(kind), Bytes(1000, 'x')};
        const Bytes bytes = encode_description_block(block);
        EXPECT_EQ(ByteReader(bytes, std::endian::little).u32(), size);
        InputStream in(bytes);
        EXPECT_EQ(read_description_block(in), block);
    }
    // A kind that is not known gives no block, and does not throw.
    InputStream unknown(Bytes{8, 0, 0, 0, 77, 0, 0, 0});
    EXPECT_FALSE(read_description_block(unknown));
    // A size of 4 is less than the size and kind words themselves take.
    InputStream undersized(Bytes{4, 0, 0, 0, 6, 0, 0, 0});
    EXPECT_THROW(read_description_block(undersized), StreamError);
}

TEST(PrinterDescription, EachKindCarriesItsListsBehindItsOwnHead)
{
    for (const auto& [kind, lists_offset] : {std::pair{2u, 100u}, {5, 120}, {6, 128}, {664, 168}}) {
        // The lists differ in what they hold, so one read in another's place shows up. The empty
        // ink name must come back as an entry of its own.
        PrinterDescription description{static_cast<DescriptionKind>(kind),
                                       1,
                                       2,
                                       3,
                                       4,
                                       360,
                                       6,
                                       {180},
                                       {7},
                                       {{"A4", 8, 11}},
                                       {"Best"},
                                       {"Dye", ""},
                                       {"ASF"},
                                       {1, 2, 3, 4},
                                       {{8, 9}}};
        DescriptionBlock block = encode_printer_description(description);
        // Offsets count from the start of the block, but the body starts after its first eight
        // bytes. The lists begin with the resolutions, here 180.
        EXPECT_EQ(ByteReader(block.body, std::endian::little).slice(lists_offset - 8, 4).f32(), 180);
        // The older kinds have no place for some fields, so these are cleared in the expected
        // value.
        if (kind < 6)
            description.paper_sources = {};
        if (kind == 2) {
            description.margins_in = {};
            description.borderless_widths = {};
            description.option_flags = 0;
        }
        EXPECT_EQ(decode_printer_description(block), description);
        block.body.pop_back();
        EXPECT_THROW(decode_printer_description(block), StreamError);
    }
}

TEST(PrinterDescription, ReadsTheOlderKindsAtTheirOwnOffsets)
{
    // Counts at 52 (kinds 1 and 4) or 60 (kind 3), lists from 88, 92 or 112, as the older gateways lay them out.
    const auto block = [](std::uint32_t kind, std::size_t counts, std::size_t lists, bool inks, bool sources,
                          bool values) {
        ByteWriter out(std::endian::little);
        out.zeros(counts - 8);
        // Counts of one resolution, one page size and two qualities, in the first, third and
        // fourth word. Those of inks and sources follow where the kind has them.
        out.u32(1).u32(0).u32(1).u32(2);
        if (inks)
            out.u32(1);
        if (sources)
            out.u32(2);
        // Fills up to where the lists start: for kind 1, 60 bytes are written and the lists start
        // at 80 in the body, so 20 zeros go between.
        out.zeros(lists - 8 - out.size()).f32(720);
        // Kind 4 has a value for each page between the resolutions and the page sizes.
        if (values)
            out.u32(99);
        // A page's width and height come first; its name follows with the other names, each ended
        // by a zero.
        out.f32(8.5f).f32(11).bytes("Letter").u8(0).bytes("Fine").u8(0).bytes("Draft").u8(0);
        if (inks)
            out.bytes("Photo").u8(0);
        if (sources)
            out.bytes("Roll").u8(0).bytes("Sheet").u8(0);
        return DescriptionBlock{static_cast<DescriptionKind>(kind), out.take()};
    };
    const PrinterDescription one = decode_printer_description(block(1, 52, 88, false, false, false));
    EXPECT_EQ(one.resolutions, std::vector<float>{720});
    EXPECT_EQ(one.page_sizes, (std::vector<PageSize>{{"Letter", 8.5f, 11}}));
    EXPECT_EQ(one.qualities, (std::vector<std::string>{"Fine", "Draft"}));
    const PrinterDescription three = decode_printer_description(block(3, 60, 112, true, true, false));
    EXPECT_EQ(three.ink_sets, std::vector<std::string>{"Photo"});
    EXPECT_EQ(three.paper_sources, (std::vector<std::string>{"Roll", "Sheet"}));
    const PrinterDescription four = decode_printer_description(block(4, 52, 92, false, false, true));
    EXPECT_EQ(four.page_values, std::vector<std::uint32_t>{99});
    EXPECT_EQ(four.qualities, one.qualities);
    // The older kinds can be written too, and lose nothing on the way.
    for (const PrinterDescription& description : {one, three, four})
        EXPECT_EQ(decode_printer_description(encode_printer_description(description)), description);

    DescriptionBlock huge = block(1, 52, 88, false, false, false);
    // Claims 255 qualities, far more names than the body holds.
    huge.body[52 - 8 + 12] = 0xFF; // the count of qualities
    EXPECT_THROW(decode_printer_description(huge), StreamError);
    DescriptionBlock long_name = block(1, 52, 88, false, false, false);
    // Goes past the resolution (4 bytes) and the page's two floats (8) to the start of "Letter",
    // which grows to 1030 characters. The lists are still complete, so it is the length of the
    // name that is refused.
    long_name.body.insert(long_name.body.begin() + 88 - 8 + 4 + 8, 1024, 'x');
    EXPECT_THROW(decode_printer_description(long_name), StreamError);
}

} // namespace
} // namespace ov
