/*
 * Runs the online profile chooser and its download dialog against temporary folders and a loopback
 * FTP server. The usual path is an index archive on disk or on the server, a restore for the
 * current printer, the catalogue's parse, and IndicesBuilt, which fills the lists and picks a
 * profile. The chooser makes at most one index connection per run and keeps that state outside its
 * objects, so the base fixture clears it before and after each test. Derived fixtures add a
 * traffic log for the index tests and a served profile for the download tests.
 */
#include "profile_fixtures.h"

#include "colour/ui/add_fav_profile_dlg.h"
#include "colour/ui/choose_profile_by_name.h"
#include "colour/ui/ftp_profile_loader.h"
#include "colour/ui/local_profiles_widget.h"
#include "colour/ui/profile_choice_pages.h"
#include "net/network_settings.h"
#include "shell/ui/panel/profiles_chooser.h"
#include "tests/support/loopback_server.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <exception>
#include <gmock/gmock.h>
#include <sstream>

namespace ov::app {
namespace {

using namespace test_profiles;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

QStringList items(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// Lists a folder by name. It is sorted because directory iteration has no fixed order, so tests
// can compare the whole content and notice any file left behind.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// One profile of an index document.
struct Indexed {
    std::string maker, paper, ink, viewing, quality, atc, path;
};

/// An index document with one chain of levels per profile, as the maker's index files nest them.
std::string index_document(const std::vector<Indexed>& profiles)
{
    // Each level opens a dict inside the one before and all five close together at the end. Values
    // go in unescaped, so they must not hold characters that XML reserves.
    std::string xml = "<?xml version=\"1.0\"?><IndicesDocument>";
    const auto key = [](const std::string& name, const std::string& value) {
        return "<key>" + name + "</key><string>" + value + "</string>";
    };
    for (const Indexed& p : profiles)
        xml += "<dict>" + key("MANUFACTURER", p.maker) + "<dict>" + key("PAPER_NAME", p.paper) +
               key("THICKNESS", "Medium") + "<dict>" + key("INK_TYPE", p.ink) + "<dict>" +
               key("VIEWING_TYPE", p.viewing) + "<dict>" + key("QUALITY", p.quality) + key("ATC", p.atc) +
               key("PATH", p.path) + "</dict></dict></dict></dict></dict>";
    return xml + "</IndicesDocument>";
}

// The entries differ so that each set of ink, colour and ATC choices used below leaves its own
// brands. The viewing codes come back as lighting names: day as Daylight, f2 as Mixed (warm), tung
// as Tungsten, gray as Gray and cwf as Fluorescent.
const std::vector<Indexed> kIndex = {
    {"Alpha", "Luster", "Photo", "day", "HQ", "1", "epson/3880/alpha_luster_day.icc"},
    {"Alpha", "Luster", "Photo", "f2", "HQ", "1", "epson/3880/alpha_luster_f2.icc"},
    {"Alpha", "Velvet", "Matte", "day", "HQ", "1", "epson/3880/alpha_velvet.icc"},
    {"Beta", "Gloss", "Photo", "tung", "Fine", "1", "epson/3880/beta_gloss.icc"},
    {"Beta", "Baryta", "Photo", "gray", "HQ", "1", "epson/3880/beta_baryta_gray.icc"},
    {"Gamma", "Plain", "Photo", "day", "Std", "0", "epson/3880/gamma_plain.icc"},
    {"Delta", "Blend", "Hybrid", "cwf", "HQ", "1", "epson/3880/delta_blend.icc"},
};

class OnlineProfiles : public CatalogueFixture {
protected:
    OnlineProfiles()
    {
        // The connection state outlives any one chooser. Without this, a test that connected would
        // keep the next one from contacting its server.
        CChooseProfileByName::ForgetIndexConnection();
        // Nothing is contacted unless a test names a server.
        settings(dir_.write("network.ini", ""));
    }
    ~OnlineProfiles() override { CChooseProfileByName::ForgetIndexConnection(); }

    // Points the network settings at `file` for the rest of the test. emplace ends the earlier
    // override before it makes the new one, so a test may call this several times.
    void settings(const fs::path& file) { env_.emplace(net::kNetworkSettingsVariable, file.string()); }
    // Writes one host for both logins: the index is read as index and profiles are fetched as get.
    // A wrong index password can be given to make only the index login fail.
    void server_settings(const test::LoopbackServer& server, const std::string& index_password = "ip")
    {
        settings(dir_.write("network.ini", "[Content]\nHost=" + server.address() +
                                               "\n[ProfileIndex]\nUser=index\nPassword=" + index_password +
                                               "\n[ProfileDownload]\nUser=get\nPassword=gp\n"));
    }
    // Starts a server over server_ that takes the index login which server_settings writes by
    // default. A speed is passed on only when given, to slow a transfer down.
    test::LoopbackServer ftp_server(const std::string& speed = "") const
    {
        std::vector<std::string> arguments{"ftp", server_.path().string(), "index", "ip"};
        if (!speed.empty())
            arguments.push_back(speed);
        return test::LoopbackServer(arguments);
    }

    // Makes the chooser on first use, so a test can first lay out its files, printer type and
    // network settings. The source reads otherTypes_ when it is asked, so that list may still
    // change later.
    CChooseProfileByName& chooser()
    {
        if (!chooser_) {
            catalogue();
            chooser_ = std::make_unique<CChooseProfileByName>(context_);
            chooser_->SetPrinterTypesSource([this] { return otherTypes_; });
        }
        return *chooser_;
    }

    /// The chooser asks for the current printer's index, and takes it once the catalogue announces it.
    void restore_and_build()
    {
        // The spy must exist before the restore starts, or an announcement made early would be
        // missed and the wait below would time out.
        QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
        chooser().RestoreSettingsForPrinter();
        // The order matters: the synchronising may replace the archive, the parse then reads it,
        // and the announcement arrives through the event loop. A failed ASSERT leaves only this
        // helper, and the test that called it goes on.
        ASSERT_TRUE(test::process_until([&] { return !chooser().Synchronising(); }));
        catalogue().WaitForParses();
        ASSERT_TRUE(test::process_until([&] { return parsed.count() > 0; }));
        chooser().IndicesBuilt();
    }

    std::optional<test::ScopedEnv> env_;
    test::TempDir server_;
    std::vector<int> otherTypes_;
    // Declared last and so destroyed first, while the folders and the settings override it may
    // still use are there.
    std::unique_ptr<CChooseProfileByName> chooser_;
};

TEST_F(OnlineProfiles, TheListsFollowTheInkColourAndAtcBitsOfTheClassMask)
{
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    restore_and_build();
    CChooseProfileByName& page = chooser();
    // The parse's count is shown until the cascade has chosen the first profile, whose file name it shows.
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u);
    EXPECT_EQ(page.Status(), "alpha_luster_day.icc");
    // A desktop printer's profiles are ATC ones: the box is ticked and cannot be changed.
    EXPECT_EQ(page.ClassMask(), 0x1110u);
    EXPECT_TRUE(page.Atc().isChecked());
    EXPECT_FALSE(page.Atc().isEnabled());
    EXPECT_FALSE(page.Hybrid().isEnabled()) << "no hybrid inks on the 3880";

    struct Step {
        const char* what;
        std::function<void()> act;
        // The mask adds one bit for each choice: 0x1000 for ATC, 0x100 for colour or 0x200 for
        // gray, and 0x10 for photo, 0x20 for matte or 0x40 for hybrid ink. ATC, colour and photo
        // together give 0x1110.
        std::uint32_t mask;
        QStringList brands, papers, lightings;
    };
    const std::vector<Step> steps = {
        {"start", [] {}, 0x1110, {"Alpha", "Beta"}, {"Luster"}, {"Daylight", "Mixed (warm)"}},
        {"Beta", [&] { page.Brands().setCurrentText("Beta"); }, 0x1110, {"Alpha", "Beta"}, {"Gloss"}, {"Tungsten"}},
        {"Matte", [&] { page.Matte().click(); }, 0x1120, {"Alpha"}, {"Velvet"}, {"Daylight"}},
        {"Photo, Gray",
         [&] {
             page.Photo().click();
             page.Gray().click();
         },
         0x1210,
         {"Beta"},
         {"Baryta"},
         {"Gray"}},
        {"Color, ATC off",
         [&] {
             page.Colour().click();
             // The box is disabled on this printer, so a click would do nothing; setChecked still
             // changes it and lets the filter be tested.
             page.Atc().setChecked(false);
         },
         0x0110,
         {"Gamma"},
         {"Plain"},
         {"Daylight"}},
        {"Hybrid, ATC on",
         [&] {
             page.Atc().setChecked(true);
             // The 3880 has no hybrid inks, so the button is enabled by hand: a click on a
             // disabled button is ignored.
             page.Hybrid().setEnabled(true);
             page.Hybrid().click();
         },
         0x1140,
         {"Delta"},
         {"Blend"},
         {"Fluorescent"}},
    };
    // The steps build on one another. Each starts from the choices the one before left, so they
    // cannot be reordered without new expected lists.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(page.ClassMask(), step.mask) << step.what;
        EXPECT_EQ(items(page.Brands()), step.brands) << step.what;
        EXPECT_EQ(items(page.Papers()), step.papers) << step.what;
        EXPECT_EQ(items(page.Lightings()), step.lightings) << step.what;
    }
    EXPECT_EQ(page.ChosenRemotePath(), "epson/3880/delta_blend.icc");
    EXPECT_EQ(page.Status(), "delta_blend.icc");
    EXPECT_EQ(page.ApplyButton().text(), "Download and Apply");
    EXPECT_FALSE(page.LocalIcon().isVisibleTo(&page));

