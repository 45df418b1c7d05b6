/*
 * Makes the files of each page and passes them on by one of three roads, which is picked at the
 * first page and kept for the document. `start_page` checks the limits, creates the files under
 * names that were free, and lists them in `page_files_`; the cutter then writes the TIFF, and
 * `finish_page` hands the page over. `page_files_` records what must still be removed:
 * `abandon_page` deletes what it lists, and a handover empties it. System errors in the steps
 * wrapped by `or_fail` become RelayError.
 */
#include "spool/relay/handover.h"

#include "formats/queue_files.h"
#include "formats/spool_names.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/mailslot.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "spool/client/client.h"
#include "spool/queue/monitor.h"

#include <fmt/core.h>

namespace ov::relay {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoProfile = "None";
/// How long `jobclient` may go without a word before it counts as hung.
constexpr Duration kJobClientWait = std::chrono::minutes(10);

/// Creates a file that must not exist yet, so that two documents never write to one file.
bool create_new(const fs::path& path)
{
    // An existing file is an answer, not an error. Other errors must still throw: reported as
    // false, a missing folder would keep the numbering loops below running for ever.
    try {
        open_file(path, Open::CreateNew);
        return true;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists)
            return false;
        throw;
    }
}

/// Writes and flushes a file that `create_new` made.
void fill(const fs::path& path, std::string_view text)
{
    const Fd file = open_file(path, Open::Truncate);
    write_all(file.get(), bytes_of(text));
    sync_file(file.get());
}

/// The cutter has put the page on the disk already, so this costs nothing; it is what queueing relies on.
void sync_path(const fs::path& path)
{
    sync_data(open_file(path).get());
}

// Translates std::system_error only, so a RelayError from inside, such as that of `lock_queue`,
// passes with its own message.
template <class Action>
auto or_fail(std::string_view what, Action action)
{
    try {
        return action();
    } catch (const std::system_error& error) {
        throw RelayError(fmt::format("{}: {}", what, error.what()));
    }
}

NamedLock lock_queue(const std::string& printer, Duration wait)
{
    std::optional<NamedLock> lock = acquire_que_lock(printer, wait);
    if (!lock)
        throw RelayError("No success in acquire_que_lock().");
    return std::move(*lock);
}

// "Printer.icc" passes; "../../etc/passwd" fails at its slash, and ".." by name.
bool is_plain_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

// "a\nfailed\r\n" gives "failed": unless the line end at the back went first, the part after the
// last "\n" would be empty.
std::string last_line(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const std::size_t start = text.rfind('\n');
    return start == text.npos ? text : text.substr(start + 1);
}

} // namespace

Road choose_road(const RelayPortHeader& header, const std::string& host)
{
    if (header.folder_mode != 0)
        return Road::Folder;
    return is_local_host(host) ? Road::Queue : Road::JobClient;
}

void check_profiles(const RelayPortHeader& header)
{
    // An empty name is refused as well; only "None" does without a file.
    for (const std::string* name : {&header.output_profile, &header.proofer_profile, &header.input_profile})
        if (*name != kNoProfile && (!is_plain_name(*name) || !fs::is_regular_file(GetColorFolder() / *name)))
            throw RelayError(fmt::format("The colour profile \"{}\" is not a file of the colour folder.", *name));
}

RelayHandover::RelayHandover(HandoverSettings settings) : settings_(std::move(settings)), host_name_(host_name()) {}

RelayHandover::~RelayHandover()
{
    // A page that was handed over is no longer in `page_files_`, so only an unfinished one loses
    // its files.
    abandon_page();
}

fs::path RelayHandover::start_page(const RelayPortHeader& header, int page)
{
    // Settled once, as all pages share one header. When a profile is refused, `road_` stays empty
    // and no file has been made.
    if (!road_) {
        check_profiles(header);
        road_ = choose_road(header, settings_.host);
        announce_ = header.open_in_layout;
    }
    check_limits(header, page);
    try {
        switch (*road_) {
        case Road::Queue:
            start_queued_page(header, page);
            break;
        case Road::JobClient:
            start_job_client_page(header, page);
            break;
        case Road::Folder:
            start_folder_page(header);
            break;
        }
    } catch (...) {
        // The cutter does not call `abandon_page` when this throws, so files made halfway are
        // removed here.
        abandon_page();
        throw;
    }
    return image_;
}

