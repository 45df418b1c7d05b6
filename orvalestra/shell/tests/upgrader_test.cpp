/*
 * Tests the update feed's parsing and version rules, then drives the upgrader dialog and the
 * support tool's downloader against a loopback web server. Each dialog test writes files and a
 * feed under the server's root, lets the dialog check, presses Apply where an update is offered,
 * and reads the outcome from the message list, the button texts and the signals. Whether a
 * downloaded program ran is judged by a marker file that the program itself would write. A refused
 * or cancelled download must leave neither that marker nor anything in the download folder.
 */
#include "shell/model/appcast.h"
#include "shell/ui/content/download_and_run.h"
#include "shell/ui/content/upgrader_dialog.h"
#include "tests/support/qt/widgets.h"
#include "tools/loopback.h"

#include <QListWidget>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace ov;
using namespace ov::app;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// The messages in the order the list shows them. Tests take last() as the dialog's final word, so
// a message added after the outcome would break them.
QStringList lines_of(const CUpgraderDlg& dialog)
{
    QStringList lines;
    for (int i = 0; i < dialog.Lines()->count(); ++i)
        lines << dialog.Lines()->item(i)->text();
    return lines;
}

// An empty signature is still written to the feed, as an attribute with no text, so it does not
// test a feed that lacks the attribute.
struct FeedItem {
    std::string version;
    std::string url;
    std::string signature;
};

/// An appcast as the release process writes it, with release notes beside it.
void write_feed(const test::TempDir& root, const std::string& base, const std::vector<FeedItem>& items)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" "
                      "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n<channel>\n";
    // The values go into the XML unescaped, so a version, URL or signature must not hold an
    // ampersand, an angle bracket or a double quote. The length stays 10 whatever the file's size;
    // the installers here are longer, so the upgrade must not depend on it.
    for (const FeedItem& item : items)
        xml += "<item><title>Version " + item.version + "</title>\n<sparkle:releaseNotesLink>\n  " + base +
               "/notes.html\n</sparkle:releaseNotesLink>\n<enclosure url=\"" + item.url + "\" sparkle:version=\"" +
               item.version + "\" length=\"10\" sparkle:dsaSignature=\"" + item.signature +
               "\" type=\"application/octet-stream\"/></item>\n";
    xml += "</channel>\n</rss>\n";
    // The dialog is given only the server's address and has to find this path itself. Another call
    // on the same root replaces the feed, which lets one test go through several.
    root.write("aupdates/v12/linux/OrvalestraUpgrader.xml", xml);
    root.write("notes.html", "<h1>Orvalestra 12.1.0</h1><p>Faster previews.</p>");
}

/// An installer that leaves a mark when it runs.
std::string marking_script(const fs::path& marker)
{
    // The single quotes keep a marker path with spaces in one piece; a path holding a single quote
    // would break the script.
    return "#!/bin/sh\necho ran > '" + marker.string() + "'\n";
}

/// The dialog's end state with only Close.
void expect_close_state(const CUpgraderDlg& dialog)
{
    EXPECT_EQ(dialog.CancelButton()->text(), "Close");
    EXPECT_TRUE(dialog.CancelButton()->isEnabled());
    EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
}

// The order of the members matters, as they are built from the top down: the environment needs the
// cache's path, the server the root's, and the source the running server's URL. They are destroyed
// in reverse, so the server goes before the folder it serves.
class Upgrades : public ::testing::Test {
protected:
    test::TempDir cache;
    test::ScopedEnv cache_env{"XDG_CACHE_HOME", cache.path().string()};
    test::TempDir root;
    test::LoopbackServer server{{"http", root.path().string()}};
    fs::path marker = cache / "marker";
    net::SignedSource source{.address = server.url(), .public_key = test::SigningKeys::get().dsa_public};

    // Runs one check to its end and tells whether an update can be applied. The wait also ends
    // when the other button reads Close, so that a check without an offer need not run into the
    // timeout; the last condition then tells the two ends apart. False can also mean that nothing
    // happened in time, so tests expecting it look at the messages too.
    bool offered(CUpgraderDlg& dialog)
    {
        dialog.CheckForUpdates();
        return test::process_until([&] {
                   return (dialog.ApplyButton()->isVisible() && dialog.ApplyButton()->isEnabled()) ||
                          dialog.CancelButton()->text() == "Close";
               }) &&
               dialog.ApplyButton()->isEnabled();
    }
    // A folder that was never made counts the same as one that was emptied.
    bool no_download_left() const
    {
        const fs::path folder = CUpgraderDlg::DownloadFolder().toStdString();
        return !fs::exists(folder) || fs::is_empty(folder);
    }
};

} // namespace

