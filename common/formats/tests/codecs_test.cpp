/*
 * Tests the byte reader, the PackBits row coder, the text helpers and the converter stream. Packed
 * rows are checked against fixed packets, against a slow byte-by-byte model, and by unpacking them
 * again. The stream tests send their output through a pipe and look at single bytes as well as at
 * what the reader returns, since a writer and reader that share a mistake would still agree.
 */
#include "formats/byte_io.h"
#include "formats/converter_stream.h"
#include "formats/packbits.h"
#include "formats/text.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <random>

namespace ov {
namespace {

using testing::ElementsAre;

Bytes packed(const Bytes& row)
{
    // Room for the worst case comes first; pack_row then tells how many bytes it used.
    Bytes out(packed_size_limit(row.size()));
    out.resize(pack_row(out, row));
    return out;
}

template <class Write>
Bytes written_by(Write write)
{
    Pipe pipe = make_pipe();
    OutputStream out(pipe.write_end.get());
    write(out);
    out.flush();
    // The reader sees the end only once the write end is closed. Nothing is read before that, so
    // the output must fit into what the pipe can hold.
    pipe.write_end.close();
    const std::string text = InputStream(pipe.read_end.get()).read_to_end();
    return {text.begin(), text.end()};
}

TEST(ByteReader, ReadsBothOrdersAndRefusesWhatIsNotThere)
{
    const Bytes bytes{1, 2, 3, 4, 'a', 0, 'b'};
    EXPECT_EQ(ByteReader(bytes, std::endian::little).u32(), 0x04030201u);
    ByteReader in(bytes, std::endian::big);
    EXPECT_THAT(in.array<std::uint16_t>(2), ElementsAre(0x0102, 0x0304));
    // Three bytes are left here. The refused reads must not move the position, as the last check
    // still finds "a" at byte 4.
    EXPECT_THROW(in.u32(), StreamError);
    // 2^62 items of four bytes come to 2^64, which wraps to 0, so a plain product would pass the
    // size check.
    EXPECT_THROW(in.array<std::uint32_t>(1ull << 62), StreamError);
    // Offset plus length wraps to 1 here, which would look as if it were inside.
    EXPECT_THROW(in.slice(2, ~0ull), StreamError);
    EXPECT_THROW(in.seek(8), StreamError);
    // Takes three bytes, but the text ends at the zero among them.
    EXPECT_EQ(in.text(3), "a");
}

TEST(PackBits, ChoosesThePacketsThatPrintersAreSent)
{
    // A first byte n up to 127 means n + 1 literal bytes; one above 128 means 257 - n repeats. So
    // 130 sevens are 0x81 (128 times) and 0xFF (twice), while 129 leave a single literal. A pair
    // is repeated only where a packet starts and a further byte follows; inside a literal it
    // stays.
    const std::pair<Bytes, Bytes> cases[] = {
        {Bytes(130, 7), {0x81, 7, 0xFF, 7}},
        {Bytes(129, 7), {0x81, 7, 0, 7}},
        {{7, 7}, {1, 7, 7}},
        {{7, 7, 1}, {0xFF, 7, 0, 1}},
        {{1, 7, 7, 2}, {3, 1, 7, 7, 2}},
        {{1, 7, 7, 7, 2, 2}, {0, 1, 0xFE, 7, 1, 2, 2}},
    };
    for (const auto& [row, expected] : cases)
        EXPECT_EQ(packed(row), expected);
}

/// The choice of packets, byte by byte: a repeat packet for three equal bytes, or for two where a literal packet would
/// start, and else literal packets.
Bytes packed_plainly(const Bytes& row)
{
    Bytes out;
    const std::size_t size = row.size();
    const auto equal_at = [&](std::size_t at, std::size_t count) {
        return size - at >= count &&
               std::all_of(&row[at], &row[at] + count, [&](auto byte) { return byte == row[at]; });
    };
    for (std::size_t at = 0; at < size;) {
        std::size_t run = at;
        // A pair that starts here, with at least three bytes left, skips the literal part.
        // Otherwise the literal runs up to the next three equal bytes or the row's end.
        if (!(size - at >= 3 && equal_at(at, 2)))
            while (run < size && !equal_at(run, 3))
                ++run;
        // A packet holds at most 128 bytes: 300 literals go out as 128, 128 and 44.
        for (; at < run; at += std::min<std::size_t>(run - at, 128)) {
            out.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(run - at, 128) - 1));
            out.insert(out.end(), &row[at], &row[at] + std::min<std::size_t>(run - at, 128));
        }
        std::size_t end = at;
        while (end < size && row[end] == row[at])
            ++end;
        // A single byte left over from a long run is not repeated; the outer loop takes it up as
        // the start of a literal.
        for (; end - at >= 2; at += std::min<std::size_t>(end - at, 128))
            out.insert(out.end(), {static_cast<std::uint8_t>(257 - std::min<std::size_t>(end - at, 128)), row[at]});
    }
    return out;
}

