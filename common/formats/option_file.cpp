#include "formats/option_file.h"

#include "formats/text.h"
#include "platform/host.h"
#include "platform/stream.h"

#include <algorithm>

namespace ov {
namespace {

std::string option_line(char letter, std::string value)
{
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
    return std::string{letter, ' '} + value + '\n';
}

/// Takes the first line off `text`, with its line end.
std::string_view take_line(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == text.npos ? end : end + 1);
    text.remove_prefix(line.size());
    return line;
}

std::string value_of(std::string_view line)
{
    return std::string(line.substr(std::min<std::size_t>(2, line.size())));
}

std::optional<unsigned> take_id(std::string_view& text, char letter)
{
    const std::string_view line = take_line(text);
    return line.starts_with(letter) ? leading_number<unsigned>(line.substr(1)) : std::nullopt;
}

std::string take_name(std::string_view& text, char letter, const char* complaint)
{
    if (text.empty())
        throw StreamError("PrintServer: couldn't get line in get_owner_text.");
    if (!text.starts_with(letter))
        throw StreamError(complaint);
    return value_of(take_line(text));
}

} // namespace

std::string format_option_file(const JobOptions& options)
{
    std::string text = option_line('J', options.job_name);
    text += option_line('h', std::to_string(options.host_id));
    text += option_line('u', std::to_string(options.user_id));
    text += option_line('H', options.host);
    text += option_line('U', options.user);
    text += option_line('t', std::to_string(options.time));
    text += option_line('T', calendar_text(options.time));
    for (const std::string& option : options.engine_options)
        text += option_line('O', option);
    return text;
}

std::optional<JobOwner> get_owner(std::string_view option_text)
{
    if (option_text.starts_with('J'))
        take_line(option_text);
    const std::optional<unsigned> host_id = take_id(option_text, 'h');
    const std::optional<unsigned> user_id = take_id(option_text, 'u');
    if (!host_id || !user_id)
        return std::nullopt;
    return JobOwner{*host_id, *user_id};
}

JobOwnerText get_owner_text(std::string_view option_text)
{
    JobOwnerText owner;
    if (option_text.starts_with('J'))
        owner.job_name = value_of(take_line(option_text));
    take_line(option_text); // host id
    take_line(option_text); // user id
    owner.host = take_name(option_text, 'H', "PrintServer: hostid not found in job request.");
    owner.user = take_name(option_text, 'U', "PrintServer: uid not found in job request.");
    return owner;
}

std::vector<std::string> get_print_options(std::string_view option_text)
{
    std::vector<std::string> words;
    for (const std::string_view line : split_lines(option_text))
        if (line.starts_with('O'))
            for (const std::string_view word : split_words(line.substr(1)))
                words.emplace_back(word);
    return words;
}

namespace {

constexpr char kOriginLetter = 'o';
constexpr char kOutsideFileLetter = 'f';
constexpr std::string_view kNetworkOrigin = "network";

bool is_origin_line(std::string_view line)
{
    return line.size() >= 2 && line[1] == ' ' && (line[0] == kOriginLetter || line[0] == kOutsideFileLetter);
}

} // namespace

JobOrigin get_origin(std::string_view option_text)
{
    JobOrigin origin;
    for (std::string_view line : split_lines(option_text)) {
        if (!is_origin_line(line))
            continue;
        const std::string value = value_of(line);
        if (line[0] == kOriginLetter)
            origin.network |= value == kNetworkOrigin;
        else
            origin.outside_files.push_back(value);
    }
    return origin;
}

std::string with_origin(std::string_view option_text, const JobOrigin& origin)
{
    std::string text;
    while (!option_text.empty()) {
        const std::string_view line = take_line(option_text);
        if (!is_origin_line(line))
            text += line;
    }
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
    if (!origin.network)
        return text;
    text += option_line(kOriginLetter, std::string(kNetworkOrigin));
    for (const std::string& file : origin.outside_files)
        text += option_line(kOutsideFileLetter, file);
    return text;
}

} // namespace ov
