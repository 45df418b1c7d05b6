// Runs one job through the printer's script, "interface.bat".
#pragma once

#include "spool/sched/printer.h"

namespace ov::sched {

struct JobOutcome {
    /// The result of ForkChildProcess.
    int result = 0;
    /// The last line of the job's programs that began "Error:", without its line end; empty when there was none.
    std::string last_error;
};

/// Prints a queued job and keeps its progress in the printer's status. Each "Error:" line becomes the status's reason
/// while the job prints: the printer may be waiting for somebody.
JobOutcome print_job(const Printer& printer, int job);
/// Cuts a saved job, or with a target folder saves its cut data there. The status belongs to printing and is left
/// alone.
void cut_job(const Printer& printer, int job, const std::optional<std::string>& target);

} // namespace ov::sched
