/*
 * Checks how application settings reach an INI file and come back. The tests that touch files work
 * in a StoreFiles folder: they seed it through plain QSettings or start with it empty, open a
 * CGlobalSettings on it, change its public members and let it go out of scope, which saves them.
 * The file is then read back by a second store, plain QSettings or Python, and two tests let a
 * separate probe program write it. The inner scopes therefore matter: a reader opened before the
 * writing store is destroyed could miss its changes.
 */
#include "formats/printer_context.h"
#include "platform/paths.h"
#include "shell/records/global_settings.h"
#include "shell/records/settings_snapshot.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"
#include "tools/changed_preferences.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>
#include <signal.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

// fromStdString reads the bytes as UTF-8, so the path's narrow form has to be UTF-8 or plain
// ASCII.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

/// A store of its own, and the previous version's beside it.
class StoreFiles : public test::TempDir {
public:
    // Only names the two files; neither exists until a test or a store writes it, which is how a
    // first run is staged.
    SettingsFiles files() const { return {.current = q(*this / "Orvalestra 12.0.ini"), .previous = previous()}; }
    QString previous() const { return q(*this / "Orvalestra 11.0.ini"); }
};

struct Default {
    const char* key;
    // An invalid QVariant means that the table only demands that the key is present; its value is
    // checked elsewhere in the test.
    QVariant value;
};

