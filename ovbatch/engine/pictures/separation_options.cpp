/*
 * Turns a plane's addendum into converter options and works out which of the delivered planes is
 * the wanted one. The text is split into words, each option is checked against a short list, and
 * the inks are collected in the order in which they are named, since that order gives the plane's
 * index.
 */
#include "ovbatch/engine/pictures/separation_options.h"

#include "ovbatch/engine/failure.h"

#include <algorithm>

namespace ov::engine {
namespace {

constexpr std::string_view kWhitePlane = "WhiteUC";

/// The addendum comes from outside, and the converter has options that write files. 0 for any that is not allowed.
std::size_t argument_count(std::string_view option)
{
    // The number is how many words follow the option. As 0 means refused, an option without
    // arguments cannot be listed here without changing the caller's test.
    constexpr std::pair<std::string_view, std::size_t> kAllowed[] = {
        {"-sc", 1}, {"-wuc", 2}, {"-wi", 1}, {"-whiteUC", 1}};
    for (const auto& [name, count] : kAllowed)
        if (option == name)
            return count;
    return 0;
}

} // namespace

std::vector<std::string> split_addendum(std::string_view text)
{
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!quoted && (text[at] == ' ' || text[at] == '\t')) {
            in_word = false;
            continue;
        }
        // The word is opened before quotes are looked at, so a bare pair of quotes yields an empty
        // word instead of nothing.
        if (!std::exchange(in_word, true))
            words.emplace_back();
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("\\\"") || rest.starts_with("\\\\"))
            words.back() += text[++at];
        else if (text[at] == '"')
            quoted = !quoted;
        else
            words.back() += text[at];
    }
    return words;
}

SeparationOptions separation_options(const JobSeparation& plane)
{
    std::vector<std::string> options = split_addendum(plane.addendum);
    std::vector<std::string> inks;
    bool has_white = false;
    // Arguments are stepped over unread, so an ink that is itself named -wuc does not count as the
    // option.
    for (std::size_t at = 0; at < options.size(); at += 1 + argument_count(options[at])) {
        const std::size_t count = argument_count(options[at]);
        if (count == 0 || at + count >= options.size())
            throw ProgramError(ExitCode::Failure, cannot_parse_message("SEPARATION_ADDENDUM:" + plane.addendum));
        if (options[at] == "-sc")
            inks.push_back(options[at + 1]);
        has_white |= options[at] == "-wuc";
    }

    // Without -wuc in the addendum, a plane of this name is treated as an ordinary ink.
    const bool is_white = has_white && equals_ignoring_case(plane.name, kWhitePlane);
    const auto index = static_cast<int>(std::find(inks.begin(), inks.end(), plane.name) - inks.begin());
    // For a name that was not found, index equals the old number of inks, which is just where
    // push_back places it.
    if (inks.empty() || (!is_white && index == std::ssize(inks))) {
        inks.push_back(plane.name);
        options.insert(options.end(), {"-sc", plane.name});
    }
    // Added after the loop, which would refuse it as an option that is not listed.
    options.insert(options.begin(), "-separ");
    // The white underlay follows the inks.
    const auto ink_count = static_cast<int>(inks.size());
    // With inks Red and Blue and a -wuc, Blue gets index 1 of 3 and the white plane index 2 of 3.
    return {std::move(options), {.index = is_white ? ink_count : index, .count = ink_count + has_white}};
}

} // namespace ov::engine
