/*
 * Runs the Exif reader on TIFF structures built in memory, in little and big endian order.
 * ExifBlock collects directories and works out where each will lie; camera_block uses it for a
 * main directory, an Exif sub-directory and a thumbnail directory. Offsets that point forward are
 * first written as zero and patched once the directories are in place, before bytes() produces the
 * block. The tests then ask for the colour space or the thumbnail, also with chains that loop and
 * blocks that are cut short.
 */
#include "import/core/exif_reader.h"

#include "formats/byte_io.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

// The TIFF codes for 16-bit and 32-bit values. The fixed underlying type matches the two bytes a
// type takes in an entry.
enum Type : std::uint16_t { kShort = 3, kLong = 4 };

struct TestEntry {
    std::uint16_t tag;
    Type type;
    std::uint32_t value;
};

/// Lays out a TIFF structure as an Exif block: directories one after another from offset 8, then extra bytes.
class ExifBlock {
public:
    explicit ExifBlock(std::endian order) : order_(order) {}

    /// Adds a directory and returns its offset; `next` is the offset of the following one, 0 for none.
    std::uint32_t directory(std::vector<TestEntry> entries, std::uint32_t next = 0)
    {
        directories_.push_back({std::move(entries), next});
        // Directories added later do not move this one, since only those before it count towards
        // its offset.
        return offset_of(directories_.size() - 1);
    }
    // A directory takes 2 bytes for its count, 12 per entry and 4 for the next offset. With 2, 1
    // and 3 entries, as in camera_block, the directories start at 8, 38 and 56, and the index
    // after the last gives the end, 98.
    std::uint32_t offset_of(std::size_t index) const
    {
        std::uint32_t offset = 8;
        for (std::size_t i = 0; i < index; ++i)
            offset += 2 + 12 * directories_[i].entries.size() + 4;
        return offset;
    }
    std::uint32_t end() const { return offset_of(directories_.size()); }
    /// Offsets are known once the directories are laid out.
    void set_next(std::size_t index, std::uint32_t next) { directories_[index].next = next; }
    void set_value(std::size_t index, std::size_t entry, std::uint32_t value)
    {
        directories_[index].entries[entry].value = value;
    }

    Bytes bytes(const Bytes& tail = {}) const
    {
        ByteWriter out(order_);
        // The header is 8 bytes long: the order mark, the number 42 and the offset of the first
        // directory, which follows at once.
        out.bytes(order_ == std::endian::little ? "II" : "MM").u16(42).u32(8);
        for (const Directory& directory : directories_) {
            out.u16(static_cast<std::uint16_t>(directory.entries.size()));
            for (const TestEntry& entry : directory.entries) {
                out.u16(entry.tag).u16(entry.type).u32(1);
                // A short value fills the first two bytes of the four-byte field in either order.
                // Written as 32 bits in big endian order it would land in the last two, and a
                // reader would find 0.
                if (entry.type == kShort)
                    out.u16(static_cast<std::uint16_t>(entry.value)).u16(0);
                else
                    out.u32(entry.value);
            }
            out.u32(directory.next);
        }
        // The tail starts exactly at end(), so an entry that holds end() points to its first byte.
        out.bytes(tail);
        return out.take();
    }

private:
    struct Directory {
        std::vector<TestEntry> entries;
        std::uint32_t next;
    };
    std::endian order_;
    std::vector<Directory> directories_;
};

/// IFD0 pointing to an Exif sub-directory with the colour space, and IFD1 with a thumbnail of `thumbnail` bytes.
Bytes camera_block(std::endian order, std::uint16_t color_space, std::uint16_t compression, const Bytes& thumbnail)
{
    ExifBlock block(order);
    // The second entry is the pointer to the Exif sub-directory, whose offset is not known yet.
    block.directory({{0x010F, kLong, 7}, {0x8769, kLong, 0}});
    block.directory({{0xA001, kShort, color_space}});
    // Compression, thumbnail offset and thumbnail length; the offset is filled in below.
    block.directory({{0x0103, kShort, compression},
                     {0x0201, kLong, 0},
                     {0x0202, kLong, static_cast<std::uint32_t>(thumbnail.size())}});
    // The entry counts are final here, so the offsets hold: 38 for the sub-directory, 56 for the
    // thumbnail directory and 98 for the thumbnail.
    block.set_value(0, 1, block.offset_of(1));
    block.set_next(0, block.offset_of(2));
    block.set_value(2, 1, block.end());
    return block.bytes(thumbnail);
}

const Bytes kThumbnail{0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9};

struct ColourCase {
    std::endian order;
    std::uint16_t color_space;
    bool srgb;
};

