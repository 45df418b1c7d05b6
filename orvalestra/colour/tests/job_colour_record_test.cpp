/*
 * Checks how a region's colour settings turn into the profiles, toning, ink limits and corrections
 * of a job record. Fixture holds a region and a context whose profile files exist in a scratch
 * folder, because the names written can depend on whether a file is there. Tests change either one
 * and then call Of, which runs ColourRecordOf for one block. Further tests cover
 * EmbeddedProfileMatch, which decides whether a PDF page keeps its proofer, and the way of a
 * record through the job text and back.
 */
#include "colour/model/job_colour_record.h"

#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace ov::app {
namespace {

std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

// A file that cannot be opened gives an empty array and no error, so tests that need the profile's
// name assert that it is not empty before going on.
QByteArray BytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return QByteArray::fromStdString({std::istreambuf_iterator<char>(in), {}});
}

// Marks the record valid without looking at the disk, so a test can name a file that does not
// exist. Gray data stays at its default and has to be set by the test that needs it.
CProfileInfo Record(const std::filesystem::path& path, std::string description = {})
{
    CProfileInfo info;
    info.valid = true;
    info.path = path.string();
    info.fileName = path.filename().string();
    info.description = std::move(description);
    return info;
}

/// A region whose profiles lie in a scratch folder: printer, proofer, input and colorize profile.
struct Fixture {
    test::TempDir folder;
    RegionState region;
    JobColourContext context;

    Fixture()
    {
        // Three channels make the picture RGB, so its input profile also fills the rgb entry;
        // cases for CMYK set 4 instead.
        region.source.description.channels = 3;
        region.colour.outputProfile = Record(folder.write("printer.icc", "x"), "Printer");
        region.colour.inputProfile = Record(folder.write("source.icc", "x"), "Source");
        region.colour.prooferProfile = Record(folder.write("press.icc", "x"), "Press");
        region.colour.colorizeProfile = Record(folder.write("tint.icc", "x"), "Tint");
        // The input and proofer intents differ, 1 and 3, so a check can tell which of the two an
        // entry took.
        region.colour.inputIntent = 1;
        region.colour.prooferIntent = 3;
        context.inkLimit = 80;
    }

    // Starts from a new record on each call, so a test can change the region or context between
    // calls and compare the results without anything carried over.
    JobRegionRecord Of(JobBlock block = JobBlock::Image) const
    {
        JobRegionRecord record;
        ColourRecordOf(region, block, context, record);
        return record;
    }
};

