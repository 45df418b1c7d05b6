// The requests that bring a new job: from this computer, or with its images from another.
#include "formats/option_file.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/host.h"
#include "spool/queue/job_move.h"
#include "spool/queue/spool_log.h"
#include "spool/server/failure.h"
#include "spool/server/file_transfer.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

using spool::DialogueLetter;

constexpr DialogueLine kOptionsLine{DialogueLetter::Options, "PrintServer: couldn't get options line in do_add_req().",
                                    "PrintServer: options missing in do_add_req()."};
constexpr DialogueLine kFileLine{DialogueLetter::File, "PrintServer: couldn't get file line in do_add_req().",
                                 "PrintServer: options missing in do_add_req()."};
constexpr DialogueLine kSpaceLine{DialogueLetter::Space, "PrintServer: couldn't get file line in do_transfer_req().",
                                  "PrintServer: copy files missing in do_transfer_req()."};
constexpr const char* kAddLockFailure = "PrintServer: couldn't acquire queue lock in do_add_req.";

std::string open_failure(const fs::path& path)
{
    return fmt::format("PrintServer: couldn't open {} in do_add_req(). ", shown(path));
}

/// A job on its way in. The queue lock is not held while its files arrive, so that a slow client holds nobody up.
/// They are removed again unless the job gets queued.
class NewJob {
public:
    NewJob(const std::string& printer, const char* lock_failure) : queue_(printer)
    {
        const auto lock = lock_queue(queue_, lock_failure);
        number_ =
            or_explain(fmt::format("PrintServer: couldn't open {} for writing in get_seq. ", shown(queue_.seqfile())),
                       [&] { return get_seq(queue_); });
    }
    NewJob(const NewJob&) = delete;

    ~NewJob()
    {
        std::error_code ignored;
        for (const fs::path& file : files_)
            fs::remove(file, ignored);
    }

    void receive_options_and_description(Request& request, const ServerSettings& settings)
    {
        const fs::path option_file = queue_.option_file(JobPlace::Queued, number_);
        receive(request, option_file);
        // Where the job came from is the server's to say.
        or_explain(open_failure(option_file), [&] {
            replace_file(option_file, with_origin(read_file(option_file), {.network = !settings.trusted}));
        });
        const std::uint64_t largest_description = settings.largest_description;
        request.next_line();
        refuse_large_description(request, largest_description);
        receive_announced(request, queue_.description(JobPlace::Queued, number_));
    }

    /// Notes in the log that the job will not come, since its client went before all of it had arrived.
    void drop_broken(bool silent) const
    {
        if (files_.empty())
            return;
        try {
            spool::append_to_log(queue_.printer(),
                                 fmt::format("PrintServer: {} before job {} had arrived; what came of it is removed.",
                                             silent ? "the client fell silent" : "the connection ended",
                                             request_file_name(number_)));
        } catch (const std::system_error&) {
            // The files go all the same.
        }
    }

    void receive_images(Connection& connection, Request& request)
    {
        const SpaceWanted wanted = parse_space_wanted(request.next_line());
        answer_space_wanted(connection, wanted, queue_.path());
        request.expect(kFileLine, wanted.files);
        for (unsigned index = 0; index < wanted.files; ++index)
            receive(request, queue_.image(number_, index));
    }

    void enqueue(ClientState& client)
    {
        // The job's side files and profile come after the reply, so it is held back before a scheduler can see it.
        const std::string& printer = queue_.printer();
        client.arriving_jobs.try_emplace(printer, arriving_jobs_name(printer)).first->second.claim(number_);
        const Fd que = append_to_queue();
        files_.clear();
        sync_file(que.get());
        client.monitor.raise(spool::kQueueChanged | spool::kQueueFileRewritten);
        client.connection.reply(spool::Letter::Add,
                                fmt::format("{} on {}:{}", request_file_name(number_), host_name(), printer));
    }

private:
    void receive(Request& request, const fs::path& path)
    {
        request.next_line();
        receive_announced(request, path);
    }

    void receive_announced(Request& request, const fs::path& path)
    {
        files_.push_back(path);
        or_explain(open_failure(path), [&] {
            spool::ensure_subfolder(path.parent_path());
            receive_file(request, path);
        });
    }

    Fd append_to_queue()
    {
        const auto lock = lock_queue(queue_, kAddLockFailure);
        return or_explain(open_failure(queue_.que()), [&] {
            // By the time the job is printed, the disk may have no room left for a folder.
            spool::ensure_subfolder(queue_.jobs(JobPlace::Saved));
            return append_to_que(queue_, number_);
        });
    }

    QueueFolder queue_;
    int number_ = 0;
    std::vector<fs::path> files_;
};

} // namespace

/// Runs the steps of receiving a job, and logs a job that its client abandoned half-way.
template <class Steps>
void receiving(const NewJob& job, Steps steps)
{
    try {
        steps();
    } catch (const ConnectionLost& lost) {
        job.drop_broken(lost.silent);
        throw;
    } catch (const InputEnded&) {
        job.drop_broken(false);
        throw;
    }
}

void do_add_req(ClientState& client, Request& request)
{
    request.expect(kOptionsLine);
    request.expect(kFileLine);
    NewJob job(request.record().printer, kAddLockFailure);
    receiving(job, [&] {
        job.receive_options_and_description(request, client.settings);
        job.enqueue(client);
    });
}

void do_transfer_req(ClientState& client, Request& request)
{
    request.expect(kOptionsLine);
    request.expect(kFileLine);
    request.expect(kSpaceLine);
    NewJob job(request.record().printer, "PrintServer: couldn't acquire queue lock in do_transfer_req.");
    receiving(job, [&] {
        job.receive_options_and_description(request, client.settings);
        job.receive_images(client.connection, request);
        job.enqueue(client);
    });
}

} // namespace ov::print_server
