// The PDF converter's argument lists for a page's planes and for its gray rendering.
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "corrections/model/separations/separation_calls.h"
#include "layout/model/region/cv10_region.h"
#include "platform/program.h"
#include "tests/support/support.h"

#include <gmock/gmock.h>

namespace ov::app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The accent, quote and $( would be altered by a shell or a wrong encoding, so they show whether a
// name arrives intact.
const QString kAccented = QString::fromUtf8("\xC3\x89mail \"$(x)");

// Two by one inches at 20 by 10 pixels, with a gray preview of the 600 bytes that size calls for.
// No PDF is needed at the path, since the tests look at argument lists and do not start the
// converter.
CImageDescription Page(const QString& path)
{
    CImageDescription page;
    page.valid = 1;
    page.filePath = path;
    page.pageNumber = 2;
    page.sourceKind = kPdfPageSourceKind;
    page.widthInches = 2;
    page.heightInches = 1;
    page.pixelColumns = page.previewColumns = 20;
    page.pixelRows = page.previewRows = 10;
    page.channels = 3;
    page.bytesPerSample = 1;
    page.previewPixels = QByteArray(20 * 10 * 3, '\x7f');
    return page;
}

/// The words that follow each `option`, in order.
std::vector<std::string> After(const ConverterCall& call, const std::string& option, int count = 1)
{
    // With a count of 2, "-wuc Gold 0" adds both Gold and 0. Repeated options add their words one
    // after the other, an absent option gives an empty list, and the search stops at the end of
    // the arguments.
    std::vector<std::string> words;
    const std::vector<std::string>& arguments = call.arguments;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i] == option)
            for (int k = 1; k <= count && i + k < arguments.size(); ++k)
                words.push_back(arguments[i + k]);
    return words;
}

// Each name and the path must be one element of the argument list, exactly as given, with no
// quoting or escaping added. The region is then turned step by step to see which rotation the
// calls pass on.
TEST(SeparationCalls, NamesReachTheConverterAsWordsOfTheirOwnAndThePageLiesAsTheRegionTurnsIt)
{
    testing::CanvasRegionHost host;
    const QString path = QStringLiteral("/pages/a page \"with\" $(quotes).pdf");
    Cv10Region region(host, Page(path));
    const SeparationRunSettings settings{.filtersFolder = "/product/filters", .resolution = 90};

    const ConverterCall plain = SeparationFetchCall(region.State(), {"Gold", kAccented}, {}, settings);
    EXPECT_EQ(plain.program, "/product/filters/pdfraster");
    EXPECT_THAT(After(plain, "-sc"),
                ElementsAre("Cyan", "Magenta", "Yellow", "Black", "Gold", kAccented.toStdString()));
    EXPECT_THAT(After(plain, "-page"), ElementsAre("2"));
    EXPECT_THAT(After(plain, "-dpi"), ElementsAre("90"));
    // An unturned page has no rotation option at all, not one with a 0.
    EXPECT_TRUE(After(plain, "-rot").empty());
    EXPECT_THAT(After(plain, "-ep"), ElementsAre("Ignore"));
    for (const char* option : {"-separ", "-aaOff", "-sendSpots", "-sid", "-ssl", "-contoursOff"})
        EXPECT_THAT(plain.arguments, Contains(option));
    EXPECT_EQ(plain.arguments.back(), path.toStdString()) << "the path as it stands, last";

    // A process ink named among the spots keeps its place; the others take theirs around it.
    EXPECT_THAT(After(SeparationFetchCall(region.State(), {"Magenta", "Gold"}, {}, settings), "-sc"),
                ElementsAre("Cyan", "Magenta", "Yellow", "Black", "Gold"));
    // Named after Gold, Black also comes after it; the three process inks that were not named
    // lead, and none is listed twice.
    EXPECT_THAT(After(SeparationFetchCall(region.State(), {"Gold", "Black"}, {}, settings), "-sc"),
                ElementsAre("Cyan", "Magenta", "Yellow", "Gold", "Black"));

    // White under the spots, each with its mode, the white ink's row and the spread.
    const SWhiteUCParams white{{"Gold", kAccented}, 6, -0.125, {0, 1}};
    const ConverterCall underlay = SeparationFetchCall(region.State(), {"Gold", kAccented}, white, settings);
    EXPECT_THAT(After(underlay, "-wuc", 2), ElementsAre("Gold", "0", kAccented.toStdString(), "1"));
    EXPECT_THAT(After(underlay, "-wi"), ElementsAre("6"));
    EXPECT_THAT(After(underlay, "-whiteUC"), ElementsAre("-0.125"));

    // The layout turns the other way round than the converter.
    for (const auto& [turns, converter] : {std::pair{1, "3"}, {2, "2"}, {3, "1"}}) {
        // The turns add up on the same region, so the passes see 1, 2 and 3 quarters. The
        // converter gets four less that number: 3, 2 and 1.
        region.RotateQuarter(true);
        ASSERT_EQ(region.State().placement.rotation, turns);
        EXPECT_THAT(After(SeparationFetchCall(region.State(), {}, {}, settings), "-rot"), ElementsAre(converter));
        EXPECT_THAT(After(DotGainCall(region.State(),
                                      (test::build_dir() / "test_profiles/gray_lab_printer.icm").string(), settings),
                          "-rot"),
                    ElementsAre(converter));
    }
    // Ends the region's background work before the region and its host go out of scope.
    region.Tasks().Stop();
}

TEST(SeparationCalls, TheGrayRenderingGoesThroughTheChosenProfileAndRefusesOneThatIsNotGray)
{
    // The host is declared first so that it outlives the region built on it.
    testing::CanvasRegionHost host;
    Cv10Region region(host, Page("/pages/page.pdf"));
    const SeparationRunSettings settings{.filtersFolder = "/product/filters", .resolution = 180};
    const std::string gray = (test::build_dir() / "test_profiles/gray_lab_printer.icm").string();
    const ConverterCall call = DotGainCall(region.State(), gray, settings);
    EXPECT_THAT(After(call, "-pp"), ElementsAre(gray));
    EXPECT_THAT(After(call, "-dpi"), ElementsAre("180"));
    EXPECT_THAT(call.arguments, Contains("-aaOff"));
    // The gray rendering is one picture, so the option that asks for separate planes must be
    // absent.
    EXPECT_THAT(call.arguments, Not(Contains("-separ")));
    EXPECT_EQ(call.arguments.back(), "/pages/page.pdf");
    // A CMYK profile and an empty path are both refused while the call is being built, before
    // there is anything to run.
    EXPECT_THROW(DotGainCall(region.State(), (test::build_dir() / "test_profiles/cmyk_printer.icm").string(), settings),
                 ProgramError);
    EXPECT_THROW(DotGainCall(region.State(), "", settings), ProgramError);
    region.Tasks().Stop();
}

} // namespace
} // namespace ov::app
