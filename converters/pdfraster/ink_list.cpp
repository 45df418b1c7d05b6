/*
 * Reads the ink list that Illustrator leaves in the comments of a file, and returns a record for
 * each ink. list_lines first cuts the list into lines, which are views into the caller's data. The
 * fields of each ink are then looked up by key in those lines, and its screening procedure is
 * matched against a table of known ones. Fields that are not found do not stop the parsing.
 */
#include "converters/pdfraster/ink_list.h"

#include "formats/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::pdfraster {
namespace {

using Lines = std::vector<std::string_view>;

/// Far beyond any document; the search for each ink runs through all lines.
constexpr int kMostInks = 1024;

struct SpotFunction {
    std::string_view type;
    std::string_view procedure;
};

// Compared character for character with the joined pieces. In these raw strings `\012` stays a
// backslash and three digits, as it is spelled in the comment text.
constexpr SpotFunction kSpotFunctions[] = {
    {"cross", R"({ abs exch abs 2 copy gt { exch } if pop neg } bind)"},
    {"dot", R"({ abs exch abs 2 copy add 1 gt {1 sub dup mul exch 1 sub \012dup mul add 1 sub} )"
            R"({dup mul exch dup mul add 1 exch sub}ifelse } bind)"},
    {"ellipse", R"({abs exch abs 2 copy 3 mul exch 4 mul add 3 sub dup 0\012lt { pop dup mul exch .75 div dup mul )"
                R"(add 4 div 1 exch sub } { dup 1 gt{\012pop 1 exch sub dup mul exch 1 exch sub .75 div dup mul add )"
                R"(4 div 1 sub }\012{ .5 exch sub exch pop exch pop } ifelse  } ifelse } bind)"},
    {"line", R"({ exch pop abs neg } bind)"},
    {"dot", ""},
};

/// The comment lines from the first mention of the list to the end of its dictionary.
Lines list_lines(std::string_view data)
{
    constexpr std::string_view kSeparator = "\r\n%_";
    constexpr std::size_t kCommentMarkLength = 2;
    const std::size_t mention = data.find("inklst");
    if (mention == data.npos)
        return {};
    // Steps back to the start of the comment that holds the mention, so that its first line is
    // complete once the mark is removed.
    const std::size_t comment = data.rfind('%', mention);
    data.remove_prefix((comment == data.npos ? 0 : comment) + kCommentMarkLength);

    Lines lines;
    // Ends at a line that starts with a semicolon, or when no further comment line follows; text
    // after the last separator is not kept.
    for (std::size_t end; !data.starts_with(';') && (end = data.find(kSeparator)) != data.npos;) {
        lines.push_back(data.substr(0, end));
        data.remove_prefix(end + kSeparator.size());
    }
    return lines;
}

Lines::const_iterator find_line(const Lines& lines, std::string_view key)
{
    return std::find_if(lines.begin(), lines.end(), [&](std::string_view line) { return line.find(key) != line.npos; });
}

template <class Number>
Number number_of(const Lines& lines, std::string_view key)
{
    // A missing key and a line without a leading number both give 0.
    const auto line = find_line(lines, key);
    return line == lines.end() ? 0 : leading_number<Number>(*line).value_or(0);
}

/// From the second character to the first closing parenthesis.
std::string_view bracketed(std::string_view line)
{
    line.remove_prefix(1);
    return line.substr(0, line.find(')'));
}

/// A long procedure is written in pieces, the last of which stands on the line with the key.
std::string_view spot_type(const Lines& lines, Lines::const_iterator last)
{
    auto piece = last;
    // Walks back over the lines directly above that open with a parenthesis, so that the pieces
    // can be joined in reading order.
    while (piece != lines.begin() && std::prev(piece)->starts_with('('))
        --piece;
    std::string procedure;
    for (; piece <= last; ++piece)
        if (piece->starts_with('('))
            procedure += bracketed(*piece);
    // The type returned is a view of a literal in the table, so it outlives the local `procedure`.
    for (const SpotFunction& known : kSpotFunctions)
        if (known.procedure == procedure)
            return known.type;
    return {};
}

} // namespace

std::vector<InkRecord> ParseIllustratorInkList(std::string_view data)
{
    const Lines lines = list_lines(data);
    // The clamp keeps a negative or huge count from sizing the vector. Without a count the result
    // is empty.
    std::vector<InkRecord> inks(std::clamp(number_of<int>(lines, "inklst.count"), 0, kMostInks));
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // Ink 2 and "angle" give "ink2.angle". The dot after the number keeps ink 1 from matching
        // the lines of ink 10.
        const auto key = [i](std::string_view field) { return fmt::format("ink{}.{}", i, field); };
        InkRecord& ink = inks[i];
        if (const auto line = find_line(lines, key("name")); line != lines.end())
            ink.name = bracketed(*line);
        if (const auto line = find_line(lines, key("spotfunc")); line != lines.end())
            ink.spot_type = spot_type(lines, line);
        ink.print = number_of<int>(lines, key("print"));
        ink.angle = number_of<double>(lines, key("angle"));
        ink.frequency = number_of<double>(lines, key("frequency"));
    }
    return inks;
}

} // namespace ov::pdfraster
