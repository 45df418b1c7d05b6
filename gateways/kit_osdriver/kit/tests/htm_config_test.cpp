#include "gateways/kit_osdriver/kit/htm_config.h"
#include "gateways/kit_osdriver/kit/kit_job.h"
#include "gateways/kit_osdriver/kit/settings.h"
#include "gateways/runtime/maker_library.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::kit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsNull;

std::unique_ptr<HtmConfig> read(const test::TempDir& folder, std::string_view text)
{
    return read_htm_ini(folder.write("htm.ini", text), folder.path());
}

TEST(HtmIni, LinksOnlyTheRecordsThatStructConfigNames)
{
    const test::TempDir folder;
    const std::string sections = "[CUTCMD]\ncut_option=1\n[MEDIAOPT]\nversion=1\nplaten_gap_mode=7\n[BRSDATA]\n"
                                 "brs_file=b.brs\n[JOBDATA]\nlpInkSetData0=9\n";
    const auto none = read(folder, "[CONFIGRATION]\nStructConfig=0\n" + sections);
    EXPECT_THAT(none->print.lpCutCmdData, IsNull());
    EXPECT_THAT(none->print.lpMediaOpt, IsNull());
    EXPECT_THAT(none->print.lpJobData, IsNull());
    EXPECT_THAT(none->print.lpBRSData, IsNull());
    EXPECT_THAT(none->halftone.lpABWP_params, IsNull());
    // The sections are read all the same; a first version of the media record has no platen gap.
    EXPECT_EQ(none->cut.cut_option, 1);
    EXPECT_EQ(none->media.platen_gap_mode, 0);

    const auto all = read(folder, "[configration]\nstructconfig=95\n" + sections);
    EXPECT_EQ(all->print.lpCutCmdData, &all->cut);
    EXPECT_EQ(all->print.lpMediaOpt, &all->media);
    EXPECT_EQ(all->print.lpJobData, &all->job);
    EXPECT_EQ(all->print.lpBRSData, &all->bands);
    EXPECT_EQ(all->halftone.lpABWP_params, &all->mono);
    EXPECT_EQ(all->job.lpInkSetData[0], 9);
    EXPECT_STREQ(all->bands.lpszBRS_File, "b.brs");
}

TEST(HtmIni, MissingKeysTakeTheirDefaultsAndModulesLieInTheModelsFolder)
{
    const test::TempDir folder;
    const auto config = read(folder, "[OPTION]\nrsc_modules=A.DLL,sub\\B.dll\n");
    EXPECT_EQ(config->print.src_format, 0xFFFFFFFF);
    EXPECT_EQ(config->print.head_ID, 0xFFFF);
    EXPECT_EQ(config->halftone.gamma, 180);
    EXPECT_EQ(config->halftone.version, 1);
    EXPECT_EQ(config->media.duty, 1024u);
    EXPECT_EQ(config->mono.mono_gamma, 220u);
    EXPECT_EQ(config->cut.top, -1);
    EXPECT_THAT(config->resource_modules, ElementsAre((folder / "A.so").string(), (folder / "B.so").string()));
    EXPECT_THAT(config->resource_list.back(), IsNull());
    // What a missing module name gives is a path that no kit can load.
    EXPECT_EQ(config->files.core_module, folder / "");
}

TEST(HtmIni, JobTextSizesStayWithinTheirTextsAndTheirVersion)
{
    const test::TempDir folder;
    const auto config = read(folder, "[JOBDATA]\nversion=2\nOwnerName=ann\nOwnerNameSize=99\nDocName=page\n"
                                     "DocNameSize=-3\nVenderInfo=v\nVenderInfoSize=1\nMediaInfo=m\nMediaInfoSize=1\n"
                                     "HostName=h\nHostNameSize=1\nlpHDDOption5=6\nNumHDDOption=9\n");
    const JOBDATA& job = config->job;
    EXPECT_EQ(job.OwnerNameSize, 3u);
    EXPECT_EQ(job.DocNameSize, 0u);
    EXPECT_EQ(job.HostNameSize, 1u);
    EXPECT_STREQ(job.lpszHostName, "h");
    EXPECT_STREQ(job.lpszVenderInfo, "");
    EXPECT_EQ(job.VenderInfoSize, 0u);
    EXPECT_STREQ(job.lpszMediaInfo, "");
    EXPECT_EQ(job.NumHDDOption, 4u);
    EXPECT_THAT(config->hdd_options, ElementsAre(0, 1, 0, 1, 0, 6, 0, 0));
}

