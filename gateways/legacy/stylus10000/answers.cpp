/*
 * Builds the two answers about the printer, a short query reply and a fuller description, and
 * hands each to write_answer. Both take their sizes in dots and their page list from the same
 * helpers, so they agree with each other. The build decides the flags, the kind of description and
 * whether margins are included; the model supplies the limits, ink sets and qualities.
 */
#include "gateways/legacy/stylus10000/answers.h"

#include "formats/printer_description.h"
#include "gateways/runtime/modes.h"

namespace ov::stylus10000 {
namespace {

constexpr std::uint32_t kNewerReplyFlags = 0xE0000108;
constexpr std::uint32_t kOlderReplyFlags = 0xE0000008;
/// The newer build's description ends its head with this word.
constexpr std::uint32_t kNewerDescriptionWord = 6;
// The reply carries only the first six page sizes, while the description carries the whole list.
constexpr int kRepliedPageSizes = 6;

// The reply's short list of qualities names its own modes, not those of `-d`.
constexpr std::string_view kReplied5500Qualities[] = {"1440 4-Pass", "1440 2-Pass", " 720 2-Pass", " 360 2-Pass"};
constexpr std::string_view kRepliedQualities[] = {"1440 8-Pass", "1440 4-Pass", " 720 4-Pass",
                                                  " 720 2-Pass", " 360 4-Pass", " 360 1-Pass"};

/// Both directions count in dots of the vertical resolution.
int answered_dots(const JobSettings& settings, float inches)
{
    // At 1440 by 720, a width of 8.5 inches is answered as 6120 dots, not 12240.
    return gateway::nearest_dots(inches, settings.quality.resolution.y);
}

/// With their printable sizes, which in the older build are smaller than the pages.
std::vector<PageSize> page_sizes(const JobSettings& settings)
{
    // Row 0 of the paper table is the undefined size, so listed size n takes its measures from row
    // n + 1. The table must therefore have at least one row more than the list.
    std::vector<PageSize> sizes = escp::listed_page_sizes();
    const std::span<const PaperEntry> papers = paper_table(settings.build);
    for (std::size_t row = 0; row < sizes.size(); ++row)
        std::tie(sizes[row].width_in, sizes[row].length_in) =
            std::pair(papers[row + 1].printable.width, papers[row + 1].printable.length);
    return sizes;
}

std::vector<std::string> quality_names(const Model& model, Build build)
{
    // All plain names come first, then the same names in the same order with the suffix. Five
    // qualities give ten names, with a quality and its fast form five places apart.
    std::vector<std::string> names;
    for (const std::string_view suffix : {std::string_view(), model.high_speed_suffix()})
        for (const Quality& quality : model.qualities(build))
            names.push_back(std::string(quality.name).append(suffix));
    return names;
}

std::vector<float> raster_resolutions()
{
    return {std::begin(escp::kRasterResolutions), std::end(escp::kRasterResolutions)};
}

} // namespace

void write_query_reply(const JobSettings& settings)
{
    // Chosen by model alone: both builds reply with the same names.
    const std::span<const std::string_view> qualities =
        settings.model.weaves_itself() ? std::span<const std::string_view>(kReplied5500Qualities) : kRepliedQualities;
    std::vector<PageSize> sizes = page_sizes(settings);
    sizes.resize(kRepliedPageSizes);
    gateway::write_answer(encode_query_reply({
        .flags = settings.older() ? kOlderReplyFlags : kNewerReplyFlags,
        .type_word = settings.model.type_word,
        .width_dots = answered_dots(settings, settings.printable.width),
        .length_dots = answered_dots(settings, settings.printable.length),
        .max_width_in = settings.model.largest.width,
        .max_length_in = settings.model.largest.length,
        .default_resolution = escp::kWorkingResolution,
        .page_sizes = sizes,
        .qualities = {qualities.begin(), qualities.end()},
        // Only the first two are counted, as readers have always seen them.
        .resolutions = {180, 360},
        .uncounted_resolutions = {720, 1440},
    }));
}

void write_printer_description(const JobSettings& settings)
{
    const Model& model = settings.model;
    PrinterDescription description{
        .kind = settings.older() ? DescriptionKind::Binary2 : DescriptionKind::Binary5,
        .width_dots = answered_dots(settings, settings.printable.width),
        .length_dots = answered_dots(settings, settings.printable.length),
        .max_width_in = model.largest.width,
        .max_length_in = model.largest.length,
        .unit_resolution = escp::kWorkingResolution,
        .option_flags = settings.older() ? 0 : kNewerDescriptionWord,
        .resolutions = raster_resolutions(),
        .page_sizes = page_sizes(settings),
        .qualities = quality_names(model, settings.build),
        .ink_sets = {model.ink_sets.begin(), model.ink_sets.end()},
    };
    // The older build's description leaves the margins unset.
    if (!settings.older())
        description.margins_in.assign(std::begin(kMargins), std::end(kMargins));
    gateway::write_answer(encode_description_block(encode_printer_description(description)));
}

} // namespace ov::stylus10000
