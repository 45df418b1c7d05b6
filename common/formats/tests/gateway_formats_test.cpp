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
    for (const std::uint32_t pixel_type : {0x1u, 0x101u, 0x201u, 0x301u}) {
        const GatewayRasterHeader header{2, 1, -3, 4, 360, 720, pixel_type, 3, 2};
        const Fd file = open_file(folder / "stream", Open::Truncate);
        OutputStream out(file.get());
        write_gateway_header(out, header, bytes_of(std::string("block")));
        out.write("rows");
        out.flush();

        const std::string content = read_file(folder / "stream");
        EXPECT_EQ(content.substr(28, 4), std::string("\3\2\0\0", 4));
        InputStream in(Bytes(content.begin(), content.end()));
        EXPECT_EQ(read_gateway_header(in), header);
        EXPECT_EQ(in.read_to_end(), "rows");
    }
}

TEST(QueryReply, SurvivesItsRecordAndBoundsTheCounts)
{
    const PrinterQueryReply reply{0, 1, 2, -3, 4, 5, 6, 7, 8, 9, {{"A4", 8.3f, 11.7f}}, {"Best", "Fine"}, {360}};
    Bytes bytes = encode_query_reply(reply);
    ASSERT_EQ(bytes.size(), 500u);
    EXPECT_EQ(decode_query_reply(bytes), reply);

    bytes[40] = bytes[44] = bytes[452] = 200;
    const PrinterQueryReply bounded = decode_query_reply(bytes);
    EXPECT_EQ(bounded.page_sizes.size() + bounded.qualities.size() + bounded.resolutions.size(), 10u + 17 + 11);
    bytes.pop_back();
    EXPECT_THROW(decode_query_reply(bytes), StreamError);
}

TEST(DescriptionBlock, TheSizeWordCountsAsTheKindDemands)
{
    for (const auto& [kind, size] : {std::pair{7u, 1008u}, {8, 1008}, {9, 1000}, {10, 1000}, {664, 1008}}) {
        const DescriptionBlock block{static_cast<DescriptionKind>(kind), Bytes(1000, 'x')};
        const Bytes bytes = encode_description_block(block);
        EXPECT_EQ(ByteReader(bytes, std::endian::little).u32(), size);
        InputStream in(bytes);
        EXPECT_EQ(read_description_block(in), block);
    }
    InputStream unknown(Bytes{8, 0, 0, 0, 77, 0, 0, 0});
    EXPECT_FALSE(read_description_block(unknown));
    InputStream undersized(Bytes{4, 0, 0, 0, 6, 0, 0, 0});
    EXPECT_THROW(read_description_block(undersized), StreamError);
}

TEST(PrinterDescription, EachKindCarriesItsListsBehindItsOwnHead)
{
    for (const auto& [kind, lists_offset] : {std::pair{2u, 100u}, {5, 120}, {6, 128}, {664, 168}}) {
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
        EXPECT_EQ(ByteReader(block.body, std::endian::little).slice(lists_offset - 8, 4).f32(), 180);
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

} // namespace
} // namespace ov
