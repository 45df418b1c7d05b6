/*
 * Tells picture kinds from file names, compares the beginnings of texts and cuts texts to a
 * buffer's size. Functions returning a string_view point into the caller's text, which must stay
 * alive.
 */
#include "shell/core/text_helpers.h"

#include "formats/text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ov::app {
namespace {

char lower(char c)
{
    // std::tolower is undefined for negative values, which bytes above 127 have where char is
    // signed.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool is_continuation_byte(char c)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character; none begins one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

struct SuffixKind {
    std::string_view suffix;
    FileKind kind;
};

constexpr std::array kSuffixKinds{
    SuffixKind{"tif", kFileTiff},  SuffixKind{"tiff", kFileTiff}, SuffixKind{"jpg", kFileJpeg},
    SuffixKind{"jpeg", kFileJpeg}, SuffixKind{"psd", kFilePsd},   SuffixKind{"pdf", kFilePdf},
    SuffixKind{"svg", kFileSvg},   SuffixKind{"png", kFilePng},   SuffixKind{"ovcontour", kFileContour},
};

template <typename Equal>
int common_prefix(std::string_view a, std::string_view b, Equal equal)
{
    // Compares exact bytes even when `equal` ignores case: "ABC" and "abc" give 3, not
    // kTextsEqual.
    if (a == b)
        return kTextsEqual;
    // Stops at the end of the shorter text, so "ab" and "abc" give 2.
    const auto [end_a, end_b] = std::ranges::mismatch(a, b, equal);
    return static_cast<int>(end_a - a.begin());
}

} // namespace

FileKind FileKindFromSuffix(std::string_view path)
{
    // The folders go first, so that a dot in "a.png/file" is not taken for the suffix's.
    const std::string_view name = FileNameOfPath(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return kFileOther;
    const std::string_view suffix = name.substr(dot + 1);
    for (const SuffixKind& row : kSuffixKinds)
        if (equals_ignoring_case(suffix, row.suffix))
            return row.kind;
    return kFileOther;
}

std::string_view FileNameOfPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int CommonPrefixLength(std::string_view a, std::string_view b)
{
    return common_prefix(a, b, std::equal_to<>());
}

int CommonPrefixLengthNoCase(std::string_view a, std::string_view b)
{
    return common_prefix(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

std::string CopyToLocal8Bit(std::string_view text, std::size_t buffer_size)
{
    // Without this, buffer_size - 1 would wrap round to the largest size.
    if (buffer_size == 0)
        return {};
    std::size_t length = std::min(text.size(), buffer_size - 1);
    // Looks at the first byte left out, which exists only when the text was cut. "aé" is three
    // bytes; a buffer of 3 allows two, but text[2] continues the "é", so the length drops to 1 and
    // "a" remains.
    if (length < text.size())
        while (length > 0 && is_continuation_byte(text[length]))
            --length;
    return std::string(text.substr(0, length));
}

} // namespace ov::app
