// The functions with which a caller walks a profile file or image itself.
#include "profilekit/encoding.h"
#include "profilekit/profile/records.h"

using namespace ov;
using namespace ov::profilekit;

namespace {

std::uint64_t position_of(std::FILE* file)
{
    // A null file takes the same path as a failing `ftell`: both end in icReadFailed.
    const long position = file ? std::ftell(file) : -1;
    require(position >= 0, icReadFailed);
    return position;
}

icOwned<icTagList_safe64bit> list_for_caller(const std::vector<icTag_safe64bit>& entries)
{
    // The entries lie directly behind the list record, so a single icFree releases both. For an
    // empty list `tags` points at the end of the block and must not be read.
    void* block = allocate_for_caller(sizeof(icTagList_safe64bit) + entries.size() * sizeof(icTag_safe64bit));
    icOwned<icTagList_safe64bit> list(static_cast<icTagList_safe64bit*>(block));
    list->count = static_cast<std::uint32_t>(entries.size());
    list->tags = reinterpret_cast<icTag_safe64bit*>(list.get() + 1);
    std::copy(entries.begin(), entries.end(), list->tags);
    return list;
}

// The type of `source` picks the icReadTag overload: a file is read at the entry's offset, while
// for memory the offset itself is the address.
template <class Source>
int read_media_white(Source source, const icTagList_safe64bit* list, std::uint16_t* white)
{
    const icTag_safe64bit* entry = nullptr;
    if (const int code = icGetTagPtr(list, 'wtpt', &entry))
        return code;
    icOwned<icTagBase> tag;
    // The initialiser is a full expression, so `icOut` has already handed its pointer to `tag`
    // when the code is tested.
    if (const int code = icReadTag(source, entry, icOut(tag)))
        return code;
    return guarded([&] {
        // Can be compared directly because the type is already in the machine's byte order; the
        // values behind it are still as in the file.
        require(tag->type == 'XYZ ', icBadTag);
        const ByteView bytes(reinterpret_cast<const std::uint8_t*>(tag.get()), entry->size);
        const icWhitePoint point = white_point_of(parse_xyz_values(bytes));
        // `white` needs room for three values, and is left untouched when an earlier step fails.
        std::copy(point.begin(), point.end(), white);
    });
}

} // namespace

std::FILE* icOpenProfile(const char* path)
{
    // The 'e' asks for close-on-exec, so child programs do not inherit the file.
    return path ? std::fopen(path, "rbe") : nullptr;
}

void icCloseProfile(std::FILE* file)
{
    if (file)
        std::fclose(file);
}

int icReadHeader(std::FILE* file, icHeader* header)
{
    return guarded([&] {
        // Taken before ProfileSource gets the file, so the header is read where the caller left
        // the position.
        const std::uint64_t position = position_of(file);
        *header = ProfileSource(file).header(position);
    });
}

int icReadHeader(const void* image, std::size_t size, icHeader* header)
{
    return guarded([&] { *header = ProfileSource(image, size).header(); });
}

int icReadHeader(const void* image, icHeader* header)
{
    // Claims only the 128 bytes of a header, so the rest of the image need not be in memory.
    return icReadHeader(image, sizeof *header, header);
}

int icReadTagTable(std::FILE* file, icTagList_safe64bit** list)
{
    return guarded_make(list, [&] {
        const std::uint64_t position = position_of(file);
        return list_for_caller(ProfileSource(file).tag_table(position));
    });
}

// The entries hold offsets from the start of the image, which suits icReadTagRaw but not the
// memory form of icReadTag.
int icReadTagTable(const void* image, std::size_t size, icTagList_safe64bit** list)
{
    return guarded_make(list, [&] { return list_for_caller(ProfileSource(image, size).tag_table()); });
}

int icReadTagTable(const void* image, icTagList_safe64bit** list)
{
    return icReadTagTable(image, claimed_size(image), list);
}

// The entry points into the list and is valid only until that is released. The first of several
// entries with one signature wins; a null list counts as one without the tag.
int icGetTagPtr(const icTagList_safe64bit* list, icTagSignature sig, const icTag_safe64bit** entry)
{
    *entry = nullptr;
    for (std::uint32_t i = 0; list && i < list->count; ++i) {
        if (list->tags[i].sig == sig) {
            *entry = &list->tags[i];
            return icOk;
        }
    }
    return icTagAbsent;
}

int icReadTag(std::FILE* file, const icTag_safe64bit* entry, icTagBase** tag)
{
    return guarded_make(tag, [&] { return tag_for_caller(ProfileSource(file).read(entry->offset, entry->size)); });
}

int icReadTagRaw(const void* image, std::size_t size, const icTag_safe64bit* entry, icTagBase** tag)
{
    return guarded_make(tag,
                        [&] { return tag_for_caller(ProfileSource(image, size).read(entry->offset, entry->size)); });
}

int icReadTagRaw(const void* image, const icTag_safe64bit* entry, icTagBase** tag)
{
    return icReadTagRaw(image, claimed_size(image), entry, tag);
}

int icReadTag(const void*, const icTag_safe64bit* entry, icTagBase** tag)
{
    // Here the offset is a whole address. For an image at 0x1000, a table offset of 240 has to be
    // turned into 0x10F0 by the caller first.
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(entry->offset), entry->size);
    return guarded_make(tag, [&] { return tag_for_caller(bytes); });
}

int icGetMediaWhitepoint(std::FILE* file, const icTagList_safe64bit* list, std::uint16_t* white)
{
    return read_media_white(file, list, white);
}

int icGetMediaWhitepoint(const void* image, const icTagList_safe64bit* list, std::uint16_t* white)
{
    // `image` serves only to select the overload, so the list must hold addresses; one straight
    // from icReadTagTable does not.
    return read_media_white(image, list, white);
}
