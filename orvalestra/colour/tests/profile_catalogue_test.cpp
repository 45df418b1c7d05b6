/*
 * Checks the profile catalogue CICCEntity from outside: each test lays out real files in temporary
 * folders, has the catalogue gather or parse them, and compares what it then answers. The
 * catalogue fixture supplies the folders, the print setup and a catalogue that lives on between
 * calls until a test resets it. FixedChoices plays the part of the user interface: a test changes
 * its fields and then calls the matching change method, which reads them back. The index tests add
 * zip archives and XML documents, whose parsing can overlap, so they wait for the result before
 * they look at the lists.
 */
#include "profile_fixtures.h"

#include "imaging/transform.h"
#include "printing/records/print_setup.h"
#include "profilekit/builtin_srgb/srgb.h"
#include "tests/support/qt/widgets.h"

#include <QThread>
#include <gmock/gmock.h>

namespace ov::app {
namespace {

using namespace test_profiles;
using ::testing::ElementsAre;

// Keeps the order of the list, so that ElementsAre on the result checks the sorting as well as the
// contents.
std::vector<std::string> descriptions(const std::vector<CProfileInfo>& profiles)
{
    std::vector<std::string> out;
    for (const CProfileInfo& profile : profiles)
        out.push_back(profile.description);
    return out;
}

/// Reads the choices from fields that a test sets.
class FixedChoices : public ProfileChoiceSource {
public:
    // A record left as constructed is not valid, which is how a test says that no profile is
    // chosen for that slot.
    CProfileInfo printer, proofer, colorize, rgb;
    int prooferIntent = 0;
    int shadow = 7;
    // Returned as the last of the four intents. Changing it has no effect on a catalogue until one
    // of its change methods reads the choices again.
    int lab = 3;

