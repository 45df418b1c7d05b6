#include "gateways/kit_osdriver/osdriver/devmode.h"

#include "platform/program.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ov::osdriver {
namespace {

/// The Epson driver's fields end before this offset.
constexpr std::size_t kEpsonBlockSize = 1384;
/// The exit code of a page that the driver cannot take.
constexpr int kPageTooLong = 133;
constexpr int kNearPaper = 32;
constexpr int kNearLongPaper = 128;
constexpr std::uint32_t kIcmNone = 1;
constexpr std::uint32_t kIcmMethodField = 0x800000;
constexpr std::uint32_t kDefaultSourceField = 0x200;
constexpr std::uint32_t kPrintQualityField = 0x400;
constexpr std::uint32_t kCollateField = 0x8000;
constexpr std::uint32_t kMediaTypeField = 0x2000000;

struct EpsonMedia {
    std::string_view name;
    std::uint16_t code;
    std::uint8_t density;
    std::uint8_t thickness;
    std::array<std::uint8_t, 6> preset;
    std::array<std::uint8_t, 6> control;
    std::array<std::uint8_t, 6> microweave;
};

constexpr EpsonMedia kStylusMedia[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 3, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Glossy Photo Paper (250)", 307, 0, 3, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 3, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 3, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Glossy Photo Paper (170)", 363, 0, 2, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 2, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Premium Photo Paper Glossy", 281, 0, 3, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Premium Photo Paper Semigloss", 275, 0, 3, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Ultra Premium Photo Paper Luster", 284, 0, 3, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Photo Paper Gloss 250", 351, 0, 3, {4, 3, 1, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 3, 7, 7, 7}},
    {"Exhibition Fiber Paper", 914, 10, 3, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Epson Proofing Paper White Semimatte", 373, 0, 2, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Epson Proofing Paper Commercial", 374, 0, 2, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Velvet Fine Art Paper", 314, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Watercolor Paper - Radiant White", 276, 0, 3, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"UltraSmooth Fine Art Paper", 350, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Cold Press Bright", 915, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Cold Press Natural", 917, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Hot Press Bright", 925, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Hot Press Natural", 927, 0, 5, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Exhibition Canvas Gloss", 913, 0, 3, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Exhibition Canvas Matte", 921, 0, 3, {2, 1, 0, 2, 1, 0}, {0, 0, 0, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Exhibition Canvas Satin", 916, 0, 3, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Presentation Paper Matte", 318, 0, 1, {4, 3, 2, 4, 2, 0}, {0, 0, 0, 5, 3, 1}, {3, 1, 3, 7, 7, 7}},
    {"Enhanced Matte Paper", 306, 0, 2, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Plain Paper", 1, 0, 1, {3, 2, 1, 2, 1, 0}, {0, 0, 0, 3, 1, 0}, {3, 1, 0, 5, 4, 4}},
    {"Enhanced Synthetic Paper", 310, 0, 1, {2, 1, 0, 2, 0, 0}, {0, 0, 0, 3, 1, 0}, {3, 1, 3, 7, 7, 7}},
    {"Enhanced Adhesive Synthetic Paper", 311, 0, 2, {2, 1, 0, 2, 0, 0}, {0, 0, 0, 3, 1, 0}, {3, 1, 3, 7, 7, 7}},
    {"Enhanced Matte Poster Board", 312, 0, 13, {4, 3, 2, 4, 3, 1}, {0, 0, 0, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
};

constexpr EpsonMedia kSureColorMedia[] = {
    {"Premium Luster Photo Paper (260)", 360, 0, 3, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Glossy Photo Paper (250)", 307, 0, 3, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Semigloss Photo Paper (250)", 308, 0, 3, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Semimatte Photo Paper (260)", 377, 0, 3, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Glossy Photo Paper (170)", 363, 0, 2, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Semigloss Photo Paper (170)", 364, 0, 2, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Premium Photo Paper Glossy", 281, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Premium Photo Paper Semigloss", 275, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Premium Photo Paper Luster", 284, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Photo Paper Gloss 250", 351, 0, 3, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Epson Proofing Paper White Semimatte", 373, 0, 2, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Epson Proofing Paper Commercial", 374, 0, 2, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Velvet Fine Art Paper", 314, 0, 5, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Watercolor Paper - Radiant White", 276, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"UltraSmooth Fine Art Paper", 350, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 1, 7, 7, 5}},
    {"Canvas Matte", 407, 0, 5, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Canvas Satin", 405, 0, 5, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Presentation Paper Matte", 318, 0, 1, {4, 2, 0, 4, 2, 0}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Enhanced Matte Paper", 306, 0, 2, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Plain Paper", 1, 0, 1, {3, 2, 1, 2, 1, 0}, {0, 3, 1, 3, 1, 0}, {3, 3, 4, 5, 4, 4}},
    {"Enhanced Synthetic Paper", 310, 0, 1, {2, 2, 0, 2, 0, 0}, {0, 3, 1, 3, 1, 0}, {3, 7, 7, 7, 7, 7}},
    {"Enhanced Adhesive Synthetic Paper", 311, 0, 2, {2, 2, 0, 2, 0, 0}, {0, 3, 1, 3, 1, 0}, {3, 7, 7, 7, 7, 7}},
    {"Enhanced Matte Poster Board", 312, 0, 13, {4, 3, 1, 4, 3, 1}, {5, 3, 1, 5, 3, 1}, {3, 3, 1, 7, 7, 7}},
    {"Exhibition Fiber Paper", 912, 10, 3, {2, 1, 1, 2, 1, 0}, {5, 3, 3, 5, 3, 0}, {3, 3, 7, 7, 7, 5}},
    {"Metallic Photo Glossy", 913, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Metallic Photo Luster", 914, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 1, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Cold Press Bright", 915, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 0, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Cold Press Natural", 917, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 0, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Hot Press Bright", 919, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 0, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Hot Press Natural", 921, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 0, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Exhibition Watercolor Textured", 923, 0, 3, {2, 1, 0, 2, 1, 0}, {5, 3, 0, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Exhibition Canvas Gloss", 925, 241, 5, {3, 3, 1, 3, 3, 0}, {3, 3, 1, 3, 3, 0}, {3, 3, 3, 7, 7, 5}},
    {"Exhibition Canvas Matte", 926, 0, 5, {3, 3, 1, 3, 3, 0}, {3, 3, 1, 3, 3, 0}, {3, 3, 3, 7, 7, 5}},
    {"Exhibition Canvas Satin", 928, 0, 5, {3, 3, 1, 3, 3, 0}, {3, 3, 1, 3, 3, 0}, {3, 3, 3, 7, 7, 5}},
    {"Exhibition Canvas Natural Gloss", 929, 0, 3, {2, 1, 1, 2, 1, 0}, {5, 3, 3, 5, 3, 0}, {3, 3, 5, 7, 7, 7}},
    {"Exhibition Canvas Natural Matte", 930, 0, 3, {2, 1, 1, 2, 1, 0}, {5, 3, 3, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
    {"Exhibition Canvas Natural Satin", 932, 0, 3, {2, 1, 1, 2, 1, 0}, {5, 3, 3, 5, 3, 0}, {3, 3, 5, 7, 7, 5}},
};

// Where the driver keeps each field.
enum Offset : std::size_t {
    kQualityDefault = 320,
    kPaperLookedUp = 322,
    kSheet = 324,
    kQualityPreset = 328,
    kMediaCode = 330,
    kColourMode = 332,
    kQualityControl = 336,
    kMicroweave = 338,
    kInkMode = 348,
    kColourInks = 350,
    kColourDensity = 408,
    kAdjustment = 409,
    kPaperThickness = 413,
    kAdjusted = 418,
    kColourChannels = 624,
    kInkedArea = 1260,
    kAutoCut = 1264,
    kRetainSize = 1270,
    kPaperInches = 1280,
    kPaperSizeCopy = 1290,
    kResolutions = 1296,
    kPrintableWidth = 1304,
    kPrintableLength = 1308,
    kMoreResolutions = 1312,
    kPaperWidthDots = 1320,
    kPaperLengthDots = 1324,
    kMargins = 1328,
    kPaperWidthCopy = 1360,
    kPaperLengthCopy = 1364,
    kMarginsCopy = 1368,
};

constexpr std::size_t kZeroedWords[] = {520, 552, 584, 616, 648, 680};
constexpr int kColourChannelCount = 12;

int tenths_of_mm(float inches)
{
    return static_cast<int>(inches * 254.0f);
}

int dots(double inches, int resolution)
{
    return static_cast<int>(inches * resolution + 0.5);
}

void set_quality_defaults(DevmodeBlock& block, const JobSettings& settings)
{
    block.u8(kQualityDefault, 0);
    block.u8(kInkMode, 4);
    block.u8(kColourInks, 3);
    for (const std::size_t offset : kZeroedWords)
        block.u16(offset, 0);
    block.u8(kPaperLookedUp, 9);
    block.u8(kColourMode, 1);
    if (!settings.monochrome)
        return;
    block.u8(kQualityDefault, 1);
    block.u8(kColourMode, 2);
    block.u8(kInkMode, 7);
    block.u8(kColourInks, 0);
    for (int channel = 0; channel < kColourChannelCount; ++channel)
        block.u8(kColourChannels + 2 * static_cast<std::size_t>(channel), 0);
    block.u8(kAutoCut, 0);
}

void set_media(DevmodeBlock& block, const JobSettings& settings)
{
    const std::span<const EpsonMedia> table =
        settings.model->family == Family::Stylus ? std::span<const EpsonMedia>(kStylusMedia) : kSureColorMedia;
    std::uint16_t code = 0;
    std::uint8_t density = 0, preset = 0, control = 3, microweave = 3, thickness = 3;
    const auto entry = std::ranges::find(table, settings.media_name, &EpsonMedia::name);
    if (entry != table.end() && settings.quality >= 0 && settings.quality < 6) {
        const auto q = static_cast<std::size_t>(settings.quality);
        code = entry->code;
        density = entry->density;
        thickness = entry->thickness;
        preset = entry->preset[q];
        control = entry->control[q];
        microweave = entry->microweave[q];
    } else if (!settings.media_name.empty()) {
        // A medium that the table lacks, or a quality past its columns, leaves the driver's defaults for a medium the
        // job named, and that is said; a job without a medium takes them as it should, without a word.
        std::fputs(fmt::format("No mapped media description found for {}..\n", settings.media_name).c_str(), stderr);
    }
    block.fields.dmMediaType = code;
    block.fields.dmFields |= kMediaTypeField;
    block.u16(kMediaCode, code);
    block.u8(kColourDensity, density);
    block.u8(kMicroweave, microweave);
    block.u8(kQualityPreset, preset);
    block.u8(kQualityControl, control);
    block.u8(kPaperThickness, thickness);

    const bool borderless = settings.borderless;
    const bool sure_color = settings.model->family == Family::SureColor;
    std::uint8_t sheet = 0, auto_cut = 0, retain = borderless ? 1 : 0;
    std::uint16_t inked_area = 145;
    if (settings.sheet) {
        block.fields.dmDefaultSource = borderless ? 264 : 4;
        block.fields.dmCollate = 0;
        sheet = borderless ? 5 : 2;
        inked_area = borderless ? 8 : 0;
    } else {
        block.fields.dmDefaultSource = static_cast<std::int16_t>(borderless ? (sure_color ? 531 : 257) : 256);
        block.fields.dmCollate = 1;
        sheet = borderless ? (sure_color ? 3 : 4) : 1;
        if (settings.auto_cut) {
            const int cut_mode = borderless ? settings.cut_mode : 0;
            auto_cut = cut_mode == 1 ? 1 : cut_mode == 2 ? 3 : 9;
            inked_area = settings.roll_without_margins ? 289 : 145;
        }
        if (borderless)
            inked_area = sure_color ? 153 : 265;
    }
    block.fields.dmFields |= kDefaultSourceField | kCollateField;
    block.u8(kSheet, sheet);
    block.u8(kAutoCut, auto_cut);
    block.u16(kInkedArea, inked_area);
    block.u8(kAdjustment, static_cast<std::uint8_t>(settings.driver_adjustment));
    block.u8(kAdjusted, settings.driver_adjustment != 0 ? 1 : 0);
    block.u8(kRetainSize, retain);
}

[[noreturn]] void refuse_long_page(const JobSettings& settings)
{
    const std::string indent = settings.model->family == Family::SureColor ? "\t\t\t\t\t\t\t " : "";
    throw ProgramError(
        kPageTooLong, "Error: Prints over 128 inches in length must have a corresponding page size created in Epson "
                      "Driver.\n" +
                          indent +
                          "Error: Please go to Epson Driver's Printing Preferences and create a custom page size\n" +
                          indent + "Error: that matches your user define size.\n" + indent + "Error: Job Cancelled.\n");
}

void set_paper_and_margins(DevmodeBlock& block, JobSettings& settings, std::span<const DriverPaper> papers)
{
    const int r = settings.resolution;
    ov::DriverSettings& fields = block.fields;
    if (settings.model->family == Family::SureColor && settings.borderless && !settings.sheet && settings.cut_mode == 2)
        settings.length_in += 0.06f;
    block.u32(kPaperInches, 850);
    block.u32(kPaperInches + 4, 1100);
    fields.dmPrintQuality = static_cast<std::int16_t>(r);
    fields.dmFields |= kPrintQualityField;
    for (const std::size_t offset :
         {std::size_t{kResolutions}, kResolutions + 4, std::size_t{kMoreResolutions}, kMoreResolutions + 4})
        block.u32(offset, static_cast<std::uint32_t>(r));

    std::int16_t paper = kUserDefinedPaper;
    if (settings.borderless && settings.sheet)
        if (const auto near = find_paper(papers, settings.width_in, settings.length_in, kNearPaper))
            paper = static_cast<std::int16_t>(near->number);
    fields.dmPaperSize = paper;
    block.u16(kPaperSizeCopy, static_cast<std::uint16_t>(paper));

    int width = tenths_of_mm(settings.width_in);
    int length = tenths_of_mm(settings.length_in);
    if (width > INT16_MAX || length > INT16_MAX || width < 0 || length < 0)
        width = length = 0;
    fields.dmPaperWidth = static_cast<std::int16_t>(width);
    fields.dmPaperLength = static_cast<std::int16_t>(length);
    fields.dmFields |= ov::DriverSettings::kPaperSizeField | ov::DriverSettings::kPaperLengthField |
                       ov::DriverSettings::kPaperWidthField;
    if (width == 0 || length == 0) {
        fields.dmFields &= ~(ov::DriverSettings::kPaperLengthField | ov::DriverSettings::kPaperWidthField);
        fields.dmFields |= ov::DriverSettings::kOrientationField | ov::DriverSettings::kPaperSizeField;
        const auto near = find_paper(papers, settings.width_in, settings.length_in, kNearLongPaper);
        if (!near)
            refuse_long_page(settings);
        fields.dmPaperSize = static_cast<std::int16_t>(near->number);
        block.u16(kPaperSizeCopy, near->number);
        block.u8(kPaperLookedUp, 40);
    }

    const MarginSet& m = settings.margins;
    for (const std::size_t at : {std::size_t{kMargins}, std::size_t{kMarginsCopy}}) {
        block.u32(at, static_cast<std::uint32_t>(dots(m.left, r)));
        block.u32(at + 4, static_cast<std::uint32_t>(dots(m.top, r)));
        block.u32(at + 8, static_cast<std::uint32_t>(dots(m.right, r)));
        block.u32(at + 12, static_cast<std::uint32_t>(dots(m.bottom, r)));
    }
    // The driver widens a borderless page by 42 dots at 360 on either side, and takes a sheet's last 240 off.
    const int g = settings.borderless ? static_cast<int>(r * 2.0 * 42 / 360 + 0.5) : 0;
    const int h = settings.borderless && settings.sheet ? static_cast<int>(r * 240.0 / 360 + 0.5) : 0;
    const int i = static_cast<int>(r * static_cast<double>(settings.width_in) + g + 0.5);
    const int j = dots(settings.length_in, r);
    for (const std::size_t at :
         {std::size_t{kPrintableWidth}, std::size_t{kPaperWidthDots}, std::size_t{kPaperWidthCopy}})
        block.u32(at, static_cast<std::uint32_t>(i));
    block.u32(kPrintableLength, static_cast<std::uint32_t>(j - h));
    block.u32(kPaperLengthDots, static_cast<std::uint32_t>(j));
    block.u32(kPaperLengthCopy, static_cast<std::uint32_t>(j));
}

} // namespace

std::vector<DriverPaper> driver_papers(const std::vector<QueuePaper>& media)
{
    std::vector<DriverPaper> papers;
    for (std::size_t index = 0; index < media.size(); ++index)
        papers.push_back({static_cast<std::uint16_t>(kUserDefinedPaper + 1 + index), media[index].width_hmm / 10,
                          media[index].length_hmm / 10, media[index].width_hmm, media[index].length_hmm});
    return papers;
}

std::optional<DriverPaper> find_paper(std::span<const DriverPaper> papers, float width_in, float length_in,
                                      int tolerance)
{
    const int width = tenths_of_mm(width_in);
    const int length = tenths_of_mm(length_in);
    for (const DriverPaper& paper : papers)
        if (std::abs(paper.width - width) < tolerance && std::abs(paper.length - length) < tolerance)
            return paper;
    return std::nullopt;
}

DevmodeBlock::DevmodeBlock(std::size_t private_bytes) : private_(private_bytes) {}

template <class T>
void DevmodeBlock::put(std::size_t offset, T value)
{
    if (offset < ov::DriverSettings::kSize || offset + sizeof(T) > ov::DriverSettings::kSize + private_.size())
        return;
    auto at = private_.begin() + static_cast<std::ptrdiff_t>(offset - ov::DriverSettings::kSize);
    for (std::size_t byte = 0; byte < sizeof(T); ++byte)
        *at++ = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * byte));
}

void DevmodeBlock::u8(std::size_t offset, std::uint8_t value)
{
    put(offset, value);
}
void DevmodeBlock::u16(std::size_t offset, std::uint16_t value)
{
    put(offset, value);
}
void DevmodeBlock::u32(std::size_t offset, std::uint32_t value)
{
    put(offset, value);
}

DevmodeBlock epson_devmode(JobSettings& settings, std::span<const DriverPaper> papers)
{
    DevmodeBlock block(kEpsonBlockSize - ov::DriverSettings::kSize);
    block.fields.dmDeviceName = std::u16string(settings.printer.begin(), settings.printer.end()).substr(0, 31);
    block.fields.dmICMMethod = kIcmNone;
    block.fields.dmFields |= kIcmMethodField;
    set_quality_defaults(block, settings);
    set_media(block, settings);
    set_paper_and_margins(block, settings, papers);
    return block;
}

PaperInEffect paper_in_effect(const ov::DriverSettings& fields, std::span<const DriverPaper> papers)
{
    if (fields.dmPaperSize != kUserDefinedPaper)
        for (const DriverPaper& paper : papers)
            if (paper.number == static_cast<std::uint16_t>(fields.dmPaperSize))
                return {paper.width_hmm, paper.length_hmm};
    constexpr int kHundredthsPerTenth = 10;
    return {fields.dmPaperWidth * kHundredthsPerTenth, fields.dmPaperLength * kHundredthsPerTenth};
}

} // namespace ov::osdriver
