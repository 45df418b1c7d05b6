/*
 * Reads the command line into StylusOptions, one option at a time, so the order of the options
 * matters. Each goes to apply_option first and then to the letters handled here: F, A, f and M.
 */
#include "gateways/escp/stylus_options.h"

#include <algorithm>

namespace ov::escp {
namespace {

constexpr int kLargestPaperSetting = 255;
constexpr int kLargestHeadAdjustment = 70;

void set_paper_setting(MediaSettings& media, double value)
{
    const int magnitude = gateway::to_int(std::abs(value));
    media.paper_setting = magnitude > kLargestPaperSetting ? 0 : magnitude;
    // The sign is kept apart from the size: -91 gives 91 and sets the flag.
    media.negative_setting = gateway::to_int(value) < 0;
    // Otherwise feed() would still give the medium's adjustment: 128 for Premium Gloss, even after
    // `-F 95`.
    media.feed_adjustment.reset();
}

} // namespace

StylusOptions parse_stylus_options(const Arguments& arguments, std::string_view letters, MediaLookup lookup_media,
                                   bool two_files)
{
    StylusOptions options;
    options.program = arguments.empty() ? "" : arguments.front();
    OptionScanner scanner(arguments, letters);
    while (const auto option = scanner.getopt()) {
        gateway::apply_option(options, *option);
        const std::optional<double> number = gateway::signed_numeric_value(option->argument);
        if (option->letter == 'F' && number)
            set_paper_setting(options.media, *number);
        if (option->letter == 'A' && number)
            options.head_adjustment =
                std::clamp(gateway::to_int(*number), -kLargestHeadAdjustment, kLargestHeadAdjustment);
        if (option->letter == 'f' && two_files)
            options.files = StylusOptions::Files{option->argument, scanner.take_word().value_or("")};
        // A known medium replaces all the settings, those of an earlier `-F` too, while a later
        // `-F` keeps the medium's values A to C. An unknown name changes nothing.
        if (const Medium* medium = option->letter == 'M' ? lookup_media(option->argument) : nullptr)
            options.media = medium->settings;
    }
    return options;
}

std::vector<PageSize> listed_page_sizes()
{
    // Width and height in inches. `-s` goes by the order, so a size put in between would shift
    // those after it.
    return {{"Legal", 8.5f, 14}, {"Letter", 8.5f, 11}, {"LetterLand", 11, 8.5f}, {"US-B", 11, 17},
            {"A4", 8.3f, 11.7f}, {"A3/B", 13, 19},     {"4012", 12, 18}};
}

} // namespace ov::escp
