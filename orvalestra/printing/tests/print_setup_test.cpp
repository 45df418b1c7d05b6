/*
 * Checks that a print setup survives a trip through QSettings. The first two tests work on a
 * single group: one reads an empty group and saves the result, the other reads a knot array that
 * is one entry short. The last test goes through the settings store instead, where selecting a
 * printer saves the record being left and loads the record of the printer selected. Comparisons of
 * whole records use the record's own equality, so a field that comes back changed shows up as a
 * difference between two setups.
 */
#include "printing/records/print_setup.h"
#include "shell/records/global_settings.h"
#include "tests/support/support.h"

#include <QSettings>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

// QSettings and the settings store's file list take their paths as QString, while the temporary
// folder gives std::filesystem paths.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// One row of the expected file. The type held in the value decides how the row is compared: a
// double as a number, everything else as text.
struct Default {
    const char* key;
    QVariant value;
};

// The keys with their defaults as the print setup's documentation lists them.
const Default kDefaults[] = {
    {"PrinterProfile", "No Paper Profile Selected"},
    {"RGBProfile", "Adobe RGB (1998)"},
    {"RGBIntent", 0},
    {"CMYKProfile", "None"},
    {"CMYKIntent", 0},
    {"GrayProfile", "Gray Gamma 2.2"},
    {"GrayIntent", 0},
    {"LabIntent", 2},
    {"ProoferProfile", "None"},
    {"ProoferIntent", 0},
    {"ColorizeProfile", "None"},
    {"Embedded Profile Action", 1},
    {"PDF_Embedded_Action", 1},
    {"BlackPoint", 50},
    {"TintBlend", 50},
    {"NumberOfTintsRanges", 3},
    {"DoUseContrast", true},
    {"Contrast", 0.0},
    {"Quality Chosen", 0},
    {"Inkset Chosen", 0},
    {"CenterMargins", false},
    {"SheetPaper", true},
    {"Borderless", false},
    {"Auto Cut Roll Paper", false},
    {"InkedArea", false},
    {"VOK_SaveRollPaper", false},
    {"Paper_Tray", 0},
    {"Media_Name", "Default_Media_Name"},
    {"Get Lib Specific Defaults", true},
    {"PrintToFolder", ""},
    {"DoPrintToFile", false},
    {"InkLimit", 100},
    {"DefaultsSet", false},
    {"DitherDPI", "NotSetYet"},
    {"PaperSizeSelected", 0},
    {"CustomSizeWidthSelected", -1.0},
    {"CustomSizeHeightSelected", -1.0},
    {"DoUseGlobalCompensation", 0},
    {"GlobalCompensationX", 0.0},
    {"GlobalCompensationY", 0.0},
    {"DefaultSharpeningOn", false},
    {"DefaultSharpeningRadius", 3},
    {"DefaultSharpeningMagnitude", 1.0},
    {"DefaultWideGamut", ""},
    {"DefaultNarrowGamut", ""},
    {"ExtraParameters", ""},
    {"ExtraXML", ""},
    {"PDFRGBProfile", "sRGB IEC61966-2.1"},
    {"PDFCMYKProfile", "GRACoL2013_CPRC6.icc"},
    {"PDFGrayProfile", "Gray Gamma 2.2"},
    {"SeparationsDotShape", 2},
    {"SeparationsFrequency", 45.0},
    {"SeparationsAngle", 35.0},
    {"SeparationsDotGainProfile", ""},
    {"SeparationsExcludeCMYK", false},
    {"SeparationsConvertToGray", false},
};

/// Every key saved, then read back as text.
QMap<QString, QString> saved_texts(const CPrintSetup& setup, const QString& file)
{
    {
        // The inner scope ends the writer before the reader below opens the same file; a QSettings
        // object writes its pending changes out when it is destroyed.
        QSettings out(file, QSettings::IniFormat);
        out.beginGroup("P");
        SavePrintSetup(setup, out);
    }
    QSettings in(file, QSettings::IniFormat);
    in.beginGroup("P");
    QMap<QString, QString> texts;
    // allKeys() descends into subgroups and gives paths relative to the open group, so array
    // entries arrive as flat keys such as "QuadTintsABs/8/ABs" and are counted like the plain
    // ones.
    for (const QString& key : in.allKeys())
        texts[key] = in.value(key).toString();
    return texts;
}

