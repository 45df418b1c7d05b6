/*
 * Holds the table of printer models and picks a row by the name under which the program was
 * started. The rows point at margin tables and view lists of borderless widths that are built
 * earlier in the same file, so those must stay above them. The lookup takes the first row whose
 * key begins the name, which makes the order of the rows part of the result. A separate function
 * turns a model's widest paper into the class number that the query reply carries.
 */
#include "gateways/kit_osdriver/kit/models.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace ov::kit {
namespace {

constexpr float kEdge = 7.0f / 60;
constexpr float kBeyond = -41.0f / 360;
constexpr float kBeyondTop = -1.0f / 24;

// A negative margin reaches past the paper's edge. Indices 8 to 11, the borderless cut sheet, pass
// each side by about 0.114 inch but keep the cut sheet's top and bottom; the borderless roll at 12
// to 15 goes past the edge on four sides.
constexpr MarginTable kMarginsA = {kEdge,   kEdge,   kEdge, 0.55f, kEdge,   kEdge,   kEdge,      kEdge,
                                   kBeyond, kBeyond, kEdge, 0.55f, kBeyond, kBeyond, kBeyondTop, kBeyondTop};
constexpr MarginTable kMarginsB = {kEdge,      kEdge,     kEdge,   0.63f, kEdge, kEdge,         0,
                                   0,          kBeyond,   kBeyond, kEdge, 0.63f, -2.0f / 15.0f, -2.0f / 15.0f,
                                   kBeyondTop, kBeyondTop};

/// Nominal widths, each with 3/8 inch to either side, and ranges of their own; in ascending order.
std::vector<WidthRange> widths_around(std::initializer_list<float> nominal, std::initializer_list<WidthRange> extra)
{
    // Nominal widths one inch apart stay a quarter inch short of meeting: 16 gives 15.625 to
    // 16.375 and 17 gives 16.625 to 17.375. The extra range from 16.375 to 16.625 in kWidthsA17
    // closes that gap.
    constexpr float kSlack = 0.375f;
    std::vector<WidthRange> ranges(extra);
    for (const float width : nominal)
        ranges.push_back({width - kSlack, width + kSlack});
    std::ranges::sort(ranges, {}, &WidthRange::min_in);
    return ranges;
}

// The width lists are built at start-up, in the order of this file, and kModels views them without
// copying. Moved below kModels, they would be viewed before they exist.
const std::vector<WidthRange> kWidthsA17 = widths_around({2, 4, 8, 10, 12, 13, 14, 16, 17, 20, 24, 36, 44, 50, 54},
                                                         {{10.875f, 11.125f}, {16.375f, 16.625f}, {46.875f, 47.625f}});
const std::vector<WidthRange> kWidthsA24 =
    widths_around({2, 4, 8, 10, 12, 13, 16, 17, 20, 23, 24, 33, 36, 44, 50, 54}, {{46.875f, 47.625f}});
const std::vector<WidthRange> kWidthsB = {
    {9.8f, 10.2f},    {11.61f, 12.01f}, {12.8f, 13.2f}, {15.8f, 16.2f},   {16.8f, 17.2f},   {19.8f, 20.2f},
    {20.2f, 20.48f},  {23.19f, 23.59f}, {23.8f, 24.2f}, {28.46f, 28.86f}, {32.91f, 33.31f}, {35.8f, 36.2f},
    {40.35f, 40.75f}, {43.8f, 44.2f},   {49.8f, 50.2f}, {53.8f, 54.2f},   {59.8f, 60.2f}};

// A key that begins another comes first: the violet editions before their twins.
const KitModel kModels[] = {
    {"epsonp5000vt", "SC-P5000 VT", "P5000VT", 17.25f, PageTable::A, 1, &kMarginsA, kWidthsA17, false, 0x4A,
     Description::Binary664},
    {"epsonp5000", "SC-P5000", "P5000", 17.25f, PageTable::A, 1, &kMarginsA, kWidthsA17, false, 0x45,
     Description::Binary664},
    {"epsonp6000", "SC-P6000", "P6000", 24.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x43,
     Description::Binary664},
    {"gw_osdrivervt", "SC-P7000 VT", "P7000VT", 24.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x42,
     Description::Binary664},
    {"gw_osdriver", "SC-P7000", "P7000", 24.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x41,
     Description::Binary664},
    {"epsonp8000", "SC-P8000", "P8000", 44.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x43,
     Description::Binary664},
    {"epsonp9000vt", "SC-P9000 VT", "P9000VT", 44.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x42,
     Description::Binary664},
    {"epsonp9000", "SC-P9000", "P9000", 44.25f, PageTable::A, 2, &kMarginsA, kWidthsA24, true, 0x41,
     Description::Binary664},
    {"epsonscp10000", "SC-P10000", "P10000", 44.25f, PageTable::B, 3, &kMarginsB, kWidthsB, true, 0x44,
     Description::ListP10000},
    {"epsonscp20000", "SC-P20000", "P10000", 64.25f, PageTable::B, 3, &kMarginsB, kWidthsB, true, 0x44,
     Description::ListP10000},
    {"gw_surecolor_htm", "SC-P7500", "P7500", 24.25f, PageTable::C, 4, &kMarginsB, kWidthsB, true, 0x5A,
     Description::ListP7500},
    {"epsonscp9500", "SC-P9500", "P7500", 44.25f, PageTable::C, 4, &kMarginsB, kWidthsB, true, 0x5A,
     Description::ListP7500},
};

bool begins_with(std::string_view name, std::string_view prefix)
{
    // The length is tested first because std::equal takes no end for the name and would read past
    // a shorter one.
    return name.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
               // std::tolower is defined for the values of unsigned char, so a plain char that is
               // negative has to be converted first.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

const KitModel* find_kit_model(std::string_view program_name)
{
    for (const KitModel& model : kModels)
        if (begins_with(program_name, model.key))
            return &model;
    // No key fits: the caller gets null and has to test for it.
    return nullptr;
}

std::uint32_t width_class(float max_width_in)
{
    // Rounding drops the quarter inch of the models' widths: 17.25 becomes 17 and class 5, 44.25
    // becomes 44 and class 3, 64.25 becomes class 8. The class numbers do not rise with the width.
    const long inches = std::lround(max_width_in);
    return inches <= 13 ? 1 : inches <= 17 ? 5 : inches <= 24 ? 2 : inches <= 44 ? 3 : 8;
}

} // namespace ov::kit
