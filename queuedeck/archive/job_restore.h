// Puts an archived job back among a printer's saved jobs under a new number: its images into a folder that the user
// chooses, its profiles into the colour folder, the rest into the spool folder. Either all of it arrives or nothing.
#pragma once

#include "formats/spool_folder.h"
#include "queuedeck/archive/archived_file.h"

#include <QString>
#include <functional>

namespace ov::queuedeck {

/// The one job of an archive folder.
struct ArchivedJob {
    std::filesystem::path folder;
    int job = 0;
    std::filesystem::path description;
    std::filesystem::path option_file;
};

/// Nothing unless the folder holds exactly one "d-N" and one "r-N" of the same N, of one to six digits.
std::optional<ArchivedJob> recognise_archived_job(const std::filesystem::path& folder);

struct RestoreCallbacks {
    /// Whether an image may take the place of a different file of that name.
    std::function<bool(const std::filesystem::path& existing)> may_replace;
    std::function<void(const QString& file, int done, int total)> progress;
};

/// Gives the new job number. Throws ArchiveError with the message for the user, having written nothing, when the
/// archive is damaged or a file cannot be written, or when the user keeps a file.
int restore_job(const ArchivedJob& archived, const QueueFolder& queue, const std::filesystem::path& source_folder,
                const RestoreCallbacks& callbacks = {});

} // namespace ov::queuedeck
