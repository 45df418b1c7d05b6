/*
 * Gives the request handlers their shared steps on a queue: locking it, reading its status,
 * turning a record's job name into a number and placing a job in the list. A job that cannot be
 * found ends in a RequestError with the text for the client. Apart from lock_queue(), nothing here
 * takes the lock, so a handler that acts on a status or an owned job holds it from before the look
 * until its change is written.
 */
#include "spool/server/queue_access.h"

#include "formats/option_file.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "spool/queue/sched_lock.h"
#include "spool/server/failure.h"

#include <fmt/core.h>

namespace ov::print_server {

std::optional<NamedLock> lock_queue(const QueueFolder& queue, const char* failure)
{
    if (!std::filesystem::is_directory(queue.path()))
        return std::nullopt;
    // An empty result from acquire_que_lock() fails with the same text. An empty return from this
    // function therefore means only that there is no folder.
    std::optional<NamedLock> lock = or_fail(failure, [&] { return acquire_que_lock(queue.printer()); });
    if (!lock)
        throw RequestError(failure);
    return lock;
}

PrinterStatusRecord read_status(const QueueFolder& queue)
{
    const std::string path = shown(queue.pstatus());
    try {
        // A missing file is a new queue's; a missing folder is no queue at all.
        if (!std::filesystem::is_directory(queue.path()))
            throw_missing_file();
        PrinterStatusRecord status = get_que_status(queue);
        if ((status.sched_pid != 0 || status.state != PrinterStatusRecord::kIdle) &&
            !spool::scheduler_is_running_under_que_lock(queue.printer())) {
            // The copy is corrected before the write, so the caller sees an idle queue even if the
            // file cannot be updated.
            status.sched_pid = 0;
            status.state = PrinterStatusRecord::kIdle;
            try {
                put_que_status(queue, status);
            } catch (const std::system_error&) {
                // The next look tries again.
            }
        }
        return status;
    } catch (const std::system_error& error) {
        throw RequestError(fmt::format("ov_print_server\nCouldn't open {}: {}.", path, error.code().message()));
    } catch (const StreamError& error) {
        throw RequestError(fmt::format("ov_print_server\nCouldn't read {}: {}.", path, error.what()));
    }
}

void throw_job_not_found(const std::string& printer, const std::string& request_file)
{
    throw RequestError(fmt::format("PrintServer: job {} on printer {} not found.", request_file, printer));
}

int named_job(const std::string& printer, const std::string& request_file)
{
    const std::optional<int> job = job_number_of(request_file);
    if (!job)
        throw_job_not_found(printer, request_file);
    return *job;
}

int owned_job(const QueueFolder& queue, JobPlace place, const std::string& request_file)
{
    const int job = named_job(queue.printer(), request_file);
    const std::filesystem::path path = queue.option_file(place, job);
    // Checked before the read, so that an absent job is reported as not found and not as a read
    // error.
    if (!std::filesystem::exists(path))
        throw_job_not_found(queue.printer(), request_file);
    if (!get_owner(read_file(path)))
        throw RequestError(
            fmt::format("PrintServer: job {} on printer {} has no owner.", request_file, queue.printer()));
    return job;
}

// The limit is the size after the removal. With jobs 4, 7, 9, moving 9 to position 1 gives 4, 9,
// 7; position 50 becomes 2, the end.
void reorder(std::vector<int>& jobs, int job, std::int64_t position)
{
    std::erase(jobs, job);
    jobs.insert(jobs.begin() + std::clamp<std::int64_t>(position, 0, std::ssize(jobs)), job);
}

} // namespace ov::print_server
