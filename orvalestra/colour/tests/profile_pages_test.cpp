/*
 * Exercises the profile pages together with a real profile catalogue and settings store, on small
 * ICC files written into private folders. Tests mostly store choices in the print setup or operate
 * a page, let the pages refill or restore, and then compare the boxes, the catalogue and the print
 * setup. Catalogue and pages are built on first use and the colour folder is scanned at that
 * moment, so a profile file has to exist before the first page is asked for. A test that adds or
 * removes files later tears both down to get a fresh scan.
 */
#include "profile_fixtures.h"

#include "colour/ui/adv_pdf_profiles_settings.h"
#include "colour/ui/adv_profiles_settings.h"
#include "colour/ui/intents_chooser.h"
#include "colour/ui/local_profiles_widget.h"
#include "colour/ui/profile_choice_pages.h"
#include "platform/paths.h"
#include "printing/model/printer_state.h"
#include "printing/records/print_setup.h"
#include "printing/records/printer_table.h"
#include "qt/translation.h"
#include "tests/support/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using namespace test_profiles;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Lets a PrinterState run with nobody at the screen: critical messages are dropped and a
// description query gets a value-initialised answer, so the tests fill in the media they need
// themselves.
class QuietPrinterHost : public PrinterStateHost {
public:
    void ShowCritical(const QString&) override {}
    FetchedDescription RunDescriptionQuery(const DescriptionQuery&) override { return {}; }
};

/// Counts what the printer state says to the layout's pages.
struct CountingHost {
    // Raised through a PageSetupChanged connection in the indexed-medium test. GoogleTest makes a
    // new fixture for each test, so it starts at 0.
    int refreshes = 0;
};

