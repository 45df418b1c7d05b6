// A page's job written from the layout pages alone, with no canvas, against the job that the canvas's print writes.
#include "../../canvas/tests/scene_fixture.h"
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "canvas/ui/print_action.h"
#include "printing/model/layout_job.h"

#include <gtest/gtest.h>

namespace ov::app::testing {
namespace {

TEST(LayoutJob, APageJobFromTheLayoutPagesAloneEqualsTheCanvassByteForByte)
{
    SceneFixture f;
    SAppPreferences& prefs = f.settings.Preferences;
    SetQuarterInchCropMarks(prefs);
    LayoutPageSize size;
    size.page = {24, 30, 0.25f, 0.25f, 0.5f, 0.75f};
    size.printerMargins = {0.125f, 0.25f, 0.125f, 0.5f};
    f.scene->PageLayout().SetPageSize(size);
    f.scene->PageLayout().AddPage();
    // A picture on the first page, one that crosses into the second, and a turned, mirrored one on the second.
    f.Add(1, 1, 6, 4, "/pictures/harbour.tif");
    f.Add(20, 10, 8, 5, "/pictures/quay.tif");
    Cv10Region* turned = f.Add(30, 2, 3, 5, "/pictures/boats.tif");
    turned->Rotate(false);
    turned->Mirror(true);
    PrintJobSettings settings;
    settings.copies = 2;
    settings.mediaType = 1;

    // The same layout without a canvas: the pages of the same printer state and preferences, and copies of the
    // regions on a host of those pages.
    LayoutPages pages(f.context);
    pages.SetPageSize(size);
    pages.AddPage();
    CanvasRegionHost host;
    host.preferences = prefs;
    host.setup = f.settings.PrintSetup;
    host.frames = pages.Frames();
    host.margins = pages.Margins();
    std::vector<std::unique_ptr<Cv10Region>> copies;
    for (const Cv10Region* region : f.scene->Regions()) {
        copies.push_back(std::make_unique<Cv10Region>(host, *region));
        pages.Order().append(copies.back().get());
        pages.UpdateRegionPages(*copies.back());
    }
    const LayoutJobSnapshot alone{pages, f.context, {}, MarksSpaceFor(prefs, 0, prefs.SpaceBetweenCutAndImage)};

    for (const int page : {0, 1}) {
        const PageJob canvas = WriteLayoutPageJob(f.scene->Printing().JobSnapshot(), page, "harbour", settings);
        const PageJob written = WriteLayoutPageJob(alone, page, "harbour", settings);
        ASSERT_FALSE(canvas.description.regions.empty()) << page;
        EXPECT_EQ(written.text, canvas.text) << page;
        EXPECT_EQ(written.cutBlock, canvas.cutBlock) << page;
        EXPECT_EQ(written.imageFiles, canvas.imageFiles) << page;
        EXPECT_EQ(written.sideFiles, canvas.sideFiles) << page;
    }
    // The region across the pages prints on both.
    EXPECT_EQ(copies[1]->Pages().pages, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace ov::app::testing
