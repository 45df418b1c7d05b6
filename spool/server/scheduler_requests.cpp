// The requests that run the scheduler: to print, to enable or disable a queue, and to cut.
#include "formats/spool_names.h"
#include "platform/path_checks.h"
#include "platform/process.h"
#include "spool/queue/sched_lock.h"
#include "spool/server/failure.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <fmt/core.h>

using namespace std::chrono_literals;

namespace ov::print_server {
namespace {

constexpr Duration kStartWait = 10s;

/// The scheduler must outlive the connection, and nothing that it prints may end up in the protocol.
Command sched_command(const ClientState& client, const QueueFolder& queue, std::vector<std::string> mode = {})
{
    if (!std::filesystem::is_directory(queue.path()))
        throw_missing_file();
    mode.insert(mode.begin(), {"-p", queue.printer()});
    return {.program = client.settings.scheduler,
            .arguments = std::move(mode),
            .input = Redirect::Null,
            .output = Redirect::Null,
            .error = Redirect::Null,
            .group = Command::OwnSession};
}

void require_success(int exit_code)
{
    if (exit_code != 0)
        throw RequestError(fmt::format("PrintServer: do_sched_cmd: the scheduler ended with code {}.", exit_code));
}

Child start_holding(Command command, NamedLock lock)
{
    // Once this copy is closed, the lock lives and dies with the child.
    const Fd held = std::move(lock).hand_over();
    command.hand_over = held.get();
    return Child(command);
}

void StartSched(const Command& command, const std::string& printer)
{
    NamedEvent started(sched_event_name(printer));
    std::optional<NamedLock> lock = spool::try_sched_lock(printer);
    if (!lock)
        return; // the scheduler that runs will find the job
    started.reset();
    Child scheduler = start_holding(command, std::move(*lock));
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (!started.wait(10ms) && std::chrono::steady_clock::now() < deadline) {
        // A scheduler may be done, and the event reset for its successor, before this server has looked.
        if (const std::optional<int> exit_code = scheduler.wait_for({0ms}))
            return require_success(*exit_code);
    }
    scheduler.detach();
}

void run_to_end(const Command& command)
{
    require_success(Child(command).wait());
}

/// A cut does not take the scheduler lock: jobs that are queued while it runs are printed beside it.
void start_cut(const ClientState& client, const QueueFolder& queue, std::vector<std::string> mode,
               const char* operation)
{
    const std::string prefix = fmt::format("PrintServer: {}: ", operation);
    or_explain(prefix, [&] {
        const Command command = sched_command(client, queue, std::move(mode));
        if (spool::scheduler_is_running(queue.printer()))
            throw RequestError(fmt::format("{}printer {} is busy.", prefix, queue.printer()));
        Child(command).detach();
    });
}

/// The saved job that a cut request names. The scheduler reads its description after the reply has gone, so a job
/// that is not there must be refused here, or the request would pass as done.
std::string saved_job_to_cut(const QueueFolder& queue, const std::string& request_file)
{
    const int job = named_job(queue.printer(), request_file);
    if (!std::filesystem::exists(queue.description(JobPlace::Saved, job)))
        throw_job_not_found(queue.printer(), request_file);
    return request_file_name(job);
}

/// The body of a request that allows one length only.
template <class Record>
Record exact_record(Request& request)
{
    request.announce(request.number());
    if (request.number() != Record::kSize)
        throw RequestError("");
    const Bytes body = request.take(Record::kSize);
    ByteReader in = spool::wire_reader(body);
    return Record::read(in);
}

} // namespace

void do_sched_cmd(ClientState& client, Request& request)
{
    // One record, whatever the line says.
    request.announce(spool::QueueRequestRecord::kSize);
    const spool::QueueRequestRecord record = request.take_record();
    const QueueFolder queue(record.printer);
    client.arriving_jobs.erase(record.printer);
    or_explain("PrintServer: do_sched_cmd: ", [&] {
        switch (static_cast<spool::SchedCommand>(record.selector)) {
        case spool::SchedCommand::Start:
            return StartSched(sched_command(client, queue), record.printer);
        case spool::SchedCommand::Disable:
            return run_to_end(sched_command(client, queue, {"-d"}));
        case spool::SchedCommand::Enable:
            return run_to_end(sched_command(client, queue, {"-e"}));
        }
        throw RequestError(fmt::format("PrintServer: do_sched_cmd: unknown selector {}.", record.selector));
    });
    client.connection.reply(spool::Letter::Schedule);
}

void do_cut_job(ClientState& client, Request& request)
{
    const auto record = exact_record<spool::QueueRequestRecord>(request);
    const QueueFolder queue(record.printer);
    start_cut(client, queue, {"-U", saved_job_to_cut(queue, record.job)}, "do_cut_job");
    client.connection.reply(spool::Letter::Cut, "Cutting args: ");
}

void do_save_cut_job(ClientState& client, Request& request)
{
    const auto record = exact_record<spool::SaveCutRecord>(request);
    const QueueFolder queue(record.printer);
    named_job(record.printer, record.job);
    // As the queue viewer offers them: a folder of the computer is no place for whoever reaches the listener to write.
    if (!is_removable_volume_root(record.target))
        throw RequestError(fmt::format("PrintServer: do_save_cut_job: {} is not a removable volume.", record.target));
    start_cut(client, queue, {"-o", record.target, "-u", saved_job_to_cut(queue, record.job)}, "do_save_cut_job");
    client.connection.reply(spool::Letter::SaveCut, "Save cutting job args: ");
}

} // namespace ov::print_server