    // A profile already in the colour folder is applied as it is.
    page.Photo().click();
    page.Atc().setChecked(true);
    // Written before the lighting is chosen, so that choosing the entry finds a local file of the
    // same name.
    write_profile(folders_.colour / "alpha_luster_f2.icc", {.description = "Alpha Luster warm"});
    page.Lightings().setCurrentText("Mixed (warm)");
    EXPECT_EQ(page.ChosenRemotePath(), "epson/3880/alpha_luster_f2.icc");
    EXPECT_EQ(page.ApplyButton().text(), "Apply");
    EXPECT_TRUE(page.ApplyButton().isEnabled());
    EXPECT_TRUE(page.LocalIcon().isVisibleTo(&page));
    QSignalSpy activated(&page, &CChooseProfileByName::SignalActivateProfile);
    // With the file in place, Apply hands over its local path and nothing is downloaded.
    page.ApplyButton().click();
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.front().front().toString().toStdString(), (folders_.colour / "alpha_luster_f2.icc").string());
}

TEST_F(OnlineProfiles, TheAtcBoxFollowsThePrinterFamily)
{
    // Both archives hold the same index, so a difference between the two printers comes from the
    // printer's type and not from its profiles.
    write_zip(folders_.profileIndices / "X900.zip", {{"X900.xml", index_document(kIndex)}});
    write_zip(folders_.profileIndices / "IPG1000.zip", {{"IPG1000.xml", index_document(kIndex)}});
    // The X900 family keeps ATC on for gray profiles, and only colour ones may leave it.
    printerType_ = 61;
    restore_and_build();
    EXPECT_TRUE(chooser().Atc().isEnabled());
    chooser().Gray().click();
    EXPECT_TRUE(chooser().Atc().isChecked());
    EXPECT_FALSE(chooser().Atc().isEnabled());
    EXPECT_EQ(chooser().ClassMask(), 0x1210u);
    chooser().Colour().click();
    EXPECT_TRUE(chooser().Atc().isEnabled());

    // A printer that names its own media has no ATC profiles.
    printerType_ = 80;
    // The same chooser is restored again. It has to ask for the printer type anew, since the one
    // it began with was of another family.
    restore_and_build();
    EXPECT_FALSE(chooser().Atc().isVisibleTo(&chooser()));
    EXPECT_FALSE(chooser().Atc().isChecked());
    EXPECT_EQ(chooser().ClassMask(), 0x0110u);
    // Gamma is the only entry with an ATC of 0, so it alone is left once the ATC bit is gone.
    EXPECT_THAT(items(chooser().Brands()), ElementsAre("Gamma"));
}

