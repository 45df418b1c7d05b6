// Copies a saved job out of the spool folder into a folder of its own, with its images and profiles in archived form,
// so that it can be kept elsewhere and put back later, on this or another computer.
//
//     F/Job_12_Studio/  d-12  r-12  p-12  t-12-0  harbour.tif_archive  paper.icc_archive
#pragma once

#include "formats/spool_folder.h"
#include "queuedeck/archive/archived_file.h"

#include <QString>
#include <functional>

namespace ov::queuedeck {

struct ArchiveOptions {
    /// Images and text files; without them only the description, options, preview and profiles go.
    bool include_images = true;
    bool include_profiles = true;
};

/// Tells which file is being compressed, and how many of the job's are done.
using ArchiveProgress = std::function<void(const QString& file, int done, int total)>;

/// "Job_N_PRINTER" in `folder`.
std::filesystem::path job_archive_folder(const std::filesystem::path& folder, int job, const std::string& printer);

/// Archives one saved job. Throws ArchiveError with the message for the user; what was written by then stays.
void archive_job(const QueueFolder& queue, int job, const std::filesystem::path& folder, ArchiveOptions options,
                 const ArchiveProgress& progress = {});

} // namespace ov::queuedeck
