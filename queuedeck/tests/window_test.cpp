// The window against the real listener, server and scheduler: what the user sees and what the queue holds agree.
#include "formats/option_file.h"
#include "formats/spool_folder.h"
#include "formats/spool_hosts.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "queuedeck/active_jobs_view.h"
#include "queuedeck/drop_button.h"
#include "queuedeck/job_edit_dialog.h"
#include "queuedeck/preview_frame.h"
#include "queuedeck/queuedeck_window.h"
#include "queuedeck/read_only_item_model.h"
#include "queuedeck/saved_jobs_view.h"
#include "queuedeck/single_instance.h"
#include "queuedeck/tests/real_server.h"
#include "tests/support/qt/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <fmt/core.h>
#include <fstream>
#include <iostream>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace ov::queuedeck {
namespace {

using test::kPrinter;
using test::soon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Short waits keep the tests of dead and silent hosts quick. Several tests rely on these values:
// pauses of 300 or 500 ms span several heartbeats, and the closing test needs its limit to stay
// below both waits.
const WorkerSettings kQuick{.connect_wait = 2s, .reply_wait = 3s, .heartbeat = 100ms};

// Keeps the order of the rows, so comparing the result checks the order of the jobs as well as
// which ones are there.
std::vector<int> jobs_in(const CReadOnlyItemModel& model)
{
    std::vector<int> jobs;
    for (const JobRow& row : model.rows())
        jobs.push_back(row.job);
    return jobs;
}

// The text must match exactly, and the first match wins. Without one the result is null, so a
// changed menu text shows up as a failed assertion or as a crash where the caller uses the result
// directly.
QAction* action_named(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Members go in reverse order and before those of the base class. The window is therefore
// destroyed first, while the message box catcher, the server and the data root still exist.
class Window : public test::RealServer {
protected:
    // Jobs, hosts and settings that the window should find at start must be in place before this
    // call. A failed ASSERT here leaves only this function, not the test that called it.
    void open(const QString& printer = kPrinter)
    {
        window.emplace(kQuick);
        window->StartUp();
        window->show();
        ASSERT_TRUE(soon([&] { return window->current_printer() == printer; }));
    }
    std::vector<int> shown(JobListKind list) { return jobs_in(window->model(list)); }
    // Waits until the list equals these jobs in this order. An extra, missing or misplaced job
    // keeps it waiting until the limit of soon() makes it false.
    bool shows(JobListKind list, const std::vector<int>& jobs)
    {
        return soon([&] { return shown(list) == jobs; });
    }

    ov::test::MessageBoxes boxes;
    std::optional<CQueuedeckWindow> window;
};

TEST_F(Window, AJobAppearsWithinAHeartbeatWithItsPreviewAndTheSelectionSurvives)
{
    const int first = submit("harbour");
    const int second = submit("lighthouse", Qt::darkRed);
    save("poster");
    save("label sheet_Kerfane");
    replace_file(spool_log_path(), "Sched: started r-1 on Studio\nEpson3880: Error: couldn't open port 127.0.0.1/9\n"
                                   "Sched: finished r-1\nSched: queue Studio paused\n");
    open();
    // "paused" stands in the last line written to the log above, so finding it means the whole
    // text has arrived.
    ASSERT_TRUE(soon([&] { return window->findChild<QTextEdit*>()->toPlainText().contains("paused"); }));
    ASSERT_TRUE(shows(JobListKind::Active, {first, second}));

    window->active_view().select_jobs({second});
    window->ShowPreview(second);
    ASSERT_TRUE(soon([&] { return !window->preview_frame().image().isNull(); }));
    // The test previews are filled with one colour, so any pixel inside the image tells whose
    // preview it is.
    EXPECT_EQ(window->preview_frame().image().pixelColor(5, 5), QColor(Qt::darkRed));

    const int third = submit("quay");
    ASSERT_TRUE(shows(JobListKind::Active, {first, second, third}));
    // The third job has made the list refresh by now. A refresh that rebuilt the rows without
    // restoring the selection would leave this empty.
    EXPECT_THAT(window->active_view().selected_jobs(), ElementsAre(second));
    EXPECT_TRUE(window->windowTitle().startsWith("Studio @ localhost"));
    QApplication::setActiveWindow(&*window);
    window->ShowPreview(second);
    EXPECT_TRUE(soon([&] { return !window->preview_frame().image().isNull(); }));
    ov::test::screenshot(*window, "queuedeck");
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, TheStatusLineAndProgressFollowThePrintingJob)
{
    const int a = submit("A");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a}));
    // The status counts as printing only while a scheduler holds its lock.
    const std::optional<NamedLock> scheduler = NamedLock::acquire(sched_lock_name(kPrinter), Duration::zero());
    ASSERT_TRUE(scheduler);
    {
        // The queue lock is held from reading the record to writing it back, so that no other
        // change is lost in between. The block ends it before the window is told to look.
        const std::optional<NamedLock> lock = acquire_que_lock(kPrinter);
        ASSERT_TRUE(lock);
        PrinterStatusRecord status = get_que_status(queue);
        status.enabled = true;
        status.state = PrinterStatusRecord::kPrinting;
        status.job_number = a;
        status.percent = 40;
        put_que_status(queue, status);
    }
    // The record was written straight into the queue folder, not through the server, so the change
    // has to be announced.
    window->worker().QueueOperation(op::NotifyChange{spool::kStatusChanged});
    QProgressBar& progress = *window->findChild<QProgressBar*>();
    EXPECT_TRUE(soon([&] { return progress.value() == 40; }));
    QAction* pause = action_named(*window, "Pause Printing Queue");
    EXPECT_FALSE(pause->isChecked());
    // The label has no name to find it by, so it is enough that one of the window's labels has
    // exactly this text, for example "Status: Queue is ready: Printing r-1; 40 %".
    bool shown = false;
    for (QLabel* label : window->findChildren<QLabel*>())
        shown |= label->text() == QString("Status: Queue is ready: Printing r-%1; 40 %").arg(a);
    EXPECT_TRUE(shown);
}