// Texts in box order, including the "None" entry at index 0 where a box has one, so a comparison
// checks the order as well as the contents.
QStringList items(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// Keeps order and duplicates; the injection test relies on the latter to count how often a profile
// is listed.
std::vector<std::string> descriptions(const std::vector<CProfileInfo>& entries)
{
    std::vector<std::string> out;
    for (const CProfileInfo& entry : entries)
        out.push_back(entry.description);
    return out;
}

/// The 3880's profiles: photo and matte colour and photo gray ones of its own, one of another printer, one without
/// the maker's data, and the source profiles of each colour space.
class ProfilePages : public CatalogueFixture {
protected:
    // The base constructor has already made the folders, and the scan waits for catalogue(), so
    // the files can be written here. In private_data the first number is the ink set and the
    // second the printer type: Luster's {0, 62} is a photo profile for 62, the type the fixture's
    // printerType_ starts with.
    ProfilePages()
    {
        colour("luster.icc", {.description = "Luster", .private_data = std::pair{0u, 62u}});
        colour("matte.icc", {.description = "Matte paper", .private_data = std::pair{1u, 62u}});
        // Ink set 4 puts this one under the gray filter box. The gray data is what opens the
        // colorize box once this is the printer profile.
        colour("toned.icc", {.description = "Toned gray",
                             .colour_space = 'GRAY',
                             .private_data = std::pair{4u, 62u},
                             .gray_data = true});
        // Type 64 is not the fixture's 62, so this one stays out of the local list: nine files
        // give eight entries.
        colour("other.icc", {.description = "Other printer", .private_data = std::pair{0u, 64u}});
        // This profile and those after it carry no maker's data, so the filter boxes do not touch
        // them: these five remain when the three with matching data are filtered out.
        colour("plain.icc", {.description = "Plain RGB printer"});
        colour("srgb.icc", {.description = "sRGB IEC61966-2.1", .device_class = 'mntr'});
        colour("coated.icc", {.description = "Coated", .device_class = 'scnr', .colour_space = 'CMYK'});
        colour("press.icc", {.description = "Press", .colour_space = 'CMYK'});
        colour("dotgain.icc", {.description = "Dot gain", .device_class = 'scnr', .colour_space = 'GRAY'});
    }

    // Builds the pages on the first call. catalogue() comes first because it waits until the scan
    // has ended; PopulateAll would otherwise fill the boxes from an incomplete list. The shadow
    // point goes in as a callback, so the pages read shadow_ when they need it and not once at
    // construction.
    ProfileChoicePages& pages()
    {
        if (!pages_) {
            CICCEntity& entity = catalogue();
            pages_ = std::make_unique<ProfileChoicePages>(entity, context_, [this] { return shadow_; });
            pages_->PopulateAll();
        }
        return *pages_;
    }
    CLocalProfilesWidget& local() { return pages().LocalProfiles(); }
    CAdvProfilesSettings& defaults() { return pages().DefaultProfiles(); }
    CAdvPDFProfilesSettings& pdf() { return pages().PdfProfiles(); }
    CIntentsChooser& intents() { return pages().IntentsPage(); }
    // Unlike the page accessors above, this builds nothing, so a test can store choices before the
    // pages exist. What is written belongs to the current printer, so SetCurrentPrinter has to
    // come first.
    CPrintSetup& setup() { return store_.PrintSetup; }

    // Some tests call this in mid-test to force a rebuild, and GoogleTest calls it again at the
    // end; the null check covers the case where no pages were built in between. A test that also
    // resets the catalogue does so after this call, because the pages were built over it.
    void TearDown() override
    {
        if (pages_) {
            // The pages are reached through pages_, so they are deleted while it still exists.
            // None may have a parent widget at this point, or the parent would delete it a second
            // time.
            delete &pages_->LocalProfiles();
            delete &pages_->DefaultProfiles();
            delete &pages_->PdfProfiles();
            delete &pages_->IntentsPage();
        }
        pages_.reset();
    }

    CountingHost host_;
    int shadow_ = 40;
    std::unique_ptr<ProfileChoicePages> pages_;
};

TEST_F(ProfilePages, TheLocalListShowsThePrintersOwnProfilesByFilterAndAlwaysTheOthers)
{
    // The expected order is by character code, which puts the lower-case "sRGB" after "Toned
    // gray". "Other printer" is missing because of its printer type.
    local().RestoreSettingsForPrinter();
    EXPECT_THAT(descriptions(local().Entries()),
                ElementsAre("Coated", "Dot gain", "Luster", "Matte paper", "Plain RGB printer", "Press", "Toned gray",
                            "sRGB IEC61966-2.1"));

    local().MatteBox().setChecked(false);
    EXPECT_THAT(descriptions(local().Entries()), ElementsAre("Coated", "Dot gain", "Luster", "Plain RGB printer",
                                                             "Press", "Toned gray", "sRGB IEC61966-2.1"));
    // With gray off, colour is the last of its pair, so unticking it does not hold. The same rule
    // applies to photo and hybrid below, where matte is already off.
    local().GrayBox().setChecked(false);
    local().ColorBox().setChecked(false);
    EXPECT_TRUE(local().ColorBox().isChecked()) << "the last colour box is checked again at once";
    EXPECT_EQ(local().Filter(), 0x150u);
    local().PhotoBox().setChecked(false);
    local().HybridBox().setChecked(false);
    EXPECT_TRUE(local().HybridBox().isChecked());
    // Unticking photo took 0x10 out of 0x150; hybrid was ticked again, so its bit is still in
    // 0x140.
    EXPECT_EQ(local().Filter(), 0x140u);
    // Luster fell to the photo box, Matte paper to the matte box and Toned gray to the gray box.
    EXPECT_THAT(descriptions(local().Entries()),
                ElementsAre("Coated", "Dot gain", "Plain RGB printer", "Press", "sRGB IEC61966-2.1"));
}

// The filter decides what the box lists, not what is applied. Were the two tied together, hiding a
// class would silently change the profile used for printing.
TEST_F(ProfilePages, UntickingTheAppliedProfilesClassKeepsItApplied)
{
    store_.SetCurrentPrinter("A");
    setup().PrinterProfile = "Matte paper";
    pages().RestoreSettingsForPrinter();
    ASSERT_EQ(catalogue().GetPrinterProfile().description, "Matte paper");
    QSignalSpy changed(&catalogue(), &CICCEntity::SignalPrinterProfileChanged);

    local().MatteBox().setChecked(false);
    EXPECT_EQ(local().ProfileBox().currentIndex(), -1) << "the applied profile is filtered out of sight";
    EXPECT_EQ(local().GetSelectedProfile().description, "Matte paper");
    // The box has no current item here, so Apply has nothing to take over and must not replace the
    // applied profile with an invalid one.
    local().ApplyButton().click();
    EXPECT_EQ(catalogue().GetPrinterProfile().description, "Matte paper") << "Apply without a current item";
    catalogue().PrinterChanged();
    EXPECT_EQ(catalogue().GetPrinterProfile().description, "Matte paper");

    // Once its class is listed again, the box finds the applied profile by itself, without another
    // restore.
    local().MatteBox().setChecked(true);
    EXPECT_EQ(local().ProfileBox().currentText(), "Matte paper");
    EXPECT_EQ(setup().PrinterProfile, "Matte paper");

    // Nor does the filter hide a printer's stored profile when the printer comes back.
    local().MatteBox().setChecked(false);
    // From here setup() addresses B's choices. A's "Matte paper" has to survive both B's restore
    // and the matte box still being unticked when A returns.
    store_.SetCurrentPrinter("B");
    setup().PrinterProfile = "Luster";
    pages().RestoreSettingsForPrinter();
    store_.SetCurrentPrinter("A");
    pages().RestoreSettingsForPrinter();
    EXPECT_EQ(catalogue().GetPrinterProfile().description, "Matte paper");
    EXPECT_EQ(setup().PrinterProfile, "Matte paper");
    EXPECT_EQ(local().ProfileBox().currentText(), "Matte paper");
}

// Choosing in the box is only a preview; the print setup and the listeners hear of it at Apply.
TEST_F(ProfilePages, OnlyApplyTakesTheChosenProfileWithItsIndexedMedium)
{
    // The index path differs from the profile's file in folder and case, store/LUSTER.icc against
    // luster.icc, and must still lead to the Luster entry.
    replace_file(folders_.profileIndices / "3880.xml",
                 "<IndicesDocument><dict><key>MANUFACTURER</key><string>M</string><dict><key>PAPER_NAME</key>"
                 "<string>Luster 260</string><key>THICKNESS</key><string>Medium Photo</string><dict><key>INK_TYPE"
                 "</key><string>Photo</string><dict><key>VIEWING_TYPE</key><string>day</string><dict><key>QUALITY"
                 "</key><string>HQ</string><key>PATH</key><string>store/LUSTER.icc</string></dict></dict></dict>"
                 "</dict></dict></IndicesDocument>");
    // The spy is connected before parsing starts, and wait() runs the event loop until the signal
    // arrives. The index file is already written by then, since printer type 62 reads 3880.xml.
    QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
    catalogue().ParseProfileIndex(62);
    ASSERT_TRUE(parsed.wait(5000));

    setup().PrinterProfile = "Plain RGB printer";
    pages().RestoreSettingsForPrinter();
    QSignalSpy selected(&local(), &CLocalProfilesWidget::PrinterProfileSelected);
    local().ProfileBox().setCurrentIndex(local().ProfileBox().findText("Luster"));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(setup().PrinterProfile, "Plain RGB printer");

    local().ApplyButton().click();
    // One Apply emits twice, first with the profile's description and then with the medium from
    // the index, put together as paper, ink, quality and viewing type.
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[0][0].toString(), "Luster");
    EXPECT_EQ(selected[1][0].toString(), "Luster 260, Photo, HQ, day");
    EXPECT_EQ(setup().PrinterProfile, "Luster");
    EXPECT_EQ(setup().MediaName, "Premium Luster Photo") << "the 3880's name for the profile's media class";
}

