// The texts of a profile: its copyright, its description and localised strings.
#include "profilekit/profile/profile.h"

using namespace ov;
using namespace ov::profilekit;

namespace {

constexpr std::uint32_t kMlucRecordSize = 12;
/// Records may all point at one long string, so the tag's own size is no bound on the sum of their lengths.
constexpr std::size_t kMaxMlucCharacters = 4 << 20;

/// None when the records have an unknown form.
std::vector<std::string> mluc_strings(ByteView tag)
{
    ByteReader in = tag_reader(tag);
    in.skip(kTagBaseSize);
    const std::uint32_t count = in.u32();
    // Both callers treat an empty list as a failure: text_of_tag throws icBadTextTag,
    // icGetMLUFromTag reports a count of 0.
    if (in.u32() != kMlucRecordSize)
        return {};

    std::vector<std::string> strings;
    std::size_t characters = 0;
    for (std::uint32_t record = 0; record < count; ++record) {
        in.skip(4); // language and country
        // The length is in bytes and precedes the offset, so it has to be read before the
        // `in.u32()` inside `slice`. A length of 10 gives 5 characters; an odd last byte is
        // dropped.
        const std::uint32_t length = in.u32();
        characters += length / 2;
        // Tested on the running sum, so a tag over the limit fails before the excess is decoded.
        require(characters <= kMaxMlucCharacters, icBadTag);
        std::string& text = strings.emplace_back();
        // One unit gives one byte, so a surrogate pair becomes two '?'.
        for (const std::uint16_t unit : in.slice(in.u32(), length).array<std::uint16_t>(length / 2))
            text += unit < 256 ? static_cast<char>(unit) : '?';
    }
    return strings;
}

std::string text_of_tag(ByteView tag, icTagTypeSignature plain_type)
{
    ByteReader in = tag_reader(tag);
    const icTagTypeSignature type = in.u32();
    if (type == 'mluc') {
        const std::vector<std::string> strings = mluc_strings(tag);
        require(!strings.empty(), icBadTextTag);
        // The first record is taken, whatever its language.
        return strings.front();
    }
    require(type == plain_type, icBadTextTag);
    in.skip(4);
    // A 'desc' tag states the length of its text; a 'text' tag is text to its end.
    return in.text(type == 'desc' ? in.u32() : in.remaining());
}

int get_text(const icProfile_t_tag* profile, icTagSignature sig, icTagTypeSignature plain_type, char* buffer, int size)
{
    return guarded([&] {
        const std::string text = text_of_tag(valid(profile).read(sig), plain_type);
        // With a size of 0, `size - 1` would turn into a huge unsigned count for `copy`.
        require(buffer && size > 0, icBufferTooSmall);
        // `copy` returns the number of characters written, at most size - 1, so the NUL fits: a
        // size of 5 turns "Hello" into "Hell", which is not an error.
        buffer[text.copy(buffer, size - 1)] = '\0';
    });
}

/// The addresses of the strings, then the strings.
char** block_for_caller(const std::vector<std::string>& strings)
{
    // With 8-byte pointers, "ab" and "c" take 16 + 3 + 2 = 21 bytes, and the strings start at
    // bytes 16 and 19.
    std::size_t size = 0;
    for (const std::string& text : strings)
        size += sizeof(char*) + text.size() + 1;
    auto** block = static_cast<char**>(allocate_for_caller(size));
    auto* next = reinterpret_cast<char*>(block + strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        block[i] = next;
        // The + 1 steps over a terminator that this loop does not write: it relies on the block
        // arriving filled with zeros.
        next += strings[i].copy(next, strings[i].size()) + 1;
    }
    return block;
}

} // namespace

int icGetCopyright(const icProfile_t_tag* profile, char* buffer, int size)
{
    return get_text(profile, 'cprt', 'text', buffer, size);
}

int icGetDescription(const icProfile_t_tag* profile, char* buffer, int size)
{
    return get_text(profile, 'desc', 'desc', buffer, size);
}

int icGetMLUFromTag(const icMultiLocalizedUnicodeType* tag, std::size_t size, int* count, char*** strings)
{
    *count = 0;
    *strings = nullptr;
    // The code that `guarded` returns is dropped. The count is set last, so a failure on the way,
    // even in the allocation, leaves 0 and null.
    guarded([&] {
        const std::vector<std::string> texts = mluc_strings({reinterpret_cast<const std::uint8_t*>(tag), size});
        if (!texts.empty())
            *strings = block_for_caller(texts);
        *count = static_cast<int>(texts.size());
    });
    return *count;
}

int icGetMLUFromTag(const icMultiLocalizedUnicodeType* tag, int* count, char*** strings)
{
    return icGetMLUFromTag(tag, kUnknownSize, count, strings);
}
