#include "contours/core/contour_geometry.h"
#include "contours/records/contour_files.h"
#include "hosts/quiet_region_host.h"
#include "layout/model/region/cv10_region.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoCommand>

#include <gtest/gtest.h>

#include <memory>

namespace ov::app {
namespace {

/// One row of letter pages, as a scene would hand them to a region.
class TestHost : public testing::QuietRegionHost {
public:
    // Two pages of 8500 by 11000 stand side by side, the second starting at x = 8500. Margins of
    // 250 leave a printable area of 8000 by 10500 from (250, 250), the base of the expected
    // positions in the tests.
    TestHost()
    {
        for (int i = 0; i < 2; ++i) {
            const QRectF scene(i * 8500, 0, 8500, 11000);
            frames.push_back(
                {i, i, 0, scene, scene.adjusted(250, 250, -250, -250), scene.adjusted(250, 250, -250, -250)});
        }
    }

    std::vector<PageFrame> PageFrames() const override { return frames; }
    // The pointer goes into frames, so frames must not grow or shrink while a caller holds it.
    // Page 0 gives page 1, and the last page has no neighbour and gives null.
    const PageFrame* PageRightOf(const PageFrame& page) const override
    {
        return page.index + 1 < static_cast<int>(frames.size()) ? &frames[page.index + 1] : nullptr;
    }
    // Page origins are in inches, unlike the frames: page 1 starts at 8.5 here and at 8500 in its
    // frame.
    QPointF PageOrigin(int page_index) const override { return {page_index * 8.5, 0}; }
    PageMargins Margins() const override { return {250, 250, 250, 250}; }
    // The kind of message is dropped; tests count the texts or compare the last one.
    void ShowMessage(RegionMessage, const QString& text) override { messages.push_back(text); }
    Cv10Region* ActiveRegion() const override { return active; }
    void SetActiveRegion(Cv10Region* region) override { active = region; }
    // Changes add up over calls, so a test that asks what one step refreshed must clear refreshed
    // before that step.
    void Refresh(Cv10Region&, RegionChanges changes) override { refreshed |= changes; }
    // The active region is cleared just when it is the one going away; another active region
    // stays.
    void Forget(Cv10Region& region) override
    {
        ++forgotten;
        if (active == &region)
            active = nullptr;
    }
    // The group id is ignored: a test that wants a set of planes fills planes itself, and every
    // group then has the same members.
    QList<QPointer<Cv10Region>> SeparationPlanes(const QUuid&) const override { return planes; }

    std::vector<PageFrame> frames;
    std::vector<QString> messages;
    Cv10Region* active = nullptr;
    RegionChanges refreshed;
    int forgotten = 0;
    // QPointer entries turn null when their region is destroyed, so the list cannot dangle.
    QList<QPointer<Cv10Region>> planes;
};

/// A picture of `width` by `height` pixels of 3 bytes, each pixel numbered, at 100 pixels an inch.
CImageDescription picture(int width, int height)
{
    // The preview has the same pixel counts as the source, so one preview pixel stands for one
    // source pixel and tests can index bytes as (y * width + x) * 3.
    CImageDescription description;
    description.filePath = "/pictures/boat.tif";
    description.widthInches = width / 100.0;
    description.heightInches = height / 100.0;
    description.pixelColumns = description.previewColumns = width;
    description.pixelRows = description.previewRows = height;
    description.channels = 3;
    description.bytesPerSample = 1;
    description.previewPixels.resize(width * height * 3);
    // The bytes of pixel 0 are 0, 2, 4 and those of pixel 1 are 7, 9, 11. Each channel grows by 7
    // per pixel and wraps at 256, so neighbours differ and a misplaced pixel shows. For the
    // largest picture, 4000 by 3000, i * 7 stays near 252 million and fits an int.
    for (int i = 0; i < description.previewPixels.size(); ++i)
        description.previewPixels[i] = static_cast<char>(i * 7 / 3);
    return description;
}

// A border with a size in inches and no pixels is enough where a test looks at geometry alone.
CImageDescription border_picture(double width, double height)
{
    CImageDescription border;
    border.widthInches = width;
    border.heightInches = height;
    return border;
}

// Pumps events until the condition holds or 30 seconds pass, because a finished turn or mirror is
// announced through the event loop. A timeout gives false rather than a failure, so callers wrap
// the call in ASSERT_TRUE.
bool wait_for(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asking once more counts a condition that came true in the last round of events, even when
    // the time ran out with it.
    return done();
}

// 300 by 200 pixels at 100 an inch give 3 by 2 inches, hence a box of 3000 by 2000. The crop width
// is a fraction of the picture, so 1 means the whole width.
TEST(RegionItem, ANewImageRegionStandsAtItsNaturalSize)
{
    TestHost host;
    Cv10Region region(host, picture(300, 200));
    EXPECT_EQ(region.type(), 0x10005);
    EXPECT_EQ(region.objectName(), "Cv10Region");
    EXPECT_EQ(region.State().source.displayName, "boat.tif");
    const RegionPlacement& p = region.State().placement;
    EXPECT_FALSE(p.cropped);
    EXPECT_EQ(p.cropWidth, 1);
    EXPECT_DOUBLE_EQ(p.tiledWidth, 3);
    EXPECT_EQ(region.boundingRect(), QRectF(0, 0, 3000, 2000));
}

TEST(RegionItem, ATurnRunsInTheBackgroundAndFourRestoreTheRegion)
{
    TestHost host;
    // The sides differ and are odd, so rows mistaken for columns, or a size rounded to an even
    // number, would show in the comparisons.
    Cv10Region region(host, picture(301, 203));
    // The crop is off centre, so its fractions must travel with each turn and come back after four
    // for the placements to be equal.
    region.SetCrop(0.1, 0.2, 0.5, 0.6);
    // The prepared picture that the canvas draws turns along.
    QImage preview(301, 203, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            preview.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 255));
    region.SetPictures({.preview = preview});
    // This is a copy, taken before the turn; the reference named turned further down follows the
    // region instead.
    const RegionState before = region.State();
    int applied = 0;
    int started = 0;
    QObject::connect(&region, &Cv10Region::TurnStarted, [&] { ++started; });
    QObject::connect(&region, &Cv10Region::TurnApplied, [&] { ++applied; });