// Covers two steps of the fallback: the profile named "No Paper Profile Selected" if there is one,
// otherwise sRGB.
TEST_F(ProfilePages, AStoredProfileThatIsGoneFallsBackToTheDefaults)
{
    colour("none.icc", {.description = "No Paper Profile Selected"});
    setup().PrinterProfile = "Gone";
    local().RestoreSettingsForPrinter();
    EXPECT_EQ(local().GetSelectedProfile().description, "No Paper Profile Selected");

    // The catalogue still knows the removed file, so pages and catalogue are dropped, in that
    // order; the next local() scans the folder again and builds both anew.
    fs::remove(folders_.colour / "none.icc");
    TearDown();
    catalogue_.reset();
    local().RestoreSettingsForPrinter();
    EXPECT_EQ(local().GetSelectedProfile().description, "sRGB IEC61966-2.1");
}

TEST_F(ProfilePages, InjectedProfilesAreListedOnceAndApplied)
{
    // This file lies outside the scanned folder, so only the injection can bring it into the
    // catalogue. Injecting the same path twice must not add a second entry.
    const fs::path file = write_profile(dir_ / "downloads/new.icc", {.description = "Downloaded"});
    local().SlotInjectDLProfile(QString::fromStdString(file.string()));
    local().SlotInjectDLProfile(QString::fromStdString(file.string()));
    EXPECT_EQ(std::ranges::count(descriptions(catalogue().LocalProfiles()), "Downloaded"), 1);
    EXPECT_EQ(local().GetSelectedProfile().path, file.string());
    EXPECT_EQ(catalogue().GetPrinterProfile().description, "Downloaded");

    // "sRGB" stands for the first local profile that names it.
    local().SlotInjectDLProfile("SRGB");
    EXPECT_EQ(local().GetSelectedProfile().path, (folders_.colour / "srgb.icc").string());

    // A path that cannot be found leaves an invalid selection instead of keeping the previous one.
    local().SlotActivateProfile("/nowhere.icc");
    EXPECT_FALSE(local().GetSelectedProfile().valid);
    // The result tells whether the selection changed: 1 when moving from the invalid selection to
    // this file, 0 when the file is already selected.
    EXPECT_EQ(local().SelectProfileByPath(QString::fromStdString(file.string())), 1);
    EXPECT_EQ(local().SelectProfileByPath(QString::fromStdString(file.string())), 0);
    EXPECT_TRUE(local().FavoritesButton().isEnabled()) << "a chosen profile can become a favourite";
}