TEST_F(OnlineProfiles, WithoutAServerNothingIsContactedAndTheLocalIndexIsRead)
{
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
    chooser().RestoreSettingsForPrinter();
    // The status is there as soon as the call returns, with no event loop run in between, because
    // no connection is tried.
    EXPECT_EQ(chooser().Status(), "No content server is set up for this installation.");
    EXPECT_FALSE(chooser().Synchronising());
    catalogue().WaitForParses();
    // The restore starts the parse of the local archive even though there is no server.
    EXPECT_TRUE(test::process_until([&] { return parsed.count() == 1; }));
    // A profile that is not here cannot be fetched.
    chooser().IndicesBuilt();
    EXPECT_EQ(chooser().Status(), "alpha_luster_day.icc");
    EXPECT_FALSE(chooser().ApplyButton().isEnabled());
    EXPECT_FALSE(chooser().FavouriteButton().isEnabled());

    // The download dialog says so too, and leaves no file.
    CFtpProfileLoader loader("epson/3880/alpha_luster_day.icc", QString::fromStdString((dir_ / "x.icc").string()));
    EXPECT_EQ(loader.Status(), "No content server is set up for this installation.");
    EXPECT_EQ(loader.Button().text(), "OK");
    EXPECT_FALSE(loader.Succeeded());
}

TEST_F(OnlineProfiles, TheIndexArchivesAreFetchedWhenTheServersAreNewer)
{
    // Cuts the time to whole minutes, as an FTP listing may carry no seconds. Otherwise two files
    // meant to have the same date could differ by less than a minute and be taken for newer or
    // older.
    const auto set_time = [](const fs::path& file, std::chrono::system_clock::time_point when) {
        const std::chrono::sys_seconds minute = std::chrono::floor<std::chrono::minutes>(when);
        fs::last_write_time(file, std::chrono::file_clock::from_sys(minute));
    };
    const auto now = std::chrono::system_clock::now();
    // The current printer's archive is newer on the server, and named in capitals there.
    write_zip(server_.path() / "3880.ZIP", {{"3880.xml", index_document(kIndex)}});
    set_time(server_.path() / "3880.ZIP", now - std::chrono::hours(1));
    // The local archive has one entry and the server's has seven, so the entry count tells later
    // which of them was read.
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document({kIndex[0]})}});
    set_time(folders_.profileIndices / "3880.zip", now - std::chrono::hours(2));
    // Another printer's archive has the same date on both sides; a folder and a link of a printer's name are no
    // archives; a third printer has none online.
    server_.write("P800.zip", "newer on the server");
    set_time(server_.path() / "P800.zip", now - std::chrono::hours(3));
    const fs::path p800 = dir_.write("pindices/P800.zip", "as it was");
    set_time(p800, now - std::chrono::hours(3));
    fs::create_directories(server_.path() / "X900.zip");
    // The target is relative to the link, so it points at the real archive beside it. Only being a
    // link keeps it from being fetched.
    fs::create_symlink("3880.ZIP", server_.path() / "HP130.zip");
    // The list repeats 63 and also holds the current printer's 62, so the chooser has to cope with
    // duplicates and with a type it already handles.
    otherTypes_ = {63, 62, 61, 70, 63};

    const test::LoopbackServer server = ftp_server();
    server_settings(server);
    restore_and_build();
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u) << "the server's archive was read";
    EXPECT_EQ(read_file(p800), "as it was");
    EXPECT_FALSE(fs::exists(folders_.profileIndices / "X900.zip"));
    EXPECT_FALSE(fs::exists(folders_.profileIndices / "HP130.zip"));
    // The archive arrives under its local name in small letters, and the parse unpacks 3880.xml
    // beside it. P800.zip has no such file because only the current printer's index is parsed.
    EXPECT_THAT(names_in(folders_.profileIndices), ElementsAre("3880.xml", "3880.zip", "P800.zip"))
        << "no part of a transfer is left";

    // In the same run the index is only read again.
    chooser().RestoreSettingsForPrinter();
    // Checked straight after the call: with the run's connection already made, no new one is
    // begun.
    EXPECT_FALSE(chooser().Synchronising());

    // At the next start the archive in place is as new as the server's.
    CChooseProfileByName::ForgetIndexConnection();
    chooser().RestoreSettingsForPrinter();
    ASSERT_TRUE(test::process_until([&] { return !chooser().Synchronising(); }));
    // The result is not checked here. If the wait times out, the comparison below fails and shows
    // the status that was there instead.
    test::process_until([&] { return chooser().Status().contains("up to date"); });
    EXPECT_EQ(chooser().Status(), "Index file for 3880.zip is up to date.");
}

