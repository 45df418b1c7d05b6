// "ov_hosts": the other computers whose print servers the queue viewer offers, one name a line.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace ov {

std::filesystem::path ov_hosts_path();

/// The names as listed, doubles and empty lines included. Throws std::system_error when the file cannot be read.
std::vector<std::string> read_ov_hosts();
/// A failure of adding a host, with the step that failed.
class HostsListError : public std::system_error {
public:
    enum Step {
        Backup,     ///< keeping the old list as "ov_hosts.orig"
        ReadBackup, ///< reading it back
        Write,      ///< writing the new list
    };
    HostsListError(Step step, const std::system_error& error) : std::system_error(error), step(step) {}

    Step step;
};

/// Adds a host unless it is listed in any letter case: keeps the old list as "ov_hosts.orig", and writes that list
/// with the host as the new one. Throws HostsListError, or std::invalid_argument for a name with a line end in it.
void add_to_ov_hosts(std::string_view host);

} // namespace ov
