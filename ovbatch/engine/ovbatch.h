// The engine: one run turns one job description into a print.
#pragma once

#include "platform/program.h"

namespace ov::engine {

int run(const Arguments& arguments);

} // namespace ov::engine