TEST_F(OnlineProfiles, QuittingInTheMiddleOfATransferTakesUnderASecondAndLeavesTheArchiveAsItWas)
{
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    fs::last_write_time(folders_.profileIndices / "3880.zip", fs::file_time_type::clock::now() - std::chrono::hours(5));
    const std::string kept = read_file(folders_.profileIndices / "3880.zip");
    // 4 << 20 is 4194304 bytes, 64 times the speed given below, so the transfer is still going
    // when the chooser is destroyed. The content need not be a real archive because it does not
    // arrive whole.
    server_.write("3880.zip", std::string(4 << 20, 'z'));
    const test::LoopbackServer server = ftp_server("65536");
    server_settings(server);
    chooser().RestoreSettingsForPrinter();
    // Waits for the first progress text, so that the chooser is destroyed with a part of the file
    // already received.
    ASSERT_TRUE(test::process_until([&] { return chooser().Status().startsWith("Downloaded "); }));
    const auto start = std::chrono::steady_clock::now();
    // Destroying the chooser must stop the transfer and clear away its partial file. The clock
    // runs around this line alone, so a destructor that waited for the download to end would fail.
    chooser_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(read_file(folders_.profileIndices / "3880.zip"), kept);
    // There is no 3880.xml either, since the parse follows the synchronising and that did not
    // finish.
    EXPECT_THAT(names_in(folders_.profileIndices), ElementsAre("3880.zip")) << "no part of the transfer is left";
}

TEST_F(OnlineProfiles, ARefusedLoginIsShownAndNothingIsFetched)
{
    write_zip(server_.path() / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    const test::LoopbackServer server = ftp_server();
    // The server expects ip, so the login fails while the connection itself succeeds.
    server_settings(server, "wrong");
    chooser().RestoreSettingsForPrinter();
    ASSERT_TRUE(test::process_until([&] { return !chooser().Synchronising(); }));
    // The synchronising may end before its last status is shown, so the text is waited for
    // separately.
    test::process_until([&] { return chooser().Status().startsWith("Could not login"); });
    EXPECT_THAT(chooser().Status().toStdString(), HasSubstr("Could not login: "));
    EXPECT_FALSE(fs::exists(folders_.profileIndices / "3880.zip"));
}

TEST_F(OnlineProfiles, AFailedConnectionStillShowsTheArchiveInPlace)
{
    // The server's archive is newer, but the log-on, the listing or the transfer fails: the old one is read as it is.
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    fs::last_write_time(folders_.profileIndices / "3880.zip", fs::file_time_type::clock::now() - std::chrono::hours(5));
    const std::string kept = read_file(folders_.profileIndices / "3880.zip");
    // Newer than the local archive but with one entry instead of seven, so reading the wrong one
    // would change the count.
    write_zip(server_.path() / "3880.zip", {{"3880.xml", index_document({kIndex[0]})}});
    const test::LoopbackServer server = ftp_server();
    server_settings(server, "wrong");
    restore_and_build();
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u);
    EXPECT_EQ(read_file(folders_.profileIndices / "3880.zip"), kept);
    EXPECT_THAT(names_in(folders_.profileIndices), ElementsAre("3880.xml", "3880.zip"));
}

TEST_F(OnlineProfiles, OfflineOrUnreachableTheLocalIndexIsReadAndAMissingProfileIsNotFetched)
{
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    write_zip(server_.path() / "3880.zip", {{"3880.xml", index_document({kIndex[0]})}});
    const test::LoopbackServer server = ftp_server();
    server_settings(server);
    // The preference alone keeps the chooser offline: the server is running and its newer archive
    // could be fetched.
    context_.settings.Preferences.DoNotUpdateProfilesIndices = true;
    QString warning;
    // The offline warning comes up during the restore, so the whole restore runs inside
    // with_dialog. The texts of all its labels are joined, which is why the check looks for a part
    // of the text.
    test::with_dialog([&] { restore_and_build(); },
                      [&](QWidget& shown) {
                          for (const QLabel* label : shown.findChildren<QLabel*>())
                              warning += label->text();
                      });
    EXPECT_THAT(warning.toStdString(), HasSubstr("Profile Sorbin is offline"));
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u) << "the archive in place, not the server's";

    test::MessageBoxes boxes;
    // A server is set up, so Apply can be pressed, and the refusal comes only then, as a message
    // box.
    chooser().ApplyButton().click();
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("Profile Sorbin: Profile Sorbin is turned off.")));
    EXPECT_FALSE(fs::exists(folders_.colour / "alpha_luster_day.icc"));

    // Online with the server gone: the connection's warning, and the archive in place is read.
    context_.settings.Preferences.DoNotUpdateProfilesIndices = false;
    // Keeps a port aside that nothing listens on, so the connection is refused and no other
    // program can answer it.
    const test::ReservedPort nowhere;
    // Here the host stands in the index section itself and there is no content section, so the
    // index login must also take a host of its own.
    settings(
        dir_.write("network.ini", "[ProfileIndex]\nHost=127.0.0.1:" + nowhere.text() + "\nUser=index\nPassword=ip\n"));
    warning.clear();
    test::with_dialog(
        [&] {
            // No ForgetIndexConnection is needed: the offline restore did not use up the run's
            // connection, as the warning below shows.
            chooser().RestoreSettingsForPrinter();
            test::process_until([&] { return !chooser().Synchronising(); });
        },
        [&](QWidget& shown) {
            for (const QLabel* label : shown.findChildren<QLabel*>())
                warning += label->text();
        });
    EXPECT_THAT(warning.toStdString(), HasSubstr("Can not connect to the internet."));
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u);
}

