#include "../../layout/tests/hosts/canvas_item_hosts.h"
#include "colour/model/region_preview.h"
#include "layout/model/region/region_preview_task.h"
#include "layout/model/templates/template_data.h"
#include "platform/files.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCoreApplication>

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

// Both members are public so that a test can count the cached chains or put another monitor
// profile in place. The monitor has to be replaced before a region is made, because
// Fixture::Region prepares at once.
class ColourHost : public testing::CanvasRegionHost {
public:
    std::shared_ptr<jobcolour::ChainCache> ColourChains() const override { return chains; }
    std::optional<Profile> MonitorProfile() const override { return monitor; }

    std::shared_ptr<jobcolour::ChainCache> chains = std::make_shared<jobcolour::ChainCache>();
    std::optional<Profile> monitor = Profile::from_file(TestProfile("rgb_printer.icm"));
};

// Describes a picture at 100 pixels to the inch whose preview has the full pixel size, so 64 by 48
// pixels becomes 0.64 by 0.48 inches. Channels, sample size and alpha start as plain 8-bit RGB,
// and tests that need another layout change the fields afterwards, together with the length of the
// pixel data.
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
    // Three bytes a pixel without padding between rows: 64 by 48 gives 9216 bytes.
    description.previewPixels.resize(width * height * 3);
    // The width is the seed, so the noise is the same on every run, and two pictures of equal
    // width begin with the same bytes.
    std::mt19937 random(width);
    for (char& byte : description.previewPixels)
        byte = static_cast<char>(random());
    return description;
}

CProfileInfo Printer(const std::string& name)
{
    CProfileInfo info;
    info.valid = true;
    info.path = TestProfile(name).string();
    info.fileName = name;
    return info;
}

/// The preview that the engine's chains give for a picture without a profile of its own on `printer`, shown on
/// `monitor`.
std::vector<std::uint32_t> Expected(const CImageDescription& picture, const Profile& printer, const Profile& monitor,
                                    std::uint8_t opacity = 255, ColourSpace space = ColourSpace::Rgb)
{
    // A cache of its own keeps this reference independent of the host's chains and leaves the
    // count of those chains untouched.
    jobcolour::ChainCache cache;
    // The shadow point has to equal the one that the regions take from the print setup, which the
    // first test asserts to be 50. With another value every comparison against this reference
    // would be off.
    const imaging::ChainSettings settings{.printer = printer, .shadow_point = 50};
    jobcolour::PreviewRequest request;
    // The layout, then a copy of the samples, then the alpha plane. A picture without alpha passes
    // null rather than an empty plane.
    request.source = {
        {picture.previewColumns, picture.previewRows, picture.channels, picture.bytesPerSample},
        std::make_shared<Bytes>(picture.previewPixels.begin(), picture.previewPixels.end()),
        picture.hasAlpha ? std::make_shared<Bytes>(picture.previewAlpha.begin(), picture.previewAlpha.end()) : nullptr};
    // The standard profile of `space` stands for the picture's missing one, so a gray or RGB
    // picture needs the matching argument from the caller.
    request.plan.chain = cache.printer_chain({{space, Profile::standard(space)}, settings});
    request.plan.picture.widened = true;
    // The monitor chain is asked for with the printer's settings too, so its key is more than the
    // monitor alone.
    request.monitor = cache.monitor_chain({monitor, settings});
    request.opacity = opacity;
    return *jobcolour::BuildPreviewImage(request)->image.pixels;
}

// Copies the image out as one 32-bit word a pixel, with alpha in the top byte. Rows of this format
// have no padding, so 64 by 48 pixels are exactly 3072 words. `which` picks one of the region's
// pictures and is the preview unless a test names another.
std::vector<std::uint32_t> Shown(const Cv10Region& region, QImage RegionPictures::*which = &RegionPictures::preview)
{
    const QImage& image = region.Pictures().*which;
    // An EXPECT, because the fatal ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const auto* words = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return {words, words + static_cast<std::size_t>(image.width()) * image.height()};
}

// Keeps the host and the picture together for one test. The tests declare their regions after the
// fixture, so the regions are destroyed first, while the host still exists.
struct Fixture {
    ColourHost host;
    CImageDescription picture = Picture(64, 48);

