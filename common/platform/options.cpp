/*
 * Walks the argument words one letter at a time: getopt hands out the letters left in the current
 * word, and begin_word opens the next word when none are left. take_word moves the same position,
 * so a word taken as an argument is not scanned for options.
 */
#include "platform/options.h"

#include <fmt/core.h>

#include <utility>

namespace ov {

OptionScanner::OptionScanner(Arguments arguments, std::string_view letters)
    : arguments_(std::move(arguments)), letters_(letters)
{
    if (arguments_.empty())
        arguments_.emplace_back();
}

std::optional<Option> OptionScanner::getopt()
{
    if (group_.empty() && !begin_word())
        return std::nullopt;
    const char letter = group_.front();
    group_.erase(0, 1);

    const std::size_t place = letters_.find(letter);
    if (letter == ':' || place == letters_.npos)
        return complain("illegal option", letter);
    // For the last letter this reads the string's terminating null, which is not ':'.
    if (letters_[place + 1] != ':')
        return Option{letter, ""};
    // With "qp:", "-qp5" gives q, then p with "5".
    if (!group_.empty())
        return Option{letter, std::exchange(group_, "")};
    if (auto word = take_word())
        return Option{letter, std::move(*word)};
    return complain("option requires an argument", letter);
}

std::span<const std::string> OptionScanner::remaining() const
{
    return std::span(arguments_).subspan(next_word_);
}

std::optional<std::string> OptionScanner::take_word()
{
    if (remaining().empty())
        return std::nullopt;
    return arguments_[next_word_++];
}

bool OptionScanner::begin_word()
{
    if (ended_ || remaining().empty())
        return false;
    const std::string& word = remaining().front();
    if (word.size() < 2 || word.front() != '-')
        return false;
    // "--" is passed over too, while a plain word stays in remaining().
    ++next_word_;
    ended_ = word == "--";
    if (!ended_)
        group_ = word.substr(1);
    return !ended_;
}

Option OptionScanner::complain(std::string_view problem, char letter) const
{
    std::fputs(fmt::format("{}: {} -- {}\n", arguments_.front(), problem, letter).c_str(), stderr);
    return {};
}

} // namespace ov
