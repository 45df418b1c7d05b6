/*
 * Works out a run's settings in one pass through the constructor: the program's name picks the
 * model, the model gives meaning to the option numbers, and paper, borderless and margins follow.
 * Each step reads members set by earlier ones, so their order matters.
 */
#include "gateways/stylus7600/settings.h"

#include "gateways/stylus7600/media_names.h"

#include <algorithm>

namespace ov::stylus7600 {
namespace {

// -e, -f, -g, -i, -k, -O, -r and -R are accepted and change nothing.
constexpr std::string_view kOptionLetters = "abcen:f:t:F:o:p:grqd:s:ST:i:N:P:QR:ODw:h:l:LI:A:M:Ck:";

bool is_borderless_width(const Model& model, float width_in)
{
    return std::any_of(model.borderless_widths.begin(), model.borderless_widths.end(),
                       [&](const WidthRange& range) { return width_in >= range.min_in && width_in <= range.max_in; });
}

MarginSetIndex margin_set_for(bool sheet, bool borderless)
{
    if (borderless)
        return sheet ? kBorderlessSheet : kBorderlessRoll;
    return sheet ? kSheet : kRoll;
}

} // namespace

JobSettings::JobSettings(const Arguments& arguments)
    : options(escp::parse_stylus_options(arguments, kOptionLetters, lookup_media)),
      model(find_model(gateway::ProgramBaseName(options.program))), inks(model.ink_sets.choose(options.ink_set))
{
    // Numbers past the list mean the same qualities at high speed. With 4 listed, 5 gives index 1
    // at high speed, and 8 gives index 4, which takes `unlisted_quality`.
    const int listed = static_cast<int>(family().qualities.size());
    high_speed = options.quality >= listed;
    quality_index = options.quality - (high_speed ? listed : 0);
    quality = quality_index < listed ? family().qualities[quality_index] : family().unlisted_quality;

    const std::vector<PageSize> sizes = page_sizes(model);
    // The list must not be empty, or `size() - 1` would wrap around.
    const PageSize page = sizes[std::min<std::size_t>(options.page_size.value_or(0), sizes.size() - 1)];
    paper = gateway::choose_paper_size(options, {page.width_in, page.length_in}, {model.max_width_in, kMaxLengthIn});
    // This needs the final paper width, and `margins()` below needs this flag.
    borderless = options.borderless && is_borderless_width(model, paper.width);
    printable = gateway::compute_printable_size(paper, margins().inches());
}

const MarginSet& JobSettings::margins() const
{
    return model.margins[margin_set_for(options.sheet, borderless)];
}

bool JobSettings::woven() const
{
    return family().always_woven || (inks.set.kind == ink::Stylus7600Inks::Kind::Dye && quality.resolution.x == 720);
}

} // namespace ov::stylus7600