    std::unique_ptr<Cv10Region> Region(const std::string& printer = "cmyk_printer.icm")
    {
        auto region = std::make_unique<Cv10Region>(host, picture);
        // The region gets no profile of its own, which is the case that Expected reproduces with a
        // standard profile.
        region->SetAssignedProfile({});
        region->SetRenderingIntent(0);
        // Starts the preparation for this printer. The profile and the intent are set before it,
        // so that the first preview is made with them.
        region->RefreshProfilesAndPrepare({.printer = Printer(printer)});
        // Without this wait the caller could look at the pictures before the preview has arrived.
        region->Tasks().Wait(RegionTasks::Slot::Preparation);
        return region;
    }
};

TEST(RegionPreview, ShowsTheEnginesPrinterValuesOnTheMonitor)
{
    Fixture fixture;
    const auto region = fixture.Region();
    // The print setup's shadow point reaches the preview, as it reaches the job.
    ASSERT_EQ(region->State().colour.monitorBlkPt, 50);
    ASSERT_FALSE(region->Pictures().preview.isNull());
    EXPECT_EQ(Shown(*region),
              Expected(fixture.picture, Profile::from_file(TestProfile("cmyk_printer.icm")), *fixture.host.monitor));

    // Opacity changes both the alpha byte and the premultiplied colours, so the whole image is
    // compared again, with 100 handed to the reference as well.
    region->SetOpacity(100);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_EQ(Shown(*region), Expected(fixture.picture, Profile::from_file(TestProfile("cmyk_printer.icm")),
                                       *fixture.host.monitor, 100));
}

TEST(RegionPreview, BorderAndBackgroundPicturesShowThroughTheirOwnPlans)
{
    Fixture fixture;
    const auto region = fixture.Region();
    // A gray border with alpha, and a 16-bit CMYK background picture: neither has the picture's channels.
    CImageDescription border = Picture(16, 12);
    border.channels = 1;
    // One channel needs one byte a pixel, so the 576 bytes of RGB noise are cut to 192.
    border.previewPixels.truncate(16 * 12);
    border.hasAlpha = 1;
    // A uniform alpha of 128 out of 255, one byte a pixel.
    border.previewAlpha = QByteArray(16 * 12, '\x80');
    ASSERT_TRUE(region->AssignBorder(border));
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    const Profile printer = Profile::from_file(TestProfile("cmyk_printer.icm"));
    EXPECT_EQ(Shown(*region, &RegionPictures::border),
              Expected(border, printer, *fixture.host.monitor, 255, ColourSpace::Gray));

    // A fresh region, so the background is looked at without the border assigned above.
    const auto framed = fixture.Region();
    CImageDescription background = Picture(20, 10);
    background.channels = 4;
    background.bytesPerSample = 2;
    // Four channels of two bytes make 8 bytes a pixel and 1600 in all, of which Picture filled the
    // first 600. Both sides of the comparison read this same array, so the values themselves do
    // not matter.
    background.previewPixels.resize(20 * 10 * 8);
    // The alpha of 200 given here is the opacity that the reference request below must carry.
    framed->SetBackgroundImage({.path = "/pictures/paper.tif", .alpha = 200}, background);
    framed->Tasks().Wait(RegionTasks::Slot::Preparation);
    // The engine's plan of a 16-bit CMYK block without a profile of its own.
    JobDescription job;
    JobRegionRecord block;
    // The block names only the printer, so the plan has to choose the source profile from the
    // colour space and depth passed to it.
    block.profiles.printer = TestProfile("cmyk_printer.icm").string();
    job.regions.push_back(block);
    jobcolour::ChainCache cache;
    // JobColours wants shared ownership, but the cache is a local variable. The empty deleter
    // keeps the pointer from deleting it, and the cache is declared first so that it outlives
    // `colours`.
    jobcolour::JobColours colours(job, std::shared_ptr<jobcolour::ChainCache>(&cache, [](auto*) {}));
    jobcolour::PreviewRequest request;
    request.source = {{20, 10, 4, 2},
                      std::make_shared<Bytes>(background.previewPixels.begin(), background.previewPixels.end())};
    request.plan = colours.plan(block, {.space = ColourSpace::Cmyk, .eight_bits = false});
    // Uses the plan's own settings, so that the monitor chain fits the printer chain that the plan
    // chose.
    request.monitor = jobcolour::PreviewMonitorChain(cache, *fixture.host.monitor, request.plan.settings);
    request.opacity = 200;
    EXPECT_EQ(Shown(*framed, &RegionPictures::background), *jobcolour::BuildPreviewImage(request)->image.pixels);
}

