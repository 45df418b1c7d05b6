// From a description to a page. Every picture and profile is checked on the way, before any paper moves.
#pragma once

#include "formats/query_reply.h"
#include "ovbatch/engine/job/job_files.h"
#include "ovbatch/engine/job/progress.h"
#include "ovbatch/engine/page/page.h"
#include "ovbatch/engine/pictures/picture.h"

namespace ov::engine {

/// For a page that is to be cut.
struct CutMarks {
    /// Registration marks, and the barcode when the job has a number; false in blind mode.
    bool draw = true;
    std::optional<int> job_number;
};

/// Throws ProgramError for a page that the printer cannot take and for a file that cannot be printed.
Page plan_page(const JobDescription& job, const JobFiles& files, const PrinterQueryReply& printer,
               Converters& converters, JobColours& colours, Progress& progress,
               const std::optional<CutMarks>& cut_marks = std::nullopt);

} // namespace ov::engine
