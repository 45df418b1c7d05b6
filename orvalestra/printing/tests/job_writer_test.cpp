/*
 * Pins down the job text, the cut block, the side files and the image list that WritePageJob makes
 * from region states and a print context. Many tests fill a Page with variations of one 6 x 4 inch
 * picture, change its context and let Page::Write hand the states to the writer. Results are
 * checked on the job's description or on its text, which some tests parse back to show that a
 * value made no lines of its own. Regions are listed bottom first while blocks come out top down,
 * so the first region's blocks stand last. Inches from the sheet's edge become dots from the
 * margin: at 360 dpi and a margin of 0.117, 1.0 inch is 360 - 42 = 318.
 */
#include "printing/model/job_writer.h"

#include "../../colour/tests/profile_fixtures.h"
#include "formats/option_file.h"
#include "printing/model/built_in_description.h"
#include "printing/model/printer_state.h"
#include "printing/records/print_setup.h"
#include "printing/ui/media_dlg.h"
#include "shell/records/app_preferences.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <QUuid>

#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>

namespace ov::app {
namespace {

using testing::ElementsAre;

// Reads the bytes as they are, with no line end conversion. A file that cannot be opened gives an
// empty string, so a missing example shows up as a failed comparison and not as an error of its
// own.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at line feeds. A line feed at the very end adds no empty line, so two texts that differ
// only in that one compare equal; a carriage return would stay in its line and make a difference.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Profiles are named by their file names when the files are there.
struct Profiles {
    // The paths that Named returns point into this folder, so keep the Profiles object for as long
    // as a job is written from states that use them.
    test::TempDir folder;

    // Writes a real file, since the writer's naming depends on the file being there. Its content
    // is just a word: these tests rest on the name, the path and the fields set here, not on
    // colour data.
    CProfileInfo Named(const std::string& name) const
    {
        CProfileInfo profile;
        profile.path = folder.write(name, "profile").string();
        profile.fileName = name;
        profile.valid = true;
        return profile;
    }
};

/// The harbour picture of the shared example: 6 x 4 inches at (1.25, 1) on a Letter sheet.
RegionState Harbour(const Profiles& profiles)
{
    RegionState state;
    state.source.description.filePath = "/pictures/harbour.tif";
    state.source.description.sourceKind = 1;
    state.source.description.channels = 3;
    // At 360 dpi the 6 x 4 inches are 2160 x 1440 dots, the same as the pixel size below. One
    // pixel is one dot, which lets the tests compare crops in pixels with widths in dots directly.
    RegionPlacement& p = state.placement;
    p.positionX = 1.25;
    p.positionY = 1.0;
    p.naturalWidth = 6;
    p.naturalHeight = 4;
    p.pixelWidth = 2160;
    p.pixelHeight = 1440;
    state.colour.inputProfile = profiles.Named("sRGB.icc");
    state.colour.outputProfile = profiles.Named("luster3880.icc");
    state.colour.contrastOn = true;
    return state;
}

/// The epson3880 with a Letter sheet, quality 1 and the options dialog's built-in defaults.
PrintContext Epson3880()
{
    PrintContext context;
    context.jobName = "harbour";
    context.hostName = "127.0.0.1";
    context.mediaType = 1;
    context.printerType = 103824901;
    context.dpi = 360;
    // 0.117 inch is 42.12 dots at 360 dpi, so the margin takes 42 dots off a position. Expected
    // values such as 318 rest on this together with the dpi.
    context.mediaMargins = {0.117f, 0.117f, 0.117f, 0.117f};
    context.sheetPaper = true;
    context.paperSizeSelected = 1;
    context.mediaName = "Premium Luster Photo";
    // The leading blank belongs to the value: the job line reads "EXTRA_PARAMS: -A 0" because the
    // text is put straight after the colon.
    context.extraParameters = " -A 0";
    return context;
}

std::string Example()
{
    std::string text = ReadFile(test::source_dir() / "examples/layout-job.txt");
    return text;
}

// Writes the same page twice, the second time under a locale with a decimal comma, and expects
// equal text. The option file and the path through the options dialog are then held against the
// same example, so a change to the example touches all three.
TEST(JobWriter, TheSharedExampleHoldsLineForLineAlsoWithADecimalComma)
{
    const Profiles profiles;
    const RegionState harbour = Harbour(profiles);
    // The source holds a pointer to the state, so the state has to outlive the call to the writer.
    const std::vector<JobRegionSource> regions = {{.state = &harbour, .onPage = true}};
    const PageJob job = WritePageJob(regions, Epson3880());
    ASSERT_EQ(job.failure, "");
    EXPECT_EQ(Lines(job.text), Lines(Example()));
    EXPECT_THAT(job.imageFiles, ElementsAre("/pictures/harbour.tif"));
    EXPECT_TRUE(job.sideFiles.empty());

    // A German desktop writes the same numbers: its C library locale when the system has one, and a decimal comma
    // for the C++ streams and Qt in any case.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // One character with the value 3, that is groups of three digits. A number streamed
        // without care for the locale would then turn 1440 into "1.440" and 1.25 into "1,25", and
        // the comparison would show it.
        std::string do_grouping() const override { return "\3"; }
    };
    // Copied into a string because setlocale returns a pointer to storage that a later setlocale
    // call may overwrite.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const QLocale qt_saved;
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // The C library, the C++ streams and Qt each keep a default of their own, so each is switched
    // separately. A locale built with an extra facet has no name, and making it global therefore
    // leaves the C library's locale alone. The locale takes over the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PageJob comma = WritePageJob(regions, Epson3880());
    // All three defaults are put back before the comparison, so the checks and the code below run
    // with the usual ones.
    std::setlocale(LC_ALL, saved.c_str());
    std::locale::global(std::locale::classic());
    QLocale::setDefault(qt_saved);
    EXPECT_EQ(comma.text, job.text);

