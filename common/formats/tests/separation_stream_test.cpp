#include "formats/byte_io.h"
#include "formats/separation_stream.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

using testing::ElementsAre;

/// A separated page of `columns` x `rows` with a profile of three bytes: twelve big-endian words, then the profile,
/// then the little-endian counts.
ByteWriter Header(int columns, int rows, std::vector<std::int32_t> counts)
{
    ByteWriter out(std::endian::big);
    // Rows, columns, colour samples (4: CMYK, not the planes), bytes, alpha, flags, unused, profile length.
    out.i32(rows).i32(columns).i32(4).i32(1).i32(0).u32(0).i32(0).i32(3);
    out.i32(rows).i32(columns).f32(columns / 72.0f).f32(rows / 72.0f);
    out.bytes(std::string_view("icc"));
    for (const std::int32_t count : counts)
        out.bytes(ByteWriter(std::endian::little).i32(count).data());
    return out;
}

SeparationStream Read(const Bytes& bytes, const SeparationReading& how = {})
{
    InputStream in(bytes);
    return read_separation_stream(in, how);
}

Bytes Report(std::string_view text)
{
    ByteWriter out(std::endian::little);
    out.i32(static_cast<std::int32_t>(text.size())).bytes(text);
    return out.take();
}

TEST(SeparationStream, ReadsEachRowOfEveryPlaneThenNamesAndReports)
{
    ByteWriter out = Header(3, 2, {2});
    // Row 0 of plane 0, row 0 of plane 1, row 1 of plane 0, row 1 of plane 1.
    out.bytes(Bytes{1, 2, 3}).bytes(Bytes{10, 20, 30}).bytes(Bytes{4, 5, 6}).bytes(Bytes{40, 50, 60});
    out.bytes(std::string_view("Cyan\nÉmail \"$(x)\n"));
    out.bytes(Report("<Inks/>")).bytes(Report("<Labs/>"));
    const SeparationStream stream = Read(out.data());
    EXPECT_EQ(stream.columns, 3);
    EXPECT_EQ(stream.rows, 2);
    EXPECT_EQ(stream.header.samples_per_pixel, 4) << "the header counts colour components, not planes";
    EXPECT_THAT(stream.planes, ElementsAre(Bytes{1, 2, 3, 4, 5, 6}, Bytes{10, 20, 30, 40, 50, 60}));
    EXPECT_THAT(stream.names, ElementsAre("Cyan", "Émail \"$(x)"));
    EXPECT_EQ(std::string(stream.ink_list.begin(), stream.ink_list.end()), "<Inks/>");
    EXPECT_EQ(std::string(stream.ink_colours.begin(), stream.ink_colours.end()), "<Labs/>");
}

TEST(SeparationStream, WithoutNamedPlanesASecondCountGivesThePagesOwn)
{
    // No planes named, a white underlay: the first count is 1, the page's three planes follow it.
    ByteWriter out = Header(1, 1, {1, 3});
    out.bytes(Bytes{7, 8, 9, 255});
    out.bytes(std::string_view("Cyan\nGold\nBlack\nWhiteUC\n"));
    const SeparationStream stream = Read(out.data(), {.named = false});
    EXPECT_EQ(stream.planes.size(), 4u);
    EXPECT_EQ(stream.names.back(), "WhiteUC");
    // Missing reports are empty.
    EXPECT_TRUE(stream.ink_list.empty());
    EXPECT_TRUE(stream.ink_colours.empty());
}

TEST(SeparationStream, AStreamThatEndsEarlyAnywhereFails)
{
    ByteWriter out = Header(2, 2, {1});
    out.bytes(Bytes{1, 2, 3, 4}).bytes(std::string_view("Gold\n")).bytes(Report("<Inks/>"));
    const Bytes whole = out.take();
    ASSERT_NO_THROW(Read(whole));
    // Every cut before the end of the names, the last one's line feed too, and one inside a report.
    for (std::size_t length : {std::size_t{0}, std::size_t{20}, std::size_t{48}, std::size_t{52}, std::size_t{55},
                               std::size_t{58}, std::size_t{59}, std::size_t{62}, std::size_t{63}, whole.size() - 1}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(Read(cut), StreamError) << length;
    }
    // A converter that failed writes nothing at all, or a header of -1 rows.
    ByteWriter failed(std::endian::big);
    failed.i32(-1).i32(-1).zeros(40);
    EXPECT_THROW(Read(failed.data()), StreamError);
}

TEST(SeparationStream, RefusesPlanesBeyondItsLimitBeforeReadingThem)
{
    // A header that claims 100000 x 100000 pixels and three planes, with no rows behind it.
    const Bytes claim = Header(100000, 100000, {3}).take();
    EXPECT_THROW(Read(claim, {.byte_limit = std::uint64_t{1} << 30}), SeparationTooLarge);
    EXPECT_THROW(Read(claim), StreamError) << "without a limit it ends where the rows do";
    EXPECT_THROW(Read(Header(1, 1, {1 << 30}).take()), StreamError) << "no count of planes";
    // No planes of a billion rows: nothing to read, at once.
    EXPECT_TRUE(Read(Header(1000, 1 << 30, {0}).take(), {.names = false}).planes.empty());
}

TEST(SeparationStream, KeepsNamesWithinTheirLength)
{
    ByteWriter out = Header(1, 1, {1});
    out.bytes(Bytes{0}).bytes(std::string(1500, 'x') + "\n");
    EXPECT_EQ(Read(out.data()).names[0], std::string(1023, 'x'));
}

} // namespace
} // namespace ov
