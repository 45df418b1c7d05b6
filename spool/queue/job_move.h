// Takes a job's option and description files between "reqs" and "saved" so that no crash can lose the job.
#pragma once

#include "formats/spool_folder.h"

#include <vector>

namespace ov::spool {

/// While the queue file is rewritten, the files have a name in both folders. Whenever the work stops, a job that the
/// queue names is whole in "reqs", and any other is whole in "saved". Hold the queue lock for all of it.
///
///     JobMove move(queue, job, JobPlace::Saved);
///     put_que(queue, remaining);
///     move.commit();
class JobMove {
public:
    /// Gives the files their new names. Throws std::system_error, with nothing changed, when that fails. A damaged job
    /// may leave the queue with whatever files it has, but cannot enter it.
    JobMove(const QueueFolder& queue, int job, JobPlace to);
    JobMove(const JobMove&) = delete;
    /// Takes the new names back, unless the move was committed.
    ~JobMove();

    /// Drops the old names.
    void commit();

private:
    void add_name(const std::filesystem::path& file, const std::filesystem::path& name);

    std::vector<std::filesystem::path> old_names_;
    std::vector<std::filesystem::path> new_names_;
};

/// Creates one of a queue's subfolders, but never the queue's own folder: only installing a printer does that.
void ensure_subfolder(const std::filesystem::path& folder);

} // namespace ov::spool