TEST_F(ProfilePages, ADownloadedProfileIsOfferedAsProoferAtOnceAndAsInputAfterTheNextRefill)
{
    setup().ProoferProfile = "Press";
    pages().RestoreSettingsForPrinter();
    // The colorize box has two ways of being filled. PopulateCBs leaves out profiles without the
    // maker's data, while the refill of a printer change includes them, so "Plain RGB printer"
    // shows which of the two ran last.
    defaults().PopulateCBs();
    ASSERT_FALSE(items(defaults().ColorizeBox()).contains("Plain RGB printer"));
    const fs::path file = write_profile(dir_ / "downloads/web.icc", {.description = "Web RGB", .device_class = 'mntr'});

    defaults().SlotInjectDLProfile(QString::fromStdString(file.string()));
    EXPECT_TRUE(items(defaults().ProoferBox()).contains("Web RGB"));
    EXPECT_EQ(defaults().ProoferBox().currentText(), "Press");
    EXPECT_TRUE(items(defaults().ColorizeBox()).contains("Plain RGB printer")) << "the refill of a printer change";
    // The input boxes are not refilled by the injection; the new monitor profile appears there
    // only after PopulateCBs.
    EXPECT_FALSE(items(defaults().RgbBox()).contains("Web RGB"));
    defaults().PopulateCBs();
    EXPECT_TRUE(items(defaults().RgbBox()).contains("Web RGB"));

    // A file that does not exist adds no entry, not even an empty one.
    const int listed = defaults().ProoferBox().count();
    defaults().SlotInjectDLProfile(QString::fromStdString((dir_ / "downloads/missing.icc").string()));
    EXPECT_EQ(defaults().ProoferBox().count(), listed);
}

TEST_F(ProfilePages, RefillsKeepThePrintSetupsChoices)
{
    setup().RGBProfile = "sRGB IEC61966-2.1";
    setup().CMYKProfile = "Coated";
    setup().ProoferProfile = "Press";
    setup().PDFGrayProfile = "Dot gain";
    // pages() already fills the boxes once while building them, so this is a second fill, and the
    // choices have to survive it.
    pages().PopulateAll();
    EXPECT_EQ(defaults().RgbBox().currentText(), "sRGB IEC61966-2.1");
    EXPECT_EQ(defaults().CmykBox().currentText(), "Coated");
    EXPECT_EQ(defaults().ProoferBox().currentText(), "Press");
    EXPECT_EQ(pdf().GrayBox().currentText(), "Dot gain");

    // Input boxes list their profiles backwards; a CMYK printer profile is a CMYK input, an RGB printer none.
    EXPECT_THAT(items(defaults().CmykBox()), ElementsAre("None", "Press", "Coated"));
    EXPECT_THAT(items(pdf().RgbBox()), ElementsAre("None", "sRGB IEC61966-2.1"));
    EXPECT_THAT(items(defaults().GrayBox()), ElementsAre("None", "Dot gain")) << "a gray printer profile is no input";
}