TEST(PrintSetup, AnEmptyGroupGivesEveryDefaultAndSavingWritesEveryKey)
{
    const test::TempDir dir;
    QSettings empty(q(dir / "empty.ini"), QSettings::IniFormat);
    empty.beginGroup("Nobody");
    CPrintSetup loaded;
    // Two fields are moved off their defaults first. A load that merely skipped absent keys would
    // leave "changed" and 1 in place, and the comparison with a fresh record would fail.
    loaded.MediaName = "changed";
    loaded.QuadTintsABs[7] = 1;
    LoadPrintSetup(loaded, empty);
    EXPECT_EQ(loaded, CPrintSetup());
    EXPECT_EQ(loaded.TintsRangesValues, (std::array<float, 2>{0.33f, 0.66f}));
    EXPECT_EQ(loaded.QuadTintsABs, (std::array<int, 8>{32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768}));

    const QMap<QString, QString> texts = saved_texts(loaded, q(dir / "saved.ini"));
    for (const Default& row : kDefaults) {
        ASSERT_TRUE(texts.contains(row.key)) << row.key;
        // A real number may be written in more than one way, for instance -1.0 as "-1", so such
        // rows are compared by value and not by spelling.
        if (row.value.userType() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(texts[row.key].toDouble(), row.value.toDouble()) << row.key;
        else
            EXPECT_EQ(texts[row.key], row.value.toString()) << row.key;
    }
    // The 56 keys above and the two arrays, each with its size, and nothing else.
    EXPECT_EQ(texts.size(), std::size(kDefaults) + 1 + 8 + 1 + 2);
    // QSettings numbers array entries from 1 in the file, so the last of eight knots is entry 8
    // and the array's length has a key of its own.
    EXPECT_EQ(texts["QuadTintsABs/size"], "8");
    EXPECT_EQ(texts["QuadTintsABs/8/ABs"], "32768");
    EXPECT_EQ(texts["TintsRangesValues/size"], "2");
}

TEST(PrintSetup, AShortKnotArrayFillsTheRestWithTheNeutralValue)
{
    const test::TempDir dir;
    QSettings settings(q(dir / "s.ini"), QSettings::IniFormat);
    settings.beginGroup("P");
    // Writes seven of the eight knots, 100 to 106. The eighth has no entry, so loading has to
    // supply 32768 for it rather than leave a zero or drop the seven values that were found.
    settings.beginWriteArray("QuadTintsABs", 7);
    for (int i = 0; i < 7; ++i) {
        settings.setArrayIndex(i);
        settings.setValue("ABs", 100 + i);
    }
    // Closing the array returns to group "P", the level at which the load below looks up its keys.
    // Left open, the array's prefix would be put before each of them.
    settings.endArray();
    CPrintSetup setup;
    LoadPrintSetup(setup, settings);
    EXPECT_EQ(setup.QuadTintsABs, (std::array<int, 8>{100, 101, 102, 103, 104, 105, 106, 32768}));
}

/// A record in which every setting differs from its default, floats with digits that a float cannot hold exactly.
CPrintSetup changed_setup()
{
    CPrintSetup s;
    int n = 0;
    // The counter makes each text different, so two text fields swapped between saving and loading
    // are noticed. The comma expressions below run from left to right: PrinterProfile gets "text 1
    // ä", RGBProfile "text 2 ä". The ä also sends a character outside ASCII through the file.
    const auto text = [&] { return QString("text %1 ä").arg(++n); };
    s.PrinterProfile = text(), s.RGBProfile = text(), s.CMYKProfile = text(), s.GrayProfile = text();
    s.ProoferProfile = text(), s.ColorizeProfile = text(), s.MediaName = text(), s.PrintToFolder = text();
    s.DitherDPI = text(), s.DefaultWideGamut = text(), s.DefaultNarrowGamut = text(), s.ExtraParameters = text();
    // The markup and the line break at the end have to come back unchanged from a format that
    // keeps one entry per line.
    s.ExtraXML = "<MediumName>x</MediumName>\n", s.PDFRGBProfile = text(), s.PDFCMYKProfile = text();
    s.PDFGrayProfile = text(), s.SeparationsDotGainProfile = text();
    s.RGBIntent = 1, s.CMYKIntent = 2, s.GrayIntent = 3, s.LabIntent = 0, s.ProoferIntent = 3;
    s.EmbeddedProfileAction = 2, s.PDFEmbeddedAction = 0, s.BlackPoint = 7, s.TintBlend = 90;
    // Takes in both 0 and 65535, and leaves out the neutral 32768, so a knot replaced by its
    // default cannot pass unseen.
    s.QuadTintsABs = {1, 2, 3, 4, 65535, 6, 7, 0};
    s.NumberOfTintsRanges = 2, s.TintsRangesValues = {0.1f, 0.7f};
    s.DoUseContrast = false, s.Contrast = 0.3f, s.QualityChosen = 4, s.InksetChosen = 3;
    s.CenterMargins = true, s.SheetPaper = false, s.Borderless = true, s.AutoCutRollPaper = true;
    s.InkedArea = true, s.VOKSaveRollPaper = true, s.PaperTray = 2, s.GetLibSpecificDefaults = false;
    s.DoPrintToFile = true, s.InkLimit = 55, s.DefaultsSet = true, s.PaperSizeSelected = -2;
    s.CustomSizeWidthSelected = 13.1f, s.CustomSizeHeightSelected = 19.7f, s.DoUseGlobalCompensation = 1;
    s.GlobalCompensationX = 1.0 / 3, s.GlobalCompensationY = -0.1, s.DefaultSharpeningOn = true;
    s.DefaultSharpeningRadius = 9, s.DefaultSharpeningMagnitude = 2.2f, s.SeparationsDotShape = 0;
    s.SeparationsFrequency = 65.5, s.SeparationsAngle = 22.5, s.SeparationsExcludeCMYK = true;
    s.SeparationsConvertToGray = true;
    return s;
}

TEST(PrintSetup, EachPrinterGetsItsOwnSetupBackExactlyAcrossPrinterChangesAndRuns)
{
    const test::TempDir dir;
    const SettingsFiles files{.current = q(dir / "Orvalestra 12.0.ini"), .previous = q(dir / "old.ini")};
    const CPrintSetup a = changed_setup();
    {
        CGlobalSettings store(files);
        store.SetCurrentPrinter("Studio_A");
        EXPECT_EQ(store.PrintSetup, CPrintSetup());
        // The record is edited in place and nothing is saved at this point. The next
        // SetCurrentPrinter call writes it under "Studio_A" before it loads the other printer's
        // record.
        store.PrintSetup = a;
        store.SetCurrentPrinter("Proof~B");
        EXPECT_EQ(store.PrintSetup, CPrintSetup()) << "B must not inherit A's values";
        store.PrintSetup.InkLimit = 80;
        store.SetCurrentPrinter("Studio_A");
        EXPECT_EQ(store.PrintSetup, a);
        store.SetCurrentPrinter("Proof~B");
        EXPECT_EQ(store.PrintSetup.InkLimit, 80);
    }
    // The store's end saved B, the current printer.
    CGlobalSettings store(files);
    store.SetCurrentPrinter("Proof~B");
    EXPECT_EQ(store.PrintSetup.InkLimit, 80);
    store.SetCurrentPrinter("Studio_A");
    // Equality is exact here, so values such as 0.1f and 1.0 / 3 must be written with enough
    // digits to give the same bits when read by a second store.
    EXPECT_EQ(store.PrintSetup, a);
}

} // namespace
} // namespace ov::app