    // Construction and the crop may have reported changes already; clearing them leaves those of
    // the turn.
    host.refreshed = {};
    // True turns counter-clockwise: the right column becomes the top row, and the rotation counts
    // up from 0 to 1.
    region.Rotate(true);
    // The start is announced within Rotate itself, before any event is processed.
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(wait_for([&] { return applied == 1; }));
    // The decorations come back with the turned geometry.
    EXPECT_TRUE(host.refreshed & RegionChange::Decorations);
    const RegionState& turned = region.State();
    EXPECT_EQ(turned.placement.rotation, 1);
    EXPECT_EQ(turned.source.description.previewColumns, 203);
    EXPECT_DOUBLE_EQ(turned.placement.naturalWidth, 2.03);
    // The top row of the turned picture is the source's right column.
    EXPECT_EQ(turned.source.description.previewPixels.left(3), before.source.description.previewPixels.mid(300 * 3, 3));
    // The sides of the box change places, crop included, as the box was cropped before the turn.
    EXPECT_EQ(region.boundingRect().size(), QSizeF(before.placement.itemHeight, before.placement.itemWidth));
    ASSERT_EQ(region.Pictures().preview.size(), QSize(203, 301));
    EXPECT_EQ(region.Pictures().preview.pixel(0, 0), preview.pixel(300, 0));

    // A turn asked for while another runs waits for it: no turn is lost.
    for (int i = 0; i < 3; ++i)
        region.Rotate(true);
    // Each queued turn announces itself, so the count goes from 1 to 4, and the rotation runs 1,
    // 2, 3 and back to 0.
    ASSERT_TRUE(wait_for([&] { return applied == 4; }));
    EXPECT_EQ(region.State().placement, before.placement);
    EXPECT_EQ(region.State().source.description.previewPixels, before.source.description.previewPixels);
    EXPECT_EQ(region.Pictures().preview, preview);
}

TEST(RegionItem, ATurnAskedForDuringAnotherStartsFromItsResult)
{
    TestHost host;
    const CImageDescription description = picture(2000, 1500);
    Cv10Region region(host, description);
    int applied = 0;
    QObject::connect(&region, &Cv10Region::TurnApplied, [&] { ++applied; });
    region.Rotate(true);
    // This opposite turn must take the first turn's pixels as its input. Started from the original
    // pixels, it would leave them turned clockwise while the rotation reads 0, which the byte
    // comparison would catch.
    region.Rotate(false);
    ASSERT_TRUE(wait_for([&] { return applied == 2; }));
    EXPECT_EQ(region.State().placement.rotation, 0);
    EXPECT_EQ(region.State().source.description.previewPixels, description.previewPixels);
}

TEST(RegionItem, ToningChangesOnlyOnceTheRunningTurnIsApplied)
{
    TestHost host;
    Cv10Region region(host, picture(2000, 1500));
    region.Rotate(true);
    const std::array<float, 6> values{60, 1, -2, 60, 3, -4};
    // The call has to finish the running turn before it stores its values; otherwise the turn's
    // result, worked out from the older state, could replace them.
    region.SetGlobalToning(values, 30);
    // No event ran in between: the turn's result was applied before the toning took its values.
    EXPECT_EQ(region.State().placement.rotation, 1);
    EXPECT_TRUE(region.State().corrections.globalToningOn);
    EXPECT_EQ(region.State().corrections.toningValues, values);
    EXPECT_EQ(region.State().corrections.toningBlend, 30.0f);
}

TEST(RegionItem, ResetScaleGivesTheNaturalSizeButNotToAFramedPicture)
{
    TestHost host;
    Cv10Region region(host, picture(300, 200));
    // Unequal scales make sure both directions are reset: 7.5 by 1 inches go back to 3 by 2.
    region.SetScale(2.5, 0.5);
    host.refreshed = {};
    region.ResetScale();
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 1);
    EXPECT_DOUBLE_EQ(region.State().placement.scaleY, 1);
    EXPECT_DOUBLE_EQ(region.State().placement.itemWidth, 3000);
    EXPECT_TRUE(host.refreshed.testFlag(RegionChange::Pages));
    EXPECT_TRUE(host.refreshed.testFlag(RegionChange::PropertiesPalette));

    Cv10Region owner(host, picture(600, 800));
    Cv10Region framed(host, picture(300, 200));
    // With an owner as its template background the picture counts as framed, and ResetScale leaves
    // its scale of 2 alone.
    framed.SetTemplateBackground(&owner);
    framed.SetScale(2, 2);
    framed.ResetScale();
    EXPECT_DOUBLE_EQ(framed.State().placement.scaleX, 2);
}

TEST(RegionItem, DeletingARegionWhileItTurnsStopsTheTurnFirst)
{
    TestHost host;
    // The picture is large, 36 million bytes, to make it likely that the turn is still running
    // when the region is destroyed.
    auto region = std::make_unique<Cv10Region>(host, picture(4000, 3000));
    host.active = region.get();
    bool applied = false;
    QObject::connect(region.get(), &Cv10Region::TurnApplied, [&] { applied = true; });
    region->Rotate(false);
    // Destruction must end the turn before the state it works on goes away. The host is declared
    // first and so outlives the region, which calls Forget on its way out.
    region.reset();
    // A result already posted to the event loop would be delivered here and set applied.
    QCoreApplication::processEvents();
    EXPECT_FALSE(applied);
    EXPECT_EQ(host.forgotten, 1);
    EXPECT_EQ(host.active, nullptr);
}

