// The PRO-1000's printer description: a property list that is built into the gateway.
#pragma once

#include "platform/bytes.h"

namespace ov::osdriver {

Bytes canon_property_list();

} // namespace ov::osdriver
