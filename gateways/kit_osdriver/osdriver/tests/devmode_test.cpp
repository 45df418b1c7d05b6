/*
 * Runs gateway command lines through the settings reader and checks the driver records built from
 * them, for Epson and Canon printers. A record test parses its options with settings_for, takes
 * the requested size, computes the margins for Epson, and then builds the record. Public fields
 * are compared directly, private bytes through read_at. The other tests stop earlier and check the
 * margins, the model row, or the number, keyword and resolution that a Canon medium and quality
 * lead to.
 */
#include "gateways/kit_osdriver/osdriver/canon_settings.h"
#include "gateways/kit_osdriver/osdriver/devmode.h"

#include <gmock/gmock.h>

namespace ov::osdriver {
namespace {

// The program name goes in front, where argv[0] stands, because the reader chooses the model by
// it. A name that it does not know throws.
JobSettings settings_for(std::string program, std::vector<std::string> options)
{
    options.insert(options.begin(), std::move(program));
    return read_settings(options);
}

// Puts a little-endian number together from up to four private bytes. The offset counts from the
// start of the whole record, so the size of the public part comes off first and an offset below
// that size is not allowed. The bytes 0x68 0x01 at width 2 give 0x168, which is 360.
std::uint32_t read_at(const DevmodeBlock& block, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{block.private_bytes()[offset - ov::DriverSettings::kSize + i]} << (8 * i);
    return value;
}

// One number expected among the private bytes, with its width in bytes. An offset without an entry
// is not checked, so a case pins down just the fields that its options are about.
struct Field {
    std::size_t offset;
    std::size_t width;
    std::uint32_t value;
};

struct DevmodeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // and underscores only.
    std::string name;
    std::string program;
    std::vector<std::string> options;
    std::int16_t default_source;
    std::vector<Field> fields;
};

class EpsonDevmode : public testing::TestWithParam<DevmodeCase> {};

// The expected dots are at 360 to the inch. The borderless 13 by 19 inch sheet expects 13 * 360 +
// 84 = 4764 across and 19 * 360 - 240 = 6600 down, and the 30-inch roll without margins expects 30
// * 360 + 84 = 10884 down.
TEST_P(EpsonDevmode, CarriesTheJobsMediaQualityAndPaperHandling)
{
    const DevmodeCase& c = GetParam();
    JobSettings settings = settings_for(c.program, c.options);
    // The size comes before the margins because a borderless job drops its margins only at a width
    // that its model knows. The record comes last, as it carries both.
    take_requested_size(settings);
    compute_margins(settings);
    // No paper list is needed here: the table's pages are short enough to go without a listed
    // paper, unlike the 150-inch roll further down.
    const DevmodeBlock block = epson_devmode(settings, {});
    EXPECT_EQ(block.fields.dmDefaultSource, c.default_source);
    for (const Field& field : c.fields)
        EXPECT_EQ(read_at(block, field.offset, field.width), field.value) << "at " << field.offset;
}

// Offsets: 324 sheet, 328 preset, 330 media code, 336 control, 338 microweave, 413 thickness, 1260 inked area,
// 1264 automatic cut, 1270 retain size, 1304/1308 printable width and length in dots.
INSTANTIATE_TEST_SUITE_P(
    Table, EpsonDevmode,
    testing::Values(
        DevmodeCase{"StylusLusterAtQuality3",
                    "epson7890",
                    {"-M", "Premium Luster Photo Paper (260)", "-d", "3", "-w", "24", "-h", "30"},
                    256,
                    {{330, 2, 360}, {328, 1, 4}, {336, 1, 5}, {338, 1, 7}, {413, 1, 3}, {324, 1, 1}, {1260, 2, 145}}},
        DevmodeCase{"SureColorLusterAtQuality0",
                    "gw_osdriver",
                    {"-M", "Premium Luster Photo Paper (260)", "-d", "0", "-w", "24", "-h", "30"},
                    256,
                    {{330, 2, 360}, {328, 1, 4}, {336, 1, 5}, {338, 1, 3}}},
        DevmodeCase{"AQualityBeyondTheTableTakesDefaults",
                    "gw_osdriver",
                    {"-M", "Premium Luster Photo Paper (260)", "-d", "6", "-w", "10", "-h", "10"},
                    256,
                    {{330, 2, 0}, {328, 1, 0}, {336, 1, 3}, {338, 1, 3}}},
        DevmodeCase{"UnknownMediaTakesDefaults",
                    "gw_osdriver",
                    {"-M", "Cardboard", "-w", "10", "-h", "10"},
                    256,
                    {{330, 2, 0}, {336, 1, 3}, {338, 1, 3}, {413, 1, 3}}},
        DevmodeCase{"BorderlessSheet",
                    "gw_osdriver",
                    {"-c", "-b", "-w", "13", "-h", "19"},
                    264,
                    {{324, 1, 5}, {1260, 2, 8}, {1270, 1, 1}, {1304, 4, 13 * 360 + 84}, {1308, 4, 19 * 360 - 240}}},
        DevmodeCase{"BorderlessRollOnSureColor",
                    "epsonP9000",
                    {"-b", "-w", "24", "-h", "30"},
                    531,
                    {{324, 1, 3}, {1260, 2, 153}, {1270, 1, 1}}},
        DevmodeCase{
            "BorderlessRollOnStylus", "epson9890", {"-b", "-w", "24", "-h", "30"}, 257, {{324, 1, 4}, {1260, 2, 265}}},
        DevmodeCase{"AutoCutWithoutBorderIgnoresTheCutMode",
                    "gw_osdriver",
                    {"-a", "-k", "1", "-w", "24", "-h", "30"},
                    256,
                    {{1264, 1, 9}, {1260, 2, 145}}},
        DevmodeCase{"AutoCutBorderlessTakesTheCutMode",
                    "gw_osdriver",
                    {"-a", "-b", "-k", "2", "-w", "24", "-h", "30"},
                    531,
                    {{1264, 1, 3}, {1260, 2, 153}}},
        DevmodeCase{"AutoCutRollWithoutMargins",
                    "gw_osdriver",
                    {"-a", "-D", "-w", "24", "-h", "30"},
                    256,
                    {{1264, 1, 9}, {1260, 2, 289}, {1308, 4, static_cast<std::uint32_t>(30 * 360 + 84)}}},
        DevmodeCase{"MonochromeClearsTheColourFields",
                    "gw_osdriver",
                    {"-B", "-w", "24", "-h", "30"},
                    256,
                    {{320, 1, 1}, {332, 1, 2}, {348, 1, 7}, {350, 1, 0}}},
        DevmodeCase{"DriverAdjustment",
                    "gw_osdriver",
                    {"-A", "100", "-w", "24", "-h", "30"},
                    256,
                    {{409, 1, 70}, {418, 1, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(EpsonDevmode, MarginsGoInDotsTwice)
{
    JobSettings settings = settings_for("gw_osdriver", {"-c", "-w", "13", "-h", "19"});
    take_requested_size(settings);
    compute_margins(settings);
    const DevmodeBlock block = epson_devmode(settings, {});
    // 7/60 inch at 360 is 42 dots, 0.55 inch 198.
    for (const std::size_t at : {1328u, 1368u})
        EXPECT_THAT((std::vector{read_at(block, at, 4), read_at(block, at + 4, 4), read_at(block, at + 8, 4),
                                 read_at(block, at + 12, 4)}),
                    testing::ElementsAre(42, 42, 42, 198));
    // The public paper fields count tenths of a millimetre, 254 to the inch, so 13 inches are
    // 3302.
    EXPECT_EQ(block.fields.dmPaperWidth, 13 * 254);
    EXPECT_EQ(block.fields.dmPaperLength, 19 * 254);
}

TEST(EpsonDevmode, ALongRollNeedsAListedPaper)
{
    JobSettings settings = settings_for("gw_osdriver", {"-w", "24.25", "-h", "150"});
    take_requested_size(settings);
    compute_margins(settings);
    // Caught by hand because both the exit code and the text of the one error are checked. Without
    // a throw, FAIL ends the test before the second half.
    try {
        epson_devmode(settings, {});
        FAIL() << "a 150-inch page without a paper was taken";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.exit_code(), 133);
        EXPECT_THAT(error.what(), testing::HasSubstr("\t\t\t\t\t\t\t Error: Job Cancelled.\n"));
    }
    // The same page as the options ask for, in tenths and in hundredths of a millimetre: 24.25 *
    // 254 = 6159.5, cut to 6159, and 24.25 * 2540 = 61595; 150 inches are 38100 and 381000.
    const DriverPaper listed{300, 6159, 38100, 61595, 381000};
    const DevmodeBlock block = epson_devmode(settings, std::vector{listed});
    EXPECT_EQ(block.fields.dmPaperSize, 300);
    EXPECT_EQ(read_at(block, 322, 1), 40u);
    EXPECT_EQ(read_at(block, 1290, 2), 300u);
    // The length must come back whole in hundredths of a millimetre. 38100 tenths are beyond
    // 32767, the most that the signed 16-bit length of a DEVMODE holds, so the listed paper is
    // what can supply it.
    const PaperInEffect paper = paper_in_effect(block.fields, std::vector{listed});
    EXPECT_EQ(paper.length_hmm, 381000);
}

TEST(EpsonSettings, BorderlessNeedsAKnownWidth)
{
    // The 24-inch models know the first five widths only.
    JobSettings narrow = settings_for("gw_osdriver", {"-b", "-w", "36", "-h", "40"});
    take_requested_size(narrow);
    compute_margins(narrow);
    // At 36 inches this model does not go borderless and keeps its ordinary margin. 7/60 has no
    // exact binary form, hence the tolerance, while the borderless zero below is exact.
    EXPECT_NEAR(narrow.margins.left, 7.0 / 60, 1e-6);
    JobSettings wide = settings_for("epsonP9000", {"-b", "-w", "36", "-h", "40"});
    take_requested_size(wide);
    compute_margins(wide);
    EXPECT_EQ(wide.margins.left, 0);
}

// The folder and the case of the name do not matter, but a trailing "vt" leads to another row than
// the plain name. A negative driver adjustment is expected to end as 0.
TEST(EpsonSettings, ProgramNamesChooseTheirRows)
{
    EXPECT_EQ(settings_for("/x/GW_OSDRIVERVT", {}).model->letter_code, 0x42);
    EXPECT_EQ(settings_for("gw_osdriver", {}).model->letter_code, 0x41);
    EXPECT_EQ(settings_for("epsonP9000vt", {}).model->letter_code, 0x42);
    EXPECT_THROW(settings_for("epson3880", {}), ProgramError);
    EXPECT_EQ(settings_for("gw_osdriver", {"-A", "-5"}).driver_adjustment, 0);
}

} // namespace
} // namespace ov::osdriver

namespace ov::osdriver {
namespace {

TEST(CanonSettings, TheMediumAndQualityChooseNumberKeywordAndResolution)
{
    struct Case {
        std::vector<std::string> options;
        int number;
        std::string_view keyword;
        int resolution;
    };
    // One medium can have several resolutions: Glossy II gives 600 at quality 2 and 1200 at
    // quality 4. The case without options pins the default medium, and the next one shows that
    // another ink set has a default of its own.
    const Case cases[] = {
        {{}, 63, "PhotoPaperProLuster", 1200},
        {{"-I", "1"}, 28, "MattePhoto", 600},
        {{"-M", "Canvas", "-I", "1", "-d", "2"}, 78, "BoxCanvas", 600},
        // A medium that the ink set cannot print on is plain paper.
        {{"-M", "Canvas"}, 0, "Plain", 600},
        {{"-M", "Canvas", "-d", "2"}, 0, "Plain", 300},
        {{"-M", "Plain Paper", "-I", "1", "-d", "2"}, 0, "Plain", 300},
        {{"-M", "Photo Paper Plus Glossy II", "-d", "2"}, 50, "PhotoPaperPlusGlossy2", 600},
        {{"-M", "Photo Paper Plus Glossy II", "-d", "4"}, 50, "PhotoPaperPlusGlossy2", 1200},
        {{"-M", "Photo Paper Pro Platinum", "-d", "1"}, 51, "PhotoPaperProPlatinum", 600},
    };
    for (const Case& c : cases) {
        const JobSettings settings = settings_for("canonipg1000", c.options);
        const int number = canon_media_number(settings);
        EXPECT_EQ(number, c.number) << testing::PrintToString(c.options);
        EXPECT_EQ(canon_media_keyword(number), c.keyword);
        // The quality is looked up with the number that was chosen, not with the medium asked for.
        // Canvas at quality 2 thus gives 600 with ink set 1, but 300 without it, where it has
        // become plain paper.
        EXPECT_EQ(canon_quality(number, settings.quality).resolution, c.resolution)
            << testing::PrintToString(c.options);
    }
}

TEST(CanonSettings, TheRecordCarriesSizesQualityAndMediaType)
{
    JobSettings settings = settings_for("canonipg1000", {"-w", "8.5", "-h", "11", "-d", "0"});
    take_requested_size(settings);
    // Letter in tenths and hundredths of a millimetre: 8.5 * 2540 = 21590 and 11 * 2540 = 27940.
    // It has to match the size asked for, as its number 257 is expected in the record.
    const DriverPaper letter{257, 2159, 2794, 21590, 27940};
    const DevmodeBlock block = canon_devmode(settings, std::vector{letter}, {"Plain", "PhotoPaperProLuster"});
    EXPECT_EQ(block.fields.dmPaperSize, 257);
    EXPECT_EQ(block.fields.dmPrintQuality, -4);
    EXPECT_EQ(block.fields.dmMediaType, 1u);
    // The width is repeated in six private places and the length in six others, and all must
    // agree. In the pair at 2924 and 2928 the length comes first, while the other pairs begin with
    // the width.
    for (const std::size_t at : {260u, 300u, 3024u, 3040u, 3308u, 2928u})
        EXPECT_EQ(read_at(block, at, 4), 21590u) << at;
    for (const std::size_t at : {264u, 304u, 3028u, 3044u, 3312u, 2924u})
        EXPECT_EQ(read_at(block, at, 4), 27940u) << at;
    EXPECT_EQ(read_at(block, 372, 2), 1200u);
    EXPECT_EQ(read_at(block, 2332, 1), 1u);
    EXPECT_EQ(read_at(block, 2956, 1), 2u);
    // The print quality of -4 again, as 16 bits: 0x10000 - 4 = 0xFFFC. read_at does not extend the
    // sign.
    EXPECT_EQ(read_at(block, 2922, 2), 0xFFFCu);
    EXPECT_EQ(read_at(block, 2344, 1), 2u);
    EXPECT_EQ(read_at(block, 3988, 4), 1u);
}

} // namespace
} // namespace ov::osdriver
