// Cut lines that PDF pages and Photoshop documents carry, read through the real converters into regions, and turned
// with the picture: each contour must enclose exactly the dark block of the region's own turned pixels.
#include "contours/core/contour_geometry.h"
#include "contours/model/contouring_session.h"
#include "contours/records/contour_files.h"
#include "contours/records/contour_readers.h"
#include "contours/ui/contour_canvas.h"
#include "converters/psd/writer.h"
#include "hosts/canvas_item_hosts.h"
#include "layout/ui/region_decorator.h"
#include "printing/model/job_regions.h"
#include "tests/support/support.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace ov::app {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 24;
/// The dark block of the picture, in pixels from the top left: columns [4, 14), rows [2, 8).
constexpr int kLeft = 4, kRight = 14, kTop = 2, kBottom = 8;

std::filesystem::path Converters()
{
    return test::product_dir() / "filters";
}

bool HaveConverters()
{
    return std::filesystem::exists(Converters() / "psdraster") && std::filesystem::exists(Converters() / "pdfraster");
}

class FileContourHost : public testing::CanvasRegionHost {
public:
    std::filesystem::path FiltersFolder() const override { return Converters(); }
};

/// The block's outline as a contour set of the picture, which contour sets count from the lower left.
CContourSet BlockContour()
{
    ContourPolyline outline;
    for (const auto& [x, y] : {std::pair{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}})
        outline.vertices.push_back({static_cast<float>(x), static_cast<float>(kHeight - y)});
    outline.vertices.push_back(outline.vertices.front());
    CContourSet set;
    set.RefWidth = kWidth;
    set.RefHeight = kHeight;
    // Small enough to be cut, and so to be kept in documents.
    set.contouringData.MinimalContourDiameter = 0.01f;
    BuildContourSet({outline}, kKeepInteriors, set);
    return set;
}

/// RGB rows, white with the dark block; as the description of a region keeps them.
QByteArray BlockPixels()
{
    QByteArray pixels(kWidth * kHeight * 3, '\xff');
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[(y * kWidth + x) * 3 + c] = '\x10';
    return pixels;
}

/// A Photoshop document of the picture that keeps `contour` as a contour file does, or no contour when empty.
std::filesystem::path WritePsd(const test::TempDir& folder, const std::string& name, const CContourSet* contour)
{
    const std::filesystem::path target = folder / name;
    converters::CPSDWriter writer(target);
    if (contour) {
        const QString file = QString::fromStdString((folder / (name + ".ovcontour")).string());
        EXPECT_TRUE(SaveDataStreamBytes(WriteContourDocument(*contour, true), file));
        const std::string kept = read_file(file.toStdString());
        writer.AddContourResource(bytes_of(kept));
    }
    writer.WriteHeader({.rows = kHeight,
                        .columns = kWidth,
                        .samples_per_pixel = 3,
                        .bytes_per_sample = 1,
                        .data_rows = kHeight,
                        .data_columns = kWidth});
    const QByteArray pixels = BlockPixels();
    for (int y = 0; y < kHeight; ++y)
        writer.WriteRows(y, ByteView(reinterpret_cast<const unsigned char*>(pixels.constData()) + y * kWidth * 3,
                                     static_cast<std::size_t>(kWidth) * 3));
    writer.Finish();
    return target;
}

CImageDescription PsdPicture(const std::filesystem::path& path)
{
    CImageDescription description;
    description.valid = 1;
    description.sourceKind = 5;
    description.filePath = QString::fromStdString(path.string());
    description.widthInches = kWidth / 100.0;
    description.heightInches = kHeight / 100.0;
    description.pixelColumns = description.previewColumns = kWidth;
    description.pixelRows = description.previewRows = kHeight;
    description.channels = 3;
    description.bytesPerSample = 1;
    description.previewPixels = BlockPixels();
    return description;
}

struct Box {
    float left, bottom, right, top;
};

/// Of every point of every segment, lower-left origin.
Box BoxOf(const CContourSet& set)
{
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const CContourEntry& entry : set.entries)
        for (const CContourSegment& s : entry.segments)
            for (const auto& [x, y] : {std::pair{s.x1, s.y1}, {s.x2, s.y2}}) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
    return box;
}

