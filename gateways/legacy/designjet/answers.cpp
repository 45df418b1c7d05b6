/*
 * Turns the job's settings and its model's tables into the two answers about the printer, the
 * reply to a query and the encoded description. Both give lengths in dots at the resolution of the
 * chosen quality, but the query measures the whole paper and the description its printable part.
 * Both read page sizes through page_size_at, so a model may list fewer sizes than an answer has
 * places.
 */
#include "gateways/legacy/designjet/answers.h"

#include "formats/printer_description.h"

#include <fmt/core.h>

#include <cmath>

namespace ov::designjet {
namespace {

constexpr std::uint32_t kReplyFlags = PrinterQueryReply::kHasDescription | PrinterQueryReply::kTakesSixteenBits;
// Sent in both answers whatever the job's quality is. The dot counts beside it use the quality's
// resolution instead.
constexpr int kUnitResolution = 300;
constexpr std::uint32_t kResolutions[] = {150, 300, 600};
constexpr int kListedPageSizes = 6;
// One more than is counted: the first six go into page_sizes and the seventh into
// uncounted_page_sizes.
constexpr std::size_t kReplyPageSizes = 7;
constexpr std::string_view kReplyQualities[] = {"Quality", "Production", "Speed"};

// Rounds to the nearest dot, halves upward: 8.5 inches at 300 give 2550.
int dots(float inches, int resolution)
{
    return static_cast<int>(std::floor(inches * resolution + 0.5f));
}

/// The model's page sizes, with empty places after the last.
PageSize page_size_at(const Model& model, std::size_t entry)
{
    return entry < model.page_sizes.size() ? model.page_sizes[entry] : PageSize{};
}

} // namespace

PrinterQueryReply query_reply(const JobSettings& settings)
{
    const int resolution = settings.quality.resolution;
    PrinterQueryReply reply{
        .flags = kReplyFlags | (settings.gray_ink_set() ? 0 : PrinterQueryReply::kTakesColour),
        .type_word = settings.model.type_word,
        .width_dots = dots(settings.paper.width, resolution),
        .length_dots = dots(settings.paper.length, resolution),
        .max_width_in = settings.model.max_width_in,
        .max_length_in = kMaxLengthIn,
        .default_resolution = kUnitResolution,
        .qualities = {std::begin(kReplyQualities), std::end(kReplyQualities)},
        .resolutions = {std::begin(kResolutions), std::end(kResolutions)},
    };
    // The names give the paper's width and whole multiples of it.
    for (std::size_t entry = 0; entry < kReplyPageSizes; ++entry) {
        // Only the name is replaced, and the lengths stay the model's. On 24-inch paper the names
        // run from 24.0x24.0 and 24.0x48.0 to 24.0x168.0.
        PageSize page = page_size_at(settings.model, entry);
        page.name = fmt::format("{:.1f}x{:.1f}", settings.paper.width, (entry + 1.0) * settings.paper.width);
        (entry < kListedPageSizes ? reply.page_sizes : reply.uncounted_page_sizes).push_back(page);
    }
    return reply;
}

Bytes printer_description(const JobSettings& settings)
{
    const Model& model = settings.model;
    const int resolution = settings.quality.resolution;
    PrinterDescription description{
        .kind = DescriptionKind::Binary6,
        .width_dots = static_cast<std::int32_t>(resolution * settings.printable.width + 0.5f),
        .length_dots = static_cast<std::int32_t>(resolution * settings.printable.length + 0.5f),
        .max_width_in = model.max_width_in,
        .max_length_in = kMaxLengthIn,
        .unit_resolution = kUnitResolution,
        .resolutions = {150, 300, 600},
        .ink_sets = {model.ink_sets.begin(), model.ink_sets.end()},
        .margins_in = {model.margins.begin(), model.margins.end()},
    };
    // The names start at the model's second page size, so the first is left out of the
    // description. A name past the model's list gets an empty size.
    for (std::size_t name = 0; name < kPageSizeNames.size(); ++name) {
        const PageSize listed = page_size_at(model, name + 1);
        description.page_sizes.push_back({std::string(kPageSizeNames[name]), listed.width_in, listed.length_in});
    }
    const std::span<const std::string_view> qualities = quality_names(model);
    // Takes exactly three names, so each model needs at least three qualities.
    description.qualities.assign(qualities.begin(), qualities.begin() + 3);
    // Models 2 and 3 list the first five media sources, model 4 the first four, and the others
    // none.
    const std::size_t sources = model.index == 2 || model.index == 3 ? 5 : model.index == 4 ? 4 : 0;
    description.paper_sources.assign(kMediaSources.begin(),
                                     kMediaSources.begin() + static_cast<std::ptrdiff_t>(sources));
    return encode_description_block(encode_printer_description(description));
}

} // namespace ov::designjet
