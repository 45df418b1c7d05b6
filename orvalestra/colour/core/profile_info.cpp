/*
 * Reads ICC profiles, from a file or from an image in memory, into a description text, a kind
 * number with ink-class bits, and flags for gray and private data. A tag to be decoded is looked
 * up by signature in the tag table, read through the colour library, and put back in file order
 * before its bytes are parsed. ReadFromFile fills the object that MatchesModelSet later queries,
 * so it has to run first; CopyFileName needs just the path. The free functions at the end keep no
 * state and answer one question each about a file or an image.
 */
#include "colour/core/profile_info.h"

#include "formats/byte_io.h"
#include "formats/ink_data.h"
#include "profilekit/profilekit.h"

#include <algorithm>
#include <filesystem>

namespace ov::app {

namespace {

constexpr icSignature kAcsp = 'acsp';
constexpr icSignature kAcspSwapped = 'psca';
constexpr icTagSignature kDescriptionTag = 'desc';
constexpr icTagSignature kGrayDataTag = 'qmgd';
constexpr icTagTypeSignature kTextDescriptionType = 'desc';
constexpr icTagTypeSignature kMlucType = 'mluc';
constexpr std::size_t kMlucRecordSize = 12;
constexpr std::size_t kPrivateValueCount = 5;

struct KindRow {
    icSignature device_class;
    icSignature color_space; ///< 0 for any other
    std::uint32_t kind;
};

// Searched from the top, so within a device class the row with colour space 0 must stay last, or
// it would hide the specific ones. 'prtr' with 'CMYK' gives 10, 'prtr' with 'RGB ' falls through
// to 8.
constexpr KindRow kKinds[] = {
    {'mntr', 'RGB ', 9}, {'mntr', 'GRAY', 4}, {'mntr', 0, 0},      {'prtr', 'CMYK', 10}, {'prtr', 0, 8},
    {'scnr', 'RGB ', 1}, {'scnr', 'CMYK', 2}, {'scnr', 'GRAY', 4}, {'scnr', 0, 0},
};

/// Ink-class bits by ink set, for a group of printer types.
struct InkClassRow {
    std::vector<std::uint32_t> printer_types;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> bits_by_ink_set;
};

// A printer type may stand in one row only, because the search ends at the first row that lists
// it. The bits all lie above the low four, which leaves those free for the kind number.
const std::vector<InkClassRow>& ink_class_rows()
{
    static const std::vector<InkClassRow> rows = {
        {{37, 53}, {{0, 0x180}, {1, 0x110}, {2, 0x110}, {3, 0x120}}},
        {{50, 51, 54}, {{0, 0x110}, {1, 0x120}, {2, 0x180}, {5, 0x210}, {6, 0x220}}},
        {{52, 56, 57, 60, 62, 63, 73}, {{0, 0x110}, {1, 0x120}, {4, 0x210}, {5, 0x220}}},
        {{55, 58, 59, 61, 64},
         {{0, 0x110},
          {1, 0x120},
          {2, 0x180},
          {5, 0x210},
          {6, 0x220},
          {8, 0x150},
          {9, 0x160},
          {10, 0x1C0},
          {13, 0x250},
          {14, 0x260}}},
        {{65, 66, 67, 68, 69, 74, 80, 81, 82, 90, 91}, {{0, 0x110}, {1, 0x120}, {2, 0x210}, {3, 0x220}}},
        {{70, 71, 72}, {{0, 0x130}, {1, 0x230}}},
    };
    return rows;
}

constexpr std::uint32_t kModelSetTypes[] = {64, 65, 66, 67, 68, 69, 74, 80, 81, 82, 90, 91};

// Code units from 0x80 to 0xFF become two bytes: 0xE9 gives 0xC3 0xA9. Anything higher turns into
// a question mark, so a surrogate pair yields two of them.
void append_utf8_latin1(std::string& text, std::uint16_t unit)
{
    if (unit < 0x80) {
        text += static_cast<char>(unit);
    } else if (unit < 0x100) {
        text += static_cast<char>(0xC0 | (unit >> 6));
        text += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        text += '?';
    }
}

/// A tag as the colour library hands it over (its type in the machine's byte order), back in file order.
Bytes in_file_order(const icTagBase* tag, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(tag);
    Bytes copy(bytes, bytes + size);
    // A tag shorter than its type word is copied as it is, since the memcpy below would write past
    // the end of the copy.
    if (size >= sizeof tag->type) {
        const std::uint32_t type = in_order(tag->type, std::endian::big);
        std::memcpy(copy.data(), &type, sizeof type);
    }
    return copy;
}

/// The text of a 'desc' or 'mluc' tag in file order; nothing for another type or an 'mluc' tag without strings.
std::optional<std::string> description_of(icTagTypeSignature type, ByteView tag)
{
    if (type == kMlucType) {
        std::vector<std::string> strings = DecodeMlucStrings(tag);
        // The first string wins, whatever its language.
        if (strings.empty())
            return std::nullopt;
        return std::move(strings.front());
    }
    if (type != kTextDescriptionType)
        return std::nullopt;
    try {
        ByteReader in(tag, std::endian::big);
        // Passes the type signature and the four reserved bytes after it.
        in.seek(8);
        const std::uint32_t count = in.u32();
        // A count larger than the tag is cut to the bytes that are left, so the text is still
        // used. It then ends at the first NUL, or runs to the end if there is none.
        const std::string_view text = text_of(in.bytes(std::min<std::uint64_t>(count, in.remaining())));
        return std::string(text.substr(0, text.find('\0')));
    } catch (const StreamError&) {
        return std::nullopt;
    }
}

/// The description tag of a profile image, read through the forms that take its size.
std::optional<std::string> description_in_image(ByteView profile, const icTagList_safe64bit* list)
{
    const icTag_safe64bit* entry = nullptr;
    if (icGetTagPtr(list, kDescriptionTag, &entry) != icOk)
        return std::nullopt;
    icOwned<icTagBase> tag;
    if (icReadTagRaw(profile.data(), profile.size(), entry, icOut(tag)) != icOk)
        return std::nullopt;
    return description_of(tag->type, in_file_order(tag.get(), entry->size));
}

// A missing tag, a failed read and a table that QmdtTable rejects all give nothing, so the caller
// can treat private data as optional.
std::optional<std::vector<std::uint32_t>> private_values(std::FILE* file, const icTagList_safe64bit* list)
{
    const icTag_safe64bit* entry = nullptr;
    if (icGetTagPtr(list, kQmdtSignature, &entry) != icOk)
        return std::nullopt;
    icOwned<icTagBase> tag;
    if (icReadTag(file, entry, icOut(tag)) != icOk)
        return std::nullopt;
    try {
        return QmdtTable(in_file_order(tag.get(), entry->size)).get_qmdt_uint32s(kPrivateValueCount);
    } catch (const QmdtError&) {
        return std::nullopt;
    }
}

} // namespace

// Zero stands for an unlisted device class as well as for a listed one whose colour space has no
// kind of its own, such as 'mntr' with 'CMYK'.
std::uint32_t ProfileKindOf(std::uint32_t device_class, std::uint32_t color_space)
{
    for (const KindRow& row : kKinds)
        if (row.device_class == device_class && (row.color_space == color_space || row.color_space == 0))
            return row.kind;
    return 0;
}

std::uint32_t InkClassBits(std::uint32_t printer_type, std::uint32_t ink_set)
{
    for (const InkClassRow& row : ink_class_rows()) {
        if (std::ranges::find(row.printer_types, printer_type) == row.printer_types.end())
            continue;
        for (const auto& [set, bits] : row.bits_by_ink_set)
            if (set == ink_set)
                return bits;
        // The type was found but not the ink set: type 70 with ink set 1 gives 0x230, with ink set
        // 2 it gives 0. Zero adds nothing when the caller ORs it into the kind.
        return 0;
    }
    return 0;
}

// All or nothing: one record that cannot be read discards the strings decoded before it.
std::vector<std::string> DecodeMlucStrings(ByteView tag)
{
    std::vector<std::string> strings;
    try {
        ByteReader in(tag, std::endian::big);
        in.seek(8);
        // The count and record size end at byte 16, so a 40-byte tag has 24 bytes left and can
        // hold at most two records.
        const std::uint32_t count = in.u32();
        if (in.u32() != kMlucRecordSize)
            return {};
        // Checked before anything is reserved, so that a claimed count costs nothing.
        if (count > in.remaining() / kMlucRecordSize)
            return {};
        for (std::uint32_t i = 0; i < count; ++i) {
            // Skips the language and country codes, which play no part in the choice of string.
            in.skip(4);
            const std::uint32_t length = in.u32();
            const std::uint32_t offset = in.u32();
            // The text gets a reader of its own, so that `in` stays at the start of the next
            // record.
            ByteReader units = in.slice(offset, length);
            std::string text;
            // The length is in bytes and each unit takes two, so an odd last byte is ignored: 7
            // bytes give 3 units.
            for (std::uint32_t left = length / 2; left > 0; --left)
                append_utf8_latin1(text, units.u16());
            strings.push_back(std::move(text));
        }
    } catch (const StreamError&) {
        return {};
    }
    return strings;
}

// Fields are filled as the reading proceeds, so after a false return some may already hold the new
// profile's values. `valid` is set once every required step has passed.
bool CProfileInfo::ReadFromFile(const std::string& file)
{
    const icOwned<std::FILE> profile(icOpenProfile(file.c_str()));
    if (!profile)
        return false;
    icHeader header{};
    if (icReadHeader(profile.get(), &header) != icOk || header.magic != kAcsp)
        return false;
    deviceClass = header.deviceClass;
    colorSpace = header.colorSpace;
    kind = ProfileKindOf(deviceClass, colorSpace);
    hasGrayData = false;

    icOwned<icTagList_safe64bit> list;
    if (icReadTagTable(profile.get(), icOut(list)) != icOk)
        return false;
    const icTag_safe64bit* entry = nullptr;
    // A profile without a description is accepted and `description` stays as it was, but a
    // description that is present and cannot be decoded fails the whole read.
    if (icGetTagPtr(list.get(), kDescriptionTag, &entry) == icOk) {
        icOwned<icTagBase> tag;
        if (icReadTag(profile.get(), entry, icOut(tag)) != icOk)
            return false;
        std::optional<std::string> text = description_of(tag->type, in_file_order(tag.get(), entry->size));
        if (!text)
            return false;
        description = std::move(*text);
    }
    hasGrayData = icGetTagPtr(list.get(), kGrayDataTag, &entry) == icOk;

    hasPrivateData = false;
    if (const auto values = private_values(profile.get(), list.get())) {
        hasPrivateData = true;
        // `privateValues` needs room for all the values returned, and must be filled before the
        // next line picks the printer type and ink set from it.
        std::ranges::copy(*values, privateValues.begin());
        // For a CMYK printer profile of type 64 with ink set 13, kind 10 (0xA) combined with 0x250
        // becomes 0x25A.
        kind |= InkClassBits(privateValues[kPrivatePrinterType], privateValues[kPrivateInkSet]);
    }
    valid = true;
    return true;
}

std::optional<std::string> CProfileInfo::CopyFileName() const
{
    const std::filesystem::path file(path);
    std::error_code error;
    // The error_code form of exists reports a failed lookup as false instead of throwing. A path
    // that ends in a separator has no file name and gives nothing.
    if (path.empty() || !std::filesystem::exists(file, error) || file.filename().empty())
        return std::nullopt;
    return file.filename().string();
}

bool CProfileInfo::MatchesModelSet() const
{
    // The flag is tested first because the private values mean something only when the profile
    // supplied them.
    return hasPrivateData &&
           std::ranges::find(kModelSetTypes, privateValues[kPrivatePrinterType]) != std::end(kModelSetTypes);
}

// The fallback replaces a missing or unreadable description, not an empty one, which is returned
// as it is. The header is not examined here.
std::string EmbeddedProfileName(ByteView profile, std::string_view fallback)
{
    icOwned<icTagList_safe64bit> list;
    if (icReadTagTable(profile.data(), profile.size(), icOut(list)) != icOk)
        return std::string(fallback);
    return description_in_image(profile, list.get()).value_or(std::string(fallback));
}

// Unlike EmbeddedProfileName, this insists on a readable header with the right signature before it
// looks at the tags.
std::string GetEmbeddedProfileDescription(ByteView profile)
{
    static constexpr std::string_view kNone = "N/A";
    icHeader header{};
    if (icReadHeader(profile.data(), profile.size(), &header) != icOk || header.magic != kAcsp)
        return std::string(kNone);
    icOwned<icTagList_safe64bit> list;
    if (icReadTagTable(profile.data(), profile.size(), icOut(list)) != icOk)
        return std::string(kNone);
    return description_in_image(profile, list.get()).value_or(std::string(kNone));
}

// Only the presence of the tag in the table counts; its content is not read.
bool ProfileFileHasGrayData(const std::string& file)
{
    const icOwned<std::FILE> profile(icOpenProfile(file.c_str()));
    icHeader header{};
    if (!profile || icReadHeader(profile.get(), &header) != icOk)
        return false;
    // The signature is also accepted with its bytes reversed, which ReadFromFile refuses.
    if (header.magic != kAcsp && header.magic != kAcspSwapped)
        return false;
    icOwned<icTagList_safe64bit> list;
    if (icReadTagTable(profile.get(), icOut(list)) != icOk)
        return false;
    const icTag_safe64bit* entry = nullptr;
    return icGetTagPtr(list.get(), kGrayDataTag, &entry) == icOk;
}

} // namespace ov::app
