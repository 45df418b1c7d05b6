/*
 * Drives the preferences dialog as a user would and checks that each change lands in the settings
 * store, in the toning defaults or at the host. The fixture owns a store in a temporary directory
 * and a host that only records calls. A test sets stored values, calls open() so that the dialog
 * loads them, and then works the controls. Later changes made directly to the print setup show
 * only after UpdateFromPrintSetup. A separate table test reads toning documents without any
 * dialog.
 */
#include "colour/records/global_toning.h"
#include "colour/ui/sharpening_controls.h"
#include "corrections/records/tints.h"
#include "qt/translation.h"
#include "shell/records/default_toning.h"
#include "shell/records/global_settings.h"
#include "shell/ui/panel/shadow_slider.h"
#include "shell/ui/preferences/general_preferences.h"
#include "shell/ui/preferences/hot_sides.h"
#include "shell/ui/preferences/pages_preferences.h"
#include "shell/ui/preferences/preferences_dialog.h"
#include "shell/ui/preferences/preferences_host.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

using namespace ov;
using namespace ov::app;
using ::testing::ElementsAre;

namespace {

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Stands in for the rest of the shell: it keeps every call's argument, or a count, so tests can
// check what was passed on and how often.
struct Host : PreferencesHost {
    std::vector<float> gaps;
    int page_size_changes = 0;
    std::vector<bool> vok_templates_hidden;
    void SetBookGap(float inches) override { gaps.push_back(inches); }
    void ReapplyPageSize() override { ++page_size_changes; }
    void TemplatesForVokChanged(bool hidden) override { vok_templates_hidden.push_back(hidden); }
};

/// A dialog over a store of its own.
class Preferences : public ::testing::Test {
protected:
    test::TempDir dir;
    CGlobalSettings store{{.current = q(dir / "Orvalestra 12.0.ini"), .previous = q(dir / "old.ini")}};
    DefaultToning toning;
    Host host;
    // Declared last, so the dialog is destroyed before the store, the toning and the host it was
    // given. It stays null until open(), which lets a test fill the store first.
    std::unique_ptr<CPreferencesDlg> dialog;