TEST(Appcasts, VersionsCompareAsThreeNumbers)
{
    // The result is 1 when the first version is newer, 0 when it is older or equal, and 255 when
    // either is not three numbers. The parts compare as numbers: 12.10.0 beats 12.9.5 because 10
    // is more than 9, where a comparison as text would say the opposite.
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"12.1.0", "12.0.9", 1},  {"12.0.9", "12.1.0", 0},   {"12.10.0", "12.9.5", 1},
        {"12.9.5", "12.10.0", 0}, {"12.0.22", "12.0.22", 0}, {"12.1", "12.0.22", 255},
        {"12.1.0", "12.1", 255},  {"12.x.0", "1.0.0", 255},  {"", "0.0.0", 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(c.a, c.b), c.result) << c.a << " against " << c.b;

    // The newest stands neither first nor last, and the malformed 12.1 before it must be passed
    // over rather than win or end the search.
    const std::vector<AppcastItem> items{
        {{"version", "12.0.9"}}, {{"version", "12.1"}}, {{"version", "12.1.0"}}, {{"version", "12.0.30"}}};
    EXPECT_EQ(FindNewestItem(items).value("version"), "12.1.0");
    // With no well-formed version at all the result is an empty item, not the best of the
    // malformed ones.
    EXPECT_TRUE(FindNewestItem({{{"version", "13.0"}}}).isEmpty());
}