/// The lines of a server's traffic log, none when nothing reached it.
std::vector<std::string> traffic_in(const fs::path& log)
{
    std::vector<std::string> lines;
    std::istringstream text(fs::exists(log) ? read_file(log) : std::string());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

class IndexTraffic : public OnlineProfiles {
protected:
    IndexTraffic()
    {
        // The server's archive is newer than the one in place, and holds only one of its profiles.
        write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
        // Set back five hours while the server's archive is written just now, so the chooser has a
        // reason to fetch unless something stops it.
        fs::last_write_time(folders_.profileIndices / "3880.zip",
                            fs::file_time_type::clock::now() - std::chrono::hours(5));
        // Read after the archive is complete, to be compared byte for byte later.
        kept_ = read_file(folders_.profileIndices / "3880.zip");
        write_zip(server_.path() / "3880.zip", {{"3880.xml", index_document({kIndex[0]})}});
    }
    /// The arguments of a server that logs every connection and command to `log`, and sends the files named in `cut` in
    /// half.
    std::vector<std::string> logging_server(const fs::path& log, const std::string& cut = "") const
    {
        // The server takes its arguments by position, so the unused ones before `cut` and `log`
        // are passed empty.
        return {"ftp", server_.path().string(), "index", "ip", "", "", cut, log.string()};
    }
    // Holds only after a parse, as it expects the unpacked 3880.xml. Seven entries mean the local
    // archive was read, since the server's has one, and any other name in the folder would be a
    // leftover of a transfer.
    void expect_archive_in_place()
    {
        EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 7u) << "the archive in place is read";
        EXPECT_EQ(read_file(folders_.profileIndices / "3880.zip"), kept_);
        EXPECT_THAT(names_in(folders_.profileIndices), ElementsAre("3880.xml", "3880.zip"));
    }
    /// A restore whose index the catalogue may have read already, so that no parse needs to be announced.
    void restore()
    {
        // Unlike restore_and_build, this does not call IndicesBuilt: it brings the catalogue up to
        // date but leaves the chooser's lists as they were.
        chooser().RestoreSettingsForPrinter();
        ASSERT_TRUE(test::process_until([&] { return !chooser().Synchronising(); }));
        catalogue().WaitForParses();
        // Delivers what the finished parse has queued, so that it does not turn up in a later
        // step.
        QCoreApplication::processEvents();
    }
    /// The texts of the warnings that come up while `run` runs.
    static QString warnings_while(const std::function<void()>& run)
    {
        QString warning;
        // `run` must bring the warning up itself; the callback only collects texts, and several
        // labels are joined without a separator.
        test::with_dialog(run, [&](QWidget& shown) {
            for (const QLabel* label : shown.findChildren<QLabel*>())
                warning += label->text();
        });
        return warning;
    }

    std::string kept_;
};

TEST_F(IndexTraffic, NoHostTheOfflinePreferenceAndASecondRestoreSendNothing)
{
    const fs::path log = dir_ / "traffic.log";
    // Runs from the start, before the settings name it, so the empty log is not due to a server
    // that was not there.
    const test::LoopbackServer server(logging_server(log));

    // A login without a host.
    settings(dir_.write("network.ini", "[ProfileIndex]\nUser=index\nPassword=ip\n"));
    restore_and_build();
    expect_archive_in_place();
    EXPECT_THAT(traffic_in(log), IsEmpty());

    server_settings(server);
    // Now a host is named, so only the preference keeps the connection from being made.
    context_.settings.Preferences.DoNotUpdateProfilesIndices = true;
    EXPECT_THAT(warnings_while([&] { restore(); }).toStdString(), HasSubstr("Profile Sorbin is offline"));
    expect_archive_in_place();
    EXPECT_THAT(traffic_in(log), IsEmpty());

    // Online, the newer archive comes once; the next restore of the run only reads it again.
    context_.settings.Preferences.DoNotUpdateProfilesIndices = false;
    // Neither restore above used up the run's connection, so this one still connects and fetches.
    restore_and_build();
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 1u);
    // The log is kept whole. Comparing it again after the second restore rules out even a bare
    // connection, not just another download.
    const std::vector<std::string> first = traffic_in(log);
    EXPECT_EQ(std::ranges::count(first, "connect"), 1);
    EXPECT_EQ(std::ranges::count(first, "RETR 3880.zip"), 1);
    restore();
    EXPECT_EQ(catalogue().ProfileIndexEntries().size(), 1u);
    EXPECT_EQ(traffic_in(log), first);
}

// The values index the names in FailureName, so a new one must be added there at the same place
// and also to the list of the suite.
enum class Failure { Refused, BadPassword, CutTransfer };

// Joins the traffic fixture to a parameter, so that each way of failing runs as a test of its own
// with a fresh fixture and connection state.
class IndexFailures : public IndexTraffic, public testing::WithParamInterface<Failure> {};