    CProfileInfo CurrentPrinterProfile() const override { return printer; }
    CProfileInfo DefaultProoferProfile() const override { return proofer; }
    CProfileInfo DefaultColorizeProfile() const override { return colorize; }
    CProfileInfo DefaultRgbProfile() const override { return rgb; }
    CProfileInfo DefaultCmykProfile() const override { return {}; }
    CProfileInfo DefaultGrayProfile() const override { return {}; }
    CProfileInfo DefaultPdfRgbProfile() const override { return {}; }
    CProfileInfo DefaultPdfCmykProfile() const override { return {}; }
    CProfileInfo DefaultPdfGrayProfile() const override { return {}; }
    int ProoferIntent() const override { return prooferIntent; }
    int EmbeddedProfileAction() const override { return 2; }
    int PdfOutputIntentAction() const override { return 0; }
    int ShadowPoint() const override { return shadow; }
    SourceIntents Intents() const override { return {1, 2, 3, lab}; }
    // Counts the calls, so that a test can see that a change of printer asked for the stored
    // intents once.
    void RestoreIntents() override { ++restored; }
    void SelectPrinterProfileByPath(const QString&) override {}
    void ApplyPrintSettings(const SavedJobColourSettings&) override {}
    int restored = 0;
};

using Catalogue = CatalogueFixture;

// Covers what the gathering takes in and what it leaves out. The upper-case extension of A.ICM is
// accepted, and the three local descriptions come back as Alpha, Zeta, beta whatever their file
// names.
TEST_F(Catalogue, GathersReadableProfilesOfTheFoldersInDescriptionOrder)
{
    colour("b.icc", {.description = "beta"});
    colour("A.ICM", {.description = "Zeta"});
    colour("c.icc", {.description = "Alpha"});
    // Four of the next entries must stay out of the local list: a file that does not parse, a file
    // with another extension, a symbolic link and a folder with a profile's extension. The link
    // leads to a readable profile, so it is left out for being a link and not for its contents.
    dir_.write("color/broken.icc", "not a profile");
    dir_.write("color/notes.txt", "");
    write_profile(dir_ / "elsewhere/linked.icc", {.description = "Linked"});
    fs::create_symlink(dir_ / "elsewhere/linked.icc", folders_.colour / "link.icc");
    ensure_folder(folders_.colour / "folder.icc");
    write_profile(dir_ / "system/one/printer.icc", {.description = "System printer"});
    // Of the system profiles, the one with the display class must be missing from the printer
    // list.
    write_profile(dir_ / "system/two/display.icc", {.description = "System display", .device_class = 'mntr'});

    // A catalogue that has just been constructed has gathered nothing yet, so callers must check
    // for readiness before they rely on its lists.
    EXPECT_FALSE(CICCEntity(context_, folders_).IsReady());
    CICCEntity& entity = catalogue();
    ASSERT_TRUE(entity.IsReady());
    // Capitals sort before lower case.
    EXPECT_THAT(descriptions(entity.LocalProfiles()), ElementsAre("Alpha", "Zeta", "beta"));
    EXPECT_THAT(descriptions(entity.SystemPrinterProfiles()), ElementsAre("System printer"));

    // Without a display profile, the built-in sRGB is written beside the local profiles and stands in.
    const fs::path srgb = folders_.colour / CICCEntity::kSrgbFileName;
    EXPECT_EQ(entity.GetMonitorProfile().path, srgb.string());
    EXPECT_TRUE(entity.GetMonitorProfile().valid);
    // Comparing the sizes shows that the whole built-in profile reached the disk.
    EXPECT_EQ(fs::file_size(srgb), builtin_srgb_profile().size());
    ASSERT_TRUE(entity.MonitorProfile());
}

// The user's folder gets only icc appended, while each folder from XDG_DATA_DIRS gets color/icc.
// In the first case the relative entry is dropped and the empty one after the last colon adds
// nothing, so three folders remain, the user's first. Empty variables count as unset and give the
// defaults, the first of them built from HOME.
TEST(ProfileFoldersTest, TheSystemsPrinterProfilesComeFromTheXdgDataFolders)
{
    const std::vector<std::tuple<std::string, std::string, std::vector<fs::path>>> cases = {
        {"/home/u/data",
         "/opt/share:relative:/usr/share/",
         {"/home/u/data/icc", "/opt/share/color/icc", "/usr/share/color/icc"}},
        {"", "", {"/home/u/.local/share/icc", "/usr/local/share/color/icc", "/usr/share/color/icc"}},
    };
    const test::TempDataRoot root;
    for (const auto& [home, dirs, expected] : cases) {
        test::ScopedEnv user("HOME", "/home/u"), data_home("XDG_DATA_HOME", home), data_dirs("XDG_DATA_DIRS", dirs);
        EXPECT_EQ(ProfileFolders::ForDataRoot().system, expected) << dirs;
    }
}

TEST_F(Catalogue, TakesTheDisplaysOwnProfileAndRefusesABadOne)
{
    const auto srgb = builtin_srgb_profile();
    display_ = Bytes(srgb.begin(), srgb.end());
    EXPECT_EQ(catalogue().GetMonitorProfile().description, "sRGB IEC61966-2.1");
    EXPECT_FALSE(fs::exists(folders_.colour / CICCEntity::kSrgbFileName));

    // The display's profile is taken up by a new catalogue, so the old one has to go before the
    // changed bytes can count.
    catalogue_.reset();
    // Longer than the 128-byte header of an ICC profile, so the bytes have to be refused for what
    // they hold and not for being too few.
    display_ = Bytes(200, 7);
    EXPECT_EQ(catalogue().GetMonitorProfile().path, (folders_.colour / CICCEntity::kSrgbFileName).string());
}

// The lookups differ in strictness: FindProfileByName ignores case, while GetProfilePathByName and
// FindProfileByPath want an exact match. A caller that swaps one for the other changes which
// profiles are found.
TEST_F(Catalogue, LooksProfilesUpByNameIgnoringCaseAndByPathExactly)
{
    const fs::path srgb = colour("srgb.icc", {.description = "sRGB IEC61966-2.1", .device_class = 'mntr'});
    colour("adobe.icc", {.description = "Adobe RGB (1998)", .device_class = 'mntr'});
    colour("gray.icc", {.description = "Gray printer", .colour_space = 'GRAY'});
    // Differs from the gray printer above by its gray_data, which is enough to keep it out of the
    // gray printer names below.
    colour("toned.icc", {.description = "Toned printer", .colour_space = 'GRAY', .gray_data = true});
    CICCEntity& entity = catalogue();

    EXPECT_EQ(entity.FindProfileByName("srgb iec61966-2.1").path, srgb.string());
    EXPECT_FALSE(entity.GetProfilePathByName("srgb iec61966-2.1"));
    EXPECT_EQ(entity.GetProfilePathByName("sRGB IEC61966-2.1"), QString::fromStdString(srgb.string()));
    EXPECT_TRUE(entity.FindProfileByPath(QString::fromStdString(srgb.string())).valid);
    EXPECT_FALSE(entity.FindProfileByPath(QString::fromStdString(srgb.string()).toUpper()).valid);
    EXPECT_EQ(entity.FindWellKnownRGBProfile().description, "Adobe RGB (1998)") << "the first in list order";
    EXPECT_EQ(entity.GetDefaultSRGBProfile(), QString::fromStdString(srgb.string()));
    EXPECT_THAT(entity.GetGrayPrinterProfileNames(), ElementsAre("Gray printer"));

    fs::remove(srgb);
    fs::remove(folders_.colour / CICCEntity::kSrgbFileName);
    catalogue_.reset();
    EXPECT_EQ(catalogue().GetDefaultSRGBProfile(), "sRGB");
}

TEST_F(Catalogue, RemovesOnlyTheProfilesAddedDuringThisRun)
{
    const fs::path shared = colour("shared.icc", {.description = "Same"});
    const fs::path other = write_profile(dir_ / "context/other.icc", {.description = "Same"});
    CICCEntity& entity = catalogue();

    // AddProfileFiles does not look for duplicates: the shared file, already gathered, is entered
    // a second time. The list is then the gathered record, its added twin and the other file,
    // three in all.
    entity.AddProfileFiles({QString::fromStdString(shared.string()), QString::fromStdString(other.string())});
    ASSERT_EQ(entity.LocalProfiles().size(), 3u);
    // Equal descriptions keep their order of arrival.
    EXPECT_FALSE(entity.LocalProfiles()[0].addedThisSession);
    EXPECT_EQ(entity.LocalProfiles()[2].path, other.string());

    // Removal goes by the mark of this session and not by path, so the gathered record survives
    // although an added one had the same path.
    entity.RemoveAddedProfiles();
    ASSERT_EQ(entity.LocalProfiles().size(), 1u);
    EXPECT_EQ(entity.LocalProfiles()[0].path, shared.string());
    EXPECT_FALSE(entity.LocalProfiles()[0].addedThisSession);

    // Unlike AddProfileFiles, AddProfile skips a record whose path is already listed. The
    // comparison is exact, so the same path in capitals counts as another profile and the list
    // grows to two.
    CProfileInfo upper = entity.LocalProfiles()[0];
    entity.AddProfile(upper);
    EXPECT_EQ(entity.LocalProfiles().size(), 1u);
    upper.path = QString::fromStdString(upper.path).toUpper().toStdString();
    entity.AddProfile(upper);
    EXPECT_EQ(entity.LocalProfiles().size(), 2u);
}

TEST_F(Catalogue, SlotsReadTheChoicesBackAndKeepThemInThePrintSetup)
{
    const fs::path printer = colour("printer.icc", {.description = "Paper"});
    CICCEntity& entity = catalogue();
    FixedChoices choices;
    entity.SetChoiceSource(&choices);
    // A reference into the store, so the checks below see what the catalogue writes there without
    // fetching it again.
    CPrintSetup& setup = store_.PrintSetup;
    setup.PrinterProfile = "Before";
    QSignalSpy changed(&entity, &CICCEntity::SignalPrinterProfileChanged);

    // No printer profile offered: the record is invalid, the print setup keeps its own and nobody is told.
    entity.PrinterChanged();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(setup.PrinterProfile, "Before");
    EXPECT_FALSE(entity.GetPrinterProfile().valid);
    EXPECT_EQ(choices.restored, 1);
    EXPECT_EQ(entity.LabIntent(), 3);
    EXPECT_EQ(entity.EmbeddedAction(), 2);
    EXPECT_EQ(entity.ShadowPoint(), 7);

    // The choice now holds a valid record from the catalogue itself, so the same kind of change is
    // announced and the description goes into the print setup.
    choices.printer = entity.FindProfileByPath(QString::fromStdString(printer.string()));
    entity.PrinterProfileChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(setup.PrinterProfile, "Paper");

    choices.prooferIntent = 2;
    // The intent is kept in the setup even without a proofer; just the signal depends on a valid
    // proofer. The same signal serves changes of the printer and of the proofer.
    entity.ProoferIntentChanged();
    EXPECT_EQ(setup.ProoferIntent, 2);
    EXPECT_EQ(changed.count(), 1) << "no proofer: nothing to redraw";
    entity.ProoferProfileChanged();
    // An invalid proofer is stored as this word and does not leave the earlier name in place,
    // unlike an invalid printer profile.
    EXPECT_EQ(setup.ProoferProfile, "None");
    choices.proofer = choices.printer;
    entity.ProoferProfileChanged();
    EXPECT_EQ(setup.ProoferProfile, "Paper");
    // Drops the signals of the calls above, so that the count below belongs to the intent change
    // alone.
    changed.clear();
    entity.ProoferIntentChanged();
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(entity.CloneColorizeProfile());
    EXPECT_FALSE(entity.CloneColorizeProfile()->valid) << "a copy of the invalid record, not nothing";

    std::array<std::uint16_t, 8> percents{50, 50, 0, 100, 50, 50, 50, 50};
    entity.RespondToQuadTintParams(percents, {0.25, 0.75}, 2);
    // A percentage becomes a 16-bit a or b value. 0 percent gives 30208 and 50 percent gives
    // 32768, which is 0x8000, the neutral value; that is 51.2 a percent, as 30208 + 50 * 51.2 =
    // 32768. The handles and the print setup must hold the same numbers.
    EXPECT_EQ(entity.TintHandles()[0], 0x8000);
    EXPECT_EQ(setup.QuadTintsABs[0], 0x8000);
    EXPECT_EQ(setup.QuadTintsABs[2], 30208) << "0 percent on the 0 to 100 scale";
    EXPECT_EQ(setup.NumberOfTintsRanges, 2);
    EXPECT_FLOAT_EQ(setup.TintsRangesValues[1], 0.75f);

    QSignalSpy shadow(&entity, &CICCEntity::SignalShadowPointChanged);
    choices.shadow = 30;
    entity.BlackPointChanged();
    EXPECT_EQ(setup.BlackPoint, 30);
    EXPECT_EQ(shadow.count(), 1);
    // The choices are a local of this test while the catalogue belongs to the fixture and outlives
    // them, so the pointer must be taken back before the test ends.
    entity.SetChoiceSource(nullptr);
}

// Follows one transform through its life: absent without a printer profile, built on demand, kept
// while nothing changes, and replaced after a new intent or a profile taken again.
TEST_F(Catalogue, TheLabTransformFollowsThePrinterProfileAndTheLabIntent)
{
    const fs::path printer = folders_.colour / "rgb_printer.icm";
    // Has to be in place before catalogue() gathers the folder, or the lookup by path below would
    // find nothing.
    fs::copy_file(test::build_dir() / "test_profiles/rgb_printer.icm", printer);
    CICCEntity& entity = catalogue();
    FixedChoices choices;
    entity.SetChoiceSource(&choices);
    EXPECT_FALSE(entity.GetLabTransform()) << "no printer profile yet";

    choices.printer = entity.FindProfileByPath(QString::fromStdString(printer.string()));
    // Set before PrinterChanged, which reads the intents together with the profile.
    choices.lab = 1;
    entity.PrinterChanged();
    const imaging::Transform relative = entity.GetLabTransform();
    ASSERT_TRUE(relative);
    EXPECT_EQ(entity.GetLabTransform(), relative) << "built once";
    // L* 100 and L* 0, neutral, in 16-bit Lab.
    const std::uint16_t lab[] = {65535, 32768, 32768, 0, 32768, 32768};
    // Two pixels of three channels: rgb[0] is the first channel of the white pixel and rgb[3] that
    // of the black one. The limits are loose because a real printer profile need not reach 65535
    // or 0.
    std::uint16_t rgb[6] = {};
    imaging::EvaluateRow16To16(relative, lab, rgb);
    EXPECT_GT(rgb[0], 60000);
    EXPECT_LT(rgb[3], 8000);

    choices.lab = 0;
    entity.LabIntentChanged();
    EXPECT_EQ(store_.PrintSetup.LabIntent, 0);
    ASSERT_TRUE(entity.GetLabTransform());
    EXPECT_NE(entity.GetLabTransform(), relative) << "a new intent builds anew";

    // Without a usable printer profile the transform stays as it was.
    const imaging::Transform perceptual = entity.GetLabTransform();
    // Keeps the record made while the file still held the RGB profile. It is chosen again after
    // the file has been overwritten, so a result with four channels can come only from reading the
    // file anew.
    CProfileInfo same_file = choices.printer;
    choices.printer = CProfileInfo();
    entity.PrinterProfileChanged();
    EXPECT_EQ(entity.GetLabTransform(), perceptual);

    // A profile downloaded over the same file is read anew when it is taken again.
    fs::copy_file(test::build_dir() / "test_profiles/cmyk_printer.icm", printer, fs::copy_options::overwrite_existing);
    choices.printer = same_file;
    entity.PrinterProfileChanged();
    ASSERT_TRUE(entity.GetLabTransform());
    EXPECT_EQ(entity.GetLabTransform()->outChannels, 4);
    entity.SetChoiceSource(nullptr);
}

TEST_F(Catalogue, StopsItsGatheringWhenDestroyed)
{
    // Enough profiles to keep the gathering busy while the catalogue is destroyed.
    for (int i = 0; i < 300; ++i)
        colour(std::to_string(i) + ".icc", {.description = std::to_string(i)});
    for (int round = 0; round < 5; ++round) {
        // A local catalogue and not the fixture's, so that its destructor runs at the end of each
        // round. Even rounds destroy it at once, odd rounds after two milliseconds, to meet the
        // gathering at different stages.
        CICCEntity entity(context_, folders_);
        entity.ScanProfiles();
        if (round % 2)
            QThread::msleep(2);
    }
    SUCCEED() << "the destructor waited; the sanitizer builds see any overlap";
}

// Index files --------------------------------------------------------------------------------------------------------

std::string index_xml(const std::string& paper)
{
    // Each dict holds one property and the dict of the next level, from the maker down to the
    // quality, where the path stands. The result is a single entry whose file is named after the
    // paper: Luster gives x/Luster.icc.
    return "<?xml version=\"1.0\"?><IndicesDocument><dict><key>MANUFACTURER</key><string>Maker</string><dict>"
           "<key>PAPER_NAME</key><string>" +
           paper +
           "</string><key>THICKNESS</key><string>Medium Photo</string><dict><key>INK_TYPE</key><string>Photo"
           "</string><dict><key>VIEWING_TYPE</key><string>day</string><dict><key>QUALITY</key><string>HQ</string>"
           "<key>ATC</key><string>0</string><key>PATH</key><string>x/" +
           paper + ".icc</string></dict></dict></dict></dict></dict></IndicesDocument>";
}

// Works on one archive and one document per printer model, which share a folder and a base name.
// Printer type 62 reads the files of the 3880 and type 63 those of the P800.
class IndexFiles : public CatalogueFixture {
protected:
    /// Parses the 3880's index and waits until its result is in: true when it was announced.
    bool parse(int printer_type = 62)
    {
        // Connected before the request, so that a signal sent early is counted too.
        QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
        catalogue().ParseProfileIndex(printer_type);
        // Unannounced results come without a signal.
        catalogue().WaitForParses();
        if (parsed.count() > 1)
            ADD_FAILURE() << "announced twice";
        // The count is tested first because front() must not be called on an empty list. The
        // signal's first argument is the printer type, so an announcement for another printer does
        // not pass.
        return parsed.count() == 1 && parsed.front().front().toInt() == printer_type;
    }

