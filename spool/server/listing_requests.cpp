// The requests that only look: at the printers, a printer's jobs and status, and the log.
#include "formats/option_file.h"
#include "platform/files.h"
#include "spool/queue/spool_log.h"
#include "spool/server/failure.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <cstdio>
#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

/// A folder that cannot be searched has none.
std::vector<fs::directory_entry> entries_of(const fs::path& folder)
{
    // On an error the iterator equals the end iterator, so the list is empty.
    std::error_code ignored;
    return {fs::directory_iterator(folder, ignored), fs::directory_iterator()};
}

// The numbers are sorted because a folder lists its names in no fixed order; names that give no
// job number are passed over.
std::vector<int> saved_jobs(const QueueFolder& queue)
{
    std::vector<int> jobs;
    for (const fs::directory_entry& entry : entries_of(queue.jobs(JobPlace::Saved)))
        if (const std::optional<int> job = job_number_of(entry.path().filename().native()))
            jobs.push_back(*job);
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

/// An option file is written once, and moves and edits keep its time.
std::uint32_t posting_time(const fs::path& option_file)
{
    // The file clock may count from another epoch than 1970, hence the conversion. Parts of a
    // second are rounded down: 1.7 s becomes 1.
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(option_file));
    return static_cast<std::uint32_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}

// No lock is held here, so a job can move away between listing and reading. It then gets an entry
// with its request file name alone, which keeps the number of entries equal to the count that is
// sent.
spool::QueueListEntry list_entry(const QueueFolder& queue, JobPlace place, int job)
{
    try {
        const fs::path option_file = queue.option_file(place, job);
        const JobOwnerText owner = get_owner_text(read_file(option_file));
        return {owner.job_name, request_file_name(job), owner.host, owner.user, posting_time(option_file)};
    } catch (const std::runtime_error&) {
        return {.request_file = request_file_name(job)};
    }
}

// Two entries that take 300 bytes together are announced as "300 2" behind the letter and its
// colon.
void send_list(Connection& connection, spool::Letter letter, const ByteWriter& entries, std::size_t count)
{
    connection.write(fmt::format("{}:{} {}\n", static_cast<char>(letter), entries.size(), count));
    connection.write(entries.data());
}

} // namespace

void get_sub_dirs(ClientState& client, Request&)
{
    std::vector<std::string> printers;
    std::error_code ignored;
    // Names with a leading dot and anything but folders are left out; an entry that cannot be
    // examined counts as no folder.
    for (const fs::directory_entry& entry : entries_of(spool_printers_folder()))
        if (const std::string name = entry.path().filename(); !name.starts_with('.') && entry.is_directory(ignored))
            printers.push_back(name);
    std::sort(printers.begin(), printers.end());

    ByteWriter entries = spool::wire_writer();
    for (const std::string& printer : printers)
        spool::QueueRequestRecord{.printer = printer}.write(entries);
    try {
        send_list(client.connection, spool::Letter::ListPrinters, entries, printers.size());
        // Flushed within the try, so that a failure held back by buffering is still reported here.
        client.connection.flush();
    } catch (const ConnectionLost&) {
        // The client is gone, so only the server's own messages can tell.
        std::fputs("PrintServer: couldn't send printer list.\n", stderr);
        throw;
    }
}

void procquereq(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = request.record();
    const QueueFolder queue(record.printer);
    if (!fs::is_directory(queue.path()))
        throw RequestError(fmt::format("PrintServer: printer {} not found.", record.printer));
    std::vector<int> jobs;
    // A selector that matches neither list leaves jobs empty, and the client gets an empty list.
    switch (static_cast<spool::JobList>(record.selector)) {
    case spool::JobList::Queue: {
        // Held only while the queue is read; the block ends it before the jobs' own files are
        // opened.
        const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in procquereq.");
        jobs = get_que(queue);
        break;
    }
    case spool::JobList::Saved:
        jobs = saved_jobs(queue);
        break;
    }

    ByteWriter entries = spool::wire_writer();
    for (const int job : jobs)
        list_entry(queue, place_selected_by(record), job).write(entries);
    send_list(client.connection, spool::Letter::ListJobs, entries, jobs.size());
}

void get_progress(ClientState& client, Request& request)
{
    const Bytes body = request.body();
    ByteReader in = spool::wire_reader(body);
    const QueueFolder queue(spool::read_name(in, spool::kPrinterFieldSize));
    auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in get_progress.");
    const Bytes status = encode_status(read_status(queue), std::endian::big);
    // Given up before the reply, so that a client that reads slowly does not keep others from the
    // queue.
    lock.reset();
    // The one reply line without a colon.
    client.connection.write(fmt::format("P0 {}\n", status.size()));
    client.connection.write(status);
}

void send_log_req(ClientState& client, Request& request)
{
    // The content is not used, but it has to leave the stream before the next request can be read.
    request.body();
    std::string text;
    try {
        text = spool::read_log_end();
    } catch (const std::system_error& error) {
        // A time-out means that the lock was not had; any other error is put down to the file.
        if (error.code() == std::errc::timed_out)
            throw RequestError("PrintServer: couldn't acquire log lock in send_log_req().");
        throw RequestError(fmt::format("PrintServer: couldn't open {} in send_log_req(). {}", shown(spool_log_path()),
                                       error.code().message()));
    }
    // The text ends with a NUL, which the count includes.
    bool text_sent = false;
    // The log text "abc" goes as "l:0 4\nabc" and a NUL. The text is flushed by itself, so
    // text_sent tells on which side of that flush the connection broke.
    try {
        client.connection.write(fmt::format("l:0 {}\n{}", text.size() + 1, text));
        client.connection.flush();
        text_sent = true;
        client.connection.write(std::string_view("\0", 1));
        client.connection.flush();
    } catch (const ConnectionLost& lost) {
        const std::string where = text_sent ? " EOF" : "0";
        std::fputs(fmt::format("PrintServer: send_log_req({}): {}\n", where, lost.error.message()).c_str(), stderr);
        throw;
    }
}

} // namespace ov::print_server
