// What became of a job that the print server of this computer queued: printed, stopped in its queue, or still on its
// way. The window follows each job it printed through this, so that a failure only the spooler saw reaches the user.
#pragma once

#include "formats/spool_folder.h"

#include <optional>
#include <string>

namespace ov::app {

struct QueuedJobState {
    /// A removed job left the queue without printing: somebody took it away.
    enum class Kind { Waiting, Printed, Stopped, Removed };
    Kind kind = Kind::Waiting;
    /// Why the queue stopped, in the scheduler's words.
    std::string reason;
    /// How far a waiting job has come while the scheduler has it in hand, 0 to 100: its processing is the first half,
    /// its printing the second, so that the value never goes back.
    std::optional<int> percent;

    bool operator==(const QueuedJobState&) const = default;
};

/// A job is printed once the scheduler keeps it among the saved jobs. It has stopped when the scheduler disabled its
/// queue on it: a job that fails stays first in the queue, named by the status. A job behind it, or in a queue that
/// the user paused, waits until the queue goes on; the one that the scheduler processes or prints waits with how far
/// it has come.
QueuedJobState queued_job_state(const QueueFolder& queue, int job);

} // namespace ov::app