    std::vector<std::string> papers()
    {
        std::vector<std::string> out;
        for (const CProfileIndexEntry& entry : catalogue().ProfileIndexEntries())
            out.push_back(entry.PAPER_NAME);
        return out;
    }

    fs::path archive(const std::string& model = "3880") const { return folders_.profileIndices / (model + ".zip"); }
    fs::path xml(const std::string& model = "3880") const { return folders_.profileIndices / (model + ".xml"); }
};

TEST_F(IndexFiles, AnArchiveNewerThanItsDocumentIsUnpackedAndReadOnce)
{
    write_zip(archive(), {{"3880.xml", index_xml("Luster")}});
    EXPECT_TRUE(parse());
    EXPECT_THAT(papers(), ElementsAre("Luster"));
    EXPECT_THAT(catalogue().GetIndexedManufacturers(0x110), ElementsAre("Maker"));
    // The lookup compares the file name without regard to case or folder: this path matches
    // x/Luster.icc and gives its paper name.
    EXPECT_EQ(catalogue().GetProfileIndexField("/anywhere/LUSTER.ICC"), "Luster");
    // The document spells the quality HQ, so hq finds nothing. A failed search returns an entry
    // with this text in PATH, which callers must not take for a file.
    EXPECT_EQ(catalogue().FindIndexedProfile(0x110, "Maker", "Luster", "hq", "day").PATH, "No profile found..");

    EXPECT_FALSE(parse()) << "the same document for the same printer is not read again";
    EXPECT_THAT(papers(), ElementsAre("Luster"));

    // A newer archive is unpacked over the document.
    fs::last_write_time(xml(), fs::last_write_time(xml()) - std::chrono::hours(1));
    write_zip(archive(), {{"3880.xml", index_xml("Velvet")}});
    EXPECT_TRUE(parse());
    EXPECT_THAT(papers(), ElementsAre("Velvet"));

    // A touched document is read again.
    fs::remove(archive());
    const auto unpacked = fs::last_write_time(xml());
    replace_file(xml(), index_xml("Satin"));
    // One second more than the time already seen, since a quick rewrite could otherwise end up
    // with the same time.
    fs::last_write_time(xml(), unpacked + std::chrono::seconds(1));
    EXPECT_TRUE(parse());
    EXPECT_THAT(papers(), ElementsAre("Satin"));
}

TEST_F(IndexFiles, EntriesOutsideTheFolderAndLinksAreRefused)
{
    const fs::path outside = dir_ / "outside.txt";
    // The refusal works entry by entry: the last two entries must still be unpacked although the
    // ones before them are turned away.
    write_zip(archive(), {{"../outside.txt", "escaped"},
                          {"sub/../../outside2.txt", "escaped"},
                          {"/tmp/absolute.txt", "escaped"},
                          {"link.xml", outside.string(), true},
                          {"nested/kept.txt", "kept"},
                          {"3880.xml", index_xml("Luster")}});
    EXPECT_TRUE(parse());
    EXPECT_THAT(papers(), ElementsAre("Luster"));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(dir_ / "outside2.txt"));
    EXPECT_FALSE(fs::exists(folders_.profileIndices / "link.xml", *std::make_unique<std::error_code>()));
    // fs::exists follows a link and the target does not exist, so it would report false for a link
    // that was created. is_symlink looks at the link itself.
    EXPECT_FALSE(fs::is_symlink(folders_.profileIndices / "link.xml"));
    EXPECT_EQ(read_file(folders_.profileIndices / "nested/kept.txt"), "kept");
}

TEST_F(IndexFiles, MissingEmptyAndBrokenFilesEmptyTheListsWithOrWithoutTheSignal)
{
    write_zip(archive(), {{"3880.xml", index_xml("Luster")}});
    ASSERT_TRUE(parse());

    // Neither file: emptied, and the chooser is told.
    EXPECT_TRUE(parse(63));
    EXPECT_TRUE(papers().empty());

    // Reads the unchanged 3880 document again, because the result for the other printer has
    // replaced it in between.
    ASSERT_TRUE(parse());
    // Leaves the empty archive as the one source; otherwise the document unpacked earlier could
    // still answer.
    fs::remove(xml());
    replace_file(archive(), "");
    EXPECT_FALSE(parse()) << "an empty archive is not announced";
    EXPECT_TRUE(papers().empty());

    // A document that is no XML empties the lists but does not stop the next try.
    fs::remove(archive());
    replace_file(xml(), "<IndicesDocument><dict>");
    const auto time = fs::last_write_time(xml());
    EXPECT_FALSE(parse());
    replace_file(xml(), index_xml("Mended"));
    // Gives the mended document the time of the broken one. It can then be read only if the failed
    // attempt was not remembered as done.
    fs::last_write_time(xml(), time);
    EXPECT_TRUE(parse());
    EXPECT_THAT(papers(), ElementsAre("Mended"));
}

TEST_F(IndexFiles, TheParseAskedForLastIsTheOneInstalled)
{
    replace_file(xml("3880"), index_xml("Luster"));
    replace_file(xml("P800"), index_xml("Velvet"));
    CICCEntity& entity = catalogue();
    // Requests are made without waiting, so that parses can overlap, and the order within each
    // pair alternates. The last request is for type 63, so Velvet must be installed whichever
    // parse ends last.
    for (int i = 0; i < 20; ++i) {
        entity.ParseProfileIndex(i % 2 ? 63 : 62);
        entity.ParseProfileIndex(i % 2 ? 62 : 63);
    }
    entity.ParseProfileIndex(63);
    entity.WaitForParses();
    EXPECT_THAT(papers(), ElementsAre("Velvet"));
}

TEST_F(IndexFiles, AnotherPrintersParseDoesNotHideTheIndexAskedForLast)
{
    replace_file(xml("3880"), index_xml("Luster"));
    replace_file(xml("P800"), index_xml("Velvet"));
    // Waiting here makes the 3880 document one that has already been read, which the rounds below
    // depend on.
    ASSERT_TRUE(parse(62));
    // The second request finds its document unchanged; the lists must still be its own, whichever ends first.
    CICCEntity& entity = catalogue();
    // Which parse ends first depends on thread timing, so the pair is repeated; the assertion
    // stops at the first round that goes wrong.
    for (int i = 0; i < 30; ++i) {
        entity.ParseProfileIndex(63);
        entity.ParseProfileIndex(62);
        entity.WaitForParses();
        ASSERT_THAT(papers(), ElementsAre("Luster")) << "round " << i;
    }
}

TEST_F(IndexFiles, TheMediaIndexAnswersByProfileFileName)
{
    write_zip(folders_.mediaIndices / "driver.zip",
              {{"driver.xml", "<IndicesDocument><dict><key>NAME</key><string>Luster.icc</string><key>MEDIA</key>"
                              "<string>Glossy</string><key>OEM PROFILE</key><string>oem.icm</string></dict>"
                              "</IndicesDocument>"}});
    CICCEntity& entity = catalogue();
    QSignalSpy parsed(&entity, &CICCEntity::SignalMediaIndexParsed);
    // The name passed in, without an extension, picks driver.zip in the media folder.
    entity.ParseMediaIndex("driver");
    // Runs the event loop until the signal arrives, for five seconds at most; the lookups below
    // need the installed result.
    ASSERT_TRUE(parsed.wait(5000));
    EXPECT_EQ(entity.GetMediaIndexField("/x/luster.ICC"), "Glossy");
    // The profile's file name is matched without regard to case or folder, as in the line above,
    // but the OEM profile must match exactly, so OEM.icm fails. A file that is not in the index
    // matches nothing.
    EXPECT_TRUE(entity.MatchesMediaIndex("/x/Luster.icc", "oem.icm"));
    EXPECT_FALSE(entity.MatchesMediaIndex("/x/Luster.icc", "OEM.icm"));
    EXPECT_FALSE(entity.MatchesMediaIndex("/x/Other.icc", "oem.icm"));
}

} // namespace
} // namespace ov::app
