/*
 * Drives the print panels and dialogs as real widgets and checks what each choice leaves in the
 * settings store, the printer state and the texts shown. The fixtures rest on one base that owns
 * the store, the printer table and a state working on the store's own print setup, so a click can
 * be checked at both ends. Tests fill the catalogue or the store first and then build the widget,
 * because a widget reads them as it is built or told to update. Queries to the printer are
 * answered from a canned reply, and dialogs that block are driven by callbacks.
 */
#include "colour/model/icc_entity.h"
#include "formats/printer_context.h"
#include "printing/model/printer_contexts.h"
#include "printing/model/printer_state.h"
#include "printing/ui/custom_size_dlg.h"
#include "printing/ui/latex_media_dlg.h"
#include "printing/ui/media_dlg.h"
#include "printing/ui/print_intent_dlg.h"
#include "printing/ui/print_setup_chooser.h"
#include "printing/ui/printer_selector.h"
#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using testing::ElementsAre;

// Stands in for the program around PrinterState: messages are collected instead of shown, and a
// description query returns the prepared answer at once, so no printer is needed. The query itself
// is ignored and only counted.
class QuietHost : public PrinterStateHost {
public:
    void ShowCritical(const QString& text) override { shown.append(text); }
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override
    {
        ++queries;
        return answer;
    }
    QStringList shown;
    // Default-constructed until a test sets it, which has to happen before the action that runs
    // the query.
    FetchedDescription answer;
    int queries = 0;
};

/// A store of its own, one printer and its state.
class Panels : public testing::Test {
protected:
    Panels() : store({.current = QString::fromStdString((dir / "store.ini").string())})
    {
        table.ReadConfig("PRINTER:localhost:latex:lx:usb:gw_none:ovbatch:NONE\n");
        store.PrintSetup.InkLimit = 100;
    }

    ProgramContext context() { return {.settings = store, .screens = screens}; }

    // Members are constructed in this order and destroyed in reverse. The directory comes first
    // because the store's path is made from it, and state comes last because it is given the
    // table, the print setup and the host.
    test::TempDir dir;
    CGlobalSettings store;
    CScreenInfo screens;
    PrinterTable table;
    QuietHost host;
    PrinterState state{table, store.PrintSetup, "/nowhere", host};
};

// Gives the qualities names only. A test that needs settings or a profile path fills them in on
// the returned medium before putting it in the catalogue.
LatexMedium Substrate(const QString& name, const QStringList& qualities, bool loaded = false)
{
    LatexMedium medium{.name = name, .loaded_in_printer = loaded};
    for (const QString& quality : qualities)
        medium.qualities.append({.name = quality});
    return medium;
}

class SetupChooser : public Panels {
protected:
    // Each call builds a new widget and destroys the one before, so a reference from an earlier
    // call must not be used afterwards. The store, the state and the collected summaries carry
    // over from one widget to the next.
    CPrintSetupChooser& chooser(const QString& driver = "gw_none")
    {
        made = std::make_unique<CPrintSetupChooser>(
            store.PrintSetup, state,
            PrintSetupChooserLinks{.printerDriver = [driver] { return driver; }, .productFolder = test::tools_dir()});
        // Connected after construction, so only summaries sent from here on are collected. Tests
        // call UpdateForPrinter() or change a value before they read the last one.
        QObject::connect(made.get(), &CPrintSetupChooser::SignalPrintSetupChanged,
                         [this](const QString& text) { summaries << text; });
        return *made;
    }
    std::unique_ptr<CPrintSetupChooser> made;
    QStringList summaries;
};

TEST_F(SetupChooser, OptionsNeedMediaOrAPluginThatAnswers)
{
    CPrintSetupChooser& none = chooser();
    none.UpdateForPrinter();
    EXPECT_FALSE(none.OptionsButton().isEnabled()) << "no description and no module";

    CPrintSetupChooser& specific = chooser("gw_specific_test");
    specific.UpdateForPrinter();
    EXPECT_TRUE(specific.OptionsButton().isEnabled()) << "the tests' module answers to the interface";

    // The driver goes back to the one of the first case, so only the medium can explain why the
    // button is enabled now.
    state.Catalogue().Latex().Media = {Substrate("Banner", {"8 pass"})};
    CPrintSetupChooser& described = chooser();
    described.UpdateForPrinter();
    EXPECT_TRUE(described.OptionsButton().isEnabled());
}

