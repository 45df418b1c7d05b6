#include "spool/queue/job_move.h"

#include "platform/files.h"

namespace fs = std::filesystem;

namespace ov::spool {
namespace {

void remove_files(std::vector<fs::path>& files)
{
    std::error_code ignored;
    for (const fs::path& file : std::exchange(files, {}))
        fs::remove(file, ignored);
}

} // namespace

JobMove::JobMove(const QueueFolder& queue, int job, JobPlace to)
{
    const JobPlace from = to == JobPlace::Saved ? JobPlace::Queued : JobPlace::Saved;
    try {
        ensure_subfolder(queue.jobs(to));
        // The option file goes last, since it is what makes a job appear in the list of saved jobs.
        for (const fs::path& file : {queue.description(from, job), queue.option_file(from, job)})
            if (to == JobPlace::Queued || fs::exists(file))
                add_name(file, queue.jobs(to) / file.filename());
        sync_folder(queue.jobs(to));
    } catch (...) {
        remove_files(new_names_);
        throw;
    }
}

void JobMove::add_name(const fs::path& file, const fs::path& name)
{
    // An interrupted move has left the name behind, and the queue may rely on it.
    std::error_code error;
    if (!fs::equivalent(file, name, error)) {
        fs::remove(name);
        fs::create_hard_link(file, name, error);
        if (error) // not every file system has links
            replace_file(name, read_file(file));
        new_names_.push_back(name);
    }
    old_names_.insert(old_names_.begin(), file);
}

JobMove::~JobMove()
{
    remove_files(new_names_);
}

void JobMove::commit()
{
    new_names_.clear();
    remove_files(old_names_);
}

void ensure_subfolder(const fs::path& folder)
{
    if (!fs::is_directory(folder.parent_path()))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), folder.string());
    ensure_folder(folder);
}

} // namespace ov::spool
