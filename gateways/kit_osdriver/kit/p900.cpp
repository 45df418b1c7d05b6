#include "gateways/kit_osdriver/kit/p900.h"

#include "formats/byte_io.h"
#include "formats/ov_config.h"
#include "formats/query_reply.h"
#include "formats/tiff_writer.h"
#include "gateways/kit_osdriver/kit/descriptions.h"
#include "gateways/kit_osdriver/kit/models.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "gateways/runtime/modes.h"
#include "gateways/runtime/raster_input.h"
#include "platform/fd.h"
#include "platform/library.h"
#include "platform/options.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ov::kit {
namespace {

constexpr std::string_view kLetters = "A:aBbCcDd:Gg:H:h:I:i:j:K:k:l:M:n:Oo:P:p:QqR:rSs:t:T:vw:Z";
constexpr int kKitFailure = 16;
constexpr std::uint32_t kResolution = 720;
constexpr std::uint32_t kReplyFlags = 0xC0000208;
constexpr std::uint32_t kKitTypeBase = 0x26300000;
constexpr std::uint8_t kTypeByte = 0x5B;
constexpr std::uint32_t kCustomPage = 256;
constexpr std::string_view kCoreModule = "E_WHM3AH.so";
constexpr std::string_view kModelFolder = "P900";
/// The reply's two words that the layout program takes as they are.
constexpr std::size_t kFixedWordsAt = 368;

struct P900Page {
    std::string_view name;
    std::uint32_t code;
    float width_in;
    float length_in;
    bool p900_only;
};

constexpr P900Page kPages[] = {
    {"Letter", 1, 8.5f, 11.0f, false},
    {"Half Letter", 266, 5.5f, 8.5f, false},
    {"Legal", 5, 8.5f, 14.0f, false},
    {"A6", 260, 4.13386f, 5.82677f, false},
    {"A5", 11, 5.82677f, 8.27f, false},
    {"A4", 9, 8.27f, 11.69f, false},
    {"A3", 8, 11.69f, 16.54f, false},
    {"Super A3/B", 258, 12.9527f, 19.0157f, false},
    {"A2", 257, 16.5354f, 23.3858f, true},
    {"Tabloid/US B 11x17", 262, 11.0f, 17.0f, false},
    {"US C 17x22", 261, 17.0f, 22.0f, true},
    {"B5 182 x 257 mm", 13, 7.16535f, 10.1181f, false},
    {"B4 257 x 364 mm", 12, 10.1181f, 14.3307f, false},
    {"B3 364 x 515 mm", 259, 14.3307f, 20.2756f, true},
    {"9 x 13 cm", 281, 3.5433f, 5.11811f, false},
    {"10 x 15 cm", 285, 3.93701f, 5.90551f, false},
    {"13 x 18 cm", 284, 5.11811f, 7.08661f, false},
    {"13 x 20 cm", 267, 5.11811f, 7.87402f, false},
    {"16:9 wide size", 306, 4.01575f, 7.12598f, false},
    {"8 x 10 in", 268, 8.0f, 10.0f, false},
    {"10 x 12 in", 305, 10.0f, 12.0f, false},
    {"11 x 14 in", 286, 11.0f, 14.0f, false},
    {"12 x 12 in", 307, 12.0f, 12.0f, false},
    {"14 x 17 in", 623, 14.0f, 17.0f, true},
    {"16 x 20 in", 619, 16.0f, 20.0f, true},
};

constexpr MarginTable kMargins = {0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 1.9685f, 0.5512f,
                                  0,     0,     0,     0,     0,     0,     1.9685f, 0.5512f};
constexpr WidthRange kBorderlessWidths[] = {
    {3.3f, 3.7f},  {3.73f, 4.14f}, {3.8f, 4.2f},   {4.8f, 5.2f},     {7.8f, 8.2f},   {8.06f, 8.37f},   {8.3f, 8.7f},
    {9.8f, 10.2f}, {10.8f, 11.2f}, {11.5f, 11.9f}, {12.75f, 13.15f}, {15.8f, 16.2f}, {16.35f, 16.75f}, {16.8f, 17.2f}};

const std::vector<std::string> kQualities = {"SuperPhoto",  "Photo",    "SuperFine",
                                             "Sup.PhotoHS", "Photo HS", "Sup.FineHS"};

struct P900Model {
    std::string_view key;
    float max_width_in;
    bool p700;
};

constexpr P900Model kModels[] = {{"epsonscp700", 13.25f, true}, {"gw_surecolor_p900", 17.25f, false}};

struct P900Settings {
    const P900Model* model = nullptr;
    std::string program;
    std::string printer;
    std::string output_file;
    std::string profile;
    bool query = false;
    bool describe = false;
    bool status = false;
    bool sheet = false;
    bool borderless_asked = false;
    bool no_margins = false; ///< -D
    bool offset_correction = false;
    int page_size = 0;
    float requested_width_in = 0;
    float requested_length_in = 0;
    float paper_width_in = 8.5f;
    float paper_length_in = 11.0f;
    std::uint32_t page_code = 0;
    bool borderless = false;
};

std::vector<const P900Page*> page_list(const P900Model& model)
{
    std::vector<const P900Page*> pages;
    for (const P900Page& page : kPages)
        if (!(model.p700 && page.p900_only))
            pages.push_back(&page);
    return pages;
}

int leading_int(const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '+')
        rest.remove_prefix(1);
    int value = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return value;
}

