// Settings in INI files, for the programs without Qt, and the settings of the TCPMUX listener and its clients.
#pragma once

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

} // namespace ov
