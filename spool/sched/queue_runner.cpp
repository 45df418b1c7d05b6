#include "spool/sched/queue_runner.h"

#include "formats/spool_folder.h"
#include "formats/spool_names.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "spool/queue/job_move.h"
#include "spool/queue/sched_lock.h"
#include "spool/sched/job_script.h"

#include <algorithm>
#include <fmt/core.h>
#include <thread>

using namespace std::chrono_literals;

namespace ov::sched {
namespace {

/// Ends the run and disables the queue, with this text as the reason.
struct QueueFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Carries the job's last error, since the log that has the rest may be out of reach: on a full disk, for one.
std::string failure_reason(int job, const JobOutcome& outcome)
{
    std::string reason = fmt::format("Job {} finished with error # {}", request_file_name(job), outcome.result);
    if (!outcome.last_error.empty())
        reason += ": " + outcome.last_error;
    return reason;
}

class QueueRunner {
public:
    QueueRunner(const Printer& printer, NamedLock sched_lock)
        : printer_(printer), sched_lock_(std::move(sched_lock)), cancel_(cancel_event_name(printer.name())),
          kill_(kill_job_event_name(printer.name())), arriving_(arriving_jobs_name(printer.name()))
    {
    }

    void run()
    {
        try {
            while (const std::optional<int> job = start_next_job()) {
                const JobOutcome outcome = print_job(printer_, *job);
                remove_abandoned_pages_of(*job);
                if (outcome.result != 0)
                    fail(failure_reason(*job, outcome));
                remove_current_job(*job);
            }
        } catch (const QueueFailure& failure) {
            give_up(failure.what());
        }
    }

    /// A page that an engine killed in the middle of it left in the job's print folder goes once the job has ended;
    /// one that an engine of another printer still writes stays.
    void remove_abandoned_pages_of(int job) const
    {
        if (const std::optional<std::filesystem::path> folder = print_folder_of(printer_.queue(), job))
            remove_abandoned_pages(*folder);
    }

    /// What killed engines and schedulers left before this scheduler started: in the prints folder and the folders
    /// below it, and in the print folders of the queued jobs.
    void remove_abandoned_pages_at_start() const
    {
        namespace fs = std::filesystem;
        constexpr int kDepth = 3;
        const fs::path prints = prints_folder();
        remove_abandoned_pages(prints);
        std::error_code ignored;
        for (auto entry = fs::recursive_directory_iterator(prints, ignored);
             entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
            if (entry.depth() >= kDepth)
                entry.disable_recursion_pending();
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
                remove_abandoned_pages(entry->path());
        }
        try {
            for (const int job : get_que(printer_.queue()))
                remove_abandoned_pages_of(job);
        } catch (const std::system_error&) {
            // The run finds the queue unreadable itself, and says so.
        }
    }

private:
    [[noreturn]] void fail(const std::string& reason) const
    {
        printer_.log(reason);
        throw QueueFailure(reason);
    }

    NamedLock lock_queue() const
    {
        std::optional<NamedLock> lock = printer_.lock_queue();
        if (!lock)
            throw QueueFailure("Couldn't acquire lock");
        return std::move(*lock);
    }

    std::vector<int> read_queue() const
    {
        try {
            return get_que(printer_.queue());
        } catch (const std::system_error&) {
            printer_.log(fmt::format("Sched: couldn't open {} in qet_que.", printer_.queue().que().string()));
            throw QueueFailure("Couldn't get queue");
        }
    }

    /// Nothing when there is no more to do; the scheduler lock has then been given up.
    std::optional<int> start_next_job()
    {
        for (;;) {
            std::optional<NamedLock> lock = lock_queue();
            std::optional<PrinterStatusRecord> status = printer_.read_status();
            if (!status)
                fail("Sched: unable to get que status in print_job.");
            const std::vector<int> jobs = status->enabled ? read_queue() : std::vector<int>();
            if (jobs.empty()) {
                retire(*status);
                return std::nullopt;
            }
            // A job whose side files are still on their way keeps its place, and those behind it go first.
            const auto ready =
                std::find_if(jobs.begin(), jobs.end(), [&](int job) { return !arriving_.is_claimed_elsewhere(job); });
            if (ready != jobs.end()) {
                announce(*status, *ready);
                return *ready;
            }
            if (status->state != PrinterStatusRecord::kIdle)
                go_idle(*status);
            lock.reset();
            wait_for_arrival(jobs);
        }
    }