TEST_P(IndexFailures, ShowWhyReadTheArchiveInPlaceAndFetchNothingLater)
{
    const fs::path log = dir_ / "traffic.log";
    QString warning;
    QStringList shown;
    std::vector<std::string> traffic;
    // Held for the whole test, so that the refused port stays free of listeners throughout.
    const test::ReservedPort nowhere;
    {
        // Lives only in this block. The failing server is gone before the answering one starts, so
        // the two cannot be confused.
        std::optional<test::LoopbackServer> server;
        if (GetParam() == Failure::Refused) {
            // A port that nothing listens on.
            settings(dir_.write("network.ini", "[Content]\nHost=127.0.0.1:" + nowhere.text() +
                                                   "\n[ProfileIndex]\nUser=index\nPassword=ip\n"));
        } else {
            // For a cut transfer the server sends half of the archive; for a bad password the file
            // is left whole and only the login differs.
            server.emplace(logging_server(log, GetParam() == Failure::CutTransfer ? "3880.zip" : ""));
            server_settings(*server, GetParam() == Failure::BadPassword ? "wrong" : "ip");
        }
        // Every status the chooser shows until the lists are built.
        QSignalSpy parsed(&catalogue(), &CICCEntity::SignalProfilesIndexParsed);
        const auto run = [&] {
            chooser().RestoreSettingsForPrinter();
            // The condition doubles as a recorder: each time it is asked, it notes the status if
            // that differs from the last one noted. This keeps messages that a later status
            // replaces before the wait is over.
            EXPECT_TRUE(test::process_until([&] {
                if (shown.isEmpty() || shown.back() != chooser().Status())
                    shown << chooser().Status();
                return !chooser().Synchronising();
            }));
        };
        // Only a refused connection brings up a warning dialog. The other two failures show
        // themselves in the status line, so they run without one.
        if (GetParam() == Failure::Refused)
            warning = warnings_while(run);
        else
            run();
        // A failed synchronising must still lead to a parse of the local archive, which is what
        // this wait and the next line ask for.
        catalogue().WaitForParses();
        ASSERT_TRUE(test::process_until([&] { return parsed.count() > 0; })) << shown.join("|").toStdString();
        chooser().IndicesBuilt();
        traffic = traffic_in(log);
    }
    const std::string statuses = shown.join("|").toStdString();
    switch (GetParam()) {
    case Failure::Refused:
        EXPECT_THAT(warning.toStdString(), HasSubstr("Can not connect to the internet.")) << statuses;
        EXPECT_THAT(traffic, IsEmpty());
        break;
    case Failure::BadPassword:
        // The bar in front asks for an earlier status before this one, so the failure must follow
        // a message of progress.
        EXPECT_THAT(statuses, HasSubstr("|Could not login: "));
        // The traffic may hold the connection and the refused login, but no request for a file.
        EXPECT_THAT(traffic, testing::Not(testing::Contains(testing::StartsWith("RETR"))));
        break;
    case Failure::CutTransfer:
        EXPECT_THAT(statuses, HasSubstr("|Canceled download of 3880.zip."));
        // Exactly one request: a transfer that breaks off is not tried again.
        EXPECT_EQ(std::ranges::count(traffic, "RETR 3880.zip"), 1);
        break;
    }
    expect_archive_in_place();

    // A server that answers now gets no word from the chooser for the rest of the run.
    const fs::path later = dir_ / "later.log";
    // This server would accept the login and holds a newer archive, so its silence can only come
    // from the chooser. A failed attempt uses up the run's connection just as a successful one
    // does.
    const test::LoopbackServer answering(logging_server(later));
    server_settings(answering);
    restore();
    expect_archive_in_place();
    EXPECT_THAT(traffic_in(later), IsEmpty());
}

std::string FailureName(const testing::TestParamInfo<Failure>& info)
{
    // In the order of Failure, whose values index it directly: CutTransfer is 2 and gives the
    // third name.
    static const std::array<std::string, 3> kNames = {"Refused", "BadPassword", "CutTransfer"};
    return kNames[static_cast<std::size_t>(info.param)];
}

// FailureName replaces the plain numbers in the test names, so a failing case can be told from its
// name.
INSTANTIATE_TEST_SUITE_P(Each, IndexFailures,
                         testing::Values(Failure::Refused, Failure::BadPassword, Failure::CutTransfer), FailureName);

class ProfileDownload : public OnlineProfiles {
protected:
    ProfileDownload()
    {
        // Placed under the same path that the first index entry gives, so what the chooser picks
        // first can be fetched from this server.
        write_profile(server_.path() / "epson/3880/alpha_luster_day.icc", {.description = "Alpha Luster"});
    }
    // Starts a server over the same folder that takes the download login. It is given that one
    // login only, so the index login would be refused here.
    test::LoopbackServer download_server(const std::string& password = "gp", const std::string& speed = "") const
    {
        std::vector<std::string> arguments{"ftp", server_.path().string(), "get", password};
        if (!speed.empty())
            arguments.push_back(speed);
        return test::LoopbackServer(arguments);
    }
    QString local(const std::string& name = "alpha_luster_day.icc") const
    {
        return QString::fromStdString((folders_.colour / name).string());
    }
    /// Runs the dialog to its end while `drive` acts on it.
    static void run(CFtpProfileLoader& loader, const std::function<void(CFtpProfileLoader&)>& drive = {})
    {
        // A failure inside the dialog's own loop ends it and is raised here: out of a Qt event handler, an exception
        // would end the whole program and leave its loopback servers behind.
        std::exception_ptr failure;
        if (drive)
            QTimer::singleShot(0, &loader, [&] {
                try {
                    drive(loader);
                } catch (...) {
                    failure = std::current_exception();
                    // Ends exec, so that the stored exception can be raised again after it.
                    loader.reject();
                }
            });
        loader.exec();
        if (failure)
            std::rethrow_exception(failure);
    }
};

