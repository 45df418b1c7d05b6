/*
 * Checks how the state of one job is worked out from its printer's files on disk: the queue list,
 * the saved folder and the status record. Each case writes its own combination of them and then
 * asks about job 3.
 */
#include "formats/queue_files.h"
#include "printing/model/queued_job.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

namespace ov::app {
namespace {

using Kind = QueuedJobState::Kind;

TEST(QueuedJob, PrintedStoppedWaitingOrRemovedAsTheQueueFilesSay)
{
    struct Case {
        const char* what;
        bool queued;
        bool saved;
        std::optional<PrinterStatusRecord> status;
        QueuedJobState expected;
    };
    // The number ties a status record to a job. This one speaks of job 3 itself, so it stops that
    // job; a failure recorded for job 2 leaves job 3 waiting.
    const PrinterStatusRecord failed{.enabled = false, .job_number = 3, .reason = "Job r-3 finished with error # 130"};
    const PrinterStatusRecord printing{
        .enabled = true, .state = PrinterStatusRecord::kPrinting, .job_number = 3, .percent = 40};
    // Processing fills the first half of the progress and printing the second, so the same 40
    // percent gives 40 / 2 = 20 here and 50 + 40 / 2 = 70 while printing.
    const PrinterStatusRecord processing{
        .enabled = true, .state = PrinterStatusRecord::processing(2), .job_number = 3, .percent = 40};
    const PrinterStatusRecord printing_another{
        .enabled = true, .state = PrinterStatusRecord::kPrinting, .job_number = 2, .percent = 40};
    const PrinterStatusRecord before{.enabled = false, .job_number = 2, .reason = "Job r-2 finished with error # 1"};
    const PrinterStatusRecord silent{.enabled = false, .job_number = 3};
    // clang-format off
    const Case cases[] = {
        {"processed, its first half",         true,  false, processing, {Kind::Waiting, "", 20}},
        {"printing, its second half",         true,  false, printing, {Kind::Waiting, "", 70}},
        {"behind the job being printed",      true,  false, printing_another, {Kind::Waiting}},
        {"failed",                            true,  false, failed,   {Kind::Stopped, "Job r-3 finished with error # 130"}},
        {"failed, with no reason",            true,  false, silent,   {Kind::Stopped, "Unknown reason"}},
        {"behind a job that failed",          true,  false, before,   {Kind::Waiting}},
        {"in a paused queue",                 true,  false, PrinterStatusRecord{.enabled = false}, {Kind::Waiting}},
        {"saved, while its queue entry goes", true,  true,  failed,   {Kind::Printed}},
        {"printed",                           false, true,  printing, {Kind::Printed}},
        {"taken away",                        false, false, failed,   {Kind::Removed}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A root for each case, so no queue entry or saved file of an earlier case can decide a
        // later one.
        test::TempDataRoot root;
        std::filesystem::create_directories(root.path() / "spool/printers/Studio");
        const QueueFolder queue("Studio");
        if (c.queued) {
            root.write("spool/printers/Studio/reqs/d-3", "JOBNAME:harbour\n");
            put_que(queue, {3});
        } else {
            put_que(queue, {});
        }
        // A saved file outweighs both the queue entry and a failed status: the job counts as
        // printed. With neither entry nor saved file it counts as removed.
        if (c.saved)
            root.write("spool/printers/Studio/saved/d-3", "JOBNAME:harbour\n");
        if (c.status)
            put_que_status(queue, *c.status);
        EXPECT_EQ(queued_job_state(queue, 3), c.expected) << c.what;
    }
}

} // namespace
} // namespace ov::app
