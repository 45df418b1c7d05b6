#include "import/core/exif_reader.h"

#include "formats/byte_io.h"

#include <optional>
#include <set>

namespace ov::app {

namespace {

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint32_t kEntrySize = 12;

enum ExifTag : std::uint16_t {
    kCompression = 0x0103,
    kJpegOffset = 0x0201,
    kJpegLength = 0x0202,
    kExifIfdPointer = 0x8769,
    kColorSpace = 0xA001,
};

constexpr std::uint16_t kJpegCompression = 6;
constexpr std::uint16_t kSrgbColorSpace = 1;

struct Entry {
    std::uint16_t tag;
    /// The 4-byte value field as a LONG; a SHORT lies in its first two bytes, read apart.
    std::uint32_t long_value;
    std::uint16_t short_value;
};

/// The directories of a block, each read only once and only when it lies wholly inside the block.
class IfdWalker {
public:
    IfdWalker(ByteView block, std::endian order) : block_(block), order_(order) {}

    /// The byte order of a TIFF header, or nothing for a block that has none.
    static std::optional<std::endian> byte_order(ByteView block)
    {
        if (block.size() < 8)
            return std::nullopt;
        std::endian order;
        if (block[0] == 'I' && block[1] == 'I')
            order = std::endian::little;
        else if (block[0] == 'M' && block[1] == 'M')
            order = std::endian::big;
        else
            return std::nullopt;
        if (ByteReader(block, order).slice(2, 2).u16() != kTiffMagic)
            return std::nullopt;
        return order;
    }

    std::uint32_t first_offset() const { return ByteReader(block_, order_).slice(4, 4).u32(); }

    /// Reads the directory at `offset` into `entries` and gives the offset of the next one; nothing when the directory
    /// reaches past the block or was read before, which ends a walk.
    std::optional<std::uint32_t> read(std::uint32_t offset, std::vector<Entry>& entries)
    {
        entries.clear();
        if (!visited_.insert(offset).second || offset > block_.size() || block_.size() - offset < 2)
            return std::nullopt;
        ByteReader in(block_, order_);
        in.seek(offset);
        const std::uint32_t count = in.u16();
        if (in.remaining() < std::uint64_t{count} * kEntrySize + 4)
            return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i) {
            ByteReader entry = in.slice(in.position(), kEntrySize);
            in.skip(kEntrySize);
            const std::uint16_t tag = entry.u16();
            entry.skip(6);
            ByteReader field = entry.slice(8, 4);
            const std::uint16_t short_value = field.u16();
            entries.push_back({.tag = tag, .long_value = entry.u32(), .short_value = short_value});
        }
        return in.u32();
    }

private:
    ByteView block_;
    std::endian order_;
    std::set<std::uint32_t> visited_;
};

} // namespace

bool ExifColorSpaceIsSRGB(ByteView block)
{
    const std::optional<std::endian> order = IfdWalker::byte_order(block);
    if (!order)
        return false;
    IfdWalker walker(block, *order);
    std::vector<Entry> entries;
    for (std::uint32_t offset = walker.first_offset(); offset != 0;) {
        const std::optional<std::uint32_t> next = walker.read(offset, entries);
        if (!next)
            return false;
        std::uint32_t sub_ifd = 0;
        for (const Entry& entry : entries) {
            if (entry.tag == kExifIfdPointer)
                sub_ifd = entry.long_value;
            else if (entry.tag == kColorSpace)
                return entry.short_value == kSrgbColorSpace;
        }
        offset = sub_ifd != 0 ? sub_ifd : *next;
    }
    return false;
}

bool ExifThumbnailLocation(ByteView block, ByteView& thumbnail, bool& is_srgb)
{
    const std::optional<std::endian> order = IfdWalker::byte_order(block);
    if (!order)
        return false;
    IfdWalker walker(block, *order);

    // Like the tags, these carry over from one directory to the next.
    std::uint16_t compression = 0;
    std::uint32_t jpeg_offset = 0;
    std::uint32_t jpeg_length = 0;
    bool found = false;
    std::vector<Entry> entries;
    for (std::uint32_t offset = walker.first_offset(); offset != 0;) {
        const std::optional<std::uint32_t> next = walker.read(offset, entries);
        if (!next)
            break;
        for (const Entry& entry : entries) {
            switch (entry.tag) {
            case kColorSpace:
                is_srgb = entry.short_value == kSrgbColorSpace;
                break;
            case kCompression:
                compression = entry.short_value;
                break;
            case kJpegOffset:
                jpeg_offset = entry.long_value;
                break;
            case kJpegLength:
                jpeg_length = entry.long_value;
                break;
            default:
                break;
            }
        }
        if (compression == kJpegCompression && jpeg_offset != 0 && jpeg_length != 0 && jpeg_offset <= block.size() &&
            jpeg_length <= block.size() - jpeg_offset) {
            thumbnail = block.subspan(jpeg_offset, jpeg_length);
            found = true;
        }
        offset = *next;
    }
    return found;
}

} // namespace ov::app
