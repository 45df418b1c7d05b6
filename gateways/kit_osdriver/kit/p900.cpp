/*
 * Carries out one run for the models in its own kModels table, from the command line to a printed
 * page, a file or an answer. The arguments become a P900Settings, which the later steps refine in
 * place: first the paper and whether it prints borderless, then, for a print, the medium's mode
 * and the paper source. Those settings and the raster's header fill the kit's records, and the
 * raster then goes to the kit in bands through a KitSession. The order matters, since each step
 * reads what earlier ones settled. The records hold pointers into themselves and must stay in
 * place until the kit has closed the job.
 */
#include "gateways/kit_osdriver/kit/p900.h"

#include "formats/byte_io.h"
#include "formats/query_reply.h"
#include "formats/text.h"
#include "formats/tiff_writer.h"
#include "gateways/ink/curves/channel_tables.h"
#include "gateways/kit_osdriver/kit/descriptions.h"
#include "gateways/kit_osdriver/kit/kit_interface.h"
#include "gateways/kit_osdriver/kit/kit_job.h"
#include "gateways/kit_osdriver/kit/models.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/job_options.h"
#include "gateways/runtime/modes.h"
#include "gateways/runtime/print_job.h"
#include "gateways/runtime/raster_input.h"
#include "imaging/inverted_lab.h"
#include "platform/fd.h"
#include "platform/options.h"
#include "platform/parallel.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ov::kit {
namespace {

// A colon marks a letter that takes an argument. Letters without a case in read_settings, such as
// A or K, are still listed so that the scanner knows them and takes their arguments along.
constexpr std::string_view kLetters = "A:aBbCcDd:Gg:H:h:I:i:j:K:k:l:M:n:Oo:P:p:QqR:rSs:t:T:vw:Z";
constexpr std::uint32_t kResolution = 720;
constexpr std::uint32_t kReplyFlags = 0xC0000208;
constexpr std::uint32_t kKitTypeBase = 0x26300000;
constexpr std::uint8_t kTypeByte = 0x5B;
constexpr std::uint32_t kCustomPage = 256;
constexpr std::string_view kCoreModule = "E_WHM3AH.so";
constexpr std::string_view kModelFolder = "P900";
constexpr std::string_view kResourceModule = "E_WSP0BE.so";
/// The reply's two words that the layout program takes as they are.
constexpr std::size_t kFixedWordsAt = 368;

struct P900Page {
    std::string_view name;
    std::uint32_t code;
    float width_in;
    float length_in;
    bool p900_only;
};

// The option -s counts positions in this table, less the rows that page_list leaves out, so a row
// added or moved changes what existing numbers select. The first row also serves when the number
// is beyond the list.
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

// In groups of four: cut sheet, roll, borderless cut sheet, borderless roll. The borderless roll
// has no side margins but keeps 1.9685 inches (50 mm) at the top and 0.5512 (14 mm) at the bottom,
// like the plain roll.
constexpr MarginTable kMargins = {0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 1.9685f, 0.5512f,
                                  0,     0,     0,     0,     0,     0,     1.9685f, 0.5512f};
// A width needs to lie in one range only, so overlaps such as 3.73 to 4.14 and 3.8 to 4.2 do no
// harm. A4, 8.27 wide, is met by 8.06 to 8.37.
constexpr WidthRange kBorderlessWidths[] = {
    {3.3f, 3.7f},  {3.73f, 4.14f}, {3.8f, 4.2f},   {4.8f, 5.2f},     {7.8f, 8.2f},   {8.06f, 8.37f},   {8.3f, 8.7f},
    {9.8f, 10.2f}, {10.8f, 11.2f}, {11.5f, 11.9f}, {12.75f, 13.15f}, {15.8f, 16.2f}, {16.35f, 16.75f}, {16.8f, 17.2f}};

struct PrintMode {
    std::uint32_t x_dpi;
    std::uint32_t y_dpi;
    std::uint32_t code;
};
using QualityColumns = std::array<PrintMode, 3>;

// The column is the quality from 0, the finest, to 2, and each entry gives the horizontal and
// vertical resolution with the code for quality_type. Quality 1 here means 1440 by 1440 with code
// 3.
constexpr QualityColumns kPhotoModes = {{{2880, 1440, 4}, {1440, 1440, 3}, {1440, 720, 2}}};
constexpr QualityColumns kFineArtModes = {{{2880, 1440, 5}, {1440, 1440, 4}, {1440, 1440, 4}}};
constexpr QualityColumns kEvenModes = {{{1440, 1440, 4}, {1440, 1440, 4}, {1440, 1440, 4}}};
constexpr QualityColumns kArchivalModes = {{{2880, 1440, 4}, {1440, 1440, 3}, {1440, 720, 3}}};
constexpr QualityColumns kInkJetModes = {{{1440, 720, 3}, {1440, 720, 3}, {720, 720, 2}}};
constexpr QualityColumns kPlainModes = {{{720, 720, 2}, {720, 720, 2}, {720, 720, 2}}};

// Each medium in the table has an identifier for one ink set and zero for the other; look_up_media
// takes the one that belongs to the job's ink set.
struct P900Medium {
    std::string_view name;
    std::uint32_t photo_id;
    std::uint32_t matte_id;
    const QualityColumns* modes;
};

constexpr P900Medium kMedia[] = {
    {"Epson Premium Glossy", 272, 0, &kPhotoModes},
    {"Epson Premium Semigloss", 275, 0, &kPhotoModes},
    {"Epson Premium Luster Photo Paper", 284, 0, &kPhotoModes},
    {"Photo Paper Glossy", 396, 0, &kPhotoModes},
    {"Baryta", 411, 0, &kPhotoModes},
    {"Velvet Fine Art Paper", 0, 314, &kFineArtModes},
    {"Epson UltraSmooth Fine Art Paper", 0, 350, &kFineArtModes},
    {"Watercolor Paper - Radiant White", 0, 276, &kFineArtModes},
    {"Fine Art Matte", 0, 435, &kFineArtModes},
    {"Washi", 0, 433, &kEvenModes},
    {"Epson Archival Matte Paper", 0, 274, &kArchivalModes},
    {"Photo Quality Ink Jet Paper", 0, 260, &kInkJetModes},
    {"Canvas Satin", 405, 0, &kEvenModes},
    {"Canvas Matte", 0, 407, &kEvenModes},
    {"Plain Paper", 0, 1, &kPlainModes},
    {"Epson Proofing Paper White Semimatte", 373, 0, &kFineArtModes},
};
/// Media on which the finest quality is not used borderless.
constexpr std::uint32_t kBorderlessLimited[] = {272, 275, 284, 396, 352, 411};
constexpr std::uint32_t kGlossSmoothing[] = {272, 396, 352};
constexpr std::uint32_t kCarbonBlackCode = 5;

// In the order of -d 0 to 5: the last three are the first three at high speed.
const std::vector<std::string> kQualities = {"SuperPhoto",  "Photo",    "SuperFine",
                                             "Sup.PhotoHS", "Photo HS", "Sup.FineHS"};

struct P900Model {
    std::string_view key;
    float max_width_in;
    bool p700;
};

constexpr P900Model kModels[] = {{"epsonscp700", 13.25f, true}, {"gw_surecolor_p900", 17.25f, false}};

// Filled in stages. read_settings stores what was asked, set_page_geometry settles the paper, the
// page code and borderless, and look_up_media and select_paper_source replace the values at the
// end, which start out as defaults.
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
    std::string job_name;                            ///< -j
    std::string media_name = "Epson Premium Glossy"; ///< -M
    int ink_set = 0;                                 ///< -I, 0 Photo or 1 Matte
    bool gray = false;                               ///< -I 2 or 3
    bool carbon_black = false;                       ///< -B
    bool gloss_smoothing = false;                    ///< -G
    bool overcoat = false;                           ///< -O
    int quality = 0;                                 ///< -d, 0 to 2
    bool high_speed = false;                         ///< -d 3 to 5
    int platen_gap = 0;                              ///< -g
    int ink_duty_percent = 100;                      ///< -l
    int paper_source = 0;                            ///< -t
    float paper_width_in = 8.5f;
    float paper_length_in = 11.0f;
    std::uint32_t page_code = 0;
    bool borderless = false;

