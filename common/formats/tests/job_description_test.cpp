/*
 * Checks the job text format in both directions: example files and short texts are parsed into
 * header and region records, and records are written and parsed again. The example checks are
 * plain functions so that they can run a second time under another locale. JobText's line handling
 * and eighty-character blocks, and the hex and base64 codecs, are tested on their own. Records are
 * compared whole, so a member left out of an expected record must hold its default.
 */
#include "formats/job_description.h"
#include "formats/text_codecs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/support.h"

#include <clocale>
#include <gmock/gmock.h>
#include <locale>

namespace ov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string example(const char* name)
{
    return read_file(test::source_dir() / "examples" / name);
}

void expect_layout_example()
{
    UnreadableLines unreadable;
    const JobDescription job = parse_job(JobText(example("layout-job.txt")), &unreadable);
    EXPECT_THAT(unreadable, IsEmpty());
    EXPECT_EQ(job.header, (JobHeaderRecord{.job_name = "harbour",
                                           .host_name = "127.0.0.1",
                                           .printer_type = 0x06303E05,
                                           .media_type = 1,
                                           .ink_set = 0,
                                           .paper_source = 0,
                                           .pages = {{0, 0, 8.5f, 11}},
                                           .margins = JobPageMargins{0.117f, 0.117f, 0.117f, 0.117f},
                                           .media_size = 1,
                                           .dpi = 360,
                                           .cut_sheet = true,
                                           .inked_area = false,
                                           .media_name = "Premium Luster Photo",
                                           .extra_params = " -A 0"}));
    // The placement is held in dots and again in inches, tied by the header's 360 dpi: 408 / 360 =
    // 1.1333 and 318 / 360 = 0.8833 for the position, 2160 / 360 = 6 and 1440 / 360 = 4 for the
    // size.
    const JobRegionRecord region{
        .number = 0,
        .file_name = "/pictures/harbour.tif",
        .file_kind = FileKind::Tiff,
        .placement = {{408, 318, 2160, 1440}, std::nullopt, {1.1333f, 6, 1, 6, 0}, {0.8833f, 4, 1, 4, 0}, 0, 0},
        .corrections = {.curve_mode = 0},
        .profiles = {.printer = "luster3880.icc", .input = {"sRGB.icc", 0}, .rgb = {"sRGB.icc", 0}, .contrast = 0},
        .toning = {.gray_range_count = 3,
                   .gray_range_borders = {0.333f, 0.667f},
                   .black_point = 50,
                   .gray_range_count_given = true,
                   .gray_range_borders_given = true}};
    EXPECT_THAT(job.regions, ElementsAre(region));
    // Writing has to reproduce the example byte for byte, so a change in number format or line
    // order shows here even if the parser would accept it.
    EXPECT_EQ(write_job(job), example("layout-job.txt"));
}

void expect_relay_example()
{
    UnreadableLines unreadable;
    const JobDescription job = parse_job(JobText(example("relay-job.txt")), &unreadable);
    EXPECT_THAT(unreadable, IsEmpty());
    EXPECT_EQ(job.header, (JobHeaderRecord{.job_name = "page 1 - Price list",
                                           .host_name = "studio1",
                                           .printer_type = 0x06303E05,
                                           .media_type = 1,
                                           .ink_set = 0,
                                           .paper_source = 0,
                                           .pages = {{0, 0, 8.25f, 10.75f}},
                                           .media_size = JobHeaderRecord::kCustomMediaSize,
                                           .dpi = 360,
                                           .cut_sheet = true,
                                           .inked_area = false,
                                           .media_name = "Premium Luster Photo"}));
    // The image fills the custom page: 8.25 x 360 = 2970 dots across and 10.75 x 360 = 3870 down.
    // This example is only parsed, not written back.
    const JobRegionRecord region{
        .number = 0,
        .file_name = "Does not matter",
        .file_kind = FileKind::Tiff,
        .placement = {{0, 0, 2970, 3870}, std::nullopt, {0, 8.25f, 1, 8.25f, 0}, {0, 10.75f, 1, 10.75f, 0}, 0, 0},
        .profiles = {.printer = "luster3880.icc",
                     .input = {"sRGB.icc", 0},
                     .rgb = {"sRGB.icc", 0},
                     .apply_embedded = false},
        .toning = {.black_point = 50}};
    EXPECT_THAT(job.regions, ElementsAre(region));
}

TEST(JobDescription, ReadsAndWritesTheExamples)
{
    expect_layout_example();
    expect_relay_example();
}

