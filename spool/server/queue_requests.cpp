// The requests that remove, kill and move queued jobs.
#include "formats/spool_names.h"
#include "spool/queue/job_move.h"
#include "spool/server/failure.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <cstdio>
#include <fmt/core.h>

namespace ov::print_server {
namespace {

/// The event exists only while a scheduler runs. The caller holds the queue lock, which keeps that scheduler from going
/// on to the next job.
void signal_printing_job(const PrinterStatusRecord& status, const std::string& event_name)
{
    if (status.sched_pid == 0)
        return;
    if (std::optional<NamedEvent> event = NamedEvent::open_existing(event_name))
        event->set();
}

/// False, once it has said why, when the job's files cannot be moved: then the job stays queued, so that it is not
/// lost, and the request goes on with the next job.
bool move_to_saved(const QueueFolder& queue, int job)
{
    std::optional<spool::JobMove> move;
    try {
        move.emplace(queue, job, JobPlace::Saved);
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("PrintServer: remove_job: {}\n", error.code().message()).c_str(), stderr);
        return false;
    }
    or_fail("PrintServer: couldn't remove job from que.", [&] {
        std::vector<int> jobs = get_que(queue);
        std::erase(jobs, job);
        put_que(queue, jobs);
    });
    move->commit();
    return true;
}

} // namespace

void do_remove_job(ClientState& client, Request& request)
{
    const std::vector<spool::QueueRequestRecord> records = request.records();
    const QueueFolder queue(records.front().printer);
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in do_remove_job");
    const PrinterStatusRecord status = read_status(queue);
    for (const spool::QueueRequestRecord& record : records) {
        const int job = owned_job(queue, JobPlace::Queued, record.job);
        if (status.is_printing(job)) {
            // The scheduler takes it out of the queue once it has stopped.
            signal_printing_job(status, cancel_event_name(queue.printer()));
        } else if (move_to_saved(queue, job)) {
            client.monitor.raise(spool::kQueueFileRewritten | spool::kSavedJobsChanged | spool::kQueueChanged);
        }
    }
    client.connection.reply(spool::Letter::Remove);
}

void do_kill_current_job(ClientState& client, Request& request)
{
    const std::vector<spool::QueueRequestRecord> records = request.records();
    const QueueFolder queue(records.front().printer);
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in do_kill_current_job");
    const PrinterStatusRecord status = read_status(queue);
    for (const spool::QueueRequestRecord& record : records)
        if (status.is_printing(named_job(queue.printer(), record.job)))
            signal_printing_job(status, kill_job_event_name(queue.printer()));
    client.connection.reply(spool::Letter::Kill);
}

void do_move_job(ClientState& client, Request& request)
{
    constexpr const char* kReorderFailure = "PrintServer: couldn't re-order que in do_move_job.";
    const spool::QueueRequestRecord record = request.record();
    const QueueFolder queue(record.printer);
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in do_move_job.");
    std::vector<int> jobs = get_que(queue);
    const int job = owned_job(queue, JobPlace::Queued, record.job);

    const auto position = std::find(jobs.begin(), jobs.end(), job) - jobs.begin();
    if (position == std::ssize(jobs))
        throw RequestError(kReorderFailure);
    if (std::max(record.selector, 0) < position && record.user_id != spool::kAdministratorId)
        throw RequestError("PrintServer: Only admin can move jobs up.");
    reorder(jobs, job, record.selector);
    or_fail(kReorderFailure, [&] { put_que(queue, jobs); });
    client.monitor.raise(spool::kQueueChanged | spool::kQueueFileRewritten);
    client.connection.reply(spool::Letter::Move);
}

} // namespace ov::print_server
