// `gw_surecolor_htm`: the SureColor models that print through the maker's print-engine kit, under each model's name.
#pragma once

#include "platform/program.h"

namespace ov::kit {

int run(const Arguments& arguments);

} // namespace ov::kit
