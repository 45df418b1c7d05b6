#include "gateways/legacy/stylus10000/settings.h"

namespace ov::stylus10000 {
namespace {

// -e, -g, -i, -O and -r are accepted and change nothing; -b is kept for no reader.
constexpr std::string_view kNewerLetters = "abcCen:f:F:p:grqd:s:ST:i:P:QR:ODw:h:l:LI:A:M:";
constexpr std::string_view kOlderLetters = "acen:f:F:p:grqd:s:ST:i:P:QR:ODw:h:l:LI:A:M:";

/// For a quality that the model does not list.
Quality unlisted_quality(const Model& model)
{
    return {.resolution = {1440, 720}, .variable_dots = !model.weaves_itself()};
}

} // namespace

JobSettings::JobSettings(const Arguments& arguments, Build build)
    : build(build), options(escp::parse_stylus_options(arguments, build == Build::Older ? kOlderLetters : kNewerLetters,
                                                       escp::find_medium, true)),
      model(find_model(gateway::ProgramBaseName(options.program), build)),
      ink_set(choose_ink_set(model, build, options.ink_set))
{
    const int oneway = model.oneway_qualities();
    high_speed = options.quality >= oneway;
    quality_index = options.quality - (high_speed ? oneway : 0);
    const std::span<const Quality> qualities = model.qualities(build);
    quality = quality_index < std::ssize(qualities) ? qualities[quality_index] : unlisted_quality(model);
    position_unit = quality.position_unit ? quality.position_unit : model.position_unit;

    // -s counts from the first page that has a size.
    const std::span<const PaperEntry> papers = paper_table(build);
    const PaperEntry& entry =
        papers[options.page_size ? std::min<std::size_t>(*options.page_size + 1, papers.size() - 1) : 0];
    if (older()) {
        printable = gateway::choose_paper_size(options, entry.printable, model.largest);
        paper = printable;
    } else {
        paper = gateway::choose_paper_size(options, entry.paper, model.largest);
        printable = gateway::compute_printable_size(paper, margin_set(options.sheet));
    }
}

ink::Stylus10000Inks JobSettings::inks() const
{
    return {.model = model.printer, .ink_set = ink_set, .build = build, .variable_dots = quality.variable_dots};
}

} // namespace ov::stylus10000
