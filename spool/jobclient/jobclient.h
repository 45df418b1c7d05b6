// Sends a job description, with the files that it names, to a printer's queue. See docs/programs/jobclient.md.
#pragma once

#include "platform/program.h"

namespace ov::jobclient {

int run(const Arguments& arguments);

} // namespace ov::jobclient
