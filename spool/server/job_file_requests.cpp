// The requests that fetch a job's files, and those that bring its preview and side files.
#include "formats/text.h"
#include "spool/queue/job_move.h"
#include "spool/server/failure.h"
#include "spool/server/file_transfer.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

/// Sends a line of `heading` and the file's size, then the file.
void send_file(Connection& connection, std::string_view heading, const Fd& file)
{
    // Taken from the open file, so the size belongs to the very file whose bytes follow, even if
    // the path has been replaced meanwhile. 120 bytes under "J:0 " start with the line "J:0 120".
    const std::uint64_t size = size_of_file(file.get());
    connection.write(fmt::format("{}{}\n", heading, size));
    connection.write_file(file.get(), size);
}

/// The record at the front of a body whose rest is a file.
spool::QueueRequestRecord leading_record(Request& request)
{
    // The request's number is the size of record and file together. Taking the record leaves the
    // file as what is still due, so this must run before store_side_file().
    request.announce(request.number());
    return request.take_record();
}

/// Gives the text of the reply.
bool job_exists(const QueueFolder& queue, int job)
{
    return fs::exists(queue.option_file(JobPlace::Queued, job)) || fs::exists(queue.option_file(JobPlace::Saved, job));
}

// Returns the text for the reply, such as "p-2 on P". The order counts: the job is looked up
// before a folder is made, so a request for an unknown job leaves no folder behind.
std::string store_side_file(Request& request, const QueueFolder& queue, int job, const fs::path& path,
                            const char* operation)
{
    const std::string create_failure = fmt::format("Could not create file {} in {}(). ", shown(path), operation);
    // Files of a job that does not exist would stay for ever, and pass to the job that gets its number.
    if (!job_exists(queue, job))
        or_explain(create_failure, [] { throw_missing_file(); });
    or_fail(fmt::format("Could not create folder {} in {}().", shown(path.parent_path()), operation),
            [&] { spool::ensure_subfolder(path.parent_path()); });
    or_explain(create_failure, [&] { receive_file(request, path); });
    return fmt::format("{} on {}", path.filename().string(), queue.printer());
}

} // namespace

// Sends the option file and then the description, each under its own "J:0" line. Each is checked
// just before it goes, so a failure of the second is reported after the first has been sent.
void sendjobreq(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = request.record();
    const QueueFolder queue(record.printer);
    const JobPlace place = place_selected_by(record);
    const int job = owned_job(queue, place, record.job);
    for (const fs::path& path : {queue.option_file(place, job), queue.description(place, job)}) {
        if (!fs::exists(path))
            throw_job_not_found(record.printer, record.job);
        const Fd file = or_fail(fmt::format("PrintServer: couldn't open {} in sendjobreq().", shown(path)),
                                [&] { return open_regular_file(path); });
        send_file(client.connection, "J:0 ", file);
    }
}

void do_get_data_file(ClientState& client, Request& request)
{
    const Bytes body = request.body();
    const std::string text = spool::wire_reader(body).text(body.size());
    const std::vector<std::string_view> words = split_words(text);
    if (words.size() < 2)
        throw RequestError("Error during reading command");
    // Appending an absolute name would replace the whole folder, so until the check below has
    // passed, this path serves only for the message.
    const fs::path path = QueueFolder(std::string(words[0])).jobs(JobPlace::Saved) / words[1];
    const Fd file = or_explain(fmt::format("Couldn't open {} in do_get_data_file(). ", shown(path)), [&] {
        // Anything but a plain file name gets the same answer as a missing file.
        if (!is_plain_file_name(words[1]))
            throw_missing_file();
        return open_regular_file(path);
    });
    send_file(client.connection, "D:", file);
}

void do_save_preview(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = leading_record(request);
    const QueueFolder queue(record.printer);
    // For a side file the job's number travels in the selector, not in the job field.
    const fs::path path = queue.preview(record.selector);
    // The file is stored before the reply is begun, so a failure sends no success line.
    client.connection.reply(spool::Letter::SavePreview,
                            store_side_file(request, queue, record.selector, path, "do_save_preview"));
}

void do_save_text_file(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = leading_record(request);
    const QueueFolder queue(record.printer);
    const fs::path path = queue.text(record.selector, record.user_id);
    // The change is noted only once the file is in place, and success is reported only after both.
    const std::string stored = store_side_file(request, queue, record.selector, path, "do_save_text_file");
    // The engine reads a side file as a part of its job.
    note_change_over_network(client, queue, record.selector);
    client.connection.reply(spool::Letter::SaveText, stored);
}

void do_get_preview(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = request.record();
    const fs::path path = QueueFolder(record.printer).preview(record.selector);
    // An empty preview counts as none. The order matters, since is_empty() throws for a path that
    // does not exist.
    if (!fs::is_regular_file(path) || fs::is_empty(path))
        throw RequestError("Could not determine file size in do_get_preview().");
    const Fd file = or_explain(fmt::format("Could not open file {} in do_get_preview(). ", shown(path)),
                               [&] { return open_file(path); });
    const std::uint64_t size = size_of_file(file.get());
    client.connection.reply(spool::Letter::GetPreview, fmt::format("{}{} bytes", spool::kPreviewSizeText, size));
    client.connection.write_file(file.get(), size);
}

} // namespace ov::print_server
