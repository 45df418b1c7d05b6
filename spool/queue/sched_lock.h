// The rule that keeps one scheduler to a printer without ever stranding a job.
//
// Whoever finds the scheduler lock taken counts on its holder to print all that is queued. That is sound because the
// lock is only tried, and only given up, under the queue lock: a scheduler lets go in the same step in which it sees
// that there is no work, and a mere probe is over before anybody else can look.
#pragma once

#include "platform/named.h"

namespace ov::spool {

/// Nothing when a scheduler runs.
std::optional<NamedLock> try_sched_lock(std::string_view printer);
bool scheduler_is_running(std::string_view printer);
/// The same for a caller that holds the printer's queue lock already.
bool scheduler_is_running_under_que_lock(std::string_view printer);

} // namespace ov::spool
