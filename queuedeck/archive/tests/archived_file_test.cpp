/*
 * These tests check the archive format against zlib itself instead of only against its own
 * counterpart. read_blocks takes apart what compress_file writes, and block_of builds input for
 * decompress_file, so a mistake made alike in both directions would still show. Damaged, missing
 * and unwritable files must each end in an ArchiveError.
 */
#include "platform/files.h"
#include "queuedeck/archive/archived_file.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <random>
#include <zlib.h>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

std::uint32_t big_endian_at(const std::string& bytes, std::size_t at)
{
    // The step through uint8_t matters where char is signed: a byte of 0xFF would otherwise widen
    // to a negative number and spoil the higher bits.
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

std::string big_endian(std::uint32_t value)
{
    // 1000 gives the bytes 00 00 03 E8.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// The blocks of an archived file, each unpacked by zlib itself, with the count that its block states.
struct Block {
    // Kept apart from the unpacked bytes, so that a test can compare the two.
    std::uint32_t stated_count;
    std::string bytes;
};

std::vector<Block> read_blocks(const std::string& archived)
{
    std::vector<Block> blocks;
    // The length covers the 4-byte count and the stream, hence `length - 4` for zlib and `4 +
    // length` to the next block. A stream of 9 bytes has a length of 13, and the next block starts
    // 17 bytes on.
    for (std::size_t at = 0; at < archived.size();) {
        const std::uint32_t length = big_endian_at(archived, at);
        const std::uint32_t count = big_endian_at(archived, at + 4);
        std::string bytes(count, '\0');
        uLongf unpacked = count;
        EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &unpacked,
                             reinterpret_cast<const Bytef*>(archived.data() + at + 8), length - 4),
                  Z_OK);
        bytes.resize(unpacked);
        blocks.push_back({count, bytes});
        at += 4 + length;
    }
    return blocks;
}

std::string noise(std::size_t size, unsigned seed = 7)
{
    // A fixed seed gives the same bytes in each run. Such bytes hardly compress, so the blocks
    // come out about as long as their content.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

std::string zlib_level_9(const std::string& bytes)
{
    // compressBound gives the most that the stream can need; compress2 then sets `size` to what it
    // used, and the rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        bytes.size(), 9),
              Z_OK);
    packed.resize(size);
    return packed;
}

/// One block as the format describes it, made with zlib.
std::string block_of(const std::string& bytes)
{
    const std::string packed = big_endian(std::uint32_t(bytes.size())) + zlib_level_9(bytes);
    return big_endian(std::uint32_t(packed.size())) + packed;
}

std::string unpacked(const fs::path& archived, const fs::path& target)
{
    // Truncating clears what an earlier case left in the target, which would otherwise show behind
    // a shorter result.
    const Fd out = open_file(target, Open::Truncate);
    decompress_file(archived, out.get());
    return read_file(target);
}

TEST(ArchivedFile, CutsTheFileIntoSlicesOf65535Bytes)
{
    const test::TempDir dir;
    struct Case {
        std::size_t size;
        std::vector<std::size_t> slices;
    };
    // The sizes lie around the slice limit: 65535 bytes fill one slice with no empty one after it,
    // and one byte more starts a second. An empty file gives an archive without blocks.
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{65535, {65535}}, Case{65536, {65535, 1}},
                          Case{3 * 65535 + 10, {65535, 65535, 65535, 10}}}) {
        SCOPED_TRACE(c.size);
        const std::string content = noise(c.size);
        compress_file(dir.write("picture", content), dir / "picture_archive");
        const std::string archived = read_file(dir / "picture_archive");
        std::vector<std::size_t> slices;
        std::string joined;
        for (const Block& block : read_blocks(archived)) {
            EXPECT_EQ(block.stated_count, block.bytes.size());
            slices.push_back(block.bytes.size());
            joined += block.bytes;
        }
        EXPECT_EQ(slices, c.slices);
        EXPECT_EQ(joined, content);
        EXPECT_EQ(unpacked(dir / "picture_archive", dir / "back"), content);
    }
}

TEST(ArchivedFile, UnpacksBlocksThatZlibMade)
{
    const test::TempDir dir;
    // A full slice that packs very small is followed by a short one that hardly packs, so the
    // block lengths differ widely from the counts.
    const std::string first(65535, 'a');
    const std::string second = noise(300);
    dir.write("made_archive", block_of(first) + block_of(second));
    EXPECT_EQ(unpacked(dir / "made_archive", dir / "back"), first + second);
}

TEST(ArchivedFile, RefusesADamagedFile)
{
    const test::TempDir dir;
    const std::string good = block_of(noise(1000)) + block_of(std::string(500, 'x'));
    const std::string first = block_of(noise(1000));
    std::string flipped = good;
    // The middle of the first block lies well past its 8 bytes of length and count, so the change
    // hits the zlib stream.
    flipped[first.size() / 2] ^= 0x55;
    std::string lying_count = good;
    // Byte 7 is the lowest of the first count, which changes from 1000 to 1001 while the stream
    // still holds 1000 bytes.
    lying_count[7] = char(lying_count[7] + 1);
    // The second block starts at first.size(), so two bytes more leave half of its length. The
    // 200000 bytes that the overlong length promises are really there, so running out of data
    // cannot be the cause of the refusal. In the last case the length of 8 agrees with the 4 bytes
    // of count and the 4 after it, leaving the count of 70000 to be refused.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside a length", good.substr(0, first.size() + 2)},
        {"cut inside the first length", good.substr(0, 2)},
        {"cut inside the packed data", good.substr(0, good.size() - 3)},
        {"a length past the end", big_endian(1000) + good},
        {"a length longer than any slice packs to", big_endian(200000) + std::string(200000, '\0')},
        {"a length far beyond the file", std::string(good).replace(0, 4, big_endian(0x7FFFFFFF))},
        {"a length shorter than its count", big_endian(2) + "ab"},
        {"packed data that zlib refuses", flipped},
        {"a count that the data does not match", lying_count},
        {"a count of nothing", block_of("")},
        {"a count above a slice", big_endian(8) + big_endian(70000) + "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("damaged_archive", c.bytes);
        const Fd out = open_file(dir / "back", Open::Truncate);
        EXPECT_THROW(decompress_file(dir / "damaged_archive", out.get()), ArchiveError);
    }
}

TEST(ArchivedFile, SaysWhenAFileCannotBeReadOrWritten)
{
    const test::TempDir dir;
    EXPECT_THROW(compress_file(dir / "missing", dir / "missing_archive"), ArchiveError);
    // A folder in the target's place cannot be opened as a file, whatever rights the test runs
    // with.
    fs::create_directory(dir / "folder_archive");
    EXPECT_THROW(compress_file(dir.write("picture", "bytes"), dir / "folder_archive"), ArchiveError);
    const Fd out = open_file(dir / "back", Open::Truncate);
    // Also relies on the failed compression above leaving no target behind: an empty file would be
    // a valid archive of an empty file and would not throw.
    EXPECT_THROW(decompress_file(dir / "missing_archive", out.get()), ArchiveError);
}

} // namespace
} // namespace ov::queuedeck
