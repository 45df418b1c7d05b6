// Lines, words and numbers of the text formats. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

/// Without white space at either end.
std::string_view trim(std::string_view text);
/// Letter case is that of ASCII.
std::string to_lower(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

/// The lines without their LF or CR LF; the last needs no line end.
std::vector<std::string_view> split_lines(std::string_view text);
/// Every field, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The stretches between white space.
std::vector<std::string_view> split_words(std::string_view text);

/// Skips white space, reads a decimal number and moves `text` past it. Gives nothing, and leaves `text` alone, when no
/// number stands there or T cannot hold it; infinities and NaN are no numbers.
/// T is int, unsigned, std::int64_t, std::uint64_t, float or double.
template <class T>
std::optional<T> scan_number(std::string_view& text);

/// The number that `text` begins with, whatever follows.
template <class T>
std::optional<T> leading_number(std::string_view text)
{
    return scan_number<T>(text);
}

/// The number when `text` holds nothing else but white space.
template <class T>
std::optional<T> parse_number(std::string_view text)
{
    const std::optional<T> number = scan_number<T>(text);
    return trim(text).empty() ? number : std::nullopt;
}

/// Whether a name from outside, used as one component of a path, stays in its folder.
bool is_plain_file_name(std::string_view name);

} // namespace ov
