/*
 * Holds the constant tables of the printers: a row for each model and, for each family, its
 * papers, inks, resolutions, margins and limits. The program's file name picks the row through
 * `find_model` or `find_vok_model`, and the row's family picks the tables through `tables_of`. The
 * SureColor and Vok tables start as copies of the Stylus ones, so a change there reaches them too
 * unless they replace that member. The tables are static, so the pointers, references and spans
 * handed out stay valid while the program runs.
 */
#include "gateways/kit_osdriver/osdriver/models.h"

#include <algorithm>
#include <cctype>

namespace ov::osdriver {
namespace {

// A prefix that begins another must come first: the VT names before the plain ones.
constexpr Model kModels[] = {
    {"canonipg1000", Family::Canon, 0x50, WidthClass::Canon, 0, 17.0f},
    {"epson7890", Family::Stylus, 0x40, WidthClass::Inch24, 5, 24.25f},
    {"epson9890", Family::Stylus, 0x40, WidthClass::Inch44, 7, 44.0f},
    {"gw_osdrivervt", Family::SureColor, 0x42, WidthClass::Inch24, 5, 24.25f},
    {"epsonp9000vt", Family::SureColor, 0x42, WidthClass::Inch44, 7, 44.0f},
    {"gw_osdriver", Family::SureColor, 0x41, WidthClass::Inch24, 5, 24.25f},
    {"epsonp9000", Family::SureColor, 0x41, WidthClass::Inch44, 7, 44.0f},
    {"epsonp6000", Family::SureColor, 0x43, WidthClass::Inch24, 5, 24.25f},
    {"epsonp8000", Family::SureColor, 0x43, WidthClass::Inch44, 7, 44.0f},
};

// The two Vok rows stay out of `kModels`, so neither `find_model` nor `all_models` yields them.
constexpr Model kVokDesktop{"vokdesktop", Family::Vok, 100, WidthClass::Desktop, 1, 24.25f};
constexpr Model kVokLarge{"voklarge", Family::Vok, 100, WidthClass::Large, 1, 24.25f};

// `-s` is an index into this table, so the order matters: `-s 1` is A4, 8.27 by 11.69 inches. A
// paper put in the middle would renumber those after it.
const PageSize kEpsonPages[] = {
    {"Letter", 8.5f, 11.0f},      {"A4", 8.27f, 11.69f},          {"A3", 11.69f, 16.54f},
    {"A3/B", 12.95f, 19.02f},     {"A2", 16.54f, 23.39f},         {"A1", 23.39f, 33.11f},
    {"Super A1", 24.0f, 36.0f},   {"10 x 12 in", 10.0f, 12.0f},   {"16 x 20 in", 16.0f, 20.0f},
    {"24 x 30 in", 24.0f, 30.0f}, {"30 x 40 cm", 11.81f, 15.75f}, {"US C 17x22", 17.0f, 22.0f},
};

// Legal and Letter must keep the indices 0 and 1: `compute_margins` knows them by number and gives
// them the wider side margins.
const PageSize kCanonPages[] = {
    {"Legal", 8.5f, 14.0f},   {"Letter", 8.5f, 11.0f}, {"A4", 8.27f, 11.69f},           {"A3", 11.69f, 16.54f},
    {"A3/B", 12.95f, 19.02f}, {"A2", 16.54f, 23.39f},  {"C - 17\"x22\"", 17.0f, 22.0f},
};

// `-I` counts in these, and `compute_margins` takes index 1 as matte on the Canon.
constexpr std::string_view kInkSets[] = {"Photo", "Matte"};
constexpr std::string_view kVokInkSets[] = {"RGB"};
constexpr int kVokResolutions[] = {300, 360};
const PageSize kVokPages[] = {{"Letter", 8.5f, 11.0f}};
constexpr int kEpsonResolutions[] = {360};
constexpr int kCanonResolutions[] = {300, 600, 1200};

// The order counts, because a model takes the first `borderless_ranges` of these. With 5, the last
// one is 23.688 to 24.188 inches, which leaves out the two wider rolls.
const WidthRange kEpsonRollWidths[] = {{9.646f, 10.197f},  {12.835f, 13.386f}, {15.63f, 16.181f}, {16.654f, 17.205f},
                                       {23.688f, 24.188f}, {35.7f, 36.2f},     {43.7f, 44.2f}};

// What the driver keeps clear at the edges: 7/60 inch.
constexpr float kEdge = 7.0f / 60.0f;

constexpr std::string_view kNamedQualities[] = {"Highest", "High", "Standard"};
constexpr std::string_view kDotQualities[] = {"2880 dpi", "1440 dpi", "720 dpi"};
constexpr std::string_view kVokQualities[] = {"Highest"};

// Each margin set reads left, right, top, bottom. A sheet keeps 0.55 inch at its bottom even when
// borderless, while a borderless roll keeps nothing.
const FamilyTables kStylusTables{
    .page_sizes = kEpsonPages,
    .ink_sets = kInkSets,
    .resolutions = kEpsonResolutions,
    .default_resolution = 360,
    .borderless_widths = kEpsonRollWidths,
    .margins = {{{kEdge, kEdge, kEdge, 0.55f}, {kEdge, kEdge, kEdge, kEdge}, {0, 0, kEdge, 0.55f}, {0, 0, 0, 0}}},
    .max_length_in = 600.0f,
    .reply_qualities = kNamedQualities,
};

FamilyTables sure_color_tables()
{
    FamilyTables tables = kStylusTables;
    tables.reply_qualities = kDotQualities;
    return tables;
}

// Copied from `kStylusTables` at start-up, so it must stay below it: objects of one source file
// are initialised in the order of their definitions.
const FamilyTables kSureColorTables = sure_color_tables();

FamilyTables vok_tables()
{
    FamilyTables tables = kStylusTables;
    tables.page_sizes = kVokPages;
    tables.ink_sets = kVokInkSets;
    tables.resolutions = kVokResolutions;
    // Leaves one range, 9.646 to 10.197 inches, in step with the count of 1 in both Vok rows.
    tables.borderless_widths = std::span(kEpsonRollWidths).first(1);
    // Unlike the Stylus, a borderless sheet has no margin at all here.
    tables.margins[2] = tables.margins[3] = {};
    tables.reply_qualities = kVokQualities;
    return tables;
}

const FamilyTables kVokTables = vok_tables();

// The margins stay empty because `compute_margins` handles the Canon before it would read them.
// Without borderless widths `can_print_borderless` is false for this family, and `-b` alone
// decides there.
const FamilyTables kCanonTables{
    .page_sizes = kCanonPages,
    .ink_sets = kInkSets,
    .resolutions = kCanonResolutions,
    .default_resolution = 300,
    .borderless_widths = {},
    .margins = {},
    .max_length_in = 23.4f,
    .reply_qualities = kNamedQualities,
};

bool begins_with(std::string_view name, std::string_view prefix)
{
    // The length is tested first, since `std::equal` walks the whole prefix and would run past the
    // end of a shorter name.
    return name.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
               // `std::tolower` is undefined for negative values, which a plain char may hold;
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

const std::array<std::string_view, 6> kEpsonQualities = {"2880 dpi",    "1440 dpi",    "720 dpi",
                                                         "2880 dpi HS", "1440 dpi HS", "720 dpi HS"};

const Model* find_model(std::string_view program_name)
{
    for (const Model& model : kModels)
        if (begins_with(program_name, model.prefix))
            return &model;
    return nullptr;
}

const Model& find_vok_model(std::string_view program_name)
{
    return begins_with(program_name, kVokLarge.prefix) ? kVokLarge : kVokDesktop;
}

std::span<const Model> all_models()
{
    return kModels;
}

const FamilyTables& tables_of(const Model& model)
{
    switch (model.family) {
    case Family::Canon:
        return kCanonTables;
    case Family::Stylus:
        return kStylusTables;
    case Family::SureColor:
        return kSureColorTables;
    case Family::Vok:
        return kVokTables;
    }
    // Reached only by a value outside the enum, as each family has its case above.
    return kStylusTables;
}

} // namespace ov::osdriver