/// The dark pixels of a region's preview, as a box of pixel edges from the lower left.
Box DarkBox(const CImageDescription& picture)
{
    int left = picture.previewColumns, right = -1, top = picture.previewRows, bottom = -1;
    for (int y = 0; y < picture.previewRows; ++y)
        for (int x = 0; x < picture.previewColumns; ++x)
            if (static_cast<unsigned char>(picture.previewPixels[(y * picture.previewColumns + x) * 3]) < 0x80) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const auto rows = static_cast<float>(picture.previewRows);
    return {static_cast<float>(left), rows - static_cast<float>(bottom + 1), static_cast<float>(right + 1),
            rows - static_cast<float>(top)};
}

void ExpectBox(const Box& got, const Box& wanted, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.left, wanted.left, tolerance);
    EXPECT_NEAR(got.bottom, wanted.bottom, tolerance);
    EXPECT_NEAR(got.right, wanted.right, tolerance);
    EXPECT_NEAR(got.top, wanted.top, tolerance);
}

void Settle(Cv10Region& region)
{
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    region.Tasks().Wait(RegionTasks::Slot::Contour);
    QCoreApplication::processEvents();
}

TEST(RegionFileContours, ReadFromAPhotoshopDocumentTurnWithThePictureForEveryRotation)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    const CContourSet block = BlockContour();
    const std::filesystem::path psd = WritePsd(folder, "block.psd", &block);
    CContourSet read;
    ASSERT_EQ(
        ReadContoursViaPsdraster(Converters(), QString::fromStdString(psd.string()), kWidth * 2, kHeight * 2, read, 8),
        ContourReadResult::Read);
    // Brought to the size asked for.
    EXPECT_EQ(read.RefWidth, kWidth * 2);
    ExpectBox(BoxOf(read), {kLeft * 2, (kHeight - kBottom) * 2, kRight * 2, (kHeight - kTop) * 2});
    for (int turns : {0, 1, 2, 3}) {
        SCOPED_TRACE(turns);
        FileContourHost host;
        auto* region = new Cv10Region(host, PsdPicture(psd));
        host.scene.addItem(region);
        // Three counter-clockwise quarter turns are the clockwise one of rotation 3.
        for (int turn = 0; turn < turns; ++turn)
            region->RotateQuarter(true);
        Settle(*region);
        ASSERT_EQ(region->State().placement.rotation, turns);
        region->ReadImageContours();
        Settle(*region);

        const RegionCutData& cut = region->State().cut;
        const CImageDescription& picture = region->State().source.description;
        ASSERT_EQ(cut.contours.count(), 1);
        EXPECT_TRUE(cut.contours.AnyMarked());
        EXPECT_EQ(cut.contours.RefWidth, picture.previewColumns);
        EXPECT_EQ(cut.contours.RefHeight, picture.previewRows);
        EXPECT_EQ(cut.contouringData.ContourWidth, picture.previewColumns);
        EXPECT_EQ(cut.contouringData.ContourHeight, picture.previewRows);
        ExpectBox(BoxOf(cut.contours), DarkBox(picture));
    }
}

TEST(RegionFileContours, APictureOfFewerPixelsAnInchThanTheDetailCutsItsSmallestContoursAsTraced)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    // Traced on the picture itself at 40 pixels an inch, the block of 60 square pixels is larger than a circle of
    // 0.18 inches (41 square pixels there); at the 64 that Normal asks, such a circle would be 104.
    CContourSet block = BlockContour();
    block.contouringData.MinimalContourDiameter = 0.18f;
    block.contouringData.ContourWidth = kWidth;
    block.contouringData.ContourHeight = kHeight;
    block.contouringData.TracedPixelsPerInch = 40;
    const std::filesystem::path psd = WritePsd(folder, "block.psd", &block);
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        FileContourHost host;
        CImageDescription picture = PsdPicture(psd);
        picture.widthInches = kWidth / 40.0;
        picture.heightInches = kHeight / 40.0;
        auto* region = new Cv10Region(host, picture);
        host.scene.addItem(region);
        if (turned)
            region->RotateQuarter(true);
        Settle(*region);
        region->SetContour({.MinimalContourDiameter = 0.18f}, {}, {});
        region->ReadImageContours();
        Settle(*region);
        const RegionCutData& cut = region->State().cut;
        ASSERT_EQ(cut.contours.count(), 1);
        EXPECT_FLOAT_EQ(cut.contouringData.TracedPixelsPerInch, 40);
        EXPECT_FLOAT_EQ(cut.contours.contouringData.TracedPixelsPerInch, 40);
        EXPECT_EQ(region->CutContourCount(), 1);
    }
}

