// Asking a printer's gateway what it drives.
#pragma once

#include "formats/query_reply.h"
#include "platform/fd.h"

namespace ov::setup {

bool is_gateway_installed(const std::string& gateway);

/// Throws SetupError. A gateway that outlasts `wait` is ended.
PrinterQueryReply query_printer_status(const std::string& printer, const std::string& gateway, Wait wait);

} // namespace ov::setup
