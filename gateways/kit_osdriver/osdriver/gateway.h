// The gateway that prints on a SureColor or Stylus Pro through its CUPS queue: `gw_osdriver` under each model's name.
#pragma once

#include "platform/program.h"

namespace ov::osdriver {

int run(const Arguments& arguments);

} // namespace ov::osdriver
