// Changing the printers of ov_config. A change is made whole or not at all; ov_config.orig keeps the former content.
#pragma once

#include "formats/ov_config.h"

#include <stdexcept>

namespace ov {

/// Its text is meant for the user.
class ConfigError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads the file, after creating it with the standard converters and no printers when it is missing.
Config get_conf();

/// Writes `printer`'s host, name, device, gateway and batch command after the last entry, or over the entry of the
/// same host and name.
void add_config_entry(const PrinterEntry& printer);
/// Removes every entry of this host and name. False when there was none.
bool remove_config_entry(std::string_view host, std::string_view name);
void change_config_device(const PrinterEntry& printer, std::string_view device);
/// Adapts the batch command as well.
void change_config_host(const PrinterEntry& printer, std::string_view host);

/// The command that sends a job to a printer. Its colon ends the field; the rest is the entry's argument type.
std::string batch_command_for(std::string_view host, std::string_view name, bool served_here);

} // namespace ov