    // What the medium and the paper source make of them.
    MarginTable margins = kMargins;
    // Stays at 377 when -M names no medium of kMedia; the 720 by 1440 print resolution and quality
    // code 0 below then stay as well.
    std::uint32_t media_id = 377;
    std::uint32_t print_x_dpi = 720;
    std::uint32_t print_y_dpi = 1440;
    std::uint32_t quality_code = 0;
    std::uint32_t paper_source_code = 0x212;
    std::uint32_t ex_option = 0;
    float printable_width_in = 124.0f / 15;
    float printable_length_in = 31.0f / 3;
};

// Leaving out rows shifts the numbers behind them: Tabloid is 9 in the full list but 8 where p700
// is set, because A2 before it is dropped.
std::vector<const P900Page*> page_list(const P900Model& model)
{
    std::vector<const P900Page*> pages;
    for (const P900Page& page : kPages)
        if (!(model.p700 && page.p900_only))
            pages.push_back(&page);
    return pages;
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
    // The model has to be known before the options are read, since -w is limited by the model's
    // widest paper.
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
        case 'B':
            settings.carbon_black = true;
            break;
        case 'G':
            settings.gloss_smoothing = true;
            break;
        case 'I':
            // Two choices share one number: 0 is photo ink, 1 matte, 2 gray with photo ink and 3
            // gray with matte. Text that is no number leaves the defaults.
            if (const auto value = gateway::numeric_value(text)) {
                const int set = static_cast<int>(*value);
                settings.gray = set == 2 || set == 3;
                settings.ink_set = set == 1 || set == 3 ? 1 : 0;
            }
            break;
        case 'M':
            settings.media_name = text;
            break;
        case 'O':
            settings.overcoat = true;
            break;
        case 'd':
            // The number is split into speed and quality: 4 becomes high speed with quality 1. A
            // value above 5 ends the run, unlike the options below that fall back to a default.
            if (const auto value = gateway::numeric_value(text)) {
                if (*value > 5)
                    throw ProgramError(gateway::ExitCode::Unsupported,
                                       fmt::format("Error: quality {} is beyond this printer's.\n", text));
                const int quality = static_cast<int>(*value);
                settings.high_speed = quality >= 3;
                settings.quality = quality >= 3 ? quality - 3 : quality;
            }
            break;
        case 'g':
            // Beyond 6 the gap becomes 0, for which fill_kit_records sets no gap at all.
            if (const auto value = gateway::numeric_value(text))
                settings.platen_gap = *value > 6 ? 0 : static_cast<int>(*value);
            break;
        case 'j':
            settings.job_name = text;
            break;
        case 'l':
            // A percentage outside 12 to 400 is not pulled to the nearest limit but replaced by
            // 100: 500 prints at 100, not at 400.
            if (const auto value = gateway::numeric_value(text))
                settings.ink_duty_percent = *value < 12 || *value > 400 ? 100 : static_cast<int>(*value);
            break;
        case 't':
            settings.paper_source = leading_number<int>(text).value_or(0);
            break;
        case 'h':
            // Zero means that no length was asked for, so set_page_geometry then takes the length
            // of the named page. The width of -w works the same way.
            if (const auto value = gateway::numeric_value(text))
                settings.requested_length_in = std::clamp(static_cast<float>(*value), 0.0f, kMaxLengthIn);
            break;
        case 'n':
            // A bad count is reported on standard error and the run goes on.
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
            settings.page_size = std::max(leading_number<int>(text).value_or(0), 0);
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
    // Done after the loop so that -c overrides -D whichever comes first on the command line.
    if (settings.sheet)
        settings.no_margins = false;
    return settings;
}

