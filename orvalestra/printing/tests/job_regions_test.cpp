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

} // namespace
} // namespace ov::app