// The defaults as the preferences' documentation lists them, typed apart from the code.
const Default kDefaults[] = {
    {"DoUseThumbnails", false},
    {"DoUseAlpha", false},
    {"MeasurementUnits", 0},
    {"BackgroundColor_R", 255},
    {"BackgroundColor_G", 255},
    {"BackgroundColor_B", 255},
    {"DoUseGrid", false},
    {"DoSnapToGrid", false},
    {"SnapType", 0},
    {"GridSpaceX", 0.5},
    {"GridSpaceY", 0.5},
    {"HotSidesMask", 4294967295u},
    {"BookModeGap", 0.1},
    {"DoPrintCropMarks", false},
    {"CropDistance", 0.0},
    {"CropDistanceBottom", 0.0},
    {"CropDistanceLeftRight", 0.0},
    {"CropThickness", 0.02},
    {"CropLength", 0.25},
    {"CropCut", 0.0},
    {"PrintAnnotation", false},
    {"PrintAnnotationName", true},
    {"PrintAnnotationExtension", false},
    {"PrintAnnotationDate", false},
    {"PrintAnnotationTime", false},
    {"AnnotationFont", 0},
    {"LayoutMode", 1},
    {"ProofMode", 0},
    {"OriginPointX", 0.0},
    {"OriginPointY", 0.0},
    {"LockedWidth", 0.0},
    {"LockedHeight", 0.0},
    {"GutterLeftRight", 0.25},
    {"GutterTopBottom", 0.25},
    {"DoAutoFlow", true},
    {"DoAutoCenter", false},
    {"DoCropAndZoom", false},
    {"DoFitOversizedImages", true},
    {"DoCropToPage", false},
    {"WhichSideToCropToPage", 1},
    {"DoUsePlaceHolders", false},
    {"TemplateLayoutChosen", ""},
    {"ZoomFactorIndex", 3},
    {"FileBrowserPath", QVariant()}, // the data root's test images, checked apart
    {"FileBrowserSort", 0},
    {"FileBrowserSortAscending", true},
    {"ToolPaletteDocked", false},
    {"StripBrowserDockState", 2},
    {"DoNotShowProfileMismatch", false},
    {"DoNotShowProfileMakeSure", false},
    {"DoNotShowProfileDownload", false},
    {"DoNotShowFTPConnect", false},
    {"DoNotShowDeleteRegion", false},
    {"DoNotShowDeleteAllRegions", false},
    {"DoNotShowPrintIntent", false},
    {"DoNotShowExternalMargins", false},
    {"DoNotShowNoBordersContents", false},
    {"DoNotShowNoShapesContents", false},
    {"DoNotShowRotateSeparations", false},
    {"DoUseSplitTones", true},
    {"PreviewBitmapSize", 1536},
    {"PreviewMemory", 512},
    {"GenerateQueuedeckPreviews", false},
    {"PrintDirectlyToPrintServer", true},
    {"DoNotUpdateProfilesIndices", false},
    {"BackgroundType", 0},
    {"BackgroundExtentLeft", 0.18},
    {"BackgroundExtentTop", 0.18},
    {"BackgroundExtentRight", 0.18},
    {"BackgroundExtentBottom", 0.18},
    {"BackgroundExtentsSymmetrical", true},
    {"BackgroundFrameThickness", 0.1},
    {"BackgroundColor", QColor(255, 0, 0)},
    {"BackgroundMatteColor", QColor(255, 255, 255)},
    {"BoundaryWidth", 8.0},
    {"BoundaryHeight", 10.0},
    {"TextFont", QVariant()}, // a font, checked apart
    {"TextFontSize", 12},
    {"TextColor", QColor(0, 0, 0)},
    {"TextTransparency", 0},
    {"TextAlignment", 1},
    {"TextGenerateDropShadows", false},
    {"TextBackgroundColor", QColor(255, 255, 255)},
    {"TextDropShadowColor", QColor(255, 0, 0)},
    {"TextDropShadowAngle", 315},
    {"TextDropShadowDistance", 7},
    {"HiResInitialZoom", 0},
    {"DoLockZoomWhenAddingPages", false},
    {"UsePagesOverlap", false},
    {"PagesOverlapX", 0.1},
    {"PagesOverlapY", 0.1},
    {"InitialWindowsPositionsSet", false},
    {"HideTemplatesForVok", true},
    {"EngageCutter", false},
    {"CutterModel", 0},
    {"CutterConnection", "USB"},
    {"CutOutShape", 0},
    {"CutOutRadius", 0.125},
    {"SpaceBetweenCutAndImage", 0.0},
    {"CutHangerSpacing", 0.75},
    {"CutHangerSize", 0.011811023622047244},
    {"CutHangerSizeTenth", 3},
    {"CutImageProtection", true},
    {"CutBlindMode", false},
    {"CutBoundariesAndContours", false},
    {"CutNoSorting", false},
    {"FolderToSaveContours", ""},
    {"FolderToSaveOVContours", ""},
    {"BrowserIconsSizeFactor", 0},
    {"BrowserFontSizeFactor", 0},
    {"BrowserIsAListView", false},
    {"BordersIconsSizeFactor", 0},
    {"BordersFontSizeFactor", 0},
    {"BordersIsAListView", false},
    {"ShapesIconsSizeFactor", 0},
    {"ShapesFontSizeFactor", 0},
    {"ShapesIsAListView", false},
    {"ClearPagesAfterPrint", false},
};

// The type of the expected value picks the comparison, because a value read from INI text may come
// back as a string whatever type was written.
void expect_stored(const QVariant& stored, const QVariant& expected, const char* key)
{
    switch (expected.userType()) {
    case QMetaType::QColor:
        EXPECT_EQ(stored.value<QColor>(), expected.value<QColor>()) << key;
        break;
    case QMetaType::Double:
        // The tolerance absorbs values held in single precision: 0.1f widens to about
        // 0.1000000015, which is off by 1.5e-9 and passes, while a wrong digit in the sixth
        // decimal place fails.
        EXPECT_NEAR(stored.toDouble(), expected.toDouble(), 1e-7) << key;
        break;
    case QMetaType::Bool:
        EXPECT_EQ(stored.toBool(), expected.toBool()) << key;
        break;
    default:
        // Integers and strings are compared as text. This also tells signedness apart: the
        // HotSidesMask default must read 4294967295, and the same bits stored as a signed number
        // would read -1 and fail.
        EXPECT_EQ(stored.toString(), expected.toString()) << key;
    }
}

