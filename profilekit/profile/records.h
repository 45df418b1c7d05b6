// The header, tag table and tags of a profile file, read with every offset and count checked against its real length.
#pragma once

#include "formats/byte_io.h"
#include "profilekit/failure.h"

#include <functional>

namespace ov::profilekit {

inline constexpr std::size_t kTagTableOffset = sizeof(icHeader);
inline constexpr std::size_t kTagEntrySize = 12;
/// The type signature and four reserved bytes.
inline constexpr std::size_t kTagBaseSize = sizeof(icTagBase);
/// The length of a tag whose caller vouches for it.
inline constexpr std::size_t kUnknownSize = UINT32_MAX;

/// A profile's bytes wherever they lie. It owns nothing.
class ProfileSource {
public:
    explicit ProfileSource(std::FILE* file);
    explicit ProfileSource(int fd);
    ProfileSource(const void* image, std::size_t size);

    /// These throw icReadFailed when the data end early.
    void require_range(std::uint64_t offset, std::uint64_t count) const;
    Bytes read(std::uint64_t offset, std::uint64_t count) const;
    icHeader header(std::uint64_t offset = 0) const;
    std::uint64_t size() const { return size_; }
    std::vector<icTag_safe64bit> tag_table(std::uint64_t offset = kTagTableOffset) const;

private:
    std::uint64_t size_ = 0;
    std::function<std::size_t(std::uint64_t offset, ByteSpan out)> read_at_;
};

/// The length that an image's header claims; 0 for no image.
std::size_t claimed_size(const void* image);

inline ByteReader tag_reader(ByteView tag)
{
    return {tag, std::endian::big};
}

/// The first number of an 'XYZ ' tag in file order. Throws icBadTag for a tag of another type: the bytes of such a tag
/// (or of a header that a damaged offset points into) are no colour.
icXYZNumber parse_xyz_tag(ByteView tag);
/// The first number of an XYZ tag whose type has been checked already.
icXYZNumber parse_xyz_values(ByteView tag);

/// Zeroed memory that the caller releases with icFree.
void* allocate_for_caller(std::size_t size);
/// A copy for the caller, byte for byte.
icOwned<icTagBase> copy_for_caller(ByteView tag);
/// The same with its type signature in the machine's byte order.
icOwned<icTagBase> tag_for_caller(ByteView tag);

} // namespace ov::profilekit
