/*
 * Tests the fetching of sample content against an FTP server on the loopback interface that serves
 * a folder made for each test. The download dialog fetches archives and hands them to a thread
 * pool, so the tests wait for the pool before they look at the data folder. The fixture holds both
 * folders and the pool; message boxes are collected and compared as text. Further tests cover the
 * rule for file names, the question asked for an empty folder, and the wizard.
 */
#include "../../canvas/tests/hosts/test_hosts.h"
#include "import/model/browser/browser_kinds.h"
#include "import/ui/folders_browser.h"
#include "platform/paths.h"
#include "shell/model/content_kinds.h"
#include "shell/records/app_preferences.h"
#include "shell/ui/content/payload_download_dialog.h"
#include "shell/ui/content/payload_wizard.h"
#include "tests/support/qt/widgets.h"
#include "tools/loopback.h"

#include <QGroupBox>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QWizard>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace ov;
using namespace ov::app;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

/// Every file and link below `folder`, relative to it.
std::vector<std::string> tree_of(const fs::path& folder)
{
    std::vector<std::string> names;
    // A folder that was never made counts as empty; the iterator would throw on it.
    if (!fs::exists(folder))
        return names;
    // is_directory follows links, so a link to a folder needs the second condition to be listed.
    // Any link that slipped out of an archive thus shows up in the comparison.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory() || entry.is_symlink())
            names.push_back(fs::relative(entry.path(), folder).string());
    return names;
}

/// Archives as Python's zipfile writes them, with the entries that must stay out: a climb, an absolute name, a link.
void write_archives(const fs::path& folder)
{
    // Python writes the entries because its zipfile takes names and modes as given, including
    // those an unpacker must refuse. Inner.zip lies one folder down, where the download is not
    // meant to look.
    const char* script = R"(
import os, stat, sys, zipfile
folder = sys.argv[1]
with zipfile.ZipFile(os.path.join(folder, "Frames.zip"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Frame 1.psd", b"frame one")
    z.writestr("sub/", b"")
    z.writestr("sub/Frame 2.psd", b"frame two")
    z.writestr("Empty.psd", b"")
    z.writestr("../x.psd", b"escaped")
    z.writestr("/abs.psd", b"absolute")
    link = zipfile.ZipInfo("link.psd")
    link.create_system = 3
    link.external_attr = (stat.S_IFLNK | 0o777) << 16
    z.writestr(link, "/etc/passwd")
with zipfile.ZipFile(os.path.join(folder, "Folder", "Inner.zip"), "w") as z:
    z.writestr("Inner.psd", b"inner")
)";
    // Made before the script runs, which opens Inner.zip in it and would fail without it.
    fs::create_directories(folder / "Folder");
    test::run_tool({test::kPython.string(), "-c", script, folder.string()});
}

/// Runs the dialog to its end while `drive` acts on it.
void run_dialog(CPayloadDownloadDlg& dialog, QThreadPool& unpacking,
                const std::function<void(CPayloadDownloadDlg&)>& drive = {})
{
    // A timer of 0 fires once the dialog's own loop runs, so the function acts on an open dialog.
    // Capturing by reference holds because exec does not return before the dialog is done.
    if (drive)
        QTimer::singleShot(0, &dialog, [&] { drive(dialog); });
    dialog.exec();
    // The unpacking that outlives a cancelled dialog has its archive to itself; wait for it before looking.
    unpacking.waitForDone();
}

// Members are destroyed in reverse order: the pool, which waits for its threads, goes before the
// folders they may still write to. For the same reason of order, server_root must stand before
// borders, which is built from it.
class Content : public ::testing::Test {
protected:
    test::TempDataRoot data;
    test::TempDir server_root;
    fs::path borders = server_root / "OrvalestraPayload/borders";
    QThreadPool unpacking;

    Content()
    {
        fs::create_directories(borders);
        write_archives(borders);
        server_root.write("OrvalestraPayload/borders/Empty.zip", "");
        server_root.write("OrvalestraPayload/borders/Broken.zip", "no archive");
        // The target is relative, so the link leads to the archive beside it on the server.
        fs::create_symlink("Frames.zip", borders / "Link.zip");
        // A file of 1,048,576 bytes, large enough to be caught part way by the cancel test. It
        // holds no archive, which the wizard's test relies on.
        server_root.write("OrvalestraPayload/Cutting Images/Cut.zip", std::string(1 << 20, 'c'));
    }
};

} // namespace

