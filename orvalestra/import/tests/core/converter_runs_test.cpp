/*
 * Checks how converter programs are called and which of them gets to read a picture. Many tests
 * only compare the program and argument lists of calls that are built and not run. Others write
 * small shell scripts to a temporary folder, hand them to ReadThroughConverters as a
 * ConverterList, and judge the run by the picture, the log lines and the files the scripts leave
 * behind. The last two tests take command lines from a CPDFRasterRequest, where one
 * MakeCommandLine call moves the request on for the next.
 */
#include "import/core/pdf_raster_request.h"

#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ov;
using namespace ov::app;
using testing::ElementsAre;

namespace {

// The calls built on this folder are only compared, so nothing has to be installed there.
const std::filesystem::path kFilters = "/opt/product/filters";

// Returns a copy, so a matcher can look at the arguments of a temporary call without a reference
// into it.
std::vector<std::string> options_of(const ConverterCall& call)
{
    return call.arguments;
}

// The 720 turns up as "-dpi 720" wherever no other resolution is given; 360, 1440 and 150 in later
// tests come from the calls themselves.
PdfRasterSettings settings()
{
    return {.filters_folder = kFilters, .printer_dpi = 720};
}

/// A converter made of a shell script in a folder of its own.
struct ScriptConverters {
    // The process id keeps test programs that run side by side apart, and the serial number keeps
    // two objects in one process apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("converters-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));

    explicit ScriptConverters(std::vector<std::pair<std::string, std::string>> scripts)
    {
        std::filesystem::create_directories(folder);
        list.folder = folder;
        // Entry 0 is an empty name, so the first script has index 1. Source kinds and the results
        // of ConverterOrder count the same way.
        list.names.push_back("");
        for (const auto& [name, body] : scripts) {
            const auto path = folder / name;
            // The stream is a temporary that closes at the end of this statement. The script is
            // therefore complete, and no longer open for writing, before anything tries to run it.
            std::ofstream(path) << "#!/bin/sh\n" << body;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
            list.names.push_back(name);
        }
    }
    // The list refers to scripts in this folder, so it can be run only while this object lives.
    ~ScriptConverters() { std::filesystem::remove_all(folder); }

    static inline int serial = 0;
    ConverterList list;
};

} // namespace

TEST(ConverterCalls, PassTheOptionsAndThePathAsOneArgumentEach)
{
    const ConverterList list{kFilters, {"", "tifraster", "psdraster"}};
    // Quotes, a blank, a semicolon, a command substitution and a line break would each split or
    // alter the argument if a shell read it unquoted. The calls must hold it as one unchanged
    // element.
    const std::string path = "/pictures/it's \"odd\"; $(rm -rf x)\n.tif";
    // With both flags set converter 1 gets -hdronly, with only the first set converter 2 gets
    // -alpha, and with neither only -profile is left. The path comes last each time.
    EXPECT_THAT(options_of(ImageConverterCall(list, 1, path, true, true)), ElementsAre("-profile", "-hdronly", path));
    EXPECT_THAT(options_of(ImageConverterCall(list, 2, path, true, false)), ElementsAre("-profile", "-alpha", path));
    EXPECT_THAT(options_of(ImageConverterCall(list, 2, path, false, false)), ElementsAre("-profile", path));
    EXPECT_EQ(ImageConverterCall(list, 2, path, false, false).program, kFilters / "psdraster");
    // Takes the folder instead of a list and an index, because the border call has psdraster as
    // its fixed program.
    EXPECT_EQ(BorderConverterCall(kFilters, path),
              (ConverterCall{kFilters / "psdraster", {"-profile", "-alpha", path}}));
    EXPECT_THAT(options_of(HiResConverterCall(list, 1, path)), ElementsAre("-profile", path));
}