TEST_F(ProfileDownload, TheRemotePathGivesTheFolderAndTheFile)
{
    // The folder gets a leading slash and runs of slashes count as one, so //epson//a.icc gives
    // /epson and a.icc. A file at the root has an empty folder, and a path that ends in a slash
    // has an empty file name.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"epson/3880/a.icc", "/epson/3880", "a.icc"}, {"a.icc", "", "a.icc"},
        {"//epson//a.icc", "/epson", "a.icc"},        {"", "", ""},
        {"epson/3880/", "/epson/3880", ""},
    };
    for (const auto& [path, folder, file] : cases)
        EXPECT_EQ(CFtpProfileLoader::SplitRemotePath(path), std::pair(folder, file)) << path.toStdString();
}

TEST_F(ProfileDownload, AProfileArrivesWholeAndIsAppliedThroughTheTabs)
{
    const test::LoopbackServer server = download_server();
    server_settings(server);
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    ProfileChoicePages pages(catalogue(), context_, [] { return 40; });
    pages.PopulateAll();
    auto tabs = std::make_unique<CProfilesChooser>(context_, pages.LocalProfiles());
    EXPECT_EQ(tabs->Tabs().tabText(0), "Profile Sorbin");
    EXPECT_EQ(tabs->Tabs().currentIndex(), 0);
    CChooseProfileByName& page = tabs->Online();
    // No other printers, so only the current one's index matters here.
    page.SetPrinterTypesSource([] { return std::vector<int>(); });
    // The panel hands the tab the parsed index; another printer's changes nothing.
    QObject::connect(&catalogue(), &CICCEntity::SignalProfilesIndexParsed, tabs.get(),
                     &CProfilesChooser::SlotOnIndicesBuilt);
    // 63 is not the current printer, so the lists must stay empty even though the slot was called.
    tabs->SlotOnIndicesBuilt(63);
    EXPECT_EQ(page.Brands().count(), 0);
    catalogue().ParseProfileIndex(62);
    catalogue().WaitForParses();
    // The lists are filled by the connected slot when the announcement arrives, so this needs the
    // event loop and not just the end of the parse.
    ASSERT_TRUE(test::process_until([&] { return page.Brands().count() > 0; }));
    EXPECT_EQ(page.ChosenRemotePath(), "epson/3880/alpha_luster_day.icc");

    // With this preference the download needs nobody to close a dialog, and it is over when the
    // click below returns.
    context_.settings.Preferences.DoNotShowProfileDownload = true;
    QSignalSpy downloaded(&page, &CChooseProfileByName::SignalProfileDownloaded);
    tabs->resize(420, 260);
    test::screenshot(*tabs, "online_profiles");
    page.ApplyButton().click();
    // Asserted before front() is used, since that needs at least one recorded signal.
    ASSERT_EQ(downloaded.count(), 1);
    EXPECT_EQ(downloaded.front().front().toString(), local());
    EXPECT_EQ(read_file(local().toStdString()), read_file(server_.path() / "epson/3880/alpha_luster_day.icc"));
    // The download does not end with the file: it has also become the printer's profile, which is
    // why Apply is disabled below.
    EXPECT_EQ(catalogue().GetPrinterProfile().description, "Alpha Luster");
    EXPECT_EQ(page.ApplyButton().text(), "Apply");
    EXPECT_FALSE(page.ApplyButton().isEnabled());
    EXPECT_TRUE(page.LocalIcon().isVisibleTo(&page));
    // Chosen again, the printer's own profile cannot be applied twice; another local one can.
    page.Matte().click();
    EXPECT_TRUE(page.ApplyButton().isEnabled());
    page.Photo().click();
    EXPECT_EQ(page.ChosenRemotePath(), "epson/3880/alpha_luster_day.icc");
    EXPECT_EQ(page.ApplyButton().text(), "Apply");
    EXPECT_FALSE(page.ApplyButton().isEnabled());

    // A freshly parsed index starts from the entry of the printer profile in use.
    const fs::path warm = write_profile(folders_.colour / "alpha_luster_f2.icc", {.description = "Alpha Luster warm"});
    pages.LocalProfiles().SlotInjectDLProfile(QString::fromStdString(warm.string()));
    ASSERT_EQ(catalogue().GetPrinterProfile().description, "Alpha Luster warm");
    // Moves away to the matte entry first, so that IndicesBuilt has to bring back both the ink and
    // the lighting of the profile in use.
    page.Matte().click();
    page.IndicesBuilt();
    EXPECT_TRUE(page.Photo().isChecked());
    EXPECT_EQ(page.Lightings().currentText(), "Mixed (warm)");
    EXPECT_EQ(page.ChosenRemotePath(), "epson/3880/alpha_luster_f2.icc");
    // The local profiles page was handed to the tabs and is not deleted here. The other three
    // pages were put into no window by this test, so they are deleted by hand.
    tabs.reset();
    delete &pages.DefaultProfiles();
    delete &pages.PdfProfiles();
    delete &pages.IntentsPage();
}

TEST_F(ProfileDownload, AddingAFavouriteFetchesItsProfileFirst)
{
    const test::LoopbackServer server = download_server();
    server_settings(server);
    write_zip(folders_.profileIndices / "3880.zip", {{"3880.xml", index_document(kIndex)}});
    // Parsed directly and not through a restore, because a restore would try the index login on a
    // server that takes only the download one.
    catalogue().ParseProfileIndex(62);
    catalogue().WaitForParses();
    chooser().IndicesBuilt();
    QSignalSpy downloaded(&chooser(), &CChooseProfileByName::SignalProfileDownloaded);
    QSignalSpy added(&chooser(), &CChooseProfileByName::SignalFavAdded);
    // One click leads to two steps, the download and then the favourite's dialog. The class given
    // last makes the helper wait for that dialog and not answer another.
    test::with_dialog([&] { chooser().FavouriteButton().click(); },
                      [](QWidget& favourite) { test::click(favourite, "OK"); }, CAddFavProfileDlg::staticMetaObject);
    EXPECT_EQ(downloaded.count(), 1);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(read_file(folders_.colour / "alpha_luster_day.icc"),
              read_file(server_.path() / "epson/3880/alpha_luster_day.icc"));
    // Asserted so that the element below is not read from an empty list.
    ASSERT_EQ(store_.PrintSetup.FavoriteProfiles.size(), 1);
    EXPECT_EQ(store_.PrintSetup.FavoriteProfiles[0].file_name, "alpha_luster_day.icc");
}