TEST(RegionItem, CropToPageDuringATurnCropsWhatTheTurnLeaves)
{
    // A picture wider than the page, turned on its side: the crop waits for the turn, as the same steps in a row do.
    TestHost host;
    // Turned, the picture is 6 by 14 inches and too high for the page. Cropped before the turn, it
    // would lose width instead, so a wrong order gives another placement.
    Cv10Region background(host, picture(1400, 600));
    Cv10Region in_row(host, picture(1400, 600));
    background.setPos(500, 500);
    in_row.setPos(500, 500);
    // RotateQuarter turns on the spot, which makes this region the reference for the one turned by
    // Rotate.
    in_row.RotateQuarter(true);
    in_row.CropToPage();

    bool turned = false;
    QObject::connect(&background, &Cv10Region::TurnApplied, [&] { turned = true; });
    background.Rotate(true);
    background.CropToPage();
    // The signal alone is not enough: the crop follows the turn, and work may still occupy the
    // preparation slot. Once both conditions hold, one more round of events lets queued results
    // arrive.
    ASSERT_TRUE(wait_for([&] { return turned && !background.Tasks().IsRunning(RegionTasks::Slot::Preparation); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(background.State().placement, in_row.State().placement);
    EXPECT_TRUE(background.State().placement.cropped);
}

TEST(RegionItem, CropToPageTurnsAPictureAcrossThePageFirstInTheTurningLayoutAndCentres)
{
    struct Case {
        int layoutMode;
        int rotation;
        double width;
        double height;
    };
    // 7 by 5 inches on a printable area of 8 by 10.5 from (0.25, 0.25).
    for (const Case c : {Case{1, 1, 5, 7}, Case{0, 0, 7, 5}}) {
        // Each case has its own host and region, so no preference or placement carries over. Mode
        // 1 turns the picture to 5 by 7 inches and centres it at (1750, 2000); mode 0 keeps 7 by 5
        // and centres it at (750, 3000).
        TestHost host;
        host.preferences.LayoutMode = c.layoutMode;
        host.preferences.DoAutoCenter = true;
        Cv10Region region(host, picture(700, 500));
        region.SetPages({0});
        bool turned = false;
        QObject::connect(&region, &Cv10Region::TurnApplied, [&] { turned = true; });
        region.CropToPage();
        // Without a turn there is no signal, and waiting for one would use up the full 30 seconds.
        if (c.rotation != 0) {
            ASSERT_TRUE(wait_for([&] { return turned; }));
        }
        EXPECT_EQ(region.State().placement.rotation, c.rotation) << c.layoutMode;
        EXPECT_NEAR(region.pos().x(), (8000 - c.width * 1000) / 2 + 250, 1e-6) << c.layoutMode;
        EXPECT_NEAR(region.pos().y(), (10500 - c.height * 1000) / 2 + 250, 1e-6) << c.layoutMode;
    }

    // Cropped to the page's very width in single precision, a picture still fits to be centred.
    TestHost host;
    host.preferences.LayoutMode = 0;
    // The 14 inch width is cropped to the printable 8, so the picture starts right at the margin,
    // x = 250, and its 6 inch height centres at y = 2500. The tolerance of 1e-3 leaves room for
    // single precision.
    Cv10Region wide(host, picture(1400, 600));
    wide.SetPages({0});
    wide.CropToPage();
    wide.SetPages({0});
    wide.CenterOnPage();
    EXPECT_NEAR(wide.pos().x(), 250, 1e-3);
    EXPECT_NEAR(wide.pos().y(), (10500 - 6000) / 2 + 250, 1e-3);
}

TEST(RegionItem, SetRotationTurnsTheShortWay)
{
    TestHost host;
    Cv10Region region(host, picture(30, 20));
    struct Case {
        int wanted;
        double natural_width;
    };
    // The cases share one region, so each starts where the last ended: 0 to 3, 3 to 1, 1 to 0, 0
    // to 2. An odd rotation swaps the natural width of 0.3 for the height of 0.2. The values are
    // read without waiting, as the geometry is updated at once.
    for (const Case c : {Case{3, 0.2}, Case{1, 0.2}, Case{0, 0.3}, Case{2, 0.3}}) {
        region.SetRotation(c.wanted);
        EXPECT_EQ(region.State().placement.rotation, c.wanted);
        EXPECT_DOUBLE_EQ(region.State().placement.naturalWidth, c.natural_width);
    }
}

TEST(RegionItem, ABorderGivenDuringATurnKeepsItsPixelsAndFitsTheTurnedPicture)
{
    TestHost host;
    // A picture of 30 by 40 pixels measures 0.4 by 0.3 inches once turned, which is this border's
    // shape. Fitted before the turn, it would be scaled down into a frame of the other
    // orientation.
    CImageDescription border = border_picture(0.4, 0.3);
    border.previewColumns = 4;
    border.previewRows = 3;
    border.channels = 3;
    border.bytesPerSample = 2;
    // Three channels of two bytes make 6 bytes a pixel, 72 bytes for 4 by 3 pixels.
    border.previewPixels = QByteArray(4 * 3 * 6, 'b');
    // The same steps one after the other, as the border must come after the turn.
    Cv10Region in_row(host, picture(30, 40));
    in_row.RotateQuarter(true);
    ASSERT_TRUE(in_row.AssignBorder(border));

    Cv10Region region(host, picture(30, 40));
    region.Rotate(true);
    ASSERT_TRUE(region.AssignBorder(border));
    // The border's preview follows the turn.
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(region.State().shape(), in_row.State().shape());
    // The turn belongs to the picture: the border given after it keeps its own pixels as they
    // were.
    EXPECT_EQ(region.State().border->description.previewPixels, border.previewPixels);
}

TEST(RegionItem, AnUnwaitedTurnHasItsBoxAtOnceAndItsPixelsAsATurnOnTheSpotHasThem)
{
    TestHost host;
    QImage shown(30, 20, QImage::Format_RGB32);
    // The largest values are 29 * 8 = 232 and 19 * 12 = 228, so nothing wraps and each pixel has a
    // colour of its own.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            shown.setPixel(x, y, qRgb(x * 8, y * 12, 40));
    RegionPictures pictures;
    pictures.preview = shown;
    Cv10Region on_the_spot(host, picture(30, 20));
    on_the_spot.SetPictures(pictures);
    // False turns clockwise, which takes the rotation from 0 to 3; this is the reference for the
    // case with rotation 3.
    on_the_spot.RotateQuarter(false);
    // One turn either way: 3 is a quarter clockwise and 1 a quarter counter-clockwise, which Qt
    // writes as a rotation by -90 degrees.
    for (const int rotation : {3, 1}) {
        Cv10Region unwaited(host, picture(30, 20));
        unwaited.SetPictures(pictures);
        unwaited.SetRotation(rotation);
        // The box stands turned before the pixels are, which come from the preparation slot.
        EXPECT_EQ(unwaited.State().placement.rotation, rotation);
        EXPECT_EQ(unwaited.boundingRect().size(), QSizeF(200, 300));
        unwaited.Tasks().Wait(RegionTasks::Slot::Preparation);
        if (rotation == 3) {
            EXPECT_EQ(unwaited.State().shape(), on_the_spot.State().shape());
            EXPECT_EQ(unwaited.State().source.description.previewPixels,
                      on_the_spot.State().source.description.previewPixels);
            EXPECT_EQ(unwaited.State().source.description.previewColumns, 20);
            EXPECT_EQ(unwaited.Pictures().preview, on_the_spot.Pictures().preview);
        } else {
            EXPECT_EQ(unwaited.Pictures().preview, shown.transformed(QTransform().rotate(-90)));
        }
    }
}

TEST(RegionItem, ThePackingsTurnHappensOnceAndTurnsBackOnce)
{
    TestHost host;
    Cv10Region region(host, picture(30, 20));
    region.SetPages({0});
    const RegionState start = region.State();
    // Each request is made twice. The region remembers in autoTurned that the packing turned it,
    // so a second true does not turn it further, and a second false does not turn it past its
    // first orientation.
    const struct {
        bool turned;
        int rotation;
    } steps[] = {{true, 3}, {true, 3}, {false, 0}, {false, 0}};
    for (const auto& step : steps) {
        region.SetRotated(step.turned);
        EXPECT_EQ(region.State().placement.rotation, step.rotation);
        EXPECT_EQ(region.State().placement.autoTurned, step.turned);
        EXPECT_TRUE(region.Pages().columnSplits.empty());
    }
    // The pixels follow the geometry from the preparation slot: turned and turned back, they are the first ones.
    region.Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(region.State().source.description.previewPixels, start.source.description.previewPixels);

    // Once forgotten, the turned orientation stays when the packing leaves the region unturned; a copy starts
    // unturned too.
    region.SetRotated(true);
    // The copy is made while the source is still marked as turned by the packing, so the mark is
    // what the copy must leave behind.
    Cv10Region copy(host, region);
    EXPECT_FALSE(copy.State().placement.autoTurned);
    // Dropping the mark makes the present orientation the region's own. With the mark still set,
    // the next call would turn it back to 0, as in the third step above.
    region.ForgetAutoTurn();
    region.SetRotated(false);
    EXPECT_EQ(region.State().placement.rotation, 3);
}

TEST(RegionItem, ANewRegionTakesThePrintSetupsDarkPointAndSharpening)
{
    TestHost host;
    // The setup is filled in before the region exists, because the region takes these values while
    // it is constructed.
    host.setup.BlackPoint = 120;
    host.setup.DefaultSharpeningOn = true;
    host.setup.DefaultSharpeningRadius = 5;
    Cv10Region region(host, picture(30, 20));
    EXPECT_EQ(region.State().colour.monitorBlkPt, 120);
    EXPECT_TRUE(region.State().corrections.sharpenOn);
    EXPECT_EQ(region.State().corrections.sharpenKernel, 5);
    EXPECT_EQ(region.State().corrections.sharpenAmount, 1.0f);
}

TEST(RegionItem, ADeepCopyEqualsItsSourceWithCopiesCropAndBorder)
{
    TestHost host;
    Cv10Region source(host, picture(400, 300));
    source.SetTileSpacingX(0.5);
    source.SetTileCountX(2.5);
    source.SetCrop(0, 0, 0.5, 1);
    source.SetPosition(1, 2);
    // With 2.5 copies the border is refused, and the region must be left able to take the same
    // border once it is back to one copy.
    ASSERT_TRUE(source.AssignBorder(border_picture(6, 6)) == false);
    source.SetTileCountX(1);
    ASSERT_TRUE(source.AssignBorder(border_picture(6, 6)));
    // Fitting into the border shifts the picture inside it, so the position is given again, now
    // for the bordered region.
    source.SetPosition(1, 2);
    source.SetContour(SContouringData{}, CContourSet{}, {false, 3, 4, 2.5});
    Cv10Region copy(host, source);
    // The object name is what tells a copy from a region built from a picture, which is named
    // Cv10Region.
    EXPECT_EQ(copy.objectName(), "Cv10RegionDeepCopy");
    EXPECT_EQ(copy.State().cut.cutOverrides, source.State().cut.cutOverrides);
    ASSERT_TRUE(copy.State().border);
    EXPECT_EQ(copy.State().border->geometry, source.State().border->geometry);
    EXPECT_EQ(copy.State().placement, source.State().placement);
    EXPECT_EQ(copy.State().flags, source.State().flags);
    EXPECT_EQ(copy.pos(), source.pos());
    EXPECT_EQ(copy.boundingRect(), source.boundingRect());
}

/// Resident memory of this process, from the kernel.
std::optional<long> resident_bytes()
{
    // The second field of statm is the resident size in pages, counted here as 4096 bytes each.
    // The optional is empty when the file cannot be opened or has fewer than two fields.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? std::optional(fields[1].toLong() * 4096) : std::nullopt;
}

TEST(RegionItem, CopiesShareTheirPixels)
{
    // On a system without this file the test fails rather than passing without a measurement.
    if (!resident_bytes())
        FAIL() << "no /proc/self/statm to read resident memory from";
    TestHost host;
    Cv10Region source(host, picture(2000, 2000));
    // Measured after the source exists, so its own 12,000,000 preview bytes are not counted.
    const long before = *resident_bytes();
    // The copies are kept until the measurement; destroyed one by one, they would hide what they
    // use.
    std::vector<std::unique_ptr<Cv10Region>> copies;
    for (int i = 0; i < 200; ++i)
        copies.push_back(std::make_unique<Cv10Region>(host, source));
    // 200 copies with pixels of their own would need 2.4 billion bytes. The limit of 40 MiB is
    // less than four such pictures, yet leaves about 200 KiB a copy for everything else.
    EXPECT_LT(*resident_bytes() - before, 40L * 1024 * 1024);
}

TEST(RegionItem, CropFractionsKeepTheCopysSize)
{
    TestHost host;
    Cv10Region region(host, picture(30, 20));
    region.SetCropFractions(0, 0, 0.5, 0.5);
    EXPECT_TRUE(region.State().flags.has(RegionFlag::Cropped));
    // A crop whose left edge is the picture's right edge keeps nothing: no crop, and the copy keeps its size.
    region.SetCropFractions(1, 0, 0.5, 0.5);
    EXPECT_FALSE(region.State().flags.has(RegionFlag::Cropped));
    EXPECT_NEAR(region.CroppedWidth(), 0.3, 1e-12);
    EXPECT_TRUE(host.messages.empty());
}

TEST(RegionItem, ACentredBoundaryTakesTheRegionsItEnclosesAlong)
{
    TestHost host;
    CImageDescription shape;
    shape.widthInches = 4;
    shape.heightInches = 5;
    // A shape of 4 by 5 inches without pixels is built as a boundary through the constructor that
    // takes a BoundaryKind.
    Cv10Region boundary(host, shape, CBackgroundSettings{}, Cv10Region::BoundaryKind{});
    Cv10Region inside(host, picture(200, 100));
    boundary.SetPosition(1, 1);
    inside.SetPosition(2, 2);
    boundary.SetEnclosedRegions({&inside});
    boundary.SetPages({0});
    boundary.CenterOnPage();
    // Centring gives (8000 - 4000) / 2 + 250 = 2250 and (10500 - 5000) / 2 + 250 = 3000. That is a
    // move by (1250, 2000) from (1000, 1000), and the enclosed region makes the same move from
    // (2000, 2000).
    EXPECT_EQ(boundary.pos(), QPointF(2250, 3000));
    EXPECT_EQ(inside.pos(), QPointF(3250, 4000));
}

TEST(RegionItem, FitToMarginsAndNudgesMoveTheRegionOnItsPage)
{
    TestHost host;
    Cv10Region region(host, picture(300, 200));
    region.SetPages({0});
    // Margins of half an inch leave 7.5 by 10 inches. The 2 inch height needs a scale of 5, which
    // makes the width 15; half of it is cropped, a quarter on each side, so the crop starts at
    // 0.25.
    region.FitToMargins(0.5f, 0.5f);
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 5);
    EXPECT_NEAR(region.State().placement.cropLeft, 0.25, 1e-12);
    EXPECT_EQ(region.pos(), QPointF(500, 500));

    std::int64_t now = 1000;
    // The clock reads now by reference, so the test decides how much time lies between nudges.
    region.SetClock([&] { return now; });
    for (int i = 0; i < 20; ++i)
        region.Nudge(NudgeDirection::Right);
    // From x = 500, twenty nudges at the same clock reading make nineteen steps of 50 and one of
    // 500, ending at 1950. After the clock moves on and the direction changes, the step is 50
    // again.
    EXPECT_NEAR(region.pos().x(), 500 + 19 * 50 + 500, 1e-9);
    now += 2;
    region.Nudge(NudgeDirection::Down);
    EXPECT_NEAR(region.pos().y(), 550, 1e-9);

    // A picture with a background moves by the step too, its background with it.
    Cv10Region framed(host, picture(300, 200));
    CBackgroundSettings background;
    background.extraLeft = background.extraTop = 0.5f;
    framed.SetBackground(background);
    // Read after the background is set, so the comparison covers the nudge alone.
    const QPointF before = framed.pos();
    framed.SetClock([&] { return now; });
    framed.Nudge(NudgeDirection::Left);
    EXPECT_NEAR(framed.pos().x(), before.x() - 50, 1e-9);
    EXPECT_NEAR(framed.pos().y(), before.y(), 1e-9);
}

TEST(RegionItem, ARegionAcrossTwoPagesSplitsAtTheFirstPagesEdge)
{
    TestHost host;
    Cv10Region region(host, picture(1000, 200));
    region.SetPosition(0.5, 1);
    // Lying over a page is not enough: the region belongs to no page until SetPages assigns one,
    // which then brings in the page to the right as well.
    EXPECT_FALSE(region.IsOnPage(0));
    region.SetPages({0});
    EXPECT_TRUE(region.IsOnPage(1));
    EXPECT_FALSE(region.IsOnPage(2));
    ASSERT_EQ(region.Pages().columnSplits.size(), 1u);
    // The printable area of the first page ends at 8250, which is 7750 from the region's left edge
    // at 500. The gap of 500 is the right margin of one page plus the left margin of the next, and
    // it widens the box so that no part of the picture falls into the margins.
    EXPECT_EQ(region.Pages().columnSplits[0], (PageSplit{8000 - 250, 500, 0, 0}));
    EXPECT_EQ(region.Pages().pages, (std::vector<int>{0, 1}));
    EXPECT_EQ(region.boundingRect().width(), 10000 + 500);
}

TEST(RegionItem, PaletteValuesCompareWithTheirSign)
{
    TestHost host;
    Cv10Region region(host, picture(300, 200));
    region.SetPosition(0.5, 1);
    CRegionGeometry values;
    region.GetGeometry(values);
    // The new value differs from the old one by its sign alone, so a comparison of magnitudes
    // would take it for unchanged.
    values.x = -0.5;
    region.ApplyGeometry(values, true, false);
    EXPECT_EQ(region.pos(), QPointF(-500, 1000));
    // Differences of 0.004 inches count as no edit, so values rounded for display do not move or
    // scale the region.
    values.x = -0.504;
    values.width = 3.004;
    region.ApplyGeometry(values, true, false);
    EXPECT_EQ(region.pos(), QPointF(-500, 1000));
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 1);
    // The first flag keeps the proportions: a width of 6 for 3 inches doubles the height as well.
    values.width = 6;
    region.ApplyGeometry(values, true, false);
    EXPECT_DOUBLE_EQ(region.State().placement.scaleY, 2);
    values.width = 6;
    values.height = 1;
    // Reading the geometry fills the values with the region's present ones, so the height set next
    // is the one edit. Without proportions it changes the vertical scale to 1 / 2 and leaves the
    // horizontal one at 2.
    region.GetGeometry(values);
    values.height = 1;
    region.ApplyGeometry(values, false, false);
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 2);
    EXPECT_DOUBLE_EQ(region.State().placement.scaleY, 0.5);
}

