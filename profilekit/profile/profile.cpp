/*
 * Implements the profile handle: opening, creating, reading and changing a profile in memory.
 * Loading first builds an outline of header and tag table; the tag bytes then either stay in the
 * open file and are read on demand, or are copied into one shared block. Tag bytes are held in
 * file order, and icTagGetById and icTagSet convert the type signature on the way out and in. The
 * entry points run their work inside guarded or guarded_make, except for a few that cannot throw.
 */
#include "profilekit/profile/profile.h"

#include "platform/files.h"
#include "profilekit/encoding.h"

#include <ctime>

using namespace ov;
using namespace ov::profilekit;

namespace {

// Works on const and mutable tag lists alike. With duplicate signatures the first entry wins. The
// pointer goes stale when the list grows.
template <class Tags>
auto* find_tag(Tags& tags, icTagSignature sig)
{
    const auto tag = std::find_if(tags.begin(), tags.end(), [&](const auto& each) { return each.sig == sig; });
    return tag == tags.end() ? nullptr : &*tag;
}

icOwned<icProfileInternal> read_outline(const ProfileSource& source)
{
    icOwned<icProfileInternal> profile(new icProfileInternal);
    profile->header = source.header();
    // Checked before the tag table is read, so that other data is refused as icBadProfile and its
    // bytes are not taken for a tag count.
    valid(profile.get());
    for (const icTag_safe64bit& entry : source.tag_table())
        profile->tags.push_back({.sig = entry.sig, .offset = entry.offset, .size = entry.size});
    return profile;
}

icOwned<icProfileInternal> open_profile(const char* path)
{
    Fd file = open_profile_file(path);
    icOwned<icProfileInternal> profile = read_outline(ProfileSource(file.get()));
    // The source above merely borrowed the descriptor. The profile must own it from here on,
    // because its tags have no storage and are read through it later.
    profile->file = std::move(file);
    return profile;
}

/// A tag that lies past the end is kept in the table but holds nothing: only a caller that needs it is refused.
void copy_tags(const ProfileSource& source, std::vector<icProfileInternal::Tag>& tags)
{
    // One block from byte 0 to the end of the last tag that fits keeps every offset valid as it
    // stands, and entries that overlap share their bytes.
    std::uint64_t end = 0;
    for (const auto& tag : tags) {
        if (tag.offset + tag.size <= source.size())
            end = std::max(end, tag.offset + tag.size);
    }
    const auto storage = std::make_shared<const Bytes>(source.read(0, end));
    for (auto& tag : tags) {
        tag.storage = storage;
        // What did not fit ends beyond the source and thus beyond `end`. In a source of 1000 bytes
        // with tags ending at 600 and 1200, `end` is 600 and just the second is damaged.
        tag.damaged = tag.offset + tag.size > end;
    }
}

icDateTime local_date_time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto u16 = [](int value) { return static_cast<std::uint16_t>(value); };
    // std::tm counts years from 1900 and months from 0.
    return {u16(local.tm_year + 1900), u16(local.tm_mon + 1), u16(local.tm_mday),
            u16(local.tm_hour),        u16(local.tm_min),     u16(local.tm_sec)};
}

icOwned<icProfileInternal> create_profile()
{
    icOwned<icProfileInternal> profile(new icProfileInternal);
    // The size covers the header and an empty tag table's count; put adds to it for each tag.
    profile->header = {.size = kTagTableOffset + 4,
                       .version = 0x02000000,
                       .deviceClass = 'mntr',
                       .colorSpace = 'RGB ',
                       .pcs = 'XYZ ',
                       .date = local_date_time(),
                       .magic = 'acsp',
                       .platform = 'MSFT',
                       .illuminant = {63190, kFixedOne, 54061}};
    profile->put('cprt',
                 ByteWriter(std::endian::big).u32('text').u32(0).text("Copyright Quillmere Software", 32).take());
    return profile;
}

Bytes copy_of(const void* data, std::uint32_t size)
{
    // A tag needs at least its type signature, whose four bytes icTagSet swaps in place.
    require(data && size >= sizeof(icTagTypeSignature), icBadTag);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return {bytes, bytes + size};
}

} // namespace

Fd ov::profilekit::open_profile_file(const char* path)
{
    require(path, icCannotOpen);
    try {
        return open_file(path);
    } catch (const std::system_error&) {
        throw Failure{icCannotOpen};
    }
}

bool icProfileInternal::has(icTagSignature sig) const
{
    return find_tag(tags, sig);
}

