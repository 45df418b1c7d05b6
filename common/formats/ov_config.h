// Reading ov_config, the data root's list of converters and installed printers. ov_config_edit.h changes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

/// The host of a printer whose queue this machine holds.
inline constexpr std::string_view kLocalPrinterHost = "127.0.0.1";

/// A converter program in the product's filters folder.
struct FilterEntry {
    std::string command;
    std::string file_type;
    std::string extension;
};

enum class MatchMode { None, Swop, Slave };

struct PrinterEntry {
    std::string host;
    std::string name;
    std::string file_prefix;
    std::string device; ///< the port that the gateway writes to
    std::string gateway;
    std::string batch_command;
    char argument_type = 0;
    MatchMode match_mode = MatchMode::None;

    bool operator==(const PrinterEntry&) const = default;
};

/// The installed printers in file order.
using PrinterTable = std::vector<PrinterEntry>;

struct Config {
    std::vector<FilterEntry> filters;
    /// The converter for files without an extension.
    std::optional<FilterEntry> default_filter;
    /// Empty stands for the machine's own name.
    std::string host_name;
    PrinterTable printers;
    /// Reading stopped at a line that lacks fields; what stood before it is kept.
    bool improper_entry = false;

    /// The first printer of exactly this name, or null.
    const PrinterEntry* find_printer(std::string_view name) const;
    /// The converter that a job's file type stands for, counting from 1; null when there is none.
    const FilterEntry* filter_for_type(int file_type) const;
};

std::filesystem::path config_path();
Config parse_config(std::string_view text);
/// Nothing when the file cannot be read.
std::optional<Config> read_config();

/// The field of a printer's line that a gateway compares with its -p argument.
enum class PrinterKey { Name, FilePrefix };

/// What a gateway needs of its printer's line. Each family of gateways has its own messages for the failures.
struct PortLookup {
    enum Status { Found, NoConfigFile, ImproperEntry, NotListed };
    static constexpr int kDefaultPortSpeed = 4;

    Status status = NotListed;
    std::string device; ///< empty when the line has none
    int port_speed = kDefaultPortSpeed;
};

/// Unlike `parse_config`, these ask nothing of a line beyond its device field.
PortLookup find_printer_port(std::string_view config_text, std::string_view printer, PrinterKey key);
PortLookup read_printer_port(std::string_view printer, PrinterKey key);

/// The fields of one line. A run of colons is one separator, so none is empty.
std::vector<std::string_view> config_fields(std::string_view line);

} // namespace ov