    // The option file that goes with it, but for this computer, its user and the moment.
    JobOptions options{.job_name = job.description.header.job_name, .host = "studio1", .user = "studio"};
    // A fixed moment and a fixed time zone make the formatted time the same on each machine. tzset
    // is needed after TZ has changed, so that the C library takes up the new zone.
    options.time = 1768478400;
    options.engine_options = {"-N"};
    const test::ScopedEnv zone("TZ", "UTC");
    tzset();
    EXPECT_EQ(format_option_file(options), ReadFile(test::source_dir() / "examples/layout-job.options"));

    // The paper, the medium and the switches come to the job as the print setup keeps them once the 3880's options
    // dialog is accepted as it opens: its built-in medium and Feed Adjust.
    PrinterDescription built_in;
    // The second lowest byte of the printer type picks the description: 103824901 >> 8 is 405566,
    // and its low byte is 62.
    BuiltInPrinterDescription(built_in, (Epson3880().printerType >> 8) & 0xff);
    const QList<MediaChoice> media = built_in.MediaChoices();
    CMediaDlg dialog(media, built_in.ExtendedParams, 0, QString());
    dialog.accept();
    // An assertion and not an expectation, because the index is used to reach into the media list
    // just below.
    ASSERT_GE(dialog.ChosenMediaIndex(), 0);
    CPrintSetup setup;
    setup.SheetPaper = true;
    setup.PaperSizeSelected = 1;
    setup.MediaName = media[dialog.ChosenMediaIndex()].name;
    setup.ExtraParameters = dialog.Switches();
    PrintContext context = Epson3880();
    // The fields that the setup has to supply are emptied or set to other values first. Otherwise
    // the values of Epson3880 would make the comparison pass even if ApplyPrintSetup copied
    // nothing.
    context.mediaName.clear();
    context.extraParameters.clear();
    context.sheetPaper = false;
    context.paperSizeSelected = -1;
    ApplyPrintSetup(setup, context);
    EXPECT_EQ(Lines(WritePageJob(regions, context).text), Lines(Example()));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

/// A traced square in a reference picture of 100 x 100 pixels, y growing upward.
CContourSet Square()
{
    // Corners at 10 and 90 give sides of 80 and the area of 6400 set below. The corner (10, 10)
    // comes out as 0.1 and 0.9, since y is turned over for the job: 1 - 10/100.
    CContourSet set;
    set.RefWidth = set.RefHeight = 100;
    CContourEntry entry;
    for (const auto& [x, y] : {std::pair{10.0f, 10.0f}, {90, 10}, {90, 90}, {10, 90}})
        entry.segments.push_back({.x1 = x, .y1 = y});
    entry.area = 6400;
    set.entries = {entry};
    set.contouringData.MinimalContourDiameter = 0;
    return set;
}

// Holds the states, their profile files and the context together for one page. The context starts
// as the Epson3880 and can be changed between two calls of Write; such changes stay for the later
// calls.
struct Page {
    Profiles profiles;
    std::vector<RegionState> states;
    PrintContext context = Epson3880();

    // The reference is good only until the next Add, which may move the vector's elements. Finish
    // setting up one region before adding the next, or reach it again through states.
    RegionState& Add()
    {
        states.push_back(Harbour(profiles));
        return states.back();
    }

