/*
 * Places regions on the pages of a canvas host, writes a page as a print job and checks the
 * blocks, side files and cutting lines. PageRegionSources describes each region as seen from one
 * page frame, and WritePageJob leaves out those that are off the page. Regions are listed bottom
 * first, while the job's blocks run from the top, so the last region becomes block 0. Drawn
 * content such as a template background reaches the job through FillDrawnContent, which has to be
 * passed when the sources are made. The scene of the host owns the regions added to it.
 */
#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "contours/core/contour_geometry.h"
#include "contours/records/contour_files.h"
#include "layout/model/templates/template_data.h"
#include "printing/model/job_regions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace ov::app {
namespace {

// A picture of 2160 by 1440 pixels at 6 by 4 inches, so 360 pixels an inch both ways. Tests change
// the path, kind or size in their own copy.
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
    // The length must stay columns times rows times bytes a pixel, here 7200, or code that walks
    // the preview would read past its end.
    description.previewPixels = QByteArray(60 * 40 * 3, '\x7f');
    return description;
}

TEST(JobRegions, ARegionOnTheSecondPagePrintsFromThatPagesCornerAndNotOnTheFirst)
{
    testing::CanvasRegionHost host;
    host.SetPages(2, 8.5, 11, 0.117);
    auto region = std::make_unique<Cv10Region>(host, Picture());
    host.scene.addItem(region.get());
    // Positions are in inches over all pages, which lie side by side: the second page begins at
    // 8.5, so this is 1.25 inches into it.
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
    // A region of another page keeps its entry, so sources and regions share their indices;
    // WritePageJob is what drops it.
    EXPECT_FALSE(second[0].onPage);
    const PageJob job = WritePageJob(second, context);
    ASSERT_EQ(job.description.regions.size(), 1u);
    // The box counts from the printable corner: (1.25 - 0.117) * 360 = 407.88 gives 408, and (1 -
    // 0.117) * 360 = 317.88 gives 318. The size is 6 * 360 by 4 * 360.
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
        // The trace packs both values into one number: 31 is three turns and mirrored.
        SCOPED_TRACE(c.turns * 10 + c.left_right);
        testing::CanvasRegionHost host;
        host.SetPages(1, 8.5, 11, 0.117);
        auto* region = new Cv10Region(host, Picture());
        host.scene.addItem(region);
        for (int turn = 0; turn < c.turns; ++turn)
            region->RotateQuarter(true);
        if (c.left_right) {
            region->Mirror(true);
            // Mirroring leaves work in the Preparation slot, which is finished here before the
            // crop and position are set.
            region->Tasks().Wait(RegionTasks::Slot::Preparation);
        }
        // Off centre on both axes: 0.125 is free at the left and 0.375 at the right, 0.25 above
        // and 0.375 below. A crop that was mirrored or turned the wrong way would therefore land
        // elsewhere.
        region->SetCropFractions(0.125, 0.25, 0.5, 0.375);
        region->SetPosition(1, 1);
        region->SetPages({0});
        const std::vector<const Cv10Region*> regions = {region};
        const PageJob job = WritePageJob(PageRegionSources(regions, host.frames[0], false), PrintContext{});
        ASSERT_EQ(job.description.regions.size(), 1u);
        // Parsed back from the written text instead of taken from the job's record, so the text
        // form is covered too.
        const JobRegionRecord back = parse_region(JobText(job.text), 0);

        auto* rebuilt = new Cv10Region(host, Picture());
        host.scene.addItem(rebuilt);
        rebuilt->ApplyJobRegion(back, {});
        rebuilt->Tasks().Wait(RegionTasks::Slot::Preparation);
        const RegionPlacement& want = region->State().placement;
        const RegionPlacement& got = rebuilt->State().placement;
        // The same orientation can be stored in more than one way, as a half turn equals both
        // flips together. Comparing the combined result accepts any such pair.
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

/// The page size of a one-page PDF, in points.
QSize PdfPage(const QByteArray& pdf)
{
    // Latin-1 gives one character for each byte, so the binary parts of the PDF can't upset the
    // search. Only a box that starts at 0 0 matches, and the first one found counts.
    const QRegularExpressionMatch box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
                                            .match(QString::fromLatin1(pdf.constData(), pdf.size()));
    if (!box.hasMatch())
        return {};
    return {qRound(box.captured(1).toDouble()), qRound(box.captured(2).toDouble())};
}

TEST(JobRegions, ATemplateBackgroundABoundaryAndAVectorContourPrintTheirOwnDrawings)
{
    testing::CanvasRegionHost host;
    host.SetPages(1, 8.5, 11, 0.117);

    // A solid template background, 6 by 8 inches, with a picture in its frame.
    CTemplateData data;
    data.background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    data.background.colour = Qt::darkGreen;
    // Fills pictureData, which both the backdrop and the boundary further down use, so it has to
    // run before either is built.
    data.RenderBackgroundSvg();
    ASSERT_FALSE(data.background.pictureData.isEmpty());
    CImageDescription sheet = Picture();
    // The backdrop has no picture file; what it prints has to be drawn.
    sheet.filePath.clear();
    sheet.widthInches = 6;
    sheet.heightInches = 8;
    auto* backdrop = new Cv10Region(host, sheet, data);
    host.scene.addItem(backdrop);
    backdrop->SetPosition(1, 1);
    backdrop->SetPages({0});
    auto* framed = new Cv10Region(host, Picture());
    host.scene.addItem(framed);
    framed->SetPosition(1.5, 1.5);
    framed->SetPages({0});
    auto frame = std::make_unique<STemplateFrame>();
    frame->width = 6;
    frame->height = 4;
    // The frame only points to the region, which belongs to the scene; the frame itself moves into
    // the backdrop's list.
    frame->region = framed;
    backdrop->TemplateFrames()->frames.push_back(std::move(frame));

    // A picture cut along an SVG outline, which prints nothing of itself.
    QTemporaryDir folder;
    const QString leaf = folder.filePath("leaf.svg");
    QFile file(leaf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100">)"
               R"(<path d="M 0 0 L 300 0 L 300 100 Z" fill="black"/></svg>)");
    file.close();
    CImageDescription outline = Picture();
    outline.filePath = leaf;
    outline.sourceKind = 2;
    outline.widthInches = 3;
    outline.heightInches = 1;
    auto* contour = new Cv10Region(host, outline);
    host.scene.addItem(contour);
    contour->MakeVectorContourRegion();
    contour->SetPosition(1, 9.5);
    contour->SetPages({0});

    const std::vector<const Cv10Region*> regions = {backdrop, framed, contour};
    const PageJob job = WritePageJob(PageRegionSources(regions, host.frames[0], false, FillDrawnContent), {});
    ASSERT_EQ(job.description.regions.size(), 3u);
    // Regions went in as backdrop, picture, contour, so the contour is block 0 and the backdrop
    // block 2.
    const JobRegionRecord& cut = job.description.regions[0];
    const JobRegionRecord& sheet_block = job.description.regions[2];
    EXPECT_EQ(cut.file_name, JobRegionRecord::kMetaRegion);
    EXPECT_EQ(cut.file_kind, FileKind::Svg);
    EXPECT_EQ(job.description.regions[1].file_name, "/pictures/harbour.tif");
    EXPECT_EQ(sheet_block.file_name, JobRegionRecord::kMetaRegion);
    EXPECT_EQ(sheet_block.file_kind, FileKind::Pdf);
    EXPECT_TRUE(sheet_block.use_alpha);
    // Each drawing goes with its block, at the size the region prints.
    ASSERT_EQ(job.sideFiles.size(), 2u);
    // The contour's block has the kind Svg, yet the drawing sent along with it is a PDF.
    EXPECT_TRUE(job.sideFiles[0].startsWith("%PDF"));
    // At 72 points an inch, 3 by 1 inches make 216 by 72, and the backdrop's 6 by 8 make 432 by
    // 576.
    EXPECT_EQ(PdfPage(job.sideFiles[0]), QSize(216, 72));
    EXPECT_TRUE(job.sideFiles[1].startsWith("%PDF"));
    EXPECT_EQ(PdfPage(job.sideFiles[1]), QSize(432, 576));
    // Only the framed picture is sent as a file.
    EXPECT_EQ(job.imageFiles, std::vector<std::string>{"/pictures/harbour.tif"});

    // A boundary drawn by its settings prints its drawing too.
    CBackgroundSettings fill;
    fill.type = static_cast<std::int32_t>(BackgroundType::Solid);
    fill.pictureData = data.background.pictureData;
    CImageDescription area = sheet;
    area.widthInches = 2;
    area.heightInches = 0.5;
    // The empty BoundaryKind argument only selects the constructor that makes a boundary.
    auto* boundary = new Cv10Region(host, area, fill, Cv10Region::BoundaryKind{});
    host.scene.addItem(boundary);
    boundary->SetPosition(1, 1);
    boundary->SetPages({0});
    const std::vector<const Cv10Region*> alone = {boundary};
    std::vector<JobRegionSource> sources = PageRegionSources(alone, host.frames[0], false, FillDrawnContent);
    // Set on the source and not on the region, so the check covers what WritePageJob does with a
    // boundary that isn't marked empty.
    sources[0].emptyBoundary = false;
    const PageJob drawn = WritePageJob(sources, {});
    ASSERT_EQ(drawn.description.regions.size(), 1u);
    EXPECT_EQ(drawn.description.regions[0].file_kind, FileKind::Pdf);
    ASSERT_EQ(drawn.sideFiles.size(), 1u);
    // 2 by 0.5 inches at 72 points an inch.
    EXPECT_EQ(PdfPage(drawn.sideFiles[0]), QSize(144, 36));
}

TEST(JobRegions, ContoursReadFromAContourDocumentAndAnSvgDrawingCutEachCopyByTheMap)
{
    testing::CanvasRegionHost host;
    host.SetPages(1, 8.5, 11, 0.117);
    QTemporaryDir folder;
    CContourSet traced;
    // The vertices below are in pixels of this reference size, which is the picture's own. The
    // first vertex comes again at the end to close the triangle.
    traced.RefWidth = 2160;
    traced.RefHeight = 1440;
    BuildContourSet({ContourPolyline{.vertices = {{216, 144}, {1944, 144}, {216, 1296}, {216, 144}}, .id = 1}},
                    kKeepInteriors, traced);
    const QString document = folder.filePath("triangle.cnt");
    ASSERT_TRUE(SaveDataStreamBytes(WriteContourDocument(traced, true), document));
    const QString drawing = folder.filePath("leaf.svg");
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">)"
               R"(<path d="M 0 0 L 300 0 L 300 200 Z" fill="black"/></svg>)");
    file.close();

    // Listed bottom first: the lower region cuts along the drawing in 3 copies, the upper along the document in 2.
    auto* lower = new Cv10Region(host, Picture());
    host.scene.addItem(lower);
    ASSERT_TRUE(lower->AssignSvgContour(drawing));
    // A quarter of 6 by 4 inches is 1.5 by 1, which leaves room for the copies side by side on a
    // page 8.5 inches wide.
    lower->SetScale(0.25, 0.25);
    lower->SetTileCountX(3);
    lower->SetPosition(1, 5);
    lower->SetPages({0});
    auto* upper = new Cv10Region(host, Picture());
    host.scene.addItem(upper);
    ASSERT_TRUE(upper->AssignContour(document));
    upper->SetScale(0.25, 0.25);
    upper->SetTileCountX(2);
    upper->SetPosition(1, 1);
    upper->SetPages({0});

    PrintContext context;
    context.cutter = JobCutterSettings{};
    const std::vector<const Cv10Region*> regions = {lower, upper};
    const PageJob job = WritePageJob(PageRegionSources(regions, host.frames[0], false), context);
    ASSERT_EQ(job.failure, "");
    std::vector<std::string> entries;
    std::vector<std::string> data;
    std::istringstream lines(job.cutBlock);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("CUT_CONTOUR_MAP_ENTRY: "))
            entries.push_back(line.substr(23));
        // The first prefix has no colon, so that it also catches the CONTOUR_DATA_SVG lines.
        if (line.starts_with("CONTOUR_DATA") || line.starts_with("CONTOURS: "))
            data.push_back(line);
    }
    // The copies are numbered from 4 down to 0, and the last number is the contour block: two
    // copies of the upper region use block 0, three of the lower use block 1.
    EXPECT_THAT(entries, ::testing::ElementsAre("4 1 0", "3 1 0", "2 1 1", "1 1 1", "0 1 1"));
    // Block 0 is the document's triangle, whose heights grow upwards, in fractions of the picture from its top left;
    // block 1 names the drawing.
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(data[0], "CONTOURS: 0 1");
    // The vertex at 216, 144 becomes 216 / 2160 = 0.1 and 1 - 144 / 1440 = 0.9. The count is 3
    // because the repeated closing vertex is left out. The text is compared whole, so the minus
    // before each zero and the space at the end count.
    EXPECT_EQ(data[1], "CONTOUR_DATA: 3 0.100000 0.900000 -0.000000 0.900000 0.900000 -0.000000 0.100000 0.100000 "
                       "-0.000000 ");
    EXPECT_EQ(data[2], "CONTOURS: 1 1");
    EXPECT_EQ(data[3], "CONTOUR_DATA_SVG:" + drawing.toStdString());
}

} // namespace
} // namespace ov::app
