// The requests that resubmit, edit and delete jobs.
#include "formats/job_description.h"
#include "formats/option_file.h"
#include "platform/files.h"
#include "spool/queue/job_move.h"
#include "spool/server/failure.h"
#include "spool/server/file_transfer.h"
#include "spool/server/handlers.h"
#include "spool/server/queue_access.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::print_server {
namespace {

using spool::DialogueLetter;

// Shared by both dialogue lines below, so input that ends before either file gives the same
// message.
constexpr const char* kNoEditLine = "PrintServer: couldn't get file line in do_save_edited_job().";
constexpr DialogueLine kOptionFileLine{DialogueLetter::OptionFile, kNoEditLine,
                                       "PrintServer: R-File line missing in do_save_edited_job()."};
constexpr DialogueLine kDescriptionLine{DialogueLetter::Description, kNoEditLine,
                                        "PrintServer: D-File line missing in do_save_edited_job()."};

// Works under the lock of the job's own queue. The move is prepared first, then the queue file is
// rewritten, and only then is the move committed; an error in between leaves it uncommitted.
void unremove_job(const spool::QueueRequestRecord& record)
{
    const QueueFolder queue(record.printer);
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in unremove_job.");
    const int job = owned_job(queue, JobPlace::Saved, record.job);
    auto move = or_explain("PrintServer: unremove_job: ", [&] { return spool::JobMove(queue, job, JobPlace::Queued); });
    or_fail("PrintServer: couldn't re-order que in unremove_job.", [&] {
        // A swapped position of 0 puts the job at index 1, behind the first entry, and -1 puts it
        // at the front. The sum is done in 64 bits, so the largest int does not overflow.
        std::vector<int> jobs = get_que(queue);
        // The record names the entry to go behind.
        reorder(jobs, job, std::int64_t{spool::swap_resubmit_position(record.selector)} + 1);
        put_que(queue, jobs);
    });
    move.commit();
}

/// Receives the next version of a file, which keeps the time of the old one: that is the job's posting time.
std::unique_ptr<ReplacementFile> receive_edited(Request& request, const fs::path& path,
                                                std::uint64_t largest = UINT64_MAX)
{
    // Must come first: it reads the dialogue line and notes the byte count that receive() uses up.
    // The size limit is then applied before a temporary file is made.
    request.next_line();
    refuse_large_description(request, largest);
    return or_explain(fmt::format("PrintServer: couldn't open {} in do_add_req(). ", shown(path)), [&] {
        auto file = std::make_unique<ReplacementFile>(path);
        request.receive(file->fd());
        sync_file(file->fd());
        // The time is set after the last write, which would otherwise move it on. A path with no
        // old file keeps the new time.
        if (fs::exists(path))
            fs::last_write_time(file->temporary_path(), fs::last_write_time(path));
        // Handed back uncommitted, so the old file stays in place until the caller has both new
        // ones and the lock.
        return file;
    });
}

/// The files of a folder that holds those of many jobs, read once for all the jobs of a request.
class SideFiles {
public:
    explicit SideFiles(const fs::path& folder) : folder_(folder)
    {
        // A missing folder is not an error: the list stays empty and later removals find nothing.
        if (fs::exists(folder))
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                names_.push_back(entry.path().filename());
        // Sorting puts names with a common prefix side by side, which the search in
        // remove_starting_with() depends on.
        std::sort(names_.begin(), names_.end());
    }

    /// Stops at the first that cannot be removed.
    std::error_code remove_starting_with(const std::string& prefix) const
    {
        std::error_code error;
        // Starts at the first name not less than the prefix and ends at the first without it.
        // Among "aa1", "ab1", "ab2" and "ac1", the prefix "ab" removes the middle two. A file that
        // has already gone sets no error, so the walk goes on.
        for (auto name = std::lower_bound(names_.begin(), names_.end(), prefix);
             !error && name != names_.end() && name->starts_with(prefix); ++name)
            fs::remove(folder_ / *name, error);
        return error;
    }

private:
    fs::path folder_;
    // The names as they were at construction; files added later are not seen.
    std::vector<std::string> names_;
};

} // namespace

void unremove_jobs(ClientState& client, Request& request)
{
    for (const spool::QueueRequestRecord& record : request.records()) {
        // Each job is locked, moved and committed by itself. If the third fails, the first two
        // stay resubmitted, and the monitor has already been told of them.
        unremove_job(record);
        client.monitor.raise(spool::kQueueFileRewritten | spool::kQueueChanged | spool::kSavedJobsChanged);
    }
    client.connection.reply(spool::Letter::Resubmit);
}

/// What the edited job may name: a network client may keep the outside files that the job named before, and add none.
JobOrigin edited_origin(const ClientState& client, const QueueFolder& queue, JobPlace place, int job)
{
    if (client.settings.trusted)
        return {};
    const JobOrigin before = get_origin(read_file(queue.option_file(place, job)));
    // A job already marked as a network one keeps its recorded list, so repeated edits cannot
    // widen it.
    if (before.network)
        return before;
    // Otherwise the list is built from the description now on disk. This must therefore run before
    // an edited description is committed, or the files named by the edit would count as having
    // been there before.
    const JobText text(read_file(queue.description(place, job)));
    const JobDescription original = parse_job(text);
    JobOrigin origin{.network = true, .outside_files = image_files(original)};
    for (std::string& profile : outside_profiles(original))
        origin.outside_files.push_back(std::move(profile));
    // The contours that its cut reads.
    for (const std::size_t line : text.find_all("CONTOUR_DATA_SVG"))
        origin.outside_files.emplace_back(text.value(line));
    return origin;
}

