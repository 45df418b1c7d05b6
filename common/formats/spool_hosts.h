// "ov_hosts": the other computers whose print servers the queue viewer offers, one name a line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ov {

std::filesystem::path ov_hosts_path();

/// The names as listed, doubles and empty lines included. Throws std::system_error when the file cannot be read.
std::vector<std::string> read_ov_hosts();
/// Adds a host unless it is listed in any letter case, and keeps the old list as "ov_hosts.orig".
/// Throws std::system_error, or std::invalid_argument for a name with a line end in it.
void add_to_ov_hosts(std::string_view host);

} // namespace ov