P900Settings read_settings(const Arguments& arguments)
{
    P900Settings settings;
    settings.program = arguments.empty() ? std::string() : arguments.front();
    const std::string name = gateway::ProgramBaseName(settings.program);
    for (const P900Model& model : kModels)
        if (name.size() >= model.key.size() &&
            std::equal(model.key.begin(), model.key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            settings.model = &model;
            break;
        }
    if (!settings.model)
        throw ProgramError(gateway::ExitCode::Unsupported,
                           fmt::format("Error: {} is no model of this gateway.\n", name));
    OptionScanner scanner(arguments, kLetters);
    while (const auto option = scanner.getopt()) {
        const std::string& text = option->argument;
        switch (option->letter) {
        case 'C':
            settings.offset_correction = true;
            break;
        case 'D':
            settings.no_margins = true;
            break;
        case 'Q':
            settings.describe = true;
            break;
        case 'S':
            settings.status = true;
            break;
        case 'b':
            settings.borderless_asked = true;
            break;
        case 'c':
            settings.sheet = true;
            break;
        case 'd':
            if (const auto value = gateway::numeric_value(text); value && *value > 5)
                throw ProgramError(gateway::ExitCode::Unsupported,
                                   fmt::format("Error: quality {} is beyond this printer's.\n", text));
            break;
        case 'h':
            if (const auto value = gateway::numeric_value(text))
                settings.requested_length_in = std::clamp(static_cast<float>(*value), 0.0f, kMaxLengthIn);
            break;
        case 'n':
            if (const auto copies = gateway::numeric_value(text); !copies || *copies < 1 || *copies > 100)
                std::fputs(fmt::format("{}, error\n", settings.program).c_str(), stderr);
            break;
        case 'o':
            settings.output_file = text;
            break;
        case 'P':
            settings.profile = text;
            break;
        case 'p':
            settings.printer = text;
            break;
        case 'q':
            settings.query = true;
            break;
        case 's':
            settings.page_size = std::max(leading_int(text), 0);
            break;
        case 'w':
            if (const auto value = gateway::numeric_value(text))
                settings.requested_width_in =
                    std::clamp(static_cast<float>(*value), 0.0f, settings.model->max_width_in);
            break;
        default:
            break; // The kit's own settings matter only to its run.
        }
    }
    if (settings.sheet)
        settings.no_margins = false;
    return settings;
}

void set_page_geometry(P900Settings& settings)
{
    const std::vector<const P900Page*> pages = page_list(*settings.model);
    const P900Page& page = *pages[std::cmp_less(settings.page_size, pages.size()) ? settings.page_size : 0];
    settings.paper_width_in = settings.requested_width_in != 0
                                  ? std::min(settings.requested_width_in, settings.model->max_width_in)
                                  : page.width_in;
    settings.paper_length_in =
        settings.requested_length_in != 0 ? std::min(settings.requested_length_in, kMaxLengthIn) : page.length_in;
    settings.page_code =
        settings.requested_width_in != 0 && settings.requested_length_in != 0 ? kCustomPage : page.code;
    settings.borderless =
        settings.borderless_asked && std::ranges::any_of(kBorderlessWidths, [&](const WidthRange& range) {
            return settings.paper_width_in >= range.min_in && settings.paper_width_in <= range.max_in;
        });
}

std::array<float, 4> margin_set(const P900Settings& settings)
{
    const int set = settings.sheet ? (settings.borderless ? 2 : 0) : (settings.borderless ? 3 : 1);
    const auto at = static_cast<std::size_t>(set) * 4;
    return {kMargins[at], kMargins[at + 1], kMargins[at + 2], kMargins[at + 3]};
}

Bytes query_reply(const P900Settings& settings)
{
    const float width = settings.model->max_width_in;
    const PrinterQueryReply reply{
        .flags = kReplyFlags,
        .type_word = kKitTypeBase + (std::uint32_t{kTypeByte} << 8) + width_class(width),
        .width_dots = static_cast<std::int32_t>(static_cast<float>(kResolution) * width),
        .length_dots = static_cast<std::int32_t>(static_cast<float>(kResolution) * kMaxLengthIn),
        .max_width_in = width,
        .max_length_in = kMaxLengthIn,
        .default_resolution = kResolution,
        .page_sizes = {{std::string(kPages[0].name), width, kMaxLengthIn}},
        .qualities = kQualities,
        .resolutions = {kResolution},
    };
    Bytes bytes = encode_query_reply(reply);
    ByteWriter fixed(std::endian::little);
    fixed.u32(1).u32(100);
    std::ranges::copy(fixed.data(), bytes.begin() + kFixedWordsAt);
    return bytes;
}

Bytes description(const P900Settings& settings)
{
    const std::string_view text = settings.model->p700 ? kSureColorP700Description : kSureColorP900Description;
    const ByteView bytes = bytes_of(text);
    return encode_description_block({DescriptionKind::PropertyListEx, Bytes(bytes.begin(), bytes.end())});
}

void write_file_page(const P900Settings& settings)
{
    gateway::RasterInput input(kStandardInput);
    GatewayRasterHeader header = input.header();
    const auto [left, right, top, bottom] = margin_set(settings);
    if (settings.offset_correction)
        if (const double shift = std::floor((bottom - top) * header.y_resolution); shift > 0)
            header.y_offset += static_cast<std::int32_t>(shift);
    const bool top_counts = settings.borderless || !settings.no_margins;
    const PaperPage paper{.width = std::llround(header.x_resolution * static_cast<double>(settings.paper_width_in)),
                          .length = std::llround(header.y_resolution * static_cast<double>(settings.paper_length_in)),
                          .left_margin = std::llround(header.x_resolution * static_cast<double>(left)),
                          .top_margin = top_counts ? std::llround(header.y_resolution * static_cast<double>(top)) : 0};
    try {
        PaperPageTiff page(file_driver_path(settings.output_file), header, paper,
                           gateway::make_color_path(settings.profile));
        Bytes row(header.row_bytes());
        for (int y = 0; y < header.rows; ++y) {
            input.get_scanline(row);
            page.write_row(row);
        }
        page.finish();
    } catch (const TiffError& error) {
        if (error.cause == TiffError::Unsupported)
            throw ProgramError(
                gateway::ExitCode::Unsupported,
                fmt::format("Unsupported Samples Per Pixel ({}) in ProcessFileImage()\n", header.samples_per_pixel));
        throw ProgramError(gateway::ExitCode::PortFailure, fmt::format("{}\n", error.what()));
    } catch (const gateway::ShortRaster&) {
        throw ProgramError(gateway::ExitCode::BadInput, "");
    }
}

/// Its printer's port, as the reader of the printer's name field finds it.
std::string port_name(const P900Settings& settings)
{
    const PortLookup entry = read_printer_port(settings.printer, PrinterKey::Name);
    switch (entry.status) {
    case PortLookup::NoConfigFile:
        throw ProgramError(gateway::ExitCode::NoConfigFile, "can not open ov_config file to read.\n");
    case PortLookup::NotListed:
        throw ProgramError(gateway::ExitCode::NotConfigured, "printer attributes not found.\n");
    case PortLookup::ImproperEntry:
        break;
    case PortLookup::Found:
        if (!entry.device.empty())
            return entry.device;
        break;
    }
    throw ProgramError(gateway::ExitCode::NotConfigured, "Error: improper configuration file entry\n");
}

constexpr gateway::PortRules kPortRules{
    .maker = "Epson", .epson_names = true, .tcp_names = gateway::TcpNames::DottedOnly};

} // namespace

int run_p900(const Arguments& arguments)
{
    P900Settings settings = read_settings(arguments);
    set_page_geometry(settings);
    if (!settings.output_file.empty()) {
        write_file_page(settings);
    } else if (settings.query) {
        gateway::write_answer(query_reply(settings));
    } else if (settings.describe) {
        gateway::write_answer(description(settings));
    } else {
        const std::string port = port_name(settings);
        if (settings.status) {
            gateway::write_status(gateway::port_status(port, kPortRules) == 0 ? 0 : 1);
        } else {
            const std::filesystem::path module = data_root() / "HTM" / kModelFolder / kCoreModule;
            if (!SharedLibrary::open(module))
                throw ProgramError(kKitFailure,
                                   fmt::format("Error: the print-engine kit {} is not installed.\n", module.string()));
            throw ProgramError(
                kKitFailure,
                fmt::format("Error: this gateway cannot drive the print-engine kit {} yet.\n", module.string()));
        }
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::kit