TEST_F(ProfilePages, ColorizeProfilesAreThePrintersColourProfilesWhileItsProfileHasGrayData)
{
    // The order tells the two fills apart: PopulateAll lists the profiles backwards, the restore
    // below forwards and with "Plain RGB printer" added.
    EXPECT_THAT(items(defaults().ColorizeBox()), ElementsAre("None", "Matte paper", "Luster"));
    setup().PrinterProfile = "Toned gray";
    setup().ColorizeProfile = "Luster";
    pages().RestoreSettingsForPrinter();
    EXPECT_THAT(items(defaults().ColorizeBox()), ElementsAre("None", "Luster", "Matte paper", "Plain RGB printer"));
    // The proofer box takes the whole local list in its own order, whatever the device class or
    // colour space, with "None" in front.
    EXPECT_THAT(items(defaults().ProoferBox()), ElementsAreArray(QStringList{"None"} + [&] {
                    QStringList all;
                    for (const CProfileInfo& profile : catalogue().LocalProfiles())
                        all << QString::fromStdString(profile.description);
                    return all;
                }()));
    EXPECT_TRUE(defaults().ColorizeBox().isEnabled());
    EXPECT_EQ(catalogue().CloneColorizeProfile()->description, "Luster");
    EXPECT_TRUE(catalogue().PrinterProfileHasGrayData());

    // A profile without gray data closes the box and drops the colorize profile through the catalogue.
    local().ProfileBox().setCurrentIndex(local().ProfileBox().findText("Luster"));
    local().ApplyButton().click();
    EXPECT_FALSE(defaults().ColorizeBox().isEnabled());
    EXPECT_EQ(defaults().ColorizeBox().currentIndex(), 0);
    EXPECT_EQ(setup().ColorizeProfile, "None");
    EXPECT_FALSE(catalogue().CloneColorizeProfile()->valid);

    // The 7600 and the 9600 share their profiles.
    colour("wide.icc", {.description = "Wide 7600", .private_data = std::pair{0u, 50u}});
    // The new file needs a new scan, hence the teardown. Type 51 must then accept the profile
    // marked 50 but not Luster and Matte paper, which are marked 62.
    TearDown();
    catalogue_.reset();
    printerType_ = 51;
    defaults().RestoreSettingsForPrinter();
    EXPECT_THAT(items(defaults().ColorizeBox()), ElementsAre("None", "Plain RGB printer", "Wide 7600"));
}

TEST_F(ProfilePages, ARebuiltJobsChoicesReachTheCatalogue)
{
    setup().ColorizeProfile = "Luster";
    setup().RGBProfile = "sRGB IEC61966-2.1";
    pages().RestoreSettingsForPrinter();
    // The job names profiles by path, while the print setup stores descriptions; the catalogue has
    // to translate press.icc into "Press". Paths not set here stay empty, and the checks below
    // show that empty does not mean the same for each kind of profile.
    SavedJobColourSettings job;
    job.prooferProfile = QString::fromStdString((folders_.colour / "press.icc").string());
    job.prooferIntent = 3;
    job.applyEmbedded = true;
    catalogue().ApplyPrintSettings(job);

    EXPECT_EQ(defaults().ProoferBox().currentText(), "Press");
    EXPECT_EQ(catalogue().GetProoferProfile().description, "Press");
    EXPECT_EQ(catalogue().ProoferIntent(), 3);
    EXPECT_EQ(setup().ProoferIntent, 3);
    EXPECT_EQ(catalogue().EmbeddedAction(), 1);
    EXPECT_EQ(setup().EmbeddedProfileAction, 1);
    EXPECT_EQ(defaults().EmbeddedActionBox().currentIndex(), 1);
    EXPECT_EQ(defaults().ColorizeBox().currentIndex(), 0) << "an empty colorize path resets the box";
    EXPECT_EQ(defaults().RgbBox().currentText(), "sRGB IEC61966-2.1") << "an empty RGB path leaves it";

    // A job carries only a yes or no, which becomes 1 or 0. Setting the third choice, 2, first
    // shows that the next job overwrites it as well.
    defaults().EmbeddedActionBox().setCurrentIndex(2);
    EXPECT_EQ(setup().EmbeddedProfileAction, 2) << "Prompt";
    job.applyEmbedded = false;
    job.rgbProfile = QString::fromStdString((folders_.colour / "SRGB.ICC").string());
    catalogue().ApplyPrintSettings(job);
    EXPECT_EQ(defaults().EmbeddedActionBox().currentIndex(), 0);
    EXPECT_EQ(catalogue().EmbeddedAction(), 0);
}