    // Builds the sources afresh on each call, in the order of states and all on the page. What
    // adjust changes in them lasts for this one job, while changes to states and context last. It
    // runs after the list is complete, so it can reach a region by its index.
    PageJob Write(std::function<void(std::vector<JobRegionSource>&)> adjust = {})
    {
        std::vector<JobRegionSource> regions;
        for (const RegionState& state : states)
            regions.push_back({.state = &state, .onPage = true});
        if (adjust)
            adjust(regions);
        return WritePageJob(regions, context);
    }
};

std::vector<std::string> MapEntries(const std::string& cut)
{
    std::vector<std::string> entries;
    for (const std::string& line : Lines(cut))
        if (line.starts_with("CUT_CONTOUR_MAP_ENTRY: "))
            entries.push_back(line.substr(23));
    return entries;
}

// The five copies are numbered through the whole page: 0 to 2 are the three of the lower region, 3
// and 4 the two of the upper. The last number of an entry names the contour. The upper region is
// written first and so has contour 0, the lower has 1, and the entries run from the highest copy
// down.
TEST(JobWriter, TheContourMapNumbersTheCopiesAsTheEnginePlacesThemFromTheBottom)
{
    Page page;
    page.context.cutter = JobCutterSettings{.cutOutShape = 2, .imageProtection = true};
    // Listed bottom first: the lower region has 3 copies and an SVG contour, the upper 2 copies and a traced one.
    RegionState& lower = page.Add();
    lower.placement.naturalWidth = lower.placement.naturalHeight = 1;
    lower.placement.steps = 3;
    lower.cut.svgContourPath = "/contours/star.svg";
    RegionState& upper = page.Add();
    upper.placement.naturalWidth = upper.placement.naturalHeight = 1;
    upper.placement.positionY = 5;
    upper.placement.repeats = 2;
    upper.cut.contours = Square();
    const PageJob job = page.Write();
    ASSERT_EQ(job.failure, "");
    EXPECT_THAT(MapEntries(job.cutBlock), ElementsAre("4 1 0", "3 1 0", "2 1 1", "1 1 1", "0 1 1"));
    // The expected values below keep the blank after the colon where numbers are written; the path
    // of the SVG contour follows its colon directly.
    const JobText text(job.cutBlock);
    // A shape 2 is cut as 0 once there are contours, and they move the cutter in the standard way.
    EXPECT_EQ(text.value(*text.find_keyword("CUT_PARAMS_TYPE")), " 0");
    EXPECT_EQ(text.value(*text.find_keyword("CUT_PARAMS_STDMOVE")), " 1");
    EXPECT_EQ(text.value(*text.find_keyword("CUT_CONTOURS")), " 2");
    // The square's corner a tenth in from the left and from the top of its picture.
    EXPECT_THAT(text.value(*text.find_keyword("CONTOUR_DATA")), testing::StartsWith(" 4 0.100000 0.900000 -0.000000"));
    EXPECT_EQ(text.value(*text.find_keyword("CONTOUR_DATA_SVG")), "/contours/star.svg");
    // The cut block follows the header.
    EXPECT_NE(job.text.find("EXTRA_PARAMS: -A 0\nCUT_PARAMS:\n"), std::string::npos);
}

// The plain region's single copy takes number 0 but has no contour, so no entry names it. The
// tiled copies therefore count from 1: three of them end at 3, five at 5. Leaving the plain region
// out of the count would shift each contour to the wrong copy.
TEST(JobWriter, APartCopyAndAShiftedRowAreCutAsTheyArePrinted)
{
    struct Case {
        double steps;
        double repeats;
        int mode;
        std::vector<std::string> entries;
    };
    // 2.5 copies print 3; a half drop of 2 x 2 prints 5; a region without contours still takes its entries.
    for (const Case& c :
         {Case{2.5, 1, 0, {"3 1 0", "2 1 0", "1 1 0"}}, Case{2, 2, 1, {"5 1 0", "4 1 0", "3 1 0", "2 1 0", "1 1 0"}}}) {
        SCOPED_TRACE(c.steps);
        Page page;
        page.context.cutter = JobCutterSettings{};
        RegionState& plain = page.Add();
        // One inch square at the default position of 1 inch; the tiled region starts at 3 inches.
        plain.placement.naturalWidth = plain.placement.naturalHeight = 1;
        RegionState& tiled = page.Add();
        tiled.placement.naturalWidth = tiled.placement.naturalHeight = 1;
        tiled.placement.positionY = 3;
        tiled.placement.steps = c.steps;
        tiled.placement.repeats = c.repeats;
        tiled.placement.tileMode = c.mode;
        tiled.cut.contours = Square();
        EXPECT_EQ(MapEntries(page.Write().cutBlock), c.entries);
    }
}

// Planes that share a group become one block with an entry for each plane on the page. Missing
// process inks keep their own places in the order Cyan, Magenta, Yellow, Black, and the given
// planes fill the free places in their listed order. With S1 and Magenta given, Cyan, Yellow and
// Black hold 0, 2 and 3, so S1 gets 1 and Magenta 4.
TEST(JobWriter, OneBlockStandsForASeparationGroupWithItsPlanesAndQuotesInNamesAddNoOption)
{
    Page page;
    const QUuid group = QUuid::createUuid();
    // The first name holds quotes, something that looks like an option, and a backslash at its
    // end. Each quote and backslash must be escaped; a bare final backslash would swallow the
    // closing quote and let the name run into the next option.
    for (const QString& name : {QString("Spot \"A\" -sc x\\"), QString("WhiteUC"), QString("Cyan")}) {
        RegionState& plane = page.Add();
        plane.flags.set(RegionFlag::SeparationPlane);
        plane.separation.separationGroup = group;
        plane.separation.separationName = name;
    }
    const PageJob job = page.Write();
    ASSERT_EQ(job.description.regions.size(), 1u);
    EXPECT_EQ(job.description.header.images, 1);
    EXPECT_EQ(job.description.header.interpolation, 0);
    const std::vector<JobSeparation>& planes = job.description.regions[0].separations;
    ASSERT_EQ(planes.size(), 3u);
    // Missing process inks take their own places among the planes: Magenta, Yellow and Black at 1 to 3.
    EXPECT_EQ(planes[0].addendum,
              " -sc \"Spot \\\"A\\\" -sc x\\\\\" -sc \"Magenta\" -sc \"Yellow\" -sc \"Black\" -sc \"Cyan\"");
    // Five names stand in the addendum, yet six planes are counted: WhiteUC takes a place without
    // being named there. Spot has 0, the three missing inks 1 to 3 and Cyan 5, which leaves 4 for
    // WhiteUC.
    EXPECT_EQ(planes[0].plane_count, 6);
    EXPECT_EQ(planes[0].index, 0);
    EXPECT_EQ(planes[2].index, 5);
    // The text reads back with the same planes, so no name has made lines or options of its own.
    const JobDescription back = parse_job(JobText(job.text));
    EXPECT_EQ(back.regions.size(), 1u);

    // Each case gives the plane names in list order, the full addendum that each written plane
    // must carry, and the places of the planes that are written.
    struct Case {
        std::vector<QString> planes;
        std::string addendum;
        std::vector<int> indices;
        /// The planes after these lie on another page: they are named but not written.
        std::size_t on_page = 2;
    };
    for (const Case& c :
         {Case{{"S1", "S2"}, R"( -sc "Cyan" -sc "Magenta" -sc "Yellow" -sc "Black" -sc "S1" -sc "S2")", {4, 5}},
          Case{{"S1", "Magenta"}, R"( -sc "Cyan" -sc "S1" -sc "Yellow" -sc "Black" -sc "Magenta")", {1, 4}},
          Case{{"S1", "Magenta"}, R"( -sc "Cyan" -sc "S1" -sc "Yellow" -sc "Black" -sc "Magenta")", {1}, 1}}) {
        SCOPED_TRACE(c.addendum);
        Page spots;
        for (const QString& name : c.planes) {
            RegionState& plane = spots.Add();
            plane.flags.set(RegionFlag::SeparationPlane);
            plane.separation.separationGroup = group;
            plane.separation.separationName = name;
        }
        // Takes the later planes off the page. The addendum must stay the same as with all planes
        // present, because it describes the whole group; only the number of entries shrinks.
        const PageJob written = spots.Write([&](std::vector<JobRegionSource>& regions) {
            for (std::size_t i = c.on_page; i < regions.size(); ++i)
                regions[i].onPage = false;
        });
        ASSERT_EQ(written.description.regions.size(), 1u);
        const std::vector<JobSeparation>& entries = written.description.regions[0].separations;
        // The sizes must agree before the loop uses the same index for both lists.
        ASSERT_EQ(entries.size(), c.indices.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].addendum, c.addendum);
            EXPECT_EQ(entries[i].index, c.indices[i]);
        }
    }
}

