// The names of the locks, events and mappings through which the spooler, the engine and the gateways meet.
//
// Lock order: a printer's queue lock comes before its session lock and before the log lock.
#pragma once

#include "platform/named.h"

namespace ov {

/// The event that cancels the job being printed. The scheduler keeps it in existence; the engine and the gateways
/// watch it. Like the next name, and unlike the others, it keeps the letter case of the printer's name.
std::string cancel_event_name(std::string_view printer);
/// The event that makes the engine kill its gateway.
std::string kill_job_event_name(std::string_view printer);

/// Guards a printer's "que", "seqfile" and "pstatus".
std::string que_lock_name(std::string_view printer);
inline constexpr Duration kQueLockWait = std::chrono::seconds(10);
/// Nothing when the time runs out.
std::optional<NamedLock> acquire_que_lock(std::string_view printer, Duration wait = kQueLockWait);

/// Held by the one scheduler of a printer, and before that by the server that starts it.
std::string sched_lock_name(std::string_view printer);
/// Set by a starting scheduler for the server that waits for it.
std::string sched_event_name(std::string_view printer);

/// Lets a printer's cut jobs run one at a time, beside its print jobs.
std::string cut_lock_name(std::string_view printer);
/// The claims on the numbers of queued jobs whose side files and profile may still be on their way.
std::string arriving_jobs_name(std::string_view printer);

inline constexpr std::string_view kLogLockName = "ov_log_lock";
inline constexpr Duration kLogLockWait = std::chrono::seconds(1);

/// Guards a printer's "session" file.
std::string session_lock_name(std::string_view printer);
inline constexpr Duration kSessionLockWait = std::chrono::seconds(90);
/// All users of a data root share one set of monitor mappings, and this is its number.
inline constexpr int kSessionNumber = 1;

/// The mappings that carry change flags to the clients that watch a printer.
std::string printer_monitor_name(std::string_view printer);
std::string log_monitor_name();

} // namespace ov
