#include "gateways/canon_xml/download.h"
#include "gateways/canon_xml/job_setup.h"
#include "gateways/canon_xml/media.h"
#include "gateways/canon_xml/raster_stream.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace ov::canon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

JobSettings settings_of(std::string program, std::vector<std::string> options)
{
    options.insert(options.begin(), std::move(program));
    return JobSettings(options);
}

TEST(Models, TheProgramNamePicksTheModelOverItsFirstTwelveLetters)
{
    EXPECT_EQ(model_of_program("CANONIPG4000.exe").discovery_name, "PRO-4000");
    EXPECT_EQ(model_of_program("canonipg1000").index, 0);
    const Model& unknown = model_of_program("canonipg40");
    EXPECT_EQ((std::pair{unknown.max_width_in, unknown.type_code}), (std::pair{17.0f, 0}));
}

TEST(Options, NumbersAreCheckedAndSizesKeptWithinTheModel)
{
    const JobSettings desktop = settings_of("CanonIPG1000", {"-w", "100", "-h", "abc", "-I", "3", "-a", "-D"});
    EXPECT_EQ(desktop.width_in, 17.007874f);
    EXPECT_EQ(desktop.height_in, -1.0f);
    EXPECT_TRUE(desktop.gray());
    EXPECT_FALSE(desktop.auto_cut || desktop.paper_save);
    const JobSettings roll = settings_of("CanonIPG4000", {"-w", "-20", "-I", "7", "-a", "-t", "2x", "-j", "Job"});
    EXPECT_EQ(roll.width_in, -20.0f);
    EXPECT_EQ((std::tuple{roll.ink_set, roll.auto_cut, roll.tray, roll.job_name}), (std::tuple{0, true, 2, "Job"}));
}

TEST(PageSize, ACustomSizeGetsTheModelsMargins)
{
    constexpr double kMm = 1 / 25.4;
    const CanonPageSize roll = choose_page_size(settings_of("CanonIPG4000", {"-w", "10", "-h", "12"}), {});
    EXPECT_EQ((std::tuple{roll.name, roll.borderless, roll.width_in}), (std::tuple{"UserDefinitionSize", true, 10.0}));
    EXPECT_THAT(roll.margins, Pointwise(DoubleNear(1e-12),
                                        {3 * kMm, 3 * kMm, 3 * kMm, 3 * kMm, -2 * kMm, -2 * kMm, -2 * kMm, -2 * kMm}));
    const CanonPageSize sheet = choose_page_size(settings_of("CanonIPG4000", {"-w", "10", "-h", "12", "-c"}), {});
    EXPECT_THAT(sheet.margins, Pointwise(DoubleNear(1e-12), {3 * kMm, 3 * kMm, 20 * kMm, 3 * kMm}));
    for (const auto& [width, side] : {std::pair{"8.5", 0.25}, {"8.65", 3.4 * kMm}}) {
        const CanonPageSize page = choose_page_size(settings_of("CanonIPG1000", {"-w", width, "-h", "11"}), {});
        EXPECT_FALSE(page.borderless);
        EXPECT_THAT(page.margins, Pointwise(DoubleNear(1e-12), {3 * kMm, side, 5 * kMm, side})) << width;
    }
}

TEST(PageSize, AListedSizeOnASheetLosesItsBorderlessMargins)
{
    const std::vector<CanonPageSize> table(5, {.name = "A",
                                               .borderless = true,
                                               .width_in = 8,
                                               .height_in = 10,
                                               .margins = {0.1, 0.1, 0.1, 0.1, -0.1, -0.1, -0.1, -0.1}});
    const CanonPageSize page = choose_page_size(settings_of("CanonIPG2000", {"-s", "3", "-c"}), table);
    EXPECT_FALSE(page.borderless);
    EXPECT_THAT(page.margins, ElementsAre(0.1, 0.1, static_cast<float>(20 / 25.4), 0.1));
    EXPECT_THROW(choose_page_size(settings_of("CanonIPG2000", {"-s", "5"}), table), ProgramError);

    const PageArea borderless = printable_area(settings_of("CanonIPG2000", {"-b"}), table[0]);
    EXPECT_EQ((std::tuple{borderless.left, borderless.width}), (std::tuple{-254L, 20828L}));
    const CanonPageSize four{.width_in = 8, .height_in = 10, .margins = {0.1, 0.2, 0.3, 0.4}};
    const PageArea border = printable_area(settings_of("CanonIPG2000", {"-b"}), four);
    EXPECT_EQ((std::tuple{border.left, border.top, border.width, border.height}),
              (std::tuple{508L, 254L, 18796L, 24384L}));
    EXPECT_THROW(printable_area(settings_of("CanonIPG2000", {}), CanonPageSize{.margins = {0.1}}), ProgramError);
}