/// The plain values of a group of an INI file, as Python's own reader finds them.
QJsonObject python_ini_section(const QString& file, const QString& section)
{
    QProcess python;
    // optionxform is replaced because configparser lowercases keys by default, and interpolation
    // is off so that a percent sign in a value is taken literally. configparser skips a file it
    // cannot read, so a missing file shows up as a failed section lookup and a non-zero exit code.
    python.start("python3", {"-c",
                             "import configparser, json, sys\n"
                             "ini = configparser.ConfigParser(interpolation=None)\n"
                             "ini.optionxform = str\n"
                             "ini.read(sys.argv[1], encoding='utf-8')\n"
                             "print(json.dumps(dict(ini[sys.argv[2]])))",
                             file, section});
    // A missing python3, a run of over 30 seconds and a missing section all give an empty object,
    // which the caller has to treat as a failure.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

/// Every key that a store wrote came back, but the one that holds for one run only.
void expect_changed(const SAppPreferences& loaded, const SAppPreferences& changed)
{
    // Walks the store's own table of rows, so a preference added there is covered here without a
    // change to this test. The variant holds pointers to members of different types, and the
    // generic lambda compares each in its own type.
    for (const SettingRow<SAppPreferences>& row : PreferenceRows())
        std::visit(
            [&](auto member) {
                // A WriteOnly value is written but not taken back on load. The check for
                // inequality works only while ChangeEveryPreference gives such a field something
                // other than its default.
                if (row.form == StoredForm::WriteOnly)
                    EXPECT_FALSE(loaded.*member == changed.*member) << row.key << " holds for one run only";
                else
                    EXPECT_TRUE(loaded.*member == changed.*member) << row.key;
            },
            row.member);
    // The list is compared apart from the rows, with its order and its empty middle entry:
    // dropping blanks on save or load would fail here.
    EXPECT_THAT(loaded.BrowserFavorites, ElementsAre("/photos/a", "", "/photos/b"));
}

TEST(PreferencesStore, AFirstRunHasTheDefaults)
{
    const StoreFiles dir;
    {
        // Nothing is set on this store, so whatever the file holds afterwards was written by the
        // store's own life cycle.
        const CGlobalSettings store(dir.files());
        EXPECT_TRUE(store.Preferences.BrowserFavorites.isEmpty());
        EXPECT_TRUE(store.CustomPageSizes.isEmpty());
        EXPECT_EQ(store.GetCurrentPrinter(), "");
        EXPECT_EQ(store.Preferences.FileBrowserPath, q(data_root() / "test images") + '/');
        EXPECT_EQ(store.Preferences.TextFont.family(), "Lucida Grande");
        EXPECT_FALSE(store.IsTemplateMode());
        EXPECT_EQ(store.Preferences.Units(), DisplayUnit::Inches);
    }
    QSettings saved(dir.files().current, QSettings::IniFormat);
    saved.beginGroup("GlobalSettings");
    QStringList keys = saved.childKeys();
    // childKeys lists only keys directly in the group. Arrays such as the browser favourites live
    // in a subgroup and do not count, so this number changes only when a plain key is added or
    // removed.
    EXPECT_EQ(keys.size(), 118);
    for (const Default& row : kDefaults) {
        ASSERT_TRUE(saved.contains(row.key)) << row.key;
        if (row.value.isValid())
            expect_stored(saved.value(row.key), row.value, row.key);
        // Each key found is struck off, so what remains is written by the store but absent from
        // the table. With the contains check above, the two sets have to match both ways.
        keys.removeOne(row.key);
    }
    EXPECT_TRUE(keys.isEmpty()) << keys.join(", ").toStdString();
    EXPECT_EQ(saved.value("TextFont").value<QFont>().family(), "Lucida Grande");
}

TEST(PreferencesStore, EveryKeySurvivesARestart)
{
    const StoreFiles dir;
    SAppPreferences changed;
    {
        CGlobalSettings store(dir.files());
        ChangeEveryPreference(store.Preferences);
        store.CustomPageSizes = {{.name = "Card", .width = 4, .height = 6}, {.name = "Banner", .width = 24.5f}};
        // The copy is taken while the store is alive; the end of the scope then saves the values
        // and the page sizes without an explicit call.
        changed = store.Preferences;
    }

    const CGlobalSettings store(dir.files());
    expect_changed(store.Preferences, changed);
    // Banner sets no height, so the comparison also covers a size whose height was left at its
    // default.
    EXPECT_THAT(store.CustomPageSizes, ElementsAre(SCustomPageSize{.name = "Card", .width = 4, .height = 6},
                                                   SCustomPageSize{.name = "Banner", .width = 24.5f}));

    // Python's own reader finds the plain values.
    const QJsonObject section = python_ini_section(dir.files().current, "GlobalSettings");
    // FAIL leaves the test at once, so the checks below do not each report a missing value.
    if (section.isEmpty())
        FAIL() << "python3 read no such section";
    EXPECT_EQ(section.value("DoUseAlpha"), "true");
    EXPECT_EQ(section.value("PreviewBitmapSize"), "768");
    EXPECT_EQ(section.value("ZoomFactorIndex"), "5");
    // configparser hands out every value as a string, so the mask is compared with its decimal
    // text, 10767.
    EXPECT_EQ(section.value("HotSidesMask"), QString::number(0x2A0F));
    EXPECT_EQ(section.value("GridSpaceX").toString().toDouble(), 3.0);
    EXPECT_EQ(section.value("BackgroundColor_G"), "34");
    EXPECT_EQ(section.value("CutterConnection").toString(),
              QString::fromUtf8("/data/\xC3\xA9t\xC3\xA9 CutterConnection"));
    // QSettings writes the separator of a subgroup as a backslash in INI files. The size counts
    // the empty favourite as well, hence 3.
    EXPECT_EQ(section.value("BrowserFavoritesArray\\size"), "3");
}

TEST(PreferencesStore, RepairsOnLoad)
{
    struct Case {
        QVariant stored;
        int loaded;
    };
    // Sizes from 256 to 1536 are kept, both ends included. Anything else, text that is no number
    // among it, becomes 512 and is not clamped to the nearer end: 2048 gives 512, not 1536. This
    // fallback also differs from the first-run default, which is 1536.
    for (const Case& c : {Case{100, 512}, Case{2048, 512}, Case{255, 512}, Case{1537, 512}, Case{256, 256},
                          Case{1536, 1536}, Case{"big", 512}}) {
        // A new folder for each case keeps what one store saved from reaching the next.
        const StoreFiles dir;
        // The temporary QSettings is destroyed at the end of this statement and so writes the seed
        // before the store below opens the file.
        QSettings(dir.files().current, QSettings::IniFormat).setValue("GlobalSettings/PreviewBitmapSize", c.stored);
        EXPECT_EQ(CGlobalSettings(dir.files()).Preferences.PreviewBitmapSize, c.loaded)
            << c.stored.toString().toStdString();
    }

    const StoreFiles dir;
    {
        QSettings seed(dir.files().current, QSettings::IniFormat);
        seed.beginGroup("GlobalSettings");
        // An opaque black matte loads as transparent, and so does the text background seeded with
        // Qt::transparent, whose red, green and blue are zero too. BackgroundColor gets the same
        // black and has to keep it as a real colour.
        seed.setValue("BackgroundMatteColor", QColor(0, 0, 0));
        seed.setValue("TextBackgroundColor", QColor(Qt::transparent));
        seed.setValue("BackgroundColor", QColor(0, 0, 0));
        seed.setValue("TextColor", QColor(10, 20, 30, 40));
        seed.setValue("DoNotShowExternalMargins", true);
        // Seeded as text, the form a value has when read from a file. 0.125 is exact in binary, so
        // the check below needs no tolerance.
        seed.setValue("GridSpaceX", "0.125");
    }
    // Binding the reference to a member of the temporary extends the life of the whole store to
    // the end of the test, so the reference does not dangle.
    const SAppPreferences& loaded = CGlobalSettings(dir.files()).Preferences;
    EXPECT_EQ(loaded.BackgroundMatteColor.alpha(), 0);
    EXPECT_EQ(loaded.TextBackgroundColor.alpha(), 0);
    EXPECT_EQ(loaded.BackgroundColor, QColor(0, 0, 0));
    // Alpha does not survive the store.
    EXPECT_EQ(loaded.TextColor, QColor(10, 20, 30));
    // It was stored as true and still loads as false, so this notice is shown again in the next
    // run.
    EXPECT_FALSE(loaded.DoNotShowExternalMargins);
    EXPECT_EQ(loaded.GridSpaceX, 0.125);
}

TEST(PreferencesStore, CustomPageSizesMoveOnFromThePreviousVersion)
{
    const StoreFiles dir;
    {
        QSettings previous(dir.previous(), QSettings::IniFormat);
        previous.beginWriteArray("CustomPageSizesArray");
        previous.setArrayIndex(0);
        previous.setValue("CustomSizeName", "Postcard");
        previous.setValue("CustomSizeWidth", 4.0);
        previous.setValue("CustomSizeHeight", 6.0);
        // Moving to index 1 without writing a value still raises the stored array size to 2. The
        // second entry therefore has no keys and must load as a size named Default.
        previous.setArrayIndex(1);
        previous.endArray();
    }
    const SCustomPageSize postcard{.name = "Postcard", .width = 4, .height = 6};
    const SCustomPageSize unnamed{.name = "Default"};
    EXPECT_THAT(CGlobalSettings(dir.files()).CustomPageSizes, ElementsAre(postcard, unnamed));
    // With the old file gone, the next store can only find the sizes in the current file, which
    // proves that the first store saved what it took over.
    QFile::remove(dir.previous());
    {
        CGlobalSettings store(dir.files());
        EXPECT_THAT(store.CustomPageSizes, ElementsAre(postcard, unnamed));
        // Leaves one size in the current file. The last check of this test also shows that the
        // shorter list is not read back with its former second entry.
        store.CustomPageSizes.removeLast();
    }
    // Sizes of the current version hide the previous version's.
    {
        QSettings previous(dir.previous(), QSettings::IniFormat);
        previous.beginWriteArray("CustomPageSizesArray");
        previous.setArrayIndex(0);
        previous.setValue("CustomSizeName", "Old");
        previous.endArray();
    }
    EXPECT_THAT(CGlobalSettings(dir.files()).CustomPageSizes, ElementsAre(postcard));
}

TEST(PreferencesStore, DerivedMargins)
{
    SAppPreferences preferences;
    preferences.DoPrintCropMarks = true;
    preferences.CropLength = 0.25;
    preferences.CropCut = 0;
    preferences.CropDistanceLeftRight = 0.1;
    preferences.CropDistance = 0.05;
    preferences.EngageCutter = true;
    preferences.SpaceBetweenCutAndImage = 0.4;
    // With crop marks on, across is 0.25 + 0.1 = 0.35 and down is 0.25 + 0.05 = 0.3. The cutter's
    // spacing of 0.4 is left out although the cutter is engaged.
    CropMargins margins = CropMarksMargins(preferences);
    EXPECT_EQ(margins.across, 0.35f);
    EXPECT_EQ(margins.down, 0.3f);

    preferences.DoPrintCropMarks = false;
    margins = CropMarksMargins(preferences);
    // Compared with a double where the sums above are compared with floats. Both hold only if the
    // margins are doubles, since no float equals the double 0.4.
    EXPECT_EQ(margins.across, 0.4);
    EXPECT_EQ(margins.down, 0.4);
    // Without crop marks the cutter's spacing sets both margins, and a negative spacing gives 0,
    // not a negative margin.
    preferences.SpaceBetweenCutAndImage = -0.1;
    margins = CropMarksMargins(preferences);
    EXPECT_EQ(margins.across, 0);
    EXPECT_EQ(margins.down, 0);
    // The spacing is positive again, so the 0 comes from the cutter being off and not from the
    // limit tested before.
    preferences.EngageCutter = false;
    preferences.SpaceBetweenCutAndImage = 0.4;
    EXPECT_EQ(CropMarksMargins(preferences).across, 0);

    preferences.PagesOverlapX = 0.3f;
    // The stored overlap of 0.3 has no effect until UsePagesOverlap is set; then X gives 0.3 and Y
    // its default of 0.1.
    EXPECT_EQ(EffectivePagesOverlapX(preferences), 0);
    preferences.UsePagesOverlap = true;
    EXPECT_EQ(EffectivePagesOverlapX(preferences), 0.3f);
    EXPECT_EQ(EffectivePagesOverlapY(preferences), 0.1f);
}

/// A profile file in the data root's colour folder.
void make_profile(const QString& name)
{
    QDir().mkpath(q(data_root() / "color"));
    QFile file(q(data_root() / "color") + '/' + name);
    // ASSERT_TRUE returns from this helper only: a failed open is reported, but the calling test
    // runs on. The file stays empty, since these tests need only its presence.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PreferencesStore, EachPrinterHasItsFavouriteProfiles)
{
    const StoreFiles dir;
    make_profile("Luster.icc");
    make_profile("Matte.icc");
    {
        QSettings seed(dir.files().current, QSettings::IniFormat);
        // A printer's favourites are kept in a group that bears the printer's name.
        seed.beginGroup("Stylus 3880");
        seed.beginWriteArray("PrintersFavProfilesArray");
        const char* files[] = {"Luster.icc", "Gone.icc", "Matte.icc"};
        for (int i = 0; i < 3; ++i) {
            seed.setArrayIndex(i);
            seed.setValue("FavProfileFileName", files[i]);
            seed.setValue("FavProfileMediaName", "Media " + QString::number(i));
        }
        // Raises the array size to 4 with an entry that has no file name, which the load must drop
        // along with Gone.icc.
        seed.setArrayIndex(3);
        seed.endArray();
    }
    // No nickname was seeded, so it loads as Default. The media names 0 and 2 show that dropping
    // the entry between them does not mix up the fields of its neighbours.
    const SFavoriteProfile luster{.nickname = "Default", .file_name = "Luster.icc", .media_name = "Media 0"};
    const SFavoriteProfile matte{.nickname = "Default", .file_name = "Matte.icc", .media_name = "Media 2"};
    const SFavoriteProfile gloss{
        .nickname = "Gloss", .file_name = "Luster.icc", .quality = "1440", .feed_adjustment = -3};
    {
        CGlobalSettings store(dir.files());
        store.SetCurrentPrinter("Stylus 3880");
        // A favourite whose profile is gone is dropped, and so is an entry that names none.
        EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(luster, matte));

        store.PrintSetup.FavoriteProfiles.append(gloss);
        // Changing the printer saves the outgoing printer's list before it loads the new one;
        // gloss is in memory only at this point and has to be there when the first printer
        // returns.
        store.SetCurrentPrinter("Pro 9000");
        EXPECT_TRUE(store.PrintSetup.FavoriteProfiles.isEmpty());
        store.PrintSetup.FavoriteProfiles = {matte};
        store.SetCurrentPrinter("Stylus 3880");
        EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(luster, matte, gloss));

        // The same printer again saves and reloads.
        store.PrintSetup.FavoriteProfiles.removeFirst();
        // The list in memory is now matte and gloss. Selecting the same printer must save it
        // first, or luster would come back, and then reload it, or matte would stay although its
        // file is gone. Only gloss passes both.
        QFile::remove(q(data_root() / "color" / "Matte.icc"));
        store.SetCurrentPrinter("Stylus 3880");
        EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(gloss));
        // Added after the last change of printer, so only the end of the store's life can save it.
        store.PrintSetup.FavoriteProfiles.append(luster);
    }
    CGlobalSettings store(dir.files());
    EXPECT_EQ(store.settings().value("CurrentPrinter"), "Stylus 3880");
    store.SetCurrentPrinter("Stylus 3880");
    EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(gloss, luster));
    store.SetCurrentPrinter("Pro 9000");
    EXPECT_TRUE(store.PrintSetup.FavoriteProfiles.isEmpty()) << "Matte.icc is gone";
}