TEST(JobColourRecord, ImageBlockNamesItsProfilesAsTheEngineFindsThem)
{
    // The change runs on a new fixture before the record is built; the check then gets that same
    // fixture, to work out full paths from its folder, and the finished profiles.
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        std::function<void(const Fixture&, const JobProfiles&)> check;
    };
    const Case cases[] = {
        {"file names of existing profiles", [](Fixture&) {},
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.printer, "printer.icc");
             // The input profile is named twice, once as the input and once under the picture's
             // colour space, with the same intent. The entry of the other space keeps its default.
             EXPECT_EQ(profiles.input, (JobProfile{"source.icc", 1}));
             EXPECT_EQ(profiles.rgb, (JobProfile{"source.icc", 1}));
             EXPECT_EQ(profiles.cmyk, JobProfile{});
             EXPECT_EQ(profiles.proofer, (JobProfile{"press.icc", 3}));
             EXPECT_FALSE(profiles.apply_embedded);
             EXPECT_FALSE(profiles.colorize);
         }},
        {"a missing printer profile is not recognised",
         [](Fixture& fixture) { fixture.region.colour.outputProfile.path = (fixture.folder / "gone.icc").string(); },
         [](const Fixture&, const JobProfiles& profiles) { EXPECT_EQ(profiles.printer, "NotRecognized"); }},
        {"media catalogues take the full path, found or not",
         [](Fixture& fixture) {
             // The file is gone just as in the case before, but with this switch the path is
             // written in full instead of the word for an unknown profile.
             fixture.context.catalogueListsMedia = true;
             fixture.region.colour.outputProfile.path = (fixture.folder / "gone.icc").string();
         },
         [](const Fixture& fixture, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.printer, (fixture.folder / "gone.icc").string());
         }},
        {"a system driver takes full paths for printer and proofer",
         [](Fixture& fixture) { fixture.context.systemDriverPrinter = true; },
         [](const Fixture& fixture, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.printer, (fixture.folder / "printer.icc").string());
             EXPECT_EQ(profiles.proofer.name, (fixture.folder / "press.icc").string());
         }},
        {"another computer's printer takes file names where this one's takes full paths",
         [](Fixture& fixture) {
             // Both switches are on here, and the remote printer wins: the names lose their
             // folders again although the system driver alone would keep them.
             fixture.context.systemDriverPrinter = true;
             fixture.context.remotePrinter = true;
         },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.printer, "printer.icc");
             EXPECT_EQ(profiles.proofer.name, "press.icc");
         }},
        {"a CMYK picture's assigned profile", [](Fixture& fixture) { fixture.region.source.description.channels = 4; },
         [](const Fixture&, const JobProfiles& profiles) {
             // The same assigned profile moves from the rgb entry to the cmyk one because the
             // channel count is now 4.
             EXPECT_EQ(profiles.cmyk, (JobProfile{"source.icc", 1}));
             EXPECT_EQ(profiles.rgb, JobProfile{});
         }},
        {"an invalid or missing input profile writes no input lines",
         [](Fixture& fixture) { fixture.region.colour.inputProfile.valid = false; },
         [](const Fixture&, const JobProfiles& profiles) {
             // The input entry keeps its intent of 1 beside an empty name, while the entry for the
             // colour space is not filled at all.
             EXPECT_EQ(profiles.input, (JobProfile{"", 1}));
             EXPECT_EQ(profiles.rgb, JobProfile{});
         }},
        {"the embedded profile replaces the assigned one",
         [](Fixture& fixture) { fixture.region.colour.useEmbeddedProfile = true; },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.input.name, "");
             EXPECT_EQ(profiles.apply_embedded, true);
             // The embedded profile takes over the intent chosen for the input profile, which the
             // fixture sets to 1.
             EXPECT_EQ(profiles.embedded_intent, 1);
         }},
        {"an intent outside the four counts as the first",
         [](Fixture& fixture) {
             // One value lies above the range of 0 to 3 and one below it; both must become 0 and
             // not the nearest end, which for 7 would be 3.
             fixture.region.colour.inputIntent = 7;
             fixture.region.colour.prooferIntent = -1;
         },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.input.intent, 0);
             EXPECT_EQ(profiles.proofer.intent, 0);
         }},
        {"a proofer whose file is gone is left out",
         [](Fixture& fixture) { fixture.region.colour.prooferProfile.path = "/nonexistent/press.icc"; },
         [](const Fixture&, const JobProfiles& profiles) { EXPECT_EQ(profiles.proofer, JobProfile{}); }},
        {"colorizing an RGB picture", [](Fixture& fixture) { fixture.region.colour.colorizeOn = true; },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_TRUE(profiles.colorize);
             EXPECT_EQ(profiles.colorize_profile, "tint.icc");
         }},
        {"a CMYK picture is not colorized",
         [](Fixture& fixture) {
             // Colorizing is switched on and its profile is there, so the four channels alone keep
             // it out, and its name is left empty too.
             fixture.region.colour.colorizeOn = true;
             fixture.region.source.description.channels = 4;
         },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_FALSE(profiles.colorize);
             EXPECT_EQ(profiles.colorize_profile, "");
         }},
        {"text without a proofer is proofed through the well-known RGB profile for a gray-data printer",
         [](Fixture& fixture) {
             fixture.region.flags.set(RegionFlag::Text);
             fixture.region.colour.prooferProfile.valid = false;
             fixture.region.colour.outputProfile.hasGrayData = true;
             fixture.context.wellKnownRgb = Record(fixture.folder.write("wide.icc", "x"));
         },
         [](const Fixture&, const JobProfiles& profiles) {
             EXPECT_EQ(profiles.proofer, (JobProfile{"wide.icc", 3}));
         }},
        {"a picture without a proofer gets none",
         [](Fixture& fixture) {
             // Set up like the text case but without the text flag, which shows that the flag
             // decides whether the well-known profile is used.
             fixture.region.colour.prooferProfile.valid = false;
             fixture.region.colour.outputProfile.hasGrayData = true;
             fixture.context.wellKnownRgb = Record(fixture.folder.write("wide.icc", "x"));
         },
         [](const Fixture&, const JobProfiles& profiles) { EXPECT_EQ(profiles.proofer, JobProfile{}); }},
        {"contrast only when it is on", [](Fixture& fixture) { fixture.region.colour.contrast = 0.25f; },
         [](const Fixture&, const JobProfiles& profiles) { EXPECT_FALSE(profiles.contrast); }},
    };
    // Each case gets its own fixture, so a change made for one cannot reach the next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Fixture fixture;
        test.change(fixture);
        test.check(fixture, fixture.Of().profiles);
    }
}