TEST(PackBits, ChoosesTheSamePacketsInRowsOfEveryLength)
{
    // Rows of three values, as screened rows are, and of runs that cross the eight-byte steps of the search.
    std::mt19937 random(2);
    // Each length up to 80, then steps of 97.
    for (std::size_t size = 0; size < 3000; size += size < 80 ? 1 : 97) {
        for (int round = 0; round < 20; ++round) {
            Bytes row(size);
            // Gives 1, 4, 7 or 10: a new value is drawn at one byte in so many, so runs grow
            // longer with it.
            const unsigned change_in = 1 + round % 4 * 3;
            std::uint8_t value = 0;
            for (std::uint8_t& byte : row)
                byte = value = random() % change_in == 0 ? random() % 3 : value;
            ASSERT_EQ(packed(row), packed_plainly(row)) << size << " bytes, round " << round;
        }
    }
}

TEST(PackBits, RestoresAnyRowAndRefusesAShortOne)
{
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        Bytes row(1 + random() % 700);
        // Ranges from 1 (drawn anew at each byte) to 157 (long runs).
        const unsigned change_in = 1 + round % 5 * (round % 40);
        std::uint8_t value = 0;
        for (std::uint8_t& byte : row)
            byte = value = random() % change_in == 0 ? random() % (round % 2 ? 3 : 256) : value;
        const Bytes code = packed(row);
        Bytes back(row.size());
        ASSERT_EQ(unpack_row(back, code), code.size());
        ASSERT_EQ(back, row);
        // Even when just the last code byte is missing, the row must be refused and not left
        // partly filled without notice.
        ASSERT_THROW(unpack_row(back, ByteView(code).first(code.size() - 1)), StreamError);
    }
}

TEST(Text, SplitsLinesAndReadsOnlyRealNumbers)
{
    EXPECT_THAT(split_lines("a\r\n\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(split_words(" a\tbc \n"), ElementsAre("a", "bc"));
    EXPECT_EQ(leading_number<double>(" +11. inch"), 11.0);
    EXPECT_EQ(leading_number<int>("-12.7"), -12);
    for (const char* text : {"", "x", "nan", "inf", "1e999", "1,5", "+-1"})
        EXPECT_EQ(parse_number<double>(text), std::nullopt) << text;
    // 2^32 does not fit an int, and must not wrap to 0.
    EXPECT_EQ(parse_number<int>("4294967296"), std::nullopt);
}

TEST(ConverterStream, HeaderIsBigEndianAndBlocksAreLittleEndian)
{
    ConverterRasterHeader header{.rows = 258, .columns = 3, .samples_per_pixel = 4, .alpha = true, .width_in = 1};
    const CutPathBlock paths{{"ab", {{false, std::vector<float>(8, 0.5f)}}}};
    const Bytes bytes = written_by([&](OutputStream& out) {
        write_converter_header(out, header);
        write_cut_paths(out, paths);
    });
    // The header takes 48 bytes; the cut paths follow, with the two letters of the name and eight
    // floats of four bytes.
    ASSERT_EQ(bytes.size(), 48u + 4 + 4 + 2 + 4 + 4 + 32);
    EXPECT_THAT(Bytes(&bytes[0], &bytes[4]), ElementsAre(0, 0, 1, 2));
    // 1.0f, the width, with its high byte first.
    EXPECT_THAT(Bytes(&bytes[40], &bytes[44]), ElementsAre(0x3F, 0x80, 0, 0));
    // This is -8 with its low byte first, for the eight floats of the path.
    EXPECT_THAT(Bytes(&bytes[62], &bytes[66]), ElementsAre(0xF8, 0xFF, 0xFF, 0xFF));

    InputStream in(bytes);
    // The writer was given no sample size, and the reader reports one byte.
    header.bytes_per_sample = 1;
    EXPECT_EQ(read_converter_header(in), header);
    EXPECT_EQ(read_cut_paths(in), paths);
}

TEST(ConverterStream, FailureAndNonsenseAreRefused)
{
    for (const ConverterRasterHeader& header : {ConverterRasterHeader::failure(),
                                                {.samples_per_pixel = 3, .bytes_per_sample = 4},
                                                {.samples_per_pixel = 1, .alpha = true},
                                                {.samples_per_pixel = 3, .data_columns = -5}}) {
        InputStream in(written_by([&](OutputStream& out) { write_converter_header(out, header); }));
        EXPECT_THROW(read_converter_header(in), StreamError);
    }
}

} // namespace
} // namespace ov