TEST(ContentNames, OnlyAPlainFileNameMayBecomeALocalFileOrAServerCommand)
{
    // A leading dot, a space, an accented letter or two dots inside a name are no reason to refuse
    // it.
    for (const char* plain : {"Frames.zip", "Cut 1.zip", "ÉPREUVE.icc", ".hidden", "a..b"})
        EXPECT_TRUE(IsPlainContentName(QString::fromUtf8(plain))) << plain;
    // Separators of both kinds could lead to another folder. Control characters are refused
    // because a line break ends an FTP command: the name with DELE in it would send a second one.
    for (const QString& odd : {QString(), QString("."), QString(".."), QString("a/b"), QString("a\\b"),
                               QString("x.icc\r\nDELE y.icc"), QString("x\n"), QString("tab\tname"), QString("bell\a"),
                               QString(QChar(0)) + "x", QString("del\x7f"), QString(QChar(0x85))})
        EXPECT_FALSE(IsPlainContentName(odd)) << odd.toStdString();
}

TEST_F(Content, ArchivesUnpackIntoTheFolderAndNothingLeadsOutOfIt)
{
    const test::LoopbackServer server({"ftp", server_root.path().string(), "sample", "s3cret"});
    test::MessageBoxes boxes;
    CPayloadDownloadDlg dialog(kContentBorders, {.host = server.address(), .user = "sample", .password = "s3cret"},
                               unpacking);
    EXPECT_EQ(dialog.windowTitle(), "Downloading borders");
    run_dialog(dialog, unpacking, [](CPayloadDownloadDlg& shown) { test::screenshot(shown, "content_download"); });
    // One archive that does not unpack still leaves the dialog accepted; the message box tells of
    // it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The folder listing's subfolder and link are not fetched; of the archives only regular files inside land.
    EXPECT_THAT(tree_of(data / "borders"), UnorderedElementsAre("Frame 1.psd", "sub/Frame 2.psd", "Empty.psd"));
    // Where the entry that climbs one folder up from borders would have ended.
    EXPECT_FALSE(fs::exists(data / "x.psd"));
    EXPECT_FALSE(fs::exists("/abs.psd"));
    // The archive that would not unpack is named.
    const std::vector<std::string> shown = boxes.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr("Broken.zip"));
    EXPECT_THAT(shown[0], Not(HasSubstr("Frames.zip")));
    EXPECT_TRUE(HasContent(kContentBorders));

    // The borders browser shows what came.
    SAppPreferences preferences;
    app::testing::TestShellHost shell;
    CMyFoldersBrowser browser(kBorderBrowser, preferences, &shell, ThumbnailCaches{});
    browser.resize(500, 400);
    const auto names = [&] {
        QStringList shown;
        const QAbstractItemModel& model = *browser.view().model();
        for (int row = 0; row < model.rowCount(browser.view().rootIndex()); ++row)
            shown << model.index(row, 0, browser.view().rootIndex()).data().toString();
        shown.sort();
        return shown;
    };
    // The browser's model fills while events are handled, so the names are polled. Only the root's
    // own rows are read: sub counts as one, and the frame inside it does not appear.
    EXPECT_TRUE(test::process_until([&] { return names().size() >= 3; }));
    EXPECT_THAT(names(), ElementsAre("Empty.psd", "Frame 1.psd", "sub"));
}

TEST_F(Content, ABadPasswordShowsTheServersErrorUntilCancel)
{
    const test::LoopbackServer server({"ftp", server_root.path().string(), "sample", "s3cret"});
    CPayloadDownloadDlg dialog(kContentBorders, {.host = server.address(), .user = "sample", .password = "wrong"},
                               unpacking);
    QString status;
    run_dialog(dialog, unpacking, [&](CPayloadDownloadDlg& shown) {
        // The error arrives through the event loop. It is copied before Cancel is clicked, as the
        // status may change afterwards.
        test::process_until([&] { return shown.Status().contains("denied", Qt::CaseInsensitive); });
        status = shown.Status();
        test::screenshot(shown, "content_login_refused");
        test::click(shown, "Cancel");
    });
    EXPECT_THAT(status.toStdString(), HasSubstr("denied"));
    // Cancel too ends the dialog as accepted, so the result does not tell a cancelled download
    // from a finished one.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(tree_of(data / "borders"), IsEmpty());
}

