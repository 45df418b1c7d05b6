#include "gateways/kit_osdriver/osdriver/answers.h"

#include "formats/byte_io.h"
#include "formats/query_reply.h"
#include "gateways/kit_osdriver/osdriver/canon_description.h"
#include "gateways/runtime/page.h"

namespace ov::osdriver {
namespace {

constexpr std::uint32_t kReplyFlags = 0xE0000208;
constexpr std::uint32_t kDriverTypeBase = 0x06300000;
constexpr std::uint32_t kVokReplyFlags = 0xC0000208;
/// Bit 28 tells the layout program that the printer's own driver prints.
constexpr std::uint32_t kVokTypeBase = 0x16300000;
/// Two words of the reply that the layout program takes as they are.
constexpr std::size_t kFixedWordsAt = 368;
constexpr std::uint32_t kFixedWords[] = {1, 100};

std::vector<PageSize> page_sizes(const FamilyTables& tables)
{
    return {tables.page_sizes.begin(), tables.page_sizes.end()};
}

std::vector<std::string> names(std::span<const std::string_view> list)
{
    return {list.begin(), list.end()};
}

} // namespace

Bytes query_reply(const JobSettings& settings)
{
    const FamilyTables& tables = settings.tables();
    const bool vok = settings.model->family == Family::Vok;
    PrinterQueryReply reply{
        .flags = vok ? kVokReplyFlags : kReplyFlags,
        .type_word = (vok ? kVokTypeBase : kDriverTypeBase) + (std::uint32_t{settings.model->letter_code} << 8) +
                     static_cast<std::uint32_t>(settings.width_class),
        .width_dots = gateway::nearest_dots(settings.width_in, settings.resolution),
        .length_dots = gateway::nearest_dots(settings.length_in, settings.resolution),
        .max_width_in = settings.width_in,
        .max_length_in = settings.length_in,
        .default_resolution = static_cast<std::uint32_t>(settings.resolution),
        .page_sizes = page_sizes(tables),
        .qualities = names(tables.reply_qualities),
        .resolutions = settings.resolutions.empty()
                           ? std::vector<std::uint32_t>(tables.resolutions.begin(), tables.resolutions.end())
                           : settings.resolutions,
    };
    if (!settings.page_sizes.empty())
        reply.page_sizes = settings.page_sizes;
    Bytes bytes = encode_query_reply(reply);
    ByteWriter fixed(std::endian::little);
    for (const std::uint32_t word : kFixedWords)
        fixed.u32(word);
    std::ranges::copy(fixed.data(), bytes.begin() + kFixedWordsAt);
    return bytes;
}

Bytes printer_description(const JobSettings& settings)
{
    if (settings.is_canon())
        return encode_description_block({DescriptionKind::PropertyList, canon_property_list()});
    const FamilyTables& tables = settings.tables();
    PrinterDescription description{
        .kind = DescriptionKind::Binary6,
        .width_dots = gateway::nearest_dots(settings.width_in, settings.resolution),
        .length_dots = gateway::nearest_dots(settings.length_in, settings.resolution),
        .max_width_in = settings.width_in,
        .max_length_in = settings.length_in,
        .unit_resolution = static_cast<std::uint32_t>(settings.resolution),
        .resolutions = {tables.resolutions.begin(), tables.resolutions.end()},
        .page_sizes = page_sizes(tables),
        .qualities = names(kEpsonQualities),
        .ink_sets = names(tables.ink_sets),
    };
    for (const MarginSet& set : tables.margins)
        description.margins_in.insert(description.margins_in.end(), {set.left, set.right, set.top, set.bottom});
    description.borderless_widths.assign(tables.borderless_widths.begin(),
                                         tables.borderless_widths.begin() +
                                             static_cast<std::ptrdiff_t>(settings.model->borderless_ranges));
    return encode_description_block(encode_printer_description(description));
}

} // namespace ov::osdriver
