// "tcpgate.conf": the services of the TCPMUX listener, one a line, in the manner of inetd:
//
//     tcpmux/NAME stream tcp nowait USER "PROGRAM" "ARGV0" ARGUMENT...
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ov {

/// The print server's program, and its service name.
inline constexpr std::string_view kPrintServerName = "ov_print_server";

std::filesystem::path tcpgate_conf_path();

struct TcpmuxService {
    std::string name;
    std::filesystem::path program;
    std::vector<std::string> arguments; ///< those after ARGV0
};

/// Comments, and lines of any other shape, are passed over.
std::vector<TcpmuxService> parse_tcpgate_conf(std::string_view text);

/// `text` with the other services' lines as they were, and one last line for the print server of this product folder.
std::string with_print_server_service(std::string_view text, const std::filesystem::path& product_folder);

} // namespace ov