TEST_F(Content, CancelLeavesNoPartOfATransfer)
{
    const test::LoopbackServer server({"ftp", server_root.path().string(), "sample", "s3cret", "65536"});
    CPayloadDownloadDlg dialog(kContentCuttingImages,
                               {.host = server.address(), .user = "sample", .password = "s3cret"}, unpacking);
    run_dialog(dialog, unpacking, [](CPayloadDownloadDlg& shown) {
        const QProgressBar& file = test::visible<QProgressBar>(shown, 1);
        // Cancelling before the bar moves would prove nothing: some of the file must have arrived
        // for a partial one to be left over.
        test::process_until([&] { return file.value() > 0; });
        test::click(shown, "Cancel");
    });
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(tree_of(data / "Cutting Images"), IsEmpty());
}

TEST_F(Content, SampleContentIsOfferedOnlyForAnEmptyFolder)
{
    test::MessageBoxes boxes;
    SAppPreferences preferences;
    // The cutting images' folder is empty here, and the offer is accepted with no dialog for the
    // test to answer.
    EXPECT_TRUE(OfferSampleContent(kContentCuttingImages, nullptr, preferences));

    // A shapes folder with only contour files holds shapes: no question.
    test::TempDir elsewhere;
    data.write("shapes/Star.ovcontour", "x");
    EXPECT_FALSE(OfferSampleContent(kContentShapes, nullptr, preferences));
    // A link to a picture elsewhere does not count.
    elsewhere.write("Frame.psd", "x");
    fs::create_directories(data / "borders");
    // The link's target exists and has a picture's name, so it is being a link that keeps it from
    // counting.
    fs::create_symlink(elsewhere / "Frame.psd", data / "borders/Frame.psd");
    EXPECT_FALSE(HasContent(kContentBorders));

    // An empty folder asks, through the warning that can be told not to come again.
    bool answered = false;
    test::with_dialog([&] { answered = OfferSampleContent(kContentBorders, nullptr, preferences); },
                      [](QWidget& question) {
                          test::screenshot(question, "content_offer");
                          test::click(question, "OK");
                      });
    EXPECT_TRUE(answered);
    // Once silenced, the question counts as rejected, as the row for this preference in the
    // warning table says.
    preferences.DoNotShowNoBordersContents = true;
    EXPECT_FALSE(OfferSampleContent(kContentBorders, nullptr, preferences));
}

TEST_F(Content, TheWizardFetchesCuttingImagesOnlyWhenTicked)
{
    const test::LoopbackServer server({"ftp", server_root.path().string(), "sample", "s3cret"});
    const net::ContentServer content{.host = server.address(), .user = "sample", .password = "s3cret"};
    test::MessageBoxes boxes;
    const auto run_wizard = [&](bool ticked) {
        test::with_dialog([&] { RunPayloadWizard(nullptr, content, unpacking); },
                          [&](QWidget& wizard) {
                              test::screenshot(wizard, "content_wizard");
                              for (const QPushButton* shown : wizard.findChildren<QPushButton*>()) {
                                  if (shown->isVisible()) {
                                      EXPECT_FALSE(shown->text().isEmpty()) << "a blank button";
                                  }
                              }
                              wizard.findChild<QGroupBox*>("CuttingImages")->setChecked(ticked);
                              // with_dialog is given QWizard's meta-object to pick the window by,
                              // which is what the cast relies on.
                              static_cast<QWizard&>(wizard).accept();
                          },
                          QWizard::staticMetaObject);
        unpacking.waitForDone();
    };
    run_wizard(false);
    // Had the unticked content been fetched, Cut.zip would have raised a warning here.
    EXPECT_TRUE(boxes.take().empty());

    // Ticked, the cutting images' folder is fetched; its one file is no archive, and the warning names it.
    run_wizard(true);
    // Awaited rather than taken, so a warning that comes a little after the wizard has closed is
    // still caught.
    const std::vector<std::string> shown = boxes.await();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr("Cut.zip"));
    EXPECT_THAT(tree_of(data / "Cutting Images"), IsEmpty());

    // Without a server nothing is asked.
    RunPayloadWizard(nullptr, {}, unpacking);
}