/// The option file as the client sent it, with the server's note of where the job now comes from.
std::unique_ptr<ReplacementFile> noting_origin(const ReplacementFile& sent, const fs::path& path,
                                               const JobOrigin& origin)
{
    // A second replacement for the same path, filled from the first one's temporary file. The file
    // as sent is only a source and is not itself committed.
    auto noted = std::make_unique<ReplacementFile>(path);
    write_all(noted->fd(), with_origin(read_file(sent.temporary_path()), origin));
    sync_file(noted->fd());
    // The sent file already carries the old file's time, so copying it keeps the posting time
    // through this second rewrite too.
    fs::last_write_time(noted->temporary_path(), fs::last_write_time(sent.temporary_path()));
    return noted;
}

void note_change_over_network(const ClientState& client, const QueueFolder& queue, int job)
{
    if (client.settings.trusted)
        return;
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in note_change_over_network.");
    // Both places are tried, since a job may stand in either, or in both after an interrupted
    // move. With no queue folder the lock is empty, and no option file is found either.
    for (const JobPlace place : {JobPlace::Queued, JobPlace::Saved}) {
        const fs::path path = queue.option_file(place, job);
        if (fs::exists(path))
            or_explain(fmt::format("PrintServer: couldn't open {} in note_change_over_network(). ", shown(path)), [&] {
                replace_file(path, with_origin(read_file(path), edited_origin(client, queue, place, job)));
            });
    }
}

void do_save_edited_job(ClientState& client, Request& request)
{
    // Both lines are noted before the record is read, so that skip_rest() can pass over both files
    // if an early step fails.
    request.expect(kOptionFileLine);
    request.expect(kDescriptionLine);
    const spool::QueueRequestRecord record = request.record();
    const QueueFolder queue(record.printer);
    const int job = named_job(record.printer, record.job);
    const JobPlace place = place_selected_by(record);
    // The files are received without the queue lock, so a slow client does not hold up the queue.
    // What was true of the job before the transfer has to be looked at again under the lock.
    const auto sent_options = receive_edited(request, queue.option_file(place, job));
    const auto description =
        receive_edited(request, queue.description(place, job), client.settings.largest_description);

    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in do_save_edited_job.");
    // It may have been printed or resubmitted while the files came in, and the edit would then reach nobody.
    if (!fs::exists(queue.option_file(place, job)))
        throw_job_not_found(record.printer, record.job);
    const fs::path option_path = queue.option_file(place, job);
    const auto option_file =
        or_explain(fmt::format("PrintServer: couldn't open {} in do_add_req(). ", shown(option_path)),
                   [&] { return noting_origin(*sent_options, option_path, edited_origin(client, queue, place, job)); });
    // Both new files are complete by now, so an error while preparing either leaves the old pair
    // untouched. The origin has also been worked out from the old description, which this commit
    // replaces.
    description->commit();
    option_file->commit();
    client.monitor.raise(place == JobPlace::Saved ? spool::kSavedJobsChanged : spool::kQueueChanged);
    client.connection.reply(spool::Letter::SaveEdited);
}

// The first record chooses the queue for the whole request; from the others only the job is used.
// An error ends the request at that job, with the earlier ones already deleted.
void do_remove_saved_jobs(ClientState& client, Request& request)
{
    const std::vector<spool::QueueRequestRecord> records = request.records();
    const QueueFolder queue(records.front().printer);
    const auto lock = lock_queue(queue, "PrintServer: couldn't acquire queue lock in do_remove_saved_jobs");
    // Read once for all the records; the lock is held to the end, and this loop does not change
    // the queue.
    const std::vector<int> queued = get_que(queue);
    // Both folders are listed before the first deletion, so a folder that cannot be read fails the
    // request with no job touched.
    const SideFiles images = or_fail("PrintServer: couldn't remove img files for job " + records.front().job,
                                     [&] { return SideFiles(queue.images()); });
    const SideFiles texts(queue.texts());

    for (const spool::QueueRequestRecord& record : records) {
        const int job = owned_job(queue, JobPlace::Saved, record.job);
        or_explain("PrintServer: remove_saved_job: ", [&] {
            fs::remove(queue.option_file(JobPlace::Saved, job));
            fs::remove(queue.description(JobPlace::Saved, job));
        });
        // Raised before the side files are handled, because the saved list has changed even if
        // removing an image then fails.
        client.monitor.raise(spool::kSavedJobsChanged);
        // An interrupted move leaves a job both saved and queued, and then it still needs the rest.
        if (std::find(queued.begin(), queued.end(), job) != queued.end())
            continue;
        if (const std::error_code error = images.remove_starting_with(image_file_prefix(job)))
            throw RequestError("PrintServer: remove_img_files: " + error.message());
        // A preview or text file that cannot be removed does not fail the request, unlike an
        // image.
        std::error_code ignored;
        fs::remove(queue.preview(job), ignored);
        texts.remove_starting_with(text_file_prefix(job));
    }
    client.connection.reply(spool::Letter::RemoveSaved);
}

} // namespace ov::print_server