TEST_F(SetupChooser, PagesCopiesAndInkLimitReachTheJobAndTheSummary)
{
    CPrintSetupChooser& widget = chooser();
    widget.UpdateForPrinter();
    widget.show();
    widget.RangeButton().click();
    ASSERT_TRUE(widget.RangeField().isEnabled());
    EXPECT_TRUE(widget.GetSettings().pages.isEmpty()) << "an empty range prints every page";
    // The x is dropped while the rest is kept, and the range 5-8 then expands to 5, 6, 7 and 8 in
    // the job's pages, next to the single pages 1, 3 and 3. The repeated 3 appears once in the
    // result.
    test::type_into(widget.RangeField(), "1,3,5-8,3x");
    EXPECT_EQ(widget.RangeField().text(), "1,3,5-8,3") << "the field takes digits, commas and dashes only";
    EXPECT_THAT(widget.GetSettings().pages, ElementsAre(1, 3, 5, 6, 7, 8));
    // Going back to all pages must also clear the range text. The empty page list then means the
    // same as an empty range: print everything.
    widget.AllButton().click();
    EXPECT_TRUE(widget.RangeField().text().isEmpty());
    EXPECT_TRUE(widget.GetSettings().pages.isEmpty());

    widget.Copies().setValue(2);
    widget.InkLimit().setValue(95);
    EXPECT_EQ(store.PrintSetup.InkLimit, 95);
    EXPECT_THAT(summaries.last().toStdString(), testing::EndsWith(", 2 copies, Ink limit 95"));
    // The arguments are copies, ink limit, quality and medium. The limit of 5 is below 10 and
    // becomes 100, while the 3 copies and the medium's name are taken as given and show in the
    // next summary.
    widget.SetSettings(3, 5, 0, "Glossy Photo");
    EXPECT_EQ(widget.InkLimit().value(), 100) << "a saved job's ink limit below 10 shows as 100";
    EXPECT_EQ(store.PrintSetup.MediaName, "Glossy Photo");
    EXPECT_THAT(summaries.last().toStdString(), testing::HasSubstr(", Media - Glossy Photo, 3 copies"));
}

TEST_F(SetupChooser, TheSummarysWordStaysWhileThePanelAroundItIsDisabled)
{
    QWidget panel;
    CPrintSetupChooser& widget = chooser();
    // The chooser becomes a child of the panel, so disabling the panel disables it too, although
    // its own enabled flag is never touched.
    widget.setParent(&panel);
    widget.UpdateForPrinter();
    ASSERT_THAT(summaries.last().toStdString(), testing::StartsWith("Quality - "));
    // As the panel waits for the profile scan.
    panel.setEnabled(false);
    // Changing the copies forces a new summary while the panel is disabled. In Qt a child of a
    // disabled widget reports isEnabled() as false, so a summary that chose its first word by that
    // call would change here.
    widget.Copies().setValue(2);
    EXPECT_THAT(summaries.last().toStdString(), testing::StartsWith("Quality - "));
    // The panel deletes its children when it goes out of scope, yet the fixture's unique_ptr owns
    // this widget. Without the detaching it would be deleted twice.
    widget.setParent(nullptr);
}

TEST_F(SetupChooser, TheFolderChooserStartsInTheFolderChosenBeforeElseInThePrintsFolder)
{
    const test::TempDataRoot root;
    const QString prints = QString::fromStdString((root.path() / "prints").string());
    const std::filesystem::path chosen = root.path() / "chosen before";
    std::filesystem::create_directory(chosen);
    store.PrintSetup.DoPrintToFile = true;
    CPrintSetupChooser& widget = chooser();
    widget.UpdateForPrinter();
    widget.show();
    // Puts a folder in the path field, opens the file dialog and reports the directory it starts
    // in. The cast to a reference throws if some other kind of dialog appears.
    const auto starts_in = [&](const QString& before) {
        widget.PrintPath().setText(before);
        QString folder;
        test::with_dialog([&] { test::click(widget, "Browse..."); },
                          [&](QWidget& shown) { folder = dynamic_cast<QFileDialog&>(shown).directory().path(); },
                          QFileDialog::staticMetaObject);
        return folder;
    };
    EXPECT_EQ(starts_in(""), prints) << "the root's prints folder, made for it";
    EXPECT_EQ(starts_in(QString::fromStdString(chosen.string())), QString::fromStdString(chosen.string()));
    // The folder "gone" is never created. A stored folder that does not exist therefore counts as
    // none for the start of the dialog, but its text stays in the field.
    EXPECT_EQ(starts_in(QString::fromStdString((root.path() / "gone").string())), prints);
    EXPECT_EQ(widget.PrintPath().text(), QString::fromStdString((root.path() / "gone").string()))
        << "a chooser closed without a choice keeps the folder";
}