TEST_F(Window, ARefreshKeepsThePreviewOfTheJobChosenLast)
{
    const int a = submit("A", Qt::darkCyan);
    const int saved = save("S");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a}));
    CActiveJobsListView& active = window->active_view();
    // Makes the active job the current row and then asks for the saved job's preview. Row and
    // preview now differ on purpose: a refresh that took the preview from the current row would
    // turn it cyan.
    active.selectionModel()->setCurrentIndex(active.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    window->ShowPreview(saved);
    // While no image has arrived, pixelColor gives an invalid colour. That doesn't equal magenta,
    // so the wait simply goes on.
    ASSERT_TRUE(soon([&] { return window->preview_frame().image().pixelColor(1, 1) == QColor(Qt::darkMagenta); }));
    const int b = submit("B");
    ASSERT_TRUE(shows(JobListKind::Active, {a, b}));
    // Nothing is expected to change, so there is no condition to wait for. Three heartbeats give a
    // wrong preview time to appear.
    QTest::qWait(300);
    EXPECT_EQ(window->preview_frame().image().pixelColor(1, 1), QColor(Qt::darkMagenta));
    EXPECT_EQ(active.job_of(active.currentIndex()), a);
}

TEST_F(Window, DraggingSeveralRowsLeavesTheQueueInTheDroppedOrder)
{
    std::vector<int> jobs;
    for (const char* name : {"A", "B", "C", "D", "E"})
        jobs.push_back(submit(name));
    open();
    ASSERT_TRUE(shows(JobListKind::Active, jobs));

    // A and B dropped below D, then E and C (not adjacent) to the top.
    window->active_view().drop_jobs({jobs[0], jobs[1]}, 4);
    // The drop row counts the rows as they stood before the drag. In A B C D E, row 4 is the gap
    // between D and E, which gives C D A B E.
    const std::vector<int> lower{jobs[2], jobs[3], jobs[0], jobs[1], jobs[4]};
    ASSERT_TRUE(shows(JobListKind::Active, lower));
    // The list could show the right order while the server holds another, so the queue is also
    // read from its folder.
    EXPECT_EQ(que(), lower);
    window->active_view().drop_jobs({jobs[2], jobs[4]}, 0);
    // The queue is now C D A B E. C and E go to row 0 in the order they were passed, followed by
    // the others as they were: C E D A B.
    const std::vector<int> upper{jobs[2], jobs[4], jobs[3], jobs[0], jobs[1]};
    ASSERT_TRUE(shows(JobListKind::Active, upper));
    EXPECT_EQ(que(), upper);
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, JobActionsLeaveTheQueueAsShown)
{
    const int a = submit("A");
    const int b = submit("B");
    const int c = submit("C");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a, b, c}));

    // Out of the queue into the saved jobs, and back at the end.
    window->worker().QueueOperation(op::RemoveToSaved{{a}});
    ASSERT_TRUE(shows(JobListKind::Active, {b, c}));
    ASSERT_TRUE(shows(JobListKind::Saved, {a}));
    // With b and c left in the queue, position 2 is behind both, so the expected order is b, c, a.
    window->worker().QueueOperation(op::Resubmit{{a}, 2});
    ASSERT_TRUE(shows(JobListKind::Active, {b, c, a}));
    EXPECT_EQ(que(), (std::vector<int>{b, c, a}));

    // Only the job in work can be killed; a waiting one stays where it is.
    window->worker().QueueOperation(op::KillJobs{{b}});
    window->worker().QueueOperation(op::RemoveToSaved{{b, c}});
    // Two things are checked at once: b was still there to be saved, so the kill did nothing to
    // it, and a is gone from the saved jobs since it was queued again.
    ASSERT_TRUE(shows(JobListKind::Saved, {b, c}));
    window->worker().QueueOperation(op::DeleteSaved{{b}});
    ASSERT_TRUE(shows(JobListKind::Saved, {c}));
    // Leaving the list isn't enough: the job's option file must be gone from the folder too.
    EXPECT_FALSE(std::filesystem::exists(queue.option_file(JobPlace::Saved, b)));

    // With nothing left to print, the pause action reflects the queue's state and changes it.
    window->worker().QueueOperation(op::RemoveToSaved{{a}});
    ASSERT_TRUE(shows(JobListKind::Active, {}));
    EXPECT_THAT(que(), IsEmpty());
    QAction* pause = action_named(*window, "Pause Printing Queue");
    ASSERT_TRUE(pause);
    // The fixture paused the queue, so the action must come to show that by itself. It is awaited
    // before the trigger, which flips the state.
    ASSERT_TRUE(soon([&] { return pause->isChecked(); }));
    pause->trigger();
    // Both sides are awaited together: the status on disk shows that the request reached the
    // queue, and the action shows that the change came back to the window.
    ASSERT_TRUE(soon([&] { return get_que_status(queue).enabled && !pause->isChecked(); }));
    pause->trigger();
    ASSERT_TRUE(soon([&] { return !get_que_status(queue).enabled && pause->isChecked(); }));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