void set_page_geometry(P900Settings& settings)
{
    const std::vector<const P900Page*> pages = page_list(*settings.model);
    // An index past the end selects the first page, Letter. The comparison is made with
    // std::cmp_less because the setting is signed and the list's size is not.
    const P900Page& page = *pages[std::cmp_less(settings.page_size, pages.size()) ? settings.page_size : 0];
    settings.paper_width_in = settings.requested_width_in != 0
                                  ? std::min(settings.requested_width_in, settings.model->max_width_in)
                                  : page.width_in;
    settings.paper_length_in =
        settings.requested_length_in != 0 ? std::min(settings.requested_length_in, kMaxLengthIn) : page.length_in;
    // The custom code needs both measures. With -w 10 and -s 5 alone the paper is 10 by 11.69
    // inches but keeps A4's code 9.
    settings.page_code =
        settings.requested_width_in != 0 && settings.requested_length_in != 0 ? kCustomPage : page.code;
    // Asking for borderless is not enough: a width outside the ranges prints with margins and no
    // message. Paper 11 inches wide qualifies through 10.8 to 11.2, Half Letter at 5.5 does not.
    // The length plays no part.
    settings.borderless =
        settings.borderless_asked && std::ranges::any_of(kBorderlessWidths, [&](const WidthRange& range) {
            return settings.paper_width_in >= range.min_in && settings.paper_width_in <= range.max_in;
        });
}

