/*
 * Runs the archive and restore dialogs through their widgets and checks message boxes, dialog
 * results and the files on disk. The test::with_dialog helper runs exec() while a callback types
 * and clicks; the boxes that come up are fetched from one shared recorder. The restore tests
 * archive job 3 through the archive dialog first, then move to a second, empty data root, so a job
 * found there came from the archive.
 */
#include "formats/queue_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qt/utf8.h"
#include "queuedeck/archive/archive_dialog.h"
#include "queuedeck/archive/restore_dialog.h"
#include "tests/support/qt/widgets.h"
#include "tests/support/support.h"

#include <QLineEdit>
#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

using test::click;
using test::screenshot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kPrinter = "Studio";

/// Two saved jobs of a printer, each with a picture, a profile and a preview.
class SavedJobs {
public:
    SavedJobs(const test::TempDir& pictures)
    {
        ensure_folder(queue.jobs(JobPlace::Saved));
        ensure_folder(queue.previews());
        // The folder comes from data_root() as it stands at this moment, so a temporary root must
        // be in force before this constructor runs.
        ensure_folder(data_root() / "color");
        replace_file(data_root() / "color" / "Paper.icc", "paper profile");
        for (const int job : {3, 5}) {
            // More than one archive slice of 65,535 bytes: 70,000 makes two (65,535 + 4,465), so a
            // restore has to join them.
            const fs::path picture = pictures.write("picture" + std::to_string(job) + ".tif", std::string(70000, 'p'));
            replace_file(queue.description(JobPlace::Saved, job),
                         "JOBNAME:job\nIMAGES:1\nREGION:0\nFILENAME:" + picture.string() +
                             "\nFILETYPE:1\nICCBITMAPRGBPROFILE:Paper.icc\n");
            replace_file(queue.option_file(JobPlace::Saved, job), "J job\nh 1\nu 1\nH host\nU user\n");
            replace_file(queue.preview(job), "preview");
        }
    }

    const QueueFolder queue{kPrinter};
};

// Members are built from top to bottom: root must be in force before saved writes its files into
// it.
class Dialogs : public testing::Test {
protected:
    test::TempDir pictures;
    test::TempDir archive;
    test::TempDataRoot root;
    SavedJobs saved{pictures};
    test::MessageBoxes boxes;
};

// The first OK has no folder to work with, so it must bring a message and leave the dialog open.
// The second archives both jobs into "kept", which the test does not create beforehand.
TEST_F(Dialogs, ArchiveRefusesAnEmptyFolderAndThenArchivesEverySelectedJob)
{
    ArchiveSettings settings{.folder = "", .include_images = true, .include_profiles = false};
    CArchiveJobsDlg dialog(settings, kPrinter, {3, 5});
    bool stayed_open = false;
    test::with_dialog([&] { dialog.exec(); },
                      [&](QWidget& window) {
                          screenshot(window, "archive jobs");
                          click(window, "OK");
                          EXPECT_THAT(boxes.await(), ElementsAre("Queuedeck: Please choose the folder to archive the "
                                                                 "jobs into."));
                          stayed_open = window.isVisible();
                          test::type_into(test::visible<QLineEdit>(window), (archive / "kept").c_str());
                          click(window, "OK");
                      });
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(fs::exists(archive / "kept/Job_3_Studio/picture3.tif_archive"));
    EXPECT_TRUE(fs::exists(archive / "kept/Job_5_Studio/Paper.icc_archive"));
    // The dialog writes back into the caller's settings: the typed folder, and include_profiles,
    // which went in false and comes out true.
    EXPECT_EQ(settings.folder, qt::to_qt(archive / "kept"));
    EXPECT_TRUE(settings.include_profiles);
}

// Job 3 has lost its picture, which stops it with one message. Job 5 has lost only its preview,
// which a job may lack, so it is archived without a word. The failure of job 3 must not end the
// run.
TEST_F(Dialogs, ArchiveReportsAJobThatCannotBeArchivedAndGoesOnWithTheNext)
{
    fs::remove(saved.queue.preview(5));
    fs::remove(pictures / "picture3.tif");
    ArchiveSettings settings{.folder = qt::to_qt(archive.path())};
    CArchiveJobsDlg dialog(settings, kPrinter, {3, 5});
    test::with_dialog([&] { dialog.exec(); }, [&](QWidget& window) { click(window, "OK"); });
    EXPECT_THAT(boxes.take(), ElementsAre("Queuedeck: Couldn't archive job.\nFile " +
                                          (pictures / "picture3.tif").string() + " is missing."));
    EXPECT_FALSE(fs::exists(archive / "Job_3_Studio/d-3"));
    EXPECT_TRUE(fs::exists(archive / "Job_5_Studio/d-5"));
}

