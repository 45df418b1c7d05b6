// gw_designjet: the gateway for HP DesignJet printers, which take PJL and HP-RTL.
#pragma once

#include "platform/program.h"

namespace ov::designjet {

/// One job, or the answer to one question.
int run(const Arguments& arguments);

} // namespace ov::designjet