std::array<float, 4> margin_set(const P900Settings& settings)
{
    // Picks the group of four in the margin table: a borderless roll is set 3 and starts at index
    // 12. The table read is the settings' own copy, which select_paper_source may have changed.
    const int set = settings.sheet ? (settings.borderless ? 2 : 0) : (settings.borderless ? 3 : 1);
    const auto at = static_cast<std::size_t>(set) * 4;
    return {settings.margins[at], settings.margins[at + 1], settings.margins[at + 2], settings.margins[at + 3]};
}

Bytes query_reply(const P900Settings& settings)
{
    const float width = settings.model->max_width_in;
    // The type word adds the type byte, shifted by eight, and the width class to the base: a width
    // of 17.25 inches gives class 5 and 0x26305B05, and a width of 12420 dots at 720 per inch.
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
    // These two little-endian words overwrite eight bytes of the finished reply. The copy does not
    // lengthen it, so the encoded reply must be at least 376 bytes long.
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
    // A copy, because placed_paper takes the header by reference and may change it; the page is
    // then written with the changed one.
    GatewayRasterHeader header = input.header();
    // The margins are those of the table as it stands, since this path never chooses a paper
    // source. The top margin is left out only for a page with -D that is not borderless.
    const PaperPage paper =
        placed_paper(header, settings.paper_width_in, settings.paper_length_in, margin_set(settings),
                     settings.offset_correction, settings.borderless || !settings.no_margins);
    gateway::write_paper_page(input, header, settings.output_file, paper, gateway::make_color_path(settings.profile));
}

constexpr gateway::PortRules kPortRules{
    .maker = "Epson", .epson_names = true, .tcp_names = gateway::TcpNames::DottedOnly};

bool contains(std::span<const std::uint32_t> list, std::uint32_t value)
{
    return std::ranges::find(list, value) != list.end();
}

