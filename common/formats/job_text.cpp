/*
 * Splits a job text into lines, indexes them by keyword and by region number, and answers lookups
 * by line position. The constructor builds both indexes, and the searches rely on the ascending
 * positions it stores. job_line and job_block write the form that JobText reads back, and the
 * JobFields readers at the end convert single values.
 */
#include "formats/job_text.h"

#include "platform/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov {
namespace {

// The length is given because the zero character would otherwise end the literal.
constexpr std::string_view kLineEnds("\r\n\0", 3);
constexpr std::string_view kRegionKeyword = "REGION";
constexpr std::size_t kBlockLineLength = 80;

// A line end inside a value would split it when read back: "a\nCOPIES:9" would become a setting of
// its own.
void require_single_line(std::string_view keyword, std::string_view value)
{
    if (value.find_first_of(kLineEnds) != value.npos)
        throw std::invalid_argument(fmt::format("the value of {} holds a line end", keyword));
}

} // namespace

JobText::JobText(std::string_view text)
{
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of(kLineEnds));
        // The last line may have no line end, hence the minimum. "\r\n" yields an empty line that
        // is skipped, so positions count only lines with content.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.empty())
            continue;
        // Must run before the line is stored, while the size is still its position. Lines without
        // a colon are kept but cannot be found by keyword.
        if (const std::size_t colon = line.find(':'); colon != line.npos)
            lines_by_keyword_[std::string(line.substr(0, colon))].push_back(lines_.size());
        lines_.emplace_back(line);
    }
    for (const std::size_t index : find_all(kRegionKeyword))
        if (const std::optional<int> number = leading_number<int>(value(index)))
            region_lines_.emplace(*number, index);
}

std::string_view JobText::keyword(std::size_t index) const
{
    const std::string_view text = lines_[index];
    const std::size_t colon = text.find(':');
    return colon == text.npos ? std::string_view() : text.substr(0, colon);
}

std::string_view JobText::value(std::size_t index) const
{
    const std::string_view text = lines_[index];
    const std::size_t colon = text.find(':');
    return colon == text.npos ? std::string_view() : text.substr(colon + 1);
}

std::optional<std::size_t> JobText::find_keyword(std::string_view keyword, LineRange range) const
{
    const std::span<const std::size_t> indices = find_all(keyword);
    // Gives the first position at or after `range.begin`; `range.end` is exclusive.
    const auto first = std::lower_bound(indices.begin(), indices.end(), range.begin);
    if (first == indices.end() || *first >= range.end)
        return std::nullopt;
    return *first;
}

std::span<const std::size_t> JobText::find_all(std::string_view keyword) const
{
    const auto found = lines_by_keyword_.find(keyword);
    if (found == lines_by_keyword_.end())
        return {};
    return found->second;
}

std::optional<LineRange> JobText::find_region(int number) const
{
    const auto found = region_lines_.find(number);
    if (found == region_lines_.end())
        return std::nullopt;
    return region_at(found->second);
}

LineRange JobText::region_at(std::size_t index) const
{
    return {index, find_keyword(kRegionKeyword, {index + 1}).value_or(size())};
}

std::optional<std::string> JobText::joined_block(std::string_view continued_keyword,
                                                 std::string_view last_keyword) const
{
    // A text of up to one line's length consists of the last line alone.
    const std::optional<std::size_t> first = find_keyword(continued_keyword);
    const std::optional<std::size_t> last = find_keyword(last_keyword, {first.value_or(0)});
    if (!last)
        return std::nullopt;
    std::string joined;
    // Joins every line in between whatever its keyword, so the block's lines must be consecutive.
    for (std::size_t index = first.value_or(*last); index <= *last; ++index)
        joined += value(index);
    return joined;
}

void JobText::set_value(std::size_t index, std::string_view value)
{
    require_single_line(keyword(index), value);
    lines_[index] = fmt::format("{}:{}", keyword(index), value);
}

std::string JobText::str(LineRange range) const
{
    // The end is capped, so a range may reach past the text.
    std::string text;
    for (std::size_t index = range.begin; index < std::min(range.end, size()); ++index)
        text.append(lines_[index]).push_back('\n');
    return text;
}

JobText get_strings(const std::filesystem::path& path)
{
    return JobText(read_file(path));
}

std::string job_line(std::string_view keyword, std::string_view value)
{
    require_single_line(keyword, value);
    return fmt::format("{}:{}\n", keyword, value);
}

std::string job_block(std::string_view continued_keyword, std::string_view last_keyword, std::string_view text)
{
    std::string lines;
    // Strictly greater, so that something is left for the last line: 160 characters give one
    // continued line of 80 and a last one of 80. An empty text gives no lines.
    for (; text.size() > kBlockLineLength; text.remove_prefix(kBlockLineLength))
        lines += job_line(continued_keyword, text.substr(0, kBlockLineLength));
    if (!text.empty())
        lines += job_line(last_keyword, text);
    return lines;
}

std::string cannot_parse_message(std::string_view line)
{
    return fmt::format("Error: can't parse {}\n", line);
}

bool JobFields::read(std::string_view keyword, std::string& field) const
{
    return read_with(keyword, [&](std::string_view value) {
        field = value;
        return true;
    });
}

bool JobFields::read(std::string_view keyword, std::optional<std::string>& field) const
{
    // `has` is asked first, because `emplace` would turn a missing line into an empty string.
    return has(keyword) && read(keyword, field.emplace());
}

bool JobFields::read(std::string_view keyword, bool& field) const
{
    // Starts from the field, so a missing line keeps its value. Any number but 0 is true.
    int number = field;
    const bool present = read(keyword, number);
    field = number != 0;
    return present;
}

bool JobFields::read(std::string_view keyword, char& field) const
{
    return read_with(keyword, [&](std::string_view value) {
        // An empty value gives an empty string, which fails the comparison before `front` is
        // reached. The letter is stored in its original case.
        const std::string first = to_lower(value.substr(0, 1));
        const bool is_letter = first >= "a" && first <= "z";
        if (is_letter)
            field = value.front();
        return is_letter;
    });
}

} // namespace ov
