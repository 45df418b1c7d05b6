// From a description to a page. Every picture and profile is checked on the way, before any paper moves.
#pragma once

#include "formats/query_reply.h"
#include "ovbatch/engine/job/job_files.h"
#include "ovbatch/engine/job/progress.h"
#include "ovbatch/engine/page/page.h"
#include "ovbatch/engine/pictures/job_colours.h"

namespace ov::engine {

/// Throws ProgramError for a page that the printer cannot take and for a file that cannot be printed.
Page plan_page(const JobDescription& job, const JobFiles& files, const PrinterQueryReply& printer,
               Converters& converters, JobColours& colours, Progress& progress);

} // namespace ov::engine
