/*
 * Checks the command lines built for several gateway families from one sample job, and the
 * encoding of gray ink sets as Lab. Each test looks a family up by name, builds the words and
 * compares them, mostly as a complete list, so that an extra or misplaced switch fails as well.
 * The job's free text of extra switches is what varies: families differ in which of them they let
 * through.
 */
#include "ovbatch/engine/output/gateway_options.h"
#include "ovbatch/engine/output/raster_encoding.h"

#include <gmock/gmock.h>

namespace ov::engine {
namespace {

using testing::ElementsAre;

// The header values differ where they can be told apart in the result: ink set 2 appears after -I,
// media size 3 after -s and media type 1 after -d. The one region is left at its defaults.
JobDescription canon_job(std::string extra)
{
    JobDescription job;
    job.header.job_name = "Proof 7";
    job.header.ink_set = 2;
    job.header.media_size = 3;
    job.header.borderless = true;
    job.header.media_type = 1;
    job.header.inked_area = false;
    job.header.extra_params = std::move(extra);
    job.regions.emplace_back();
    return job;
}

TEST(GatewayOptions, TheCanonRowNamesTheJobAndTakesClearCoatAsASwitch)
{
    const GatewayFamily* family = find_gateway_family("gw_canon_xml");
    ASSERT_TRUE(family);
    // Of the extra switches just -L survives here; -A and -k are dropped together with their
    // values.
    EXPECT_THAT(
        print_arguments(*family, "Pro", canon_job("-L -A 3 -k 2"), {.output = "page.tif"}),
        ElementsAre("-p", "Pro", "-d", "1", "-I", "2", "-s", "3", "-b", "-j", "Proof 7", "-o", "page.tif", "-L"));
    // A switch of another family's, or one with a word after it, is no clear coat.
    EXPECT_THAT(print_arguments(*family, "Pro", canon_job("-Q -L"), {}),
                ElementsAre("-p", "Pro", "-d", "1", "-I", "2", "-s", "3", "-b", "-j", "Proof 7", "-L"));
}

TEST(GatewayOptions, OtherRowsKeepTheirNumberedSwitchesOnly)
{
    const GatewayFamily* family = find_gateway_family("gw_stylus7600");
    ASSERT_TRUE(family);
    const std::vector<std::string> words = print_arguments(*family, "Epson", canon_job("-L -A 3"), {});
    // Compares the tail alone, where the extra switches go, so the test doesn't depend on the
    // words before them.
    EXPECT_THAT(std::vector(words.end() - 2, words.end()), ElementsAre("-A", "3"));
    EXPECT_EQ(std::count(words.begin(), words.end(), "-L"), 0);
}

TEST(GatewayOptions, TheSystemPrinterRowsTakeTheirLetters)
{
    const GatewayFamily* driver = find_gateway_family("gw_osdriver");
    ASSERT_TRUE(driver);
    JobDescription job = canon_job("-B -A 5 -k 2 -L -T 3");
    job.header.media_name = "Canvas Matte";
    // -T 3 is dropped with its value, while -L passes as a bare switch. The media name goes in
    // beside the media type, and the job name is left out.
    EXPECT_THAT(print_arguments(*driver, "P9000", job, {.profile = "p.icm"}),
                ElementsAre("-p", "P9000", "-R", "300", "-d", "1", "-I", "2", "-M", "Canvas Matte", "-s", "3", "-b",
                            "-P", "p.icm", "-B", "-A", "5", "-k", "2", "-L"));
    const GatewayFamily* vok = find_gateway_family("vokdriver");
    ASSERT_TRUE(vok);
    EXPECT_TRUE(vok->reads_block);
    EXPECT_THAT(query_arguments(*vok, "Desk", job.header, true), ElementsAre("-p", "Desk", "-q", "-z"));
    // The same job gives far fewer words here: no extra switch, ink set, media type or borderless
    // flag gets through.
    EXPECT_THAT(print_arguments(*vok, "Desk", job, {.output = "page.tif"}),
                ElementsAre("-p", "Desk", "-R", "300", "-s", "3", "-j", "Proof 7", "-o", "page.tif"));
}

TEST(GatewayOptions, TheKitRowTakesItsSwitchesAndGrayInkSetsAsLab)
{
    const GatewayFamily* kit = find_gateway_family("gw_surecolor_htm");
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->gray_ink_sets_as_lab, &imaging::kKitLabMatrix);
    // -B is dropped although -b is there, since -b comes from the job's borderless flag and not
    // from the extra text. The switches that pass keep the order in which they were given.
    EXPECT_THAT(print_arguments(*kit, "P7500", canon_job("-H 1 -O -v -T 2 -B"), {}),
                ElementsAre("-p", "P7500", "-d", "1", "-I", "2", "-s", "3", "-b", "-l", "100", "-j", "Proof 7", "-H",
                            "1", "-O", "-v", "-T", "2"));
}

TEST(RasterEncoding, GrayInkSetsOfACanonGoAsInvertedLab)
{
    const RasterEncoding encoding(
        DeviceSpace::Rgb, {.kind = Destination::GrayInks, .sixteen_bits = true, .lab = &imaging::kCanonLabMatrix});
    // One white and one black pixel, encoded in place. Lightness is inverted, so white gives 0 and
    // black 65535; both are neutral, so their other two samples are 32896, which is 128 * 257.
    std::vector<std::uint16_t> pixels = {65535, 65535, 65535, 0, 0, 0};
    encoding.encode(pixels);
    EXPECT_THAT(pixels, ElementsAre(0, 32896, 32896, 65535, 32896, 32896));
}

} // namespace
} // namespace ov::engine