Bytes icProfileInternal::read(icTagSignature sig) const
{
    const Tag* tag = find_tag(tags, sig);
    require(tag, icTagAbsent);
    require(!tag->damaged, icReadFailed);
    // Without storage the bytes are still in the file. The range is checked there, so an entry
    // past the end fails with icReadFailed, just as a damaged one does in memory.
    if (!tag->storage)
        return ProfileSource(file.get()).read(tag->offset, tag->size);
    return {tag->bytes().begin(), tag->bytes().end()};
}

void icProfileInternal::put(icTagSignature sig, Bytes bytes)
{
    require(editable, icBadProfile);
    // Taken before the bytes are moved into the storage, which leaves the vector without them.
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const Tag tag{.sig = sig, .size = size, .storage = std::make_shared<const Bytes>(std::move(bytes))};
    if (Tag* old = find_tag(tags, sig)) {
        // The unsigned difference may wrap, and the sum still comes out right: going from 100
        // bytes to 40 adds 2^32 - 60, which takes 60 away. Padding is not counted here; saving
        // computes the final size.
        header.size += size - old->size;
        *old = tag;
    } else {
        tags.push_back(tag);
        header.size += size + kTagEntrySize;
    }
}

void icProfileInternal::load_tags()
{
    // copy_tags replaces the storage of every tag, so it may run only while they all still lie in
    // the file. A second call finds no file and changes nothing.
    if (file)
        copy_tags(ProfileSource(file.get()), tags);
    file = Fd();
}

// Tags are read on demand from the file, which stays open for the life of the handle. Marking the
// profile as not editable makes put refuse changes.
int icLoadProfile(const char* path, icProfile_t_tag** profile)
{
    return guarded_make(profile, [&] {
        auto opened = open_profile(path);
        opened->editable = false;
        return opened;
    });
}

int icProfileLoadProfile(icCallerId_t_tag*, const char* path, icFileProps_t_tag*, icProfile_t_tag** profile)
{
    return guarded_make(profile, [&] {
        auto opened = open_profile(path);
        opened->load_tags();
        return opened;
    });
}

// Everything is copied out of the image, so the caller may release it after the call.
int icProfileLoadFromBuffer(icCallerId_t_tag*, const void* image, std::size_t size, icProfile_t_tag** profile)
{
    return guarded_make(profile, [&] {
        const ProfileSource source(image, size);
        auto loaded = read_outline(source);
        copy_tags(source, loaded->tags);
        return loaded;
    });
}

// The image must really be as long as its header claims. A null image gets size 0 and ends in
// icNoImage when the source is built.
int icProfileLoadFromBuffer(icCallerId_t_tag* caller, const void* image, icProfile_t_tag** profile)
{
    return icProfileLoadFromBuffer(caller, image, claimed_size(image), profile);
}

int icProfileCreate(icCallerId_t_tag*, icProfile_t_tag** profile)
{
    return guarded_make(profile, create_profile);
}

void icProfileFree(icProfile_t_tag* profile)
{
    delete profile;
}

int icProfileGetHeader(const icProfile_t_tag* profile, icHeader* header)
{
    return guarded([&] {
        require(header, icBadProfile);
        *header = valid(profile).header;
    });
}

int icProfileSetHeader(icProfile_t_tag* profile, const icHeader* header)
{
    // The magic is what valid() looks for, so a header without it would make the handle unusable
    // for later calls.
    if (!profile || !header || header->magic != 'acsp')
        return icBadProfile;
    profile->header = *header;
    return icOk;
}

int icTagGetById(const icProfile_t_tag* profile, icTagSignature sig, icTagValue_t* value)
{
    return guarded([&] {
        // The copy has its type in machine order and its body in file order. The caller owns it
        // and gives it back through icTagFree.
        const Bytes bytes = valid(profile).read(sig);
        icTagBase* tag = tag_for_caller(bytes).release();
        *value = {.sig = sig, .type = tag->type, .data = tag, .size = static_cast<std::uint32_t>(bytes.size())};
    });
}

int icTagFree(icTagValue_t* value)
{
    // Clearing the pointer keeps a second call from releasing the same block again.
    if (value)
        icFree(std::exchange(value->data, nullptr));
    return icOk;
}

// Takes the whole tag in file order, type signature included, unlike icTagSet.
int icTagAdd(icProfile_t_tag* profile, icTagSignature sig, std::uint32_t size, const void* data)
{
    return guarded([&] { valid(profile).put(sig, copy_of(data, size)); });
}

int icTagSet(icProfile_t_tag* profile, const icTagValue_t* value)
{
    return guarded([&] {
        icProfileInternal& target = valid(profile);
        Bytes bytes = copy_of(value->data, value->size);
        // icTagGetById hands out the type in machine order, so it is turned back here, in the copy
        // and not in the caller's data.
        icSwap4(bytes.data());
        target.put(value->sig, std::move(bytes));
    });
}