// Three regions go in and four blocks come out: the empty template in the middle gives none, while
// the framed picture gives itself, its background and its label. The strings set here stand for
// PDF content, and they must come back in the order of the blocks that use them.
TEST(JobWriter, EmptyTemplatesAndBoundariesWriteNothingAndSideFilesFollowTheBlocksWritten)
{
    Page page;
    RegionState& framed = page.Add();
    framed.flags.set(RegionFlag::Background);
    framed.framing.background.type = static_cast<std::int32_t>(BackgroundType::Frame);
    page.Add();
    RegionState& text = page.Add();
    text.flags.set(RegionFlag::Text);
    const PageJob job = page.Write([](std::vector<JobRegionSource>& regions) {
        regions[0].backgroundPdf = "background";
        regions[0].annotationPdf = "label";
        regions[0].annotationSize = {2, 0.25};
        regions[1].emptyTemplate = true;
        regions[2].overlayPdf = "text";
    });
    // Top down: the text, then the framed picture with its background and label.
    std::vector<std::string> names;
    for (const JobRegionRecord& block : job.description.regions)
        names.push_back(block.file_name);
    EXPECT_THAT(names, ElementsAre("TextRegion", "/pictures/harbour.tif", "MetaRegion", "MetaRegion"));
    EXPECT_TRUE(job.description.regions[2].background);
    EXPECT_TRUE(job.description.regions[3].annotation);
    EXPECT_THAT(job.sideFiles, ElementsAre("text", "background", "label"));
    // Images counts blocks, not regions: the text, the picture, the background and the label.
    EXPECT_EQ(job.description.header.images, 4);
    // The label stands under the picture: its top at the picture's bottom.
    EXPECT_EQ(job.description.regions[3].placement.position.top, 318 + 1440);

    // With an empty boundary as its only region the page has nothing to print, and the job text is
    // empty as a whole, without even a header.
    Page empty;
    empty.Add();
    EXPECT_TRUE(empty.Write([](auto& regions) { regions[0].emptyBoundary = true; }).text.empty());
}

// The writer reduces turn and mirror to a simpler pair in the block, and the crop has to be
// carried over to it. The region's own state must stay as the user set it, which the check on
// flipTopBottom holds.
TEST(JobWriter, AMirrorIsNormalisedForTheJobAloneAndTheCropShowsTheSameSourcePixels)
{
    Page page;
    RegionState& region = page.Add();
    region.placement.rotation = 2;
    region.placement.flipTopBottom = true;
    region.placement.cropped = true;
    region.placement.set_crop({0.125, 0.25, 0.5, 0.25});
    const PageJob job = page.Write();
    const JobRegionRecord& block = job.description.regions[0];
    EXPECT_EQ(block.placement.rotation, 0);
    EXPECT_EQ(block.flip, JobRegionRecord::kFlipLeftToRight);
    EXPECT_TRUE(page.states[0].placement.flipTopBottom);
    // Half a turn and a top-to-bottom mirror is a left-to-right mirror: the crop's left edge comes from the right.
    const imaging::Area window =
        imaging::crop_window(region.placement.crop(), imaging::Orientation::turned(0, true), {2160, 1440});
    // The crop is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(block.placement.crop);
    EXPECT_EQ(*block.placement.crop, (JobBox{window.columns.begin, window.rows.begin, 1080, 360}));
    // The crop starts 0.125 x 2160 = 270 pixels in and is 0.5 x 2160 = 1080 wide. Measured from
    // the other side that is 2160 - 270 - 1080 = 810.
    EXPECT_EQ(block.placement.crop->left, 2160 - 270 - 1080);
}

// The span {0.5, 0.5} starts at half the picture's width and covers the other half: 1080 of 2160
// dots, which is 3 inches. The crop then begins at pixel 1080.
TEST(JobWriter, APageOfABookPrintsItsPartWithTheTileLinesTakenFromTheDots)
{
    Page page;
    page.Add();
    const PageJob job = page.Write([](std::vector<JobRegionSource>& regions) {
        regions[0].spread = SpreadPart{.span = {0.5, 0.5}};
    });
    const JobPlacement& placement = job.description.regions[0].placement;
    EXPECT_EQ(placement.position.width, 1080);
    // Worked out from the block's whole-dot position and not from the inches of the region, so
    // that the tile lines fall exactly where the picture is printed.
    EXPECT_FLOAT_EQ(placement.across.start, placement.position.left / 360.0f);
    EXPECT_FLOAT_EQ(placement.across.extent, 3);
    EXPECT_FLOAT_EQ(placement.across.copy_size, 3);
    ASSERT_TRUE(placement.crop);
    EXPECT_EQ(placement.crop->left, 1080);
}

