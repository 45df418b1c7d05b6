// What lies behind a profile handle: a header and tags, whose bytes are always in the file's order.
#pragma once

#include "profilekit/profile/records.h"

struct icProfileInternal {
    struct Tag {
        icTagSignature sig = 0;
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
        /// What `offset` points into, shared so that many entries for the same bytes cost nothing. Null: the file.
        std::shared_ptr<const ov::Bytes> storage;
        /// The entry points past the end of what it was read from, so it has no bytes.
        bool damaged = false;

        ov::ByteView bytes() const { return ov::ByteView(*storage).subspan(offset, size); }
    };

    icHeader header{};
    std::vector<Tag> tags;
    ov::Fd file;
    bool editable = true;

    bool has(icTagSignature sig) const;
    /// Throws icTagAbsent or icReadFailed.
    ov::Bytes read(icTagSignature sig) const;
    /// Adds or replaces a tag; throws icBadProfile unless the profile is editable.
    void put(icTagSignature sig, ov::Bytes bytes);
    /// From here on the file is not needed. A tag that lies outside it is damaged and fails to read.
    void load_tags();
};

namespace ov::profilekit {

/// Throws icBadProfile for what is not a profile.
template <class Profile>
Profile& valid(Profile* profile)
{
    require(profile && profile->header.magic == 'acsp', icBadProfile);
    return *profile;
}

/// Throws icCannotOpen.
Fd open_profile_file(const char* path);

} // namespace ov::profilekit