TEST(JobColourRecord, PdfPageNamesItsSpacesProfilesAndTheProoferOnlyWhenItIsThePagesOwn)
{
    Fixture fixture;
    RegionColour& colour = fixture.region.colour;
    // Source kind 3 stands for a PDF page, which takes its profiles from the pdf fields instead of
    // the assigned input profile.
    fixture.region.source.description.sourceKind = 3;
    const std::filesystem::path page_profile = TestProfile("cmyk_printer.icm");
    fixture.region.source.description.embeddedProfile = BytesOf(page_profile);
    const std::string page_profile_name = EmbeddedProfileName(
        {reinterpret_cast<const std::uint8_t*>(fixture.region.source.description.embeddedProfile.constData()),
         static_cast<std::size_t>(fixture.region.source.description.embeddedProfile.size())},
        {});
    // Without a name read from the page's profile, the match by description further down would
    // prove nothing, so the test stops here.
    ASSERT_FALSE(page_profile_name.empty());
    colour.pdfRgbProfile = Record(fixture.folder / "pdf rgb.icc");
    colour.pdfCmykProfile = Record(fixture.folder / "pdf cmyk.icc");
    // The record has a path but is not valid, so the cmyk entry must stay at its default.
    colour.pdfCmykProfile->valid = false;
    // The first intent belongs to the RGB profile and comes out as 2. The last, 9, lies outside
    // the valid range, and the embedded intent is expected to be 0.
    colour.pdfIntents = {2, 1, 3, 9};

    JobProfiles profiles = fixture.Of().profiles;
    // The page's profile is named like neither "Printer" nor "Press", which gives 2. The proofer
    // is then left out although its file exists, and the page's own profile is applied.
    EXPECT_EQ(EmbeddedProfileMatch(fixture.region), 2);
    // This file is never written to the folder, yet the full path is named; unlike the printer and
    // proofer, it needs no file to be found.
    EXPECT_EQ(profiles.rgb, (JobProfile{(fixture.folder / "pdf rgb.icc").string(), 2}));
    EXPECT_EQ(profiles.cmyk, JobProfile{});
    EXPECT_EQ(profiles.proofer, JobProfile{});
    EXPECT_EQ(profiles.apply_embedded, true);
    EXPECT_EQ(profiles.embedded_intent, 0);

    // Another computer's printer finds the page's profile in its own colour folder.
    fixture.context.remotePrinter = true;
    EXPECT_EQ(fixture.Of().profiles.rgb, (JobProfile{"pdf rgb.icc", 2}));
    fixture.context.remotePrinter = false;

    // Giving the proofer the page profile's description turns the match from 2 into 1, and that
    // brings the proofer into the job.
    colour.prooferProfile.description = page_profile_name;
    colour.applyPdfEmbeddedProfile = true;
    profiles = fixture.Of().profiles;
    EXPECT_EQ(EmbeddedProfileMatch(fixture.region), 1);
    EXPECT_EQ(profiles.proofer, (JobProfile{"press.icc", 3}));
    EXPECT_EQ(profiles.apply_embedded, false);
}

TEST(JobColourRecord, AGrayscaleFilmIsProofedThroughTheDotGainProfileItsPlaneNames)
{
    // A plane of a PDF page whose own profile keeps the region's proofer out of the job.
    Fixture fixture;
    RegionState& region = fixture.region;
    region.source.description.sourceKind = 3;
    region.source.description.embeddedProfile = BytesOf(TestProfile("cmyk_printer.icm"));
    region.flags.set(RegionFlag::SeparationPlane);
    // A reference into the fixture's region, so each later change to the plane is seen by the next
    // call of Of.
    SSeparationParams& plane = region.separation.separationParams;
    plane.grayscale = true;
    plane.dotGainProfile = QStringLiteral("dot gain 20%");
    // The profile wanted is second in the list, so taking simply the first entry would give
    // lightness.icc and fail.
    fixture.context.grayPrinterProfiles = {Record(fixture.folder.write("lightness.icc", "x"), "Lightness"),
                                           Record(fixture.folder.write("gain.icc", "x"), "Dot Gain 20%")};
    const JobProfiles with = fixture.Of().profiles;
    plane.grayscale = false;
    const JobProfiles without = fixture.Of().profiles;
    // The page's profile matches neither printer nor proofer, so without grayscale there is no
    // proofer. A name in the other record can therefore come from the plane alone.
    ASSERT_EQ(without.proofer.name, "");
    // The description is found whatever its case; the intent and the other profiles stay as the block has them.
    EXPECT_EQ(with.proofer, (JobProfile{"gain.icc", without.proofer.intent}));
    EXPECT_EQ(with.printer, without.printer);
    EXPECT_EQ(with.rgb, without.rgb);

    plane.grayscale = true;
    fixture.context.systemDriverPrinter = true;
    // The profile found for the plane follows the same naming rule as an ordinary proofer: its
    // full path for a system driver.
    EXPECT_EQ(fixture.Of().profiles.proofer.name, (fixture.folder / "gain.icc").string());
    fixture.context.systemDriverPrinter = false;
    // A profile the catalogue no longer holds leaves the block as it is, as the view then renders without it.
    plane.dotGainProfile = QStringLiteral("Gone");
    EXPECT_EQ(fixture.Of().profiles.proofer, without.proofer);
}

