// The device URI of a relay queue: orvalestra-relay://HOST/PRINTER?root=DATA_ROOT.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ov {

inline constexpr std::string_view kRelayScheme = "orvalestra-relay";

struct RelayUri {
    /// The host of the printer's line in that data root's ov_config.
    std::string host;
    std::string printer;
    std::filesystem::path data_root;

    bool operator==(const RelayUri&) const = default;
};

/// `what()` names what is wrong with the URI.
class RelayUriError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Escapes what a URI cannot hold as it stands, "#" of a printer's name among them.
std::string format_relay_uri(const RelayUri& uri);
/// Throws RelayUriError unless the URI has the scheme, a host, a valid printer name and an absolute data root.
RelayUri parse_relay_uri(std::string_view uri);

} // namespace ov
