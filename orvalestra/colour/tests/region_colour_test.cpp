/*
 * Checks how a canvas region turns colour settings into a preview, and when a PDF page has to be
 * rendered again by an external converter. The tests follow one pattern: build a host, place a
 * region made from a synthetic picture on it, change settings, wait for the preparation slot, then
 * read the region's state and pictures. The wait matters because the preview is made by a
 * background task, and reading earlier would race with it. A shell script stands in for the
 * converter and records its runs and arguments in a temporary folder, so tests can tell a new
 * render from reused pixels by the run count and by the preview size: 40 by 30 for the region's
 * own pixels, 4 by 4 for the converter's.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "formats/byte_io.h"
#include "import/core/pdf_raster_request.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QFile>

#include <map>

#include <gtest/gtest.h>

namespace ov::app {
namespace {

// The profiles are looked for in the build folder's test_profiles, so they have to be there before
// the tests run.
std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

// Marks the profile valid without opening the file, so a misspelt name shows up only later, when
// something tries to use the path.
CProfileInfo Profile(const std::string& name)
{
    CProfileInfo info;
    info.valid = true;
    info.path = TestProfile(name).string();
    info.fileName = name;
    info.description = name;
    return info;
}

// Regions placed on the same host share this one chain cache, and the member is public so that a
// test can compare its build count before and after a change.
class ColourHost : public testing::CanvasRegionHost {
public:
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override { return chains; }

    std::shared_ptr<jobcolour::ChainCache> chains = std::make_shared<jobcolour::ChainCache>();
};

// Kind 3 gives a PDF page, for which SetPdfColorSpaces and RestartPdfRender return true; the
// default kind 1 gives a plain picture, for which both return false. The preview has the full
// pixel size of 40 by 30, at 100 pixels per inch: 40 / 0.4 and 30 / 0.3.
CImageDescription Picture(std::int32_t kind = 1)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = kind == 3 ? "/pictures/brochure.pdf" : "/pictures/boat.tif";
    description.sourceKind = kind;
    description.widthInches = 0.4;
    description.heightInches = 0.3;
    description.pixelColumns = description.previewColumns = 40;
    description.pixelRows = description.previewRows = 30;
    description.channels = 3;
    description.bytesPerSample = 1;
    // The length must equal columns times rows times channels, here 40 * 30 * 3 = 3600 bytes of
    // one flat gray. A test that changes the size or the channels has to resize this buffer too.
    description.previewPixels.fill('\x60', 40 * 30 * 3);
    return description;
}

// Copies one source region's corrections twice. With the flag true the copy takes the global
// toning and its blend cut to a whole number, 37.6 becoming 37, while its gray toning stays at
// 32768. With false it takes the gray toning value 1000 and leaves global toning off. The
// saturation arrives either way.
TEST(RegionColour, CopiedCorrectionsWithToningTakeAWholeBlendAndWithoutItTheGrayToning)
{
    ColourHost host;
    Cv10Region source(host, Picture());
    imaging::CCorrectionParams corrections;
    corrections.cast.Saturation = 0.5f;
    source.SetCorrections(corrections);
    source.SetSharpening(true, 7, 2.0f);
    source.SetGlobalToning({70, 1, 2, 70, 3, 4}, 0);
    // Waiting here keeps the direct writes to the state below from running alongside the
    // preparation task.
    source.Tasks().Wait(RegionTasks::Slot::Preparation);
    // As the corrections window's slider leaves it.
    const_cast<RegionState&>(source.State()).corrections.toningBlend = 37.6f;
    // The value 1000 differs from the 32768 expected in the toned copy, so the two checks on this
    // entry can tell a copied value from one left alone.
    const_cast<RegionState&>(source.State()).colour.grayAB[2] = 1000;

    Cv10Region toned(host, Picture());
    // A preview of the old settings is still being made while they are copied.
    toned.SetOpacity(200);
    toned.CopyCorrectionsFrom(source.State(), true);
    toned.Tasks().Wait(RegionTasks::Slot::Preparation);
    const RegionState& got = toned.State();
    EXPECT_FLOAT_EQ(got.corrections.corrections.cast.Saturation, 0.5f);
    EXPECT_TRUE(got.corrections.sharpenOn);
    EXPECT_EQ(got.corrections.sharpenKernel, 7);
    EXPECT_TRUE(got.corrections.globalToningOn);
    EXPECT_FLOAT_EQ(got.corrections.toningBlend, 37.0f);
    EXPECT_EQ(got.colour.grayAB[2], 32768);
    EXPECT_FALSE(toned.Pictures().preview.isNull());

    Cv10Region gray(host, Picture());
    gray.CopyCorrectionsFrom(source.State(), false);
    gray.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_FALSE(gray.State().corrections.globalToningOn);
    EXPECT_EQ(gray.State().colour.grayAB[2], 1000);
    EXPECT_FLOAT_EQ(gray.State().corrections.corrections.cast.Saturation, 0.5f);
}

// A plain picture stores the PDF profiles but answers false, as its preview does not depend on
// them. A page answers true and gets a preview with a higher generation.
TEST(RegionColour, PdfColourSpacesMakeAPagesPreviewThroughNewChainsAndOnlyStoreForOtherPictures)
{
    ColourHost host;
    Cv10Region::PdfColourSpaces settings;
    settings.rgb = Profile("rgb_printer.icm");
    settings.rgbIntent = 2;
    settings.proofer = Profile("rgb_curves_printer_qmdt.icm");
    settings.prooferIntent = 1;

    Cv10Region picture(host, Picture());
    EXPECT_FALSE(picture.SetPdfColorSpaces(settings));
    ASSERT_TRUE(picture.State().colour.pdfRgbProfile);
    // The settings give no CMYK profile, and a profile that is not given must leave the stored one
    // empty.
    EXPECT_FALSE(picture.State().colour.pdfCmykProfile);
    EXPECT_EQ(picture.State().colour.pdfIntents[0], 2);

    Cv10Region page(host, Picture(3));
    page.RefreshProfilesAndPrepare({.printer = Profile("cmyk_printer.icm")});
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    // Both counters are read after the first preparation has ended, so a later rise can come only
    // from the new settings.
    const std::uint64_t generation = page.Pictures().generation;
    const std::size_t builds = host.chains->builds();
    EXPECT_TRUE(page.SetPdfColorSpaces(settings));
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(page.State().colour.prooferProfile.path, settings.proofer.path);
    EXPECT_GT(page.Pictures().generation, generation);
    // The chains through the new proofer are built, not taken from those made through none.
    EXPECT_GT(host.chains->builds(), builds);
}

/// A converter that writes its arguments, one a line, counts its runs, and answers every run with a page of 4 by 4 RGB
/// pixels whose values count up from 1, and no spot colours.
struct PdfConverter {
    test::TempDir folder;

    PdfConverter()
    {
        // The header is written in big-endian order whatever the machine. The values have to stay
        // in this order and width, since the bytes carry no names.
        ByteWriter words(std::endian::big);
        words.i32(4).i32(4).i32(3).i32(1).i32(0).u32(0).i32(0).i32(0).i32(4).i32(4).f32(1).f32(1);
        std::string stream(reinterpret_cast<const char*>(words.data().data()), words.data().size());
        // 48 bytes are 4 rows of 4 pixels with 3 channels. The pixel at row r and column c starts
        // at 12r + 3c + 1, so the last pixel of the first row is 10, 11, 12. This lets a test see
        // from the values alone how the page was turned.
        for (int value = 1; value <= 48; ++value)
            stream.push_back(static_cast<char>(value));
        // No spot colours.
        stream.append(4, '\0');
        const std::filesystem::path reply = folder.write("reply.bin", stream);
        // The runs file is appended to, so it counts over the converter's whole life, while the
        // arguments file is overwritten and holds the latest run only. The reply goes to standard
        // output. The paths stand in single quotes in the script, so a temporary folder with a
        // quote in its name would break it.
        const std::filesystem::path program = folder.write(
            "filters/pdfraster", "#!/bin/sh\necho run >> '" + (folder / "runs").string() +
                                     "'\nfor a; do echo \"$a\"; done > '" + (folder / "arguments").string() +
                                     "'\nexec cat '" + reply.string() + "'\n");
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // Gives an empty list when the converter has not run, as the file does not exist yet. Skipping
    // empty parts drops the piece after the final newline, so the last entry is the last real
    // argument; an empty argument would be dropped as well.
    QStringList Arguments() const
    {
        QFile file(QString::fromStdString((folder / "arguments").string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

    // Each run adds one line, so the newlines are the runs; a missing file means none.
    qsizetype Runs() const
    {
        QFile file(QString::fromStdString((folder / "runs").string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    }
};

// Adds a converter folder and default colours to the host, and counts how often each region asks
// for the properties palette to be refreshed.
class PdfHost : public ColourHost {
public:
    explicit PdfHost(std::filesystem::path filters) : filters_(std::move(filters)) {}
    std::filesystem::path FiltersFolder() const override { return filters_; }
    RegionColourDefaults ColourDefaults() const override { return defaults; }
    void Refresh(Cv10Region& region, RegionChanges changes) override
    {
        // Other changes are ignored, so the count is not raised by ordinary redraws.
        if (changes & RegionChange::PropertiesPalette)
            ++palettes[&region];
    }

    // Keyed by the region's address. Reading a region that was not counted inserts 0, which is
    // what a test expecting no refresh compares with.
    std::map<const Cv10Region*, int> palettes;
    RegionColourDefaults defaults;

private:
    std::filesystem::path filters_;
};

/// The value after `option`, or nothing when it is not given.
QString OptionValue(const QStringList& arguments, const QString& option)
{
    // An option standing last has no value after it, so it gives an empty string, just as a
    // missing one does. Tests that need to tell these apart use contains instead.
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

TEST(RegionColour, APdfPageIsRenderedAnewInItsColoursAsThePrintRendersIt)
{
    PdfConverter converter;
    PdfHost host(converter.folder / "filters");
    Cv10Region::PdfColourSpaces settings;
    settings.rgb = Profile("rgb_printer.icm");
    settings.rgbIntent = 2;
    settings.proofer = Profile("rgb_curves_printer_qmdt.icm");
    settings.prooferIntent = 1;
    settings.embeddedIntent = 3;

    Cv10Region page(host, Picture(3));
    page.RefreshProfilesAndPrepare({.printer = Profile("cmyk_printer.icm")});
    // Turned before the render, so that the converter's upright pixels have to be turned to match
    // the region.
    page.RotateQuarter(true);
    ASSERT_TRUE(page.SetPdfColorSpaces(settings));
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    const QStringList arguments = converter.Arguments();
    EXPECT_EQ(OptionValue(arguments, "-brp"), QString::fromStdString(settings.rgb.path));
    EXPECT_EQ(OptionValue(arguments, "-bri"), "2");
    EXPECT_EQ(OptionValue(arguments, "-pp"), QString::fromStdString(settings.proofer.path));
    EXPECT_EQ(OptionValue(arguments, "-pi"), "1");
    // The page then carries the proofer's profile, and its print leaves the output intent aside.
    EXPECT_EQ(OptionValue(arguments, "-ep"), "Ignore");
    EXPECT_FALSE(arguments.contains("-ei"));
    // With a shadow point the engine's own chain takes the page to the printer, and so does the preview's.
    EXPECT_FALSE(arguments.contains("-op"));
    EXPECT_EQ(arguments.value(arguments.size() - 1), "/pictures/brochure.pdf");

    // The new pixels stand turned as the region is: the page's last column is the first row.
    const CImageDescription& pixels = page.State().source.description;
    ASSERT_EQ(pixels.previewColumns, 4);
    ASSERT_EQ(pixels.previewRows, 4);
    // The page's rows end in 10, 11, 12 and then 22, 23, 24. These top two pixels of the last
    // column come first in the turned page, which is a quarter turn to the left.
    EXPECT_EQ(pixels.previewPixels.left(6), QByteArray("\x0a\x0b\x0c\x16\x17\x18", 6));
    EXPECT_EQ(page.Pictures().preview.size(), QSize(4, 4));

    // Clearing the proofer and setting the shadow point to 0 together bring the output profile and
    // the embedded intent into the arguments. The checks read the latest run, so they have to
    // follow the wait.
    settings.proofer = {};
    page.SetPdfColorSpaces(settings);
    page.SetShadowPoint(0);
    page.RestartPdfRender();
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    const QStringList without_proofer = converter.Arguments();
    EXPECT_EQ(OptionValue(without_proofer, "-op"), QString::fromStdString(page.State().colour.outputProfile.path));
    EXPECT_FALSE(without_proofer.contains("-pp"));
    EXPECT_EQ(OptionValue(without_proofer, "-ep"), "Apply");
    EXPECT_EQ(OptionValue(without_proofer, "-ei"), "3");

    // Only the page the user works on shows its new pixels' profile in the palettes.
    Cv10Region active(host, Picture(3));
    host.SetActiveRegion(&active);
    // Cleared after the earlier renders, so that the counts below cover just the two restarts.
    host.palettes.clear();
    page.RestartPdfRender();
    active.RestartPdfRender();
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    active.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(host.palettes[&page], 0);
    EXPECT_EQ(host.palettes[&active], 1);
}

// Follows the run count through a chain of settings. A page is rendered again when the converter's
// colour arguments would differ from those stored with its pixels, so each expected count builds
// on the steps before it; inserting a step shifts the later numbers.
TEST(RegionColour, APdfPageIsRenderedAgainOnlyInColoursOtherThanThoseItsPixelsStandIn)
{
    PdfConverter converter;
    PdfHost host(converter.folder / "filters");
    const Cv10Region::PrinterColour printer{.printer = Profile("cmyk_printer.icm")};
    Cv10Region first(host, Picture(3));
    // With a shadow point of the region's own the engine's chain takes the page to the printer.
    first.RefreshProfilesAndPrepare(printer);
    first.Tasks().Wait(RegionTasks::Slot::Preparation);
    ASSERT_EQ(converter.Runs(), 1);
    const QStringList rendered = first.State().source.description.pdfColourArguments;
    EXPECT_FALSE(rendered.isEmpty());
    EXPECT_FALSE(rendered.contains("-op"));

    // A page placed in the colours the opening thread rendered it in is previewed without a run.
    CImageDescription opened = Picture(3);
    opened.pdfColourArguments = rendered;
    Cv10Region placed(host, opened);
    placed.RefreshProfilesAndPrepare(printer);
    placed.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(converter.Runs(), 1);
    // The size shows that the picture's own pixels are still in use; a render would have left 4 by
    // 4.
    EXPECT_EQ(placed.Pictures().preview.size(), QSize(40, 30));

    // A new PDF profile renders it once, and taking the same colours again does not.
    Cv10Region::PdfColourSpaces settings;
    settings.rgb = Profile("rgb_printer.icm");
    settings.embeddedIntent = 3;
    ASSERT_TRUE(placed.SetPdfColorSpaces(settings));
    placed.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(converter.Runs(), 2);
    EXPECT_EQ(placed.Pictures().preview.size(), QSize(4, 4));
    placed.RefreshProfilesAndPrepare(printer);
    placed.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(converter.Runs(), 2);

    // Nor does another printer profile, while the engine's chain takes the page there.
    const CProfileInfo other = Profile("rgb_printer.icm");
    // The printer profile is not among the converter's arguments while the shadow point is above
    // 0, so the arguments stay equal and no run follows.
    placed.RefreshProfilesAndPrepare({.printer = other});
    placed.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(converter.Runs(), 2);

    // Without a shadow point the converter takes the page to the printer itself; between one shadow point and another
    // only the preview changes.
    const struct {
        std::uint16_t shadowPoint;
        int runs;
        bool toPrinter;
    } steps[] = {{0, 3, true}, {0, 3, true}, {30, 4, false}, {60, 4, false}, {0, 5, true}};
    // Starting from 2 runs, shadow point 0 adds the output profile and makes a third. Repeating 0
    // changes nothing, 30 drops the profile for a fourth, 60 leaves the arguments as they were,
    // and returning to 0 makes a fifth.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shadowPoint);
        placed.SetShadowPoint(step.shadowPoint);
        placed.Tasks().Wait(RegionTasks::Slot::Preparation);
        EXPECT_EQ(placed.State().colour.monitorBlkPt, step.shadowPoint);
        EXPECT_EQ(converter.Runs(), step.runs);
        const QStringList colours = placed.State().source.description.pdfColourArguments;
        EXPECT_EQ(OptionValue(colours, "-op"), step.toPrinter ? QString::fromStdString(other.path) : QString());
    }

    // Then another printer profile renders it, as the converter takes the page to that.
    placed.RefreshProfilesAndPrepare(printer);
    placed.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(converter.Runs(), 6);
    EXPECT_EQ(OptionValue(placed.State().source.description.pdfColourArguments, "-op"),
              QString::fromStdString(printer.printer.path));
}

// The arguments made for opening a page must equal those a newly placed region works out from the
// same defaults; any difference would cost a second render on placing.
TEST(RegionColour, APdfPageOpenedInTheColoursOfANewRegionIsNotRenderedAgainWhenPlaced)
{
    PdfConverter converter;
    PdfHost host(converter.folder / "filters");
    host.defaults.pdfRgb = Profile("rgb_printer.icm");
    host.defaults.pdfCmyk = Profile("cmyk_printer.icm");
    host.defaults.rgbIntent = 2;
    host.defaults.cmykIntent = 1;
    host.defaults.pdfOutputIntentAction = 1;
    for (const bool proofed : {false, true}) {
        SCOPED_TRACE(proofed ? "with a proofer" : "without a proofer");
        host.defaults.proofer = proofed ? Profile("rgb_curves_printer_qmdt.icm") : CProfileInfo();
        host.defaults.prooferIntent = 3;
        CPDFRasterRequest opening("/pictures/brochure.pdf", 0, {.filters_folder = converter.folder / "filters"},
                                  Cv10Region::NewPdfPageColours(host.defaults));
        opening.SetPreviewMode(true);
        // This only builds the command line and starts nothing, which is why the run count can
        // still be 0 at the end.
        const ConverterCall call = opening.MakeCommandLine();
        CImageDescription opened = Picture(3);
        for (const std::string& argument : PdfColourArguments(call))
            opened.pdfColourArguments << QString::fromStdString(argument);
        // Checking for real values here makes sure that the stored arguments are not empty, so the
        // missing run below means that they matched.
        EXPECT_EQ(OptionValue(opened.pdfColourArguments, "-brp"), QString::fromStdString(host.defaults.pdfRgb.path));
        EXPECT_EQ(OptionValue(opened.pdfColourArguments, "-ep"), proofed ? "Ignore" : "Apply");

        Cv10Region placed(host, opened);
        // The printer brings a proofer that differs from the default one in both passes. No run
        // may follow, so the page has to keep the proofer setting it got from the defaults.
        placed.RefreshProfilesAndPrepare(
            {.printer = Profile("cmyk_printer.icm"), .proofer = Profile("rgb_printer.icm")});
        placed.Tasks().Wait(RegionTasks::Slot::Preparation);
        EXPECT_EQ(converter.Runs(), 0);
        EXPECT_EQ(placed.Pictures().preview.size(), QSize(40, 30));
    }
}

TEST(RegionColour, APdfPageThatCannotBeRenderedKeepsItsPixelsAndOtherPicturesAreNotRendered)
{
    PdfConverter converter;
    // No converter is written to this folder, so the render starts and then fails. The true result
    // of RestartPdfRender therefore means only that a render was begun.
    PdfHost host(converter.folder / "nowhere");
    Cv10Region page(host, Picture(3));
    const QByteArray before = page.State().source.description.previewPixels;
    EXPECT_TRUE(page.RestartPdfRender());
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(page.State().source.description.previewPixels, before);
    EXPECT_EQ(page.Pictures().preview.size(), QSize(40, 30));

    // This host can reach the working converter, so an empty argument list shows that the picture
    // was refused and not that the program was missing.
    PdfHost rendering(converter.folder / "filters");
    Cv10Region picture(rendering, Picture());
    EXPECT_FALSE(picture.RestartPdfRender());
    picture.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_TRUE(converter.Arguments().isEmpty());
}

// The page gets its own proofer before the printer's profiles arrive and must keep it, while still
// taking the printer's output profile. The plain picture has none of its own and takes the
// printer's proofer and intent.
TEST(RegionColour, APdfPageKeepsItsOwnProoferWhenThePrintersProfilesAreTakenAgain)
{
    ColourHost host;
    const Cv10Region::PrinterColour printer{
        .printer = Profile("cmyk_printer.icm"), .proofer = Profile("rgb_printer.icm"), .prooferIntent = 3};
    Cv10Region page(host, Picture(3));
    Cv10Region::PdfColourSpaces own;
    own.proofer = Profile("rgb_curves_printer_qmdt.icm");
    page.SetPdfColorSpaces(own);
    page.RefreshProfilesAndPrepare(printer);
    Cv10Region picture(host, Picture());
    picture.RefreshProfilesAndPrepare(printer);
    page.Tasks().Wait(RegionTasks::Slot::Preparation);
    picture.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(page.State().colour.prooferProfile.path, own.proofer.path);
    EXPECT_EQ(page.State().colour.outputProfile.path, printer.printer.path);
    EXPECT_EQ(picture.State().colour.prooferProfile.path, printer.proofer.path);
    EXPECT_EQ(picture.State().colour.prooferIntent, 3);
}

TEST(RegionColour, AGrayPictureWithoutAPrinterProfileShowsNeutralThroughTheDefaultPrinter)
{
    ColourHost host;
    CImageDescription gray = Picture();
    gray.channels = 1;
    // One channel needs 40 * 30 = 1200 bytes in place of 3600. The loop fills them with a ramp
    // from 0 to 255 that repeats, so every gray level is tested at least four times.
    gray.previewPixels.truncate(40 * 30);
    for (int i = 0; i < gray.previewPixels.size(); ++i)
        gray.previewPixels[i] = static_cast<char>(i % 256);
    Cv10Region region(host, gray);
    region.PreparePreview();
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    const QImage& shown = region.Pictures().preview;
    ASSERT_EQ(shown.size(), QSize(40, 30));
    int tinted = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // A difference of up to 2 between neighbouring channels passes as rounding. Counting
            // the tinted pixels gives one failure with a total, not one for each pixel.
            tinted += std::abs(qRed(pixel) - qGreen(pixel)) > 2 || std::abs(qGreen(pixel) - qBlue(pixel)) > 2;
        }
    EXPECT_EQ(tinted, 0);
}

TEST(RegionColour, RemovingABackgroundWhileItsPictureIsMadeLeavesNoneShown)
{
    ColourHost host;
    Cv10Region region(host, Picture());
    CImageDescription paper = Picture();
    // The large background, 1,440,000 bytes, gives its preparation enough work to be probably
    // still under way when the background is removed.
    paper.previewColumns = paper.pixelColumns = 800;
    paper.previewRows = paper.pixelRows = 600;
    paper.previewPixels.fill('\x30', 800 * 600 * 3);
    region.SetBackgroundImage({.path = "/pictures/paper.tif"}, paper);
    region.RemoveBackground();
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    // Delivers results still queued for this thread, so that a late background picture would be
    // seen by the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(region.State().flags.has(RegionFlag::Background));
    EXPECT_TRUE(region.Pictures().background.isNull());
}

} // namespace
} // namespace ov::app
