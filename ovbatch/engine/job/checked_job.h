// A job description comes from outside. Once it has passed here, the engine's arithmetic on it cannot overflow.
#pragma once

#include "formats/job_description.h"

namespace ov::engine {

/// No position or length on a page, in dots or inches times the resolution, is larger. The longest roll at 1440 dpi
/// fits.
inline constexpr int kLargestDots = 1 << 21;

/// Both throw ProgramError for a line that does not parse, a missing block, and a number that no writer can mean.
JobDescription check_job(const JobText& text);
JobDescription load_job(const std::filesystem::path& path);
/// Throws ProgramError when the file cannot be read.
JobText read_job_text(const std::filesystem::path& path);

} // namespace ov::engine