TEST(RegionPreview, ASolidBackgroundShowsItsColourAsThePrinterPrintsIt)
{
    Fixture fixture;
    const auto region = fixture.Region();
    CBackgroundSettings solid;
    solid.type = static_cast<std::int32_t>(BackgroundType::Solid);
    solid.colour = QColor(255, 0, 0);
    solid.extraLeft = solid.extraTop = solid.extraRight = solid.extraBottom = 0.25f;
    region->SetBackground(solid);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    // Lets queued events run, so that a message posted by the task would have reached the host
    // before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.host.messages.empty())
        << (fixture.host.messages.empty() ? std::string() : fixture.host.messages[0].toStdString());

    // The same red as a picture's pixel, through the same printer and monitor.
    CImageDescription red = Picture(1, 1);
    // The length is given because the bytes after the first are zero and would otherwise end the
    // string.
    red.previewPixels = QByteArray("\xff\x00\x00", 3);
    const std::uint32_t expected =
        Expected(red, Profile::from_file(TestProfile("cmyk_printer.icm")), *fixture.host.monitor)[0];
    // At full opacity the premultiplied colour equals the plain one, so the word can be read as
    // RGB and named in the form that the drawing uses.
    const QString fill = QColor::fromRgb(expected).name();
    // If the proof left red as it is, the two checks below would contradict each other, so the
    // test stops here.
    ASSERT_NE(fill, QStringLiteral("#ff0000"));
    const QString svg = QString::fromUtf8(region->Pictures().backgroundSvg);
    EXPECT_TRUE(svg.contains(fill, Qt::CaseInsensitive)) << fill.toStdString() << "\n" << svg.toStdString();
    EXPECT_FALSE(svg.contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive));
    // The job still prints the colour itself.
    EXPECT_TRUE(QString::fromUtf8(region->State().framing.generatedPicture).contains("#ff0000", Qt::CaseInsensitive));
}

/// How the screen shows a colour that the program draws, printed on `printer`.
QString ShownColour(const QColor& colour, const std::string& printer, const Profile& monitor)
{
    CImageDescription pixel = Picture(1, 1);
    const char bytes[] = {static_cast<char>(colour.red()), static_cast<char>(colour.green()),
                          static_cast<char>(colour.blue())};
    // An explicit length of 3 keeps colours with a zero component whole, such as 0, 0, 255.
    pixel.previewPixels = QByteArray(bytes, 3);
    return QColor::fromRgb(Expected(pixel, Profile::from_file(TestProfile(printer)), monitor)[0]).name();
}

