// The scheduler's command line and its modes. See docs/programs/sched.md.
#pragma once

#include "platform/program.h"

namespace ov::sched {

int run(const Arguments& arguments);

} // namespace ov::sched
