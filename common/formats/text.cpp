/*
 * Trims, splits, compares and scans text through string views, so the pieces returned point into
 * the caller's text and last no longer than it does. split_lines builds on split, while the word
 * and number functions skip leading white space through trim_front. Letter case and white space
 * are fixed ASCII sets, whatever the locale.
 */
#include "formats/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ov {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trim_front(std::string_view text)
{
    // Blank text gives npos, on which substr would throw; min turns it into the end of the text.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

} // namespace

std::string_view trim(std::string_view text)
{
    text = trim_front(text);
    // For an empty text npos + 1 wraps to 0, which gives an empty result.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string to_lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    return equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines = split(text, '\n');
    // split gives at least one field, so back() exists. "a\n" gives "a" and "", of which the last
    // goes; an empty text has no lines.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> split_words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (text = trim_front(text); !text.empty(); text = trim_front(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    return words;
}

template <class T>
std::optional<T> scan_number(std::string_view& text)
{
    std::string_view rest = trim_front(text);
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails.
    if (rest.starts_with('+') && !rest.starts_with("+-"))
        rest.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    text = rest.substr(static_cast<std::size_t>(end - rest.data()));
    return value;
}

// The template's body stands in this source file, so these are the types that callers can link
// with.
template std::optional<int> scan_number(std::string_view&);
template std::optional<unsigned> scan_number(std::string_view&);
template std::optional<std::int64_t> scan_number(std::string_view&);
template std::optional<std::uint64_t> scan_number(std::string_view&);
template std::optional<float> scan_number(std::string_view&);
template std::optional<double> scan_number(std::string_view&);

bool is_plain_file_name(std::string_view name)
{
    // The length 3 is given so that the NUL counts as a forbidden character instead of ending the
    // literal.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

} // namespace ov