TEST_F(ProfilePages, TheOutputIntentActionAndTheIntentsGoStraightToThePrintSetup)
{
    pages().RestoreSettingsForPrinter();
    // Item and stored value run in opposite directions: item 1 stores 0 and item 0 stores 1.
    // Reordering the items would reverse the meaning of stored setups.
    pdf().OutputIntentBox().setCurrentIndex(1);
    EXPECT_EQ(setup().PDFEmbeddedAction, 0);
    EXPECT_EQ(catalogue().GetPDFOutputIntentAction(), 0);
    pdf().OutputIntentBox().setCurrentIndex(0);
    EXPECT_EQ(setup().PDFEmbeddedAction, 1);

    intents().LabBox().setCurrentIndex(3);
    EXPECT_EQ(setup().LabIntent, 3);
    EXPECT_EQ(catalogue().LabIntent(), 3);

    setup().RGBIntent = 1;
    setup().CMYKIntent = 0;
    setup().GrayIntent = 2;
    setup().LabIntent = 7;
    // This restore fills the boxes only. The catalogue therefore keeps Lab intent 3 from the click
    // above, and an RGB intent of 0 although the print setup now says 1.
    intents().RestoreSettings();
    EXPECT_EQ(intents().RgbBox().currentText(), "Relative Colorimetric");
    EXPECT_EQ(intents().GrayBox().currentText(), "Saturation");
    EXPECT_EQ(intents().LabBox().currentIndex(), 0) << "an intent outside 0 to 3 counts as 0";
    EXPECT_EQ(catalogue().LabIntent(), 3) << "restoring tells the catalogue nothing";
    EXPECT_EQ(catalogue().GetRGBProfile().intent, 0);

    // The same for the proofer intent and the embedded-profile action: the catalogue takes what the boxes show.
    setup().ProoferIntent = 7;
    setup().EmbeddedProfileAction = -1;
    // Restoring all pages, unlike the intents page alone, does reach the catalogue. It must get
    // the corrected 0 and not the stored 7 or -1.
    pages().RestoreSettingsForPrinter();
    EXPECT_EQ(catalogue().ProoferIntent(), 0);
    EXPECT_EQ(catalogue().EmbeddedAction(), 0);
    EXPECT_EQ(defaults().ProoferIntentBox().currentIndex(), 0);
}

TEST_F(ProfilePages, InAnotherLanguageNoneAndTheColourSpaceNamesStayAsTheyAre)
{
    // Language and translator have to be ready before intents() builds the pages, because the
    // widgets take their texts as they are created.
    qt::store_language("German");
    QTranslator translator;
    qt::LoadTranslation("Orvalestra", translator);
    QStringList labels;
    for (const QLabel* label : intents().findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels, ElementsAre("RGB:", "CMYK:", "Graustufen:", "Lab:"));
    EXPECT_EQ(intents().RgbBox().itemText(1), "Relativ farbmetrisch");
    EXPECT_EQ(defaults().ProoferIntentBox().itemText(1), "Relativ farbmetrisch");
    EXPECT_EQ(defaults().EmbeddedActionBox().itemText(2), "Nachfragen");
    // "None" is also the text the print setup stores for no profile, so a translated entry would
    // no longer match a stored choice.
    for (const QComboBox* box : {&defaults().RgbBox(), &defaults().ColorizeBox(), &pdf().GrayBox()})
        EXPECT_EQ(box->itemText(0), "None");
    // The stored language is not tied to the translator's lifetime, so it is written again to keep
    // German out of later tests. The checks above are EXPECTs, which do not leave the test early.
    qt::store_language(QString());
}

