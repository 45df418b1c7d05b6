/*
 * Gives files, descriptors and memory images one checked way to be read, and makes tag copies for
 * callers. Each ProfileSource constructor sets a size and a read function; read checks the range
 * against that size, then calls the function, and header and tag_table are built on read. The
 * source must not outlive the file or image it was made from.
 */
#include "profilekit/profile/records.h"

#include "platform/files.h"
#include "profilekit/encoding.h"

#include <cstdlib>

namespace ov::profilekit {

ProfileSource::ProfileSource(std::FILE* file)
{
    require(file && std::fseek(file, 0, SEEK_END) == 0, icReadFailed);
    // ftell returns -1 on failure; as size 0 that makes every read of at least one byte fail.
    size_ = std::max(std::ftell(file), 0L);
    read_at_ = [file](std::uint64_t offset, ByteSpan out) -> std::size_t {
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0 || out.empty())
            return 0;
        return std::fread(out.data(), 1, out.size(), file);
    };
}

ProfileSource::ProfileSource(int fd)
    : size_(size_of_file(fd)), read_at_([fd](std::uint64_t offset, ByteSpan out) { return read_at(fd, offset, out); })
{
}

ProfileSource::ProfileSource(const void* image, std::size_t size) : size_(size)
{
    require(image, icNoImage);
    // There is no bounds check in the copy itself: it relies on read having called require_range.
    read_at_ = [image](std::uint64_t offset, ByteSpan out) {
        std::copy_n(static_cast<const std::uint8_t*>(image) + offset, out.size(), out.begin());
        return out.size();
    };
}

void ProfileSource::require_range(std::uint64_t offset, std::uint64_t count) const
{
    // Subtracting instead of adding avoids a wrap for huge counts, and the first test keeps the
    // subtraction from going below zero.
    require(offset <= size_ && count <= size_ - offset, icReadFailed);
}

Bytes ProfileSource::read(std::uint64_t offset, std::uint64_t count) const
{
    // Must come before the allocation, or a false count could ask for gigabytes.
    require_range(offset, count);
    Bytes bytes(count);
    require(read_at_(offset, bytes) == count, icReadFailed);
    return bytes;
}

icHeader ProfileSource::header(std::uint64_t offset) const
{
    icHeader header;
    std::memcpy(&header, read(offset, sizeof header).data(), sizeof header);
    icSwapHeader(&header);
    return header;
}

std::vector<icTag_safe64bit> ProfileSource::tag_table(std::uint64_t offset) const
{
    const std::uint64_t count = tag_reader(read(offset, 4)).u32();
    // The count has 32 bits and the product 64, so it cannot overflow. Reading the table first
    // proves that the count is real before the entries are allocated.
    const Bytes table = read(offset + 4, count * kTagEntrySize);
    ByteReader in = tag_reader(table);
    std::vector<icTag_safe64bit> entries(count);
    for (icTag_safe64bit& entry : entries)
        entry = {.sig = in.u32(), .offset = in.u32(), .size = in.u32()};
    return entries;
}

std::size_t claimed_size(const void* image)
{
    if (!image)
        return 0;
    // A smaller claim is raised to the header's length, because the header is read in any case.
    return std::max<std::size_t>(tag_reader({static_cast<const std::uint8_t*>(image), 4}).u32(), sizeof(icHeader));
}

icXYZNumber parse_xyz_tag(ByteView tag)
{
    require(tag_reader(tag).u32() == 'XYZ ', icBadTag);
    return parse_xyz_values(tag);
}

icXYZNumber parse_xyz_values(ByteView tag)
{
    ByteReader in = tag_reader(tag);
    in.skip(kTagBaseSize);
    return {in.i32(), in.i32(), in.i32()};
}

void* allocate_for_caller(std::size_t size)
{
    // calloc may return null for size 0, which would look like a lack of memory.
    void* block = std::calloc(std::max<std::size_t>(size, 1), 1);
    require(block, icOutOfMemory);
    return block;
}

icOwned<icTagBase> copy_for_caller(ByteView tag)
{
    require(tag.size() >= sizeof(icTagTypeSignature), icBadTag);
    // A tag of just four bytes still gets room for a whole icTagBase, with zeros behind what was
    // copied.
    void* copy = allocate_for_caller(std::max(tag.size(), kTagBaseSize));
    std::memcpy(copy, tag.data(), tag.size());
    return icOwned<icTagBase>(static_cast<icTagBase*>(copy));
}

icOwned<icTagBase> tag_for_caller(ByteView tag)
{
    icOwned<icTagBase> copy = copy_for_caller(tag);
    icSwap4(&copy->type);
    return copy;
}

} // namespace ov::profilekit