TEST(Appcasts, FeedItemsAndFileNames)
{
    // The broken tag is closed by the wrong name, so parsing stops in the third item: the two
    // finished items are kept and the error is set as well. The sparkle prefix stands for another
    // namespace here than in write_feed, so the attributes must be found without relying on one
    // URI.
    const Appcast feed = ParseAppcast("<rss xmlns:sparkle=\"s\"><channel><item><title> A </title>"
                                      "<enclosure url=\"http://h/a.run\" sparkle:version=\"1.2.3\"/></item>"
                                      "<item><title>B</title><enclosure url='x'/></item><item><broken></item>");
    ASSERT_EQ(feed.items.size(), 2u);
    EXPECT_EQ(feed.items[0].value("title"), "A");
    EXPECT_EQ(feed.items[0].value("version"), "1.2.3");
    EXPECT_EQ(feed.items[0].value("url"), "http://h/a.run");
    // The enclosure has no signature, yet the key is there, so contains() does not tell whether an
    // item is signed.
    EXPECT_TRUE(feed.items[0].contains("dsaSignature"));
    EXPECT_FALSE(feed.error.isEmpty());

    struct Case {
        const char* url;
        const char* name;
    };
    // The name is the last part of the path, without the query and with a closing slash ignored.
    // Names that are empty, hidden, hold an encoded space or mean the parent folder, plainly or
    // percent-encoded, give way to the fallback.
    const Case cases[] = {
        {"https://h/files/Setup-12.1.0.run", "Setup-12.1.0.run"},
        {"https://h/tools/Support/", "Support"},
        {"https://h/", "Fallback"},
        {"https://h/get.php?file=x", "get.php"},
        {"https://h/a/..", "Fallback"},
        {"https://h/a/%2e%2e", "Fallback"},
        {"https://h/.hidden", "Fallback"},
        {"https://h/with%20space", "Fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadFileName(c.url, "Fallback"), c.name) << c.url;
}

TEST_F(Upgrades, TheNewestSignedInstallerRunsAndTheWindowIsToldToClose)
{
    const fs::path installer = root.write("files/OrvalestraSetup-12.1.0.run", marking_script(marker));
    const std::string base = server.url();
    // Only the middle item leads to a file that exists: 12.0.9 is older than the running 12.0.22
    // and 12.1 is malformed, so a wrong choice would fail at the download.
    write_feed(
        root, base,
        {{"12.0.9", base + "/files/none.run", ""},
         {"12.1.0", base + "/files/OrvalestraSetup-12.1.0.run", test::SigningKeys::get().feed_signature(installer)},
         {"12.1", base + "/files/none.run", ""}});

    CUpgraderDlg dialog(source, "12.0.22");
    QSignalSpy started(&dialog, &CUpgraderDlg::InstallerStarted);
    ASSERT_TRUE(offered(dialog)) << lines_of(dialog).join("\n").toStdString();
    EXPECT_THAT(lines_of(dialog), Contains("Newer version found: 12.1.0"));
    EXPECT_EQ(dialog.ApplyButton()->text(), "Apply Update");
    EXPECT_EQ(dialog.CancelButton()->text(), "Ignore");
    test::screenshot(dialog, "upgrader_offer");

    dialog.ApplyButton()->click();
    ASSERT_TRUE(test::process_until([&] { return started.count() == 1; })) << lines_of(dialog).join("\n").toStdString();
    // The signal tells of the start only; the script writes its marker in a process of its own, a
    // moment later.
    EXPECT_TRUE(test::eventually([&] { return fs::exists(marker); }));
    EXPECT_TRUE(no_download_left());
    test::screenshot(dialog, "upgrader_started");
}

TEST_F(Upgrades, AnInstallerWhoseSignatureFailsIsDeletedAndNeverRuns)
{
    const fs::path signed_copy = root.write("files/signed.run", marking_script(marker));
    const std::string signature = test::SigningKeys::get().feed_signature(signed_copy);
    // The added newline leaves a script that still works, so it would write the marker if it were
    // started.
    root.write("files/changed.run", marking_script(marker) + "\n");
    const std::string base = server.url();

    struct Case {
        const char* what;
        std::string url;
        std::string signature;
        std::string key;
    };
    const Case cases[] = {
        {"a changed byte", base + "/files/changed.run", signature, source.public_key},
        {"no signature", base + "/files/signed.run", "", source.public_key},
        {"no key", base + "/files/signed.run", signature, ""},
        {"another key", base + "/files/signed.run", signature, test::SigningKeys::get().rsa_public},
    };
    for (const Case& c : cases) {
        write_feed(root, base, {{"12.1.0", c.url, c.signature}});
        CUpgraderDlg dialog({.address = base, .public_key = c.key}, "12.0.22");
        QSignalSpy started(&dialog, &CUpgraderDlg::InstallerStarted);
        // The update is offered even with a missing or wrong signature, because the check needs
        // the downloaded file and comes after Apply.
        ASSERT_TRUE(offered(dialog)) << c.what;
        dialog.ApplyButton()->click();
        ASSERT_TRUE(test::process_until([&] { return dialog.CancelButton()->text() == "Close"; })) << c.what;
        EXPECT_THAT(lines_of(dialog).last().toStdString(), HasSubstr("signature could not be verified")) << c.what;
        expect_close_state(dialog);
        EXPECT_EQ(started.count(), 0) << c.what;
        EXPECT_TRUE(no_download_left()) << c.what;
        if (&c == &cases[0])
            test::screenshot(dialog, "upgrader_refused");
    }
    // A script started by mistake would need a moment to write its marker. The four cases share
    // one marker, so a single look at the end covers them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(Upgrades, TheRunningVersionOrAnUnreachableServerEndsWithClose)
{
    const std::string base = server.url();
    // Comparing the malformed 12.1 gives 255, which must not pass for newer just because it is not
    // 0.
    write_feed(root, base, {{"12.0.22", base + "/x.run", ""}, {"12.1", base + "/x.run", ""}});
    CUpgraderDlg latest(source, "12.0.22");
    EXPECT_FALSE(offered(latest));
    EXPECT_EQ(lines_of(latest).last(), "You are already running the latest version!");
    expect_close_state(latest);
    test::screenshot(latest, "upgrader_latest");

    CUpgraderDlg unreachable({.address = "http://127.0.0.1:1", .public_key = source.public_key}, "12.0.22");
    EXPECT_FALSE(offered(unreachable));
    EXPECT_THAT(lines_of(unreachable), Contains("Sorry, there was an error contacting http://127.0.0.1:1."));
    EXPECT_EQ(lines_of(unreachable).last(), "Please try again later.");

    // A feed that sends the installer elsewhere than to a web server is not followed.
    write_feed(root, base, {{"12.1.0", "file:///bin/sh", "AAAA"}});
    // The address is judged at Apply, not when the update is offered. No events are handled
    // between the click and the checks, so the refusal has to come within the click.
    CUpgraderDlg local(source, "12.0.22");
    ASSERT_TRUE(offered(local));
    local.ApplyButton()->click();
    EXPECT_THAT(lines_of(local).last().toStdString(), HasSubstr("not on a web server"));
    expect_close_state(local);
}

TEST_F(Upgrades, CancelStopsTheDownloadAndLeavesNoPart)
{
    // The two mebibytes of # are a comment to the shell and the signature covers them, so this
    // installer would run if it arrived whole. Only the cancel can keep the marker away.
    const fs::path installer = root.write("files/big.run", marking_script(marker) + std::string(2 << 20, '#'));
    const std::string base = server.url();
    write_feed(root, base,
               {{"12.1.0", base + "/slow/files/big.run", test::SigningKeys::get().feed_signature(installer)}});

    CUpgraderDlg dialog(source, "12.0.22");
    QSignalSpy started(&dialog, &CUpgraderDlg::InstallerStarted);
    ASSERT_TRUE(offered(dialog));
    dialog.ApplyButton()->click();
    const QProgressBar& bar = test::visible<QProgressBar>(dialog);
    // Cancelling before any data has come would not show that a part already received is removed.
    ASSERT_TRUE(test::process_until([&] { return bar.value() > 0; }));
    test::screenshot(dialog, "upgrader_downloading");
    dialog.CancelButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(lines_of(dialog).last(), "The download was cancelled.");
    EXPECT_TRUE(no_download_left());
    // Nothing starts later either.
    QTest::qWait(500);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(Upgrades, TheSupportToolRunsOnlyWithItsDetachedSignature)
{
    const fs::path tool = root.write("support/Helper", marking_script(marker));
    test::SigningKeys::get().sign_detached(tool);
    root.write("support/Changed", marking_script(marker) + "\n");
    // Changed gets a genuine signature made for another file, Unsigned has none, and Missing has
    // no file either; all three must end in the same error signal.
    fs::copy_file(root / "support/Helper.sig", root / "support/Changed.sig");
    root.write("support/Unsigned", marking_script(marker));
    const std::string base = server.url();
    const std::string key = test::SigningKeys::get().rsa_public;

    for (const char* refused : {"/support/Changed", "/support/Unsigned", "/support/Missing"}) {
        CDownloadAndRun download({.address = base + refused, .public_key = key}, nullptr);
        QSignalSpy errors(&download, &CDownloadAndRun::downloadError);
        download.StartDownload();
        ASSERT_TRUE(test::process_until([&] { return errors.count() == 1; })) << refused;
        EXPECT_FALSE(download.ProgressDialog()->isVisible());
        EXPECT_TRUE(no_download_left()) << refused;
    }
    EXPECT_FALSE(fs::exists(marker));

    CDownloadAndRun download({.address = base + "/support/Helper", .public_key = key}, nullptr);
    EXPECT_EQ(download.TargetName(), "Helper");
    QSignalSpy done(&download, &CDownloadAndRun::downloadSuccessful);
    download.StartDownload();
    ASSERT_TRUE(test::process_until([&] { return done.count() == 1; }));
    EXPECT_TRUE(test::eventually([&] { return fs::exists(marker); }));
}

TEST_F(Upgrades, CancellingTheSupportToolLeavesNothing)
{
    const fs::path tool = root.write("support/Big", marking_script(marker) + std::string(2 << 20, '#'));
    test::SigningKeys::get().sign_detached(tool);
    CDownloadAndRun download(
        {.address = server.url() + "/slow/support/Big", .public_key = test::SigningKeys::get().rsa_public}, nullptr);
    QSignalSpy errors(&download, &CDownloadAndRun::downloadError);
    QSignalSpy done(&download, &CDownloadAndRun::downloadSuccessful);
    download.StartDownload();
    ASSERT_TRUE(test::process_until([&] { return download.ProgressDialog()->value() > 0; }));
    test::click(*download.ProgressDialog(), "Cancel");
    // The error must be emitted within the click itself. A cancel uses the same signal as a
    // failure, and only its text tells them apart.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Cancelled");
    QTest::qWait(300);
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(no_download_left());
    EXPECT_FALSE(fs::exists(marker));
}
