// The text of a job description: lines of "KEYWORD:value", found through an index, and typed reading of their values.
#pragma once

#include "formats/text.h"

#include <array>
#include <filesystem>
#include <map>
#include <span>

namespace ov {

/// The lines from `begin` up to, but not including, `end`. By default all.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = SIZE_MAX;
};

class JobText {
public:
    /// A line ends at CR, LF or NUL and may have any length. Empty lines are left out.
    explicit JobText(std::string_view text);

    std::size_t size() const { return lines_.size(); }
    const std::string& line(std::size_t index) const { return lines_[index]; }
    /// What stands before and after the line's first colon. Both are empty for a line without one.
    std::string_view keyword(std::size_t index) const;
    std::string_view value(std::size_t index) const;

    /// The first line of the range that holds exactly this keyword.
    std::optional<std::size_t> find_keyword(std::string_view keyword, LineRange range = {}) const;
    /// All lines that hold it, in order.
    std::span<const std::size_t> find_all(std::string_view keyword) const;

    /// The first block whose "REGION" line carries `number`, that line included.
    std::optional<LineRange> find_region(int number) const;
    /// The block that the "REGION" line at `index` opens.
    LineRange region_at(std::size_t index) const;

    /// The joined values of a block that was cut into lines. Nothing when its last line is missing.
    std::optional<std::string> joined_block(std::string_view continued_keyword, std::string_view last_keyword) const;

    /// Replaces what follows the colon. Throws std::invalid_argument for a value with a line end in it.
    void set_value(std::size_t index, std::string_view value);
    /// The lines of a range, each ended by LF.
    std::string str(LineRange range = {}) const;

private:
    std::vector<std::string> lines_;
    std::map<std::string, std::vector<std::size_t>, std::less<>> lines_by_keyword_;
    std::map<int, std::size_t> region_lines_;
};

/// Throws std::system_error when the file cannot be read.
JobText get_strings(const std::filesystem::path& path);

/// A line with its LF. Throws std::invalid_argument for a value with a line end in it, which would add keywords.
std::string job_line(std::string_view keyword, std::string_view value);
/// Cuts `text` into the lines that `JobText::joined_block` joins; none for an empty text.
std::string job_block(std::string_view continued_keyword, std::string_view last_keyword, std::string_view text);

/// The lines whose values could not be read, in the order met.
using UnreadableLines = std::vector<std::string>;
/// The message for one of them, with its line end.
std::string cannot_parse_message(std::string_view line);

/// Reads a number that stands whole: white space or nothing follows it. So "1e9" is no whole number, and "12 mm" is
/// 12.
template <class T>
std::optional<T> scan_whole_number(std::string_view& text)
{
    std::string_view rest = text;
    const std::optional<T> number = scan_number<T>(rest);
    if (!number || (!rest.empty() && rest.front() != ' ' && rest.front() != '\t' && rest.front() != '\r'))
        return std::nullopt;
    text = rest;
    return number;
}

/// Reads the values of one range of lines into fields. A field keeps its value when its line is missing or does not
/// parse. Each `read` tells whether the line is there.
class JobFields {
public:
    /// `unreadable` may be null.
    JobFields(const JobText& text, LineRange range, UnreadableLines* unreadable)
        : text_(text), range_(range), unreadable_(unreadable)
    {
    }

    bool has(std::string_view keyword) const { return text_.find_keyword(keyword, range_).has_value(); }

    /// The value as it stands, blanks included.
    bool read(std::string_view keyword, std::string& field) const;
    bool read(std::string_view keyword, std::optional<std::string>& field) const;
    /// True for any integer but 0.
    bool read(std::string_view keyword, bool& field) const;
    /// The letter right after the colon.
    bool read(std::string_view keyword, char& field) const;

    /// One number for each field; all of them are set or none.
    template <class... Numbers>
    bool read(std::string_view keyword, Numbers&... fields) const
    {
        return read_with(keyword, [&](std::string_view value) {
            const auto assign = [&](const auto&... numbers) {
                return (numbers && ...) && ((fields = *numbers, true) && ...);
            };
            // Braces make the scans run from left to right.
            return std::apply(assign, std::tuple{scan_whole_number<Numbers>(value)...});
        });
    }

    template <class Number, std::size_t N>
    bool read(std::string_view keyword, std::array<Number, N>& fields) const
    {
        return read_list(keyword, std::span<Number>(fields));
    }

    template <class Number>
    bool read_list(std::string_view keyword, std::span<Number> fields) const
    {
        return read_with(keyword, [&](std::string_view value) {
            std::vector<Number> numbers;
            while (numbers.size() < fields.size()) {
                const std::optional<Number> number = scan_whole_number<Number>(value);
                if (!number)
                    return false;
                numbers.push_back(*number);
            }
            std::copy(numbers.begin(), numbers.end(), fields.begin());
            return true;
        });
    }

    /// `parse` gets the value and tells whether it could read it.
    template <class Parse>
    bool read_with(std::string_view keyword, Parse parse) const
    {
        const std::optional<std::size_t> index = text_.find_keyword(keyword, range_);
        if (index && !parse(text_.value(*index)) && unreadable_)
            unreadable_->push_back(text_.line(*index));
        return index.has_value();
    }

private:
    const JobText& text_;
    LineRange range_;
    UnreadableLines* unreadable_;
};

} // namespace ov
