// The exit codes that all gateways share. Only 0 means that the whole page went out.
#pragma once

namespace ov::gateway {

enum class ExitCode {
    Success = 0,
    BadInput = 1, ///< the raster or a named file cannot be read
    Unsupported = 2,
    Cancelled = 3, ///< also after a raster that ends in the middle of the page
    NoConfigFile = 4,
    NotConfigured = 5,
    SetupFailure = 5, ///< the port failed while the page was being set up or ended
    PortFailure = 7,
};

} // namespace ov::gateway
