// The converter that renders one page of a PDF document into the raster stream.
#pragma once

#include "platform/program.h"

namespace ov::pdfraster {

enum class ExitCode { Success = 0, Failure = 1, Usage = -1 };

int run(const Arguments& arguments);

} // namespace ov::pdfraster
