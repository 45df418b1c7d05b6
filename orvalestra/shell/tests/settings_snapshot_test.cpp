/*
 * Saves print settings and preferences as INI snapshots and loads them back, checking the text on
 * disk as well as the values. Each store works on files in a temporary folder of its own.
 * SaveSnapshotTo takes a store and the source of a driver context and writes a file, which
 * configparser_view lists through Python, independently of the code that wrote it.
 * LoadSnapshotFrom reads such a file, looks its printer up in a PrinterTable and hands the
 * snapshot to a callback, which is what changes the store. In the failing loads tried here the
 * callback stays uncalled.
 */
#include "formats/printer_context.h"
#include "formats/text_codecs.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "printing/model/printer_contexts.h"
#include "printing/records/printer_table.h"
#include "shell/records/global_settings.h"
#include "shell/ui/snapshot_actions.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QDir>
#include <gmock/gmock.h>

using namespace ov;
using namespace ov::app;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The temporary folder is the base class, so it exists before the store is built on paths inside
// it and goes away after the store is destroyed.
class Store : public test::TempDir {
public:
    Store() : store(SettingsFiles{.current = q(*this / "Orvalestra 12.0.ini"), .previous = q(*this / "old.ini")}) {}
    CGlobalSettings store;
};

/// The sections and keys of an INI file as Python's configparser reads it, one "section/key=value" a line.
std::string configparser_view(const QString& path)
{
    // Without optionxform = str the parser would lower-case the keys, and with interpolation it
    // would treat % in a value as its own syntax. A file that is missing gives an empty view and
    // exit code 0, so the tests assert the save first.
    const char* script = "import configparser, sys\n"
                         "c = configparser.ConfigParser(interpolation=None)\n"
                         "c.optionxform = str\n"
                         "c.read(sys.argv[1])\n"
                         "for s in c.sections():\n"
                         "    for k, v in c.items(s):\n"
                         "        print(f'{s}/{k}={v}')\n";
    Command command{.program = "/usr/bin/python3", .arguments = {"-c", script, path.toStdString()}};
    const Captured result = run_captured(command);
    EXPECT_EQ(result.exit_code, 0);
    return result.output;
}

app::PrinterTable two_printers()
{
    app::PrinterTable table;
    // The name after the host is the one a snapshot's printer has to match: "Office" is found
    // here, "Removed Printer" is not.
    table.ReadConfig("PRINTER:localhost:Office: :usb0:gw_osdriver:ovbatch:NONE\n"
                     "PRINTER:localhost:Pro 9000: :usb1:epson9900:ovbatch:NONE\n");
    return table;
}

} // namespace

TEST(SettingsSnapshots, HexTextDecodesLowNibbleFirst)
{
    // The first digit of a pair is the low half of the byte: 3 then C gives 0xC3, and A then 0
    // gives 0x0A.
    EXPECT_EQ(decode_hex("3CA0"), (Bytes{0xC3, 0x0A}));
    // An odd number of digits fails as a whole instead of returning the bytes that were complete.
    EXPECT_EQ(decode_hex("3CA"), std::nullopt);
}

TEST(SettingsSnapshots, FilesHoldTheirKeysAsAnIniReaderSeesThem)
{
    Store files;
    files.store.SetCurrentPrinter("Pro 9000");
    files.store.Preferences.ZoomFactorIndex = 6;
    files.store.PrintSetup.BlackPoint = 77;

    // A printer of its own: no driver keys, and without a region no image properties.
    const QString plain = q(files / "plain.ini");
    ASSERT_TRUE(SaveSnapshotTo(plain, files.store, {}, nullptr));
    const std::string view = configparser_view(plain);
    EXPECT_THAT(view, HasSubstr("General/CurrenlySelectedPrinter=Pro 9000\n"));
    EXPECT_THAT(view, HasSubstr("General/ZoomFactorIndex=6\n"));
    EXPECT_THAT(view, HasSubstr("General/BlackPoint=77\n"));
    EXPECT_THAT(view, Not(HasSubstr("V.O.K")));
    EXPECT_THAT(view, Not(HasSubstr("ImageProperties")));

    // Through a system printer: its context and name go along; a system printer that cannot be had is left out.
    files.store.SetCurrentPrinter("Office");
    CPrinterContext system(u"HP Color 1", u"usb://hp", encode_driver_settings({.dmPaperSize = 9}, {}));
    // Each call hands out a fresh copy, so system stays unchanged as the value to compare the file
    // with.
    SnapshotSources sources{.os_driver_printer = true, .printer_context = [&](CGlobalSettings&) {
                                return std::make_unique<CPrinterContext>(system);
                            }};
    const QString driven = q(files / "driven.ini");
    ASSERT_TRUE(SaveSnapshotTo(driven, files.store, sources, nullptr));
    const std::string driven_view = configparser_view(driven);
    EXPECT_THAT(driven_view, HasSubstr("General/V.O.K.Name=HP Color 1\n"));
    // QSettings writes a QByteArray as @ByteArray(...), so the context's text has to appear
    // unescaped between the brackets.
    EXPECT_THAT(driven_view, HasSubstr("General/V.O.K.Context=@ByteArray(" + system.ToHexText() + ")\n"));

    // The second save goes to the same path, which still holds the V.O.K keys of the first. Their
    // absence afterwards shows that saving also drops keys it has no value for.
    sources.printer_context = [](CGlobalSettings&) { return std::unique_ptr<CPrinterContext>(); };
    ASSERT_TRUE(SaveSnapshotTo(driven, files.store, sources, nullptr));
    EXPECT_THAT(configparser_view(driven), Not(HasSubstr("V.O.K")));

    // Image properties come back with their defaults for keys the file lacks.
    SettingsSnapshot with_properties{.printer_name = "Office", .image_properties = ImageProperties{.Opacity = 128}};
    ASSERT_TRUE(with_properties.Save(plain));
    EXPECT_THAT(configparser_view(plain), HasSubstr("ImageProperties/ImageProperties_Opacity=128\n"));
    EXPECT_EQ(SettingsSnapshot::Load(plain).image_properties, (ImageProperties{.Opacity = 128}));
}