TEST(KitRecords, AnOlderPageRecordReachesTheKitWithoutTheMembersItLacks)
{
    PRTSTRUCT3 given;
    given.version = 2;
    given.prt_format = 6;
    given.lut_format = 9;
    const CUTCMD cut;
    given.lpCutCmdData = &cut;
    given.lpMediaOpt = &cut;
    given.quality_type = 3;
    const PRTSTRUCT3 copy = copy_by_version(given);
    EXPECT_EQ(copy.lut_format, 6u);
    EXPECT_THAT(copy.lpCutCmdData, IsNull());
    EXPECT_THAT(copy.lpMediaOpt, IsNull());
    EXPECT_EQ(copy.quality_type, 0u);
    given.version = 9;
    EXPECT_EQ(copy_by_version(given).lpCutCmdData, &cut);

    HTSTRUCT3 halftone;
    halftone.version = 2;
    halftone.lpSMBidx_Tbl = &cut;
    halftone.page_option = 1;
    EXPECT_THAT(copy_by_version(halftone).lpSMBidx_Tbl, IsNull());
    halftone.version = 3;
    EXPECT_EQ(copy_by_version(halftone).lpSMBidx_Tbl, &cut);
    EXPECT_EQ(copy_by_version(halftone).page_option, 0u);
}

/// htm.ini's records once a job of the program with these options has completed them, on a 720 ppi raster placed at
/// (10, 20). The printer's calibration is there already, so the kit is only bound.
class KitPage : public ::testing::Test {
protected:
    KitPage()
    {
        std::filesystem::create_directories(root_ / "printers/A");
        root_.write("printers/A/127.0.0.1.HC1", "");
    }

    std::unique_ptr<HtmConfig> page(std::string program, std::vector<std::string> options) const
    {
        options.insert(options.begin(), {std::move(program), "-p", "A"});
        KitSettings settings = read_kit_settings(options);
        look_up_media(settings);
        set_page_geometry(settings);
        auto config = read_htm_ini(root_.write("htm.ini", "[CONFIGRATION]\nStructConfig=95\n"), root_.path());
        const GatewayRasterHeader header{.rows = 100,
                                         .columns = 100,
                                         .x_offset = 10,
                                         .y_offset = 20,
                                         .x_resolution = 720,
                                         .y_resolution = 720,
                                         .samples_per_pixel = 3};
        complete_htm_config(*config, settings, header, "127.0.0.1/9100", core_);
        return config;
    }

    const test::TempDataRoot root_;
    const test::ScopedEnv stand_ins_{gateway::kStandInsVariable, test::tools_dir().string()};
    const KitCore core_ = KitCore::bind(test::tools_dir() / "kit_stand_in.so");
};

TEST_F(KitPage, OvercoatAndPlatenGapReachThePageAndMediaRecords)
{
    struct Case {
        std::vector<std::string> options;
        std::uint32_t prt_format;
        std::uint32_t ex_option2;
        std::uint16_t safe_margin_override;
        std::uint16_t platen_gap;
        std::uint32_t field_bits; ///< of 0x400080
    };
    const std::uint32_t read = page("epsonP5000", {})->print.prt_format;
    for (const auto& [options, prt_format, ex_option2, safe_margins, platen_gap, field_bits] : {
             Case{{"-H", "2"}, read, 0x10, 0, 0, 0},
             Case{{"-O", "-H", "1"}, 50, 0x40, 0, 0, 0},
             Case{{"-O", "-H", "2"}, 50, 0, 0, 0, 0},
             // Gray photo ink prints as the photo set; matte ink knows no overcoat.
             Case{{"-O", "-v", "-I", "2"}, 50, 0, 1, 0, 0x400000},
             Case{{"-O", "-v", "-I", "1", "-H", "2"}, read, 0x10, 0, 0, 0},
             Case{{"-v"}, read, 0, 0, 0, 0},
             Case{{"-L", "1"}, read, 0, 0, 4, 0x80},
             Case{{"-L", "3"}, read, 0, 0, 7, 0x80},
             Case{{"-L", "5"}, read, 0, 0, 8, 0x80},
             Case{{"-L", "6"}, read, 0, 0, 0, 0},
         }) {
        const auto config = page("epsonP5000", options);
        const std::string what = ::testing::PrintToString(options);
        EXPECT_EQ(config->print.prt_format, prt_format) << what;
        EXPECT_EQ(config->print.lut_format == 50, prt_format == 50) << what;
        EXPECT_EQ(config->print.ex_option2, ex_option2) << what;
        EXPECT_EQ(config->media.safe_margin_override, safe_margins) << what;
        EXPECT_EQ(config->media.platen_gap_mode, platen_gap) << what;
        EXPECT_EQ(config->media.field & 0x400080u, field_bits) << what;
    }
}

