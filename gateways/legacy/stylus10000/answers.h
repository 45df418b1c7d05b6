// What the gateway tells the layout program and the set-up program about its printer.
#pragma once

#include "gateways/legacy/stylus10000/settings.h"

namespace ov::stylus10000 {

/// `-q`
void write_query_reply(const JobSettings& settings);
/// `-Q`
void write_printer_description(const JobSettings& settings);

} // namespace ov::stylus10000