/// What a drag of these rows of `from` carries.
std::unique_ptr<QMimeData> drag_of(const QAbstractItemModel& from, const std::vector<int>& rows)
{
    QModelIndexList indexes;
    for (const int row : rows)
        indexes.push_back(from.index(row, 0));
    // The caller owns what mimeData returns. Qt's own version gives null for an empty list of
    // indexes, and the tests dereference the result, so pass at least one row.
    return std::unique_ptr<QMimeData>(from.mimeData(indexes));
}

TEST_F(Window, JobsDroppedOnTheOtherListOrTheTrashGoWhereTheyWereDropped)
{
    const int a = submit("A");
    const int b = submit("B");
    const int saved = save("S");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a, b}));
    ASSERT_TRUE(shows(JobListKind::Saved, {saved}));
    // Both are live models, so a row number means whatever stands there at the time of the drag.
    // The saved rows come from the view's own model, so that the numbers are those the view shows.
    CReadOnlyItemModel& active = window->model(JobListKind::Active);
    QAbstractItemModel& saved_rows = *window->saved_view().model();

    EXPECT_FALSE(window->active_view().drop_data(*drag_of(active, {0}), false, 2))
        << "took active jobs that did not come from the list itself";
    EXPECT_TRUE(window->saved_view().drop_data(*drag_of(active, {0})));
    ASSERT_TRUE(shows(JobListKind::Active, {b}));
    // The job that was moved just now stands before the one saved earlier: the list doesn't go by
    // the time of saving.
    ASSERT_TRUE(shows(JobListKind::Saved, {a, saved}));
    // Saved jobs dropped on the active list go behind its last row.
    EXPECT_TRUE(window->active_view().drop_data(*drag_of(saved_rows, {1}), false, 0));
    ASSERT_TRUE(shows(JobListKind::Active, {b, saved}));
    EXPECT_EQ(que(), (std::vector<int>{b, saved}));

    // Active jobs are refused by the trash; saved ones are deleted.
    CDropButton* bin = nullptr;
    // The window can hold several drop buttons of the same class, so the trash is told apart by
    // its tooltip.
    for (CDropButton* candidate : window->findChildren<CDropButton*>())
        if (candidate->toolTip() == "Delete selected jobs")
            bin = candidate;
    ASSERT_TRUE(bin);
    EXPECT_FALSE(bin->drop_data(*drag_of(active, {0})));
    // The one job left in the saved list is a. Its deletion must not touch the queue, which is
    // read again below.
    EXPECT_TRUE(bin->drop_data(*drag_of(saved_rows, {0})));
    ASSERT_TRUE(shows(JobListKind::Saved, {}));
    EXPECT_EQ(que(), (std::vector<int>{b, saved}));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, ResumingTheQueueHasTheEnginePrintTheJobsAndOneThatFailsStaysQueued)
{
    // A printer on the network that takes whatever it is sent.
    const Fd printer = tcp_listen("127.0.0.1", 0);
    // The sink thread adds to this while the test reads it, hence atomic. It and the listening
    // socket are declared before the thread, whose destructor asks it to stop and joins it, so
    // both outlive it.
    std::atomic<std::size_t> received = 0;
    const std::jthread sink([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            try {
                // The short timeout lets the loop notice a stop request. A wait that runs out ends
                // in the catch below and is simply tried again.
                const Fd connection = tcp_accept(printer.get(), {.timeout = 100ms});
                char buffer[65536];
                for (ssize_t got; (got = ::read(connection.get(), buffer, sizeof buffer)) > 0;)
                    received += static_cast<std::size_t>(got);
            } catch (const std::system_error&) {
                // no connection yet
            }
        }
    });
    // The listening socket was opened on port 0, so the system chose a free one. The printer is
    // installed with the number read back from the socket.
    const Captured installed = run_captured(
        {.program = ov::test::tools_dir() / "install_printer",
         .arguments = {"Press", "epson3880", fmt::format("127.0.0.1/{}", local_endpoint(printer.get()).port)}});
    ASSERT_EQ(installed.exit_code, 0);
    // Paused before any job is queued; otherwise printing could begin before the window is there
    // to show it.
    client().send_sched_cmd("Press", spool::SchedCommand::Disable);
    const ov::test::TempDir pictures;
    QImage picture(72, 72, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    ASSERT_TRUE(picture.save(QString::fromStdString((pictures / "harbour.png").string())));
    const int job = submit("harbour", Qt::darkRed,
                           fmt::format("JOBNAME:harbour\nIMAGES:1\nCOPIES:1\nMEDIA TYPE:1\nINKSET:0\nPAGES:1\n"
                                       "PAGE: 0 0 1 1\nMEDIA SIZE:-2\nCUSTOM SIZE: 1 1\nDPI:360\nINKEDAREA:0\n"
                                       "REGION:0\nFILENAME:{}\nFILETYPE:6\nPOSITION: 0 0 -1 -1\nMONBLKPT:0\n",
                                       (pictures / "harbour.png").string()),
                           "Press");
    // The engine refuses a job without pictures.
    const int empty = submit("nothing", Qt::darkBlue, "IMAGES:0\n", "Press");
    // The data root now has two printers. The remembered name makes the window open on this one,
    // which open() waits for.
    QSettings().setValue("CurrentPrinter", "Press");
    open("Press");
    ASSERT_TRUE(shows(JobListKind::Active, {job, empty}));
    QAction* pause = action_named(*window, "Pause Printing Queue");
    // Triggering flips the state, so the action must first show that the queue is paused. A
    // trigger before that might ask for the wrong change.
    ASSERT_TRUE(soon([&] { return pause->isChecked(); }));
    pause->trigger();
    EXPECT_TRUE(shows(JobListKind::Saved, {job}));
    // Being listed as saved could also mean that the job was merely taken out. Bytes at the sink
    // show that it was sent to the printer.
    EXPECT_GT(received, 0u);

    // The failed job is not shown as printed: it stays first, the queue waits, and the log says why in red.
    EXPECT_TRUE(shows(JobListKind::Active, {empty}));
    EXPECT_THAT(get_que(QueueFolder("Press")), ElementsAre(empty));
    EXPECT_TRUE(soon([&] { return pause->isChecked(); }));
    const auto* log = window->findChild<QTextEdit*>();
    ASSERT_TRUE(soon([&] { return log->toPlainText().contains(QString("Job r-%1 finished with error").arg(empty)); }));
    // find() returns a cursor with the match selected, so the character format read from it is
    // that of the error text.
    QTextCursor error_line = log->document()->find("finished with error");
    EXPECT_EQ(error_line.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_THAT(boxes.take(), IsEmpty());
    ov::test::screenshot(*window, "queuedeck-printed");
}

TEST_F(Window, TheJobInWorkIsCancelledOrForceQuitAndTheNextOneWaits)
{
    const int a = submit("A");
    const int b = submit("B");
    const int c = submit("C");
    // In place of the engine: a job that prints until the server tells it to stop, as the engine does.
    replace_file(queue.interface_script(), fmt::format("#!/bin/sh\nfor job; do :; done\ncase $job in\n"
                                                       "*/d-{0}) exec '{2}' ov_Studio_cancel 60000;;\n"
                                                       "*/d-{1}) exec '{2}' ov_Studio_kill_job 60000;;\nesac\n",
                                                       a, b, (ov::test::tools_dir() / "await_event").string()));
    // The script takes the engine's place as a program, so it needs its execute bits before the
    // queue is resumed.
    std::filesystem::permissions(queue.interface_script(), std::filesystem::perms(0755));
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a, b, c}));
    QAction* pause = action_named(*window, "Pause Printing Queue");
    ASSERT_TRUE(soon([&] { return pause->isChecked(); }));
    pause->trigger();
    // The drag must find the job in work. Before this point it would merely move a waiting job and
    // the cancel path would go untested.
    ASSERT_TRUE(soon([&] { return get_que_status(queue).is_printing(a); }));

    // Dragged from the active jobs to the saved ones, the job in work stops and is saved; the next one prints.
    EXPECT_TRUE(window->saved_view().drop_data(*drag_of(window->model(JobListKind::Active), {0})));
    ASSERT_TRUE(soon([&] { return get_que_status(queue).is_printing(b); }));
    ASSERT_TRUE(shows(JobListKind::Saved, {a}));
    ASSERT_TRUE(shows(JobListKind::Active, {b, c}));

    // Force quit with no row chosen ends the job in work, and the queue then waits for the printer to be reset.
    boxes.answer_yes = true;
    action_named(*window, "Force Quit Current Job")->trigger();
    EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("Force quit job")));
    ASSERT_TRUE(shows(JobListKind::Saved, {a, b}));
    ASSERT_TRUE(shows(JobListKind::Active, {c}));
    EXPECT_TRUE(soon([&] { return pause->isChecked(); }));
    // The third job must not start, and that can't be awaited as a condition. Half a second gives
    // a wrong start time to take it out of the queue.
    QTest::qWait(500);
    EXPECT_EQ(que(), std::vector<int>{c}) << "the next job started on a printer that needs a reset";
    EXPECT_FALSE(get_que_status(queue).enabled);
    EXPECT_THAT(shown(JobListKind::Active), ElementsAre(c));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, CutJobsAreMarkedAndOnlyTheyAreSentToTheCutter)
{
    const int plain = save("poster");
    // Two independent signs mark a cut job: the ending of its name here, or a line in its
    // description below. Each job carries at most one, so neither check can hide behind the other.
    const int by_name = save("label_Kerfane");
    const int by_description = save("sticker", "IMAGES:0\nCUT_PARAMS:1\n");
    open();
    ASSERT_TRUE(shows(JobListKind::Saved, {plain, by_name, by_description}));
    EXPECT_FALSE(window->is_cut_job(plain));
    EXPECT_TRUE(window->is_cut_job(by_name));
    EXPECT_TRUE(window->is_cut_job(by_description));
    // Rows count from 0, so row 2 is the third saved job, the one marked by its description.
    const QModelIndex red = window->model(JobListKind::Saved).index(2, 4);
    EXPECT_EQ(red.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    ov::test::screenshot(*window, "queuedeck-saved");
}

TEST_F(Window, FiveThousandSavedJobsAllShowWithTheirCutMarks)
{
    // No job has been saved through the server in this test, so the folder may not exist yet, and
    // an ofstream doesn't create folders.
    ensure_folder(queue.jobs(JobPlace::Saved));
    constexpr int kJobs = 5000;
    // The files are written straight into the saved folder before the window opens, since
    // submitting and removing 5000 jobs would take far longer. Each job needs both its option file
    // and its description.
    for (int job = 1; job <= kJobs; ++job) {
        // Without the flush to disk of replace_file, which would take most of the test's time.
        std::ofstream(queue.option_file(JobPlace::Saved, job))
            << (format_option_file({.job_name = fmt::format("sheet {}", job),
                                    .host = "studio",
                                    .user = "ann",
                                    .time = 1'700'000'000u + static_cast<unsigned>(job),
                                    .engine_options = {"-N"}}));
        std::ofstream(queue.description(JobPlace::Saved, job))
            << (job % 3 == 0 ? "IMAGES:0\nCUT_PARAMS:1\n" : "IMAGES:0\n");
    }
    QElapsedTimer opening;
    opening.start();
    open();
    // Only the number of rows is awaited. Which jobs are marked is checked once below, when the
    // list is complete.
    ASSERT_TRUE(soon([&] { return window->model(JobListKind::Saved).rowCount() == kJobs; }));
    std::cout << "5000 saved jobs shown after " << opening.elapsed() << " ms\n";
    int marked = 0;
    for (const JobRow& row : window->model(JobListKind::Saved).rows()) {
        EXPECT_EQ(row.cuts, row.job % 3 == 0) << row.job;
        marked += row.cuts;
    }
    // Every third number is a cut job: 3, 6 and so on up to 4998, which makes 1666, the same as
    // 5000 / 3 rounded down.
    EXPECT_EQ(marked, kJobs / 3);
    QElapsedTimer scrolling;
    scrolling.start();
    for (int step = 0; step < 50; ++step) {
        // Qt limits the value to the bar's range, so steps beyond the end stay at the last
        // position and are still painted.
        window->saved_view().verticalScrollBar()->setValue(step * 100);
        window->saved_view().viewport()->repaint();
    }
    std::cout << "50 scroll steps painted in " << scrolling.elapsed() << " ms\n";
}

TEST_F(Window, WithoutAHostsFileItOffersThisComputerAndSaysWhy)
{
    // Capturing must begin before the window starts, as the message is written during opening.
    // Fetching the text also ends the capture.
    testing::internal::CaptureStderr();
    open();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("Couldn't open ov_hosts.: No such file or directory\n"));
    EXPECT_TRUE(action_named(*window, "localhost"));
}