/// The medium's identifier and print mode, and the printable area of the margin set that the job prints with.
void look_up_media(P900Settings& settings)
{
    // The name must match exactly, letter case included. Without a match the block is skipped, and
    // only the printable area below is worked out.
    const auto row = std::ranges::find(kMedia, std::string_view(settings.media_name), &P900Medium::name);
    if (row != std::end(kMedia)) {
        settings.media_id = settings.ink_set == 0 ? row->photo_id : row->matte_id;
        bool carbon_black = false;
        // Borderless shuts out carbon black. Otherwise -B with photo ink forces the finest quality
        // and the overcoat whatever -d and -O said: medium 272 with -B -d 2 prints at 2880 by 1440
        // with code 5 instead of the mode's own.
        if (settings.borderless) {
            if (contains(kBorderlessLimited, settings.media_id) && settings.quality == 0)
                settings.quality = 1;
        } else if (settings.carbon_black && settings.ink_set == 0) {
            settings.quality = 0;
            settings.overcoat = true;
            carbon_black = true;
        }
        // Tested after the quality has been settled, because carbon black may just have set it to
        // 0: -G -B -d 2 on medium 272 keeps its smoothing, while -G -d 2 alone loses it.
        if (settings.borderless || !contains(kGlossSmoothing, settings.media_id) || settings.quality > 1 ||
            settings.ink_set == 1)
            settings.gloss_smoothing = false;
        // The clamp keeps the index within the three columns.
        const PrintMode& mode = (*row->modes)[static_cast<std::size_t>(std::clamp(settings.quality, 0, 2))];
        settings.print_x_dpi = mode.x_dpi;
        settings.print_y_dpi = mode.y_dpi;
        settings.quality_code = carbon_black ? kCarbonBlackCode : mode.code;
    }
    const auto [left, right, top, bottom] = margin_set(settings);
    settings.printable_width_in = settings.paper_width_in - left - right;
    // With -D the length is not shortened, though the side margins still come off the width. An 11
    // inch roll page without -D leaves 11 - 1.9685 - 0.5512, about 8.48 inches.
    settings.printable_length_in = settings.no_margins && !settings.borderless
                                       ? settings.paper_length_in
                                       : settings.paper_length_in - top - bottom;
}

void select_paper_source(P900Settings& settings)
{
    std::uint32_t& ex = settings.ex_option;
    // Bit 0x10 is the starting point for every source and is taken away again below for sources 2
    // and 3. A borderless roll ends with 0x410, a borderless sheet from the rear feeder with
    // 0x10010.
    ex = (ex & ~(0x1u | 0x400u | 0x800u | 0x10000u)) | 0x10u;
    const bool borderless = settings.borderless;
    // Without -c the job prints on the roll, and a feeder given with -t is dropped.
    if (!settings.sheet) {
        settings.paper_source = 0;
        settings.paper_source_code = borderless ? 0x213 : 0x212;
        if (borderless)
            ex |= 0x400;
        return;
    }
    switch (settings.paper_source) {
    case 1: // the front fine art feeder
        settings.paper_source_code = borderless ? 0x11D : 0x11C;
        break;
    case 2: // the front poster board feeder
        settings.paper_source_code = 0x117;
        break;
    case 3: // the front feeder without its eject roller
        settings.paper_source_code = 0x21C;
        break;
    default: // the rear feeder
        settings.paper_source_code = borderless ? 0x103 : 7;
        break;
    }
    if (borderless && settings.paper_source != 2 && settings.paper_source != 3)
        ex |= 0x10000;
    // These two feeders need 20 mm at the top and bottom of a plain sheet. Only the settings' copy
    // of the table changes, and fill_kit_records reads the new top from it, so it has to run
    // later.
    if (settings.paper_source == 2 || settings.paper_source == 3) {
        ex &= ~0x10u;
        settings.margins[2] = settings.margins[3] = 0.7874f;
    }
}

std::int32_t rounded_dots(double resolution, double inches)
{
    // Rounds to the nearest dot, away from zero at a half: 0.12 inch at 720 dots is 86.4 and gives
    // 86.
    return static_cast<std::int32_t>(std::lround(resolution * inches));
}

/// The kit's records of one job, with the storage their pointers reach.
struct P900Records {
    P900Records() = default;
    // A copy would hold pointers into the record it was copied from, such as lpMediaOpt or the
    // text of hmm_file, so copying is ruled out. Declaring this also removes the implicit default
    // constructor, hence the line above.
    P900Records(const P900Records&) = delete;

    PRTSTRUCT3 print;
    MEDIAOPT media;
    TRIMINFO trim;
    struct {
        JOBDATA data;
        std::uint8_t reserved[16] = {};
    } job;
    SALLYOPT options;
    HTSTRUCT3 halftone;
    std::string hmm_file;
    std::string resource_module;
    // The module's path and a closing null; NumRsc counts the path alone.
    std::array<const char*, 2> resources{};
};

// In dots of the raster. It matches half of the 0.39 inch that fill_kit_records adds to a
// borderless page, at the 720 dots per inch that query_reply offers: 0.195 times 720 is 140.4.
constexpr std::int32_t kBorderlessBleed = 140;
/// The rows that one task of the pool converts.
constexpr std::size_t kRowsPerTask = 8;

