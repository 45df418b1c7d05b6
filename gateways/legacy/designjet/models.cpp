/*
 * Holds the fixed tables of the printers and the lookups into them. `find_model` turns a program
 * name into a row of `kModels`, whose spans and margin reference point at the other static tables,
 * so the row can be used for the whole run without being owned. Media names become type numbers,
 * by which `limit_quality_for_media` narrows a quality index, and `quality_of` turns such an index
 * into printer settings.
 */
#include "gateways/legacy/designjet/models.h"

#include "formats/text.h"

#include <algorithm>

namespace ov::designjet {
namespace {

// Margins are in inches: 5 / 25.4 = 0.19685.
constexpr float kFiveMm = 0.19685f;
constexpr float kTwelveMm = 0.47244f;
constexpr float kThreeMm = 0.11811f;

constexpr MarginTable kStandardMargins{kFiveMm,   kFiveMm,   kFiveMm,    kTwelveMm, kFiveMm,  kFiveMm,
                                       kFiveMm,   kFiveMm,   -0.11389f,  -0.11389f, 0.11667f, 0.11667f,
                                       -0.11389f, -0.11389f, -0.041667f, -0.041667f};
// Its sheets start closer to the top edge.
constexpr MarginTable kHp30Margins{kFiveMm,   kFiveMm,   kThreeMm,   kTwelveMm, kFiveMm,  kFiveMm,
                                   kFiveMm,   kFiveMm,   -0.11389f,  -0.11389f, 0.11667f, 0.11667f,
                                   -0.11389f, -0.11389f, -0.041667f, -0.041667f};

// Width, then length, in inches; the lengths are one to five times the roll's width.
const PageSize kRoll60[] = {{"60 x 60.0 in.", 60, 60},
                            {"60 x 120.0 in.", 60, 120},
                            {"60 x 180.0 in.", 60, 180},
                            {"60 x 240.0 in.", 60, 240},
                            {"60 x 300.0 in.", 60, 300}};
const PageSize kRoll42[] = {{"42 x 42.0 in.", 42, 42},
                            {"42 x 84.0 in.", 42, 84},
                            {"42 x 126.0 in.", 42, 126},
                            {"42 x 168.0 in.", 42, 168},
                            {"42 x 210.0 in.", 42, 210}};
// The empty first entry makes the real sizes start at index 1. Their order must match
// `kPageSizeNames`, which has no such entry.
const PageSize kSheets[] = {
    {"Undefined", 0, 0},           {"8.5in x 14.0 in.", 8.5f, 14}, {"8.5in x 11.0 in.", 8.5f, 11},
    {"11.0in x 8.5in", 11, 8.5f},  {"11.0in x 17.0 in.", 11, 17},  {"8.3in x 11.7in", 8.3f, 11.7f},
    {"13.0in x 19.0 in.", 13, 19}, {"12.0in x 18.0in", 12, 18}};

constexpr std::string_view kThreeInkSets[] = {"KCMYcm", "Gray", "Embedded"};
constexpr std::string_view kFourInkSets[] = {"KCMYcm", "Gray", "Gray Matte", "Embedded"};

// The second value, `index`, is not the position in this table: hp5060 comes first and has 1. Rows
// are therefore found by name.
const Model kModels[] = {
    {"hp5060", 1, 0x00001B03, 60, kRoll60, kThreeInkSets, kStandardMargins, RasterConfiguration::Format7, false},
    {"hp5042", 0, 0x00001A03, 42, kRoll42, kThreeInkSets, kStandardMargins, RasterConfiguration::Format7, false},
    {"hp130", 2, 0x06204607, 24.6f, kSheets, kFourInkSets, kStandardMargins, RasterConfiguration::Format2, true},
    {"hp90", 3, 0x06204706, 18, kSheets, kThreeInkSets, kStandardMargins, RasterConfiguration::Format2, true},
    {"hp30", 4, 0x06204806, 13, kSheets, kThreeInkSets, kHp30Margins, RasterConfiguration::Format2, true},
};

constexpr std::string_view kSheetQualities[] = {"Max Detail", "Best", "Normal", "Fast"};
constexpr std::string_view kRollQualities[] = {"Quality", "Production", "Speed"};

struct Medium {
    std::string_view name;
    int type;
};

// Types are not unique: Photo Paper and Proofing Gloss are both 7, so a number does not lead back
// to one name.
constexpr Medium kMedia[] = {
    {"Plain Paper", 0},        {"Coated Paper", 2},          {"Heavy Weight Coated Paper", 100},
    {"Photo Paper", 7},        {"Premium Photo Paper", 107}, {"Pro Photo Matte, two-sided", 15},
    {"Proofing Gloss", 7},     {"Proofing Semi-Gloss", 101}, {"Proofing Matte", 100},
    {"Two-Sided Brochure", 8}, {"Transparency", 4},
};

} // namespace

// Entry 0 belongs to page size 1: "Legal" is the 8.5 x 14 sheet at index 1 of `kSheets`.
const std::array<std::string_view, 7> kPageSizeNames{"Legal", "Letter", "LetterLand", "US-B", "A4", "A3/B", "4012"};
const std::array<std::string_view, 5> kMediaSources{"AUTOSELECT", "TRAY1", "MANUALFEED", "REARPATH", "ROLL1"};

gateway::Margins Model::margin_set(MarginSetIndex set) const
{
    // The roll set is number 1, so it takes values 4 to 7 of the table.
    const std::size_t first = 4 * static_cast<std::size_t>(set);
    return {margins[first], margins[first + 1], margins[first + 2], margins[first + 3]};
}

// What remains after the suffix must equal a model's whole name, so a path in front prevents a
// match. "HP130.EXE" finds hp130, while a bare ".exe" is not shortened.
const Model* find_model(std::string_view program_name)
{
    constexpr std::string_view kWindowsSuffix = ".exe";
    if (program_name.size() > kWindowsSuffix.size() &&
        equals_ignoring_case(program_name.substr(program_name.size() - kWindowsSuffix.size()), kWindowsSuffix))
        program_name.remove_suffix(kWindowsSuffix.size());
    const auto model = std::find_if(std::begin(kModels), std::end(kModels),
                                    [&](const Model& row) { return equals_ignoring_case(row.name, program_name); });
    return model == std::end(kModels) ? nullptr : &*model;
}

// Index 1 and any number outside 0 to 8 fall to the default. 2 and 4 select the same settings, as
// do 3 and 5.
Quality quality_of(int index)
{
    switch (index) {
    case 0:
        return {1200, "ON", "HIGH"};
    case 2:
    case 4:
        return {600, "OFF", "NORMAL"};
    case 3:
    case 5:
        return {600, "OFF", "DRAFT"};
    case 6:
        return {300, "OFF", "HIGH"};
    case 7:
        return {300, "OFF", "NORMAL"};
    case 8:
        return {300, "OFF", "DRAFT"};
    default:
        return {600, "OFF", "HIGH"};
    }
}

std::span<const std::string_view> quality_names(const Model& model)
{
    if (model.sheet_model)
        return kSheetQualities;
    return kRollQualities;
}

// Unlike model names, media names must match in letter case. Roll models get nothing for any name.
std::optional<int> lookup_media(const Model& model, std::string_view name)
{
    if (!model.sheet_model)
        return std::nullopt;
    for (const Medium& medium : kMedia)
        if (medium.name == name)
            return medium.type;
    return std::nullopt;
}

// Raising the index to 1 rules out 1200 dpi; lowering it to 2 rules out the drafts and 300 dpi.
// Type 8 has both limits, so 0 becomes 1 and 6 becomes 2. Each type in `kMedia` has a case here,
// and a new one without a case would keep its quality unchanged.
int limit_quality_for_media(int media_type, int quality)
{
    switch (media_type) {
    case 0:
    case 2:
    case 4:
        return std::max(quality, 1);
    case 7:
    case 15:
    case 100:
    case 101:
    case 107:
        return std::min(quality, 2);
    case 8:
        return std::clamp(quality, 1, 2);
    default:
        return quality;
    }
}

} // namespace ov::designjet
