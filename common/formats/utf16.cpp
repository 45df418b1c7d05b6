/*
 * Converts between UTF-8 and UTF-16 by way of single code points. In one direction next_code_point
 * decodes and validates, and utf16_from_utf8 splits what lies above U+FFFF into surrogate pairs;
 * in the other, utf8_from_utf16 joins the pairs and append_utf8 encodes. Malformed input does not
 * stop the conversion, which carries on behind the replacement.
 */
#include "formats/utf16.h"

namespace ov {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool is_surrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Expects a valid code point and checks nothing itself. U+20AC, for example, takes the three-byte
// branch and gives E2 82 AC.
void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The code point at `at`, which moves past it. Overlong forms, surrogates and cut sequences are replaced.
char32_t next_code_point(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int following = 0;
    char32_t c = 0;
    // The least value that needs this many bytes; anything below it is an overlong form, such as
    // C0 80 for 0.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        following = 1, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        following = 2, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        following = 3, c = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so it starts the next code point: E2
        // 82 41 gives U+FFFD and then "A".
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return kReplacement;
        c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    if (c < smallest || c > kLastCodePoint || is_surrogate(c))
        return kReplacement;
    return c;
}

} // namespace

std::u16string utf16_from_utf8(std::string_view text)
{
    std::u16string out;
    // Enough for the whole result, since no UTF-8 sequence yields more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = next_code_point(text, at);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf8_from_utf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate counts only with a low one right behind it; otherwise it alone is
        // replaced, and the next unit is treated by itself.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (is_surrogate(c)) {
            c = kReplacement;
        }
        append_utf8(out, c);
    }
    return out;
}

// Without a NUL, find gives npos and substr keeps everything. The result is a view into the same
// text.
std::u16string_view up_to_nul(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

} // namespace ov
