#include "gateways/kit_osdriver/kit/settings.h"

#include "formats/text.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "platform/options.h"

#include <fmt/core.h>

#include <algorithm>

namespace ov::kit {
namespace {

constexpr std::string_view kLetters = "abcd:h:i:j:k:l:n:o:p:qrs:t:vw:A:CDH:I:K:L:M:OP:QR:ST:";
constexpr int kHighSpeedQualities = 3;
constexpr int kHighestQuality = 5;
constexpr int kMinCopies = 1;
constexpr int kMaxCopies = 100;
constexpr float kSmallestLength = 0.000001f;
constexpr std::uint32_t kCustomPage = 256;

/// Digits and points only; anything else leaves the option without effect.
std::optional<int> checked_int(const std::string& text)
{
    const auto value = gateway::numeric_value(text);
    return value ? std::optional(gateway::to_int(*value)) : std::nullopt;
}

std::optional<float> checked_inches(const std::string& text)
{
    const auto value = gateway::numeric_value(text);
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

void apply(KitSettings& settings, const Option& option)
{
    const std::string& text = option.argument;
    switch (option.letter) {
    case 'A': {
        const bool wide = settings.model->has_wide_feed_adjustment();
        settings.feed_adjustment =
            std::clamp(leading_number<int>(text).value_or(0), wide ? -100 : -70, wide ? 150 : 70);
        break;
    }
    case 'C':
        settings.offset_correction = true;
        break;
    case 'D':
        settings.no_bottom_margin = true;
        break;
    case 'H':
        if (const auto value = checked_int(text))
            settings.edge_quality = *value;
        break;
    case 'I':
        if (const auto value = checked_int(text)) {
            settings.gray = *value == 2 || *value == 3;
            settings.ink_set = *value == 1 || *value == 3 ? 1 : 0;
        }
        break;
    case 'K':
        if (const auto value = checked_int(text))
            settings.paper_thickness = *value;
        break;
    case 'L':
        if (const auto value = checked_int(text))
            settings.platen_gap = *value;
        break;
    case 'M':
        settings.media_name = text;
        break;
    case 'O':
        settings.overcoat = true;
        break;
    case 'P':
        settings.profile = text;
        break;
    case 'Q':
        settings.describe = true;
        break;
    case 'S':
        settings.status = true;
        break;
    case 'T':
        if (const auto value = checked_int(text))
            settings.drying_time = *value;
        break;
    case 'a':
        settings.auto_cut = true;
        break;
    case 'b':
        settings.borderless_asked = true;
        break;
    case 'c':
        settings.sheet = true;
        break;
    case 'd':
        if (const auto value = checked_int(text)) {
            if (*value > kHighestQuality)
                throw ProgramError(gateway::ExitCode::Unsupported,
                                   fmt::format("Error: quality {} is beyond this printer's.\n", *value));
            settings.high_speed = *value >= kHighSpeedQualities;
            settings.quality = settings.high_speed ? *value - kHighSpeedQualities : *value;
        }
        break;
    case 'h':
        if (const auto inches = checked_inches(text))
            settings.requested_length_in = std::clamp(*inches, 0.0f, kMaxLengthIn);
        break;
    case 'j':
        settings.job_name = text;
        break;
    case 'k':
        if (const auto value = checked_int(text))
            settings.cut_method = *value >= 0 && *value <= 2 ? *value : 0;
        break;
    case 'l':
        if (const auto value = checked_int(text))
            settings.ink_duty_percent = std::clamp(*value, 12, 400);
        break;
    case 'n':
        if (const auto copies = checked_int(text); !copies || *copies < kMinCopies || *copies > kMaxCopies)
            std::fputs(fmt::format("{}, error\n", settings.program).c_str(), stderr);
        break;
    case 'o':
        settings.output_file = text;
        break;
    case 'p':
        settings.printer = text;
        break;
    case 'q':
        settings.query = true;
        break;
    case 's': {
        const int count = static_cast<int>(list_page_sizes(*settings.model).size());
        settings.page_size = std::clamp(leading_number<int>(text).value_or(0), 0, std::max(count - 1, 0));
        break;
    }
    case 't':
        settings.paper_source = leading_number<int>(text).value_or(0);
        break;
    case 'v':
        settings.override_safe_margins = true;
        break;
    case 'w':
        if (const auto inches = checked_inches(text))
            settings.requested_width_in = std::clamp(*inches, 0.0f, settings.model->max_width_in);
        break;
    default:
        break; // -R, -i and -r are read and have no effect.
    }
}

bool in_ranges(std::span<const WidthRange> ranges, float width)
{
    return std::ranges::any_of(ranges, [&](const WidthRange& r) { return width >= r.min_in && width <= r.max_in; });
}

void set_printable_area(KitSettings& settings)
{
    settings.borderless =
        settings.borderless_asked && in_ranges(settings.model->borderless_widths, settings.paper_width_in);
    const auto [left, right, top, bottom] = margin_set(settings);
    settings.printable_width_in = settings.paper_width_in - (left + right);
    if (settings.borderless)
        settings.printable_length_in = settings.paper_length_in - (top + bottom);
    else if (settings.no_bottom_margin || settings.printer_sets_roll_margins)
        settings.printable_length_in = settings.paper_length_in;
    else if (settings.sheet)
        settings.printable_length_in = settings.paper_length_in - (top + bottom);
    else
        settings.printable_length_in = settings.paper_length_in - (top + bottom + 2 * settings.end_margin_mm / 25.4f);
}

} // namespace

std::vector<PageEntry> list_page_sizes(const KitModel& model)
{
    std::vector<PageEntry> entries;
    for (const KitPageSize& page : page_table(model.pages))
        if (page.width_in() <= model.max_width_in)
            entries.push_back({page.name, page.code, page.width_in(), page.length_in()});
    return entries;
}

KitSettings read_kit_settings(const Arguments& arguments)
{
    KitSettings settings;
    settings.program = arguments.empty() ? std::string() : arguments.front();
    const std::string name = gateway::ProgramBaseName(settings.program);
    settings.model = find_kit_model(name);
    if (!settings.model)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Error: {} is no model of this gateway.\n", name));
    settings.margins = *settings.model->margins;
    OptionScanner scanner(arguments, kLetters);
    while (const auto option = scanner.getopt())
        apply(settings, *option);
    if (settings.model->table_group == 3 && !settings.sheet)
        settings.offset_correction = false;
    return settings;
}

void look_up_media(KitSettings& settings)
{
    const std::span<const KitMedium> media = media_table(settings.model->table_group);
    const auto row = std::ranges::find(media, std::string_view(settings.media_name), &KitMedium::name);
    if (!settings.media_name.empty() && row != media.end()) {
        const QualityEntry& entry = quality_set(row->quality_set).qualities[static_cast<std::size_t>(settings.quality)];
        settings.x_dpi = entry.x_dpi;
        settings.y_dpi = entry.y_dpi;
        settings.microweave_1 = entry.microweave_1;
        settings.microweave_2 = entry.microweave_2;
        settings.bits_per_colour = entry.bits_per_colour;
        settings.media_type = settings.ink_set == 0 ? row->photo_code : row->matte_code;
        if (settings.model->table_group < 4 || settings.paper_thickness == 0)
            settings.paper_thickness = row->thickness;
    }
    if (settings.model->table_group == 3) {
        constexpr std::uint32_t kLowRoll[] = {307, 308, 310, 311, 360, 377};
        constexpr std::uint32_t kHighRoll[] = {369, 371, 411};
        const auto code = settings.media_type;
        const bool low = std::ranges::find(kLowRoll, code) != std::end(kLowRoll);
        const bool high = std::ranges::find(kHighRoll, code) != std::end(kHighRoll);
        if (low || high)
            settings.margins = {0.12f, 0.12f, 0.12f, 0.63f, 0.12f, 0.12f, 0, high ? 1.77f : 0.59f,
                                0,     0,     0.12f, 0.63f, 0,     0,     0, 0};
    }
    if (settings.model->table_group >= 3 && !settings.sheet)
        settings.printer_sets_roll_margins = true;
}

void set_page_geometry(KitSettings& settings)
{
    const std::vector<PageEntry> pages = list_page_sizes(*settings.model);
    if (!pages.empty()) {
        const PageEntry& entry =
            pages[std::min<std::size_t>(static_cast<std::size_t>(settings.page_size), pages.size() - 1)];
        settings.paper_width_in = entry.width_in;
        settings.paper_length_in = entry.length_in;
        settings.page_code = entry.code;
    }
    if (settings.requested_width_in > kSmallestLength) {
        settings.paper_width_in = std::min(settings.requested_width_in, settings.model->max_width_in);
        settings.page_code = kCustomPage;
    }
    if (settings.requested_length_in > kSmallestLength) {
        settings.paper_length_in = std::min(settings.requested_length_in, kMaxLengthIn);
        settings.page_code = kCustomPage;
    }
    set_printable_area(settings);
}

std::array<float, 4> margin_set(const KitSettings& settings)
{
    enum { kSheet, kRoll, kBorderlessSheet, kBorderlessRoll };
    const int set = settings.sheet ? (settings.borderless ? kBorderlessSheet : kSheet)
                                   : (settings.borderless ? kBorderlessRoll : kRoll);
    const auto at = static_cast<std::size_t>(set) * 4;
    return {settings.margins[at], settings.margins[at + 1], settings.margins[at + 2], settings.margins[at + 3]};
}

} // namespace ov::kit
