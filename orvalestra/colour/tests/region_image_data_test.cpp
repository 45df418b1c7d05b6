#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "corrections/core/hires_data_record.h"
#include "formats/byte_io.h"
#include "formats/converter_stream.h"
#include "import/core/pdf_raster_request.h"
#include "platform/files.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ov::app {
namespace {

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
    ByteWriter words(std::endian::big);
    words.i32(rows).i32(columns).i32(3).i32(2).i32(0).u32(0).i32(0).i32(0).i32(rows).i32(columns).f32(0).f32(0);
    return {reinterpret_cast<const char*>(words.data().data()), words.data().size()};
}

struct Fixture {
    test::TempDir folder;
    testing::CanvasRegionHost host;
    PdfRasterSettings settings{.filters_folder = folder / "filters"};

    /// A converter that answers every run with `answer`.
    void Converter(const std::string& answer)
    {
        const std::filesystem::path reply = folder.write("reply.bin", answer);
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
    for (const std::string& answer : {HeaderBytes(-1, -1), HeaderBytes(480, 640).substr(0, 20)}) {
        Fixture fixture;
        fixture.Converter(answer);
        Cv10Region region(fixture.host, PdfPage());
        HiResDataRecord request;
        EXPECT_FALSE(region.ReadHiResPdfRaster(request, fixture.settings));
        EXPECT_TRUE(request.path.empty());
        EXPECT_EQ(request.width, 0);
    }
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
    Cv10Region label(host, picture, text);
    const QByteArray srgb = label.SourceProfileData();
    ASSERT_GE(srgb.size(), 4);
    EXPECT_EQ(static_cast<std::uint8_t>(srgb[2]) << 8 | static_cast<std::uint8_t>(srgb[3]), 3144);
    EXPECT_EQ(label.Opacity(), 128);
    label.Tasks().Stop();
}

} // namespace
} // namespace ov::app
