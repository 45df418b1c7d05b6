/*
 * Carries out a client's requests over one Link, each as a letter with encoded records behind it.
 * Queries read their reply as a list of records, as a coded body or as the lines of get_response;
 * commands go through Client::command, which waits for the response and drops its lines. Requests
 * and replies share the one connection, so a call has to take its whole reply before the next one
 * is sent. Replies that do not fit end in Link::fail with the request's own message, while a
 * refusal by the server becomes a ClientError with the text it sent.
 */
#include "spool/client/client.h"

#include "formats/text.h"

#include <fmt/core.h>

namespace ov::spool {
namespace {

// Each try sends a heartbeat of its own and reads one line.
constexpr int kHeartbeatTries = 5;

/// What can go wrong with a reply that is a line of two numbers and a body.
struct BodyFailures {
    const char* no_line;
    const char* other_letter; ///< "{}" in it stands for the line that came
    // Serves for a body that cannot be read, one that cannot be decoded and, in a list, a count
    // that does not match.
    const char* misfit;
};

// Accepts the line only if it begins with the letter of the request and holds two numbers. The
// line goes into the message as an argument, never as the pattern, so braces in it do no harm. The
// pattern itself is chosen at run time and may do without "{}", as that of get_que_log does.
std::pair<std::int64_t, std::int64_t> numbers_in_reply(Link& link, std::string_view line, Letter letter,
                                                       const BodyFailures& failures)
{
    const auto numbers = numbers_of(line);
    if (!line.starts_with(static_cast<char>(letter)) || !numbers)
        link.fail(fmt::format(fmt::runtime(failures.other_letter), line));
    return *numbers;
}

// The decoder sees a view of a buffer that ends with this function, so its result must own its
// data. A StreamError from it is turned into the failure of the request.
template <class Decode>
auto decode_body(Link& link, std::int64_t size, const BodyFailures& failures, Decode decode)
{
    const Bytes body = link.read_bytes(size, failures.misfit);
    try {
        return decode(ByteView(body));
    } catch (const StreamError&) {
        link.fail(failures.misfit);
    }
}

/// A reply of a byte count, a record count and the records.
template <class Record>
std::vector<Record> read_list(Link& link, Letter letter, const BodyFailures& failures)
{
    const std::string line = link.read_reply_line(failures.no_line);
    if (line.starts_with(static_cast<char>(Letter::Error))) // with the code 0, which stands for an empty list
        return {};
    const auto [size, count] = numbers_in_reply(link, line, letter, failures);
    // The byte count and the record count must agree before any of the body is read: records of
    // 100 bytes and a size of 300 need a count of 3. Dividing the size avoids the overflow that
    // multiplying a count from the wire could bring.
    if (size / static_cast<std::int64_t>(Record::kSize) != count)
        link.fail(failures.misfit);
    return decode_body(link, size, failures, [](ByteView body) {
        std::vector<Record> records;
        // Goes by the bytes that remain and not by the count, so each Record::read has to move the
        // reader on.
        for (ByteReader in = wire_reader(body); in.remaining() > 0;)
            records.push_back(Record::read(in));
        return records;
    });
}

/// A reply of a code, a byte count and the bytes.
template <class Decode>
auto read_body(Link& link, Letter letter, const BodyFailures& failures, Decode decode)
{
    // The first number is a result code. Any code but 0 means that a line with the reason follows
    // in place of the body; that line is read off the link before the exception is thrown, so it
    // is not left for the next request.
    const auto [code, size] = numbers_in_reply(link, link.read_reply_line(failures.no_line), letter, failures);
    if (code != 0)
        throw ClientError(ClientError::Refused, link.read_line(failures.misfit));
    return decode_body(link, size, failures, decode);
}

void cut_at_line_end(std::string& text)
{
    // Without a line end the search gives npos, the largest size there is, and the minimum leaves
    // the text whole. "poster.tif\r\n" becomes "poster.tif".
    text.resize(std::min(text.find_first_of("\r\n"), text.size()));
}

} // namespace

Client Client::connect_to_server(const std::string& host, ClientSettings settings)
{
    return Client(std::make_unique<Link>(host, settings));
}

Client Client::start_local_server(ClientSettings settings)
{
    return Client(std::make_unique<Link>(settings));
}

std::vector<std::string> Client::get_printers()
{
    constexpr BodyFailures kFailures{"Couldn't get line in get_printers.", "get_printers: {}",
                                     "Couldn't read data in get_printers."};
    link_->send(Letter::ListPrinters, {}, "Couldn't send que list command.");
    std::vector<std::string> printers;
    // The reply uses the same records as requests do; only the printer's name is taken from each.
    for (QueueRequestRecord& entry : read_list<QueueRequestRecord>(*link_, Letter::ListPrinters, kFailures))
        printers.push_back(std::move(entry.printer));
    return printers;
}

std::vector<QueueListEntry> Client::get_que_list(const std::string& printer, JobList list)
{
    constexpr BodyFailures kFailures{"Couldn't get line in get_que_list.", "get_que_list: {}",
                                     "Couldn't read data in get_que_list."};
    link_->send(Letter::ListJobs, encode({.printer = printer, .selector = static_cast<std::int32_t>(list)}),
                "Couldn't send get_que_list command.");
    std::vector<QueueListEntry> entries = read_list<QueueListEntry>(*link_, Letter::ListJobs, kFailures);
    for (QueueListEntry& entry : entries)
        for (std::string* text : {&entry.job_name, &entry.request_file, &entry.host, &entry.user})
            cut_at_line_end(*text);
    return entries;
}

PrinterStatusRecord Client::get_status(const std::string& printer)
{
    constexpr BodyFailures kFailures{"Couldn't get response in get_status_resp.", "get_status_response: {}",
                                     "Couldn't read data in get_status_resp."};
    link_->send(Letter::Status, encode({.printer = printer}), "Couldn't send status request.");
    // The numbers of a status come in big-endian order, whatever the order of this computer.
    return read_body(*link_, Letter::Status, kFailures,
                     [](ByteView body) { return decode_status(body, std::endian::big); });
}

std::string Client::get_que_log(const std::string& printer)
{
    constexpr BodyFailures kFailures{"Couldn't get response in get_que_log.", "Wrong response in get_que_log().",
                                     "Couldn't get text in get_que_job()."};
    link_->send(Letter::Log, encode({.printer = printer}), "Couldn't send get que log command.");
    return read_body(*link_, Letter::Log, kFailures, [](ByteView body) {
        // The closing NUL shows that the log arrived with its end. Without it the StreamError is
        // caught in decode_body and becomes the misfit message.
        if (!text_of(body).ends_with('\0'))
            throw StreamError("the log has no end");
        // A stray NUL from some program's output must not hide the lines behind it.
        std::string text(text_of(body));
        // Takes out the closing NUL as well as the stray ones.
        std::erase(text, '\0');
        return text;
    });
}

Bytes Client::do_get_preview(const std::string& printer, int job)
{
    constexpr std::string_view kMisfit = "Couldn't read data in do_get_preview().";
    link_->send(Letter::GetPreview, encode({.printer = printer, .selector = job}),
                "Couldn't send command in do_get_preview().");
    // The first line of the response gives the size of the image behind a fixed text, and the
    // image's bytes follow the response on the link.
    const std::vector<std::string> lines = link_->get_response(Letter::GetPreview);
    if (lines.empty() || !lines[0].starts_with(kPreviewSizeText))
        link_->fail(kMisfit);
    // If no number follows the text, -1 is passed on instead of 0, which would be the size of an
    // empty image.
    return link_->read_bytes(leading_number<std::int64_t>(lines[0].substr(kPreviewSizeText.size())).value_or(-1),
                             kMisfit);
}

unsigned Client::do_heartbeat()
{
    for (int tries = 0; tries < kHeartbeatTries; ++tries) {
        // Sent again on each turn, because a line that is not a heartbeat's answer uses up the
        // try. "H:12" gives 12, and an answer without a number gives 0, so no change is reported.
        link_->send(Letter::Heartbeat, {}, "Couldn't send heartbeat.");
        // Any other line is the late reply to an earlier request.
        if (const std::string line = link_->read_reply_line("Couldn't get line in do_heartbeat.");
            line.starts_with("H:"))
            return leading_number<unsigned>(line.substr(2)).value_or(0);
    }
    // Has to leave by an exception, as there is no value to return after it.
    link_->fail(fmt::format("retried do_heartbeat {} times.", kHeartbeatTries));
}

void Client::command(Letter letter, ByteView body, std::string_view not_sent)
{
    // An empty body means that the caller's list of jobs was empty. Requests that go without a
    // body on purpose, such as the heartbeat, call the link directly and do not pass here.
    if (body.empty())
        return;
    link_->send(letter, body, not_sent);
    // Waits for the server's answer, so that a refused command is known to the caller and no reply
    // is left on the link.
    link_->get_response(letter);
}

Bytes Client::command_record(const std::string& printer, std::optional<int> job, std::int32_t selector) const
{
    // The viewer acts with the administrator's id, any other role with 0; the id fills both id
    // fields of the record. Without a job the request file's name stays empty.
    const std::uint32_t id = link_->settings().role == Role::Viewer ? kAdministratorId : 0;
    return encode({printer, job ? request_file_name(*job) : "", id, id, selector});
}

Bytes Client::job_records(const std::string& printer, std::span<const int> jobs) const
{
    // Puts one record after the other into a single body, so one command carries all the jobs, in
    // the order given.
    ByteWriter body = wire_writer();
    for (const int job : jobs)
        body.bytes(command_record(printer, job));
    return body.take();
}

void Client::do_watch(const std::string& printer, WatchCommand watch)
{
    command(Letter::Watch, encode({.printer = printer, .selector = static_cast<std::int32_t>(watch)}),
            "Couldn't send watch command.");
}

void Client::set_queue_flag(const std::string& printer, Change change)
{
    command(Letter::RaiseFlag, encode({.printer = printer, .selector = static_cast<std::int32_t>(change)}),
            "Couldn't send set_queue_flag command.");
}

void Client::do_que_jobs_kill(const std::string& printer, std::span<const int> jobs)
{
    command(Letter::Kill, job_records(printer, jobs), "Couldn't send job remove command.");
}

void Client::do_que_jobs_remove(const std::string& printer, std::span<const int> jobs)
{
    command(Letter::Remove, job_records(printer, jobs), "Couldn't send job remove command.");
}

void Client::do_que_remove_saved_jobs(const std::string& printer, std::span<const int> jobs)
{
    command(Letter::RemoveSaved, job_records(printer, jobs), "Couldn't send remove saved job command.");
}

void Client::do_que_jobs_resubmit(const std::string& printer, std::span<const int> jobs, int start)
{
    ByteWriter body = wire_writer();
    // Each job's record has its own position in the selector: with a start of -1, three jobs use
    // -1, 0 and 1, each passed through swap_resubmit_position. The order of the jobs therefore
    // decides their order in the queue.
    for (const int job : jobs)
        body.bytes(command_record(printer, job, swap_resubmit_position(start++)));
    command(Letter::Resubmit, body.data(), "Couldn't send resubmit command.");
}

void Client::do_que_job_move(const std::string& printer, int job, int position)
{
    // The position travels in the selector field, which holds the list, the preview's job or the
    // scheduler command in other requests.
    command(Letter::Move, command_record(printer, job, position), "Couldn't send job move command.");
}

void Client::send_sched_cmd(const std::string& printer, SchedCommand sched)
{
    command(Letter::Schedule, command_record(printer, std::nullopt, static_cast<std::int32_t>(sched)),
            "Couldn't send sched command.");
}

void Client::send_cut_job(const std::string& printer, int job)
{
    command(Letter::Cut, command_record(printer, job), "Couldn't send job move command.");
}

void Client::send_save_cut_job(const std::string& printer, int job, const std::string& target)
{
    // Checked before anything is sent, so the connection stays as it was. A name exactly as long
    // as its field is refused too.
    if (printer.size() >= kPrinterFieldSize || target.size() >= SaveCutRecord::kTargetFieldSize)
        throw ClientError(ClientError::Refused, "The name of the printer or of the volume is too long.");
    ByteWriter body = wire_writer();
    SaveCutRecord{printer, request_file_name(job), target}.write(body);
    command(Letter::SaveCut, body.data(), "Couldn't send save cutting job command.");
}

StatusText get_status_text(const PrinterStatusRecord& status)
{
    // The start of the line that all three results share. A paused queue with the reason "no
    // paper" gives "Status: Queue is paused:  -- no paper: ".
    std::string queue = status.enabled ? "Status: Queue is ready: " : "Status: Queue is paused: ";
    // An enabled queue has a reason only while a job's programs complain, of a printer that takes nothing, say.
    if (status.reason && *status.reason != kUnknownReason)
        queue += fmt::format(" -- {}: ", *status.reason);
    // Printing is asked first, so a status with both bits set is shown as printing. Job 12 at 40
    // percent in a ready queue reads "Status: Queue is ready: Printing r-12; 40 %".
    if (status.state & PrinterStatusRecord::kPrinting)
        return {fmt::format("{}Printing r-{}; {} %", queue, status.job_number, status.percent), status.percent};
    if (status.state & PrinterStatusRecord::kProcessing)
        return {fmt::format("{}Processing r-{}-{}; {} %", queue, status.job_number, status.part(), status.percent),
                status.percent};
    // The percentage is left at its default of 0 here, whatever the record holds.
    return {queue + "Idle"};
}

} // namespace ov::spool
