// The steps on a printer's queue folder that several requests share. Each fails the request in the server's words.
#pragma once

#include "formats/queue_files.h"
#include "platform/named.h"
#include "spool/server/request.h"

namespace ov::print_server {

/// Holds nothing for a printer without a folder, so that made-up names leave no locks behind.
std::optional<NamedLock> lock_queue(const QueueFolder& queue, const char* failure);
/// A job counts as printing only while the scheduler that wrote so lives. The status of one that died is set right,
/// so that its job can be removed and nobody waits for it.
PrinterStatusRecord read_status(const QueueFolder& queue);

/// The number of the job that a record names.
int named_job(const std::string& printer, const std::string& request_file);
/// Likewise, once the job's option file has been found to hold its owner lines.
int owned_job(const QueueFolder& queue, JobPlace place, const std::string& request_file);
[[noreturn]] void throw_job_not_found(const std::string& printer, const std::string& request_file);

inline JobPlace place_selected_by(const spool::QueueRequestRecord& record)
{
    return record.selector != 0 ? JobPlace::Saved : JobPlace::Queued;
}

/// Takes `job` out of `jobs`, if it is there, and puts it at the position nearest to `position`.
void reorder(std::vector<int>& jobs, int job, std::int64_t position);

} // namespace ov::print_server
