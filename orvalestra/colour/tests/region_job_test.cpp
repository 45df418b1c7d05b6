/*
 * Checks that a region can be rebuilt from its entry in a saved job. An entry is filled from a
 * region's state or by hand, turned into the job's text and parsed again, then applied to a new
 * region, so a value lost in the text fails here as well. The test picture stores each pixel's
 * index as its colour, and the tests read from the pixels where mirroring, turning and cropping
 * have moved them. The fixture owns the host that the regions are built on, so it has to outlive
 * them.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "colour/model/job_colour_record.h"
#include "imaging/orientation.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

std::filesystem::path TestProfile(const std::string& name)
{
    return test::build_dir() / "test_profiles" / name;
}

// A profile that cannot be read is reported as a test failure, so this is only for names that
// exist in the test folder.
CProfileInfo Profile(const std::string& name)
{
    CProfileInfo info;
    info.path = TestProfile(name).string();
    info.fileName = name;
    info.description = name;
    EXPECT_TRUE(info.ReadFromFile(info.path)) << name;
    info.valid = true;
    return info;
}

/// The catalogue as the rebuild sees it: the test profiles by file name.
std::optional<CProfileInfo> Lookup(const std::string& name)
{
    // The file is looked for first because Profile would report a test failure, whereas an unknown
    // name is an ordinary case here and gives an empty answer.
    if (!std::filesystem::exists(TestProfile(name)))
        return std::nullopt;
    return Profile(name);
}

/// Each pixel's three bytes are its index in the unturned picture.
CImageDescription Picture(int width, int height)
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = width / 100.0;
    description.heightInches = height / 100.0;
    description.pixelColumns = description.previewColumns = width;
    description.pixelRows = description.previewRows = height;
    description.channels = 3;
    description.bytesPerSample = 1;
    description.previewPixels.resize(width * height * 3);
    // The low byte goes first. The last pixel of a 40 by 30 picture has index 1199 = 4 x 256 + 175
    // and gets the bytes 175, 4, 0. One byte alone would repeat after 256 pixels.
    for (int i = 0; i < width * height; ++i) {
        description.previewPixels[i * 3] = static_cast<char>(i);
        description.previewPixels[i * 3 + 1] = static_cast<char>(i >> 8);
        description.previewPixels[i * 3 + 2] = static_cast<char>(i >> 16);
    }
    return description;
}

/// The entry as a saved job holds it: written as text and read back.
JobRegionRecord ThroughJobText(const JobRegionRecord& record)
{
    JobDescription job;
    job.regions.push_back(record);
    // The entry is found again by its number in the written text, not by its position.
    return parse_region(JobText(write_job(job)), record.number);
}

struct Fixture {
    testing::CanvasRegionHost host;
    CImageDescription picture = Picture(40, 30);

    std::unique_ptr<Cv10Region> Rebuilt(const JobRegionRecord& entry)
    {
        // The region is first made from the unturned picture and then takes the entry on top. The
        // wait lets preparation finish, so that callers can read the state and the preview at
        // once.
        auto region = std::make_unique<Cv10Region>(host, picture);
        region->ApplyJobRegion(ThroughJobText(entry), Lookup);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        return region;
    }
};

TEST(RegionJob, ARebuiltRegionKeepsItsColourCorrectionsMirrorOpacityTileModeAndProfiles)
{
    Fixture fixture;
    Cv10Region original(fixture.host, fixture.picture);
    original.SetAssignedProfile(Profile("rgb_printer.icm"));
    original.SetRenderingIntent(2);
    imaging::CCorrectionParams corrections;
    corrections.cast.Saturation = 1.25f;
    // Fractions such as 0.125, -0.25 and 0.375 are exact in binary and short in decimal, so the
    // tables and knots can be compared for equality after their trip through text.
    corrections.cast.ColorData[1][4] = 0.125f;
    corrections.cast.PastelData[2][0] = -0.25f;
    corrections.tone.curves[imaging::kGradCurve].knots = {{0, 0}, {0.25f, 0.375f}, {1, 1}};
    corrections.tone.curves[imaging::kBlueCurve].knots = {{0, 0.125f}, {1, 0.875f}};
    corrections.tone.Mode = imaging::CurveMode::Model;
    original.SetCorrections(corrections);
    original.SetSharpening(true, 5, 0.75f);
    original.SetGlobalToning({70, 3, -2, 72, -1, 4}, 40);
    original.Tasks().Wait(RegionTasks::Slot::Preparation);

    // A copy: the output and proofer profiles, monitor and contrast values set below go into the
    // record without changing the original region.
    RegionState state = original.State();
    state.colour.outputProfile = Profile("cmyk_printer.icm");
    state.colour.prooferProfile = Profile("rgb_curves_printer_qmdt.icm");
    state.colour.prooferIntent = 3;
    state.colour.monitorBlkPt = 80;
    state.colour.contrastOn = true;
    state.colour.contrast = 0.5f;
    JobRegionRecord entry;
    // Carries the colour settings, corrections and toning from the state into the entry.
    // Sharpening, mirroring, opacity and tiling are filled in by hand after it.
    ColourRecordOf(state, JobBlock::Image, {}, entry);
    entry.sharpening = JobSharpening{5, 0.75f};
    entry.flip = JobRegionRecord::kFlipLeftToRight;
    entry.opacity = 0.4f;
    entry.placement.tile_mode = 2;
    entry.placement.across.copies = 3;
    entry.placement.across.spacing = 0.25f;
    entry.placement.down.copies = 2;

    const auto rebuilt = fixture.Rebuilt(entry);
    const RegionState& got = rebuilt->State();
    EXPECT_EQ(got.colour.inputProfile.path, Profile("rgb_printer.icm").path);
    EXPECT_TRUE(got.colour.inputProfile.valid);
    EXPECT_EQ(got.colour.inputIntent, 2);
    EXPECT_EQ(got.colour.outputProfile.path, state.colour.outputProfile.path);
    EXPECT_EQ(got.colour.prooferProfile.path, state.colour.prooferProfile.path);
    EXPECT_EQ(got.colour.prooferIntent, 3);
    EXPECT_EQ(got.colour.monitorBlkPt, 80);
    EXPECT_TRUE(got.colour.contrastOn);
    EXPECT_FLOAT_EQ(got.colour.contrast, 0.5f);
    EXPECT_FALSE(got.colour.useEmbeddedProfile);

    const imaging::CCorrectionParams& back = got.corrections.corrections;
    EXPECT_FLOAT_EQ(back.cast.Saturation, 1.25f);
    EXPECT_EQ(back.cast.ColorData, corrections.cast.ColorData);
    EXPECT_EQ(back.cast.PastelData, corrections.cast.PastelData);
    for (int curve = 0; curve < imaging::kToneCurveCount; ++curve)
        EXPECT_EQ(back.tone.curves[curve].knots, corrections.tone.curves[curve].knots) << curve;
    EXPECT_EQ(back.tone.Mode, imaging::CurveMode::Model);
    EXPECT_TRUE(got.corrections.globalToningOn);
    EXPECT_EQ(got.corrections.toningValues, (std::array<float, 6>{70, 3, -2, 72, -1, 4}));
    EXPECT_FLOAT_EQ(got.corrections.toningBlend, 40);
    EXPECT_TRUE(got.corrections.sharpenOn);
    EXPECT_EQ(got.corrections.sharpenKernel, 5);
    EXPECT_FLOAT_EQ(got.corrections.sharpenAmount, 0.75f);

    // Opacity is a fraction in the entry and a value up to 255 in the region: 0.4 x 255 = 102.
    EXPECT_EQ(got.source.opacity, 102);
    EXPECT_TRUE(got.placement.flipLeftRight);
    EXPECT_FALSE(got.placement.flipTopBottom);
    EXPECT_EQ(got.placement.tileMode, 2);
    // Copies across become steps and copies down become repeats.
    EXPECT_DOUBLE_EQ(got.placement.steps, 3);
    EXPECT_DOUBLE_EQ(got.placement.repeats, 2);
    EXPECT_DOUBLE_EQ(got.placement.spacingX, 0.25);
    // The mirrored pixels: the first row's first pixel is the source's last of that row.
    EXPECT_EQ(static_cast<std::uint8_t>(got.source.description.previewPixels[0]), 39);
    EXPECT_FALSE(rebuilt->Pictures().preview.isNull());
}

TEST(RegionJob, AnEntryWithOneCopyEachWayKeepsTheSpacingAndAnUnknownProfileIsNotInUse)
{
    Fixture fixture;
    JobRegionRecord entry;
    entry.placement.across = {.copies = 1, .spacing = 0.5f};
    entry.placement.down = {.copies = 1, .spacing = 0.5f};
    // Lookup finds no such file and returns nothing, so the profile is not valid, while the intent
    // given beside it is still taken over.
    entry.profiles.input = {"missing.icc", 1};
    entry.profiles.rgb = {"missing.icc", 1};
    const auto rebuilt = fixture.Rebuilt(entry);
    // With a single copy across, the entry's spacing of 0.5 arrives as 0 in the region.
    EXPECT_DOUBLE_EQ(rebuilt->State().placement.spacingX, 0);
    EXPECT_DOUBLE_EQ(rebuilt->State().placement.steps, 1);
    EXPECT_FALSE(rebuilt->State().colour.inputProfile.valid);
    EXPECT_EQ(rebuilt->State().colour.inputIntent, 1);
}

/// numpy's rot90: `turns` counter-clockwise quarter turns of rows of `width` three-byte pixels.
std::vector<std::uint32_t> Rot90(const std::vector<std::uint32_t>& pixels, int width, int height, int turns)
{
    // For example, the rows 0 1 2 and 3 4 5 become 2 5, 1 4 and 0 3 after one turn. With no turns
    // the pixels come back unchanged.
    std::vector<std::uint32_t> out = pixels;
    for (int turn = 0; turn < turns; ++turn) {
        std::vector<std::uint32_t> next(out.size());
        // out[i][j] = in[j][width - 1 - i], the result being width rows of height pixels.
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < height; ++j)
                next[i * height + j] = out[j * width + (width - 1 - i)];
        out = std::move(next);
        // The turned picture is as wide as the old one was high, and the next round has to index
        // it that way. Both are local copies, so the caller's sizes stay as they were.
        std::swap(width, height);
    }
    return out;
}

TEST(RegionJob, TheCropOfARebuiltRegionShowsTheSourceCropTurnedAsRot90Would)
{
    Fixture fixture;
    // Inclusive of its last column and row, as the crop counts pixels.
    const JobBox box{5, 3, 17, 11};
    // The crop covers columns 5 to 21 and rows 3 to 13, which is 17 x 11 = 187 pixels. The first
    // has index 3 x 40 + 5 = 125.
    std::vector<std::uint32_t> expected_source;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            expected_source.push_back(static_cast<std::uint32_t>(y * 40 + x));

    for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE(turns);
        JobRegionRecord entry;
        entry.placement.crop = box;
        entry.placement.rotation = turns;
        const auto rebuilt = fixture.Rebuilt(entry);
        const RegionPlacement& p = rebuilt->State().placement;
        EXPECT_EQ(p.rotation, turns);
        ASSERT_TRUE(p.cropped);

        // What the region shows: its turned pixels within the crop.
        const int width = p.pixelWidth;
        const int height = p.pixelHeight;
        ASSERT_EQ(width, turns % 2 ? 30 : 40);
        const QByteArray& pixels = rebuilt->State().source.description.previewPixels;
        // The crop is held as fractions of the turned picture, and rounding removes small errors
        // from the products. After one turn the picture is 30 by 40 and source columns 5 to 21 lie
        // in rows 18 to 34, so top is 0.45 x 40 = 18 and left is 0.1 x 30 = 3.
        const int left = static_cast<int>(std::lround(p.cropLeft * width));
        const int top = static_cast<int>(std::lround(p.cropTop * height));
        const int columns = static_cast<int>(std::lround(p.cropWidth * width));
        const int rows = static_cast<int>(std::lround(p.cropHeight * height));
        std::vector<std::uint32_t> shown;
        for (int y = top; y < top + rows; ++y)
            for (int x = left; x < left + columns; ++x) {
                // Puts the index together low byte first, as Picture laid it out. The bytes must
                // be read as unsigned, or one above 127, such as 175, would spoil the result.
                const auto* pixel = reinterpret_cast<const std::uint8_t*>(pixels.constData()) + (y * width + x) * 3;
                shown.push_back(pixel[0] | pixel[1] << 8 | pixel[2] << 16);
            }
        // Cropping the turned picture has to give the same pixels in the same order as turning the
        // cropped source.
        EXPECT_EQ(shown, Rot90(expected_source, box.width, box.height, turns));

        // And the job writer's way back to the source gives the entry's crop again.
        const imaging::Size unturned{40, 30};
        const imaging::Area window = imaging::crop_window(p.crop(), imaging::Orientation::turned(p.rotation), unturned);
        // The second number of each pair is an exclusive end: 5 + 17 = 22 and 3 + 11 = 14. The
        // window is the same after each of the four rotations, because it is expressed in the
        // unturned picture.
        EXPECT_EQ(window, (imaging::Area{{5, 22}, {3, 14}}));
    }
}

TEST(RegionJob, AnSvgKindEntryTakesItsSideFileAsTheDrawingThatPrintsInItsPlace)
{
    Fixture fixture;
    test::TempDir folder;
    const std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\"/>";
    const QString side = QString::fromStdString(folder.write("t-7-0", drawing).string());
    // A folder of that name exists but does not open as a file.
    std::filesystem::create_directory(folder / "t-7-1");
    struct Case {
        const char* name;
        FileKind kind;
        QString file;
        bool shape;
    };
    // The side file is used when the kind is Svg and the file can be opened; a missing or
    // unreadable one leaves an ordinary region without an error. Nothing was written as t-7-9.
    const std::vector<Case> cases = {
        {"a shape's side file", FileKind::Svg, side, true},
        {"another kind", FileKind::Pdf, side, false},
        {"no side file", FileKind::Svg, QString(), false},
        {"a file that is gone", FileKind::Svg, QString::fromStdString((folder / "t-7-9").string()), false},
        {"a file that does not open", FileKind::Svg, QString::fromStdString((folder / "t-7-1").string()), false},
    };
    for (const Case& c : cases) {
        JobRegionRecord entry;
        // The same name is used in every case, so the name alone does not make the region a shape.
        entry.file_name = std::string(JobRegionRecord::kMetaRegion);
        entry.file_kind = c.kind;
        auto region = std::make_unique<Cv10Region>(fixture.host, fixture.picture);
        region->ApplyJobRegion(ThroughJobText(entry), Lookup, c.file);
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        EXPECT_EQ(region->State().flags.has(RegionFlag::Shape), c.shape) << c.name;
        // The drawing comes back as the SVG bytes that were in the side file, unconverted. In the
        // other cases there is no overlay at all.
        EXPECT_EQ(region->OverlayPdf(), c.shape ? QByteArray::fromStdString(drawing) : QByteArray()) << c.name;
    }
}

} // namespace
} // namespace ov::app