constexpr std::string_view kDesktopCapability =
    R"(<?xml version="1.0"?><cmd xmlns:ivec="x"><ivec:contents><ivec:param_set>
<ivec:inputbin>auto,asf</ivec:inputbin><ivec:inputbinid inputbin="asf">ASF</ivec:inputbinid>
<ivec:inputbin_logical_name inputbin="asf">asf_1</ivec:inputbin_logical_name>
<ivec:printarea_border papersize="a4"/><ivec:printarea_border papersize="UserDefinitionSize"/>
<ivec:printarea_border papersize="letter"/><ivec:printarea_borderless papersize="a4"/>
<ivec:papersize_size papersize="a4">21000,29700</ivec:papersize_size>
<ivec:papersize_size papersize="letter">21590</ivec:papersize_size>
<ivec:margin_border papersize="a4">300,340,500,340</ivec:margin_border>
<ivec:margin_borderless papersize="a4">-200,-280,-500,-280</ivec:margin_borderless>
<ivec:margin_border papersize="letter">300,635,500,635</ivec:margin_border>
</ivec:param_set></ivec:contents></cmd>)";

std::string info_file(std::string_view ink)
{
    return fmt::format(R"(<medium><bk_ink_type>{}</bk_ink_type><availableinputbinid>ASF</availableinputbinid>
        <printcolormode><borderlessprint><print_purpose><printquality_rgb threeposition="fine" type="1">
        <output_icc>a.icc</output_icc></printquality_rgb></print_purpose></borderlessprint></printcolormode></medium>)",
                       ink);
}

std::string name_file(std::string_view name)
{
    return fmt::format(R"(<medianame><medianame_item language="EN">{}</medianame_item></medianame>)", name);
}

TEST(MediaDatabase, LoadsMediaInNameOrderAndSkipsTheUnreadable)
{
    const test::TempDir folder;
    folder.write("res_GetCapability.xml", std::string(kDesktopCapability));
    folder.write("b_c_7_HMN.xml", name_file("Second"));
    folder.write("b_c_7_HMI.xml", info_file("PBK"));
    folder.write("a_1_HMN.xml", name_file("First"));
    folder.write("a_1_HMI.xml", info_file("MBK"));
    folder.write("a_0_HMN.xml", name_file("No info file"));
    folder.write("a_2_HMN.xml", name_file("No ink"));
    folder.write("a_2_HMI.xml", info_file(""));
    XmlFiles files;
    MediaDatabase database(model_of_program("CanonIPG1000"), PrinterFolder{folder.path()}, files);
    database.load();
    ASSERT_EQ(database.media().size(), 2u);
    const CanonMedium& first = database.media()[0];
    EXPECT_EQ((std::tuple{first.name, first.id, first.checksum}), (std::tuple{"First", "a", "1"}));
    EXPECT_THAT(first.trays, ElementsAre("auto", "asf_1"));
    EXPECT_THAT(first.qualities, ElementsAre("fine"));
    const CanonMedium& second = database.media()[1];
    EXPECT_EQ((std::tuple{second.id, second.checksum}), (std::tuple{"b_c", "7"}));

    // The desktop model lists its sizes by print area; only A4 may go borderless, and a size without both sides
    // has none.
    ASSERT_EQ(database.page_sizes().size(), 2u);
    const CanonPageSize& a4 = database.page_sizes()[0];
    EXPECT_EQ((std::tuple{a4.name, a4.borderless, a4.margins.size()}), (std::tuple{"a4", true, 8u}));
    EXPECT_DOUBLE_EQ(a4.width_in, 21000 / 2540.0);
    const CanonPageSize& letter = database.page_sizes()[1];
    EXPECT_EQ((std::tuple{letter.borderless, letter.width_in, letter.margins.size()}), (std::tuple{false, 0.0, 4u}));
}

