// The scanner of single-letter options that all console programs share.
#pragma once

#include "platform/program.h"

#include <optional>
#include <span>
#include <string_view>

namespace ov {

struct Option {
    /// Stands for an unknown letter or a missing argument, which the scanner has reported on standard error.
    static constexpr char kBad = '?';

    char letter = kBad;
    std::string argument;
};

/// Never reorders arguments: the options end at the first word that is none, at a lone "-", or after "--".
///
///     OptionScanner scanner(arguments, "qp:");
///     while (const auto option = scanner.getopt()) ...
class OptionScanner {
public:
    /// In `letters`, one that is followed by ':' takes an argument: the rest of its word, or else the next word.
    OptionScanner(Arguments arguments, std::string_view letters);

    std::optional<Option> getopt();
    /// The words that the scan has not reached.
    std::span<const std::string> remaining() const;
    /// Takes the next word out of the scan, for an option that has a second argument.
    std::optional<std::string> take_word();

private:
    bool begin_word();
    Option complain(std::string_view problem, char letter) const;

    Arguments arguments_;
    std::string letters_;
    std::size_t next_word_ = 1;
    std::string group_; ///< what is left of a word such as "-abc"
    bool ended_ = false;
};

} // namespace ov
