// The print step from start to end: read the description, plan the page, and send it to the gateway once per copy.
#pragma once

#include "formats/ov_config.h"
#include "ovbatch/engine/command_line.h"
#include "ovbatch/engine/job/job_control.h"

namespace ov::engine {

/// Returns once the gateway has taken every copy. Throws for a failure, and when the job is stopped.
void print_job(const CommandLine& command_line, const Config& config, const JobControl& control);

} // namespace ov::engine
