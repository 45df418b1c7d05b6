// What the gateway tells the layout program and the set-up program about its printer.
#pragma once

#include "gateways/legacy/designjet/settings.h"

namespace ov::designjet {

/// `-q`
PrinterQueryReply query_reply(const JobSettings& settings);
/// `-Q`
Bytes printer_description(const JobSettings& settings);

} // namespace ov::designjet
