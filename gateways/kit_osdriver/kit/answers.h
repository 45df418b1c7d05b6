// What the first kit gateway answers to `-q` and `-Q`.
#pragma once

#include "gateways/kit_osdriver/kit/settings.h"
#include "platform/bytes.h"

namespace ov::kit {

Bytes kit_query_reply(const KitSettings& settings);
/// Kind 664 built from the model's tables, or the model family's built-in property list as kind 8.
Bytes kit_printer_description(const KitSettings& settings);

} // namespace ov::kit
