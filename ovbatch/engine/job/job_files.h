// Which file each block of a job prints.
#pragma once

#include "formats/job_description.h"
#include "ovbatch/engine/command_line.h"

namespace ov::engine {

/// One for each block; empty for a block that draws nothing.
using JobFiles = std::vector<std::filesystem::path>;

/// Throws ProgramError when a file is missing.
JobFiles find_job_files(const JobDescription& job, const CommandLine& command_line);

} // namespace ov::engine