TEST_F(Window, AnotherHostOpensThePrinterLastUsedWhenItHasOneOfThatName)
{
    // This computer's own server under another name, as a remote host would be.
    add_to_ov_hosts("127.0.0.1");
    const Captured installed = run_captured(
        {.program = ov::test::tools_dir() / "install_printer", .arguments = {"Zinc", "epson3880", "127.0.0.1/9"}});
    ASSERT_EQ(installed.exit_code, 0);
    QSettings().setValue("CurrentPrinter", "Zinc");
    open("Zinc");
    action_named(*window, "127.0.0.1")->trigger();
    ASSERT_TRUE(soon([&] { return window->current_host() == "127.0.0.1"; }));
    // The host changes before its printers are known, so the printer is awaited separately.
    EXPECT_TRUE(soon([&] { return window->current_printer() == "Zinc"; }));
    // A switch that passed through another printer on the way might have overwritten the
    // remembered name, so the setting is read as well.
    EXPECT_EQ(QSettings().value("CurrentPrinter").toString(), "Zinc");
}

TEST_F(Window, AnotherHostsJobsAreNotReadFromThisComputersSpool)
{
    // This computer's own server under another name, as a remote host would be.
    add_to_ov_hosts("127.0.0.1");
    const int job = save("sticker", "IMAGES:0\nCUT_PARAMS:1\n");
    open();
    ASSERT_TRUE(shows(JobListKind::Saved, {job}));
    EXPECT_TRUE(window->is_cut_job(job));
    action_named(*window, "127.0.0.1")->trigger();
    // The row count alone would already hold from the old host's list, so the name of the host is
    // part of the condition.
    ASSERT_TRUE(soon([&] { return window->current_host() == "127.0.0.1" && shown(JobListKind::Saved).size() == 1; }));
    EXPECT_FALSE(window->is_cut_job(job)) << "marked from the local description of another host's job";
    // Asks for the editor the way the list does. With another host chosen the request must open
    // nothing, although a local job has that number.
    emit window->saved_view().SignalToEdit(job);
    EXPECT_FALSE(window->findChild<CJobEditDlg*>()) << "opened the local job of the same number";
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, AnotherPrintersJobOfTheSameNumberShowsItsOwnPreview)
{
    const Captured installed = run_captured(
        {.program = ov::test::tools_dir() / "install_printer", .arguments = {"Proof", "epson3880", "127.0.0.1/9"}});
    ASSERT_EQ(installed.exit_code, 0);
    client().send_sched_cmd("Proof", spool::SchedCommand::Disable);
    const int job = submit("harbour", Qt::darkRed);
    // The test makes sense only if both printers gave out the same number, so this is asserted and
    // not assumed. The two colours then tell the jobs apart.
    ASSERT_EQ(submit("harbour proof", Qt::darkBlue, "IMAGES:0\n", "Proof"), job);
    QSettings().setValue("CurrentPrinter", kPrinter);
    open();
    window->ShowPreview(job);
    ASSERT_TRUE(soon([&] {
        return !window->preview_frame().image().isNull() &&
               window->preview_frame().image().pixelColor(1, 1) == QColor(Qt::darkRed);
    }));

    QAction* other = action_named(*window, "Proof");
    ASSERT_TRUE(other);
    other->trigger();
    ASSERT_TRUE(soon([&] { return window->current_printer() == "Proof"; }));
    // Checked without waiting: the old picture must be gone by the time the new printer is
    // current, or it would pass for the job of the same number.
    EXPECT_TRUE(window->preview_frame().image().isNull());
    window->ShowPreview(job);
    EXPECT_TRUE(soon([&] {
        return !window->preview_frame().image().isNull() &&
               window->preview_frame().image().pixelColor(1, 1) == QColor(Qt::darkBlue);
    }));
}