TEST_F(ProfileDownload, CancelLeavesNoPartOfTheProfile)
{
    // 2 << 20 is 2097152 bytes, 32 times the speed given below, which leaves time to cancel in the
    // middle.
    server_.write("big/large.icc", std::string(2 << 20, 'p'));
    const test::LoopbackServer server = download_server("gp", "65536");
    server_settings(server);
    CFtpProfileLoader loader("big/large.icc", local("large.icc"));
    EXPECT_EQ(loader.windowTitle(), "Downloading profile");
    run(loader, [](CFtpProfileLoader& shown) {
        // Waits until some of the file has arrived; a cancel before that would leave nothing to
        // clean up and prove little.
        test::process_until([&] { return shown.Progress().value() > 0; });
        test::screenshot(shown, "profile_download");
        test::click(shown, "Cancel");
    });
    EXPECT_FALSE(loader.Succeeded());
    EXPECT_THAT(names_in(folders_.colour), IsEmpty()) << "no part of the file";
}

TEST_F(ProfileDownload, FailuresEndWithoutAFile)
{
    struct Case {
        const char* what;
        std::string password;
        QString remote;
        const char* status;
    };
    // The settings keep the password gp, so the first case fails because its server expects
    // another. The rest log in properly or are turned down because of the path.
    const std::vector<Case> cases = {
        {"bad login", "other", "epson/3880/alpha_luster_day.icc", "denied"},
        {"missing folder", "gp", "none/alpha_luster_day.icc", "change to the given directory"},
        {"missing file", "gp", "epson/3880/none.icc", "does not exist"},
        {"a climb", "gp", "epson/..", "No profile file to download."},
    };
    for (const Case& c : cases) {
        // A new server for each case, with the settings written again after it, as each has its
        // own address.
        const test::LoopbackServer server = download_server(c.password);
        server_settings(server);
        // The local name is the last part of the remote path, so epson/3880/none.icc would be
        // saved as none.icc.
        CFtpProfileLoader loader(c.remote, local(c.remote.section('/', -1).toStdString()));
        QString status;
        run(loader, [&](CFtpProfileLoader& shown) {
            // The button turning to OK marks the end of the attempt. The status is copied before
            // the click, which closes the dialog.
            test::process_until([&] { return shown.Button().text() == "OK"; });
            status = shown.Status();
            test::click(shown, "OK");
        });
        EXPECT_FALSE(loader.Succeeded()) << c.what;
        EXPECT_THAT(status.toStdString(), HasSubstr(c.status)) << c.what;
        EXPECT_THAT(names_in(folders_.colour), IsEmpty()) << c.what;
    }

    // No server there: the box, and the dialog closes itself.
    const test::ReservedPort nowhere;
    test::MessageBoxes boxes;
    // The login is passed in directly, so the settings file, which still names the last server of
    // the loop, is not used.
    CFtpProfileLoader loader("epson/3880/alpha_luster_day.icc", local(), nullptr,
                             {.host = "127.0.0.1:" + nowhere.text(), .user = "get", .password = "gp"});
    // Nothing drives this dialog: a refused connection must close it by itself after the message
    // box, or exec would wait on.
    run(loader);
    EXPECT_THAT(boxes.take(), ElementsAre("FTP: Unable to connect to the FTP server."));
    EXPECT_FALSE(loader.Succeeded());
}

TEST_F(ProfileDownload, APathThatIsNoPlainFileNameSendsNothing)
{
    const fs::path log = dir_ / "traffic.log";
    // The log is the last argument by position, so the unused ones between it and the password are
    // passed empty.
    const test::LoopbackServer server({"ftp", server_.path().string(), "get", "gp", "", "", "", log.string()});
    server_settings(server);
    // An FTP command ends at a line break, so a path holding one would be sent as two commands.
    // The list has breaks in the file and in the folder, a tab, a climb in the middle and at the
    // end, an empty path and one without a file name.
    for (const QString& remote :
         {QString("epson/3880/alpha_luster_day.icc\r\nDELE x.icc"), QString("epson\r\nDELE x.icc/alpha_luster_day.icc"),
          QString("epson/38\t80/alpha_luster_day.icc"), QString("epson/../alpha_luster_day.icc"), QString("epson/.."),
          QString(""), QString("epson/3880/")}) {
        CFtpProfileLoader loader(remote, local("x.icc"));
        QString status;
        run(loader, [&](CFtpProfileLoader& shown) {
            test::process_until([&] { return shown.Button().text() == "OK"; });
            status = shown.Status();
            test::click(shown, "OK");
        });
        EXPECT_FALSE(loader.Succeeded()) << remote.toStdString();
        // All of them give the same text as a path without a file, so the refusal does not depend
        // on what is wrong with the path.
        EXPECT_EQ(status, "No profile file to download.") << remote.toStdString();
        // An empty log means that not even a connection was made: the path is checked before the
        // server is contacted.
        EXPECT_THAT(traffic_in(log), IsEmpty()) << remote.toStdString();
        EXPECT_THAT(names_in(folders_.colour), IsEmpty());
    }
}

} // namespace
} // namespace ov::app
