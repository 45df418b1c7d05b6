/*
 * Turns a program name and its options into the settings that the rest of a run reads. The name
 * picks the model first, since ink sets, page sizes and width limits come from it. The options are
 * then read in one pass, and quality, ink set, paper and margins are worked out after it, so they
 * can depend on each other whatever their order on the command line. An ink set or paper source
 * outside its list becomes 0, while an unknown model throws.
 */
#include "gateways/legacy/designjet/settings.h"

#include "gateways/runtime/exit_code.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::designjet {
namespace {

// -e, -g, -i, -O and -r are accepted and change nothing. -T and -f take the word after the options.
constexpr std::string_view kOptionLetters = "acDen:f:F:p:grqN:P:Qd:s:STi:l:R:M:Ow:h:I:t:C";
constexpr int kResolutions[] = {300, 600, 1200};
// Sizes up to this count as not given, so `-w 0` keeps the listed width.
constexpr float kNoSize = 1e-6f;

const Model& model_of(const Arguments& arguments)
{
    const std::string name = gateway::ProgramBaseName(arguments.empty() ? "" : arguments.front());
    if (const Model* model = find_model(name))
        return *model;
    throw ProgramError(gateway::ExitCode::Unsupported, fmt::format("Error: {} is no DesignJet model.\n", name));
}

int checked_resolution(int resolution)
{
    return std::find(std::begin(kResolutions), std::end(kResolutions), resolution) != std::end(kResolutions)
               ? resolution
               : 300;
}

/// The value of `-w` or `-h` up to `largest`, else the listed page's.
float chosen_size(float given, float listed, float largest)
{
    return given > kNoSize ? std::min(given, largest) : listed;
}

} // namespace

JobSettings::JobSettings(const Arguments& arguments) : model(model_of(arguments))
{
    options.program = arguments.empty() ? "" : arguments.front();
    OptionScanner scanner(arguments, kOptionLetters);
    bool send_file = false;
    bool two_files = false;
    while (const auto option = scanner.getopt()) {
        const std::string& text = option->argument;
        switch (option->letter) {
        case 'T':
            send_file = true;
            // Skips apply_option, which the other cases still reach after their break.
            continue;
        case 'F':
            input_file = text;
            break;
        case 'f':
            input_file = text;
            two_files = true;
            break;
        case 'R':
            if (const auto value = gateway::numeric_value(text))
                input_resolution = checked_resolution(gateway::to_int(*value));
            break;
        case 'M':
            if (const std::optional<int> type = lookup_media(model, text))
                media_type = *type;
            break;
        }
        gateway::apply_option(options, *option);
    }
    const std::span<const std::string> rest = scanner.remaining();
    if (send_file && !rest.empty())
        options.send_file = rest.front();
    if (two_files && !rest.empty())
        output_file = rest.front();

    // Waits for the loop to end, because a later -M can still change the medium that limits the
    // quality.
    quality_index = model.sheet_model ? limit_quality_for_media(media_type, options.quality) : options.quality;
    quality = quality_of(quality_index);
    ink_set = options.ink_set >= 1 && options.ink_set < std::ssize(model.ink_sets) ? options.ink_set : 0;
    const int source = options.paper_source.value_or(0);
    media_source = source >= 0 && source < std::ssize(kMediaSources) ? source : 0;

    // Without -s this is entry 0. -s 3 gives entry 4, and a number past the table gives its last
    // entry.
    const int entry = options.page_size ? std::min<int>(*options.page_size + 1, std::ssize(model.page_sizes) - 1) : 0;
    const PageSize& listed = model.page_sizes[entry];
    paper = {chosen_size(options.width_in, listed.width_in, model.max_width_in),
             chosen_size(options.length_in, listed.length_in, kMaxLengthIn)};
    margins = model.margin_set(options.sheet ? kSheetMargins : kRollMargins);
    // Comes last, as it needs the final paper and margins.
    printable = gateway::compute_printable_size(paper, margins);
}

} // namespace ov::designjet
