// The TCPMUX listener (RFC 1078): starts the program of the service that a client names. See docs/programs/tcpgate.md.
#pragma once

namespace ov::tcpgate {

/// Returns only when another listener of this data root already has the port.
int run();

} // namespace ov::tcpgate