TEST_F(Window, ARefusedSaveCutRequestIsReported)
{
    const int job = save("label_Kerfane");
    open();
    // The path doesn't exist. The operation runs in the worker, so its refusal reaches the message
    // box later and has to be awaited.
    window->worker().QueueOperation(op::SaveCutJob{job, "/no/such/volume"});
    EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("is not a removable volume")));
}

TEST_F(Window, ForceQuitAsksFirstAndCancelKillsNothing)
{
    const int a = submit("A");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a}));
    action_named(*window, "Force Quit Current Job")->trigger();
    // Taken without waiting, so the question must already have been asked when trigger() returned.
    EXPECT_THAT(boxes.take(), ElementsAre(HasSubstr("Force quit job: This will force quit the current print job.")));
    // A kill sent despite the cancelled question would need a moment to reach the queue, hence the
    // pause before reading it.
    QTest::qWait(300);
    EXPECT_EQ(que(), std::vector<int>{a});
}

TEST_F(Window, WithoutTheLocalListenerItSaysHowToStartIt)
{
    listener.reset();
    // open() isn't used here, as it waits for a current printer and without the listener none
    // would come.
    window.emplace(kQuick);
    window->StartUp();
    EXPECT_THAT(boxes.await(), ElementsAre(HasSubstr("listener is not running on this computer")));
}

