/*
 * Answers two questions about a printer from the settings of a job: a short query reply and a
 * fuller description. Both take sizes, resolutions and quality names from the same sources, so a
 * change to the helpers here shows in both answers. Each is encoded in full before it is written.
 */
#include "gateways/stylus7600/answers.h"

#include "gateways/runtime/modes.h"

namespace ov::stylus7600 {
namespace {

constexpr std::uint32_t kReplyFlags = 0xE0000200;

std::vector<std::string> quality_names(const Family& family)
{
    std::vector<std::string> names;
    // The suffix is the outer loop, so qualities A and B give A, B, A HS, B HS, with the plain
    // names together in front.
    for (const char* suffix : {"", " HS"})
        for (const Quality& quality : family.qualities)
            names.push_back(std::string(quality.name) + suffix);
    return names;
}

/// Both directions count in dots of the vertical resolution.
int answered_dots(const JobSettings& settings, float inches)
{
    // At 1440 by 720, a width of 8 inches is answered as 5760 dots, not 11520.
    return gateway::nearest_dots(inches, settings.quality.resolution.y);
}

} // namespace

void write_query_reply(const JobSettings& settings)
{
    // Every mode but Gray adds the colour bit to the reply's flags.
    const bool gray = settings.inks.set.mode == ink::Stylus7600Inks::Mode::Gray;
    gateway::write_answer(encode_query_reply({
        .flags = kReplyFlags | (gray ? 0 : PrinterQueryReply::kTakesColour),
        .type_word = settings.model.type_word,
        .width_dots = answered_dots(settings, settings.printable.width),
        .length_dots = answered_dots(settings, settings.printable.length),
        .max_width_in = settings.model.max_width_in,
        .max_length_in = kMaxLengthIn,
        .default_resolution = escp::kWorkingResolution,
        .page_sizes = page_sizes(settings.model),
        .qualities = quality_names(settings.family()),
        .resolutions = {std::begin(escp::kRasterResolutions), std::end(escp::kRasterResolutions)},
    }));
}

void write_printer_description(const JobSettings& settings)
{
    const Model& model = settings.model;
    // The family is compared by address, so a model has to refer to kStylusPhoto itself; an equal
    // copy would leave option_flags unset.
    PrinterDescription description{
        .kind = DescriptionKind::Binary6,
        .width_dots = answered_dots(settings, settings.printable.width),
        .length_dots = answered_dots(settings, settings.printable.length),
        .max_width_in = model.max_width_in,
        .max_length_in = kMaxLengthIn,
        .unit_resolution = escp::kWorkingResolution,
        .option_flags = &model.family == &kStylusPhoto, // its qualities have names instead of resolutions
        .resolutions = {std::begin(escp::kRasterResolutions), std::end(escp::kRasterResolutions)},
        .page_sizes = page_sizes(model),
        .qualities = quality_names(model.family),
        .ink_sets = model.ink_sets.names(),
        .paper_sources = {model.paper_sources.begin(), model.paper_sources.end()},
        .borderless_widths = {model.borderless_widths.begin(), model.borderless_widths.end()},
    };
    for (const MarginSet& set : model.margins) {
        const auto [left, right, top, bottom] = set.inches();
        // The sets are laid end to end without a separator, so two sets give eight numbers and the
        // order within each four must stay as it is.
        description.margins_in.insert(description.margins_in.end(), {left, right, top, bottom});
    }
    gateway::write_answer(encode_description_block(encode_printer_description(description)));
}

} // namespace ov::stylus7600