TEST(RegionItem, PaletteSizesGoToEveryPlaneOfTheSetTurnedOrNot)
{
    TestHost host;
    // 3 x 2 inches.
    const CImageDescription description = picture(300, 200);
    Cv10Region source(host, description);
    Cv10Region::SeparationPlane plane;
    plane.params.width = 300;
    plane.params.height = 200;
    Cv10Region cyan(host, source, description, plane);
    Cv10Region magenta(host, source, description, plane);
    Cv10Region quarter(host, source, description, plane);
    // One plane lies on its side and another upside down: the first has width and height swapped,
    // the second has the same sizes as the unturned planes.
    quarter.RotateQuarter(true);
    Cv10Region half(host, source, description, plane);
    half.RotateQuarter(true);
    half.RotateQuarter(true);
    const QUuid group = QUuid::createUuid();
    // The source stays outside the group and must keep its scale of 1 when the planes change.
    for (Cv10Region* member : {&cyan, &magenta, &quarter, &half}) {
        member->SetSeparationGroup(group);
        host.planes << member;
    }
    const auto size = [](const Cv10Region& region) {
        CRegionGeometry geometry;
        region.GetGeometry(geometry);
        return std::pair(geometry.width, geometry.height);
    };
    ASSERT_EQ(size(quarter), std::pair(2.0, 3.0));

    // Proportionally: the edited width of 6 is the quarter-turned plane's height.
    CRegionGeometry values;
    cyan.GetGeometry(values);
    values.width = 6;
    cyan.ApplyGeometry(values, true, false);
    for (const Cv10Region* member : {&cyan, &magenta, &half})
        EXPECT_EQ(size(*member), std::pair(6.0, 4.0));
    // The edit scales by 2, and this plane shows the same result in its own directions: 2 by 3
    // becomes 4 by 6.
    EXPECT_EQ(size(quarter), std::pair(4.0, 6.0));
    EXPECT_DOUBLE_EQ(quarter.State().placement.scaleX, 2);
    EXPECT_DOUBLE_EQ(source.State().placement.scaleX, 1);

    // Edited on the turned plane, without proportions: its width is the others' height.
    quarter.GetGeometry(values);
    // 5 inches across the turned plane are 5 inches of height on the others, while their width of
    // 6 stays.
    values.width = 5;
    quarter.ApplyGeometry(values, false, false);
    EXPECT_EQ(size(quarter), std::pair(5.0, 6.0));
    for (const Cv10Region* member : {&cyan, &magenta, &half})
        EXPECT_EQ(size(*member), std::pair(6.0, 5.0));

    // With the scale flag and equal sizes, a vertical scale is the turned plane's horizontal one.
    cyan.GetGeometry(values);
    // The last flag makes the scales count rather than the sizes, which still hold their old
    // values here.
    values.scale_y = 1.2;
    cyan.ApplyGeometry(values, false, true);
    EXPECT_DOUBLE_EQ(magenta.State().placement.scaleY, 1.2);
    EXPECT_DOUBLE_EQ(half.State().placement.scaleY, 1.2);
    EXPECT_DOUBLE_EQ(quarter.State().placement.scaleX, 1.2);

    // A move is the plane's own.
    cyan.GetGeometry(values);
    values.x += 1;
    cyan.ApplyGeometry(values, true, false);
    EXPECT_NE(cyan.pos(), magenta.pos());
}

