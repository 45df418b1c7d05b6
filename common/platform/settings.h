// Settings in INI files, for the programs without Qt, and the settings of the TCPMUX listener and its clients.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ov {

/// "key=value" lines under "[section]" lines. Comments and everything else survive a change as they stand.
class IniFile {
public:
    /// A missing file is an empty one; one that cannot be read throws.
    explicit IniFile(std::filesystem::path path);

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    /// The same, with sections and keys compared as a Windows profile file compares them: without regard to case.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::vector<std::string> keys(std::string_view section) const;
    /// Throws std::invalid_argument for a text that would not read back as it was given.
    void set(std::string_view section, std::string_view key, std::string_view value);
    void remove(std::string_view section, std::string_view key);
    void save() const;

private:
    struct Line {
        std::string text;
        std::string section;
        std::string key; ///< empty for all but "key=value" lines
        std::string value;
    };
    static Line parse(std::string text, std::string_view current_section);

    std::filesystem::path path_;
    std::vector<Line> lines_;
};

/// The settings that hold for everyone who shares the data root.
IniFile machine_settings();

inline constexpr const char* kTcpmuxPortVariable = "OV_TCPMUX_PORT";

/// $OV_TCPMUX_PORT, else the stored setting, else the port of the "tcpmux" service.
std::uint16_t tcpmux_port();
std::optional<std::uint16_t> stored_tcpmux_port();
void store_tcpmux_port(std::uint16_t port);

/// The address that the listener binds to: loopback unless the setting says otherwise.
std::string tcpmux_address();
void store_tcpmux_address(std::string_view address);

/// The limits that keep one client, one job or one printer from holding up everybody's printing. Each is a whole
/// number under "[Spooler]" in the machine settings; a missing or damaged entry gives the default.
struct SpoolerLimits {
    /// A client that sends nothing for this long is disconnected.
    std::chrono::seconds idle_client{600};
    /// The connections that the listener serves at once.
    int most_connections = 64;
    /// Of those, the connections that one host may hold, so that other hosts still get through.
    int connections_per_host = 16;
    /// The largest job description that a server accepts.
    std::uint64_t largest_description = 64 << 20;
    /// A printer that takes nothing for this long is reported, while the gateway goes on waiting.
    std::chrono::seconds stalled_printer{60};
    /// The most pages of one document printed through a relay queue.
    int relay_pages = 100;
    /// The free space that the relay leaves on the data root's disk: a page that would take it fails its job.
    std::uint64_t relay_free_space = std::uint64_t{1} << 30;
};
SpoolerLimits spooler_limits();

/// Where jobs that came over the network may print to files: the "PrintsFolder" setting, "prints" by default, below
/// the data root.
std::filesystem::path prints_folder();

} // namespace ov