TEST_F(ProfilePages, PrintersABARestoreEveryChoice)
{
    struct Choices {
        QString printer, colorize, rgb, cmyk, gray, proofer, pdfRgb, pdfCmyk, pdfGray;
        int prooferIntent, embedded, pdfAction, rgbIntent, cmykIntent, grayIntent, labIntent;
    };
    // A prints gray through a colorize profile; B's profile has no gray data, so it has none.
    const Choices a{.printer = "Toned gray",
                    .colorize = "Luster",
                    .rgb = "sRGB IEC61966-2.1",
                    .cmyk = "Coated",
                    .gray = "Dot gain",
                    .proofer = "Press",
                    .pdfRgb = "sRGB IEC61966-2.1",
                    .pdfCmyk = "Press",
                    .pdfGray = "None",
                    .prooferIntent = 2,
                    .embedded = 2,
                    .pdfAction = 0,
                    .rgbIntent = 3,
                    .cmykIntent = 1,
                    .grayIntent = 2,
                    .labIntent = 1};
    // Differs from A in all sixteen fields, so a value left over from the other printer shows up
    // whichever field it is in.
    const Choices b{.printer = "Luster",
                    .colorize = "None",
                    .rgb = "None",
                    .cmyk = "Press",
                    .gray = "None",
                    .proofer = "Coated",
                    .pdfRgb = "None",
                    .pdfCmyk = "Coated",
                    .pdfGray = "Dot gain",
                    .prooferIntent = 1,
                    .embedded = 1,
                    .pdfAction = 1,
                    .rgbIntent = 0,
                    .cmykIntent = 2,
                    .grayIntent = 0,
                    .labIntent = 2};
    // Writes the current printer's setup directly and then restores, so the choices reach the
    // boxes and the catalogue by the path a printer change takes.
    const auto choose = [&](const Choices& c) {
        setup().PrinterProfile = c.printer;
        setup().ColorizeProfile = c.colorize;
        setup().RGBProfile = c.rgb;
        setup().CMYKProfile = c.cmyk;
        setup().GrayProfile = c.gray;
        setup().ProoferProfile = c.proofer;
        setup().PDFRGBProfile = c.pdfRgb;
        setup().PDFCMYKProfile = c.pdfCmyk;
        setup().PDFGrayProfile = c.pdfGray;
        setup().ProoferIntent = c.prooferIntent;
        setup().EmbeddedProfileAction = c.embedded;
        setup().PDFEmbeddedAction = c.pdfAction;
        setup().RGBIntent = c.rgbIntent;
        setup().CMYKIntent = c.cmykIntent;
        setup().GrayIntent = c.grayIntent;
        setup().LabIntent = c.labIntent;
        pages().RestoreSettingsForPrinter();
    };
    // An invalid profile stands for no choice and is written as "None", so that catalogue results
    // compare directly with the box texts.
    const auto name = [](const CProfileInfo& profile) {
        return profile.valid ? QString::fromStdString(profile.description) : QStringLiteral("None");
    };
    const auto expect = [&](const Choices& c) {
        EXPECT_EQ(local().ProfileBox().currentText(), c.printer);
        EXPECT_EQ(name(catalogue().GetPrinterProfile()), c.printer);
        EXPECT_EQ(defaults().ColorizeBox().currentText(), c.colorize);
        EXPECT_EQ(name(*catalogue().CloneColorizeProfile()), c.colorize);
        EXPECT_EQ(defaults().RgbBox().currentText(), c.rgb);
        EXPECT_EQ(name(catalogue().GetRGBProfile().profile), c.rgb);
        EXPECT_EQ(defaults().CmykBox().currentText(), c.cmyk);
        EXPECT_EQ(name(catalogue().GetGrayProfile().profile), c.gray);
        EXPECT_EQ(defaults().ProoferBox().currentText(), c.proofer);
        EXPECT_EQ(name(catalogue().GetProoferProfile()), c.proofer);
        EXPECT_EQ(pdf().RgbBox().currentText(), c.pdfRgb);
        EXPECT_EQ(pdf().CmykBox().currentText(), c.pdfCmyk);
        EXPECT_EQ(name(catalogue().GetPDFCMYKProfile().profile), c.pdfCmyk);
        EXPECT_EQ(name(catalogue().GetPDFGrayProfile().profile), c.pdfGray);
        EXPECT_EQ(catalogue().ProoferIntent(), c.prooferIntent);
        EXPECT_EQ(catalogue().EmbeddedAction(), c.embedded);
        EXPECT_EQ(catalogue().GetPDFOutputIntentAction(), c.pdfAction);
        EXPECT_EQ(catalogue().GetRGBProfile().intent, c.rgbIntent);
        EXPECT_EQ(catalogue().GetCMYKProfile().intent, c.cmykIntent);
        EXPECT_EQ(catalogue().GetGrayProfile().intent, c.grayIntent);
        EXPECT_EQ(catalogue().LabIntent(), c.labIntent);
        EXPECT_EQ(catalogue().ShadowPoint(), shadow_);
    };

    store_.SetCurrentPrinter("A");
    choose(a);
    expect(a);
    store_.SetCurrentPrinter("B");
    choose(b);
    expect(b);
    // The second round restores without choosing again, so the values can come only from what was
    // kept for each printer.
    store_.SetCurrentPrinter("A");
    pages().RestoreSettingsForPrinter();
    expect(a);
    store_.SetCurrentPrinter("B");
    pages().RestoreSettingsForPrinter();
    expect(b);
}