// The result is 0 when the page has no embedded profile, when it is the printer's, or when there
// is neither printer nor proofer to compare with. It is 1 when it is the proofer's, and 2 for the
// rest, among them sources that are not PDF pages.
TEST(JobColourRecord, EmbeddedProfileMatchComparesThePagesProfileWithPrinterAndProofer)
{
    const QByteArray bytes = BytesOf(TestProfile("rgb_printer.icm"));
    const std::string name = EmbeddedProfileName(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())}, {});
    ASSERT_FALSE(name.empty());
    struct Case {
        const char* name;
        int kind;
        bool embedded;
        // An empty printer name or a proofer without a value makes the record invalid, which is
        // how a case says that there is none.
        std::string printer;
        std::optional<std::string> proofer;
        int match;
    };
    const Case cases[] = {
        {"not a PDF page", 1, true, name, std::nullopt, 2},
        {"no embedded profile", 3, false, "Other", "Another", 0},
        {"the printer's own", 3, true, name, "Another", 0},
        {"the proofer's", 3, true, "Other", name, 1},
        {"neither, with a proofer", 3, true, "Other", "Another", 2},
        {"neither, without a proofer", 3, true, "Other", std::nullopt, 2},
        {"no printer and no proofer", 3, true, "", std::nullopt, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RegionState region;
        region.source.description.sourceKind = test.kind;
        if (test.embedded)
            region.source.description.embeddedProfile = bytes;
        // Both paths are the same in every case, so the differing results come from the
        // descriptions and the valid flags.
        region.colour.outputProfile = Record("/p.icc", test.printer);
        region.colour.outputProfile.valid = !test.printer.empty();
        region.colour.prooferProfile = Record("/q.icc", test.proofer.value_or(""));
        region.colour.prooferProfile.valid = test.proofer.has_value();
        EXPECT_EQ(EmbeddedProfileMatch(region), test.match);
    }
}

TEST(JobColourRecord, GrayDataPrintersTakeNoInkLimitAndNoGlobalToning)
{
    Fixture fixture;
    fixture.region.corrections.globalToningOn = true;
    // 37.6 tells rounding from cutting off: the record must hold 38, where a plain cast to int
    // would give 37.
    fixture.region.corrections.toningBlend = 37.6f;
    fixture.region.colour.monitorBlkPt = 120;
    JobRegionRecord record = fixture.Of();
    // The single ink limit of the context, 80, is repeated for all eight entries.
    EXPECT_EQ(record.ink_reduction, (std::array<int, 8>{80, 80, 80, 80, 80, 80, 80, 80}));
    EXPECT_TRUE(record.toning.global);
    EXPECT_EQ(record.toning.global_values, fixture.region.corrections.toningValues);
    EXPECT_EQ(record.toning.global_blend, 38);
    EXPECT_EQ(record.toning.black_point, 120);
    EXPECT_EQ(record.toning.gray_range_count, 3);

    // This is the context's own switch; the printer profile's hasGrayData, which the text case
    // above uses, is left alone here.
    fixture.context.printerHasGrayData = true;
    for (JobBlock block : {JobBlock::Image, JobBlock::Border, JobBlock::Background, JobBlock::Annotation}) {
        record = fixture.Of(block);
        // The limit of 80 is replaced by 100 for every block, and global toning goes off although
        // the region still has it on.
        EXPECT_EQ(record.ink_reduction, (std::array<int, 8>{100, 100, 100, 100, 100, 100, 100, 100}));
        EXPECT_FALSE(record.toning.global);
    }
}

