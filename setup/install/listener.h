// Making the print server reachable through the TCPMUX listener.
#pragma once

namespace ov::setup {

/// Puts this product's print server into the listener's configuration. Throws SetupError.
void setup_servers();

/// Starts the listener, now and at each log-on of this user; a product without one is left alone. A user who may not
/// listen on the standard port gets a high one stored. Throws SetupError.
void start_listener();

} // namespace ov::setup
