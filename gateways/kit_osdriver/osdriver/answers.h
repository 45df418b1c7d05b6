// What a system-printer gateway answers to `-q`, `-Q` and `-S`.
#pragma once

#include "gateways/kit_osdriver/osdriver/settings.h"
#include "platform/bytes.h"

namespace ov::osdriver {

Bytes query_reply(const JobSettings& settings);
/// Kind 6 for the Epson models, the property list of kind 7 for the Canon.
Bytes printer_description(const JobSettings& settings);

} // namespace ov::osdriver
