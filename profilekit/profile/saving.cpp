// Writing a profile to a file, and comparing a file with an image.
#include "platform/files.h"
#include "profilekit/profile/profile.h"

#include <unordered_map>

using namespace ov;
using namespace ov::profilekit;

namespace {

/// Also brings the size in the profile's header up to date.
Bytes file_image(icProfileInternal& profile)
{
    // Tag data begins behind the header, the count and the entries: with three tags, 128 + 4 + 36
    // = 168.
    const std::size_t data_offset = kTagTableOffset + 4 + profile.tags.size() * kTagEntrySize;
    ByteWriter table(std::endian::big);
    ByteWriter data(std::endian::big);
    // The keys are views into the tags' storage, so the tags must not change while the map is in
    // use.
    std::unordered_map<std::string_view, std::size_t> offset_of_content;

    table.u32(static_cast<std::uint32_t>(profile.tags.size()));
    for (const auto& tag : profile.tags) {
        require(!tag.damaged, icWriteFailed);
        // Tags with equal bytes share one copy: a repeated content finds the earlier offset and
        // adds no data.
        const auto [place, is_new] = offset_of_content.try_emplace(text_of(tag.bytes()), data_offset + data.size());
        // Pads to a multiple of four. The negation is unsigned, so a size of 10 gives 2 and a size
        // of 12 gives 0.
        if (is_new)
            data.bytes(tag.bytes()).zeros(-tag.size % 4);
        // Offsets in the table have 32 bits, so this has to hold before the cast below.
        require(data_offset + data.size() <= UINT32_MAX, icWriteFailed);
        table.u32(tag.sig).u32(static_cast<std::uint32_t>(place->second)).u32(tag.size);
    }

    profile.header.size = static_cast<std::uint32_t>(data_offset + data.size());
    // The swap is done on a copy, since the profile keeps its header in machine order.
    icHeader header = profile.header;
    icSwapHeader(&header);
    return ByteWriter(std::endian::big)
        .bytes(bytes_of(std::span(&header, 1)))
        .bytes(table.data())
        .bytes(data.data())
        .take();
}

void write_profile_file(const char* path, ByteView image)
{
    require(path, icWriteFailed);
    try {
        Fd file = open_file(path, Open::Truncate);
        write_at(file.get(), 0, image);
        // Closed inside the try block, so that a std::system_error raised by closing also becomes
        // icWriteFailed.
        file.close();
    } catch (const std::system_error&) {
        throw Failure{icWriteFailed};
    }
}

std::uint32_t size_in_header(const ProfileSource& source)
{
    const icHeader header = source.header();
    require(header.magic == 'acsp', icBadProfile);
    return header.size;
}

} // namespace

int icProfileSaveProfile(icProfile_t_tag* profile, const char* path)
{
    return guarded([&] {
        // The target may be the very file that the tags still lie in.
        valid(profile).load_tags();
        // The image is complete before the file is opened and truncated, so a damaged tag fails
        // the call and leaves an existing file as it was.
        write_profile_file(path, file_image(*profile));
    });
}

int icCompareProfiles(const char* path, const void* image, std::size_t size)
{
    return guarded([&] {
        const ProfileSource in_memory(image, size);
        const std::uint32_t length = size_in_header(in_memory);
        const Fd file = open_profile_file(path);
        const ProfileSource on_disk(file.get());
        // Bytes behind the claimed length play no part. A file that is shorter than its own claim
        // fails with icReadFailed, not icProfilesDiffer.
        require(size_in_header(on_disk) == length, icProfilesDiffer);
        require(on_disk.read(0, length) == in_memory.read(0, length), icProfilesDiffer);
    });
}

int icCompareProfiles(const char* path, const void* image)
{
    return icCompareProfiles(path, image, claimed_size(image));
}
