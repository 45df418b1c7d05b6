/*
 * Checks the data a region hands on: the high-resolution request for a PDF page, its profile and
 * opacity values, corrected sample rows, and the PDFs for text, shapes and annotations. For PDF
 * pages a shell script takes the converter's place and replies with a header made here, so each
 * test decides what size the region learns. The row tests send known 16-bit samples through the
 * curves and the cast. Page sizes are measured with the pdfinfo program. After changing
 * corrections, opacity or profiles, the tests wait for the Preparation slot before they read
 * results.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "corrections/core/hires_data_record.h"
#include "formats/byte_io.h"
#include "formats/converter_stream.h"
#include "import/core/pdf_raster_request.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>

namespace ov::app {
namespace {

// The arguments serve simply as the picture's pixel width and height, at 100 pixels to the inch,
// so the defaults give a page of 2 by 1 inches. Six bytes a pixel are three channels of two bytes.
// In Qt, resize leaves new bytes unset, so a check must not depend on the preview's colours.
CImageDescription PdfPage(int rotation_columns = 200, int rotation_rows = 100)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = "/pictures/brochure.pdf";
    description.sourceKind = 3;
    description.pageNumber = 2;
    description.widthInches = rotation_columns / 100.0;
    description.heightInches = rotation_rows / 100.0;
    description.pixelColumns = description.previewColumns = rotation_columns;
    description.pixelRows = description.previewRows = rotation_rows;
    description.channels = 3;
    description.bytesPerSample = 2;
    description.previewPixels.resize(rotation_columns * rotation_rows * 6);
    return description;
}

/// The header's 48 bytes, as the converter writes them.
std::string HeaderBytes(std::int32_t rows, std::int32_t columns)
{
    // Twelve big-endian fields of four bytes each. Rows come before columns, in the first two
    // fields and again in the ninth and tenth, so the values 480, 640 mean a picture 640 wide.
    ByteWriter words(std::endian::big);
    words.i32(rows).i32(columns).i32(3).i32(2).i32(0).u32(0).i32(0).i32(0).i32(rows).i32(columns).f32(0).f32(0);
    // The length is passed along because the header contains zero bytes, and a plain C string
    // would end at the first of them.
    return {reinterpret_cast<const char*>(words.data().data()), words.data().size()};
}

struct Fixture {
    test::TempDir folder;
    testing::CanvasRegionHost host;
    // Members are built in the order they are declared, and this path is made from folder, so
    // folder has to stay above it.
    PdfRasterSettings settings{.filters_folder = folder / "filters"};

    /// A converter that answers every run with `answer`.
    void Converter(const std::string& answer)
    {
        const std::filesystem::path reply = folder.write("reply.bin", answer);
        // The script ignores its arguments and prints the stored reply byte for byte. It needs the
        // execute permission set below before it can be run as a program.
        const std::filesystem::path program =
            folder.write("filters/pdfraster", "#!/bin/sh\nexec cat '" + reply.string() + "'\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
};

TEST(RegionImageData, APdfPagesRequestTakesItsSizeFromTheConvertersHeaderTurnedWithTheRegion)
{
    struct Case {
        int quarter_turns;
        int width;
        int height;
    };
    // The header says 640 by 480 while the page's description says 200 by 100, so the expected
    // numbers can only come from the converter. An odd count of quarter turns swaps width and
    // height, and the count itself is passed on as the rotation.
    for (const Case c : {Case{0, 640, 480}, Case{1, 480, 640}, Case{2, 640, 480}, Case{3, 480, 640}}) {
        SCOPED_TRACE(c.quarter_turns);
        Fixture fixture;
        fixture.Converter(HeaderBytes(480, 640));
        Cv10Region region(fixture.host, PdfPage());
        for (int turn = 0; turn < c.quarter_turns; ++turn)
            region.RotateQuarter(true);
        HiResDataRecord request;
        ASSERT_TRUE(region.ReadHiResPdfRaster(request, fixture.settings));
        EXPECT_EQ(request.path, "/pictures/brochure.pdf");
        EXPECT_EQ(request.kind, 3);
        EXPECT_EQ(request.width, c.width);
        EXPECT_EQ(request.height, c.height);
        EXPECT_EQ(request.channels, 3);
        EXPECT_EQ(request.bytesPerSample, 2);
        EXPECT_EQ(request.rotation, c.quarter_turns);
        EXPECT_EQ(request.page, 2);
    }
}

TEST(RegionImageData, AFailureHeaderAShortOneOrNoConverterLeaveTheRequestUnfilled)
{
    // The first reply has its full length but -1 for both sizes. The second stops after 20 of 48
    // bytes; these already include 480 and 640, yet the reply is refused as a whole and the
    // request keeps its initial values.
    for (const std::string& answer : {HeaderBytes(-1, -1), HeaderBytes(480, 640).substr(0, 20)}) {
        Fixture fixture;
        fixture.Converter(answer);
        Cv10Region region(fixture.host, PdfPage());
        HiResDataRecord request;
        EXPECT_FALSE(region.ReadHiResPdfRaster(request, fixture.settings));
        EXPECT_TRUE(request.path.empty());
        EXPECT_EQ(request.width, 0);
    }
    // Converter is not called on this fixture, so its filters folder has no program to run.
    Fixture without;
    Cv10Region region(without.host, PdfPage());
    HiResDataRecord request;
    EXPECT_FALSE(region.ReadHiResPdfRaster(request, without.settings));
    EXPECT_EQ(request.width, 0);
}

TEST(RegionImageData, TheProfileAccessorsTellWhatThePalettesShow)
{
    testing::CanvasRegionHost host;
    CImageDescription picture = PdfPage();
    picture.sourceKind = 1;
    picture.embeddedProfile = QByteArray("own profile");
    Cv10Region region(host, picture);
    // The second result comes back through this argument, so it starts at a value other than the
    // one expected.
    std::int32_t model = 0;
    EXPECT_EQ(region.GetAssignedProfile(model), "None");
    EXPECT_EQ(model, 3);
    EXPECT_EQ(region.SourceProfileData(), QByteArray("own profile"));
    EXPECT_EQ(region.BackgroundType(), 4);
    EXPECT_EQ(region.PdfProfilePath(Cv10Region::PdfSpace::Cmyk), QString());
    region.SetOpacity(90);
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(region.Opacity(), 90);

    CProfileInfo assigned;
    assigned.valid = true;
    assigned.description = "Boat RGB";
    assigned.path = "/profiles/boat.icc";
    region.SetAssignedProfile(assigned);
    Cv10Region::PdfColourSpaces spaces;
    spaces.gray = assigned;
    region.SetPdfColorSpaces(spaces);
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(region.GetAssignedProfile(model), "Boat RGB");
    EXPECT_EQ(region.PdfProfilePath(Cv10Region::PdfSpace::Gray), "/profiles/boat.icc");
    EXPECT_EQ(region.PdfProfileDescription(Cv10Region::PdfSpace::Gray), "Boat RGB");

    // Text is drawn in sRGB, whose profile begins with its length.
    CTextSettings text;
    text.text = "Harbour";
    text.size = QSizeF(1, 0.5);
    text.alpha = 128;
    // Built on the same picture, which has an embedded profile; for a text region the sRGB profile
    // is returned in place of those bytes.
    Cv10Region label(host, picture, text);
    const QByteArray srgb = label.SourceProfileData();
    ASSERT_GE(srgb.size(), 4);
    // The size is a big-endian 32-bit number, and bytes 2 and 3 are its low half: 12 x 256 + 72 =
    // 3144. The casts keep a byte above 127 from turning negative where char is signed.
    EXPECT_EQ(static_cast<std::uint8_t>(srgb[2]) << 8 | static_cast<std::uint8_t>(srgb[3]), 3144);
    EXPECT_EQ(label.Opacity(), 128);
    label.Tasks().Stop();
}

TEST(RegionImageData, TheRowOperationsApplyTheRegionsCurvesAndCast)
{
    testing::CanvasRegionHost host;
    CImageDescription picture = PdfPage();
    picture.sourceKind = 1;
    Cv10Region region(host, picture);
    imaging::CCorrectionParams set;
    // Half the ink everywhere, and blue gains ink in every hue.
    set.tone.curves[imaging::kGradCurve].knots = {{0, 0}, {1, 0.5f}};
    set.cast.ColorData[2].fill(0.1f);
    region.SetCorrections(set);
    region.Tasks().Wait(RegionTasks::Slot::Preparation);

    // Three RGB pixels: white, black and one with a hue for the cast to act on.
    const std::vector<std::uint16_t> in{65535, 65535, 65535, 0, 0, 0, 60000, 20000, 40000};
    std::vector<std::uint16_t> out(in.size());
    region.ApplyLuts16(out, in);
    // The curve works on ink, which is 65535 minus the sample. A sample of 20000 has 45535 of ink,
    // halved to 22767.5, so about 42767 comes out, while white has no ink and stays white. The
    // tolerance of 1 allows for rounding.
    for (std::size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR(out[i], 65535 - (65535 - in[i]) / 2.0, 1) << i;

    std::vector<std::uint16_t> cast(in.size());
    // This call applies the curves as well as the cast, so its result is measured against out and
    // not against in.
    region.ApplyColorCast(cast, in);
    EXPECT_EQ(std::vector(cast.begin(), cast.begin() + 6), std::vector(out.begin(), out.begin() + 6))
        << "grays take no cast";
    EXPECT_EQ(cast[6], out[6]);
    EXPECT_EQ(cast[7], out[7]);
    EXPECT_LT(cast[8], out[8] - 500) << "more blue ink is less blue";

    // In place on the picture's samples, without the curves; black stays in CMYK, gray takes nothing.
    std::vector<std::uint16_t> row = in;
    region.ApplyColorCastRow(row);
    EXPECT_EQ(std::vector(row.begin(), row.begin() + 8), std::vector(in.begin(), in.begin() + 8));
    EXPECT_LT(row[8], in[8] - 500);
    picture.channels = 4;
    Cv10Region cmyk(host, picture);
    cmyk.SetCorrections(set);
    cmyk.Tasks().Wait(RegionTasks::Slot::Preparation);
    // CMYK samples count ink directly, so the cast that lowers the blue sample in RGB raises the
    // third sample here.
    std::vector<std::uint16_t> inks{20000, 1000, 5000, 30000};
    cmyk.ApplyColorCastRow(inks);
    EXPECT_GT(inks[2], 5000) << "yellow gains ink";
    EXPECT_EQ(inks[3], 30000);
    picture.channels = 1;
    Cv10Region gray(host, picture);
    gray.SetCorrections(set);
    gray.Tasks().Wait(RegionTasks::Slot::Preparation);
    std::vector<std::uint16_t> grays{100, 40000, 65535};
    gray.ApplyColorCastRow(grays);
    EXPECT_EQ(grays, (std::vector<std::uint16_t>{100, 40000, 65535}));
    for (Cv10Region* each : {&region, &cmyk, &gray})
        each->Tasks().Stop();
}

/// The document's page size in points, as pdfinfo reads it.
QSizeF PageSize(const test::TempDir& folder, const QByteArray& pdf)
{
    const std::filesystem::path file = folder.write("page.pdf", pdf.toStdString());
    QProcess process;
    process.start("pdfinfo", {QString::fromStdString(file.string())});
    process.waitForFinished();
    const QRegularExpressionMatch match = QRegularExpression(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    // If the program fails or prints no such line, the result is a default QSizeF, which is -1 by
    // -1 and so fails the caller's comparison.
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

TEST(RegionImageData, TheJobsPicturesAreTheTextAtItsSizeTheShapeAsItIsAndTheAnnotationOfAFreeRegion)
{
    // A missing tool fails the test instead of skipping it, so a run that measured no page cannot
    // look like a pass.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        FAIL() << "pdfinfo is not installed (scripts/bootstrap tests installs it)";
    test::TempDir folder;
    testing::CanvasRegionHost host;
    CImageDescription picture = PdfPage();
    picture.sourceKind = 1;
    const QByteArray label = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="20" viewBox="0 0 100 20">)"
                             R"(<rect width="100" height="20" fill="red"/></svg>)";
    Cv10Region region(host, picture);
    EXPECT_TRUE(region.OverlayPdf().isEmpty());
    EXPECT_TRUE(region.AnnotationPdf({}).isEmpty());
    const QByteArray annotation = region.AnnotationPdf(label);
    EXPECT_TRUE(annotation.startsWith("%PDF"));
    EXPECT_EQ(PageSize(folder, annotation), QSizeF(100, 20)) << "the drawing's size";
    Cv10Region enclosing(host, picture);
    region.SetEnclosingBoundary(&enclosing);
    EXPECT_TRUE(region.AnnotationPdf(label).isEmpty()) << "the boundary draws it";
    // Enclosing is declared after region and therefore destroyed first. Taking the boundary away
    // here keeps region from holding a pointer to an object that is gone.
    region.SetEnclosingBoundary(nullptr);
    enclosing.Tasks().Stop();
    // Only the start of a PDF, which is enough here: the drawn picture has to come back byte for
    // byte.
    region.SetDrawnPicture("%PDF-1.4 own");
    EXPECT_EQ(region.OverlayPdf(), QByteArray("%PDF-1.4 own"));

    CTextSettings text;
    text.text = "Harbour";
    text.size = QSizeF(2, 0.5);
    Cv10Region words(host, picture, text);
    const QByteArray overlay = words.OverlayPdf();
    EXPECT_TRUE(overlay.startsWith("%PDF"));
    // There are 72 points to the inch, rounded to whole points. This check takes its expected size
    // from the region itself; the fixed 144 below, from 2 x 72, ties the page to the size that was
    // asked for.
    EXPECT_EQ(PageSize(folder, overlay),
              QSizeF(std::lround(words.CroppedWidth() * 72), std::lround(words.CroppedHeight() * 72)))
        << "the text region's size";
    EXPECT_EQ(PageSize(folder, overlay).width(), 144);
    region.Tasks().Stop();
    words.Tasks().Stop();
}

} // namespace
} // namespace ov::app
