/*
 * Exercises the print panel's choosers and the helpers behind them, from the outside. Two tables
 * check the plain functions that word the annotation summary and relate quality names. The other
 * tests set the real widgets and then look at three results: the settings written, the other
 * widgets that follow, and the signals or callbacks sent. The fixtures prepare the settings first,
 * let the widget load them, and connect their recorders last, so a test sees only what its own
 * steps cause.
 */
#include "colour/ui/add_fav_profile_dlg.h"
#include "shell/ui/panel/annotation_chooser.h"
#include "shell/ui/panel/profiles_chooser.h"
#include "shell/ui/panel/shadow_slider.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

TEST(AnnotationSummary, SaysWhatIsPrinted)
{
    struct Case {
        bool on, name, extension, date, time;
        const char* summary;
    };
    // The "and" comes only before the time; the other parts are joined by commas. Name and date
    // without time therefore read "Print name, date", while date and time read "Print date and
    // time". In the last row the main switch is off, which outweighs the four parts that are on.
    const Case cases[] = {
        {true, true, true, true, true, "Print name, extension, date and time"},
        {true, true, false, false, false, "Print name"},
        {true, false, false, true, false, "Print date"},
        {true, false, false, true, true, "Print date and time"},
        {true, true, false, true, false, "Print name, date"},
        {false, true, true, true, true, "Off"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnnotationSummary(c.on, c.name, c.extension, c.date, c.time), c.summary) << c.summary;
}

TEST(FavouriteQualities, BelongTogetherByTheirLeadingNumberOrALongCommonBeginning)
{
    struct Case {
        const char* name;
        const char* reference;
        bool ignore_case;
        bool related;
    };
    // "720x1440 dpi" goes with "720 dpi" because both start with the number 720, while 1440
    // differs from 720. Names without a number go by their beginning: "Photo Fine" continues
    // "Photo", but "Phot" falls short of it. A leading 0 does not count as a shared number, so "0
    // ppi" and "0 dpi" stay apart.
    const Case cases[] = {
        {"720 dpi", "720 dpi", false, true},
        {"720x1440 dpi", "720 dpi", false, true},
        {"1440 dpi", "720 dpi", false, false},
        {"Photo", "Photo", false, true},
        {"Phot", "Photo", false, false},
        {"Photo Fine", "Photo", false, true},
        {"PHOTO FINE", "Photo Fine", false, false},
        {"PHOTO FINE", "Photo Fine", true, true},
        {"0 ppi", "0 dpi", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRelatedQuality(c.name, c.reference, c.ignore_case), c.related) << c.name << " / " << c.reference;
}

class Annotation : public testing::Test {
protected:
    Annotation()
    {
        // The flags are cleared before the chooser loads them, so each test starts with the
        // annotation off and neither name nor date chosen, whatever the defaults of
        // SAppPreferences are.
        preferences.PrintAnnotation = preferences.PrintAnnotationName = preferences.PrintAnnotationDate = false;
        preferences.PrintAnnotationExtension = preferences.PrintAnnotationTime = false;
        chooser.ShowStoredSettings();
        // Connected after the settings are shown, so that summaries holds nothing from the set-up.
        QObject::connect(&chooser, &CAnnotationChooser::SignalAnnotationChanged,
                         [this](const QString& text) { summaries << text; });
    }

    SAppPreferences preferences;
    int canvasTold = 0;
    // Members are built in the order they are declared: the preferences and the counter must stand
    // above the chooser, which is given both.
    CAnnotationChooser chooser{preferences, [this] { ++canvasTold; }};
    QStringList summaries;
};

TEST_F(Annotation, SwitchedOnWithNothingToPrintItPrintsTheName)
{
    // Name and date are both off here, so there would be nothing to print; the chooser turns the
    // name on in the settings and in its own box.
    chooser.AnnotationGroup().setChecked(true);
    EXPECT_TRUE(preferences.PrintAnnotation);
    EXPECT_TRUE(preferences.PrintAnnotationName);
    EXPECT_TRUE(chooser.NameGroup().isChecked());
    EXPECT_EQ(summaries.last(), "Print name");
}

TEST_F(Annotation, TheNameOffWithTheDateOffSwitchesItAllOff)
{
    chooser.AnnotationGroup().setChecked(true);
    // The date is still off from the fixture, so the name was the last thing to print, and the
    // main group goes off with it.
    chooser.NameGroup().setChecked(false);
    EXPECT_FALSE(preferences.PrintAnnotation);
    EXPECT_FALSE(chooser.AnnotationGroup().isChecked());
    EXPECT_EQ(summaries.last(), "Off");
}

TEST_F(Annotation, TheNameOffWithTheDateOnTakesTheExtensionAlongAndTellsTheCanvasOnce)
{
    chooser.AnnotationGroup().setChecked(true);
    chooser.ExtensionBox().setChecked(true);
    chooser.DateGroup().setChecked(true);
    // The steps above may have told the canvas already; from here only the effect of the name's
    // switch is counted.
    canvasTold = 0;
    // The extension cannot stay without the name, but the date can. The annotation therefore stays
    // on, and the change of two settings still reaches the canvas only once.
    chooser.NameGroup().setChecked(false);
    EXPECT_FALSE(preferences.PrintAnnotationExtension);
    EXPECT_FALSE(chooser.ExtensionBox().isChecked());
    EXPECT_TRUE(preferences.PrintAnnotation);
    EXPECT_EQ(canvasTold, 1) << "by the extension's slot";
    EXPECT_EQ(summaries.last(), "Print date");

    chooser.FontList().setCurrentIndex(2);
    EXPECT_EQ(preferences.AnnotationFont, 2);
}

TEST(ShadowPoint, WithoutARegionItIsOffAndTheSliderReportsOnlyWhenReleased)
{
    CShadowPointChooser chooser;
    // The spy starts after construction, so the single summary expected below comes from
    // SetRegion(nullptr).
    QSignalSpy summaries(&chooser, &CShadowPointChooser::SignalShadowPointChanged);
    chooser.SetRegion(nullptr);
    EXPECT_FALSE(chooser.Slider().isEnabled());
    EXPECT_FALSE(chooser.Field().isEnabled());
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries.last().first().toString(), "No image selected");

    // Without tracking, a QSlider dragged by the user sends valueChanged on release and not at
    // every step between.
    EXPECT_FALSE(chooser.Slider().hasTracking());
    EXPECT_EQ(chooser.Slider().minimum(), 1);
    EXPECT_EQ(chooser.Slider().maximum(), 300);
    int position = 0;
    QString text = "0";
    // 0 is below the minimum of 1 but may still be on its way to a valid number, hence
    // Intermediate. For 301 it only matters that it is not accepted; 300 is the last value that
    // is.
    EXPECT_EQ(chooser.Field().validator()->validate(text, position), QValidator::Intermediate);
    text = "301";
    EXPECT_NE(chooser.Field().validator()->validate(text, position), QValidator::Acceptable);
    text = "300";
    EXPECT_EQ(chooser.Field().validator()->validate(text, position), QValidator::Acceptable);
}

TEST(ShadowPoint, ThePreferencesSliderReportsTheChosenValue)
{
    CShadowSlider slider;
    std::vector<int> chosen;
    slider.SetChosen([&chosen](int value) { chosen.push_back(value); });
    // ShowValue fills the field without calling the callback, so loading stored settings does not
    // look like a user's choice. Moving the slider updates the field and reports 90 once.
    slider.ShowValue(70);
    EXPECT_TRUE(chosen.empty()) << "showing is not choosing";
    EXPECT_EQ(slider.Field().text(), "70");
    slider.Slider().setValue(90);
    EXPECT_EQ(slider.Field().text(), "90");
    EXPECT_THAT(chosen, testing::ElementsAre(90));
}

class Favourites : public testing::Test {
protected:
    Favourites()
    {
        // Only paper.icc is written; gone.icc stays absent so that a favourite can point to a
        // missing profile. The favourites must be in the store before RestoreSettingsForPrinter,
        // which fills the list from it.
        root.write("color/paper.icc", "profile");
        store.PrintSetup.FavoriteProfiles = {
            {.nickname = "Lustre", .file_name = "paper.icc", .media_name = "Lustre", .quality = "Best"},
            {.nickname = "Gone", .file_name = "gone.icc", .media_name = "Matte"}};
        store.PrintSetup.MediaName = "Plain";
        list.RestoreSettingsForPrinter();
        QObject::connect(&list, &CChooseProfileByFav::SignalActivateProfile,
                         [this](const QString& path) { activated << path; });
    }

    test::TempDataRoot root;
    test::TempDir dir;
    CGlobalSettings store{{.current = QString::fromStdString((dir / "store.ini").string())}};
    CScreenInfo screens;
    ProgramContext context{store, screens};
    // The list works on the context, and the context on the store and the screens, so they are
    // declared in that order and destroyed in reverse.
    CChooseProfileByFav list{context};
    QStringList activated;
};

TEST_F(Favourites, ApplyActivatesTheProfileWithItsMediumAndAQualityThePrinterMayLack)
{
    // The favourite whose file is missing is listed all the same; the file matters only when it is
    // applied.
    ASSERT_EQ(list.List().count(), 2);
    // With the profile missing, nothing may be half applied: no signal goes out and the medium
    // stays "Plain".
    list.List().setCurrentRow(1);
    list.ApplyButton().click();
    EXPECT_TRUE(activated.isEmpty()) << "the profile file is gone";
    EXPECT_EQ(store.PrintSetup.MediaName, "Plain");

    list.List().setCurrentRow(0);
    list.ApplyButton().click();
    ASSERT_EQ(activated.size(), 1);
    // The favourite stores the bare file name, while the signal carries the full path under the
    // data root's color folder.
    EXPECT_EQ(activated[0], QString::fromStdString((root / "color/paper.icc").string()));
    EXPECT_EQ(store.PrintSetup.MediaName, "Lustre");
    EXPECT_EQ(store.PrintSetup.QualityChosen, 0) << "without a printer no quality is offered: none is selected";
}

TEST_F(Favourites, DeleteTakesTheSelectedFavouriteOnly)
{
    list.DeleteButton().click();
    EXPECT_EQ(store.PrintSetup.FavoriteProfiles.size(), 2) << "no row selected";
    list.List().setCurrentRow(0);
    list.DeleteButton().click();
    // The row is selected again before the second click, since a deletion without a selection does
    // nothing.
    list.List().setCurrentRow(0);
    list.DeleteButton().click();
    EXPECT_TRUE(store.PrintSetup.FavoriteProfiles.isEmpty());
    EXPECT_EQ(list.List().count(), 0);
    // Both buttons stay enabled with an empty list, so their handlers must cope with having no
    // row.
    EXPECT_TRUE(list.ApplyButton().isEnabled());
    EXPECT_TRUE(list.DeleteButton().isEnabled());
}

} // namespace
} // namespace ov::app