TEST(ConverterCalls, AWrapperConverterGetsAnAwkwardPathWhole)
{
    // The wrapper writes what it was given to a file, then fails as a converter that cannot read the file does.
    const std::filesystem::path seen = std::filesystem::temp_directory_path() / ("seen-" + std::to_string(::getpid()));
    // The script records its argument count and its second argument. The format '%s|%s' keeps the
    // script's own printf from interpreting anything in the path.
    ScriptConverters converters(
        {{"wrapper", "printf '%s|%s' \"$#\" \"$2\" > '" + seen.string() + "'\nprintf '\\377\\377\\377\\377'\n"}});
    const std::string path = "/pictures/it's \"odd\"; $(touch hacked) `id`\nsecond line.tif";
    std::vector<std::string> log;
    const auto read = ReadThroughConverters(converters.list, path, false, {}, {},
                                            [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(read);
    // Two arguments are expected, -profile and the path. A path split at a blank would raise the
    // count, and an expanded substitution would change the text.
    EXPECT_EQ(read_file(seen), "2|" + path);
    EXPECT_TRUE(log.empty());
    std::filesystem::remove(seen);
}

TEST(ConverterCalls, TheFirstConverterThatDeliversGivesTheSourceKind)
{
    // A stream of one 4 x 4 gray picture, written by printf in octal.
    const std::string header =
        "printf '\\0\\0\\0\\4\\0\\0\\0\\4\\0\\0\\0\\1\\0\\0\\0\\1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0"
        "\\0\\0\\0\\4\\0\\0\\0\\4\\0\\0\\0\\0\\0\\0\\0\\0'\n";
    // The picture needs 4 x 4 = 16 bytes. "cut" sends the same header but only 8 of them, which is
    // two rows, while "reads" sends all 16.
    ScriptConverters converters({{"refuses", "printf '\\377\\377\\377\\377'\n"},
                                 {"silent", "exit 1\n"},
                                 {"cut", header + "printf 'ABCDEFGH'\n"},
                                 {"reads", header + "printf 'ABCDEFGHIJKLMNOP'\n"}});
    // No script of this name was written, so it cannot be started. Inserting it after the empty
    // entry moves the others up by one.
    converters.list.names.insert(converters.list.names.begin() + 1, "missing");
    std::vector<std::string> log;
    const auto read = ReadThroughConverters(converters.list, "/any.png", false, {}, {},
                                            [&](const std::string& line) { log.push_back(line); });
    ASSERT_TRUE(read);
    // The names are now empty, missing, refuses, silent, cut, reads, so index 5 is the first that
    // delivers a whole picture.
    EXPECT_EQ(read->source_kind, 5);
    EXPECT_EQ(text_of(read->picture.pixels), "ABCDEFGHIJKLMNOP");
    // A converter that fails says so in its header; one that stops within its rows is a fault worth a line.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], testing::StartsWith("Error: couldn't establish connection with missing in read_file(), "));
    EXPECT_EQ(log[1], "Error: couldn't read image data in get_file_row.");
}

TEST(ConverterOrder, TheFilesSignatureNamesTheConverterToTryFirst)
{
    using namespace std::string_literals;
    // Moves the PDF mark to offset 1024, where it no longer counts; after "junk" and a line break,
    // at offset 5, it still does.
    const std::string kilobyte(1024, ' ');
    // The s suffix keeps zero bytes inside the strings. Without it the first head would end after
    // "II*", which is listed below as too short to name a converter.
    const std::pair<std::string, std::string_view> cases[] = {
        {"II*\0\x08\0\0\0"s, "tifraster"},
        {"MM\0*\0\0\0\x08"s, "tifraster"},
        {"II+\0\x08\0\0\0"s, "tifraster"},
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "jpgraster"},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "pngraster"},
        {"8BPS\0\x01"s, "psdraster"},
        {"%PDF-1.7\n"s, "pdfraster"},
        {"junk\n%PDF-1.4\n"s, "pdfraster"},
        {kilobyte + "%PDF-1.4"s, ""},
        {"<?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg width=\"2in\">"s, "svgraster"},
        {"8BP"s, ""},
        {"II*"s, ""},
        {""s, ""},
        {"GIF89a"s, ""},
    };
    for (const auto& [head, converter] : cases)
        EXPECT_EQ(SignatureConverter(head), converter) << head;
}