// Names and paths are treated differently. A name is only a label, so characters that would break
// the line are replaced and the job goes on. A path altered in that way would point to another
// file, so the job stops and the failure text shows the path on one line.
TEST(JobWriter, NamesKeepToOneLineAndAPathWithALineEndStopsTheJob)
{
    struct Case {
        std::string panel;
        int page;
        bool suffix;
        std::string name;
    };
    // A name of 250 characters is cut to 239, one of 240 stays whole. The page suffix comes on
    // top, so the longest result here has 244 characters.
    const std::string long_name(250, 'a');
    for (const Case& c :
         {Case{"My Print-2.final", 0, false, "MyPrint_2_final"}, Case{"a#b'c\"d", 1, true, "a_b_c_d_pg2"},
          Case{"two\nlines\tand\x7f", 0, false, "two_lines_and_"},
          Case{long_name, 1, true, std::string(239, 'a') + "_pg2"},
          Case{std::string(240, 'a'), 0, true, std::string(240, 'a') + "_pg1"}}) {
        SCOPED_TRACE(c.name);
        // Blanks are dropped, while signs, quotes and control characters become underscores. The
        // page is counted from 0 and the suffix from 1, so page 1 gives "_pg2". Without the suffix
        // flag the page number has no effect.
        EXPECT_EQ(PageJobName(CleanJobName(c.panel), c.page, c.suffix), c.name);
    }
    // Each of the two line end characters becomes a blank of its own, hence two blanks.
    EXPECT_EQ(OneLineName("Luster\r\nPLANE"), "Luster  PLANE");

    Page page;
    // Written as it stands, this name would add a second IMAGES line to the header. The count of 1
    // read back below shows that it did not.
    page.context.mediaName = "Luster\nIMAGES:9";
    page.Add().source.description.filePath = "/pictures/new\nREGION:7";
    const PageJob job = page.Write();
    EXPECT_TRUE(job.text.empty());
    EXPECT_THAT(job.failure, testing::HasSubstr("/pictures/new REGION:7"));
    page.states[0].source.description.filePath = "/pictures/harbour.tif";
    const PageJob fixed = page.Write();
    EXPECT_EQ(fixed.failure, "");
    EXPECT_EQ(fixed.description.header.media_name, "Luster IMAGES:9");
    EXPECT_EQ(parse_job(JobText(fixed.text)).header.images, 1);

    // The cut block's SVG contour is a path too; any other value with a line end stops the job as well, and nothing
    // throws out of the writer.
    page.context.cutter = JobCutterSettings{};
    page.states[0].cut.svgContourPath = "/contours/star\nCUT_CONTOUR_MAP_ENTRY: 9 1 0.svg";
    // Declared outside the macro because the statement inside ASSERT_NO_THROW has a scope of its
    // own.
    PageJob cut;
    ASSERT_NO_THROW(cut = page.Write());
    EXPECT_TRUE(cut.text.empty());
    // A failure in the cut block empties the whole job, so a text without its cutter data cannot
    // be taken for a finished one.
    EXPECT_TRUE(cut.cutBlock.empty());
    EXPECT_THAT(cut.failure, testing::HasSubstr("/contours/star CUT_CONTOUR_MAP_ENTRY: 9 1 0.svg"));
    // The bad contour path goes first, so that the next failure can come only from the extra
    // parameters. For a value that is not a path the failure names the job's keyword.
    page.states[0].cut.svgContourPath.clear();
    page.context.extraParameters = " -A 0\nDPI:720";
    PageJob options;
    ASSERT_NO_THROW(options = page.Write());
    EXPECT_TRUE(options.text.empty());
    EXPECT_THAT(options.failure, testing::HasSubstr("EXTRA_PARAMS"));
}