void fill_kit_records(P900Records& records, const P900Settings& settings, const GatewayRasterHeader& header)
{
    const std::filesystem::path folder = data_root() / "HTM" / kModelFolder;
    // The strings are stored in the records before their c_str() is taken. Assigning to them again
    // later could leave the kit with dangling pointers.
    records.hmm_file = (folder / kCoreModule).string();
    records.resource_module = (folder / kResourceModule).string();
    records.resources = {records.resource_module.c_str(), nullptr};

    MEDIAOPT& media = records.media;
    media.version = 9;
    media.field = 1;
    // The kit takes the duty in parts of 1024, and adding 50 rounds the division to the nearest:
    // 33 percent is 33842 / 100, or 338.
    media.duty = settings.ink_duty_percent == 100
                     ? 1024
                     : static_cast<std::uint32_t>((settings.ink_duty_percent * 1024 + 50) / 100);
    std::ranges::fill(media.multi_duty, 1024u);
    // Gaps 1 to 6 become modes 80 to 85, and the field then holds 0x81. Gap 0 leaves both the mode
    // and the bit alone.
    if (settings.platen_gap >= 1 && settings.platen_gap <= 6) {
        media.platen_gap_mode = static_cast<std::uint16_t>(79 + settings.platen_gap);
        media.field |= 0x80;
    }
    JOBDATA& job = records.job.data;
    job.version = 7;
    job.HostNameType = 0xFFFFFFFF;

    SALLYOPT& options = records.options;
    options.lppszRsc_File = records.resources.data();
    options.NumRsc = 1;

    HTSTRUCT3& halftone = records.halftone;
    halftone.version = 6;
    halftone.color_correction = 4;
    halftone.halftone_type = 3;
    halftone.gamma = 220;

    PRTSTRUCT3& print = records.print;
    print.version = 12;
    print.src_format = 7;
    print.prt_format = 101;
    print.lut_format = 101;
    print.head_ID = 0xFFFF;
    print.lpMediaOpt = &records.media;
    print.lpJobData = &records.job.data;
    print.lpszHMM_File = records.hmm_file.c_str();

    const double res_x = header.x_resolution;
    const double res_y = header.y_resolution;
    double printable_width = settings.printable_width_in;
    double printable_length = settings.printable_length_in;
    // Sizes and margins from here on are in dots of the raster; the resolution the printer works
    // at goes separately into prt_resolution.
    print.src_resolution = {header.x_resolution, header.y_resolution};
    // Borderless replaces the printable area of look_up_media with one larger than the paper, and
    // the negative margin moves its origin out by the bleed. A width of 8.5 inches at 720 dots
    // gives 8.89 times 720, or 6401 columns.
    if (settings.borderless) {
        printable_width = settings.paper_width_in + 0.39;
        printable_length = settings.paper_length_in + 0.39;
        print.src_margin = {-kBorderlessBleed, -kBorderlessBleed};
        print.trim_left_margin = 82;
    } else if (!settings.no_margins) {
        // Index 2 is the cut sheet's top margin and 6 the roll's: 1.9685 inches at 720 dots is
        // 1417.
        const float top = settings.margins[settings.sheet ? 2 : 6];
        print.src_margin = {rounded_dots(res_x, settings.margins[0]), rounded_dots(res_y, top)};
    }
    print.src_paper_size = {rounded_dots(res_x, settings.paper_width_in),
                            rounded_dots(res_y, settings.paper_length_in)};
    print.src_print_area =
        print.src_print_area_ex = {rounded_dots(res_x, printable_width), rounded_dots(res_y, printable_length)};
    print.prt_resolution = {static_cast<std::int32_t>(settings.print_x_dpi),
                            static_cast<std::int32_t>(settings.print_y_dpi)};
    print.bit_p_color = 2;
    print.media_type = settings.media_id;
    print.paper_ID = settings.page_code;
    print.bin_ID = settings.paper_source_code;
    print.mw_type = settings.high_speed ? 0x10005 : 0x10001;
    print.quality_type = settings.quality_code;
    print.ex_option = settings.ex_option | 0x80000000u;
    // Has to follow the print area above, which it copies. The pointer is set for borderless pages
    // alone.
    if (settings.borderless) {
        records.trim.version = 1;
        records.trim.src_t4base_parea = records.trim.src_t4base_parea_ex = print.src_print_area;
        records.trim.layout_offset = {-58, -114};
        print.lpTrimInfo = &records.trim;
    }
    print.ex_option2 = (settings.overcoat ? 0x80u : 0u) | (settings.gloss_smoothing ? 0x100u : 0u);
}