/// The contours that the job of a page holding the region alone cuts.
int JobContours(FileContourHost& host, Cv10Region& region)
{
    host.SetPages(1, 8.5, 11, 0);
    region.SetPosition(1, 1);
    region.SetPages({0});
    PrintContext context;
    context.cutter = JobCutterSettings{};
    const std::vector<const Cv10Region*> regions = {&region};
    const PageJob job = WritePageJob(PageRegionSources(regions, host.frames[0], false), context);
    EXPECT_EQ(job.failure, "");
    std::istringstream lines(job.cutBlock);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("CONTOURS: "))
            return std::stoi(line.substr(line.rfind(' ')));
    return 0;
}

TEST(RegionFileContours, AReadSetIsCountedDrawnCutAndSavedByItsOwnParameters)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    // The block traced at half the picture's 100 pixels an inch: 15 square pixels, more than a circle of 0.05 inches
    // there (4.9), and so kept in the document.
    CContourSet half;
    half.RefWidth = kWidth / 2;
    half.RefHeight = kHeight / 2;
    ContourPolyline outline;
    for (const auto& [x, y] : {std::pair{2, 1}, {7, 1}, {7, 4}, {2, 4}})
        outline.vertices.push_back({static_cast<float>(x), static_cast<float>(kHeight / 2 - y)});
    outline.vertices.push_back(outline.vertices.front());
    BuildContourSet({outline}, kKeepInteriors, half);
    SContouringData& traced = half.contouringData;
    traced.MinimalContourDiameter = 0.05f;
    traced.ContourWidth = half.RefWidth;
    traced.ContourHeight = half.RefHeight;
    traced.TracedPixelsPerInch = 50;
    ASSERT_EQ(half.CountCuttable(), 1);

    FileContourHost host;
    host.preferences.EngageCutter = true;
    host.preferences.SpaceBetweenCutAndImage = 0;
    auto* region = new Cv10Region(host, PsdPicture(WritePsd(folder, "half.psd", &half)));
    host.scene.addItem(region);
    Settle(*region);
    // Under the region's own record the block would be far too small.
    region->SetContour({.MinimalContourDiameter = 0.5f}, {}, {});
    region->ReadImageContours();
    Settle(*region);
    const RegionCutData& cut = region->State().cut;
    ASSERT_EQ(cut.contours.count(), 1);
    EXPECT_EQ(cut.contours.RefWidth, kWidth);
    // Its area is judged at the set's detail, against a circle of 0.05 inches there (8.0 square pixels).
    EXPECT_FLOAT_EQ(cut.contours.entries[0].area, 15);

    EXPECT_EQ(region->CutContourCount(), 1);
    EXPECT_EQ(JobContours(host, *region), 1);
    CContourSet saved;
    ASSERT_TRUE(ReadContourDocument(saved, WriteContourDocument(cut.contours, true), true));
    EXPECT_EQ(saved.count(), 1);
    // The cut line item draws it: violet along the block's left side, halfway down the block.
    const std::optional<ContourCanvasInfo> info = RegionDecorator::ContourCanvasInfoOf(*region, host.preferences);
    ASSERT_TRUE(info);
    CContourCanvas item(*info);
    item.SetCells(RegionDecorator::ContourCanvasCellsOf(*region));
    item.SetGeometry(QRectF(0, 0, kWidth * 10, kHeight * 10), 0);
    // A pixel a thousandth of an inch.
    QImage image(kWidth * 10, kHeight * 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    }
    bool violet = false;
    for (int x = kLeft * 10 - 5; x <= kLeft * 10 + 5; ++x) {
        const QColor c = image.pixelColor(x, (kTop + kBottom) * 5);
        violet = violet || c.blue() > c.green() + 50;
    }
    EXPECT_TRUE(violet);

    // The contouring window opens the set with the region's record, on its bitmap of 26 x 15 at 64 pixels an inch: it
    // shows the contour as read and hands it back on closing, to be cut as before.
    QThreadPool pool;
    auto pixels = std::make_shared<HiResDataRecord>();
    pixels->width = kWidth;
    pixels->height = kHeight;
    ContouringSession session(pool, {.pixels = pixels,
                                     .natural_width_in = region->State().placement.naturalWidth,
                                     .natural_height_in = region->State().placement.naturalHeight});
    session.Load(cut.contours, cut.contouringData);
    ASSERT_EQ(session.Params().ContourWidth, 26);
    ASSERT_EQ(session.Sets().Shown().count(), 1);
    EXPECT_EQ(LookOf(session.Sets().Shown().entries[0], session.Params()), ContourLook::Loaded);
    EXPECT_EQ(session.Kept().CountCuttable(), 1);
}

