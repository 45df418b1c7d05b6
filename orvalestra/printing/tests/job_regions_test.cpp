#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "printing/model/job_regions.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

CImageDescription Picture()
{
    CImageDescription description;
    description.valid = 1;
    description.filePath = "/pictures/harbour.tif";
    description.sourceKind = 1;
    description.widthInches = 6;
    description.heightInches = 4;
    description.pixelColumns = 2160;
    description.pixelRows = 1440;
    description.channels = 3;
    description.bytesPerSample = 1;
    description.previewColumns = 60;
    description.previewRows = 40;
    description.previewPixels = QByteArray(60 * 40 * 3, '\x7f');
    return description;
}

TEST(JobRegions, ARegionOnTheSecondPagePrintsFromThatPagesCornerAndNotOnTheFirst)
{
    testing::CanvasRegionHost host;
    host.SetPages(2, 8.5, 11, 0.117);
    auto region = std::make_unique<Cv10Region>(host, Picture());
    host.scene.addItem(region.get());
    region->SetPosition(8.5 + 1.25, 1.0);
    region->SetPages({1});
    auto other = std::make_unique<Cv10Region>(host, Picture());
    host.scene.addItem(other.get());
    other->SetPosition(2, 2);
    other->SetPages({0});
    const std::vector<const Cv10Region*> regions = {other.get(), region.get()};

    PrintContext context;
    context.dpi = 360;
    context.mediaMargins = {0.117f, 0.117f, 0.117f, 0.117f};
    const std::vector<JobRegionSource> second = PageRegionSources(regions, host.frames[1], false);
    EXPECT_FALSE(second[0].onPage);
    const PageJob job = WritePageJob(second, context);
    ASSERT_EQ(job.description.regions.size(), 1u);
    EXPECT_EQ(job.description.regions[0].placement.position, (JobBox{408, 318, 2160, 1440}));

    const std::vector<JobRegionSource> first = PageRegionSources(regions, host.frames[0], false);
    ASSERT_EQ(WritePageJob(first, context).description.regions.size(), 1u);
    EXPECT_EQ(WritePageJob(first, context).description.regions[0].placement.position.left,
              static_cast<int>(std::floor((2 - 0.117) * 360 + 0.5)));
    // The host deletes the regions in its scene.
    region.release();
    other.release();
}

TEST(JobRegions, ACroppedTurnedAndMirroredRegionRebuildsFromItsBlockWithTheSameCropAndOrientation)
{
    struct Case {
        int turns;
        bool left_right;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{1, true}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.turns * 10 + c.left_right);
        testing::CanvasRegionHost host;
        host.SetPages(1, 8.5, 11, 0.117);
        auto* region = new Cv10Region(host, Picture());
        host.scene.addItem(region);
        for (int turn = 0; turn < c.turns; ++turn)
            region->RotateQuarter(true);
        if (c.left_right) {
            region->Mirror(true);
            region->Tasks().Wait(RegionTasks::Slot::Preparation);
        }
        region->SetCropFractions(0.125, 0.25, 0.5, 0.375);
        region->SetPosition(1, 1);
        region->SetPages({0});
        const std::vector<const Cv10Region*> regions = {region};
        const PageJob job = WritePageJob(PageRegionSources(regions, host.frames[0], false), PrintContext{});
        ASSERT_EQ(job.description.regions.size(), 1u);
        const JobRegionRecord back = parse_region(JobText(job.text), 0);

        auto* rebuilt = new Cv10Region(host, Picture());
        host.scene.addItem(rebuilt);
        rebuilt->ApplyJobRegion(back, {});
        rebuilt->Tasks().Wait(RegionTasks::Slot::Preparation);
        const RegionPlacement& want = region->State().placement;
        const RegionPlacement& got = rebuilt->State().placement;
        const auto orientation = [](const RegionPlacement& p) {
            return imaging::Orientation::turned(p.rotation, p.flipLeftRight, p.flipTopBottom);
        };
        EXPECT_EQ(orientation(got), orientation(want));
        ASSERT_TRUE(got.cropped);
        // To the source's pixel: 1/2160 across and 1/1440 down.
        EXPECT_NEAR(got.cropLeft, want.cropLeft, 1e-3);
        EXPECT_NEAR(got.cropTop, want.cropTop, 1e-3);
        EXPECT_NEAR(got.cropWidth, want.cropWidth, 1e-3);
        EXPECT_NEAR(got.cropHeight, want.cropHeight, 1e-3);
    }
}

} // namespace
} // namespace ov::app