TEST_F(SetupChooser, CatalogueQualitiesBringTheirIdentifiersAndCurrentEntry)
{
    state.Catalogue().Latex().Media = {Substrate("Banner", {"8 pass", "10 pass", "12 pass"})};
    state.Catalogue().Latex().SelectedQuality = 2;
    CPrintSetupChooser& widget = chooser();
    widget.SlotPopulateQualities();
    // After both calls the identifiers must be exactly 0, 1 and 2, so this one may not append to
    // whatever the first left in the list. Selected quality 2 is the third entry, "12 pass", and
    // has to reach the job, the store and the state alike.
    widget.PopulateQualitiesFromCatalogue();
    EXPECT_EQ(widget.Qualities().currentText(), "12 pass");
    EXPECT_THAT(widget.QualityIdentifiers(), ElementsAre(0, 1, 2));
    EXPECT_EQ(widget.GetSettings().quality, 2) << "the job carries the quality shown";
    EXPECT_EQ(store.PrintSetup.QualityChosen, 2);
    EXPECT_EQ(state.CurrentQualityIndex(), 2);
    widget.Qualities().setCurrentIndex(1);
    EXPECT_EQ(store.PrintSetup.QualityChosen, 1);

    widget.SetSettings(1, 100, 0, "Banner");
    EXPECT_EQ(widget.Qualities().currentText(), "8 pass") << "a saved job's quality";
    EXPECT_EQ(state.CurrentQualityIndex(), 0) << "the next job carries the quality the list shows";
    // The list's identifiers run from 0 to 2, so 7 matches none. The entry chosen by the call
    // before, 0, has to survive in the list and in the state.
    widget.SetSettings(1, 100, 7, "Banner");
    EXPECT_EQ(widget.Qualities().currentText(), "8 pass") << "a quality the list lacks changes nothing";
    EXPECT_EQ(state.CurrentQualityIndex(), 0);
}

// Describes one printer option. Name holds the label, a colon and then the parameters: the choices
// of a combo box, or three numbers for a slider, the last being where it starts. Command is the
// switch the value is written after.
QVariantMap Entry(const char* type, const char* name, const char* command)
{
    return {{"Type", type}, {"Name", name}, {"Command", command}};
}

const QVariantList kExampleEntries{Entry("ComboBox", "Cut Method:Normal,Single,Double", "-k"),
                                   Entry("Slider", "Feed Adjust:-70,70,0", "-A")};

// A combo box is stored by index: in Normal, Single, Double the value 2 is Double. Switches are
// written in the order of the entries, each with a space before it, so an unchanged dialog gives
// back the very string it was opened with.
TEST(MediaDialog, StoredSwitchesReopenAsTheyWereWritten)
{
    const QList<MediaChoice> media{{"Premium Luster Photo", 0}, {"Matte", 0}};
    CMediaDlg dialog(media, kExampleEntries, 0, " -k 2 -A -35");
    dialog.RestoreFromSetup("Matte");
    EXPECT_EQ(dialog.TypeOfPaper().currentText(), "Matte");
    EXPECT_EQ(dialog.Thickness(), nullptr) << "a medium without thickness: no thickness row";
    ASSERT_EQ(dialog.OptionWidgets().size(), 2u);
    // The static casts hold only because the widgets stand in the order of the entries, combo box
    // first and slider second. The size is asserted before either is reached.
    EXPECT_EQ(static_cast<QComboBox*>(dialog.OptionWidgets()[0])->currentText(), "Double");
    EXPECT_EQ(static_cast<QSlider*>(dialog.OptionWidgets()[1])->value(), -35);
    dialog.accept();
    EXPECT_EQ(dialog.ChosenMediaIndex(), 1);
    EXPECT_EQ(dialog.Switches(), " -k 2 -A -35");

    // With nothing stored, the options open at their starting values, and those are still written
    // out rather than left off.
    CMediaDlg fresh(media, kExampleEntries, 0, "");
    fresh.accept();
    EXPECT_EQ(fresh.Switches(), " -k 0 -A 0");
}

TEST(MediaDialog, ThicknessComesFromTheSwitchesThenFromTheMedium)
{
    const QList<MediaChoice> media{{"Card", 8}, {"Board", 14}};
    CMediaDlg dialog(media, {}, 0, " -K 12");
    // Board's own thickness is 14, but the stored switch says 12 and wins while the dialog is
    // being restored. Only a later change of medium replaces it, here with Card's 8, which is then
    // what gets written.
    dialog.RestoreFromSetup("Board");
    ASSERT_NE(dialog.Thickness(), nullptr);
    EXPECT_EQ(dialog.Thickness()->value(), 12);
    dialog.TypeOfPaper().setCurrentIndex(0);
    EXPECT_EQ(dialog.Thickness()->value(), 8) << "another medium brings its own";
    dialog.accept();
    EXPECT_EQ(dialog.Switches(), " -K 8");
}