TEST(ConverterOrder, TheConverterOfTheSignatureRunsFirstAndTheOthersInTheConfigurationsOrder)
{
    const std::filesystem::path tried =
        std::filesystem::temp_directory_path() / ("tried-" + std::to_string(::getpid()));
    // The expansion strips the folder from the script's own path, so each run appends one bare
    // name. Exiting with 1 and no output makes the search go on to the next converter.
    const std::string refuse = "echo \"${0##*/}\" >> '" + tried.string() + "'\nexit 1\n";
    ScriptConverters converters({{"tifraster", refuse}, {"pdfraster", refuse}, {"pngraster", refuse}});
    // Removes the record before each run, because the scripts append to it and names from the run
    // before would stay in front.
    const auto tried_in_order = [&](const std::string& content) {
        const std::filesystem::path file = converters.folder / "picture";
        std::ofstream(file, std::ios::binary) << content;
        std::filesystem::remove(tried);
        EXPECT_FALSE(ReadThroughConverters(converters.list, file.string(), false, {}, {}, {}));
        return read_file(tried);
    };
    // The configuration's order is tifraster, pdfraster, pngraster. The PNG mark moves the third
    // to the front and leaves the other two in their order.
    EXPECT_EQ(tried_in_order(std::string("\x89PNG\r\n\x1A\n", 8)), "pngraster\ntifraster\npdfraster\n");
    EXPECT_EQ(tried_in_order("%PDF-1.4\n"), "pdfraster\ntifraster\npngraster\n");
    EXPECT_EQ(tried_in_order("no signature"), "tifraster\npdfraster\npngraster\n");
    // A signature whose converter the configuration leaves out changes nothing; nor does a file that is not there.
    EXPECT_EQ(tried_in_order("8BPS"), "tifraster\npdfraster\npngraster\n");
    EXPECT_THAT(ConverterOrder(converters.list, "/no/such/file"), ElementsAre(1, 2, 3));
    std::filesystem::remove(tried);
}

TEST(PdfRasterRequest, MakesOneCallPerPageOfTheFileSpec)
{
    // The fields after the path are pages. The empty one between 3 and 5 gets no call.
    CPDFRasterRequest request("/docs/x.pdf;3;;5", 0, settings());
    EXPECT_EQ(request.path(), "/docs/x.pdf");
    // Each call takes the next page, so the order of these three checks matters: the first gives
    // page 3, the second page 5, and the third finds none left and writes no -page.
    EXPECT_THAT(request.MakeCommandLine().arguments,
                ElementsAre("-page", "3", "-tn", "0", "-dpi", "720", "-ep", "Ignore", "-contoursOff", "-sendSpots",
                            "/docs/x.pdf"));
    EXPECT_THAT(request.MakeCommandLine().arguments, testing::Contains("5"));
    EXPECT_THAT(request.MakeCommandLine().arguments, testing::Not(testing::Contains("-page")));

    // A path alone is the whole request, and the default page is its page.
    CPDFRasterRequest plain("/docs/one.pdf", 7, settings());
    EXPECT_THAT(plain.pages(), ElementsAre(7));
    EXPECT_EQ(plain.MakeCommandLine().program, kFilters / "pdfraster");
}

