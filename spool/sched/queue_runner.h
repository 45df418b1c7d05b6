// Works through a printer's queue until it is empty or disabled, or a job fails.
#pragma once

#include "spool/sched/printer.h"

namespace ov::sched {

/// Returns at once when another scheduler is at it.
void run_queue(const Printer& printer);

} // namespace ov::sched