// Runs the dialog under a German default locale, where numbers are read and written with a decimal
// comma. The default locale belongs to the whole process, so the destructor sets it to C again;
// otherwise later tests would format their numbers with commas.
class CustomSizeDialog : public Panels {
protected:
    CustomSizeDialog() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CustomSizeDialog() override { QLocale::setDefault(QLocale::c()); }

    // Limits are in inches whatever unit the dialog shows: 17 inches are 43.18 cm and 100 inches
    // are 254 cm.
    CustomSizeLimits limits{.max_width = 17.0f, .max_length = 100.0f, .min_width = 4.0f, .min_length = 4.0f};
};

TEST_F(CustomSizeDialog, ReadsCentimetresWithADecimalCommaAndRefusesWhatThePrinterCannotPrint)
{
    CCustomSizeDlg dialog(store.CustomPageSizes, limits, {8.5f, 11.0f}, DisplayUnit::Centimetres);
    EXPECT_EQ(dialog.WidthField().text(), "21,59");
    test::MessageBoxes boxes;
    // One hundredth of a centimetre over the limit of 43.18, so the check has to fail at the
    // smallest step the field shows. The refusal leaves the result at 0, as the dialog has not
    // been accepted.
    dialog.WidthField().setText("43,19");
    dialog.HeightField().setText("42,00");
    dialog.OnOkButton();
    EXPECT_THAT(boxes.take(), ElementsAre("Size is too big: Chosen size is bigger than maximum printable area of the "
                                          "current printer (43,18 cm by 254 cm)"));
    EXPECT_EQ(dialog.result(), 0);

    // The height of 42,00 from the first attempt is still in its field. The accepted width comes
    // back in inches: 29.70 / 2.54 is about 11.69.
    dialog.WidthField().setText("29,70");
    dialog.OnOkButton();
    EXPECT_TRUE(boxes.take().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NEAR(dialog.ChosenWidth(), 11.69, 0.005);
}

TEST_F(CustomSizeDialog, NamedSizesAreListedForPrintersWideEnoughAndSavedByName)
{
    store.CustomPageSizes = {{"Wide", 24.0f, 30.0f}, {"Square", 10.0f, 10.0f}};
    // Wide needs 24 inches and this printer offers 17, so it is left out of the list but not out
    // of the store. The dialog with a limit of 44 lists both.
    CCustomSizeDlg narrow(store.CustomPageSizes, limits, {8.5f, 11.0f}, DisplayUnit::Inches);
    ASSERT_EQ(narrow.Names().count(), 1);
    EXPECT_EQ(narrow.Names().item(0)->text(), "Square");
    CCustomSizeDlg wide(store.CustomPageSizes, {.max_width = 44, .max_length = 100}, {8.5f, 11.0f},
                        DisplayUnit::Inches);
    EXPECT_EQ(wide.Names().count(), 2) << "the wide size stayed stored";

    narrow.NameField().setText("Square");
    narrow.WidthField().setText("12");
    narrow.HeightField().setText("9");
    narrow.OnSaveButton();
    // Square is row 0 of this list but index 1 in the store, because the hidden Wide comes first.
    // Saving must therefore find the size by its name; going by the row would overwrite Wide.
    EXPECT_EQ(store.CustomPageSizes[1], (SCustomPageSize{"Square", 12.0f, 9.0f}));
    EXPECT_EQ(narrow.Names().count(), 1) << "an existing name is updated in place";
    // Saving a size does not choose it: 12 goes to the store, but without OK the chosen width does
    // not become 12.
    EXPECT_EQ(narrow.ChosenWidth(), 17.0f) << "and the chosen size stays";
    // A new name, so a successful save would raise the count to 3. The width of 1 is below the
    // printer's minimum of 4, and the store stays at two sizes.
    narrow.NameField().setText("Tiny");
    narrow.WidthField().setText("1");
    narrow.OnSaveButton();
    EXPECT_EQ(store.CustomPageSizes.size(), 2) << "a size of an inch is not saved";
    narrow.Names().setCurrentRow(0);
    narrow.OnDeleteButton();
    EXPECT_EQ(store.CustomPageSizes.size(), 1);
    EXPECT_EQ(narrow.Names().count(), 0);
}

class Selector : public Panels {
protected:
    // Builds a new selector and destroys the one before. The catalogue pointer is passed on here,
    // so a test that uses one must set it first. The links read the fixture when called, so
    // template mode and the custom size can still change after this.
    CPrinterSelector& selector()
    {
        made = std::make_unique<CPrinterSelector>(
            store, state, table, catalogue,
            PrinterSelectorLinks{.checkNotTemplateMode = [this] { return !store.IsTemplateMode(); },
                                 .chooseCustomSize = [this] { return custom; },
                                 .warnExternalMargins = [](const QString&) {}});
        // The widget is the context of the connection, so it ends with the widget and a rebuilt
        // selector does not count each change twice. The count itself is not reset here.
        QObject::connect(&state, &PrinterState::PageSetupChanged, made.get(), [this] { ++refreshes; });
        made->RelayoutOptions(false);
        return *made;
    }
    std::unique_ptr<CPrinterSelector> made;
    CICCEntity* catalogue = nullptr;
    int refreshes = 0;
    // The answer of the custom size dialog: empty stands for a cancelled one, a pair for the
    // accepted width and height in inches.
    std::optional<std::pair<float, float>> custom;
};

TEST_F(Selector, CanonTraysFollowSheetAndRoll)
{
    state.Catalogue().Canon().Media = {CanonMedium{.name = "Photo", .trays = {"Roll 1", "Manual", "Cassette"}}};
    state.Catalogue().Canon().ChosenMediaName = "Photo";
    state.Catalogue().Canon().TraySelectionForRoll = true;
    store.PrintSetup.SheetPaper = true;
    CPrinterSelector& widget = selector();
    widget.UpdatePaperMode();
    ASSERT_EQ(widget.Trays().count(), 3);
    // Trays that do not fit the paper mode are disabled in the model, not removed. The indices
    // thus stay the same in both modes: 0 is the roll, 1 the manual tray and 2 the cassette.
    auto* model = qobject_cast<QStandardItemModel*>(widget.Trays().model());
    EXPECT_FALSE(model->item(0)->isEnabled()) << "a roll tray in sheet mode";
    EXPECT_TRUE(model->item(1)->isEnabled());
    EXPECT_EQ(widget.Trays().currentIndex(), 2);
    EXPECT_EQ(store.PrintSetup.PaperTray, 2);
    EXPECT_FALSE(widget.Autocut().isEnabled());

    widget.Roll().click();
    EXPECT_FALSE(store.PrintSetup.SheetPaper);
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_FALSE(model->item(1)->isEnabled()) << "a manual tray in roll mode";
    EXPECT_EQ(widget.Trays().currentIndex(), 2);
    EXPECT_TRUE(widget.Autocut().isEnabled());
    EXPECT_TRUE(widget.Trays().isEnabled()) << "the printer chooses trays for rolls";
    widget.Trays().setCurrentIndex(0);
    // The same three trays are filled in again. Tray 0 has to stay current, although switching to
    // roll had left 2 selected.
    widget.PopulateTrays();
    EXPECT_EQ(widget.Trays().currentIndex(), 0) << "an unchanged list keeps the user's tray";
    EXPECT_EQ(widget.GetPaperOptions().tray, 0);
}

TEST_F(Selector, TheProfileHintNamesTheMediaTypeOnceTheMediaIndexIsRead)
{
    const test::TempDataRoot root;
    ProfileFolders folders{.colour = root / "color", .mediaIndices = root / "mindices"};
    std::filesystem::create_directories(folders.colour);
    std::filesystem::copy_file(test::build_dir() / "test_profiles/rgb_printer.icm", folders.colour / "paper.icm");
    root.write("mindices/driver.xml",
               "<IndicesDocument><dict><key>NAME</key><string>paper.icm</string>"
               "<key>MEDIA</key><string>Glossy</string><key>OEM PROFILE</key><string>oem.icm</string>"
               "</dict></IndicesDocument>");
    ProgramContext program = context();
    CICCEntity profiles(program, folders);
    // Created before the scan starts so the signal cannot be missed. It arrives through the event
    // loop, which wait() runs.
    QSignalSpy gathered(&profiles, &CICCEntity::SignalProfilesGathered);
    profiles.ScanProfiles();
    ASSERT_TRUE(gathered.wait(10000));
    ASSERT_TRUE(
        SavePrinterContext(CPrinterContext(u"Studio", u"file:///dev/null", encode_driver_settings({}, {})), &store));
    catalogue = &profiles;
    CPrinterSelector& widget = selector();
    widget.PopulateProfileList({});

    QSignalSpy parsed(&profiles, &CICCEntity::SignalMediaIndexParsed);
    // wait() succeeds only for a signal that arrives while it runs, so the index is reported after
    // the profile has been selected. The hint must therefore be brought up to date by the index
    // arriving, not only by the selection.
    profiles.ParseMediaIndex("driver");
    widget.SelectProfile(1);
    ASSERT_TRUE(parsed.wait(5000));
    EXPECT_EQ(widget.Info().text(), "Please select \"Glossy\" as media type");
    // The profiles are a local of this test, while the widget belongs to the fixture and would
    // outlive them. It is destroyed here, while the catalogue it was given still exists.
    made.reset();
}

TEST_F(Selector, ThePrintersDescriptionDecidesSheetOrRoll)
{
    // One default entry is enough to make the list of media non-empty, which is what marks the
    // printer as described. Each later case clears the catalogue before it, so only one
    // description has media at a time.
    state.Catalogue().Kind7().Media = {qt::PrinterMediaEntry{}};
    state.Catalogue().Kind7().SupportsSheetsOnly = true;
    CPrinterSelector& sheets = selector();
    sheets.UpdatePaperMode();
    EXPECT_TRUE(sheets.Sheet().isChecked());
    EXPECT_FALSE(sheets.Sheet().isEnabled() || sheets.Roll().isEnabled());
    EXPECT_FALSE(sheets.Autocut().isEnabled() || sheets.InkedArea().isEnabled());
    EXPECT_TRUE(store.PrintSetup.SheetPaper && state.IsSheetMode());

    state.Catalogue().Kind7().Clear();
    state.Catalogue().Latex().Media = {Substrate("Banner", {"8 pass"})};
    CPrinterSelector& rolls = selector();
    rolls.UpdatePaperMode();
    EXPECT_TRUE(rolls.Roll().isChecked());
    EXPECT_FALSE(rolls.Roll().isEnabled());
    EXPECT_FALSE(store.PrintSetup.SheetPaper);

    state.Catalogue().Latex().Clear();
    state.Catalogue().Kind8().Media = {qt::PrinterMediaEntry{}};
    state.Catalogue().Kind8().RollMarginsSetByPrinter = true;
    // Starts from sheet with centred margins so that the click on Roll is a real change. It must
    // disable the box, uncheck it and also clear the stored setting, or the next job would still
    // ask for centring.
    store.PrintSetup.SheetPaper = true;
    store.PrintSetup.CenterMargins = true;
    CPrinterSelector& kind8 = selector();
    kind8.SyncBorderOptions();
    kind8.UpdatePaperMode();
    EXPECT_TRUE(kind8.CenterMargins().isEnabled());
    kind8.Roll().click();
    EXPECT_FALSE(kind8.CenterMargins().isEnabled());
    EXPECT_FALSE(kind8.CenterMargins().isChecked());
    EXPECT_FALSE(store.PrintSetup.CenterMargins) << "the printer sets the roll's margins";
}

TEST_F(Selector, TemplateModeRefusesWhatChangesThePage)
{
    CPrinterSelector& widget = selector();
    // Row 0 is the custom size, so a stored size is one less than its row: Letter is row 1 and
    // stored as 0, A4 is row 2 and stored as 1. That is why a refused A4 returns to row 1 while
    // the stored value stays 0.
    widget.SetPageSizes({"User Defined", "Letter", "A4"}, 1);
    store.Preferences.LayoutMode = 3;
    test::MessageBoxes boxes;
    widget.Borderless().setChecked(true);
    EXPECT_FALSE(widget.Borderless().isChecked());
    EXPECT_FALSE(store.PrintSetup.Borderless);
    widget.PageSizes().setCurrentIndex(2);
    widget.OnPageSizeSelected(2);
    EXPECT_EQ(widget.PageSizes().currentIndex(), 1) << "back at the stored size";
    EXPECT_EQ(store.PrintSetup.PaperSizeSelected, 0);
    widget.Sheet().setChecked(true);
    EXPECT_TRUE(widget.Roll().isChecked());
    EXPECT_EQ(refreshes, 0);
    // A stored mode shown again, as after a saved job is rebuilt, is not a choice to refuse.
    store.PrintSetup.SheetPaper = true;
    widget.UpdatePaperMode();
    EXPECT_TRUE(widget.Sheet().isChecked());
    EXPECT_TRUE(store.PrintSetup.SheetPaper && state.IsSheetMode());
    store.PrintSetup.SheetPaper = false;
    widget.UpdatePaperMode();
    EXPECT_TRUE(widget.Roll().isChecked());
    // Showing the stored modes again may have signalled changes. The count starts over so that the
    // 2 below stands for the page size and the borderless setting alone.
    refreshes = 0;

    store.Preferences.LayoutMode = 0;
    widget.OnPageSizeSelected(2);
    EXPECT_EQ(store.PrintSetup.PaperSizeSelected, 1);
    EXPECT_EQ(state.CurrentPageSizeIndex(), 1);
    widget.Borderless().setChecked(true);
    EXPECT_TRUE(store.PrintSetup.Borderless && state.IsBorderless());
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Selector, ACancelledCustomSizeKeepsTheSizeAndAnAcceptedOneIsShown)
{
    CPrinterSelector& widget = selector();
    store.PrintSetup.PaperSizeSelected = 1;
    widget.ShowPrinterPageSizes();
    // Row 0 asks for a custom size. The link returns nothing, as after a cancel, so the stored
    // size stays 1 and no page change is signalled.
    widget.OnPageSizeSelected(0);
    EXPECT_EQ(store.PrintSetup.PaperSizeSelected, 1);
    EXPECT_EQ(refreshes, 0);
    custom = std::pair{20.0f, 30.0f};
    widget.OnPageSizeSelected(0);
    // A custom size is stored as a reserved value instead of a row number, with its width and
    // height beside it. The text of row 0 then shows both with two decimals.
    EXPECT_EQ(store.PrintSetup.PaperSizeSelected, CPrintSetup::kCustomPageSize);
    EXPECT_EQ(store.PrintSetup.CustomSizeWidthSelected, 20.0f);
    EXPECT_EQ(widget.PageSizes().itemText(0), "User Defined 20.00\" x 30.00\"");
}

TEST_F(Panels, PrintIntentShowsTheSummaryAndKeepsItsWidths)
{
    {
        // The texts are taken in pairs of label and value. These five make two rows, and "Odd" has
        // no partner.
        CPrintIntentDlg dialog(context(), "epson3880", {"Copies:", "1", "Print pages:", "All", "Odd"});
        EXPECT_EQ(dialog.windowTitle(), "Printing to epson3880");
        EXPECT_EQ(dialog.Table().rowCount(), 2) << "an odd last text is dropped";
        EXPECT_EQ(dialog.Table().columnWidth(0), 120);
        EXPECT_EQ(dialog.Table().columnWidth(1), 350);
        dialog.Table().setColumnWidth(1, 200);
        // exec() blocks, so the second callback works on the dialog while it is open: it ticks the
        // box and then cancels. The column width set above is kept despite the cancel, as the next
        // dialog shows.
        test::with_dialog([&] { EXPECT_EQ(dialog.exec(), 0); },
                          [](QWidget& shown) {
                              test::visible<QCheckBox>(shown).setChecked(true);
                              test::click(shown, "Cancel");
                          });
        EXPECT_FALSE(store.Preferences.DoNotShowPrintIntent) << "Cancel does not store the check box";
    }
    CPrintIntentDlg again(context(), "epson3880", {});
    EXPECT_EQ(again.Table().columnWidth(1), 200);
    again.DoNotShow().setChecked(true);
    again.accept();
    EXPECT_TRUE(store.Preferences.DoNotShowPrintIntent);
    CPrintIntentDlg silent(context(), "epson3880", {});
    // Called without a callback to close the dialog, so it must return on its own. With the
    // preference stored it gives 1, as if accepted, and never shows the window.
    EXPECT_EQ(silent.exec(), 1);
    EXPECT_FALSE(silent.isVisible());
}

TEST_F(Panels, LatexDialogEditsACopyAndAFailedQueryKeepsTheSubstrates)
{
    LatexMedium banner = Substrate("Banner", {"8 pass"});
    // The file name has 59 characters and is shown as its first 18, three dots and its last 18,
    // which are 14 letters and ".icc". The folder is left out. A name of 54 characters is shown
    // whole, as the last check confirms.
    banner.qualities[0].icc_profile_path = "/p/" + QString(55, 'x') + ".icc";
    banner.qualities[0].settings = {{.max = 12, .min = 0, .value = "4", .name = "Heat", .units = "C"},
                                    {.value = "true", .name = "Dryer", .units = "bool"}};
    state.Catalogue().Latex().Media = {banner, Substrate("Vinyl", {"6 pass"}, true)};
    CLatexMediaDlg dialog(state);
    ASSERT_EQ(dialog.Settings().count(), 3);
    EXPECT_EQ(dialog.Settings().item(0)->text(),
              "Printer profile: " + QString(18, 'x') + "..." + QString(14, 'x') + ".icc");
    // Row 0 is the profile and on/off settings come before the others, so rows do not follow the
    // catalogue: Dryer is setting 1 in row 1, Heat is setting 0 in row 2.
    auto* dryer = qobject_cast<CLatexSettingWidget*>(dialog.Settings().itemWidget(dialog.Settings().item(1)));
    ASSERT_TRUE(dryer && dryer->CheckBox()) << "on/off settings come first";
    dryer->CheckBox()->setChecked(false);
    EXPECT_EQ(state.Catalogue().Latex().Media[0].qualities[0].settings[1].value, "true")
        << "the catalogue waits for OK";

    host.answer = {.result = "Error: couldn't contact gw_none"};
    // The host answers within the click, so the count and the lists can be checked straight away.
    // A failure must also leave the dialog enabled, or the user could not go on.
    dialog.QueryButton().click();
    EXPECT_EQ(host.queries, 1);
    EXPECT_EQ(dialog.Substrates().count(), 2) << "a failed query leaves the substrates";
    EXPECT_EQ(dialog.Substrates().currentText(), "Vinyl") << "the first loaded one";
    EXPECT_TRUE(dialog.isEnabled());

    dialog.ShowOnlyLoaded().setChecked(false);
    // The query moved the selection to Vinyl, and the rows show the settings of the current
    // substrate only. Heat can be looked up only after Banner is chosen again.
    dialog.Substrates().setCurrentIndex(0);
    auto* heat = qobject_cast<CLatexSettingWidget*>(dialog.Settings().itemWidget(dialog.Settings().item(2)));
    ASSERT_TRUE(heat && heat->Slider());
    EXPECT_EQ(heat->Slider()->tickInterval(), 2);
    heat->Slider()->setValue(9);
    // Accepting is the point where the edited copy goes back to the catalogue. The slider's number
    // 9 is stored as text, and the substrate on show becomes the selected one.
    dialog.accept();
    EXPECT_EQ(state.Catalogue().Latex().Media[0].qualities[0].settings[0].value, "9");
    EXPECT_EQ(state.Catalogue().Latex().SelectedMedium, 0);
    EXPECT_EQ(ShortProfileName(QString(54, 'y')), QString(54, 'y'));
}

TEST_F(Panels, ScreenshotsShowTheExamples)
{
    state.Catalogue().Canon().Media = {
        CanonMedium{.name = "Photo", .qualities = {"Standard", "Highest"}, .trays = {"Roll 1", "Manual", "Cassette"}}};
    state.Catalogue().Canon().ChosenMediaName = "Photo";
    store.PrintSetup.SheetPaper = true;
    store.PrintSetup.MediaName = "Photo";
    // Built without a profile catalogue and with empty links, so this part only shows stored
    // values and makes no choice that would call one of them.
    CPrinterSelector selector(store, state, table, nullptr, {});
    selector.RelayoutOptions(false);
    selector.PopulatePrinters();
    selector.SetPageSizes({"User Defined", "Letter", "A4"}, 1);
    selector.UpdatePaperMode();
    selector.show();
    test::screenshot(selector, "printer_selector_canon_sheet");

    CPrintSetupChooser chooser(
        store.PrintSetup, state,
        {.printerDriver = [] { return QStringLiteral("gw_specific_test"); }, .productFolder = test::tools_dir()});
    chooser.UpdateForPrinter();
    chooser.PopulateQualitiesFromCatalogue();
    chooser.Copies().setValue(2);
    chooser.InkLimit().setValue(90);
    chooser.RangeButton().click();
    chooser.RangeField().setText("1,3,5-8");
    chooser.show();
    // The page range is set but does not appear in the summary, which lists quality, medium,
    // copies and ink limit in that order. Standard is the first of the Canon qualities.
    EXPECT_EQ(chooser.Summary(), "Quality - Standard, Media - Photo, 2 copies, Ink limit 90");
    test::screenshot(chooser, "print_setup_chooser");

    CMediaDlg options({{"Premium Luster Photo", 0}, {"Matte", 0}}, kExampleEntries, 0, " -k 2 -A -35");
    options.show();
    test::screenshot(options, "printer_options_cut_double_feed_-35");

    // Set before the dialog is built, because its fields are filled then: 11.69 by 16.54 inches
    // come to about 29.69 by 42.01 cm, written with commas. This fixture does not restore the
    // locale, so it is set back by hand below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CCustomSizeDlg size(store.CustomPageSizes, {.max_width = 17, .max_length = 100}, {11.69f, 16.54f},
                        DisplayUnit::Centimetres);
    size.show();
    test::screenshot(size, "custom_size_centimetres");
    QLocale::setDefault(QLocale::c());

    CPrintIntentDlg intent(
        context(), "epson3880",
        {"Printer profile:", "luster3880.icc", "Copies:", "1", "Print pages:", " 1, 3, 5", "Media", "Sheet paper"});
    intent.show();
    test::screenshot(intent, "print_intent");
}

} // namespace
} // namespace ov::app
