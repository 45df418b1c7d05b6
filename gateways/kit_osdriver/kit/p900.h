// `gw_surecolor_p900`: the SureColor P900 and P700, which print through the print-engine kit with the settings that
// the gateway holds itself.
#pragma once

#include "platform/program.h"

namespace ov::kit {

int run_p900(const Arguments& arguments);

} // namespace ov::kit