TEST(SettingsSnapshots, LoadingMakesThePrinterCurrentWithTheSnapshotsSettings)
{
    const test::TempDataRoot root;
    Store files;
    const app::PrinterTable printers = two_printers();
    files.store.SetCurrentPrinter("Office");
    files.store.Preferences.DoUseAlpha = true;
    files.store.PrintSetup.BlackPoint = 120;
    CPrinterContext system(u"HP Color 1", u"usb://hp", encode_driver_settings({.dmPaperSize = 9}, {}));
    const QString path = q(files / "office.ini");
    ASSERT_TRUE(
        SaveSnapshotTo(path, files.store,
                       {.os_driver_printer = true,
                        .printer_context = [&](CGlobalSettings&) { return std::make_unique<CPrinterContext>(system); }},
                       nullptr));

    // Elsewhere, with other favourites and settings; the same printer is current again.
    files.store.Preferences.DoUseAlpha = false;
    // The favourites are set after the snapshot was saved and must survive the load, whereas
    // BlackPoint goes from 120 to 50 and has to come back as 120.
    files.store.Preferences.BrowserFavorites = QStringList{"/photos"};
    files.store.PrintSetup.BlackPoint = 50;
    // LoadSnapshotFrom gets no store, so this callback does the switching: first the printer
    // becomes current, then the snapshot is applied, with the contexts folder as the place for its
    // driver context.
    const SelectSnapshotPrinter select = [&](const SettingsSnapshot& snapshot) {
        files.store.SetCurrentPrinter(snapshot.printer_name);
        files.store.ApplyPendingSnapshot(snapshot, q(ContextsFolder()));
    };
    ASSERT_TRUE(LoadSnapshotFrom(path, printers, select, nullptr));
    EXPECT_EQ(files.store.GetCurrentPrinter(), "Office");
    EXPECT_TRUE(files.store.Preferences.DoUseAlpha);
    EXPECT_EQ(files.store.PrintSetup.BlackPoint, 120);
    EXPECT_THAT(files.store.Preferences.BrowserFavorites, ElementsAre("/photos"));
    // The link from the queue "Office" to its system printer comes from the snapshot's V.O.K.Name.
    EXPECT_EQ(files.store.ChosenVokPrinter("Office"), "HP Color 1");

    // The printing side reads the context file back as the context it was.
    const std::unique_ptr<CPrinterContext> restored = LoadPrinterContext("HP Color 1");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->printer_name(), u"HP Color 1");
    EXPECT_EQ(restored->output_port(), u"usb://hp");
    EXPECT_EQ(restored->driver_settings(), system.driver_settings());
}

TEST(SettingsSnapshots, APrinterThatIsNotInstalledOnlyWarns)
{
    Store files;
    // It has to be alive before the first load that warns. take() also empties the collection, so
    // each later check sees just the boxes shown since the one before.
    test::MessageBoxes boxes;
    int selected = 0;
    // Counts calls over all the loads below; one check at the end covers the unknown printer, the
    // missing name and the missing file.
    const SelectSnapshotPrinter select = [&](const SettingsSnapshot&) { ++selected; };

    const QString gone = q(files / "gone.ini");
    ASSERT_TRUE(SettingsSnapshot{.printer_name = "Removed Printer"}.Save(gone));
    EXPECT_FALSE(LoadSnapshotFrom(gone, two_printers(), select, nullptr));
    EXPECT_THAT(boxes.take(), ElementsAre("Error: Chosen settings do not belong to any of installed printers."));

    // No printer named, or no file: nothing at all.
    const QString nameless = q(files / "nameless.ini");
    ASSERT_TRUE(SettingsSnapshot{}.Save(nameless));
    EXPECT_FALSE(LoadSnapshotFrom(nameless, two_printers(), select, nullptr));
    EXPECT_FALSE(LoadSnapshotFrom(q(files / "missing.ini"), two_printers(), select, nullptr));
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(boxes.take().empty());

    // A file that cannot be written says so.
    EXPECT_FALSE(SaveSnapshotTo(QStringLiteral("/proc/ov-none/x.ini"), files.store, {}, nullptr));
    const std::vector<std::string> shown = boxes.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr("could not be saved"));
}