TEST(PreferencesStore, SystemPrintersOfTheDriverEdition)
{
    const StoreFiles dir;
    {
        CGlobalSettings store(dir.files());
        // An empty name and a name that was not set before both give a default profile, not an
        // error.
        EXPECT_EQ(store.GetVokPrinterProfile(""), SVokPrinterProfile());
        EXPECT_EQ(store.GetVokPrinterProfile("Never"), SVokPrinterProfile());
        EXPECT_TRUE(SVokPrinterProfile().profile_is_automatic);
        const SVokPrinterProfile own{
            .driver_does_colour_management = true, .profile_is_automatic = false, .profile_name = "Canvas.icc"};
        store.SetVokPrinterProfile("Office", own);
        // Setting a profile under the empty name has no effect; the lookup below still finds the
        // default.
        store.SetVokPrinterProfile("", own);
        EXPECT_EQ(store.GetVokPrinterProfile("Office"), own);
        EXPECT_EQ(store.GetVokPrinterProfile(""), SVokPrinterProfile());
        store.SetChosenVokPrinter("Office", "HP Color 1");
        store.SetVokCurrentPrinter("HP Color 1");
    }
    // A second store on the same file shows that the choices and the profile outlive the first
    // one.
    CGlobalSettings store(dir.files());
    EXPECT_EQ(store.ChosenVokPrinter("Office"), "HP Color 1");
    EXPECT_EQ(store.ChosenVokPrinter("Other"), "");
    EXPECT_EQ(store.GetVokCurrentPrinter(), "HP Color 1");
    EXPECT_TRUE(store.GetVokPrinterProfile("Office").driver_does_colour_management);
}