    void open()
    {
        dialog = std::make_unique<CPreferencesDlg>(store, toning, host, PreferencesPages{}, nullptr);
        dialog->show();
    }
    /// Types into a field and leaves it, as the user does.
    static void enter(QLineEdit& field, const QString& text, const QString& shown = {})
    {
        // Lets pending events through first, such as those of a tab just switched, before keys go
        // to the field.
        QCoreApplication::processEvents();
        // Left null, shown means that the field must hold exactly the typed text. An empty but
        // non-null string would instead expect an empty field.
        test::type_into(field, text);
        // What the validator let through.
        EXPECT_EQ(field.text(), shown.isNull() ? text : shown);
        // Return makes a QLineEdit report that editing is finished, but only if its validator
        // accepts the text; with a refused text the field keeps it and nothing is reported.
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

/// A toning document as the colour controls write it: six Lab reals, the blend and the split.
std::string toning_document(const std::string& entries)
{
    return "<?xml version=\"1.0\"?>\n<plist version=\"1\"><dict>" + entries + "</dict></plist>\n";
}
// The type is a parameter so that a test can write a value under the right key but with the wrong
// element.
std::string lab(int index, const char* value, const char* type = "real")
{
    return "<key>Global_Tint_Lab_" + std::to_string(index) + "</key><" + type + ">" + value + "</" + type + ">";
}

} // namespace

TEST(ToningDocuments, ReadTheSixLabValuesTheBlendAndTheSplit)
{
    const test::TempDir dir;
    // Lab 0 comes first, so the cases below can cut it off by the length of lab(0, "60") and put
    // another one in its place.
    const std::string all = lab(0, "60") + lab(1, "5.5") + lab(2, "-3") + lab(3, "80") + lab(4, "1") + lab(5, "2");
    struct Case {
        const char* what;
        std::string entries;
        bool reads;
        // Compared even when reading fails, because a document with a missing value still fills in
        // the fields it does have.
        SGlobalToning expected;
    };
    // Without blend and split the defaults 50 and false remain. A missing Lab 4 makes the read
    // fail, yet the other five values and the blend of 10 are taken. Of repeated keys, the first
    // Lab value wins (10, not 20) but the last blend (2, not 1). An integer where a real belongs
    // counts as present, so the read succeeds, but the lightness keeps its neutral default instead
    // of 7.
    const Case cases[] = {
        {"whole",
         all + "<key>Global_Tint_Blend</key><integer>30</integer><key>Global_Tint_Split</key><boolean>true</boolean>",
         true,
         {60, 5.5f, -3, 80, 1, 2, 30, true}},
        {"without blend and split", all, true, {60, 5.5f, -3, 80, 1, 2, 50, false}},
        {"Lab 4 missing",
         lab(0, "60") + lab(1, "5.5") + lab(2, "-3") + lab(3, "80") + lab(5, "2") +
             "<key>Global_Tint_Blend</key><integer>10</integer>",
         false,
         {60, 5.5f, -3, 80, 0, 2, 10, false}},
        {"repeated keys",
         lab(0, "10") + lab(0, "20") + all.substr(lab(0, "60").size()) +
             "<key>Global_Tint_Blend</key><integer>1</integer><key>Global_Tint_Blend</key><integer>2</integer>",
         true,
         {10, 5.5f, -3, 80, 1, 2, 2, false}},
        {"a Lab value of the wrong type",
         lab(0, "7", "integer") + all.substr(lab(0, "60").size()),
         true,
         {SGlobalToning::kNeutralLightness, 5.5f, -3, 80, 1, 2, 50, false}},
    };
    for (const Case& c : cases) {
        const auto path = dir.write("toning.plist", toning_document(c.entries));
        // A fresh object for each case, since fields the document does not set keep what they
        // held.
        SGlobalToning read;
        EXPECT_EQ(ReadTintsDocument(read, q(path)), c.reads) << c.what;
        EXPECT_EQ(read, c.expected) << c.what;
    }
    // A document that is not well-formed XML must leave the object as it was, unlike one that only
    // lacks a value.
    SGlobalToning untouched;
    EXPECT_FALSE(ReadTintsDocument(untouched, q(dir.write("bad.plist", "<plist"))));
    EXPECT_EQ(untouched, SGlobalToning());
}

TEST_F(Preferences, TheDefaultSharpeningIsShownAndWrittenOnTheDefaultParametersPage)
{
    store.PrintSetup.DefaultSharpeningOn = true;
    store.PrintSetup.DefaultSharpeningRadius = 7;
    store.PrintSetup.DefaultSharpeningMagnitude = 0.53f;
    open();
    CSharpeningControls& sharpening = dialog->Sharpening();
    EXPECT_EQ(sharpening.GetParams(), (SharpeningParams{true, 7, 0.53f}));
    // Pressing, moving and releasing imitates a drag. The slider starts at 0 and the radius at 1,
    // so position 4 is stored as radius 5.
    sharpening.RadiusSlider().setSliderDown(true);
    sharpening.RadiusSlider().setValue(4);
    sharpening.RadiusSlider().setSliderDown(false);
    EXPECT_EQ(store.PrintSetup.DefaultSharpeningRadius, 5);
    // Switching sharpening off stores only that; the magnitude remains for when it is switched on
    // again.
    sharpening.Group().setChecked(false);
    EXPECT_FALSE(store.PrintSetup.DefaultSharpeningOn);
    EXPECT_FLOAT_EQ(store.PrintSetup.DefaultSharpeningMagnitude, 0.53f);

    // A printer whose setup never had one shows the panel's own start.
    store.PrintSetup.DefaultSharpeningRadius = 0;
    dialog->UpdateFromPrintSetup();
    // A stored radius of 0 makes the whole start apply: radius 5 and magnitude 1.0, although the
    // store still holds 0.53. The switch is still taken from the store, where it is off.
    EXPECT_EQ(sharpening.GetParams(), (SharpeningParams{false, 5, 1.0f}));
    test::screenshot(*dialog, "preferences_default_parameters");
}

TEST_F(Preferences, CentimetresShowEveryLengthAgainAndRaiseTheLimits)
{
    store.Preferences.GridSpaceX = 0.5;
    store.Preferences.DoUseGrid = true;
    store.Preferences.BookModeGap = 0.25f;
    store.PrintSetup.GlobalCompensationX = 1.0;
    store.PrintSetup.DoUseGlobalCompensation = 1;
    open();
    CPagesPreferences& pages = dialog->Pages();
    CGeneralPreferences& general = dialog->General();
    EXPECT_EQ(pages.GridX().text(), "0.50");
    EXPECT_EQ(general.CompensationX().text(), "1.000");

    int units_changes = 0;
    QObject::connect(dialog.get(), &CPreferencesDlg::SignalUnitsChanged, [&] { ++units_changes; });
    // Entry 1 is centimetres. The store keeps inches throughout, and only the display is
    // converted: 0.5 becomes 1.27, 0.25 becomes 0.635 and shows as 0.64, and 1.0 becomes 2.540.
    general.UnitsBox().setCurrentIndex(1);
    EXPECT_EQ(units_changes, 1);
    EXPECT_EQ(store.Preferences.MeasurementUnits, 1);
    EXPECT_EQ(pages.GridX().text(), "1.27");
    EXPECT_EQ(pages.BindingGap().text(), "0.64");
    // The compensation shows in the new unit at once, so that leaving the field does not read centimetres as inches.
    EXPECT_EQ(general.CompensationX().text(), "2.540");
    // The field's own tab has to be in front before a user could type into it.
    dialog->Tabs().setCurrentWidget(&general);
    // Entering the shown text again must not change the setting: 2.540 / 2.54 gives 1.0 inch.
    enter(general.CompensationX(), "2.540");
    EXPECT_NEAR(store.PrintSetup.GlobalCompensationX, 1.0, 1e-9);

    // 254 cm is the grid's limit now; above it, nothing reaches the store.
    dialog->Tabs().setCurrentWidget(&pages);
    // 254 / 2.54 is 100 inches, just inside the limit. The field does let "300" be typed, but the
    // store stays at 100.
    enter(pages.GridX(), "254");
    EXPECT_NEAR(store.Preferences.GridSpaceX, 100.0, 1e-9);
    enter(pages.GridX(), "300");
    EXPECT_NEAR(store.Preferences.GridSpaceX, 100.0, 1e-9);
    test::screenshot(*dialog, "preferences_pages_cm");
}

TEST_F(Preferences, PagesTabKeepsGridAndSmartAlignmentOpposite)
{
    open();
    CPagesPreferences& pages = dialog->Pages();
    dialog->Tabs().setCurrentWidget(&pages);
    // Grid and smart alignment exclude each other: switching one on unchecks the other's group,
    // and the stored grid flag follows.
    pages.GridGroup().setChecked(true);
    EXPECT_TRUE(store.Preferences.DoUseGrid);
    EXPECT_FALSE(pages.SmartAlignmentGroup().isChecked());
    pages.SmartAlignmentGroup().setChecked(true);
    EXPECT_FALSE(store.Preferences.DoUseGrid);
    EXPECT_FALSE(pages.GridGroup().isChecked());

    // All boxes are cleared first, so the mask checked later holds only the two bits set here. The
    // picture beside them has to follow the same mask.
    for (QCheckBox* box : pages.HotSideBoxes())
        box->setChecked(false);
    EXPECT_EQ(store.Preferences.HotSidesMask, 0u);
    EXPECT_EQ(pages.HotSidesPicture().Mask(), 0u);
    pages.HotSideBoxes()[1]->setChecked(true);
    pages.HotSideBoxes()[10]->setChecked(true);
    EXPECT_EQ(store.Preferences.HotSidesMask, kHotPageTop | kHotImageCentreX);

    // A gap below the limit is refused; an acceptable one takes effect as it is typed.
    const float gap = store.Preferences.BookModeGap;
    // type_into sends no Return, which shows that the gap is stored and passed to the host while
    // typing, without leaving the field.
    test::type_into(pages.BindingGap(), "0");
    EXPECT_EQ(store.Preferences.BookModeGap, gap);
    test::type_into(pages.BindingGap(), "0.5");
    EXPECT_FLOAT_EQ(store.Preferences.BookModeGap, 0.5f);
    EXPECT_FLOAT_EQ(host.gaps.back(), 0.5f);

    pages.OverlapGroup().setChecked(true);
    EXPECT_TRUE(store.Preferences.UsePagesOverlap);
    enter(pages.OverlapX(), "0.3");
    EXPECT_FLOAT_EQ(store.Preferences.PagesOverlapX, 0.3f);
    // The count covers the whole test: switching the overlap on and entering its width, together
    // with all the steps before them, must ask for exactly two re-applications.
    EXPECT_EQ(host.page_size_changes, 2);
    test::screenshot(*dialog, "preferences_pages");
}

TEST_F(Preferences, GeneralTabWritesTheStoreAndTheLanguage)
{
    // 700 is not a size on offer. Opening the dialog already replaces it with 512 in the store as
    // well as in the box.
    store.Preferences.PreviewBitmapSize = 700;
    open();
    CGeneralPreferences& general = dialog->General();
    EXPECT_EQ(store.Preferences.PreviewBitmapSize, 512);
    EXPECT_EQ(general.PreviewSizeBox().currentText(), "512");
    general.PreviewSizeBox().setCurrentIndex(5);
    EXPECT_EQ(store.Preferences.PreviewBitmapSize, 1536);

    // The box says "Enable" while the setting says "Hide", so the two are opposites: checking the
    // box stores false, and the host also gets false.
    ASSERT_TRUE(store.Preferences.HideTemplatesForVok);
    test::button(general, "Enable Templates for V.O.K.").click();
    EXPECT_FALSE(store.Preferences.HideTemplatesForVok);
    EXPECT_THAT(host.vok_templates_hidden, ElementsAre(false));
    test::screenshot(*dialog, "preferences_general");

    // Must exist before the language changes, so that the message box raised by that change is
    // collected.
    test::MessageBoxes boxes;
    general.LanguageBox().setCurrentText("German");
    EXPECT_THAT(boxes.take(),
                ElementsAre("Language change: Please restart Orvalestra applications for changes to take place."));
    EXPECT_EQ(qt::stored_language(), "German");
    // The language is kept through the qt functions and not in the fixture's store, so the test
    // has to reset it itself.
    qt::store_language(QString());
}

TEST_F(Preferences, DefaultTintsComeFromTheirDocumentsAndGoWhenCancelled)
{
    const std::string all = lab(0, "60") + lab(1, "5") + lab(2, "-3") + lab(3, "80") + lab(4, "1") + lab(5, "2");
    const QString wide = q(dir.write("wide.plist", toning_document(all)));
    const QString narrow = q(dir / "narrow.plist");
    STints tints;
    tints.AB[0] = 0x9000;
    // The wide gamut document is put together by hand, the narrow one by the program's own writer,
    // so reading it back also checks that the two agree.
    ASSERT_TRUE(WriteNarrowGamutTints(tints, narrow, TintScale::Narrow));
    open();
    test::MessageBoxes boxes;

    dialog->WideGroup().setChecked(true);
    // Takes the path that a file dialog would return, so no such dialog has to open. One call
    // updates the stored path, the shown path and the loaded toning.
    dialog->ChooseWideGamut(wide);
    EXPECT_EQ(store.PrintSetup.DefaultWideGamut, wide);
    EXPECT_EQ(dialog->WidePath().text(), wide);
    EXPECT_TRUE(toning.DefaultWideGamutToning.loaded);
    EXPECT_FLOAT_EQ(toning.DefaultWideGamutToning.first_l, 60);

    dialog->NarrowGroup().setChecked(true);
    dialog->ChooseNarrowGamut(narrow);
    EXPECT_EQ(store.PrintSetup.DefaultNarrowGamut, narrow);
    EXPECT_EQ(toning.DefaultNarrowGamutTints.TintFlag, 1);
    dialog->Tabs().setCurrentIndex(dialog->Tabs().count() - 1);
    test::screenshot(*dialog, "preferences_default_parameters");

    // A cancelled file dialog clears an existing default; a file of the other kind warns and clears.
    dialog->ChooseWideGamut("");
    EXPECT_TRUE(store.PrintSetup.DefaultWideGamut.isEmpty());
    EXPECT_TRUE(dialog->WidePath().text().isEmpty());
    EXPECT_FALSE(dialog->WideGroup().isChecked());
    EXPECT_FALSE(toning.DefaultWideGamutToning.loaded);
    // The narrow gamut document has none of the Lab keys, so it is refused as a wide gamut
    // default. The messages have been collected since before the first choice, so exactly one also
    // proves that the valid documents raised none.
    dialog->ChooseWideGamut(narrow);
    EXPECT_THAT(boxes.take(), ElementsAre("Error: Selected file contains no wide gamut settings"));
    // Unchecking the group has the same effect as a cancelled choice: both the stored path and the
    // loaded tints go.
    dialog->NarrowGroup().setChecked(false);
    EXPECT_TRUE(store.PrintSetup.DefaultNarrowGamut.isEmpty());
    EXPECT_EQ(toning.DefaultNarrowGamutTints.TintFlag, 0);

    // The next printer's settings come back with its print setup.
    store.PrintSetup.DefaultWideGamut = wide;
    store.PrintSetup.BlackPoint = 120;
    store.PrintSetup.GlobalCompensationY = 0.5;
    // The values above were written behind the dialog's back. This call loads the print setup
    // again, which also checks the wide gamut group because a path is stored.
    dialog->UpdateFromPrintSetup();
    EXPECT_TRUE(dialog->WideGroup().isChecked());
    EXPECT_EQ(dialog->WidePath().text(), wide);
    EXPECT_EQ(dialog->ShadowSlider().Value(), 120);
    EXPECT_EQ(dialog->General().CompensationY().text(), "0.500");

    // The shadow point the user types is the print setup's.
    enter(dialog->ShadowSlider().Field(), "200");
    EXPECT_EQ(store.PrintSetup.BlackPoint, 200);
}