    /// Comes back now and then, because the queue may be reordered or disabled meanwhile.
    void wait_for_arrival(const std::vector<int>& jobs) const
    {
        const auto deadline = std::chrono::steady_clock::now() + 250ms;
        const auto all_arriving = [&] {
            return std::all_of(jobs.begin(), jobs.end(), [&](int job) { return arriving_.is_claimed_elsewhere(job); });
        };
        while (all_arriving() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
    }

    void announce(PrinterStatusRecord status, int job)
    {
        // Servers set these under the queue lock, for the job that the status names. So far that was the last one.
        cancel_.reset();
        kill_.reset();
        status.sched_pid = static_cast<std::uint32_t>(current_pid());
        status.state = PrinterStatusRecord::kPrinting;
        status.job_number = job;
        status.percent = 0;
        status.state_since = status_time();
        if (status.enabled)
            status.reason.reset(); // what the last job's programs complained of
        if (!printer_.write_status(status))
            fail("Sched: unable to save que status in print_job.");
    }

    void remove_current_job(int job) const
    {
        const NamedLock lock = lock_queue();
        std::vector<int> jobs = read_queue();
        if (const auto entry = std::find(jobs.begin(), jobs.end(), job); entry != jobs.end())
            jobs.erase(entry);

        std::optional<spool::JobMove> move;
        try {
            move.emplace(printer_.queue(), job, JobPlace::Saved);
        } catch (const std::system_error& error) {
            // The job has been printed, so it leaves the queue all the same.
            printer_.log("Sched: remove_current_job: " + error.code().message());
        }
        try {
            put_que(printer_.queue(), jobs);
        } catch (const std::system_error&) {
            printer_.log(fmt::format("Sched: couldn't open {} in put_que().", printer_.queue().que().string()));
            printer_.log("Sched: couldn't save queue in remove_current_job.");
            fail(fmt::format("Couldn't remove job {} from queue.", request_file_name(job)));
        }
        if (move)
            move->commit();
        printer_.raise(spool::kQueueFileRewritten | spool::kSavedJobsChanged | spool::kQueueChanged);
    }

    void go_idle(PrinterStatusRecord status) const
    {
        status.state = PrinterStatusRecord::kIdle;
        status.state_since = status_time();
        printer_.write_status(status);
    }

    /// Under the queue lock, for the reason given in sched_lock.h.
    void retire(PrinterStatusRecord status)
    {
        status.sched_pid = 0;
        if (status.enabled)
            status.reason.reset();
        go_idle(status);
        sched_lock_.reset();
    }

    void give_up(const std::string& reason)
    {
        const std::optional<NamedLock> lock = printer_.lock_queue();
        if (!lock)
            return;
        PrinterStatusRecord status = printer_.read_status().value_or(PrinterStatusRecord{});
        disable(status, reason);
        retire(status);
    }

    const Printer& printer_;
    std::optional<NamedLock> sched_lock_;
    // Held from the start, so that a request that comes before the engine is up is not lost.
    NamedEvent cancel_;
    NamedEvent kill_;
    NamedClaims arriving_;
};

} // namespace

void run_queue(const Printer& printer)
{
    // A server takes the lock on its scheduler's behalf. One that was started by hand takes it itself.
    std::optional<NamedLock> lock = NamedLock::adopt(sched_lock_name(printer.name()));
    if (!lock)
        lock = spool::try_sched_lock(printer.name());
    if (!lock)
        return;
    QueueRunner runner(printer, std::move(*lock));
    if (auto started = NamedEvent::open_existing(sched_event_name(printer.name())))
        started->set();
    runner.remove_abandoned_pages_at_start();
    runner.run();
}

} // namespace ov::sched