void RelayHandover::check_limits(const RelayPortHeader& header, int page) const
{
    // One document must not take the disk that every queue shares: a full disk fails everybody's printing.
    if (page > settings_.most_pages)
        throw RelayError(fmt::format("The document has more than {} pages, the most that one relay job may print "
                                     "(RelayMostPages in settings.ini); page {} and those after it are not printed.",
                                     settings_.most_pages, page));
    // The message rounds needs up and free space down, so that its figures agree with the refusal:
    // 1.2 MB needed reads 2, 9.8 MB free reads 9.
    constexpr std::uint64_t kMegabyte = 1 << 20;
    // The page's TIFF holds its rows without padding, and a few hundred bytes of tags.
    const std::uint64_t page_bytes = std::uint64_t{3} * header.width * header.height + 4096;
    // When the free space cannot be read, the page goes ahead without this check.
    std::error_code error;
    const fs::space_info space = fs::space(data_root(), error);
    if (!error && space.available < page_bytes + settings_.least_free_space)
        throw RelayError(
            fmt::format("Page {} needs {} MB, and the data root's disk has {} MB free, of which {} MB must "
                        "stay free (RelayLeastFreeBytes in settings.ini).",
                        page, (page_bytes + kMegabyte - 1) / kMegabyte, space.available / kMegabyte,
                        (settings_.least_free_space + kMegabyte - 1) / kMegabyte));
}

void RelayHandover::finish_page()
{
    // `start_page` must have run, since it sets `road_`.
    switch (*road_) {
    case Road::Queue:
        finish_queued_page();
        break;
    case Road::JobClient:
        finish_job_client_page();
        break;
    case Road::Folder:
        finish_folder_page();
        break;
    }
    // A throw above skips this, so that the cutter's `abandon_page` still finds the files to
    // remove.
    page_files_.clear();
}

void RelayHandover::abandon_page() noexcept
{
    std::error_code ignored;
    for (const fs::path& file : page_files_)
        fs::remove(file, ignored);
    page_files_.clear();
}

void RelayHandover::start_queued_page(const RelayPortHeader& header, int page)
{
    const QueueFolder queue(settings_.printer);
    or_fail("The printer's queue folder cannot be prepared", [&] {
        for (const fs::path& folder : {queue.images(), queue.jobs(JobPlace::Queued), queue.jobs(JobPlace::Saved)})
            ensure_folder(folder);
    });
    // The lock covers only the taking of the number. The rows arrive without it, so a long page
    // does not keep others from the queue.
    job_ = or_fail("No job number can be taken", [&] {
        const NamedLock lock = lock_queue(settings_.printer, settings_.queue_lock_wait);
        return get_seq(queue);
    });
    const std::string name = relay_job_name(page, settings_.document);
    or_fail(fmt::format("The files of job {} cannot be written", job_), [&] {
        image_ = queue.image(job_, 0);
        const fs::path description = queue.description(JobPlace::Queued, job_);
        const fs::path options = queue.option_file(JobPlace::Queued, job_);
        for (const fs::path& file : {image_, description, options}) {
            if (!create_new(file))
                throw std::system_error(std::make_error_code(std::errc::file_exists), file.string());
            // Listed one by one, after each creation: a file that was there before is not this
            // page's, and `abandon_page` must not remove it.
            page_files_.push_back(file);
        }
        fill(description, relay_job_description(header, name, host_name_, "Does not matter"));
        fill(options, relay_option_lines(name, host_name_, static_cast<std::uint32_t>(seconds_since_1970())));
    });
}

void RelayHandover::finish_queued_page()
{
    const QueueFolder queue(settings_.printer);
    or_fail(fmt::format("Job {} cannot be queued", job_), [&] {
        // The image comes before the entry: a queued number must not name a page that a crash can
        // still lose.
        sync_path(image_);
        // Outlives the lock, so that the flush does not hold up others who want the queue.
        Fd que;
        {
            const NamedLock lock = lock_queue(settings_.printer, settings_.queue_lock_wait);
            que = append_to_que(queue, job_);
        }
        sync_file(que.get());
    });
    // From here on the files belong to the queued job. The list is emptied before the monitor and
    // the server are called, so that no error of theirs can make the cutter remove them.
    page_files_.clear();
    queued_jobs_.push_back(job_);
    const spool::Monitor monitor = spool::Monitor::for_raising(queue);
    monitor.raise(spool::kQueueChanged);
    monitor.raise(spool::kQueueFileRewritten);
    // The job is in the queue whether or not the server answers, so a failure here is a warning;
    // as an error it would report a queued page as lost.
    try {
        notify_print_server(settings_.printer, settings_.host, settings_.notify_wait);
    } catch (const std::exception& error) {
        settings_.warn(fmt::format("Job {} waits in the queue of {}: the print server did not start it. {}", job_,
                                   settings_.printer, error.what()));
    }
}

