/*
 * Builds the names by which separate processes open the same lock, event or mapping, by setting a
 * printer's name into a fixed pattern. Programs meet only if they build equal text, so a pattern
 * must change in each of them together. Only acquire_que_lock goes further and takes the lock it
 * names.
 */
#include "formats/spool_names.h"

#include "formats/text.h"

#include <fmt/core.h>

namespace ov {

std::string cancel_event_name(std::string_view printer)
{
    return fmt::format("ov_{}_cancel", printer);
}

std::string kill_job_event_name(std::string_view printer)
{
    return fmt::format("ov_{}_kill_job", printer);
}

std::string que_lock_name(std::string_view printer)
{
    // In small letters, "Lab" and "LAB" come to the same lock.
    return fmt::format("ov_{}_que_lock", to_lower(printer));
}

std::optional<NamedLock> acquire_que_lock(std::string_view printer, Duration wait)
{
    return NamedLock::acquire(que_lock_name(printer), wait);
}

std::string sched_lock_name(std::string_view printer)
{
    return fmt::format("ov_{}_sched_lock", to_lower(printer));
}

std::string sched_event_name(std::string_view printer)
{
    return fmt::format("ov_{}_sched_event", to_lower(printer));
}

std::string cut_lock_name(std::string_view printer)
{
    return fmt::format("ov_{}_cut_lock", to_lower(printer));
}

std::string arriving_jobs_name(std::string_view printer)
{
    return fmt::format("ov_{}_arriving", printer);
}

std::string session_lock_name(std::string_view printer)
{
    return fmt::format("Orvalestra_{}_SessionLock", printer);
}

std::string printer_monitor_name(std::string_view printer)
{
    // The printer's part is in small letters, which keeps it apart from the capitals of the log's
    // mapping.
    return fmt::format("Session{}.ov_{}_monitor", kSessionNumber, to_lower(printer));
}

std::string log_monitor_name()
{
    // In capitals, so that a printer called "log" has a mapping of its own.
    return fmt::format("Session{}.ov_LOG_monitor", kSessionNumber);
}

} // namespace ov
