#include "gateways/kit_osdriver/osdriver/canon_settings.h"

#include <algorithm>

namespace ov::osdriver {
namespace {

struct CanonMedium {
    std::string_view name;
    int number;
    bool matte;
    bool photo;
};

constexpr CanonMedium kCanonMedia[] = {
    {"Plain Paper", 0, false, false},
    {"Photo Paper Plus Glossy II", 50, false, true},
    {"Photo Paper Pro Platinum", 51, false, true},
    {"Photo Paper Pro Luster", 63, false, true},
    {"Photo Paper Plus Semi-gloss", 42, false, true},
    {"Matte Photo Paper", 28, true, false},
    {"Lightweight Photo Paper", 73, false, true},
    {"Heavyweight Photo Paper", 74, false, true},
    {"Photo Paper Pro Premium Matte", 66, true, false},
    {"Heavyweight Fine Art Paper", 75, true, false},
    {"Extra Heavyweight Fine Art Paper", 76, true, false},
    {"Highest Density Fine Art Paper", 79, true, false},
    {"Canvas", 78, true, false},
    {"Japanese Paper Washi", 77, false, true},
    {"Hagaki A", 56, true, false},
    {"Ink Jet Hagaki", 27, true, false},
    {"Hagaki", 7, true, false},
};

struct Keyword {
    int number;
    std::string_view keyword;
};

constexpr Keyword kKeywords[] = {
    {7, "JapanesePostcard"},
    {27, "JapaneseInkjetPostcard"},
    {28, "MattePhoto"},
    {42, "SuperPhotoSilky"},
    {50, "PhotoPaperPlusGlossy2"},
    {51, "PhotoPaperProPlatinum"},
    {56, "AddressPostcard"},
    {63, "PhotoPaperProLuster"},
    {66, "PremiumMattePaper2"},
    {73, "LightweightPhotoPaper"},
    {74, "HeavyweightPhotoPaper"},
    {75, "HeavyweightFineArtPaper"},
    {76, "ExtraHeavyweightFineArtPaper"},
    {77, "JapanesePaperWashi"},
    {78, "BoxCanvas"},
    {79, "HighDensityFineArtPaper"},
};

constexpr int kMatteInkSet = 1;
constexpr int kDefaultPhotoMedium = 63;
constexpr int kDefaultMatteMedium = 28;

// Where the driver keeps each field of its private part.
enum Offset : std::size_t {
    kResolutionAcross = 372,
    kResolutionDown = 374,
    kFirstQualityCode = 2332,
    kColourSetting = 2344,
    kQualityCopy = 2922,
    kLengthCopy = 2924,
    kWidthCopy = 2928,
    kMediaType = 2944,
    kSecondQualityCode = 2956,
    kColourSettingCopy = 3500,
    kQualitySecondCopy = 3882,
    kMediaTypeCopy = 3988,
    kBlockEnd = 3992,
};
constexpr std::size_t kWidths[] = {260, 300, 3024, 3040, 3308, kWidthCopy};
constexpr std::size_t kLengths[] = {264, 304, 3028, 3044, 3312, kLengthCopy};
constexpr std::uint32_t kIcmNone = 1;
constexpr std::uint32_t kIcmMethodField = 0x800000;
constexpr std::uint32_t kPrintQualityField = 0x400;
constexpr std::uint32_t kMediaTypeField = 0x2000000;
constexpr int kNearPaper = 32;
/// A media type that the queue does not list.
constexpr std::uint32_t kUnlistedMediaType = 1;

void write_sizes_and_quality(DevmodeBlock& block, const JobSettings& settings, const CanonQuality& quality)
{
    const auto width = static_cast<std::uint32_t>(settings.width_in * 2540.0f + 0.5f);
    const auto length = static_cast<std::uint32_t>(settings.length_in * 2540.0f + 0.5f);
    for (const std::size_t at : kWidths)
        block.u32(at, width);
    for (const std::size_t at : kLengths)
        block.u32(at, length);
    const std::int16_t print_quality = settings.quality == 0 ? -4 : settings.quality == 1 ? -3 : -2;
    block.fields.dmPrintQuality = print_quality;
    block.fields.dmFields |= kPrintQualityField;
    block.u16(kQualityCopy, static_cast<std::uint16_t>(print_quality));
    block.u16(kQualitySecondCopy, static_cast<std::uint16_t>(print_quality));
    block.u8(kFirstQualityCode, quality.first_code);
    block.u8(kSecondQualityCode, quality.second_code);
    block.u16(kResolutionAcross, static_cast<std::uint16_t>(quality.resolution));
    block.u16(kResolutionDown, static_cast<std::uint16_t>(quality.resolution));
}

} // namespace

int canon_media_number(const JobSettings& settings)
{
    const bool matte = settings.ink_set == kMatteInkSet;
    if (settings.media_name.empty())
        return matte ? kDefaultMatteMedium : kDefaultPhotoMedium;
    for (const CanonMedium& medium : kCanonMedia)
        if (medium.name == settings.media_name && (matte ? medium.matte : medium.photo))
            return medium.number;
    return 0;
}

std::string_view canon_media_keyword(int media_number)
{
    const auto found = std::ranges::find(kKeywords, media_number, &Keyword::number);
    return found != std::end(kKeywords) ? found->keyword : "Plain";
}

CanonQuality canon_quality(int media_number, int quality_index)
{
    const int index = quality_index == 0 || quality_index == 1 ? quality_index : 2;
    const bool exactly_standard = quality_index == 2;
    switch (media_number) {
    case 0:
        return exactly_standard ? CanonQuality{300, 3, 4} : CanonQuality{600, 2, 3};
    case 28:
    case 66:
    case 79:
        return index == 0 ? CanonQuality{600, 1, 2} : CanonQuality{600, 2, 3};
    case 42:
    case 50:
        return exactly_standard ? CanonQuality{600, 3, 4} : CanonQuality{1200, 1, 2};
    case 51:
        return index == 1 ? CanonQuality{600, 2, 3} : CanonQuality{1200, 1, 2};
    case 63:
        return index == 0 ? CanonQuality{1200, 1, 2} : index == 1 ? CanonQuality{600, 2, 3} : CanonQuality{600, 3, 4};
    case 73:
    case 74:
    case 75:
    case 76:
    case 78:
        return index == 0 ? CanonQuality{600, 1, 2} : index == 1 ? CanonQuality{600, 2, 3} : CanonQuality{600, 3, 4};
    default:
        return {600, 3, 4};
    }
}

DevmodeBlock canon_devmode(const JobSettings& settings, std::span<const DriverPaper> papers,
                           const std::vector<std::string>& media_types)
{
    DevmodeBlock block(kBlockEnd - ov::DriverSettings::kSize);
    ov::DriverSettings& fields = block.fields;
    fields.dmDeviceName = std::u16string(settings.printer.begin(), settings.printer.end()).substr(0, 31);
    fields.dmICMMethod = kIcmNone;
    fields.dmFields |= kIcmMethodField;
    const auto near = find_paper(papers, settings.width_in, settings.length_in, kNearPaper);
    fields.dmPaperSize = near ? static_cast<std::int16_t>(near->number) : kUserDefinedPaper;
    fields.dmPaperWidth = static_cast<std::int16_t>(settings.width_in * 254.0f + 0.5f);
    fields.dmPaperLength = static_cast<std::int16_t>(settings.length_in * 254.0f + 0.5f);
    fields.dmFields |= ov::DriverSettings::kPaperSizeField | ov::DriverSettings::kPaperLengthField |
                       ov::DriverSettings::kPaperWidthField;
    const auto listed = std::ranges::find(media_types, settings.media_name);
    const std::uint32_t media_type =
        listed != media_types.end() ? static_cast<std::uint32_t>(listed - media_types.begin()) + 1 : kUnlistedMediaType;
    fields.dmMediaType = media_type;
    fields.dmFields |= kMediaTypeField;
    block.u32(kMediaType, media_type);
    block.u32(kMediaTypeCopy, media_type);
    const CanonQuality quality = canon_quality(canon_media_number(settings), settings.quality);
    write_sizes_and_quality(block, settings, quality);
    // What the driver's merge sets, and the settings again after it.
    block.u8(kColourSetting, 2);
    block.u8(kColourSettingCopy, 2);
    write_sizes_and_quality(block, settings, quality);
    return block;
}

} // namespace ov::osdriver