void RelayHandover::start_job_client_page(const RelayPortHeader& header, int page)
{
    or_fail("The page cannot be stored for sending", [&] {
        const fs::path folder = spool_tmp_folder();
        ensure_folder(folder);
        // The description claims the number. When only the image's name is taken, `abandon_page`
        // removes the new description and the next number is tried: with "d-1" and "d-2-img0"
        // there already, the page gets "d-3" and "d-3-img0".
        for (int number = 1;; ++number) {
            description_ = folder / fmt::format("d-{}", number);
            if (!create_new(description_))
                continue;
            page_files_.push_back(description_);
            image_ = folder / fmt::format("d-{}-img0", number);
            if (create_new(image_))
                break;
            abandon_page();
        }
        page_files_.push_back(image_);
        fill(description_,
             relay_job_description(header, relay_job_name(page, settings_.document), host_name_, image_.string()));
    });
}

void RelayHandover::finish_job_client_page()
{
    Command command{.program = GetSpoolFolder() / "jobclient",
                    .arguments = {"-D", "-j", single_line(settings_.document), "-h", settings_.host, "-p",
                                  settings_.printer, "-c", "-o", "-t", "-o", "-N", description_.string()},
                    .input = Redirect::Null,
                    .error = Redirect::Piped};
    const Captured result = or_fail("jobclient cannot be started",
                                    [&] { return run_captured(std::move(command), {}, {.timeout = kJobClientWait}); });
    if (result.exit_code != 0)
        throw RelayError(
            fmt::format("jobclient could not send the page to {}: {}", settings_.host, last_line(result.error)));
}

void RelayHandover::start_folder_page(const RelayPortHeader&)
{
    or_fail("The page cannot be stored", [&] {
        const fs::path folder = spool_tmp_folder();
        ensure_folder(folder);
        // The count starts at 1 for each page and passes over names that exist: with 1 and 2
        // stored, by this document or an earlier one, the page gets 3.
        for (int number = 1;; ++number) {
            image_ = folder / relay_folder_page_name(settings_.printer, number);
            if (create_new(image_))
                break;
        }
        page_files_.push_back(image_);
    });
}

void RelayHandover::finish_folder_page()
{
    // A page meant for the layout program that no layout program hears of would wait unseen while its job passed
    // for printed: the job fails instead, and the page goes.
    if (announce_ != 0) {
        // False without an exception means that nobody listens, and `why` keeps its first text; an
        // exception replaces it.
        bool told = false;
        std::string why = "no layout program is running";
        try {
            told = send_to_mailslot(kRelayMailslotName, encode_relay_mailslot_message(image_.string()));
        } catch (const std::system_error& error) {
            why = fmt::format("the layout program does not take it: {}", error.what());
        }
        // This page is not yet in `stored_files_`, which holds one entry for each earlier page, so
        // its number is the size plus 1. The throw leaves `page_files_` filled, and the cutter has
        // the page removed.
        if (!told)
            throw RelayError(
                fmt::format("Page {} cannot be sent to the layout program: {}.", stored_files_.size() + 1, why));
    }
    stored_files_.push_back(image_);
    page_files_.clear();
}

void notify_print_server(const std::string& printer, const std::string& host, Duration wait)
{
    // `wait` is given for connecting and for replies separately, so the whole call may last
    // longer.
    spool::Client client = spool::Client::connect_to_server(host, {.connect_wait = wait, .reply_wait = wait});
    client.do_watch(printer, spool::WatchCommand::Start);
    client.send_sched_cmd(printer, spool::SchedCommand::Start);
    client.do_watch(printer, spool::WatchCommand::Stop);
}

} // namespace ov::relay
