/*
 * Answers questions about a printer family from one constant table, keyed by type code. The
 * lookups for model text, group membership and media names go through `FindPrinterType`, so an
 * unknown code gets a harmless default from them instead of an error. Media names take a second
 * step: the position of a generic class in `kMediaClasses` selects the entry in the family's own
 * name array. Two rules work on the bare code instead, the one for matching families and the one
 * for quality prefixes. Nothing here changes at run time, so calls may come in any order.
 */
#include "formats/printer_types.h"

#include "formats/media_lists.h"

#include <algorithm>

namespace ov {
namespace {

// Each of these arrays is read by position, so entry i must be the name for `kMediaClasses[i]`:
// here "Canvas" stands at 5 in both. An entry too many does not compile, but one too few leaves an
// empty name at the end without an error. Names may repeat, as entries 2 and 8 do here, so a
// printer's name cannot be turned back into one class. Codes 37 and 53 share this array, and an
// edit reaches both.
constexpr MediaClassNames kNames10000 = {"Plain Paper",
                                         "Doubleweight Matte Paper",
                                         "Watercolor Paper - Radiant White",
                                         "Smooth Fine Art Paper, Roll",
                                         "Smooth Fine Art Paper, Sheet",
                                         "Canvas",
                                         "Photo Glossy Paper",
                                         "Premium Luster Photo Paper",
                                         "Watercolor Paper - Radiant White",
                                         "Smooth Fine Art Paper, Roll"};
// Shared by codes 50 and 51, which `IsSamePrinterType` also treats as one family.
constexpr MediaClassNames kNames7600 = {"Plain Paper",
                                        "Doubleweight Matte Paper",
                                        "Enhanced Matte Paper",
                                        "Smooth Fine Art Paper(Roll)",
                                        "Smooth Fine Art Paper(Sheet)",
                                        "Canvas",
                                        "Epson Proofing Paper Semimatte",
                                        "Premium Luster Photo Paper",
                                        "Watercolor Paper - Radiant White",
                                        "Smooth Fine Art Paper(Roll)"};
constexpr MediaClassNames kNames54 = {"Plain Paper Roll",
                                      "Singleweight Matte Roll",
                                      "Enhanced Matte Paper",
                                      "Smooth Fine Art Roll",
                                      "Smooth Fine Art Sheet",
                                      "Velvet Fine Art",
                                      "Proofing Paper Semimatte Roll",
                                      "Premium Luster Photo 250",
                                      "Watercolor Paper - Radiant White",
                                      "Smooth Fine Art Roll"};
constexpr MediaClassNames kNamesX800 = {"Plain Paper Roll",
                                        "Double Weight Matte",
                                        "Enhanced Matte Paper Roll",
                                        "Ultra Smooth Fine Art Roll",
                                        "Ultra Smooth Fine Art Sheet",
                                        "Velvet Fine Art Sheet",
                                        "Proofing Paper Semimatte Roll",
                                        "Premium Luster Photo 250 Roll",
                                        "Watercolor Paper - Radiant White Roll",
                                        "Ultra Smooth Fine Art Roll"};
// Class 5, "Canvas", is shown as "Velvet Fine Art" here, the same name as class 9.
constexpr MediaClassNames kNames2400 = {"Plain Paper",
                                        "Photo Quality Ink Jet Paper",
                                        "Enhanced Matte Paper",
                                        "Watercolor Paper - Radiant White",
                                        "Ultra Smooth Fine Art",
                                        "Velvet Fine Art",
                                        "Epson Proofing Paper Semimatte",
                                        "Premium Luster Photo Paper",
                                        "Watercolor Paper - Radiant White",
                                        "Velvet Fine Art"};
// Shared by codes 57 and 62.
constexpr MediaClassNames kNames3800 = {"Plain Paper",
                                        "Photo Quality Ink Jet",
                                        "Enhanced Matte",
                                        "Watercolor Paper - Radiant White",
                                        "Ultra Smooth Fine Art",
                                        "Velvet Fine Art",
                                        "Proofing Paper Semimatte",
                                        "Premium Luster Photo",
                                        "Watercolor Paper - Radiant White",
                                        "Velvet Fine Art"};
// Differs from `kNamesX800` only at entry 7, where the luster paper is the 260 and not the 250.
constexpr MediaClassNames kNamesX880 = {"Plain Paper Roll",
                                        "Double Weight Matte",
                                        "Enhanced Matte Paper Roll",
                                        "Ultra Smooth Fine Art Roll",
                                        "Ultra Smooth Fine Art Sheet",
                                        "Velvet Fine Art Sheet",
                                        "Proofing Paper Semimatte Roll",
                                        "Premium Luster Photo 260 Roll",
                                        "Watercolor Paper - Radiant White Roll",
                                        "Ultra Smooth Fine Art Roll"};
// Shared by codes 59 and 61.
constexpr MediaClassNames kNames11880 = {"Plain Paper",
                                         "Double Weight Matte",
                                         "Enhanced Matte Paper Roll",
                                         "Ultra Smooth Fine Art Roll",
                                         "Ultra Smooth Fine Art Sheet",
                                         "Velvet Fine Art Sheet",
                                         "Proofing Paper Semimatte",
                                         "Premium Luster Photo 260 Roll",
                                         "Watercolor Paper - Radiant White Roll",
                                         "Ultra Smooth Fine Art Roll"};
// Shared by codes 60 and 73, although only the latter has its own rule in `QualityPrefixLength`.
constexpr MediaClassNames kNames2880 = {"Plain Paper",
                                        "Presentation Matte",
                                        "Ultra Premium Presentation Matte",
                                        "Watercolor Paper - Radiant White",
                                        "Ultra Smooth Fine Art",
                                        "Velvet Fine Art",
                                        "Epson Proofing Paper Semimatte",
                                        "Ultra Premium Luster Photo Paper",
                                        "Watercolor Paper - Radiant White",
                                        "Velvet Fine Art"};
// Entries 5, 6 and 7 differ from `kNames2880`; the other seven are the same.
constexpr MediaClassNames kNamesP800 = {"Plain Paper",
                                        "Presentation Matte",
                                        "Ultra Premium Presentation Matte",
                                        "Watercolor Paper - Radiant White",
                                        "Ultra Smooth Fine Art",
                                        "Canvas Matte",
                                        "Proofing Paper Semimatte",
                                        "Ultra Premium Photo Luster",
                                        "Watercolor Paper - Radiant White",
                                        "Velvet Fine Art"};

// In the table a family with `kEpsonDescribed` also has `kNamesItsMedia`. Joining the bits here
// keeps the two together; the Canon rows set `kNamesItsMedia` without the other.
constexpr std::uint32_t kDescribedEpson = kNamesItsMedia | kEpsonDescribed;

// Codes must stay unique, because a search stops at the first match. The last two columns are the
// relay media and the profile media, and they may differ: code 64 has its own relay list but takes
// the profile list of 59 and 61, while code 80 has a profile list and no relay list. A row with
// neither names nor `kNamesItsMedia`, such as 70, shows "Not Defined" for every medium. Code 64 is
// in both `kX900Family` and `kX890`, so a test for the former also catches it.
constexpr PrinterType kTypes[] = {
    {37, "10000", 0, &kNames10000, media_lists::kMedia37_53, media_lists::kMedia37_53},
    {50, "7600", 0, &kNames7600, media_lists::kMedia50_51, media_lists::kMedia50_51},
    {51, "9600", 0, &kNames7600, media_lists::kMedia50_51, media_lists::kMedia50_51},
    {53, "10600", 0, &kNames10000, media_lists::kMedia37_53, media_lists::kMedia37_53},
    {54, "", 0, &kNames54, media_lists::kMedia54, media_lists::kMedia54},
    {55, "X800", kX800Family, &kNamesX800, media_lists::kMedia55, media_lists::kMedia55},
    {56, "2400", 0, &kNames2400, media_lists::kMedia56, media_lists::kMedia56},
    {57, "3800", 0, &kNames3800, media_lists::kMedia57_62, media_lists::kMedia57_62},
    {58, "X880", kX800Family, &kNamesX880, media_lists::kMedia58, media_lists::kMedia58},
    {59, "11880", 0, &kNames11880, media_lists::kMedia59_61, media_lists::kMedia59_61},
    {60, "2880", kEpsonDesktop, &kNames2880, media_lists::kMedia60_73, media_lists::kMedia60_73},
    {61, "X900", kX900Family, &kNames11880, media_lists::kMedia59_61, media_lists::kMedia59_61},
    {62, "3880", kEpsonDesktop, &kNames3800, media_lists::kMedia57_62, media_lists::kMedia57_62},
    {63, "P800", kEpsonDesktop, &kNamesP800, media_lists::kMedia63, media_lists::kMedia63},
    {64, "X890", kDescribedEpson | kX900Family | kX890, nullptr, media_lists::kMedia64, media_lists::kMedia59_61},
    {65, "P7000", kDescribedEpson, nullptr, media_lists::kMedia65_66_67_69_74, media_lists::kMedia59_61},
    {66, "P7000VT", kDescribedEpson, nullptr, media_lists::kMedia65_66_67_69_74, media_lists::kMedia59_61},
    {67, "P6000", kDescribedEpson, nullptr, media_lists::kMedia65_66_67_69_74, media_lists::kMedia59_61},
    {68, "P10000", kDescribedEpson | kP10000, nullptr, media_lists::kMedia68, media_lists::kMedia59_61},
    {69, "P5000", kDescribedEpson, nullptr, media_lists::kMedia65_66_67_69_74, media_lists::kMedia59_61},
    {70, "HP130", 0, nullptr, media_lists::kMedia70_71_72, media_lists::kMedia70_71_72},
    {71, "HP90", 0, nullptr, media_lists::kMedia70_71_72, media_lists::kMedia70_71_72},
    {72, "HP30", 0, nullptr, media_lists::kMedia70_71_72, media_lists::kMedia70_71_72},
    {73, "P600", kEpsonDesktop, &kNames2880, media_lists::kMedia60_73, media_lists::kMedia60_73},
    {74, "P5000VT", kDescribedEpson, nullptr, media_lists::kMedia65_66_67_69_74, media_lists::kMedia59_61},
    {80, "IPG1000", kNamesItsMedia | kCanon, nullptr, {}, media_lists::kMediaCanon80},
    {81, "IPG2000", kNamesItsMedia | kCanon, nullptr, {}, {}},
    {82, "IPG2100", kNamesItsMedia | kCanon, nullptr, {}, {}},
    {90, "P7500", kDescribedEpson, nullptr, {}, {}},
    {91, "P900", kDescribedEpson, nullptr, {}, {}},
};

constexpr std::string_view kNotDefined = "Not Defined";

/// A quality of the P600 is related to another only when all but its last character agree.
constexpr int kP600Code = 73;
constexpr int kDefaultQualityPrefix = 4;

} // namespace

// The span looks into static storage and stays valid for the whole run, as do the texts and lists
// that its rows refer to.
std::span<const PrinterType> PrinterTypeTable()
{
    return kTypes;
}

// The result points into the constant table, so callers may keep it and must not free it.
const PrinterType* FindPrinterType(int code)
{
    // The projection compares only the `code` member of each row.
    const auto found = std::ranges::find(kTypes, code, &PrinterType::code);
    return found == std::end(kTypes) ? nullptr : &*found;
}

// An unknown code and a known family without a text, such as 54, both give "NoName". Use
// `FindPrinterType` to tell them apart.
std::string_view PrinterModelName(int code)
{
    const PrinterType* type = FindPrinterType(code);
    return type && !type->model_text.empty() ? type->model_text : "NoName";
}

// An unknown code belongs to no group. Code 64 holds 1 + 2 + 32 + 64 = 99, so a test for
// `kX900Family` (32) succeeds and one for `kCanon` (4) fails.
bool IsInPrinterTypeSet(int code, PrinterTypeSet set)
{
    const PrinterType* type = FindPrinterType(code);
    return type && (type->sets & set) != 0;
}

// Compares bare codes without the table, so two equal codes match even when no row has them.
// Sharing names and media lists is not enough: 57 and 62 share both and still count as different.
bool IsSamePrinterType(int current_code, int code)
{
    const auto is_7600_class = [](int value) { return value == 50 || value == 51; };
    return current_code == code || (is_7600_class(current_code) && is_7600_class(code));
}

// For code 55, "Thick Photo" is class 8 and gives "Watercolor Paper - Radiant White Roll". The
// result may be a view of the caller's own text, so that text must outlive it.
std::string_view MediaDisplayName(int code, std::string_view name)
{
    // This must come before the class search: a name from a printer's description need not be a
    // generic class and would end as "Not Defined".
    if (PrinterNamesItsMedia(code))
        return name;
    // The match is exact, so a difference in case or spacing makes a name no class.
    const auto found = std::ranges::find(kMediaClasses, name);
    if (found == kMediaClasses.end())
        return kNotDefined;
    // `type` is null for an unknown code, and `media_names` is null for codes 70 to 72, which get
    // this far because they do not name their own media.
    const PrinterType* type = FindPrinterType(code);
    if (!type || !type->media_names)
        return kNotDefined;
    // The index cannot run past the end, since `MediaClassNames` takes its size from
    // `kMediaClasses`.
    return (*type->media_names)[found - kMediaClasses.begin()];
}

// The result depends on the length of `quality`, not on its text. For code 73 a name of 8
// characters gives 7; for other codes it gives 4.
int QualityPrefixLength(int code, std::string_view quality)
{
    // Shorter names take the default, which keeps an empty name from giving -1.
    if (code == kP600Code && quality.size() >= 3)
        return static_cast<int>(quality.size()) - 1;
    return kDefaultQualityPrefix;
}

} // namespace ov