TEST(MediaDatabase, AMediumFileIsAllThatFollowsTheReplyDocument)
{
    const test::TempDir folder;
    const std::string medium = "<medium>" + std::string(100'000, 'x') + "</medium>";
    struct Case {
        std::string reply;
        bool stripped;
        std::string kept;
    };
    for (const auto& [reply, stripped, kept] :
         {Case{"<cmd><x/></cmd>" + medium, true, medium}, Case{"<cmd><</cmd>after", true, "after"},
          Case{"<cmd>no end" + medium, false, "<cmd>no end" + medium}}) {
        const std::filesystem::path file = folder.write("M001_1_HMI.xml", reply);
        EXPECT_EQ(strip_command_response(file), stripped) << reply.substr(0, 20);
        EXPECT_EQ(read_file(file), kept) << reply.substr(0, 20);
    }
    EXPECT_FALSE(strip_command_response(folder / "missing.xml"));
}

TEST(RowConversion, NarrowSamplesWidenToTheQualitysBitsAndGrayBytesGoThroughTheWideArithmetic)
{
    const ink::ChannelTables identity = ink::ChannelTables::identity();
    Bytes row = {0x00, 0x80, 0xFF};
    Bytes planes(6);
    RowConversion{.columns = 1, .bytes_per_sample = 1, .bits = 12, .tables = &identity}.convert(row, planes);
    // 12 bits: the sample moves up by 4, and the four bits above it are set.
    EXPECT_THAT(planes, ElementsAre(0xF0, 0x00, 0xF8, 0x00, 0xFF, 0xF0));

    const imaging::InvertedLabToRgb lab(imaging::kCanonLabMatrix);
    Bytes gray = {0, 128, 128, 255, 128, 128};
    Bytes gray_planes(6);
    RowConversion{.columns = 2, .bytes_per_sample = 1, .bits = 8, .tables = &identity, .lab = &lab}.convert(
        gray, gray_planes);
    EXPECT_THAT(gray_planes, ElementsAre(255, 0, 255, 0, 255, 0));
}

TEST(RowCompressors, ThreadsThatCompressAtOnceEachHaveACopyOfTheirOwnOrTakeTurns)
{
    const std::filesystem::path path = test::tools_dir() / RowCompressor::kFileName;
    std::string problem;
    const std::optional<SharedLibrary> apart = SharedLibrary::open_apart(path, &problem);
    const test::ScopedEnv stand_ins(kStandInsVariable, test::tools_dir().string());
    const RowCompressor first = RowCompressor::load();
    RowCompressors copies(first, 3);
    const Bytes row = {1, 2, 3};
    const Bytes seed = {1, 0, 2};
    const auto compresses = [&](const RowCompressor& copy) {
        Bytes out(32);
        out.resize(copy.compress(out, seed.data(), row));
        EXPECT_THAT(out, ElementsAre(1, 0, 2, 1));
    };
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer's runtime ends a process that loads a copy in a namespace of its own: none loads, and the threads
    // take turns with the one copy.
    EXPECT_FALSE(apart);
    EXPECT_EQ(problem, "no copies apart under a sanitizer");
    std::atomic<bool> second_taken = false;
    std::thread second;
    {
        const RowCompressors::Lease a = copies.take();
        EXPECT_EQ(&*a, &first);
        second = std::thread([&] {
            const RowCompressors::Lease b = copies.take();
            second_taken = true;
            EXPECT_EQ(&*b, &first);
            compresses(*b);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(second_taken) << "a second thread had the copy while the first held it";
        compresses(*a);
    }
    second.join();
    EXPECT_TRUE(second_taken);
#else
    ASSERT_TRUE(apart) << problem;
    const std::optional<SharedLibrary> shared = SharedLibrary::open(path);
    // A copy apart has data of its own.
    EXPECT_NE(apart->symbol("ov_stand_in_marker"), shared->symbol("ov_stand_in_marker"));
    const RowCompressors::Lease a = copies.take();
    const RowCompressors::Lease b = copies.take();
    const RowCompressors::Lease c = copies.take();
    EXPECT_EQ((std::set{&*a, &*b, &*c}).size(), 3u);
    for (const RowCompressor* copy : {&*a, &*b, &*c})
        compresses(*copy);
#endif
}

} // namespace
} // namespace ov::canon