/// The page in bands of 64 rows of 8-bit RGBX, each band's height even, rows cut at the band's width.
void send_bands(KitSession& session, const P900Records& records, const P900Settings& settings,
                gateway::RasterInput& input, const gateway::PrintJob& job)
{
    const GatewayRasterHeader& header = input.header();
    // The band is as wide as the kit's print area, not as the raster. A negative area counts as 0,
    // since it would turn into a huge size once unsigned.
    const auto band_width = static_cast<std::size_t>(std::max(records.print.src_print_area.x, 0));
    const std::size_t band_row_bytes = band_width * 4;
    // The band column of the raster's first pixel. With no offset this is 139 for a borderless
    // page, one less than the bleed, and 0 for a page with margins; a negative offset stays as it
    // is.
    std::int64_t place = (settings.borderless ? kBorderlessBleed : 0) + header.x_offset;
    if (place > 0)
        --place;
    const auto columns = static_cast<std::size_t>(header.columns);
    const std::optional<ink::ChannelTables> curves =
        ink::ChannelTables::load(gateway::make_color_path(settings.profile));
    // Present only for -I 2 or 3, where the samples arrive as inverted Lab and must become RGB
    // before the curves.
    const std::optional<imaging::InvertedLabToRgb> lab =
        settings.gray ? std::optional(imaging::InvertedLabToRgb(imaging::kKitLabMatrix)) : std::nullopt;
    const bool wide = header.bytes_per_sample == 2;

    const std::size_t row_bytes = header.row_bytes();
    Bytes raster_rows(row_bytes * kBandRows);
    Bytes band(band_row_bytes * kBandRows);
    const std::int32_t first_top = (settings.borderless ? kBorderlessBleed : 0) + header.y_offset;
    // Counts the rows handed to the kit, padding included. Its value before a band places the
    // band's top, and its value after goes out as the source's row count.
    std::uint32_t sent_rows = 0;
    session.open_page(records.halftone);
    for (int top = 0; top < header.rows; top += kBandRows) {
        const int rows = std::min(kBandRows, header.rows - top);
        // Rows are read one after another on this thread, because they come from a single stream
        // in order.
        for (int i = 0; i < rows; ++i)
            input.get_scanline(ByteSpan(raster_rows.data() + static_cast<std::size_t>(i) * row_bytes, row_bytes));
        // The rows are turned into the band on the pool; only the kit's calls stay on this thread.
        std::ranges::fill(band, 0xFF);
        // Each task writes only the band rows of its own range and has its own narrow buffer,
        // while the raster rows, the curves and the Lab conversion are only read. That is why no
        // lock is needed.
        parallel_for(static_cast<std::size_t>(rows), kRowsPerTask, [&](std::size_t begin, std::size_t end) {
            Bytes narrow(columns * 3);
            for (std::size_t i = begin; i < end; ++i) {
                const std::uint8_t* row = raster_rows.data() + i * row_bytes;
                // Sixteen-bit rows keep their high bytes.
                for (std::size_t at = 0; at < narrow.size(); ++at)
                    narrow[at] = wide ? row[2 * at + 1] : row[at];
                if (lab)
                    lab->convert(std::span(narrow));
                // Multiplying by 257 spreads a byte over the full 16-bit index, 255 becoming
                // 65535, so each table needs 65536 entries. The shift brings the result back to a
                // byte: an entry of 32896 gives 128.
                if (curves)
                    for (std::size_t at = 0; at < narrow.size(); ++at)
                        narrow[at] =
                            static_cast<std::uint8_t>(curves->table(static_cast<int>(at % 3))[narrow[at] * 257u] >> 8);
                std::uint8_t* out = band.data() + i * band_row_bytes;
                for (std::size_t x = 0; x < columns; ++x) {
                    const std::int64_t column = place + static_cast<std::int64_t>(x);
                    // Pixels left of the band are skipped one by one, but the first one past its
                    // right edge ends the row, since columns only grow.
                    if (column < 0)
                        continue;
                    if (std::cmp_greater_equal(column, band_width))
                        break;
                    std::uint8_t* pixel = out + static_cast<std::size_t>(column) * 4;
                    pixel[0] = narrow[3 * x];
                    pixel[1] = narrow[3 * x + 1];
                    pixel[2] = narrow[3 * x + 2];
                    // The fourth byte is 0 under the picture and stays 0xFF where the white fill
                    // remains.
                    pixel[3] = 0;
                }
            }
        });
        // Looked at once a band, before the kit gets it. The exception skips the checked close at
        // the end of this function.
        if (job.cancel().cancelled())
            throw gateway::JobCancelled();
        // An odd count gains one white row from the fill: 101 raster rows go out as 64 and then
        // 38. Only the last band can be odd, and at 63 rows it still fits the buffer of 64.
        const auto height = static_cast<std::uint32_t>(rows + rows % 2);
        const std::int32_t band_top = first_top + static_cast<std::int32_t>(sent_rows);
        sent_rows += height;
        const BandSource source{.width = static_cast<std::uint32_t>(band_width), .rows = sent_rows};
        const BandBuffer buffer{.row_bytes = static_cast<std::uint32_t>(band_row_bytes), .rows = band.data()};
        const BandRect rect{.left = 0,
                            .top = band_top,
                            .right = static_cast<std::int32_t>(band_width),
                            .bottom = band_top + static_cast<std::int32_t>(height)};
        const BandTail tail;
        session.send_band(source, buffer, rect, &tail, KitSession::BandRefusal::BandOutError);
    }
    // Here a refusal from the kit is raised, as the page would otherwise pass for printed.
    session.close(true);
}