TEST(PreferencesStore, ASnapshotKeepsTheFavourites)
{
    const StoreFiles dir;
    make_profile("Luster.icc");
    CGlobalSettings store(dir.files());
    store.SetCurrentPrinter("Office");
    const SFavoriteProfile luster{.nickname = "Mine", .file_name = "Luster.icc"};
    store.PrintSetup.FavoriteProfiles = {luster};
    store.Preferences.BrowserFavorites = QStringList{"/photos"};

    // The snapshot carries no browser favourites and no favourite profiles, so the checks below
    // can tell keeping the store's lists from overwriting them.
    SettingsSnapshot snapshot{.printer_name = "Office"};
    snapshot.preferences.ZoomFactorIndex = 7;
    snapshot.preferences.DoUseAlpha = true;
    // The context's text form: low nibble first; an odd last character is no byte.
    CPrinterContext system(u"HP Color 1", u"usb://hp", encode_driver_settings({.dmPaperSize = 9}, {}));
    snapshot.driver_context = QByteArray::fromStdString(system.ToHexText()) + "F";
    snapshot.driver_printer_name = "HP Color 1";
    // The contexts folder does not exist yet in this fresh directory, so applying the snapshot has
    // to create it.
    store.ApplyPendingSnapshot(snapshot, dir.files().current + ".contexts");

    EXPECT_EQ(store.Preferences.ZoomFactorIndex, 7);
    EXPECT_TRUE(store.Preferences.DoUseAlpha);
    EXPECT_THAT(store.Preferences.BrowserFavorites, ElementsAre("/photos"));
    EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(luster));
    EXPECT_EQ(store.ChosenVokPrinter("Office"), "HP Color 1");
    EXPECT_EQ(store.GetVokCurrentPrinter(), "HP Color 1");

    QFile context(dir.files().current + ".contexts/HP Color 1.context");
    ASSERT_TRUE(context.open(QIODevice::ReadOnly));
    // The expected bytes come from the context itself, without the extra digit appended above, so
    // the equality also shows that this digit does not reach the file.
    const Bytes file = encode_context_file(system);
    EXPECT_EQ(context.readAll(), QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));

    // A snapshot of another printer without a system printer changes the preferences only.
    SettingsSnapshot plain{.printer_name = "Pro 9000"};
    store.ApplyPendingSnapshot(plain, dir.files().current + ".contexts");
    // The preferences are replaced as a whole and not merged: the plain snapshot holds the default
    // 3, which overwrites the 7 applied before.
    EXPECT_EQ(store.Preferences.ZoomFactorIndex, 3);
    EXPECT_EQ(store.ChosenVokPrinter("Pro 9000"), "");
    EXPECT_THAT(store.PrintSetup.FavoriteProfiles, ElementsAre(luster));

    // A name from the file may not lead out of the contexts folder, and a text that is no context writes nothing.
    CPrinterContext escaping_context(u"../Office", u"usb://hp", encode_driver_settings({}, {}));
    // The path-like name stands only inside the context text here; driver_printer_name keeps its
    // default.
    SettingsSnapshot escaping{.printer_name = "Office",
                              .driver_context = QByteArray::fromStdString(escaping_context.ToHexText())};
    EXPECT_FALSE(escaping.RestoreVokContext(dir.files().current + ".contexts"));
    // Four digits make two whole bytes, so the rule for an odd last character plays no part in
    // this refusal.
    SettingsSnapshot broken{.printer_name = "Office", .driver_context = "3CA0"};
    EXPECT_FALSE(broken.RestoreVokContext(dir.files().current + ".contexts"));
}