TEST_F(ProfilePages, AMediumWithItsOwnProfileListsItsProfilesAndRestsTheFilters)
{
    PrinterTable table;
    QuietPrinterHost printer_host;
    PrinterState printer(table, setup(), "/nowhere", printer_host);
    // Set before the first local() call, so the pages are built and restored with a printer state
    // present.
    context_.printer_state = &printer;
    store_.SetCurrentPrinter("Latex");
    // The medium names its profile relative to the printer's folder, so the file has to lie at
    // media/vinyl.icc below it for the path to resolve.
    write_profile(GetPrinterFolder("Latex") / "media/vinyl.icc", {.description = "Vinyl HQ", .colour_space = 'CMYK'});
    printer.Catalogue().Latex().InkSets = QStringList{"CMYK"};
    printer.Catalogue().Latex().Media = {
        LatexMedium{.name = "Vinyl", .qualities = {LatexQuality{.name = "HQ", .icc_profile_path = "media/vinyl.icc"}}}};
    setup().PrinterProfile = "Plain RGB printer";

    local().RestoreSettingsForPrinter();
    // The medium's own profile comes first, then the local CMYK ones, matching the ink set; RGB
    // and gray profiles are left out.
    EXPECT_THAT(descriptions(local().Entries()), ElementsAre("Vinyl HQ", "Coated", "Press"));
    EXPECT_FALSE(local().MatteBox().isEnabled());
    EXPECT_EQ(setup().PrinterProfile, "Vinyl HQ") << "the medium's own profile comes first";
    EXPECT_EQ(local().GetSelectedProfile().description, "Vinyl HQ");

    // Without the file, the filters and the local list are back.
    fs::remove(GetPrinterFolder("Latex") / "media/vinyl.icc");
    // The medium still names the file, but without it on disk the normal list returns: nine local
    // files less the one for another printer make eight.
    local().RestoreSettingsForPrinter();
    EXPECT_TRUE(local().MatteBox().isEnabled());
    EXPECT_EQ(local().Entries().size(), 8u);
    // The printer is a local object and goes before TearDown deletes the pages, so the context
    // must not keep pointing at it.
    context_.printer_state = nullptr;
}

TEST_F(ProfilePages, AnIndexedProfileChoosesItsMediumInTheDescriptionsCatalogue)
{
    PrinterTable table;
    QuietPrinterHost printer_host;
    PrinterState printer(table, setup(), "/nowhere", printer_host);
    context_.printer_state = &printer;
    QObject::connect(&printer, &PrinterState::PageSetupChanged, [this] { ++host_.refreshes; });
    // The name has to equal the one the index leads to, or there would be no entry to choose.
    printer.Catalogue().Kind8().Media = {PrinterMediaEntry{.Name = "Premium Luster Photo"}};
    setup().ExtraParameters = "-cutmethod 1 -unrelated 7";
    // The paper name here is P, not Luster 260 as in the earlier index, yet both lead to "Premium
    // Luster Photo"; the thickness and ink type are what they share.
    replace_file(folders_.profileIndices / "3880.xml",
                 "<IndicesDocument><dict><key>MANUFACTURER</key><string>M</string><dict><key>PAPER_NAME</key>"
                 "<string>P</string><key>THICKNESS</key><string>Medium Photo</string><dict><key>INK_TYPE</key>"
                 "<string>Photo</string><dict><key>VIEWING_TYPE</key><string>day</string><dict><key>PATH</key>"
                 "<string>luster.icc</string></dict></dict></dict></dict></dict></IndicesDocument>");
    QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
    catalogue().ParseProfileIndex(62);
    ASSERT_TRUE(parsed.wait(5000));

    local().RestoreSettingsForPrinter();
    local().ProfileBox().setCurrentIndex(local().ProfileBox().findText("Luster"));
    local().ApplyButton().click();
    EXPECT_EQ(printer.Catalogue().Kind8().ChosenMediaName, "Premium Luster Photo");
    // One Apply must announce the new page setup exactly once, although it sets both a profile and
    // a medium.
    EXPECT_EQ(host_.refreshes, 1);
    context_.printer_state = nullptr;
}

TEST_F(ProfilePages, Screenshots)
{
    setup().PrinterProfile = "Toned gray";
    setup().ProoferProfile = "Press";
    setup().RGBProfile = "sRGB IEC61966-2.1";
    pages().RestoreSettingsForPrinter();
    QTabWidget tabs;
    tabs.addTab(&defaults(), "Default Profiles");
    tabs.addTab(&pdf(), "PDF Color Spaces");
    tabs.addTab(&intents(), "Default Intents");
    tabs.addTab(&local(), "Choose by profile");
    // At least 520 by 300, and larger if the pages' minimum size asks for it, so nothing is cut
    // off in the pictures.
    tabs.resize(tabs.minimumSizeHint().expandedTo(QSize(520, 300)));
    tabs.show();
    const char* names[] = {"profile_pages_defaults", "profile_pages_pdf", "profile_pages_intents",
                           "profile_pages_local"};
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        // Lets the newly chosen tab lay itself out and paint before the picture is taken.
        QCoreApplication::processEvents();
        test::screenshot(tabs, names[i]);
    }
    // The tab widget owns the pages now.
    for (int i = tabs.count() - 1; i >= 0; --i)
        tabs.widget(i)->setParent(nullptr);
    // Toned gray has gray data, so the colorize box is open. The call also shows that the page
    // outlived its time in the tab widget.
    EXPECT_TRUE(defaults().ColorizeBox().isEnabled());
}

} // namespace
} // namespace ov::app
