// What a job may reach, by where its description came from.
//
// The print server notes in the job's option file, beside the description, whether it came or was changed over the
// network. Such a job may print only the pictures that it brought and the files that the job named when it was added on
// this computer, and may print to files only in the data root's prints folder: whoever reaches a shared listener must
// not read or write the files of this computer through the engine. A description without an option file beside it was
// not queued over the network.
#pragma once

#include "formats/job_description.h"
#include "ovbatch/engine/command_line.h"
#include "ovbatch/engine/job/job_files.h"

namespace ov::engine {

/// Throws ProgramError for what the job may not reach. A job from the network gets its print folder inside the prints
/// folder, where a relative one lies.
void confine_to_origin(JobDescription& job, const CommandLine& command_line);

/// A drawing that came over the network may refer to nothing but itself and the data that it holds: a transferred
/// drawing shares its folder with the pictures of other jobs. Throws ProgramError for one that refers to more.
void confine_drawings(const JobDescription& job, const JobFiles& files, const CommandLine& command_line);

/// A cut of a job from the network may read only the contour files that the job named when it was added on this
/// computer. Throws ProgramError for one that names another. Where a cut is saved is the print server's to check.
void confine_cut(const std::vector<std::string>& contour_files, const CommandLine& command_line);

} // namespace ov::engine