TEST(ExifReader, FindsTheColourSpaceInTheExifSubDirectoryInBothOrders)
{
    // In Exif the value 1 stands for sRGB and 0xFFFF for an uncalibrated colour space.
    for (const ColourCase c :
         {ColourCase{std::endian::little, 1, true}, ColourCase{std::endian::big, 1, true},
          ColourCase{std::endian::little, 0xFFFF, false}, ColourCase{std::endian::big, 0xFFFF, false}}) {
        const Bytes block = camera_block(c.order, c.color_space, 6, kThumbnail);
        EXPECT_EQ(ExifColorSpaceIsSRGB(block), c.srgb) << c.color_space;
    }
}

TEST(ExifReader, LocatesAJpegThumbnailInBothOrders)
{
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        const Bytes block = camera_block(order, 1, 6, kThumbnail);
        ByteView thumbnail;
        bool srgb = true;
        ASSERT_TRUE(ExifThumbnailLocation(block, thumbnail, srgb));
        // The result is a view into the block and not a copy, so the block must outlive it.
        EXPECT_EQ(thumbnail.data(), block.data() + block.size() - kThumbnail.size());
        EXPECT_THAT(thumbnail, testing::ElementsAreArray(kThumbnail));
        // The colour space lies in the sub-directory, which this walk does not enter.
        EXPECT_TRUE(srgb);
    }
}

TEST(ExifReader, ReportsNoThumbnailThatIsNotJpegOrDoesNotFit)
{
    // Compression 1 means uncompressed and 6 means JPEG, so this block is refused for its format
    // although the thumbnail fits.
    const Bytes uncompressed = camera_block(std::endian::little, 1, 1, kThumbnail);
    Bytes cut = camera_block(std::endian::big, 1, 6, kThumbnail);
    // The length entry still says 7 while only 6 bytes are left.
    cut.pop_back();
    for (const Bytes& block : {uncompressed, cut}) {
        ByteView thumbnail;
        bool srgb = false;
        EXPECT_FALSE(ExifThumbnailLocation(block, thumbnail, srgb));
        EXPECT_TRUE(thumbnail.empty());
    }
}

TEST(ExifReader, ColourSpaceInTheMainChainSetsTheThumbnailsFlag)
{
    ExifBlock block(std::endian::big);
    block.directory({{0xA001, kShort, 0xFFFF}});
    ByteView thumbnail;
    // Starts as true, so the change to false shows that the flag is set even when no thumbnail is
    // found.
    bool srgb = true;
    EXPECT_FALSE(ExifThumbnailLocation(block.bytes(), thumbnail, srgb));
    EXPECT_FALSE(srgb);
}

TEST(ExifReader, AChainThatLoopsBackEnds)
{
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        ExifBlock looping(order);
        looping.directory({{0x0103, kShort, 6}});
        looping.directory({{0x0201, kLong, 0}, {0x0202, kLong, 2}}, 8);
        // Directory 0 at offset 8 leads to directory 1 at 26, which leads back to 8. Compression
        // stands in the first, position and length in the second, so the walk must gather from
        // both and still stop.
        looping.set_next(0, looping.offset_of(1));
        looping.set_value(1, 0, looping.end());
        const Bytes bytes = looping.bytes({0xAB, 0xCD});
        ByteView thumbnail;
        bool srgb = false;
        EXPECT_TRUE(ExifThumbnailLocation(bytes, thumbnail, srgb));
        EXPECT_THAT(thumbnail, testing::ElementsAre(0xAB, 0xCD));

        // A sub-directory pointer back to the directory itself.
        ExifBlock self(order);
        self.directory({{0x8769, kLong, 8}});
        EXPECT_FALSE(ExifColorSpaceIsSRGB(self.bytes()));
    }
}

TEST(ExifReader, RefusesWhatIsNoTiffStructure)
{
    const Bytes empty_chain{'I', 'I', 42, 0, 8, 0, 0, 0};
    const Bytes wrong_magic{'M', 'M', 0, 43, 0, 0, 0, 8, 0, 0};
    const Bytes wrong_order{'I', 'M', 42, 0, 8, 0, 0, 0, 0, 0};
    const Bytes short_block{'I', 'I', 42};
    // A directory that claims more entries than the block holds is not read at all.
    const Bytes overlong{'I', 'I', 42, 0, 8, 0, 0, 0, 9, 0, 0x01, 0xA0, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // The only entry in the last block says sRGB, so reading it despite the false count of nine
    // would make the first check fail. The first block points to offset 8, which is already its
    // end.
    for (const Bytes& block : {empty_chain, wrong_magic, wrong_order, short_block, overlong}) {
        ByteView thumbnail;
        bool srgb = true;
        EXPECT_FALSE(ExifColorSpaceIsSRGB(block));
        EXPECT_FALSE(ExifThumbnailLocation(block, thumbnail, srgb));
        EXPECT_TRUE(srgb);
    }
}

} // namespace
} // namespace ov::app