// A separate program that takes the settings file and a mode: "set" saves once and exits, "loop"
// runs until it is killed.
QString probe()
{
    return q(test::tools_dir() / "settings_probe");
}

TEST(PreferencesStore, SurvivesARestartOfTheProgram)
{
    const StoreFiles dir;
    // execute waits for the program to end, so the file is complete before the store below opens
    // it. A program that cannot start gives a non-zero result as well.
    ASSERT_EQ(QProcess::execute(probe(), {dir.files().current, "set"}), 0);
    // This process has not seen the file before, so every value is read from its text.
    CGlobalSettings store(dir.files());
    SAppPreferences changed;
    // The expected values are built by applying the same changes to fresh defaults, so the helper
    // must give the same result in both processes.
    ChangeEveryPreference(changed);
    expect_changed(store.Preferences, changed);
    EXPECT_EQ(store.settings().value("CurrentPrinter"), "Probe Printer");
}

TEST(PreferencesStore, AKilledProgramLeavesAWholeFile)
{
    // The kill comes 0, 10, 20, 30 and 40 milliseconds after the first output, so that it meets
    // the saving at different points.
    for (int run = 0; run < 5; ++run) {
        // A folder for each run: a kill inside the settings' own lock leaves the lock behind for a while.
        const StoreFiles dir;
        ASSERT_EQ(QProcess::execute(probe(), {dir.files().current, "set"}), 0);
        QProcess saving;
        saving.start(probe(), {dir.files().current, "loop"});
        // Waits for the first output, so that the kill does not hit a program that is still
        // starting.
        ASSERT_TRUE(saving.waitForReadyRead(30000));
        QThread::msleep(10 * run);
        ::kill(static_cast<pid_t>(saving.processId()), SIGKILL);
        // Collects the killed process before the file is read, so nothing can still be writing to
        // it. SIGKILL cannot be caught, so no destructor in that process got to finish a save.
        saving.waitForFinished();

        QSettings saved(dir.files().current, QSettings::IniFormat);
        saved.beginGroup("GlobalSettings");
        // A file cut short would have lost keys from the group and fall below the full count.
        EXPECT_EQ(saved.childKeys().size(), 118) << "run " << run;
        SAppPreferences changed;
        ChangeEveryPreference(changed);
        // The "set" run leaves 5 here, so a value of 6 or more shows that at least one save from
        // the loop reached the file and that the test did not just reread the first one.
        EXPECT_GT(saved.value("ZoomFactorIndex").toInt(), changed.ZoomFactorIndex) << "run " << run;
        EXPECT_TRUE(saved.value("DoUseAlpha").toBool()) << "run " << run;
    }
}

} // namespace
} // namespace ov::app