TEST(JobDescription, IsTheSameUnderALocaleWithADecimalComma)
{
    const test::TempDir folder;
    const Command compile{.program = "localedef", .arguments = {"-i", "de_DE", "-f", "ISO-8859-1", folder / "comma"}};
    ASSERT_EQ(run_captured(compile).exit_code, 0);
    // The C library looks for the compiled locale in LOCPATH, so the variable has to be set before
    // setlocale runs.
    const test::ScopedEnv locales("LOCPATH", folder.path());
    ASSERT_TRUE(std::setlocale(LC_ALL, "comma"));
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The C and C++ locales are separate settings, and number code may use either. A locale built
    // from a custom facet has no name, so making it global leaves the C locale set above in place.
    // The locale owns the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new Comma));

    // std::to_string formats through the C locale; the comma proves that the switch took effect
    // and that the two checks below really run under it.
    EXPECT_EQ(std::to_string(0.5), "0,500000");
    expect_layout_example();
    expect_relay_example();
    // The classic locale does have a name, so this call resets the C locale too, and later tests
    // in the same process see decimal points again.
    std::locale::global(std::locale::classic());
}

TEST(JobDescription, EveryWrittenFieldComesBack)
{
    JobDescription job = parse_job(JobText(example("layout-job.txt")));
    // The value itself holds a colon and a blank, so only the first colon of a line may separate
    // keyword and value.
    job.header.print_to_file = "/out: put";
    job.header.crop_marks = JobCropMarks{0.25f, 0.01f, 0.5f, 0.125f, 0.75f, 0.375f};
    job.header.images = 2;
    job.printer_context = Bytes(41, 0x3A);
    job.extra_xml = "<a>ä</a>";

    // Copying an element of the same vector is allowed even if emplace_back reallocates, but older
    // references into it may then dangle. The new region is therefore reached through the returned
    // reference.
    JobRegionRecord& page = job.regions.emplace_back(job.regions.front());
    page.file_kind = FileKind::Pdf;
    page.number = 1;
    page.page_number = 4;
    page.page_scale = {0.5f, 2};
    page.flip = JobRegionRecord::kFlipLeftToRight;
    page.separations = {{"Cyan", 9, 55.5f, 15, " -sc \"Cyan\"", 5, 0, {{1, 2, 3, 4}, JobBox{5, 6, 7, 8}, {}, {}, 1, 3}},
                        {"Gold", 13, 40, 75, "", 5, 4, {{9, 10, 11, 12}, std::nullopt, {}, {}, 2, 1}}};
    page.placement.crop = JobBox{10, 20, 30, 40};
    page.corrections.colour_wheel[1][2] = 0.25f;
    page.corrections.pastel_wheel[2][5] = -0.5f;
    page.corrections.curves[3] = {{0, 0.25f, 0.5f, 1}, {0, 1e-05f, 0.75f, 1}};
    page.profiles = {"out", {"in", 1}, {"rgb", 2}, {"cmyk", 3}, {"gray", 1}, {"proof", 2}, "tint", true, true, 3, -1};
    page.toning = {{1, 2, 3, 4, 5, 6, 7, 8}, 2, {0.25f, 0.5f}, 9, true, {1, 2, 3, 4, 5, 6}, 70, true, true};
    page.sharpening = JobSharpening{2, 0.75f};
    page.opacity = 0.5f;
    page.gallery_wrap = {{0.125f, 0.25f}};
    page.use_alpha = page.in_template = page.deny_crop_marks = page.border = page.background = true;
    page.enclosed_in_boundary = page.boundary = page.exchange_image = true;

    // The second argument adds lines of the caller's own to the text; they must not disturb what
    // is parsed back.
    EXPECT_EQ(parse_job(JobText(write_job(job, "CUT_PARAMS:\nCUT_PARAMS_END:\n"))), job);

    // Written as it is, this name would end its line early and the rest would be parsed as a
    // separate PRINT_TO_FILE entry, so write_job has to throw.
    job.header.job_name = "x\nPRINT_TO_FILE:/etc";
    EXPECT_THROW(write_job(job), std::invalid_argument);
}

TEST(JobDescription, AnUnreadableValueIsReportedAndLeavesTheDefault)
{
    UnreadableLines unreadable;
    const JobDescription job = parse_job(
        JobText(
            "MEDIA SIZE:\nPAGES:2000000000\nCROPMARKS: 0.25 0.5\nREGION:0\nPOSITION: 1 2 3\nFLIP:1\nICCCONTRAST: 1.5"),
        &unreadable);
    // Reports keep the order of the text. The huge page count, the two crop mark values and the
    // fractional ICCCONTRAST are not reported.
    EXPECT_THAT(unreadable, ElementsAre("MEDIA SIZE:", "POSITION: 1 2 3", "FLIP:1"));
    // Two of six values are given: the next two become 0 and the last two come out as 0.25.
    EXPECT_EQ(job.header.crop_marks, (JobCropMarks{0.25f, 0.5f, 0, 0, 0.25f, 0.25f}));
    EXPECT_THAT(job.regions, ElementsAre(JobRegionRecord{.number = 0, .flip = '\0'}));
}