TEST_F(KitPage, AutoCutAndBorderlessChooseTheCutAndTrimRecords)
{
    struct Case {
        std::string program;
        std::vector<std::string> options;
        std::uint32_t ex_bits; ///< of 0x430
        bool cut_linked;
        int cut_option;
        bool trimmed;
    };
    // 24 inches lies in a borderless range of every model here; the cut record as read says 0xFFFF.
    for (const auto& [program, options, ex_bits, cut_linked, cut_option, trimmed] : {
             Case{"epsonP9000", {"-w", "24", "-k", "2"}, 0, true, 0xFFFF, false},
             Case{"epsonP9000", {"-w", "24", "-a", "-k", "2"}, 0x20, false, 0xFFFF, false},
             Case{"epsonP9000", {"-w", "24", "-a", "-k", "2", "-b"}, 0x430, true, 2, true},
             Case{"epsonSCP10000", {"-w", "24", "-a", "-k", "2", "-b"}, 0x430, true, 1, true},
             Case{"epsonP9000", {"-w", "24", "-b"}, 0x410, true, 0xFFFF, true},
             // The 17-inch models print borderless without a trim record.
             Case{"epsonP5000", {"-w", "16", "-a", "-b"}, 0x430, true, 0, false},
         }) {
        const auto config = page(program, options);
        const std::string what = program + ::testing::PrintToString(options);
        EXPECT_EQ(config->print.ex_option & 0x80000430u, 0x80000000u | ex_bits) << what;
        EXPECT_EQ(config->print.lpCutCmdData, cut_linked ? &config->cut : nullptr) << what;
        EXPECT_EQ(config->cut.cut_option, cut_option) << what;
        EXPECT_EQ(config->print.lpTrimInfo, trimmed ? &config->trim : nullptr) << what;
        EXPECT_EQ(config->print.trim_left_margin, trimmed ? 42u : 0u) << what;
        if (trimmed) {
            EXPECT_EQ(config->trim.src_t4base_parea.x, config->print.src_print_area.x) << what;
        }
    }
}

TEST_F(KitPage, BorderlessPagesOfTheWideClassesGrowByAQuarterInch)
{
    // 0.23 inch more paper, all of it printed, and the picture 0.115 inch further right.
    for (const std::string program : {"epsonSCP10000", "epsonSCP9500"}) {
        const auto config = page(program, {"-w", "24", "-h", "30", "-b"});
        EXPECT_EQ(config->print.src_paper_size.x, static_cast<int>(720 * (24.0 + 0.23))) << program;
        EXPECT_EQ(config->print.src_print_area.x, config->print.src_paper_size.x) << program;
        EXPECT_EQ(config->print.src_print_area.y, config->print.src_paper_size.y) << program;
        EXPECT_EQ(config->print.src_margin.x, 10 + 82) << program;
        EXPECT_EQ(config->print.src_margin.y, 20) << program;
    }
    // Other classes keep the paper as it is.
    const auto narrow = page("epsonP9000", {"-w", "24", "-h", "30", "-b"});
    EXPECT_EQ(narrow->print.src_paper_size.x, 720 * 24);
    EXPECT_EQ(narrow->print.src_margin.x, 10);
}

} // namespace
} // namespace ov::kit
