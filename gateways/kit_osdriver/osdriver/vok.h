// `vokdriver`: any system printer, chosen with its settings in the layout program and named by the job's printer
// context. It prints 8-bit RGB without curves of its own.
#pragma once

#include "platform/program.h"

namespace ov::osdriver {

int run_vok(const Arguments& arguments);

} // namespace ov::osdriver