TEST(RegionFileContours, ARegionWithAContourOfItsOwnOrAFileWithoutOneKeepsWhatItHas)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    const CContourSet block = BlockContour();
    FileContourHost host;

    auto* plain = new Cv10Region(host, PsdPicture(WritePsd(folder, "plain.psd", nullptr)));
    host.scene.addItem(plain);
    SContouringData traced;
    traced.Dpi = 100;
    CContourSet own = block;
    own.Rotate90(kWidth, kHeight, false);
    plain->SetContour(traced, CContourSet{}, {});
    plain->ReadImageContours();
    Settle(*plain);
    EXPECT_EQ(plain->State().cut.contours.count(), 0);
    EXPECT_EQ(plain->State().cut.contouringData, traced);
    CContourSet read;
    EXPECT_EQ(ReadContoursViaPsdraster(Converters(), QString::fromStdString((folder / "plain.psd").string()), kWidth,
                                       kHeight, read, 8),
              ContourReadResult::NoContours);

    auto* copy = new Cv10Region(host, PsdPicture(WritePsd(folder, "block.psd", &block)));
    host.scene.addItem(copy);
    copy->SetContour(traced, own, {});
    copy->ReadImageContours();
    Settle(*copy);
    EXPECT_EQ(copy->State().cut.contours, own);

    EXPECT_EQ(ReadContoursViaPsdraster(folder / "nowhere", QString::fromStdString((folder / "block.psd").string()),
                                       kWidth, kHeight, read, 8),
              ContourReadResult::NoConverter);
    EXPECT_EQ(ReadContoursViaPsdraster(Converters(), QString::fromStdString((folder / "missing.psd").string()), kWidth,
                                       kHeight, read, 8),
              ContourReadResult::Failed);
    EXPECT_EQ(read.count(), 0);
}

TEST(RegionFileContours, PlacingAPictureAndAssigningABorderReadTheirContours)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    const CContourSet block = BlockContour();
    const std::filesystem::path psd = WritePsd(folder, "block.psd", &block);
    FileContourHost host;
    auto* placed = new Cv10Region(host, PsdPicture(psd));
    host.scene.addItem(placed);
    placed->FinishPlacement();
    Settle(*placed);
    ASSERT_EQ(placed->State().cut.contours.count(), 1);
    ExpectBox(BoxOf(placed->State().cut.contours), DarkBox(placed->State().source.description));

    CImageDescription picture = PsdPicture(psd);
    picture.sourceKind = 1;
    picture.filePath = "/pictures/boat.tif";
    auto* framed = new Cv10Region(host, picture);
    host.scene.addItem(framed);
    CImageDescription border = PsdPicture(psd);
    border.widthInches *= 2;
    border.heightInches *= 2;
    ASSERT_TRUE(framed->AssignBorder(border));
    Settle(*framed);
    const RegionCutData& cut = framed->State().cut;
    EXPECT_EQ(cut.contours.count(), 0);
    ASSERT_EQ(cut.borderContours.count(), 1);
    EXPECT_EQ(cut.borderContouringData.ContourWidth, kWidth);
    ExpectBox(BoxOf(cut.borderContours), DarkBox(border));

    // The contours leave with their border, and a border without contours of its own does not inherit them.
    framed->RejectBorder();
    EXPECT_EQ(cut.borderContours.count(), 0);
    EXPECT_EQ(cut.borderContouringData, SContouringData{});
    ASSERT_TRUE(framed->AssignBorder(border));
    Settle(*framed);
    ASSERT_EQ(cut.borderContours.count(), 1);
    CImageDescription plain_border = border;
    plain_border.sourceKind = 1;
    plain_border.filePath = "/pictures/frame.tif";
    ASSERT_TRUE(framed->AssignBorder(plain_border));
    Settle(*framed);
    EXPECT_EQ(cut.borderContours.count(), 0);
}