TEST(RegionItem, ADragToTheTopLeftMovesAndResizes)
{
    TestHost host;
    Cv10Region region(host, picture(300, 200));
    region.SetPosition(2, 2);
    // The left edge goes from 2000 to 500, so the width grows from 3000 to 4500. The height
    // follows by the same factor of 1.5 to 3000, and the top stays at 2000.
    const QRectF rect = region.ProportionalResizeRect(Handle::Left, -1500, 0);
    EXPECT_EQ(rect, QRectF(500, 2000, 4500, 3000));
    region.CommitMoveOrResize(rect, true, Handle::TopLeft, false);
    EXPECT_EQ(region.pos(), QPointF(500, 2000));
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 1.5);
    // With the flag for resizing off, the rectangle's corner alone matters: its size of 1 by 1 is
    // ignored and the scale stays 1.5.
    region.CommitMoveOrResize(QRectF(1000, 1000, 1, 1), false, Handle::None, false);
    EXPECT_EQ(region.pos(), QPointF(1000, 1000));
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 1.5);
}

TEST(RegionItem, FinishingAPlacementTrimsASmallOverhang)
{
    struct Case {
        double overhang_mils;
        bool trimmed;
    };
    // The two cases sit on either side of the limit: 59 thousandths are cut off, leaving a width
    // of 2941, while 60 leave the region whole. Either way the region becomes the host's active
    // one.
    for (const Case c : {Case{59, true}, Case{60, false}}) {
        TestHost host;
        Cv10Region region(host, picture(300, 200));
        // The margins end at 8250; the region's right edge lies beyond by the overhang.
        region.SetPosition((8250 + c.overhang_mils - 3000) / 1000.0, 1);
        region.SetPages({0});
        region.FinishPlacement();
        EXPECT_EQ(region.State().flags.has(RegionFlag::Cropped), c.trimmed) << c.overhang_mils;
        if (c.trimmed) {
            EXPECT_NEAR(region.boundingRect().width(), 3000 - c.overhang_mils, 1e-6);
        }
        EXPECT_EQ(host.active, &region);
    }
}