/// The job through the kit, which is bound before the port opens.
void print_through_kit(P900Settings& settings, const std::string& port)
{
    const std::filesystem::path module = data_root() / "HTM" / kModelFolder / kCoreModule;
    const KitCore core = KitCore::bind(module, KitCore::Binding::SixOfTheSecondGateway);
    gateway::PrintJob job(settings.printer);
    look_up_media(settings);
    select_paper_source(settings);
    // The raster's header is awaited before the port is opened, so a job cancelled by then never
    // opens it. The header also supplies the resolutions that fill_kit_records needs.
    std::optional<gateway::RasterInput> read = read_kit_raster(job, settings.printer);
    if (!read)
        return;
    gateway::RasterInput& input = *read;
    input.say_on_short_row("Couldn't read raster\n");
    const GatewayRasterHeader& header = input.header();
    // Declared before the session and so destroyed after it: the kit is handed pointers into these
    // records for the length of the job.
    P900Records records;
    fill_kit_records(records, settings, header);
    // A copy takes the title, because kPortRules is constant and also serves the status request.
    gateway::PortRules rules = kPortRules;
    rules.document_title = "JobName";
    job.open(port, rules);
    KitSession session(core, job);
    job.run_in_order(
        [&](gateway::PrintJob& open_job) {
            session.open_job(records.print, records.options);
            send_bands(session, records, settings, input, open_job);
        },
        [&](gateway::PrintJob&) { session.close(false); });
}

} // namespace

// The first choice that applies wins: an output file comes before -q, -q before -Q, and those
// three need no port. What goes wrong leaves as an exception, so reaching the end means success.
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
        const std::string port = gateway::port_by_printer_name(settings.printer);
        if (settings.status) {
            // Any port status other than zero is written as 1, and the program still ends with the
            // success code.
            gateway::write_status(gateway::port_status(port, kPortRules) == 0 ? 0 : 1);
        } else {
            print_through_kit(settings, port);
        }
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::kit