/// Converters that write nothing and never end.
class HangingConverterHost : public testing::CanvasRegionHost {
public:
    explicit HangingConverterHost(const test::TempDir& folder) : folder_(folder.path())
    {
        for (const char* name : {"psdraster", "pdfraster"})
            std::filesystem::permissions(folder.write(name, "#!/bin/sh\nexec sleep 60\n"),
                                         std::filesystem::perms::owner_all);
    }
    std::filesystem::path FiltersFolder() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

TEST(RegionFileContours, ARegionDeletedWhileItsConverterHangsEndsItAtOnce)
{
    test::TempDir folder;
    const CContourSet block = BlockContour();
    const std::filesystem::path psd = WritePsd(folder, "block.psd", &block);
    test::TempDir filters;
    HangingConverterHost host(filters);
    auto* region = new Cv10Region(host, PsdPicture(psd));
    host.scene.addItem(region);
    region->ReadImageContours();
    ASSERT_TRUE(region->Tasks().IsRunning(RegionTasks::Slot::Contour));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto deleting = std::chrono::steady_clock::now();
    delete region;
    const auto took = std::chrono::steady_clock::now() - deleting;
    // The reading kills its converter at once: a few milliseconds, also under the sanitizers.
    EXPECT_LT(took, std::chrono::milliseconds(100));
}

/// A page of 100 × 50 points with two cut rectangles in the spot colour that marks cut lines and a stroke in another.
std::filesystem::path WritePdf(const test::TempDir& folder)
{
    const std::string content = "/Cut CS 1 SCN 10 10 m 40 10 l 40 30 l 10 30 l h S "
                                "60 5 20 40 re S /Other CS 1 SCN 0 0 100 50 re S";
    const std::string spot = "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 50] /Contents 4 0 R /Resources << /ColorSpace << /Cut "
        "[/Separation /ovcut /DeviceCMYK " +
            spot + "] /Other [/Separation /Orange /DeviceCMYK " + spot + "] >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return folder.write("cut.pdf", pdf);
}

TEST(RegionFileContours, APdfPageGivesItsCutLinesOnTheRegionsPixels)
{
    if (!HaveConverters())
        FAIL() << "the converters are not built";
    test::TempDir folder;
    const std::filesystem::path pdf = WritePdf(folder);
    CContourSet read;
    ASSERT_EQ(ReadContoursViaPdfraster(Converters(), QString::fromStdString(pdf.string()), 0, 200, 100, read, 8),
              ContourReadResult::Read);
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.RefWidth, 200);
    // Largest first; two pixels a point, from the lower left as the page counts too.
    CContourSet first = read, second = read;
    first.entries.resize(1);
    second.entries.erase(second.entries.begin());
    ExpectBox(BoxOf(first), {120, 10, 160, 90}, 0.05f);
    ExpectBox(BoxOf(second), {20, 20, 80, 60}, 0.05f);
    EXPECT_EQ(ReadContoursViaPdfraster(Converters(), QString::fromStdString(pdf.string()), 0, 200, 100, read, 1),
              ContourReadResult::Read);
    EXPECT_EQ(read.count(), 1);

    // A region of the page turned once counter-clockwise: the cut turns the same way.
    FileContourHost host;
    CImageDescription page;
    page.valid = 1;
    page.sourceKind = 3;
    page.filePath = QString::fromStdString(pdf.string());
    page.widthInches = 100 / 72.0;
    page.heightInches = 50 / 72.0;
    page.pixelColumns = page.previewColumns = 200;
    page.pixelRows = page.previewRows = 100;
    page.channels = 3;
    page.bytesPerSample = 1;
    page.previewPixels = QByteArray(200 * 100 * 3, '\xff');
    auto* region = new Cv10Region(host, page);
    host.scene.addItem(region);
    region->RotateQuarter(true);
    Settle(*region);
    region->ReadImageContours();
    Settle(*region);
    const CContourSet& turned = region->State().cut.contours;
    ASSERT_EQ(turned.count(), 2);
    EXPECT_EQ(turned.RefWidth, 100);
    EXPECT_EQ(turned.RefHeight, 200);
    // (x, y) of the unturned page goes to (100 - y, x).
    CContourSet largest = turned;
    largest.entries.resize(1);
    ExpectBox(BoxOf(largest), {10, 120, 90, 160}, 0.05f);
}

} // namespace
} // namespace ov::app
