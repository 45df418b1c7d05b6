#include "gateways/kit_osdriver/kit/answers.h"

#include "formats/query_reply.h"
#include "gateways/kit_osdriver/kit/descriptions.h"

#include <cmath>

namespace ov::kit {
namespace {

constexpr std::uint32_t kReplyFlags = 0xE0000208;
constexpr std::uint32_t kKitTypeBase = 0x26300000;
constexpr std::size_t kReplyNameLength = 11;
constexpr std::uint32_t kLowResolution = 360;
constexpr std::uint32_t kHighResolution = 720;
constexpr std::uint32_t kP10000LowResolution = 300;
constexpr std::uint32_t kP10000HighResolution = 600;

const std::vector<std::string> kReplyQualities = {"2880", "1440", "720", "2880 HS", "1440 HS", "720 HS"};
const std::vector<std::string> kP10000Qualities = {"2400 dpi",    "1200 dpi",    "600 dpi",
                                                   "2400 dpi HS", "1200 dpi HS", "600 dpi HS"};
const std::vector<std::string> kMediaNames = {"Photo", "Matte", "GrayPhoto", "GrayMatte"};

Bytes text_bytes(const char* text)
{
    const ByteView bytes = bytes_of(std::string_view(text));
    return {bytes.begin(), bytes.end()};
}

} // namespace

Bytes kit_query_reply(const KitSettings& settings)
{
    const KitModel& model = *settings.model;
    const bool p10000 = model.is_p10000_class();
    const std::uint32_t low = p10000 ? kP10000LowResolution : kLowResolution;
    std::string name(page_table(model.pages).front().name);
    name = name.substr(0, std::min(name.find('('), kReplyNameLength));
    const PrinterQueryReply reply{
        .flags = kReplyFlags,
        .type_word = kKitTypeBase + (std::uint32_t{model.type_byte} << 8) + width_class(model.max_width_in),
        .width_dots = static_cast<std::int32_t>(static_cast<float>(low) * model.max_width_in),
        .length_dots = static_cast<std::int32_t>(static_cast<float>(low) * kMaxLengthIn),
        .max_width_in = model.max_width_in,
        .max_length_in = kMaxLengthIn,
        .default_resolution = low,
        .page_sizes = {{name, model.max_width_in, kMaxLengthIn}},
        .qualities = p10000 ? kP10000Qualities : kReplyQualities,
        .resolutions = {low, p10000 ? kP10000HighResolution : kHighResolution},
    };
    return encode_query_reply(reply);
}

Bytes kit_printer_description(const KitSettings& settings)
{
    const KitModel& model = *settings.model;
    switch (model.description) {
    case Description::ListP10000:
        return encode_description_block({DescriptionKind::PropertyListEx, text_bytes(kSureColorP10000Description)});
    case Description::ListP7500:
        return encode_description_block({DescriptionKind::PropertyListEx, text_bytes(kSureColorP7500Description)});
    case Description::Binary664:
        break;
    }
    const std::vector<PageEntry> pages = list_page_sizes(model);
    PrinterDescription description{
        .kind = DescriptionKind::Binary664,
        .width_dots = static_cast<std::int32_t>(kLowResolution * pages.front().width_in),
        .length_dots = static_cast<std::int32_t>(kLowResolution * pages.front().length_in),
        .max_width_in = pages.front().width_in,
        .max_length_in = pages.front().length_in,
        .unit_resolution = kLowResolution,
        .resolutions = {static_cast<float>(kLowResolution), static_cast<float>(kHighResolution)},
        .qualities = kReplyQualities,
        .ink_sets = kMediaNames,
        .paper_sources = model.table_group == 1 ? std::vector<std::string>{"Cassette", "Manual"}
                                                : std::vector<std::string>{"Manual"},
        .margins_in = {model.margins->begin(), model.margins->end()},
        .borderless_widths = {model.borderless_widths.begin(), model.borderless_widths.end()},
        .class_word = width_class(model.max_width_in),
    };
    for (const PageEntry& page : pages)
        description.page_sizes.push_back({std::string(page.name), page.width_in, page.length_in});
    return encode_description_block(encode_printer_description(description));
}

} // namespace ov::kit