TEST(RegionPreview, TextsAndTheFillsOfBoundariesAndTemplatesShowAsThePrinterPrintsThem)
{
    Fixture fixture;
    const std::string printer = "cmyk_printer.icm";
    // Looks in a drawing for the proofed form of each colour and for the absence of the colour as
    // it was set. A failed ASSERT leaves only this lambda, so the test goes on with its next
    // drawing.
    const auto expect_shown = [&](const QByteArray& drawing, std::initializer_list<QColor> colours) {
        const QString svg = QString::fromUtf8(drawing);
        ASSERT_FALSE(svg.isEmpty());
        for (const QColor& colour : colours) {
            const QString shown = ShownColour(colour, printer, *fixture.host.monitor);
            ASSERT_NE(shown, colour.name());
            EXPECT_TRUE(svg.contains(shown, Qt::CaseInsensitive)) << shown.toStdString() << "\n" << svg.toStdString();
            EXPECT_FALSE(svg.contains(colour.name(), Qt::CaseInsensitive)) << colour.name().toStdString();
        }
    };

    CTextSettings text;
    text.text = "Harbour";
    text.size = QSizeF(2, 0.5);
    text.layoutSize = QSizeF(200, 50);
    // Text, background and shadow have three different colours, so one that was left unproofed
    // cannot hide behind another.
    text.textColour = QColor(0, 0, 255);
    text.backgroundColour = QColor(255, 255, 0);
    text.shadow = 1;
    text.shadowColour = QColor(255, 0, 0);
    text.distance = 10;
    Cv10Region words(fixture.host, Picture(1, 1), text);
    words.SetTextSettings(text);
    words.RefreshProfilesAndPrepare({.printer = Printer(printer)});
    words.Tasks().Wait(RegionTasks::Slot::Preparation);
    expect_shown(words.Pictures().textSvg, {text.textColour, text.backgroundColour, text.shadowColour});
    // The job prints the text's own colours, which the engine proofs itself.
    EXPECT_TRUE(QString::fromUtf8(words.State().source.textSvg).contains("#0000ff", Qt::CaseInsensitive));

    CBackgroundSettings frame;
    frame.type = static_cast<std::int32_t>(BackgroundType::Frame);
    frame.colour = QColor(0, 160, 0);
    frame.matteColour = QColor(255, 0, 255);
    frame.frameWidth = 0.1f;
    CImageDescription area = Picture(1, 1);
    // An area of 3 by 2 inches without pixels: what the next two regions show comes from their
    // fills alone.
    area.previewPixels.clear();
    area.widthInches = 3;
    area.heightInches = 2;
    Cv10Region boundary(fixture.host, area, frame, Cv10Region::BoundaryKind{});
    boundary.RefreshProfilesAndPrepare({.printer = Printer(printer)});
    boundary.Tasks().Wait(RegionTasks::Slot::Preparation);
    expect_shown(boundary.Pictures().shapeSvg, {frame.colour, frame.matteColour});

    CTemplateData layout;
    layout.background = frame;
    // The same settings as a solid fill, so only the main colour is looked for below and the matte
    // colour is left out.
    layout.background.type = static_cast<std::int32_t>(BackgroundType::Solid);
    Cv10Region backdrop(fixture.host, area, layout);
    backdrop.RefreshProfilesAndPrepare({.printer = Printer(printer)});
    backdrop.Tasks().Wait(RegionTasks::Slot::Preparation);
    expect_shown(backdrop.Pictures().shapeSvg, {frame.colour});
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.host.messages.empty());
}

// Counts the host's chains while regions come and go. The second region adds none to the first
// one's two, and the count falls only when the last region that uses a chain is gone.
TEST(RegionPreview, RegionsOfEqualSettingsShareChainsUntilTheLastGoes)
{
    Fixture fixture;
    auto first = fixture.Region();
    auto second = fixture.Region();
    // A printer chain and a monitor chain.
    EXPECT_EQ(fixture.host.chains->size(), 2u);
    auto other = fixture.Region("rgb_printer.icm");
    // The other printer adds two chains although the monitor is the same, since monitor chains are
    // kept apart by printer.
    EXPECT_EQ(fixture.host.chains->size(), 4u);
    other.reset();
    first.reset();
    // The second region still uses the first printer's pair, so that pair outlives the first
    // region.
    EXPECT_EQ(fixture.host.chains->size(), 2u);
    second.reset();
    EXPECT_EQ(fixture.host.chains->size(), 0u);
}

TEST(RegionPreview, TheTasksReadTheRegionsOwnPixelsAndATurnLetsTheUnturnedOnesGo)
{
    Fixture fixture;
    // Pixels large enough to be let go away from this thread, as a photograph's are.
    fixture.picture = Picture(400, 300);
    auto region = fixture.Region();
    // Byte arrays share their data when copied. Dropping the fixture's copy leaves the region's as
    // the one that counts.
    fixture.picture.previewPixels.clear();
    // Sharpened, so that the region keeps a sharpening of its pixels between previews.
    region->SetSharpening(true, 3, 0.5f);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    // A reference into the region's state, so after the rotation it would name the turned pixels.
    const QByteArray& own = region->State().source.description.previewPixels;
    {
        // The braces end the snapshot and its cache before the rotation, so neither can keep the
        // old pixels alive.
        RegionPreviewCache cache;
        const std::optional<PreviewSnapshot> snapshot =
            TakePreviewSnapshot(region->State(), cache, std::nullopt, {3, 2});
        ASSERT_TRUE(snapshot);
        // Comparing addresses, not contents, shows that the snapshot reads the region's own
        // buffer.
        EXPECT_EQ(snapshot->request.source.samples.data(), reinterpret_cast<const std::uint8_t*>(own.constData()))
            << "the preview reads a copy of the pixels";
    }

    // A shared copy that holds on to the old buffer. It counts as detached only once every other
    // holder has let go, which is what the last check waits for.
    const QByteArray unturned = own;
    region->SetRotation(1);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    // A quarter turn of 400 by 300 pixels leaves 300 columns.
    ASSERT_EQ(region->State().source.description.previewColumns, 300);
    EXPECT_NE(region->State().source.description.previewPixels.constData(), unturned.constData());
    // Events are processed while waiting, because the release may come from another thread after
    // the preview is done.
    EXPECT_TRUE(test::process_until([&] { return unturned.isDetached(); }))
        << "something besides this test still holds the unturned pixels";
}