// One context is changed step by step, and each step builds on the ones before it: the driver part
// still has the borderless setting and the trim. Moving a step changes what the later ones check.
TEST(JobWriter, TheHeaderFollowsThePaperTheTrimAndTheDriver)
{
    Page page;
    page.Add();
    page.context.sheetPaper = false;
    page.context.autoCut = true;
    page.context.inkedArea = true;
    page.context.useInkedAreaLength = true;
    page.context.contentTop = 1;
    page.context.contentBottom = 5;
    page.context.adjustedTopMargin = 0.25;
    page.context.adjustedBottomMargin = 0.5;
    page.context.mediaName = std::string(PrintContext::kDefaultMediaName);
    page.context.copies = 3;
    JobHeaderRecord header = page.Write().description.header;
    // The trim keeps the content from 1 to 5 inches, a length of 4. The adjusted margins add 0.25
    // and 0.5 to the custom length, which gives 4.75.
    EXPECT_EQ(header.pages[0].length, 4);
    EXPECT_FLOAT_EQ(header.custom_length_in, 4.75f);
    EXPECT_EQ(header.media_size, JobHeaderRecord::kCustomMediaSize);
    EXPECT_TRUE(header.autocut);
    EXPECT_TRUE(header.inked_area);
    // The default media name means that no medium was chosen, so the header gets an empty name in
    // its place.
    EXPECT_EQ(header.media_name, "");
    EXPECT_EQ(header.copies, 3);
    // The trimmed top moves the picture up by the content's top.
    EXPECT_EQ(page.Write().description.regions[0].placement.position.top, 318 - 360);

    page.context.printerBorderless = true;
    // Borderless printing leaves the two margins out, so the custom length is the content's 4
    // inches alone.
    EXPECT_FLOAT_EQ(page.Write().description.header.custom_length_in, 4);
    page.context.systemDriverPrinter = true;
    DriverSettings settings;
    settings.dmFields = DriverSettings::kPaperSizeField;
    settings.dmPaperSize = 9;
    page.context.printerContext.emplace(u"Office", u"usb://x", encode_driver_settings(settings, {}));
    const PageJob driver = page.Write();
    // The context still asks for 3 copies, but with a system driver the job's header says 1.
    EXPECT_EQ(driver.description.header.copies, 1);
    EXPECT_NE(driver.text.find("\nPRCEND:"), std::string::npos);
    // The driver's paper is the trimmed length with the margins, in tenths of a millimetre; the print setup's
    // context stays.
    const PrinterContextBlock block = decode_printer_context_block(driver.description.printer_context);
    const DriverSettings trimmed = decode_driver_settings(block.driver_settings);
    // 4.75 inches x 254 is 1206.5, and the fraction is dropped. The paper size of 9 becomes 0 in
    // the job's settings only; the context's own settings keep 9, so a later job does not start
    // from a trimmed paper.
    EXPECT_EQ(trimmed.dmPaperLength, 1206);
    EXPECT_EQ(trimmed.dmPaperSize, 0);
    EXPECT_EQ(decode_driver_settings(page.context.printerContext->driver_settings()).dmPaperSize, 9);

    // A negative content top switches the trim off: the length goes back to 11 although the
    // content bottom is still 5.
    page.context.contentTop = -1;
    EXPECT_EQ(page.Write().description.header.pages[0].length, 11);
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

// Points are scaled to the bounds of their own path, 10 to 50 across and 20 to 40 down, so (10,
// 20) becomes (0, 0). Each turn takes this corner a quarter counterclockwise: top left, bottom
// left, bottom right, top right.
TEST(JobWriter, AVectorContourIsWrittenInFractionsOfItsBoundsAsTheContourIsTurned)
{
    struct Case {
        int turns;
        std::string first_point;
    };
    // A path from (10, 20) round a 40 x 20 box; its first point is the box's top left corner.
    for (const Case& c : {Case{0, " 5 0.000000 0.000000 "}, Case{1, " 5 0.000000 1.000000 "},
                          Case{2, " 5 1.000000 1.000000 "}, Case{3, " 5 1.000000 0.000000 "}}) {
        SCOPED_TRACE(c.turns);
        Page page;
        page.context.cutter = JobCutterSettings{};
        RegionState& region = page.Add();
        region.flags.set(RegionFlag::VectorContour);
        region.cut.contourRotated = c.turns;
        svg::OutlinePath path;
        // The first point is repeated at the end to close the path and counts as a point of its
        // own, hence the 5 in the contour data.
        path.points = {{10, 20}, {50, 20}, {50, 40}, {10, 40}, {10, 20}};
        region.cut.svgContour = {{.paths = {path}}};
        const JobText text(page.Write().cutBlock);
        EXPECT_EQ(text.value(*text.find_keyword("CONTOUR")), " 1 0 5 -1 -1 -1 1");
        EXPECT_TRUE(text.value(*text.find_keyword("CONTOUR_DATA")).starts_with(c.first_point));
    }
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

TEST(JobWriter, ABorderPrintsFirstAndAPictureOnItsEdgeOrJustOutsideStartsThreeDotsIn)
{
    struct Case {
        /// Dots from the picture's left to the border's left.
        int outside;
        int left;
        bool cropped;
    };
    // The border's left is at dot 360, so the picture would start at 357, 360, 350 and 380. On the
    // edge or 3 dots outside it is moved to 363, three dots in. At 10 dots outside it is cut at
    // the edge itself, 360, and at 20 dots inside it stays. What lies outside is cropped away, so
    // 0 and -20 have no crop.
    for (const Case& c : {Case{3, 363, true}, Case{0, 363, false}, Case{10, 360, true}, Case{-20, 380, false}}) {
        SCOPED_TRACE(c.outside);
        Page page;
        RegionState& region = page.Add();
        region.flags.set(RegionFlag::Border);
        RegionBorder border;
        border.description.filePath = "/pictures/frame.png";
        border.description.sourceKind = 6;
        border.geometry = {.positionX = 1.117, .positionY = 1.117, .naturalWidth = 4, .naturalHeight = 3};
        // The offset is a fraction of the border's width of 4 x 360 = 1440 dots. It decides the
        // picture's place here: the picture's own 1.25 inches would put it at dot 408.
        border.geometry.window = {.offsetX = -c.outside / 1440.0f, .offsetY = 0.25f, .zoomX = 0.5f, .zoomY = 0.5f};
        region.border = border;
        const PageJob job = page.Write();
        // Asserted before the two references are taken, since they would reach past the end of a
        // shorter list.
        ASSERT_EQ(job.description.regions.size(), 2u);
        const JobRegionRecord& frame = job.description.regions[0];
        const JobRegionRecord& picture = job.description.regions[1];
        EXPECT_TRUE(frame.border);
        EXPECT_EQ(frame.placement.position, (JobBox{360, 360, 1440, 1080}));
        EXPECT_TRUE(picture.deny_crop_marks);
        EXPECT_EQ(picture.placement.position.left, c.left);
        EXPECT_EQ(picture.placement.crop.has_value(), c.cropped);
        // The picture keeps inside the border, and the remote server is sent the picture before its border.
        EXPECT_LE(picture.placement.position.left + picture.placement.position.width, 360 + 1440);
        EXPECT_THAT(job.imageFiles, ElementsAre("/pictures/harbour.tif", "/pictures/frame.png"));
    }
}

// The folder name alone is over 3000 characters long, so a buffer or line limit in the writer or
// the reader would cut it. Reading the job back checks both sides at once.
TEST(JobWriter, LongPathsAreWrittenWholeAndABackgroundPictureTravelsWithTheJob)
{
    Page page;
    RegionState& region = page.Add();
    const std::string folder = "/" + std::string(3000, 'p');
    region.source.description.filePath = QString::fromStdString(folder + "/harbour.tif");
    region.flags.set(RegionFlag::Background);
    region.framing.background.type = static_cast<std::int32_t>(BackgroundType::Image);
    region.framing.background.imagePath = QString::fromStdString(folder + "/paper.jpg");
    region.framing.description.sourceKind = 4;
    page.context.printToFolder = folder;
    const PageJob job = page.Write();
    ASSERT_EQ(job.failure, "");
    const JobDescription back = parse_job(JobText(job.text));
    EXPECT_EQ(back.header.print_to_file, folder);
    ASSERT_EQ(back.regions.size(), 2u);
    EXPECT_EQ(back.regions[0].file_name, folder + "/harbour.tif");
    EXPECT_EQ(back.regions[1].file_name, folder + "/paper.jpg");
    EXPECT_EQ(back.regions[1].file_kind, FileKind::Jpeg);
    // The block order is picture, then background; the list of image files runs the other way.
    EXPECT_THAT(job.imageFiles, ElementsAre(folder + "/paper.jpg", folder + "/harbour.tif"));
    EXPECT_TRUE(job.sideFiles.empty());
    // With the default offset and scale the whole background picture shows, and the block has no
    // crop at all.
    EXPECT_FALSE(back.regions[1].placement.crop);

    // A background that shows the middle half of its picture's width prints that part, also once turned.
    region.framing.description.pixelColumns = 400;
    region.framing.description.pixelRows = 200;
    // In pixels of the 400 x 200 picture this starts at 0.25 x 400 = 100 and is 0.5 x 400 = 200
    // wide. The box is given as left, top, width and height.
    region.framing.geometry.pictureOffsetX = 0.25f;
    region.framing.geometry.pictureScaleX = 0.5f;
    EXPECT_EQ(page.Write().description.regions[1].placement.crop, (JobBox{100, 0, 200, 200}));
    region.framing.background.rotationCount = 1;
    // The description holds the size as turned, so a quarter turn swaps columns and rows to 200 x
    // 400. The crop is still in the source's 400 x 200 pixels: all 400 columns, and rows from 0.25
    // x 200 = 50 for a height of 100.
    std::swap(region.framing.description.pixelColumns, region.framing.description.pixelRows);
    const JobBox turned = *page.Write().description.regions[1].placement.crop;
    // The shown middle half across is a middle half of the source's rows.
    EXPECT_EQ(turned, (JobBox{0, 50, 400, 100}));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

// Checks the list of blocks apart from the text: how many a region adds under each condition, and
// in which order they come.
TEST(PageBlocks, EachRegionCountsItsBorderPictureBackgroundAndLabelAndAGroupOnce)
{
    RegionState framed;
    framed.flags.set(RegionFlag::Border);
    framed.border = RegionBorder{};
    framed.flags.set(RegionFlag::Background);
    framed.framing.background.type = static_cast<std::int32_t>(BackgroundType::Frame);
    // Copied from the framed region, so it keeps the border. The gallery wrap adds no background
    // block, which leaves the border and the picture, two blocks.
    RegionState wrapped = framed;
    wrapped.framing.background.type = static_cast<std::int32_t>(BackgroundType::GalleryWrap);
    RegionState plane;
    plane.flags.set(RegionFlag::SeparationPlane);
    plane.separation.separationGroup = QUuid::createUuid();
    // Its group id is left at the default. Such planes belong to no common image, so two of them
    // make two blocks, while three with one real id make one.
    RegionState loose_plane;
    loose_plane.flags.set(RegionFlag::SeparationPlane);
    RegionState boundary;
    boundary.flags.set(RegionFlag::Boundary);
    const RegionState picture;
    // The cases hold pointers to the states above, so the states are declared first and must not
    // move or go away before the loop has run.
    const JobRegionSource labelled{.state = &framed, .onPage = true, .annotationPdf = "label"};
    struct Case {
        const char* name;
        std::vector<JobRegionSource> regions;
        std::size_t blocks;
    };
    const Case cases[] = {
        {"border, frame background and label", {labelled}, 4},
        {"gallery wrap", {{.state = &wrapped, .onPage = true}}, 2},
        {"three planes of one image",
         {{.state = &plane, .onPage = true}, {.state = &plane, .onPage = true}, {.state = &plane, .onPage = true}},
         1},
        {"planes of no set", {{.state = &loose_plane, .onPage = true}, {.state = &loose_plane, .onPage = true}}, 2},
        {"an empty boundary", {{.state = &boundary, .onPage = true, .emptyBoundary = true}}, 0},
        {"a boundary around an image", {{.state = &boundary, .onPage = true}, {.state = &picture, .onPage = true}}, 2},
        {"a template without pictures", {{.state = &picture, .onPage = true, .emptyTemplate = true}}, 0},
        {"a picture on another page", {{.state = &picture}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageBlocks(c.regions).size(), c.blocks) << c.name;
    // Top down, and each region's blocks in their order.
    const std::vector<JobRegionSource> two = {labelled, {.state = &picture, .onPage = true}};
    const std::vector<PageBlock> blocks = PageBlocks(two);
    // Region index and kind are paired so that one comparison covers both orders: the later region
    // comes first, and within a region the border leads, then the picture, the background and the
    // label.
    std::vector<std::pair<std::size_t, JobBlock>> order;
    for (const PageBlock& block : blocks)
        order.emplace_back(block.region, block.kind);
    EXPECT_THAT(order, ElementsAre(std::pair{1u, JobBlock::Image}, std::pair{0u, JobBlock::Border},
                                   std::pair{0u, JobBlock::Image}, std::pair{0u, JobBlock::Background},
                                   std::pair{0u, JobBlock::Annotation}));
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

// Sets up the same context twice, first with printing to a file and the cutter switched off, then
// with both on. The second pass shows that applying a setup again replaces what the first one left
// behind.
TEST(PrintContext, ThePrintSetupAndThePreferencesReachTheHeaderAndTheCutBlock)
{
    CPrintSetup setup;
    EXPECT_EQ(setup.MediaName, "Default_Media_Name");
    setup.PrintToFolder = "/prints";
    setup.InkLimit = 80;
    setup.ExtraParameters = " -A 2";
    SAppPreferences preferences;
    preferences.DoPrintCropMarks = true;
    preferences.CropDistance = 0.1;
    preferences.CropDistanceBottom = 0.2;
    preferences.EngageCutter = false;
    Page page;
    page.Add();
    ApplyPrintSetup(setup, page.context);
    ApplyPreferences(preferences, page.context);
    PageJob job = page.Write();
    // A folder by itself has no effect: the header names it only once DoPrintToFile is set as
    // well.
    EXPECT_FALSE(job.description.header.print_to_file);
    EXPECT_EQ(job.description.header.media_name, "");
    // The crop marks are optional in the header, so they are asserted before their distances are
    // read.
    ASSERT_TRUE(job.description.header.crop_marks);
    EXPECT_FLOAT_EQ(job.description.header.crop_marks->distance_bottom, 0.2f);
    EXPECT_EQ(job.description.regions[0].ink_reduction[7], 80);
    EXPECT_EQ(job.cutBlock, "");

    setup.DoPrintToFile = true;
    preferences.EngageCutter = true;
    preferences.CutterConnection = "usb0";
    ApplyPrintSetup(setup, page.context);
    ApplyPreferences(preferences, page.context);
    job = page.Write();
    EXPECT_EQ(job.description.header.print_to_file, "/prints");
    // The setup's " -A 2" has replaced the context's " -A 0", and the cut block begins on the very
    // next line.
    EXPECT_NE(job.text.find("EXTRA_PARAMS: -A 2\nCUT_PARAMS:\n"), std::string::npos);
    EXPECT_NE(job.cutBlock.find("CUT_PARAMS_CONNECTION:usb0\n"), std::string::npos);
}

} // namespace
} // namespace ov::app

namespace ov::app {
namespace {

// Lets a PrinterState be built without a window or a device: messages are dropped and each query
// is answered with an empty description.
class NoQueries : public PrinterStateHost {
public:
    void ShowCritical(const QString&) override {}
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override { return {}; }
};

class CatalogueContext : public test_profiles::CatalogueFixture {};

TEST_F(CatalogueContext, ThePrinterAndTheProfileCatalogueNameTheProfilesOfDrawnContent)
{
    // The file names differ from the descriptions on purpose. The job must carry the file name,
    // and the expected values below would not match a description.
    colour("adobe.icc", {.description = "Adobe RGB (1998)", .device_class = 'mntr'});
    colour("srgb.icc", {.description = "sRGB IEC61966-2.1", .device_class = 'mntr'});
    // Listed bottom first: a text under a labelled CMYK picture. The text's printer profile carries gray data.
    const auto write = [](Page& page) {
        RegionState& text = page.Add();
        text.flags.set(RegionFlag::Text);
        text.colour.outputProfile.hasGrayData = true;
        RegionState& cmyk = page.Add();
        cmyk.source.description.channels = 4;
        cmyk.colour.inputProfile = page.profiles.Named("press.icc");
        return page.Write([](std::vector<JobRegionSource>& regions) {
            regions[1].annotationPdf = "%PDF-label";
            regions[1].annotationSize = QSizeF(2, 0.25);
        });
    };

    Page page;
    // Changes the context alone, before the regions are added; the regions' own profiles stay as
    // they are.
    ApplyProfileCatalogue(catalogue(), page.context);
    PageJob job = write(page);
    ASSERT_EQ(job.description.regions.size(), 3U);
    const JobRegionRecord& label = job.description.regions[1];
    ASSERT_TRUE(label.annotation);
    // The label is drawn in sRGB, whatever the picture's profile; the text is proofed by the well-known RGB profile.
    EXPECT_EQ(label.profiles.input.name, "srgb.icc");
    EXPECT_EQ(label.profiles.rgb.name, "srgb.icc");
    EXPECT_EQ(job.description.regions[2].profiles.proofer.name, "adobe.icc");
    EXPECT_NE(job.text.find("\nPROOFERPROFILE:adobe.icc\n"), std::string::npos);
    EXPECT_EQ(job.description.regions[0].profiles.printer, "luster3880.icc");

    // Without the catalogue the label takes the picture's profile and the text goes unproofed.
    Page bare;
    job = write(bare);
    EXPECT_EQ(job.description.regions[1].profiles.input.name, "press.icc");
    EXPECT_EQ(job.description.regions[2].profiles.proofer.name, "");

    // A printer whose media catalogue lists media names the pictures' printer profile by its path.
    PrinterTable table;
    CPrintSetup setup;
    NoQueries host;
    PrinterState printer(table, setup, "/nowhere", host);
    // One medium with default values is enough, since all that matters here is that the list is
    // not empty.
    printer.Catalogue().Latex().Media.append(LatexMedium{});
    Page listed;
    ApplyPrinter(printer, listed.context);
    job = write(listed);
    // The comparison is with the full path in this page's own folder. The label of the same
    // picture keeps the bare file name, so the two blocks name one profile in two ways.
    EXPECT_EQ(job.description.regions[0].profiles.printer, listed.profiles.Named("luster3880.icc").path);
    EXPECT_EQ(job.description.regions[1].profiles.printer, "luster3880.icc") << "a label's by its name";
}

} // namespace
} // namespace ov::app
