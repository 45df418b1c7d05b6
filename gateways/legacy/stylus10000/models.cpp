/*
 * Holds the tables of printers, qualities, ink sets and papers for both builds, and the functions
 * that choose from them. The program's name selects a model, and the model together with the build
 * then selects its qualities and ink set. Papers depend on the build alone. The results are
 * references and views into constant tables, so they stay valid for the whole run, and the order
 * of rows matters because callers pick them by number.
 */
#include "gateways/legacy/stylus10000/models.h"

#include "formats/text.h"

namespace ov::stylus10000 {
namespace {

constexpr ink::Resolution k1440{1440, 720};
constexpr ink::Resolution k720{720, 720};

// clang-format off
constexpr Quality kWideQualities[] = {
    {"1440 8-Pass", k1440, 8}, {"1440 4-Pass", k1440, 4}, {" 720 4-Pass", k720, 4}, {" 720 2-Pass", k720, 2},
    {"720x360 2-Pass", {360, 720}, 1},
};
// The older build has no 360 by 720: its fifth quality is what its name says.
constexpr Quality kOlderWideQualities[] = {
    {"1440 8-Pass", k1440, 8}, {"1440 4-Pass", k1440, 4}, {" 720 4-Pass", k720, 4}, {" 720 2-Pass", k720, 2},
    {"720x360 2-Pass", {720, 360}, 2},
};
// Serves both builds, for the models that are neither wide nor weave their own rows.
constexpr Quality kDesktopQualities[] = {
    {"1440 8-Pass", k1440, 8}, {"1440 4-Pass", k1440, 4}, {" 720 4-Pass", k720, 4}, {" 720 2-Pass", k720, 2},
    {"720x360 2-Pass", {720, 360}, 2}, {" 360 1-Pass", {360, 360}, 1, false},
};
// Here the first two qualities differ in name only; the older list below gives them different last
// values.
constexpr Quality k5500Qualities[] = {
    {"1440 4-Pass", k1440, 4, true, 1440, 3}, {"1440 2-Pass", k1440, 4, true, 1440, 3},
    {" 720 2-Pass", k720, 4, true, 720, 3},   {" 360 2-Pass", {720, 360}, 4, false, 720, 1},
};
// The older build tells the 5500 a print method of its own for each quality.
constexpr Quality kOlder5500Qualities[] = {
    {"1440 4-Pass", k1440, 4, true, 1440, 3}, {"1440 2-Pass", k1440, 4, true, 1440, 2},
    {" 720 2-Pass", k720, 4, true, 720, 2},   {" 360 2-Pass", {720, 360}, 4, false, 720, 1},
};

constexpr std::string_view kDyeAndPigment[] = {"KCMYcm Dye", "KCMYcm Pigment"};
constexpr std::string_view kAllFour[] = {"KCMYcm Dye", "KCMYcm Pigment", "KCMYcmUC Photo", "KCMYcmUC Matte"};
constexpr std::string_view kPigment[] = {"KCMYcm Pigment"};
constexpr std::string_view kDyeAndPhoto[] = {"KCMYcm Dye", "KCMYcmUC Photo"};
constexpr std::string_view kDyeAndMono[] = {"KCMYcm Dye", "Mono"};

constexpr gateway::Inches kWide{44, 327};
constexpr gateway::Inches kNarrow{12.75f, 44};

using enum Printer;
// Keys are matched as prefixes and the first match wins, so a key that begins with another key
// must stand before it.
constexpr Model kNewerModels[] = {
    {"gw_stylus10000", Stylus10000, 2, 1440, kWide,   kDyeAndPigment, 0x06202503},
    {"gw_stylus10600", Stylus10600, 4, 1440, kWide,   kAllFour,       0x06203503},
    {"epson5500",      Stylus5500,  1, 2880, kNarrow, kPigment,       0x00002001},
    {"epson1270",      Stylus1270,  0, 1440, kNarrow, kDyeAndPhoto,   0x00001C01},
    {"epson2000",      Stylus2000,  3, 1440, kNarrow, kPigment,       0x00001D01},
};
// Each program name means one printer in both builds: the older one knows no 10600, and takes the 10000 a quarter inch
// narrower.
constexpr Model kOlderModels[] = {
    {"gw_stylus10000", Stylus10000, 2, 1440, {43.75f, 327}, kDyeAndPigment, 0x2503},
    {"epson5500",      Stylus5500,  1, 2880, kNarrow,       kPigment,       0x2001},
    {"epson1270",      Stylus1270,  0, 1440, kNarrow,       kDyeAndMono,    0x1C01},
    {"epson2000",      Stylus2000,  3, 1440, kNarrow,       kPigment,       0x1D01},
};
// What an unmatched name gets: the 1270's number and sizes, but no key and no ink sets to list.
constexpr Model kNewerUnlisted{"", Stylus1270, 0, 1440, kNarrow, {}, 0x00001C01};
constexpr Model kOlderUnlisted{"", Stylus1270, 0, 1440, kNarrow, {}, 0x1C01};

// The printable size equals the page here. Row 0 stands for no known size, and the listed sizes
// start at row 1.
constexpr PaperEntry kNewerPapers[] = {
    {"Undefined", {0, 0}, {0, 0}},
    {"8.5in x 14.0 in.", {8.5f, 14}, {8.5f, 14}},
    {"8.5in x 11.0 in.", {8.5f, 11}, {8.5f, 11}},
    {"11.0in x 8.5in", {11, 8.5f}, {11, 8.5f}},
    {"11.0in x 17.0 in.", {11, 17}, {11, 17}},
    {"8.3in x 11.7in", {8.3f, 11.7f}, {8.3f, 11.7f}},
    {"13.0in x 19.0 in.", {13, 19}, {13, 19}},
    {"12.0in x 18.0in", {12, 18}, {12, 18}},
};
// The printable size is a quarter inch narrower and 0.666 inch shorter than each page: 8.5 by 11
// becomes 8.25 by 10.334.
constexpr PaperEntry kOlderPapers[] = {
    {"Undefined", {0, 0}, {0, 0}},
    {"8.5in x 14.0 in.", {8.5f, 14}, {8.25f, 13.334f}},
    {"8.5in x 11.0 in.", {8.5f, 11}, {8.25f, 10.334f}},
    {"11.0in x 8.5in", {11, 8.5f}, {10.75f, 7.834f}},
    {"11.0in x 17.0 in.", {11, 17}, {10.75f, 16.334f}},
    {"8.3in x 11.7in", {8.3f, 11.7f}, {8.05f, 11.034f}},
    {"13.0in x 19.0 in.", {13, 19}, {12.75f, 18.334f}},
    {"12.0in x 18.0in", {12, 18}, {11.75f, 17.334f}},
};
// clang-format on

} // namespace

int Model::oneway_qualities() const
{
    // These are the lengths of the lists that qualities() returns, 5, 4 and 6. A quality added
    // there must be counted here as well.
    return wide() ? 5 : weaves_itself() ? 4 : 6;
}

std::span<const Quality> Model::qualities(Build build) const
{
    const bool older = build == Build::Older;
    // Asked first, as in oneway_qualities(), so that the count and the list agree for every model.
    if (wide())
        return older ? std::span<const Quality>(kOlderWideQualities) : kWideQualities;
    if (weaves_itself())
        return older ? std::span<const Quality>(kOlder5500Qualities) : k5500Qualities;
    return kDesktopQualities;
}

std::string_view Model::high_speed_suffix() const
{
    return number == 0 || number == 3 ? " BiDir" : " HS";
}

const Model& find_model(std::string_view program_name, Build build)
{
    // The older table has no 10600, so the name gw_stylus10600 finds nothing there and gets the
    // unlisted model.
    const std::span<const Model> models = build == Build::Older ? std::span<const Model>(kOlderModels) : kNewerModels;
    // Ignores case and whatever follows the key, so GW_Stylus10000.exe still finds its model.
    for (const Model& model : models)
        if (starts_with_ignoring_case(program_name, model.key))
            return model;
    return build == Build::Older ? kOlderUnlisted : kNewerUnlisted;
}

std::span<const PaperEntry> paper_table(Build build)
{
    return build == Build::Older ? std::span<const PaperEntry>(kOlderPapers) : kNewerPapers;
}

gateway::Margins margin_set(bool sheet)
{
    // kMargins holds two sets of four, the sheet's first and the other one from index 4.
    const float* set = kMargins + (sheet ? 0 : 4);
    return {set[0], set[1], set[2], set[3]};
}

// Turns the option into an ink set that the model can use. A number out of range counts as 0, so
// it never fails.
InkSet choose_ink_set(const Model& model, Build build, int option)
{
    if (build == Build::Older) {
        // The older build accepts 0 to 2. On the 10000, 1 and 2 both mean pigment, while 5 becomes
        // 0 and means dye.
        option = option >= 0 && option <= 2 ? option : 0;
        if (model.number == 0)
            return option == 0 ? InkSet::Dye : InkSet::Monochrome;
        if (model.number == 2)
            return option == 0 ? InkSet::Dye : InkSet::Pigment;
        return InkSet::Pigment;
    }
    option = option >= 0 && option <= 4 ? option : 0;
    if (model.number == 0)
        return option == 0 ? InkSet::Dye : InkSet::Monochrome;
    // The number is used directly as the enum's value, so the order of InkSet must match the
    // numbers of the option.
    if (model.wide())
        return static_cast<InkSet>(option);
    // The remaining models have pigment ink only, whatever the option says.
    return InkSet::Pigment;
}

} // namespace ov::stylus10000
