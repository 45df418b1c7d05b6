// Installing, changing and deleting printers in the data root. Failures throw SetupError or ConfigError.
#pragma once

#include "formats/ov_config_edit.h"
#include "formats/printer_name.h"
#include "setup/install/setup_error.h"

namespace ov::setup {

/// The device of a printer whose queue another host holds.
inline constexpr std::string_view kClientDevice = "client";
/// Where a network printer takes its own command language.
inline constexpr int kRawPrintPort = 9100;

struct AddPrinterRequest {
    std::string gateway;
    /// Whether this machine holds the printer's queue.
    bool served_here = true;
    std::string name;
    std::string host{kLocalPrinterHost};
    std::string device;
};

enum class Listener { Start, LeaveAlone };

/// Adds the printer, or replaces the one of the same host and name and keeps its queue. Once its entry is written, a
/// failing step does not stop the others, and the error lists all that failed.
void add_printer(const AddPrinterRequest& request, Listener listener);

/// Host and name identify a printer; its place in the table shifts with every deletion.
struct PrinterId {
    std::string host;
    std::string name;
};

/// Removes the entry, and the folders that no other entry uses. All three do nothing for a printer that is gone.
void delete_printer(const PrinterId& printer);
void switch_host(const PrinterId& printer, const std::string& host);
void switch_connection(const PrinterId& printer, const std::string& device);

} // namespace ov::setup