TEST(JobDescription, ACurveIsWholeOrTheIdentityAndHasAtMostSeventeenKnots)
{
    const std::string twenty = " 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n";
    const auto curves = parse_region(JobText("NUMGRADKNOTS: 20\nXGRADKNOTS:" + twenty + "YGRADKNOTS:" + twenty +
                                             "NUMREDKNOTS: 9\nNUMBLUEKNOTS: 2\nXBLUEKNOTS: 0 1\nYBLUEKNOTS: 1\n"),
                                     1)
                            .corrections.curves;
    // Of the twenty knots 0 to 19 the first seventeen stay, so the last x is 16.
    EXPECT_EQ(curves[0].y.size(), 17u);
    EXPECT_EQ(curves[0].x.back(), 16);
    // The other curves fall back to the identity 0, 0.5, 1: one has a count without knots, one has
    // two x values but a single y, and one is not mentioned at all.
    for (std::size_t other = 1; other < curves.size(); ++other)
        EXPECT_THAT(curves[other].y, ElementsAre(0, 0.5f, 1)) << other;
}

TEST(JobDescription, BlocksAreFoundByNumberAndCountTheirOwnKindOfFile)
{
    const JobText text(
        "IMAGES:9\nREGION:1\nFILENAME:MetaRegion\nREGION:0\nFILENAME:C:\\a.tif\nREGION:0\nFILENAME:twin\n"
        "REGION:2\nFILENAME:\nREGION:3\nFILENAME:TextRegion\nREGION:4\nFILENAME: b.tif\n");
    const JobDescription job = parse_job(text);
    // Six blocks give five regions, because the second block numbered 0 is ignored. The IMAGES
    // line has no say in the count.
    EXPECT_EQ(job.regions.size(), 5u);
    // Files follow region numbers, not the order of the text. The empty name and the two names
    // ending in Region are left out, and a leading blank stays part of the name.
    EXPECT_THAT(image_files(job), ElementsAre("C:\\a.tif", " b.tif"));
    EXPECT_EQ(side_file_count(job), 2u);
    // The text has no region 7; the lookup then yields its last block, number 4.
    EXPECT_EQ(parse_region(text, 7).number, 4);
}

TEST(JobText, MatchesWholeKeywordsOnLinesOfAnyLengthAndEnd)
{
    const std::string long_value(5000, 'x');
    // The NUL byte ends a line as well, so the long PAGE line has index 4 and PAGE:2 has index 5.
    // Before them stand near misses for the keyword: a longer word, one without a colon and one in
    // lower case.
    JobText text("PAGES:1\r\nPAGE\rpage:1\n\nREGION_ALPHA:1" + std::string(1, '\0') + "PAGE:" + long_value +
                 "\nPAGE:2");
    EXPECT_EQ(text.size(), 6u);
    EXPECT_EQ(text.find_keyword("REGION"), std::nullopt);
    EXPECT_EQ(text.find_keyword("PAGE"), 4u);
    EXPECT_EQ(text.find_keyword("PAGE", {5}), 5u);
    EXPECT_EQ(text.find_keyword("PAGE", {0, 4}), std::nullopt);
    EXPECT_EQ(text.value(4), long_value);
    text.set_value(4, " new");
    EXPECT_EQ(text.str({4}), "PAGE: new\nPAGE:2\n");
}

TEST(JobText, CutsBlocksIntoLinesOfEightyAndJoinsThem)
{
    for (const auto& [length, lines] : {std::pair(80u, 1u), {81u, 2u}, {160u, 2u}}) {
        const std::string content(length, 'A');
        const JobText text(job_block("PRCTXT", "PRCEND", content));
        // The keywords take no lines of their own, so the count is the length divided by 80 and
        // rounded up: 81 characters need two lines.
        EXPECT_EQ(text.size(), lines);
        EXPECT_EQ(text.joined_block("PRCTXT", "PRCEND"), content);
    }
    EXPECT_EQ(job_block("PRCTXT", "PRCEND", ""), "");
    // An end keyword that stands before the start keyword does not make a block.
    EXPECT_EQ(JobText("PRCEND:00\nPRCTXT:11\n").joined_block("PRCTXT", "PRCEND"), std::nullopt);
}

TEST(TextCodecs, MatchKnownTextsAndRefuseDamagedOnes)
{
    // The low digit of a byte comes first: 0x3A is written as A3 and 0xF0 as 0F.
    EXPECT_EQ(encode_hex(Bytes{0x3A, 0xF0}), "A30F");
    EXPECT_EQ(decode_hex("A30F"), (Bytes{0x3A, 0xF0}));
    // An odd number of digits, a bad first digit and a bad second digit. The expression is false
    // only if all three results are empty.
    EXPECT_FALSE(decode_hex("A30") || decode_hex("G3") || decode_hex("3-"));

    using Pair = std::pair<std::string_view, std::string_view>;
    // The lengths cover two, one and no padding characters. The bytes FB FF split into the six-bit
    // values 62, 63 and 60, which brings in both + and /.
    for (const auto& [plain, coded] :
         {Pair("f", "Zg=="), {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(encode_base64(bytes_of(plain)), coded);
        EXPECT_EQ(text_of(decode_base64(coded).value()), plain);
    }
    // Five characters are not a whole number of groups of four, and nothing but padding may follow
    // a padding character.
    EXPECT_FALSE(decode_base64("Zm9vY") || decode_base64("Zg=a"));
}

} // namespace
} // namespace ov