TEST(RegionItem, APendingTurnRunsBeforeThePendingCentring)
{
    TestHost host;
    host.preferences.ProofMode = 0;
    host.preferences.DoAutoCenter = true;
    CImageDescription description = picture(300, 200);
    description.rotateToCell = 1;
    Cv10Region region(host, description);
    // Import sizing records the turn and the centring as pending flags; FinishPlacement carries
    // them out later, once the region has a page.
    region.ApplyImportSizing();
    EXPECT_TRUE(region.State().flags.has(RegionFlag::TurnPending));
    EXPECT_TRUE(region.State().flags.has(RegionFlag::CentrePending));
    region.SetPages({0});
    bool turned = false;
    QObject::connect(&region, &Cv10Region::TurnApplied, [&] { turned = true; });
    region.FinishPlacement();
    ASSERT_TRUE(wait_for([&] { return turned; }));
    EXPECT_EQ(region.State().placement.rotation, 1);
    // Centred on the printable area of 8 by 10.5 inches from (0.25, 0.25), turned to 2 by 3 inches.
    EXPECT_NEAR(region.pos().x(), (8000 - 2000) / 2.0 + 250, 1e-6);
    EXPECT_NEAR(region.pos().y(), (10500 - 3000) / 2.0 + 250, 1e-6);
    EXPECT_FALSE(region.State().flags.has(RegionFlag::CentrePending));
}

