// The window's dialogs, driven as a user would, against a real server; each is looked at in a screenshot.
#include "platform/files.h"
#include "qt/address_edit.h"
#include "queuedeck/archive/archive_dialog.h"
#include "queuedeck/archive/job_archive.h"
#include "queuedeck/archive/restore_dialog.h"
#include "queuedeck/datalink/datalink_wizard.h"
#include "queuedeck/filter_dialog.h"
#include "queuedeck/job_edit_dialog.h"
#include "queuedeck/queuedeck_window.h"
#include "queuedeck/read_only_item_model.h"
#include "queuedeck/save_cut_job_wizard.h"
#include "queuedeck/saved_jobs_view.h"
#include "queuedeck/tests/real_server.h"
#include "tests/support/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWizard>
#include <fmt/core.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace ov::queuedeck {
namespace {

using test::soon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Dialogs : public test::RealServer {
protected:
    // Tests save their jobs first and then call this, so the window finds them when it starts. It
    // returns once the test printer is the current one. A failed assertion here leaves only this
    // function, not the calling test.
    void open()
    {
        window.emplace(WorkerSettings{.connect_wait = 2s, .reply_wait = 3s, .heartbeat = 100ms});
        window->StartUp();
        window->show();
        ASSERT_TRUE(soon([&] { return window->current_printer() == test::kPrinter; }));
    }
    // Counts the rows that the view's model shows, so jobs hidden by the filter are left out.
    int saved_rows() { return window->saved_view().model()->rowCount(); }

    ov::test::MessageBoxes boxes;
    // Optional because a window is built only in open(), after the test has prepared the queue. As
    // the last member it is destroyed first, while the message box watcher still exists.
    std::optional<CQueuedeckWindow> window;
};

TEST_F(Dialogs, TheFilterNarrowsTheSavedJobsUntilItIsClosed)
{
    save("harbour at dawn");
    save("Harbour at dusk");
    save("lighthouse");
    open();
    ASSERT_TRUE(soon([&] { return saved_rows() == 3; }));
    QCheckBox& use = ov::test::visible<QCheckBox>(*window);
    use.click();
    // The dialog is looked up after the click on the check box, which is what shows it.
    auto& filter = *window->findChild<CFilterDlg*>();
    ASSERT_TRUE(filter.isVisible());
    // The two boxes are told apart by their position: the first holds the pattern syntax, the
    // second the column.
    ov::test::visible<QComboBox>(filter, 0).setCurrentIndex(static_cast<int>(PatternSyntax::Wildcard));
    ov::test::visible<QComboBox>(filter, 1).setCurrentIndex(CReadOnlyItemModel::NameColumn);
    ov::test::type_into(ov::test::visible<QLineEdit>(filter), "harbour*");
    // The filter starts out case sensitive, so "harbour*" matches "harbour at dawn" only. The
    // click below turns that off and "Harbour at dusk" joins it, while "lighthouse" stays hidden.
    EXPECT_EQ(saved_rows(), 1);
    ov::test::click(filter, "Case sensitive filter");
    EXPECT_EQ(saved_rows(), 2);
    ov::test::screenshot(filter, "filter");
    ov::test::screenshot(*window, "queuedeck-filtered");
    // Closing the filter must also clear the check box in the window, or the box would claim a
    // filter while all three jobs are shown.
    filter.close();
    EXPECT_FALSE(use.isChecked());
    EXPECT_EQ(saved_rows(), 3);
}

TEST_F(Dialogs, TheEditorReplacesTheDescriptionAndStaysOpenWhenItCannot)
{
    const int job = save("harbour", "IMAGES:0\r\nJOBNAME:harbour\r\n");
    open();
    ASSERT_TRUE(soon([&] { return saved_rows() == 1; }));
    const fs::path description = queue.description(JobPlace::Saved, job);
    // The first function opens the dialog and the second drives it while it is open. Emitting the
    // signal stands in for a double click on the row.
    ov::test::with_dialog([&] { emit window->saved_view().SignalToEdit(job); },
                          [&](QWidget& editor) {
                              auto& text = ov::test::visible<QTextEdit>(editor);
                              // The file has CRLF line ends but the text field shows plain
                              // newlines, so the editor has to convert in both directions.
                              EXPECT_EQ(text.toPlainText(), "IMAGES:0\nJOBNAME:harbour\n");
                              text.setPlainText("IMAGES:0\nJOBNAME:quay\n");
                              ov::test::screenshot(editor, "job editor");
                              ov::test::click(editor, "OK");
                              EXPECT_FALSE(editor.isVisible());
                          });
    // The line ends stay those of the description.
    EXPECT_EQ(read_file(description), "IMAGES:0\r\nJOBNAME:quay\r\n");

    ov::test::with_dialog([&] { emit window->saved_view().SignalToEdit(job); },
                          [&](QWidget& editor) {
                              // With the folder of saved jobs renamed, the description's path no
                              // longer exists and writing must fail. The folder is moved back
                              // before the dialog is left.
                              fs::rename(queue.jobs(JobPlace::Saved), root / "moved away");
                              ov::test::click(editor, "OK");
                              EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("Cannot write file")));
                              EXPECT_TRUE(editor.isVisible()) << "the edits would be lost";
                              fs::rename(root / "moved away", queue.jobs(JobPlace::Saved));
                          });
}