TEST(RegionPreview, ABadMonitorProfileGivesWayToSrgbWithOneMessage)
{
    Fixture fixture;
    const std::string file = read_file(TestProfile("rgb_printer.icm"));
    Bytes bytes(file.begin(), file.end());
    // Keeps the first 1024 bytes and overwrites everything after them, so the beginning of the
    // profile stays intact while its later data is useless.
    std::fill(bytes.begin() + 1024, bytes.end(), 0xFF);
    fixture.host.monitor = Profile::from_bytes(bytes, "broken display.icc");

    const auto region = fixture.Region();
    // Prepares a second time with the same bad profile; the count below shows that the message is
    // not repeated.
    region->SetOpacity(200);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    QCoreApplication::processEvents();
    ASSERT_EQ(fixture.host.messages.size(), 1u);
    EXPECT_EQ(fixture.host.messages[0], "Bad monitor profile broken display.icc.");
    // The reference uses the standard RGB profile as the monitor, so the preview is still proofed
    // for the printer.
    EXPECT_EQ(Shown(*region), Expected(fixture.picture, Profile::from_file(TestProfile("cmyk_printer.icm")),
                                       Profile::standard(ColourSpace::Rgb), 200));
}

TEST(RegionPreview, RapidChangesAndDeletionMidTaskLeaveTheLastChangeShown)
{
    Fixture fixture;
    // Large enough, at 1,890,000 bytes, that further changes are likely to arrive while a preview
    // is still being made.
    fixture.picture = Picture(900, 700);
    auto region = fixture.Region();
    // Twenty strengths from 0 to 1.9 without a wait between them, so later requests overtake
    // earlier ones.
    for (int amount = 0; amount < 20; ++amount)
        region->SetSharpening(true, 3, 0.1f * amount);
    region->SetOpacity(77);
    region->Tasks().Wait(RegionTasks::Slot::Preparation);
    // The picture is opaque, so the top byte of a pixel is the opacity last set; another number
    // would mean that an earlier result was shown.
    EXPECT_EQ(Shown(*region)[0] >> 24, 77u);

    region->SetOpacity(10);
    // Deletes the region right after a change, without waiting. An unfinished task must not keep
    // its chains, so the count has to reach zero.
    region.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.host.chains->size(), 0u);
}

TEST(RegionPreview, ThirtyRegionsChangedRapidlyAndDeletedMidTaskShareChainsAndShowTheirLastChange)
{
    Fixture fixture;
    fixture.picture = Picture(300, 200);
    std::vector<std::unique_ptr<Cv10Region>> regions;
    // Odd indices print on the CMYK printer and even ones on the RGB printer, so both sets of
    // chains are in use at once.
    for (int i = 0; i < 30; ++i)
        regions.push_back(fixture.Region(i % 2 ? "cmyk_printer.icm" : "rgb_printer.icm"));
    for (int round = 0; round < 5; ++round)
        for (std::size_t i = 0; i < regions.size(); ++i) {
            regions[i]->SetSharpening(round % 2 == 0, 3, 0.5f);
            // Each region ends on an opacity of its own: the last round is 4, which gives 140 + i.
            // The highest value is 169 and fits a byte.
            regions[i]->SetOpacity(static_cast<std::uint8_t>(100 + round * 10 + i));
        }
    // Every third goes while its preview is being made.
    for (std::size_t i = 0; i < regions.size(); i += 3)
        regions[i].reset();
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i]) {
            regions[i]->Tasks().Wait(RegionTasks::Slot::Preparation);
            EXPECT_EQ(Shown(*regions[i])[0] >> 24, 140 + i) << i;
        }
    QCoreApplication::processEvents();
    // One printer chain and one monitor chain for each printer.
    EXPECT_EQ(fixture.host.chains->size(), 4u);
    regions.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.host.chains->size(), 0u);
}

} // namespace
} // namespace ov::app
