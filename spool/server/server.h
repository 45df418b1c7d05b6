// The print server: one process serves one client, request by request. See docs/programs/ov_print_server.md.
#pragma once

#include "spool/server/client_state.h"

namespace ov::print_server {

/// Serves the client on the standard streams.
int run();

/// The request loop. Gives the exit code: 0 after the quit request, 1 when the connection ended.
int serve(InputStream& in, OutputStream& out, const ServerSettings& settings);

} // namespace ov::print_server