TEST(PdfRasterRequest, OrdersProfilesSeparationsAndWhiteUnderlayAsTheConverterReadsThem)
{
    PdfRasterSettings with_profiles = settings();
    with_profiles.catalogue.rgb = PdfProfile{"/p/rgb \"1\".icc", 1};
    with_profiles.catalogue.gray = PdfProfile{"/p/gray.icc", 3};
    with_profiles.catalogue.proofer = PdfProfile{"/p/proof.icc", 2};
    with_profiles.printer_profile = "/p/printer.icc";
    with_profiles.apply_output_intent = true;
    CPDFRasterRequest request("/d.pdf", 2, with_profiles);
    // The four process colours are written before the named Orange, and 360 replaces the 720 of
    // the settings.
    request.SetSeparations({"Orange"}, 360);
    // White and 80 are written together after -wuc, 0.25 follows -whiteUC and 4 follows -wi.
    request.SetWhiteUnderlay({"White"}, 0.25, 4, {80});
    // A rotation of 1 is written as 3, and the 2 set further down stays 2; both equal 4 minus the
    // value set.
    request.SetRotation(1);
    EXPECT_THAT(request.MakeCommandLine().arguments,
                ElementsAre("-page", "2", "-brp", "/p/rgb \"1\".icc", "-bri", "1", "-bgp", "/p/gray.icc", "-bgi", "3",
                            "-pp", "/p/proof.icc", "-pi", "2", "-op", "/p/printer.icc", "-tn", "0", "-dpi", "360",
                            "-ep", "Apply", "-contoursOff", "-separ", "-sendSpots", "-sc", "Cyan", "-sc", "Magenta",
                            "-sc", "Yellow", "-sc", "Black", "-sc", "Orange", "-sid", "-ssl", "-rot", "3", "-wuc",
                            "White", "80", "-whiteUC", "0.25", "-wi", "4", "/d.pdf"));

    // A region's own settings stand in for the catalogue's, and its preview size for the thumbnail's.
    PdfRegionColours region{.profiles = {.cmyk = PdfProfile{"/r/cmyk.icc", 0}},
                            .apply_output_intent = true,
                            .output_intent_intent = 3,
                            .preview_side = 900};
    // The catalogue's RGB, gray and proofing profiles all drop out, even though the region sets
    // only CMYK. The printer profile stays, since it is not part of the catalogue.
    CPDFRasterRequest again("/d.pdf", 1, with_profiles, region);
    again.SetRotation(2);
    EXPECT_THAT(again.MakeCommandLine().arguments,
                ElementsAre("-page", "1", "-bcp", "/r/cmyk.icc", "-bci", "0", "-op", "/p/printer.icc", "-tn", "900",
                            "-dpi", "720", "-ep", "Apply", "-ei", "3", "-contoursOff", "-sendSpots", "-rot", "2",
                            "/d.pdf"));
    CPDFRasterRequest hires("/d.pdf", 1, with_profiles, region);
    // The high resolution call writes size 0 despite the region's 900, takes its resolution from
    // the argument, and has -hdronly in place of -sendSpots.
    EXPECT_THAT(hires.MakeHiResCommandLine(1440).arguments,
                ElementsAre("-page", "1", "-bcp", "/r/cmyk.icc", "-bci", "0", "-op", "/p/printer.icc", "-tn", "0",
                            "-dpi", "1440", "-ep", "Apply", "-ei", "3", "-contoursOff", "-hdronly", "/d.pdf"));
    CPDFRasterRequest proof("/d.pdf", 1, with_profiles, region);
    // The separation preview goes back to the catalogue's profiles although a region is given. The
    // simulation profile replaces the proofing one with intent 0, and the output intent is
    // ignored, but the region's size of 900 still holds.
    EXPECT_THAT(proof.MakeSeparationPreviewCommandLine("/p/sim.icc", 150).arguments,
                ElementsAre("-page", "1", "-brp", "/p/rgb \"1\".icc", "-bri", "1", "-bgp", "/p/gray.icc", "-bgi", "3",
                            "-pp", "/p/sim.icc", "-pi", "0", "-op", "/p/printer.icc", "-tn", "900", "-dpi", "150",
                            "-ep", "Ignore", "-contoursOff", "/d.pdf"));
}
