#include "gateways/kit_osdriver/kit/htm_config.h"
#include "gateways/kit_osdriver/kit/kit_job.h"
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

} // namespace
} // namespace ov::kit
