/*
 * Checks that tiles made for the correction views hold the same pixels as a region's preview, or
 * as a preview built step by step from colour chains. The fixture gives one set of random bytes to
 * a region and to an in-memory record. Tiles are planned from the region's state and cut from the
 * record, while the expected words mostly come from the region's preview image. The region has to
 * finish its preparation before that preview is read.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "corrections/model/view_colours.h"
#include "layout/model/region/cv10_region.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <random>

namespace ov::app {
namespace {

using imaging::ColourSpace;
using imaging::Profile;

std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

// The members are public because the tests hand the same cache and monitor profile to the tile
// planning that the region gets through the overrides. Both sides therefore work from one set of
// colour inputs.
class ColourHost : public testing::CanvasRegionHost {
public:
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override { return chains; }
    std::optional<Profile> MonitorProfile() const override { return monitor; }

    std::shared_ptr<jobcolour::ChainCache> chains = std::make_shared<jobcolour::ChainCache>();
    std::optional<Profile> monitor = Profile::from_file(TestProfile("rgb_printer.icm"));
};

constexpr int kWidth = 64;
constexpr int kHeight = 48;

/// A picture whose preview is its full resolution, so that a view's tiles and the region's preview see one picture.
struct Fixture {
    ColourHost host;
    CImageDescription picture;
    HiResDataRecord full;
    // Declared after the host and the picture it is built from, so it is destroyed before them.
    std::unique_ptr<Cv10Region> region;

    Fixture()
    {
        picture.valid = 1;
        picture.filePath = "/pictures/boat.tif";
        // One hundred pixels to the inch: 64 by 48 pixels make 0.64 by 0.48 inches.
        picture.widthInches = kWidth / 100.0;
        picture.heightInches = kHeight / 100.0;
        picture.pixelColumns = picture.previewColumns = kWidth;
        picture.pixelRows = picture.previewRows = kHeight;
        picture.channels = 3;
        picture.bytesPerSample = 1;
        picture.previewPixels.resize(kWidth * kHeight * 3);
        // The fixed seed gives the same 64 * 48 * 3 = 9216 bytes on every run, and the cast keeps
        // the low byte of each number.
        std::mt19937 random(7);
        for (char& byte : picture.previewPixels)
            byte = static_cast<char>(random());

        full.width = kWidth;
        full.height = kHeight;
        full.channels = 3;
        full.bytesPerSample = 1;
        full.HoldInMemory();
        full.Write(0, ByteView(reinterpret_cast<const std::uint8_t*>(picture.previewPixels.constData()),
                               picture.previewPixels.size()));

        region = std::make_unique<Cv10Region>(host, picture);
        region->SetAssignedProfile({});
        region->SetRenderingIntent(0);
        CProfileInfo printer;
        printer.valid = true;
        printer.path = TestProfile("cmyk_printer.icm").string();
        printer.fileName = "cmyk_printer.icm";
        region->RefreshProfilesAndPrepare({.printer = printer});
        imaging::CCorrectionParams set;
        // Curve, cast, saturation and sharpening are all set away from neutral, so that the after
        // view and the source view cannot agree by accident; the curve, for example, takes 0.4 to
        // 0.55.
        set.tone.curves[imaging::kGradCurve].knots = {{0, 0.1f}, {0.4f, 0.55f}, {1, 0.9f}};
        set.cast.ColorData[1][imaging::kGreenSlot] = -0.3f;
        set.cast.Saturation = 1.4f;
        region->SetCorrections(set);
        region->SetSharpening(true, 5, 2);
        // The preview is read from the region directly after construction, so the preparation with
        // these corrections has to be complete here.
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
    }

    std::vector<std::uint32_t> Tile(const ViewSettings& settings, imaging::Area area)
    {
        QStringList messages;
        const ViewColours colours = PlanViewColours(region->State(), settings, 1, host.chains, host.monitor, messages);
        // A message from the planning fails the test but does not stop it: ASSERT_TRUE needs a
        // function that returns void, and this one returns the pixels.
        EXPECT_TRUE(messages.empty());
        return *MakeViewTile(full, colours, area)->pixels;
    }
};

// Copies an area out of the image row by row, in the order of a tile's pixels. The ends are
// exclusive, and a pixel is read as one 32-bit word, so the image must have a 32-bit format.
std::vector<std::uint32_t> Part(const QImage& image, imaging::Area area)
{
    std::vector<std::uint32_t> words;
    for (int y = area.rows.begin; y < area.rows.end; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        words.insert(words.end(), line + area.columns.begin, line + area.columns.end);
    }
    return words;
}

TEST(ViewColours, TheAfterViewShowsWhatTheRegionsPreviewShows)
{
    Fixture fixture;
    const QImage& preview = fixture.region->Pictures().preview;
    ASSERT_EQ(preview.format(), QImage::Format_ARGB32_Premultiplied);
    // 32 by 32 pixels that start at column 9 and row 5, so a tile that ignored its offset would
    // not match.
    const imaging::Area area{{9, 41}, {5, 37}};
    EXPECT_EQ(fixture.Tile(AfterViewSettings(fixture.region->State()), area), Part(preview, area));
}

TEST(ViewColours, TheSourceViewShowsThePictureUncorrectedThroughTheSamePrinter)
{
    Fixture fixture;
    const imaging::Area area{{0, kWidth}, {0, kHeight}};
    const std::vector<std::uint32_t> source = fixture.Tile(SourceViewSettings(fixture.region->State()), area);
    // Without this check the comparison below would also pass if the corrections had no effect at
    // all.
    EXPECT_NE(source, Part(fixture.region->Pictures().preview, area));

    // The same picture on a region that has no corrections.
    fixture.region->SetCorrections({});
    fixture.region->SetSharpening(false, 3, 1);
    // The setters change what the preview must show, so it is read again after this second wait;
    // the source tile was made before the change.
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(source, Part(fixture.region->Pictures().preview, area));
}

TEST(ViewColours, WithoutThePrinterProfileThePictureGoesStraightToTheMonitor)
{
    Fixture fixture;
    ViewSettings settings = SourceViewSettings(fixture.region->State());
    settings.includePrinterProfile = false;
    const imaging::Area area{{0, kWidth}, {0, kHeight}};
    const std::vector<std::uint32_t> direct = fixture.Tile(settings, area);

    // The monitor as the printer: sRGB, the picture's standard profile, into the monitor's values and back out.
    jobcolour::ChainCache cache;
    // The same settings go into the printer chain and the monitor chain below, so that the way
    // into the monitor's values and the way back out match.
    const imaging::ChainSettings monitor_as_printer{
        .printer = *fixture.host.monitor, .printer_intent = icPerceptual, .shadow_point = 50};
    jobcolour::PreviewRequest request;
    request.source = {
        {kWidth, kHeight, 3, 1},
        std::make_shared<Bytes>(fixture.picture.previewPixels.begin(), fixture.picture.previewPixels.end())};
    request.plan.chain =
        cache.printer_chain({{ColourSpace::Rgb, Profile::standard(ColourSpace::Rgb), true}, monitor_as_printer});
    request.plan.picture.widened = true;
    request.monitor = cache.monitor_chain({*fixture.host.monitor, monitor_as_printer});
    EXPECT_EQ(direct, *jobcolour::BuildPreviewImage(request)->image.pixels);
    // Shows that the flag matters: with the printer left in, the tile comes out different.
    EXPECT_NE(direct, fixture.Tile(SourceViewSettings(fixture.region->State()), area));
}

} // namespace
} // namespace ov::app