TEST_F(Window, AKilledServerIsReconnected)
{
    const int a = submit("A");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a}));
    kill_print_servers();
    // Queued through a client of its own, not the window's broken connection. Seeing it in the
    // list proves that the window has connected again.
    const int b = submit("B");
    EXPECT_TRUE(shows(JobListKind::Active, {a, b}));
    // The message of the failed heartbeat is not shown when reconnecting works.
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, ALostListenerIsReportedOnceAndChoosingTheHostAgainReconnects)
{
    const int a = submit("A");
    open();
    ASSERT_TRUE(shows(JobListKind::Active, {a}));
    // The listener goes first. If it were still there when the servers are killed, the window
    // would just reconnect, as in the test above.
    listener.reset();
    kill_print_servers();
    // The second box opens over the first.
    EXPECT_THAT(boxes.await(2),
                testing::UnorderedElementsAre(HasSubstr("listener is not running on this computer"),
                                              HasSubstr("Couldn't reconnect after bad heartbeat.\nAttempt 1")));
    // Five heartbeats long, so a window that kept polling would have opened another box by now.
    QTest::qWait(500);
    EXPECT_THAT(boxes.take(), IsEmpty()) << "went on polling after the reconnection failed";

    listener.emplace(Command{.program = ov::test::product_dir() / "spool/mux/tcpgate"});
    ASSERT_TRUE(soon([&] {
        try {
            return spool::Client::connect_to_server("localhost").is_connected();
        } catch (const spool::ClientError&) {
            return false;
        }
    }));
    // The host is already the current one, so choosing it again must still connect and not be
    // ignored as no change.
    action_named(*window, "localhost")->trigger();
    const int b = submit("B");
    EXPECT_TRUE(shows(JobListKind::Active, {a, b}));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(Window, AnUnreachableOrSilentHostIsReportedAndTheWindowClosesAtOnce)
{
    // Nothing listens on the first; the second accepts and never answers.
    const Fd silent = tcp_listen("127.0.0.4", std::stoi(std::getenv(kTcpmuxPortVariable)));
    add_to_ov_hosts("127.0.0.3");
    add_to_ov_hosts("127.0.0.4");
    open();
    QAction* unreachable = action_named(*window, "127.0.0.3");
    ASSERT_TRUE(unreachable);
    unreachable->trigger();
    std::vector<std::string> shown = boxes.await();
    ASSERT_THAT(shown, ElementsAre(HasSubstr("connect:")));
    // After a failed switch the window must go back to the host and printer it had, not stay on
    // the one that can't be reached.
    EXPECT_TRUE(soon([&] { return action_named(*window, "localhost")->isChecked(); }));
    EXPECT_TRUE(soon([&] { return window->current_printer() == kPrinter; })) << "the old printer was not chosen again";

    action_named(*window, "127.0.0.4")->trigger();
    shown = boxes.await();
    EXPECT_THAT(shown, ElementsAre(HasSubstr("Queuedeck: Error:")));

    // A request that hangs is broken off by closing.
    action_named(*window, "127.0.0.4")->trigger();
    // Gives the request time to start, so that closing really has something to break off.
    QTest::qWait(200);
    QElapsedTimer closing;
    closing.start();
    window->close();
    window.reset();
    // The limit lies below both the 2 second connect wait and the 3 second reply wait, so a window
    // that sat out either one would fail.
    EXPECT_LT(closing.elapsed(), 1500);
}

TEST_F(Window, ASecondStartIsRefusedWhileTheFirstRunsAndNotAfterItDies)
{
    // The offscreen platform lets the real program run without a display.
    const Command start{.program = ov::test::product_dir() / "queuedeck", .environment = {"QT_QPA_PLATFORM=offscreen"}};
    Child first(start);
    // A claim that succeeds is dropped in the same expression, so the test doesn't hold it. The
    // wait ends when the child has it.
    ASSERT_TRUE(soon([&] { return !claim_single_instance(); }));
    // A process's exit code keeps just its lowest 8 bits. Adding 256 before the remainder handles
    // a negative constant too: -1 would become 255, while 3 stays 3.
    EXPECT_EQ(run_captured(start, {}, {10s}).exit_code, (256 + kAlreadyRunning) % 256);
    // Killed, so it has no chance to clean up. Waiting for its end matters, since until then it
    // may still hold the claim.
    first.kill();
    first.wait();
    EXPECT_TRUE(claim_single_instance().has_value()) << "a crashed viewer blocked the next start";
}

} // namespace
} // namespace ov::queuedeck