TEST(RegionItem, AMirrorTakesAlphaPreviewAndContoursAlongAndBothWaysIsAHalfTurn)
{
    TestHost host;
    CImageDescription description = picture(5, 3);
    // The alpha bytes run from 0 to 14, so each value names the pixel it came from.
    for (int i = 0; i < 15; ++i)
        description.previewAlpha.append(static_cast<char>(i));
    Cv10Region region(host, description);
    CContourSet contours;
    // The contour's reference size equals the pixel size, so a mirror maps x to 5 - x and y to 3 -
    // y: x1 goes from 1 to 4, and the second mirror takes y1 from 2 to 1.
    contours.RefWidth = 5;
    contours.RefHeight = 3;
    contours.entries.emplace_back();
    contours.entries[0].segments.push_back({.x1 = 1, .y1 = 2, .x2 = 4, .y2 = 1});
    region.SetContour({}, contours, {});
    RegionPictures shown;
    shown.preview = QImage(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            shown.preview.setPixel(x, y, qRgb(x * 40, y * 80, 7));
    region.SetPictures(shown);

    int applied = 0;
    QObject::connect(&region, &Cv10Region::MirrorApplied, [&] { ++applied; });
    region.Mirror(true);
    ASSERT_TRUE(wait_for([&] { return applied == 1; }));
    // Held by reference, so the same name shows the result of the second mirror further down.
    const RegionState& state = region.State();
    EXPECT_TRUE(state.placement.flipLeftRight);
    // The first pixel of the top row was the last one, for the colour, the alpha and the preview shown alike.
    EXPECT_EQ(state.source.description.previewPixels.left(3), description.previewPixels.mid(4 * 3, 3));
    EXPECT_EQ(state.source.description.previewAlpha.left(5), QByteArray("\4\3\2\1\0", 5));
    EXPECT_EQ(region.Pictures().preview.pixel(0, 2), qRgb(160, 160, 7));
    EXPECT_FLOAT_EQ(state.cut.contours.entries[0].segments[0].x1, 4);
    EXPECT_FLOAT_EQ(state.cut.contours.entries[0].segments[0].y1, 2);

    region.Mirror(false);
    ASSERT_TRUE(wait_for([&] { return applied == 2; }));
    // Mirrored both ways, the picture is recorded as a half turn with both flip flags cleared. The
    // top alpha row then holds the last row backwards, 14 down to 10.
    EXPECT_FALSE(state.placement.flipLeftRight);
    EXPECT_FALSE(state.placement.flipTopBottom);
    EXPECT_EQ(state.placement.rotation, 2);
    EXPECT_EQ(state.source.description.previewAlpha.left(5), QByteArray("\x0e\x0d\x0c\x0b\x0a", 5));
    EXPECT_EQ(region.Pictures().preview.pixel(0, 0), qRgb(160, 160, 7));
    EXPECT_FLOAT_EQ(state.cut.contours.entries[0].segments[0].y1, 1);
}

TEST(RegionItem, StepAndRepeatValuesChangeOneThingAtATime)
{
    TestHost host;
    Cv10Region region(host, picture(200, 100));
    CStepAndRepeatState values;
    // Reading the present values before each edit leaves one field different, and that field
    // decides what is recomputed.
    region.GetStepAndRepeat(values);
    values.steps = 2.5;
    values.spacing_x = 0.5;
    region.ApplyStepAndRepeatData(values);
    // 2.5 copies of 2 inches make 5, and two gaps of 0.5 bring the width to 6.
    EXPECT_DOUBLE_EQ(region.State().placement.tiledWidth, 6);
    region.GetStepAndRepeat(values);
    values.width = 8;
    region.ApplyStepAndRepeatData(values);
    // Three copies with a gap after each take 7.5 of the 8 inches; the remaining 0.5 is a quarter
    // of a copy.
    EXPECT_DOUBLE_EQ(region.State().placement.steps, 3.25);
}

TEST(RegionItem, ABorderIsRefusedForSeveralCopiesOrAMismatchedFrame)
{
    struct Case {
        double steps;
        bool accepted;
    };
    for (const Case c : {Case{1.4, true}, Case{1.5, false}}) {
        TestHost host;
        Cv10Region region(host, picture(300, 200));
        region.SetTileCountX(c.steps);
        // The square border does not match the 3 by 2 picture, yet an unframed picture takes it:
        // here the number of copies decides, with 1.4 still counting as one. A refusal shows one
        // message.
        EXPECT_EQ(region.AssignBorder(border_picture(4, 4)), c.accepted) << c.steps;
        EXPECT_EQ(region.State().flags.has(RegionFlag::Border), c.accepted);
        EXPECT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
    }
    // A framed picture of aspect 1.5 takes a border that differs by 0.03, not one that differs by 0.05.
    for (const Case c : {Case{1.53, true}, Case{1.55, false}}) {
        TestHost host;
        Cv10Region owner(host, picture(10, 10));
        Cv10Region framed(host, picture(300, 200));
        framed.SetTemplateBackground(&owner);
        // Here steps holds the border's width for a height of 1, which makes it the border's
        // aspect ratio.
        EXPECT_EQ(framed.AssignBorder(border_picture(c.steps, 1)), c.accepted) << c.steps;
        if (!c.accepted) {
            EXPECT_EQ(host.messages.back(), "Border and image have different aspect ratios. Choose another border "
                                            "to assign.");
        }
    }
}

TEST(RegionItem, APictureFitsIntoItsBorderAndLeavesWithIt)
{
    TestHost host;
    Cv10Region region(host, picture(400, 200));
    region.SetPosition(1, 1);
    ASSERT_TRUE(region.AssignBorder(border_picture(6, 6)));
    // The 4 by 2 picture is scaled to the border's width, 6 by 3 inches, and centred in its height
    // of 6. That puts it 1.5 inches below the border's top: an offset of 1.5 / 6 = 0.25 and a
    // share of 3 / 6 = 0.5.
    EXPECT_DOUBLE_EQ(region.State().placement.scaleX, 1.5);
    EXPECT_DOUBLE_EQ(region.State().placement.positionY, 1 + 1.5);
    EXPECT_EQ(region.boundingRect().size(), QSizeF(6000, 6000));
    EXPECT_FLOAT_EQ(region.State().border->geometry.window.offsetY, 0.25f);
    EXPECT_FLOAT_EQ(region.State().border->geometry.window.zoomY, 0.5f);
    // The position given is that of the border; the picture keeps its 1.5 inches below it.
    region.SetPosition(2, 2);
    EXPECT_DOUBLE_EQ(region.State().placement.positionY, 3.5);
    // Without the border the picture keeps the scale it was fitted with, so the box shrinks to 6
    // by 3 inches rather than back to 4 by 2.
    region.RejectBorder();
    EXPECT_EQ(region.boundingRect().size(), QSizeF(6000, 3000));
}

TEST(RegionItem, TheTooltipNamesSizePositionAndPage)
{
    TestHost host;
    Cv10Region region(host, picture(200, 100));
    region.SetTileSpacingX(0.5);
    region.SetTileCountX(3);
    region.SetPosition(9.5, 1.25);
    region.SetPages({1});
    region.UpdateStatusText();
    // Three copies of 2 inches and two gaps of 0.5 make 7 inches. The position is relative to the
    // page, 9.5 - 8.5 = 1, and page index 1 is shown as 2.
    EXPECT_EQ(region.toolTip(), "boat.tif: 7.00 x 1.00 @ 1.000, 1.250 (page 2)");

    CBackgroundSettings background;
    // A quarter inch on each side adds 0.5 to both sizes and moves the background's corner up and
    // left by 0.25.
    background.extraLeft = background.extraTop = background.extraRight = background.extraBottom = 0.25f;
    region.SetBackground(background);
    region.UpdateStatusText();
    EXPECT_EQ(region.toolTip(), "boat.tif: 7.00 x 1.00 @ 1.000, 1.250 (page 2), background 7.50 x 1.50 @ 0.750, 1.000");

    // A plane of a PDF page names the page and the separation.
    CImageDescription page = picture(20, 10);
    page.sourceKind = 3;
    // The page number counts from 0, so 1 appears as PDF-page 2.
    page.pageNumber = 1;
    Cv10Region source(host, page);
    Cv10Region::SeparationPlane plane;
    plane.name = "Cyan";
    plane.params.width = 20;
    plane.params.height = 10;
    Cv10Region cyan(host, source, page, plane);
    cyan.UpdateStatusText();
    EXPECT_TRUE(cyan.toolTip().startsWith("boat.tif, PDF-page 2, Separation Cyan: ")) << cyan.toolTip().toStdString();
}

TEST(RegionItem, ARegionAcrossTwoPagesPrintsFromItsOwnPagesPlace)
{
    TestHost host;
    Cv10Region region(host, picture(1000, 200));
    region.SetPosition(9, 1);
    region.SetPages({1});
    // Its own page is the second one: its origin enters the offset from either page.
    EXPECT_EQ(region.PageOffsetFor(host.frames[1]), QPointF(8500, 0));
    EXPECT_EQ(region.PageOffsetFor(host.frames[0]), QPointF(8500, 0));
    const PixelPlacement whole = region.PixelPlacementFor({}, 100);
    // At 100 pixels an inch, the 9 inch position less the left margin of 0.25 gives 875; the
    // page's origin of 8.5 is not taken off here.
    EXPECT_EQ(whole.x, 875);
    EXPECT_EQ(whole.width, 1000);
    EXPECT_EQ(whole.crop, (imaging::Area{{0, 1000}, {0, 200}}));
}

TEST(RegionItem, FillingTheMarginsCountsTheCrop)
{
    TestHost host;
    Cv10Region region(host, picture(400, 200));
    // Half the width is cropped away, leaving 2 by 2 inches to be fitted.
    region.SetCrop(0, 0, 0.5, 1);
    region.SetPages({0});
    region.FillNonProportionally();
    EXPECT_EQ(region.pos(), QPointF(250, 250));
    EXPECT_EQ(region.boundingRect().size(), QSizeF(8000, 10500));
    region.FitProportionally();
    // The visible 2 inches fill the printable 8 at a scale of 4; measured on the uncropped 4
    // inches it would be 2. The result is 8 inches high and is centred at y = 1500.
    EXPECT_FLOAT_EQ(static_cast<float>(region.State().placement.scaleX), 4.0f);
    EXPECT_NEAR(region.pos().y(), 250 + (10500 - 8000) / 2.0, 0.5);
    // Given two pages, the region is not fitted and keeps its scale of 1.
    region.SetPages({0, 1});
    region.SetScale(1, 1);
    region.FitProportionally();
    EXPECT_EQ(region.State().placement.scaleX, 1);
}

TEST(RegionItem, AnUnreadableContourFileKeepsTheOldContour)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("cut.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="300">)"
               R"(<rect x="10" y="10" width="100" height="200" fill="black"/></svg>)");
    // Closing writes the buffered text to disk before the region reads the file by its name.
    file.close();

    TestHost host;
    Cv10Region region(host, picture(300, 200));
    ASSERT_TRUE(region.AssignSvgContour(svg));
    EXPECT_EQ(region.State().cut.svgContour.size(), 1u);
    // A drawing higher than wide on a picture wider than high lies across it.
    EXPECT_EQ(region.State().cut.contourRotated, 1);
    // A failed read must leave both the path and the shapes of the earlier drawing in place.
    EXPECT_FALSE(region.AssignSvgContour(dir.filePath("missing.svg")));
    EXPECT_EQ(region.State().cut.svgContourPath, svg);
    EXPECT_EQ(region.State().cut.svgContour.size(), 1u);

    CContourSet contours;
    contours.RefWidth = 300;
    contours.RefHeight = 200;
    // The polyline is a triangle whose last point repeats the first, which closes it.
    BuildContourSet({ContourPolyline{.vertices = {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, .id = 1}}, kKeepInteriors,
                    contours);
    const QString document = dir.filePath("cut.cnt");
    ASSERT_TRUE(SaveDataStreamBytes(WriteContourDocument(contours, true), document));
    ASSERT_TRUE(region.AssignContour(document));
    EXPECT_EQ(region.State().cut.contouringData.ContourWidth, 300);
    // The drawing is not a contour document, so it is refused and the contours loaded before stay.
    EXPECT_FALSE(region.AssignContour(svg));
    EXPECT_EQ(region.State().cut.contours.RefWidth, 300);

    // With two copies even files that were accepted before are refused.
    region.SetTileCountX(2);
    EXPECT_FALSE(region.AssignContour(document));
    EXPECT_FALSE(region.AssignSvgContour(svg));
    // The host's list covers the whole test, so the total of two includes whatever the earlier
    // failed reads reported.
    EXPECT_EQ(host.messages.size(), 2u);
}

} // namespace
} // namespace ov::app
