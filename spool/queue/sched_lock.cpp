#include "spool/queue/sched_lock.h"

#include "formats/spool_names.h"

namespace ov::spool {

// A stuck queue lock stops neither call: the scheduler will run into it, and log it.

std::optional<NamedLock> try_sched_lock(std::string_view printer)
{
    const auto que_lock = acquire_que_lock(printer);
    return NamedLock::acquire(sched_lock_name(printer), Duration::zero());
}

bool scheduler_is_running(std::string_view printer)
{
    const auto que_lock = acquire_que_lock(printer);
    return scheduler_is_running_under_que_lock(printer);
}

bool scheduler_is_running_under_que_lock(std::string_view printer)
{
    return !NamedLock::acquire(sched_lock_name(printer), Duration::zero());
}

} // namespace ov::spool
