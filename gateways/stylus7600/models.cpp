/*
 * Holds the table of printers and finds the row for a program name. Each row ties a family and a
 * list of ink sets, both kept by reference, to the model's own margins, borderless widths and
 * paper slots. A name that matches no row gets the generic model, so callers always have a model
 * to work with. The margin sets follow MarginSetIndex, and their order must change together with
 * it.
 */
#include "gateways/stylus7600/models.h"

#include "formats/text.h"
#include "gateways/escp/stylus_options.h"

#include <fmt/core.h>

namespace ov::stylus7600 {
namespace {

// clang-format off
//                                   sheet              roll              borderless sheet      borderless roll
constexpr MarginSet kMarginsM1[] = {{36, 36, 42, 198}, {36, 36, 42, 42}, {-42, -42, -42, -42}, {-48, -48, -42, -42}};
// Negative values reach past the edge of the paper: -48 on the left is 48/360, about 0.13 inch
// beyond it.
constexpr MarginSet kMarginsM2[] = {{36, 36, 42,  42}, {36, 36, 42, 42}, {-46, -46, -16, -16}, {-48, -48,  -9,  -9}};
constexpr MarginSet kMarginsM3[] = {{42, 42, 42,  42}, {42, 42, 42, 42}, {-71, -71, -71, -71}, {-41, -41, -15, -15}};
constexpr MarginSet kMarginsM4[] = {{42, 42, 42,  42}, {42, 42, 42, 42}, {-35, -35, -35, -35}, {-80, -80, 570, 337}};
// The first four sets equal those of kMarginsM6. Borderless sheets lose only their side margins;
// the 42 at the top and the 198 at the bottom stay as on a plain sheet.
constexpr MarginSet kMarginsM5[] = {{42, 42, 42, 198}, {42, 42, 42, 42}, {-41, -41,  42, 198}, {-41, -41, -15, -15},
                                    {-41, -41, 26, 51}}; // only the printer description carries a fifth set
constexpr MarginSet kMarginsM6[] = {{42, 42, 42, 198}, {42, 42, 42, 42}, {-41, -41,  42, 198}, {-41, -41, -15, -15}};

// A list that is longer than its entries ends in empty ranges, which the printer description counts.
constexpr WidthRange kWidthsB1[] = {
    {3.5f, 3.75f}, {3.875f, 4.25f}, {4.75f, 5.5f}, {7.875f, 8.125f}, {8.25f, 8.875f}, {10.9375f, 11.3125f},
    {11.6875f, 12.0625f}, {12.875f, 13.25f}};
// The limits are whole millimetres turned into inches: the first range is 87 to 94 mm, the last
// 426 to 436 mm.
constexpr WidthRange kWidthsB2[] = {
    {3.4251969f, 3.7007875f}, {3.7401576f, 4.2125983f}, {4.8425198f, 5.2362204f}, {8.1496067f, 8.7795277f},
    {9.8425198f, 10.354331f}, {10.748032f, 11.338583f}, {11.535433f, 12.007874f}, {12.795276f, 13.307087f},
    {14.173228f, 14.56693f}, {15.905512f, 16.299213f}, {16.338583f, 16.732285f}, {16.771654f, 17.165354f}};
constexpr WidthRange kWidthsB3[] = {
    {8.07f, 8.86f}, {9.72f, 10.35f}, {11.54f, 12.32f}, {12.68f, 13.31f}, {13.74f, 14.41f}, {15.59f, 16.38f},
    {16.77f, 17.4f}};
// Nine ranges are given, so two of the eleven stay empty. Each one allows 3/8 inch to either side
// of a nominal width, as 23.625 to 24.375 does for 24 inches.
constexpr WidthRange kWidthsB4[11] = {
    {1.625f, 2.375f}, {3.625f, 4.375f}, {7.625f, 8.375f}, {9.625f, 10.375f}, {11.625f, 12.375f}, {13.625f, 14.375f},
    {15.625f, 16.375f}, {19.625f, 20.375f}, {23.625f, 24.375f}};
constexpr WidthRange kWidthsB6[] = {
    {1.625f, 2.375f}, {3.625f, 4.375f}, {7.625f, 8.375f}, {9.625f, 10.375f}, {11.625f, 12.375f}, {13.625f, 14.375f},
    {15.625f, 16.375f}, {19.625f, 20.375f}, {23.625f, 24.375f}, {35.625f, 36.375f}, {43.625f, 44.375f},
    {46.875f, 47.625f}, {49.625f, 50.375f}, {53.625f, 54.375f}};
// Stops after the range around 44 inches, the full width of the models that use it. A range
// inserted earlier in kWidthsB6 would push that one out.
constexpr auto kWidthsB5 = std::span(kWidthsB6).first<11>();
// Eight ranges are given and six stay empty.
constexpr WidthRange kWidthsB7[14] = {
    {9.646f, 10.197f}, {11.457f, 12.008f}, {12.835f, 13.386f}, {15.63f, 16.181f}, {16.654f, 17.205f},
    {19.921f, 20.472f}, {23.031f, 23.583f}, {23.688f, 24.188f}};
// The ranges of kWidthsB7 and two wider ones, for 36 and 44 inches, which leaves four empty.
constexpr WidthRange kWidthsB8[14] = {
    {9.646f, 10.197f}, {11.457f, 12.008f}, {12.835f, 13.386f}, {15.63f, 16.181f}, {16.654f, 17.205f},
    {19.921f, 20.472f}, {23.031f, 23.583f}, {23.688f, 24.188f}, {35.625f, 36.375f}, {43.625f, 44.375f}};

// The position in such a list is the value of the option, so entries must not be reordered.
constexpr std::string_view kTray[] = {"ASF", "Manual"};
constexpr std::string_view kSlots[] = {"ASF", "Front Manual", "Rear Manual"};
constexpr std::string_view kPaths[] = {"ASF", "Poster Board", "Fine Art Paper"};

// The search takes the first row whose key begins the program name. No key here begins another; if
// one ever does, the longer must stand first. Rows that stop before the paper sources have none
// and are not calibrated.
constexpr Model kModels[] = {
    {"epson3800",  kStylusPro3800,  0x06303905, 17,     kPigmentSets,          kMarginsM3, kWidthsB2, kSlots, true},
    {"epson3880",  kStylusPro3800,  0x06303E05, 17,     kPigmentSets,          kMarginsM3, kWidthsB2, kSlots, true},
    {"epsonp600",  kSureColorP600,  0x06303F01, 12.98f, kPigmentSets,          kMarginsM2, kWidthsB1, kPaths, true},
    {"epsonp800",  kSureColorP800,  0x06303F05, 17,     kPigmentSets,          kMarginsM4, kWidthsB2, kPaths, true},
    {"epson4800",  kStylusProX800,  0x06303705, 17,     kProSetsWithSeven,     kMarginsM5, kWidthsB3, kTray},
    {"epson7800",  kStylusProX800,  0x06303702, 24,     kProSetsWithSeven,     kMarginsM6, kWidthsB4},
    {"epson9800",  kStylusProX800,  0x06303703, 44,     kProSetsWithSeven,     kMarginsM6, kWidthsB5},
    {"epson4880",  kStylusProX880,  0x06303A05, 17,     kProSetsWithSeven,     kMarginsM5, kWidthsB3, kTray},
    {"epson7880",  kStylusProX880,  0x06303A02, 24,     kProSetsWithSeven,     kMarginsM6, kWidthsB4},
    {"epson9880",  kStylusProX880,  0x06303A03, 44,     kProSetsWithSeven,     kMarginsM6, kWidthsB5},
    {"epson11880", kStylusPro11880, 0x06303B08, 64,     kProSets,              kMarginsM6, kWidthsB6},
    {"epson4900",  kStylusProX900,  0x06303D05, 17,     kProSets,              kMarginsM5, kWidthsB3, kTray, true},
    {"epson7900",  kStylusProX900,  0x06303D02, 24,     kProSets,              kMarginsM6, kWidthsB7},
    {"epson9900",  kStylusProX900,  0x06303D03, 44,     kProSets,              kMarginsM6, kWidthsB8},
    {"epson7890",  kStylusProX890,  0x06303D02, 24,     kProSets,              kMarginsM6, kWidthsB7},
    {"epson9890",  kStylusProX890,  0x06303D03, 44,     kProSets,              kMarginsM6, kWidthsB8},
    {"epson2880",  kStylusPhoto,    0x06303C01, 12.98f, kPigmentSetsWithSeven, kMarginsM2, kWidthsB1, kSlots},
    {"epson2400",  kStylusPhoto,    0x06303801, 12.98f, kPigmentSetsWithSeven, kMarginsM2, kWidthsB1, kSlots},
};
// clang-format on

constexpr Model kGenericModel = {"", kGeneric, 0, 24, kGenericSets, kMarginsM1, kWidthsB1};

} // namespace

// The cast comes before the division, since 198 / 360 in integers would be 0 instead of 0.55.
gateway::Margins MarginSet::inches() const
{
    const auto to_inches = [](int margin) { return static_cast<float>(margin) / 360; };
    return {to_inches(left), to_inches(right), to_inches(top), to_inches(bottom)};
}

std::vector<PageSize> page_sizes(const Model& model)
{
    // The desktop models feed sheets up to 17 inches wide; the wider ones are roll printers.
    constexpr float kWidestSheetModel = 17;
    std::vector<PageSize> sizes = escp::listed_page_sizes();
    // Models of exactly 17 inches get no roll page. A 24-inch one gets "Roll 24in", as the g
    // format drops trailing zeros.
    if (model.max_width_in > kWidestSheetModel)
        sizes.push_back({fmt::format("Roll {:g}in", model.max_width_in), model.max_width_in, model.max_width_in});
    return sizes;
}

// Whatever follows the key is ignored, so a program file's ending does no harm. The result refers
// to a constant and stays valid for the whole run.
const Model& find_model(std::string_view program_name)
{
    for (const Model& model : kModels)
        if (starts_with_ignoring_case(program_name, model.key))
            return model;
    return kGenericModel;
}

} // namespace ov::stylus7600
