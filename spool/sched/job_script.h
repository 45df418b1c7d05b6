// Runs one job through the printer's script, "interface.bat".
#pragma once

#include "spool/sched/printer.h"

namespace ov::sched {

/// Prints a queued job and keeps its progress in the printer's status. Gives the result of ForkChildProcess.
int print_job(const Printer& printer, int job);
/// Cuts a saved job, or with a target folder saves its cut data there. The status belongs to printing and is left
/// alone.
void cut_job(const Printer& printer, int job, const std::optional<std::string>& target);

} // namespace ov::sched
