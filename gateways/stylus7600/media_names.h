// The names under which this class of printers knows its media.
#pragma once

#include "gateways/escp/media.h"

namespace ov::stylus7600 {

/// The medium whose settings serve for `name`, in any letter case; null for an unknown name.
const escp::Medium* lookup_media(std::string_view name);

} // namespace ov::stylus7600