TEST(JobColourRecord, OtherBlocksTakeTheirOwnSources)
{
    Fixture fixture;
    RegionColour& colour = fixture.region.colour;
    colour.useEmbeddedProfile = true;
    colour.embeddedProfileName = "Camera";
    colour.backgroundIntent = 2;
    colour.backgroundProfile = Record(fixture.folder.write("paper.icc", "x"));
    fixture.region.framing.description.channels = 3;
    fixture.region.framing.background.type = static_cast<std::int32_t>(BackgroundType::Image);
    fixture.region.corrections.corrections.cast.Saturation = 1.5f;

    const JobRegionRecord border = fixture.Of(JobBlock::Border);
    // The border keeps the assigned profile's name with the embedded one switched on, whereas the
    // image block leaves the name empty in that case.
    EXPECT_EQ(border.profiles.input, (JobProfile{"source.icc", 1}));
    EXPECT_EQ(border.profiles.apply_embedded, true);
    EXPECT_FLOAT_EQ(border.corrections.saturation, 1.5f);

    const JobRegionRecord background = fixture.Of(JobBlock::Background);
    EXPECT_EQ(background.profiles.input, (JobProfile{"paper.icc", 2}));
    EXPECT_EQ(background.profiles.rgb, (JobProfile{"paper.icc", 2}));
    // The background does not follow the picture's embedded profile switch, which is on here; it
    // has one of its own, set just below.
    EXPECT_FALSE(background.profiles.apply_embedded);
    EXPECT_EQ(background.corrections, JobCorrections{}) << "corrections are the picture's alone";
    colour.useBackgroundEmbeddedProfile = 1;
    EXPECT_EQ(fixture.Of(JobBlock::Background).profiles.apply_embedded, true);

    colour.inputProfile.valid = false;
    const JobRegionRecord annotation = fixture.Of(JobBlock::Annotation);
    EXPECT_EQ(annotation.profiles.apply_embedded, true);
    // The intent still comes from the region's input intent, 1, although the input profile itself
    // is no longer valid.
    EXPECT_EQ(annotation.profiles.embedded_intent, 1);
    EXPECT_EQ(annotation.toning.gray_range_count, 3);
    // Nothing in this test sets the black point, so 50 is the region's default, unlike the 120
    // given in the test before.
    EXPECT_EQ(annotation.toning.black_point, 50);
    EXPECT_FLOAT_EQ(annotation.toning.gray_range_borders[0], 0.33f);
}

// Fills the region with values of its own, so that a field lost or mixed up on the way through the
// text comes back different.
TEST(JobColourRecord, SurvivesTheJobText)
{
    Fixture fixture;
    RegionColour& colour = fixture.region.colour;
    colour.contrastOn = true;
    colour.contrast = -0.5f;
    colour.grayAB = {30000, 31000, 32000, 33000, 34000, 35000, 36000, 37000};
    colour.grayRanges = {0.25f, 0.75f};
    colour.colorizeOn = true;
    fixture.region.corrections.globalToningOn = true;
    fixture.region.corrections.toningValues = {70, 1.5f, -2, 80, -3, 4.25f};
    imaging::CCorrectionParams& corrections = fixture.region.corrections.corrections;
    corrections.cast.ColorData[0][imaging::kRedSlot] = 0.25f;
    corrections.cast.PastelData[2][imaging::kBlueSlot] = -0.5f;
    corrections.cast.Saturation = 1.25f;
    corrections.tone.curves[imaging::kGradCurve].knots = {{0, 0.1f}, {0.4f, 0.6f}, {1, 0.9f}};
    // A curve without knots must come back as an empty list and not as some default curve; the
    // last check looks at that.
    corrections.tone.curves[imaging::kBlackCurve].knots.clear();
    corrections.tone.Mode = imaging::CurveMode::Model;

    JobDescription job;
    job.regions.push_back(fixture.Of());
    job.regions[0].number = 0;
    // The lookup by at throws if the parsed job has no region, so a lost record fails the test
    // instead of being read out of bounds.
    const JobRegionRecord read = parse_job(JobText(write_job(job))).regions.at(0);
    EXPECT_EQ(read.profiles, job.regions[0].profiles);
    EXPECT_EQ(read.toning, job.regions[0].toning);
    EXPECT_EQ(read.corrections, job.regions[0].corrections);
    EXPECT_EQ(read.ink_reduction, job.regions[0].ink_reduction);
    EXPECT_EQ(read.corrections.curve_mode, 1);
    EXPECT_EQ(read.corrections.curves[imaging::kBlackCurve].x.size(), 0u);
}

} // namespace
} // namespace ov::app