TEST_F(Dialogs, ArchivingRefusesAnEmptyFolderAndRestoringAddsASavedJob)
{
    const int job = save("harbour");
    open();
    ASSERT_TRUE(soon([&] { return saved_rows() == 1; }));
    const ov::test::TempDir archive;
    ov::test::with_dialog([&] { emit window->saved_view().SignalToArchive({job}); },
                          [&](QWidget& dialog) {
                              // The field is emptied first, to bring up the refusal. The dialog
                              // must stay open so that the same run can go on with a proper
                              // folder.
                              ov::test::type_into(ov::test::visible<QLineEdit>(dialog), "");
                              ov::test::click(dialog, "OK");
                              EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("Please choose the folder")));
                              EXPECT_TRUE(dialog.isVisible());
                              ov::test::type_into(ov::test::visible<QLineEdit>(dialog), archive.path().c_str());
                              ov::test::screenshot(dialog, "archive");
                              ov::test::click(dialog, "OK");
                          });
    const fs::path folder = job_archive_folder(archive.path(), job, test::kPrinter);
    ASSERT_TRUE(fs::exists(folder / fmt::format("d-{}", job)));
    // The folder is remembered in the window's settings after a successful archive.
    EXPECT_EQ(window->settings().archive_folder, archive.path().c_str());

    const ov::test::TempDir pictures;
    // The restore dialog is built directly, with the archive folder set in code, so the test needs
    // no folder chooser.
    CUnArchiveJobDlg restore(test::kPrinter, &*window);
    ASSERT_TRUE(restore.SetArchiveFolder(folder.c_str()));
    ov::test::with_dialog([&] { restore.exec(); },
                          [&](QWidget& dialog) {
                              ov::test::type_into(ov::test::visible<QLineEdit>(dialog), pictures.path().c_str());
                              ov::test::screenshot(dialog, "restore");
                              ov::test::click(dialog, "OK");
                          });
    // The dialog was run apart from the window's own command, so the test itself reports that the
    // saved jobs changed. The list then shows two rows, the original job and the restored one.
    window->worker().QueueOperation(op::NotifyChange{spool::kSavedJobsChanged});
    EXPECT_TRUE(soon([&] { return saved_rows() == 2; }));
    // Makes sure that no message box is left over, such as an error from the restore.
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Dialogs, TheCutJobVolumeAndTheDataLinkWizardAsk)
{
    open();
    std::optional<QString> chosen;
    ov::test::with_dialog(
        [&] {
            // The volumes are passed in, so the test does not depend on drives plugged into the
            // machine. Index 1, picked below, must come back as the second path.
            chosen = choose_cut_job_volume(&*window, {"/media/ann/CARD", "/media/ann/STICK"});
        },
        [&](QWidget& wizard) {
            ov::test::visible<QComboBox>(wizard).setCurrentIndex(1);
            ov::test::screenshot(wizard, "save cut job");
            static_cast<QWizard&>(wizard).accept();
        });
    EXPECT_EQ(chosen, "/media/ann/STICK");

    ov::test::with_dialog(
        [&] {
            const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
            // The button is found by its tool tip. The search yields end() if no tip mentions a
            // barcode, so this is checked before the click.
            const auto barcode = std::find_if(buttons.begin(), buttons.end(),
                                              [](QPushButton* b) { return b->toolTip().contains("barcode"); });
            ASSERT_NE(barcode, buttons.end());
            (*barcode)->click();
        },
        [&](QWidget& wizard) {
            ov::test::screenshot(wizard, "datalink connection");
            ov::test::click(wizard, "Ethernet");
            // Next is pressed with Ethernet chosen and no address entered yet. The message must
            // appear and the page must stay, because the address is filled in on it afterwards.
            static_cast<QWizard&>(wizard).button(QWizard::NextButton)->click();
            EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("Please provide proper IP-address")));
            ov::test::visible<qt::CAddressEdit>(wizard).set_address("127.0.0.9");
            static_cast<QWizard&>(wizard).button(QWizard::NextButton)->click();
            // The page changes only after a valid address, and the test waits for it by its page
            // number.
            ASSERT_TRUE(soon([&] { return static_cast<QWizard&>(wizard).currentId() == CDataLinkWizard::kScanPage; }));
            // Events go on being handled during this wait, so the scan page can update itself
            // before the screenshot.
            QTest::qWait(500);
            ov::test::screenshot(wizard, "datalink scanning");
            // The instructions open on top of the running wizard, hence one driven dialog inside
            // another.
            ov::test::with_dialog([&] { ov::test::click(wizard, "Instructions"); },
                                  [&](QWidget& popup) { ov::test::screenshot(popup, "datalink instructions"); });
            // The wizard is cancelled, yet the settings below must hold the connection: the choice
            // of Ethernet and the address are kept even without finishing.
            static_cast<QWizard&>(wizard).reject();
        });
    EXPECT_FALSE(window->settings().cutter_on_usb);
    EXPECT_EQ(window->settings().cutter_address, "127.0.0.9");
}

} // namespace
} // namespace ov::queuedeck
