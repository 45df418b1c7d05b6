/*
 * Checks a binary tag whose directory lists numbered items with a count and an offset each. One
 * tag is laid out by hand, then read, damaged and cut short; others come from QmdtWriter and are
 * read back. Refusals are told apart by the code in the thrown QmdtError.
 */
#include "formats/ink_data.h"

#include <gmock/gmock.h>

namespace ov {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::uint16_t>;

/// Items 17 (1.5, -0.5) and 18 (7), with the directory before the values.
Bytes sample_tag()
{
    // Offsets count from the tag's first byte: the directory starts at 28 with its item count, two
    // entries of 12 bytes follow from 30, and so the values begin at 30 + 24 = 54.
    ByteWriter out(std::endian::big);
    out.bytes("data").zeros(20).u32(28).u16(2);
    out.u16(17).u16(9).u32(2).u32(54);
    out.u16(18).u16(9).u32(1).u32(62);
    out.u32(0x00018000).u32(0xFFFF8000).u32(7);
    return out.take();
}

template <class Action>
int code_of(Action action)
{
    try {
        action();
    } catch (const QmdtError& error) {
        return error.code();
    }
    return 0;
}

TEST(InkData, ReadsItemsByNumber)
{
    const QmdtTable table(sample_tag());
    EXPECT_THAT(table.get_qmdt_fixed16s(2), ElementsAre(1.5, -0.5));
    EXPECT_THAT(table.get_qmdt_fixed16s(1), ElementsAre(1.5));
    EXPECT_THAT(table.get_qmdt_uint32s(1), ElementsAre(7));
    EXPECT_EQ(code_of([&] { table.get_qmdt_uint32s(5); }), 604);
    EXPECT_EQ(code_of([&] { table.get_qmdt_curve(17); }), 604);
    EXPECT_EQ(code_of([&] { table.get_qmdt_grid(); }), 619);
}

TEST(InkData, RefusesWhatReachesOutsideTheTag)
{
    // The type, the directory's offset, the item count, and an item's count and offset.
    for (const std::size_t damaged : {0, 24, 28, 46, 49, 50, 53}) {
        Bytes tag = sample_tag();
        tag[damaged] = 0xFF;
        EXPECT_EQ(code_of([&] { QmdtTable(tag).get_qmdt_uint32s(1); }), 604) << damaged;
    }
    const Bytes tag = sample_tag();
    // Item 18's value fills the last four bytes, 62 to 65, so even a cut to 65 bytes has to be
    // refused.
    for (std::size_t size = 0; size < tag.size(); ++size)
        EXPECT_EQ(code_of([&] { QmdtTable(ByteView(tag).first(size)).get_qmdt_uint32s(1); }), 604) << size;
}

TEST(InkData, ReadsWhatItWrote)
{
    const Words nodes(2 * 2 * 2 * 3, 500);
    // Two items carry the number 3; the curve read below must come from the first one.
    const QmdtTable table(
        QmdtWriter().grid(2, nodes).u16s(3, Words(256, 9)).u16s(3, Words{1}).fixed16s(std::array{-2.25f}).tag());
    const QmdtGrid grid = table.get_qmdt_grid();
    EXPECT_EQ(grid.points, 2);
    EXPECT_EQ(grid.channels, 3);
    EXPECT_EQ(grid.values, nodes);
    EXPECT_THAT(table.get_qmdt_curve(3), testing::Each(9));
    EXPECT_THAT(table.get_qmdt_fixed16s(1), ElementsAre(-2.25));
}

TEST(InkData, RefusesAGridWithoutAWholeChannel)
{
    // Three points on three axes need 27 values for one channel, one more than the 26 given; 65535
    // cubed does not fit in 32 bits.
    for (const int points : {0, 3, 65535})
        EXPECT_EQ(code_of([&] { QmdtTable(QmdtWriter().grid(points, Words(26)).tag()).get_qmdt_grid(); }), 604);
}

} // namespace
} // namespace ov