// Archives job 3 in the first data root, then moves to a second one. The second root and its queue
// are optionals so that they can be made after the archiving; plain members would be built before
// the constructor body, and the archive dialog would then look for job 3 in an empty root.
class RestoreDialog : public Dialogs {
protected:
    RestoreDialog()
    {
        ArchiveSettings settings{.folder = qt::to_qt(archive.path())};
        CArchiveJobsDlg dialog(settings, kPrinter, {3});
        test::with_dialog([&] { dialog.exec(); }, [&](QWidget& window) { click(window, "OK"); });
        to.emplace();
        queue.emplace(kPrinter);
        ensure_folder(queue->path());
        // The next job number is taken from this file; with its initial content the first restored
        // job becomes number 1.
        replace_file(queue->seqfile(), std::string(kInitialSeqfile));
    }
    ~RestoreDialog() override
    {
        queue.reset();
        to.reset();
    }

    const QString job_folder = qt::to_qt(archive / "Job_3_Studio");
    test::TempDir source;
    std::optional<test::TempDataRoot> to;
    std::optional<QueueFolder> queue;
};

// One run of the dialog takes three clicks on OK: no folder, a folder that does not exist, then a
// real one. Only the third restores.
TEST_F(RestoreDialog, AsksForAFolderThatExistsAndRestoresIntoIt)
{
    CUnArchiveJobDlg dialog(kPrinter);
    ASSERT_TRUE(dialog.SetArchiveFolder(job_folder));
    std::vector<std::string> messages;
    test::with_dialog([&] { dialog.exec(); },
                      [&](QWidget& window) {
                          screenshot(window, "restore job");
                          click(window, "OK");
                          messages = boxes.await();
                          test::type_into(test::visible<QLineEdit>(window), (source / "nowhere").c_str());
                          click(window, "OK");
                          for (const std::string& message : boxes.await())
                              messages.push_back(message);
                          test::type_into(test::visible<QLineEdit>(window), source.path().c_str());
                          click(window, "OK");
                      });
    EXPECT_THAT(messages, ElementsAre("Queuedeck: Please choose folder to put source files in.",
                                      "Queuedeck: Please provide proper name for folder to put source files in."));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.restored_job(), 1);
    EXPECT_EQ(read_file(source / "picture3.tif"), std::string(70000, 'p'));
    EXPECT_TRUE(fs::exists(queue->description(JobPlace::Saved, 1)));
}

TEST_F(RestoreDialog, ReportsADamagedArchiveAndStaysOpen)
{
    const fs::path member = archive / "Job_3_Studio/picture3.tif_archive";
    replace_file(member, read_file(member).substr(0, 100));
    CUnArchiveJobDlg dialog(kPrinter);
    ASSERT_TRUE(dialog.SetArchiveFolder(job_folder));
    bool stayed_open = false;
    test::with_dialog([&] { dialog.exec(); },
                      [&](QWidget& window) {
                          test::type_into(test::visible<QLineEdit>(window), source.path().c_str());
                          click(window, "OK");
                          const std::vector<std::string> messages = boxes.await();
                          // ASSERT leaves this callback but not the test; stayed_open then keeps
                          // its false and the check after the dialog fails too.
                          ASSERT_EQ(messages.size(), 1u);
                          EXPECT_THAT(messages[0], HasSubstr("The archive is damaged"));
                          stayed_open = window.isVisible();
                          screenshot(window, "restore job stopped");
                      });
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Holds when the folder was never made or is empty. exists() must come first, because
    // is_empty() throws on a missing path.
    EXPECT_FALSE(fs::exists(queue->jobs(JobPlace::Saved)) && !fs::is_empty(queue->jobs(JobPlace::Saved)));
    EXPECT_TRUE(fs::is_empty(source.path()));
}

// A file of the same name but other content is replaced only after a question. The answer is set
// to yes before the dialog runs, so the archived picture takes its place.
TEST_F(RestoreDialog, AsksBeforeItReplacesAPictureOfTheUser)
{
    replace_file(source / "picture3.tif", "the user's own");
    CUnArchiveJobDlg dialog(kPrinter);
    ASSERT_TRUE(dialog.SetArchiveFolder(job_folder));
    boxes.answer_yes = true;
    test::with_dialog([&] { dialog.exec(); },
                      [&](QWidget& window) {
                          test::type_into(test::visible<QLineEdit>(window), source.path().c_str());
                          click(window, "OK");
                      });
    EXPECT_THAT(boxes.take(), ElementsAre("Queuedeck: " + (source / "picture3.tif").string() +
                                          " exists and differs from the archived file. Replace it?"));
    EXPECT_EQ(read_file(source / "picture3.tif"), std::string(70000, 'p'));
}

// A description without an option file of the same number does not make an archived job, so the
// folder is refused before the dialog is shown.
TEST(RestoreDialogFolder, RefusesAFolderWithoutOneJob)
{
    const test::TempDir folder;
    folder.write("d-3", "");
    CUnArchiveJobDlg dialog(kPrinter);
    EXPECT_FALSE(dialog.SetArchiveFolder(qt::to_qt(folder.path())));
}

} // namespace
} // namespace ov::queuedeck
