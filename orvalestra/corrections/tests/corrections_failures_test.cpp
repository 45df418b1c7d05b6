// The corrections window when what it reads fails or goes: a converter killed while it gathers, no room for the
// pixels, a picture larger than any file, the toning documents' folder unwritable and a broken document, a broken
// preferences document; and when it is closed while it works. Each says so, leaves the region as it was unless the
// window was closed on purpose, and leaves nothing behind.
#include "colour/ui/wide_gamut_controls.h"
#include "corrections/model/corrections_modes.h"
#include "corrections/ui/cast_controls.h"
#include "corrections/ui/corrections_controls.h"
#include "corrections/ui/corrections_scroll_area.h"
#include "corrections_fixture.h"
#include "platform/files.h"
#include "tests/support/qt/widgets.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>

#include <gmock/gmock.h>

#include <fstream>

namespace ov::app {
namespace {

using namespace corrections_testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kRegionSaturation = 1.2f;
// The thread checker runs the program some ten times slower.
#if defined(__SANITIZE_THREAD__)
constexpr int kClosingMs = 10000;
#else
constexpr int kClosingMs = 1000;
#endif

float RegionSaturation(Fixture& fixture)
{
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    return fixture.region->State().corrections.corrections.cast.Saturation;
}

std::unique_ptr<CCorrectionsHR> OpenWith(Fixture& fixture, const ConverterList& converters,
                                         const std::filesystem::path& work_folder)
{
    auto window = std::make_unique<CCorrectionsHR>(
        ModeCorrections, CorrectionsWindowSources{fixture.context, converters, {}, work_folder});
    window->resize(1200, 700);
    window->show();
    window->SetRegion(fixture.region.get());
    return window;
}

/// What a window that gives up says before it closes.
std::vector<std::string> SaidUntilClosed(CCorrectionsHR& window)
{
    test::MessageBoxes boxes;
    EXPECT_TRUE(pump_until([&] { return !window.isVisible(); }));
    return boxes.take();
}

std::size_t EntriesIn(const std::filesystem::path& folder)
{
    std::error_code ignored;
    return std::distance(std::filesystem::directory_iterator(folder, ignored), {});
}

TEST(CorrectionsFailures, AConverterKilledWhileGatheringIsSaidOnceAndTheRegionKeepsItsSet)
{
    Fixture fixture;
    fixture.context.hires_memory_limit = std::uint64_t(1) << 30;
    const ConverterList product = product_converters();
    // The real converter's stream breaks off a third of the way, and the converter dies as a killed one does.
    const std::filesystem::path killed =
        fixture.dir.write("filters/killedraster", "#!/bin/sh\n'" + (product.folder / product.names[kPngKind]).string() +
                                                      "' \"$@\" | head -c 200000\nkill -KILL $$\n");
    std::filesystem::permissions(killed, std::filesystem::perms::owner_all);
    ConverterList converters{fixture.dir / "filters", product.names};
    converters.names[kPngKind] = "killedraster";

    const auto window = OpenWith(fixture, converters, fixture.dir / "Tmp");
    EXPECT_THAT(SaidUntilClosed(*window), ElementsAre(HasSubstr("harbour.png could not be read")));
    EXPECT_FALSE(window->Gathered());
    EXPECT_FLOAT_EQ(RegionSaturation(fixture), kRegionSaturation);
}

TEST(CorrectionsFailures, NoRoomForThePixelsIsSaidOnceAndLeavesNoWorkFile)
{
    struct Case {
        const char* name;
        bool small_volume;
        int width;
        int height;
    };
    // A picture of 2.5 MB on a volume of 1 MB, and one larger than any file may be.
    for (const Case& each : {Case{"a full disk", true, 1200, 700},
                             Case{"a picture too large", false, std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(each.name);
        Fixture fixture(each.small_volume ? each.width : 700, each.small_volume ? each.height : 300);
        // Not in memory: the work file it goes to has no room.
        fixture.context.hires_memory_limit = 0;
        const std::filesystem::path work = fixture.dir / "Tmp";
        std::filesystem::create_directories(work);
        std::optional<test::SmallVolume> volume;
        if (each.small_volume) {
            volume.emplace(work, "1m");
        } else {
            fixture.picture.pixelColumns = each.width;
            fixture.picture.pixelRows = each.height;
            fixture.picture.channels = 4;
            fixture.picture.bytesPerSample = 2;
            fixture.region = std::make_unique<Cv10Region>(fixture.host, fixture.picture);
        }
        const float saturation = RegionSaturation(fixture);

        const auto window = OpenWith(fixture, product_converters(), work);
        EXPECT_THAT(SaidUntilClosed(*window), ElementsAre(HasSubstr("no room for the full-resolution pixels of "
                                                                    "harbour.png")));
        EXPECT_FALSE(window->Gathered());
        EXPECT_EQ(RegionSaturation(fixture), saturation);
        EXPECT_EQ(EntriesIn(work), 0u);
    }
}

/// Runs `press`, which opens a file dialog, and chooses `path` there.
void ChooseFile(const std::function<void()>& press, const QString& path)
{
    test::with_dialog(
        press,
        [&](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            dialog.selectFile(path);
            QMetaObject::invokeMethod(&dialog, "accept");
        },
        QFileDialog::staticMetaObject);
}

QImage Shown(CCorrectionsHRRegion& view)
{
    return view.grab(view.ShownRect()).toImage();
}

TEST(CorrectionsFailures, AnUnwritableToningFolderAndABrokenDocumentAreSaidAndChangeNothing)
{
    const test::TempDataRoot root;
    Fixture fixture;
    const auto window = fixture.Open(ModeCorrections);
    ASSERT_TRUE(Ready(*window));
    CWideGamutControls& wide = *window->Toolset().WideGamutPanel();
    wide.GlobalGroup().setChecked(true);
    ASSERT_TRUE(Ready(*window));
    const QImage toned = Shown(*window->AfterView());

    test::MessageBoxes boxes;
    const std::filesystem::path broken = root.write("globaltoning/broken", "<plist><dict><key>First");
    ChooseFile([&] { wide.LoadButton().click(); }, QString::fromStdString(broken.string()));
    {
        const test::ReadOnlyFolder read_only(root / "globaltoning");
        ChooseFile([&] { wide.SaveButton().click(); }, QString::fromStdString((root / "globaltoning/kept").string()));
    }
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("contains no wide gamut data"), HasSubstr("could not be saved")));
    EXPECT_FALSE(std::filesystem::exists(root / "globaltoning/kept"));
    ASSERT_TRUE(Ready(*window));
    EXPECT_EQ(Shown(*window->AfterView()), toned);

    // Closing hands the toning that the pane showed to the region.
    window->close();
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    EXPECT_TRUE(fixture.region->State().corrections.globalToningOn);
}

TEST(CorrectionsFailures, ABrokenOrUnwritablePreferencesDocumentOpensTheWindowFittedAndClosesItAsEver)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "broken" : "unwritable");
        Fixture fixture;
        const std::filesystem::path document = fixture.dir / "settings/store.ini";
        const std::string kept = writable
                                     ? "[HiResCorrectionsWindow\n\x01\x02geometry=@ByteArray(\nHiResInitialZoom===3\n"
                                     : "[Global]\nHiResInitialZoom=0\n";
        fixture.dir.write("settings/store.ini", kept);
        std::optional<test::ReadOnlyFolder> read_only;
        if (!writable)
            read_only.emplace(document.parent_path());
        std::optional<CGlobalSettings> store(std::in_place,
                                             SettingsFiles{.current = QString::fromStdString(document.string())});
        ProgramContext context{.settings = *store, .screens = fixture.screens};
        auto window = std::make_unique<CCorrectionsHR>(
            ModeCorrections, CorrectionsWindowSources{context, product_converters(), {}, fixture.dir / "Tmp"});
        window->resize(1200, 700);
        window->show();
        window->SetRegion(fixture.region.get());
        ASSERT_TRUE(Ready(*window));
        const QSize pane = window->SourceArea().viewport()->size();
        EXPECT_NEAR(window->SourceView()->Zoom(),
                    std::min(pane.width() / double(fixture.width), pane.height() / double(fixture.height)), 1e-9);
        window->Toolset().CastPanel()->Set().cast.Saturation = 1.5f;
        window->RespondToColorChange();
        window->close();
        window.reset();
        EXPECT_FLOAT_EQ(RegionSaturation(fixture), 1.5f) << "what the window showed reached the region";
        store.reset();
        if (!writable) {
            EXPECT_EQ(read_file(document), kept);
        }
    }
}

TEST(CorrectionsFailures, ClosingWhileTheFirstTilesAreMadeEndsAtOnce)
{
    // Large enough that its first tiles, plain and then sharpened, take a while; the picture goes to a work file.
    Fixture fixture(3000, 2000);
    fixture.region->SetSharpening(true, 9, 2);
    fixture.region->Tasks().Wait(RegionTasks::Slot::Preparation);
    for (const int after_ms : {0, ViewTileWork::kSharpenDelayMs + 20}) {
        SCOPED_TRACE(after_ms);
        auto window = fixture.Open(ModeCorrections);
        ASSERT_TRUE(pump_until([&] { return window->Gathered(); }));
        QElapsedTimer since;
        since.start();
        pump_until([&] { return since.elapsed() >= after_ms; }, std::chrono::seconds(1));
        QElapsedTimer timer;
        timer.start();
        window->close();
        window.reset();
        EXPECT_LT(timer.elapsed(), kClosingMs);
    }
    EXPECT_TRUE(fixture.region->State().corrections.sharpenOn);
}

} // namespace
} // namespace ov::app
