#include "formats/ov_config.h"

#include "formats/text.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>

namespace ov {
namespace {

using Fields = std::vector<std::string_view>;

enum PrinterField : std::size_t { Host = 1, Name, FilePrefix, Device, Gateway, BatchCommand, ArgumentType, Match };

std::string field_or_empty(const Fields& fields, std::size_t index)
{
    return std::string(index < fields.size() ? fields[index] : "");
}

/// A field cannot be empty, so a blank stands for an empty prefix.
std::string_view file_prefix_of(const Fields& fields)
{
    return fields[FilePrefix].starts_with(' ') ? "" : fields[FilePrefix];
}

MatchMode match_mode_named(std::string_view name)
{
    if (name == "SWOP")
        return MatchMode::Swop;
    return name == "SLAVE" ? MatchMode::Slave : MatchMode::None;
}

PrinterEntry printer_entry(const Fields& fields)
{
    return {.host = std::string(fields[Host]),
            .name = std::string(fields[Name]),
            .file_prefix = std::string(file_prefix_of(fields)),
            .device = std::string(fields[Device]),
            .gateway = std::string(fields[Gateway]),
            .batch_command = std::string(fields[BatchCommand]),
            .argument_type = fields[ArgumentType].front(),
            .match_mode = match_mode_named(field_or_empty(fields, Match))};
}

/// False when the line lacks fields that its keyword needs.
bool take_line(Config& config, const Fields& fields)
{
    const std::string_view keyword = fields.front();
    const std::string value = field_or_empty(fields, 1);
    if (keyword == "PRINTER") {
        if (fields.size() <= ArgumentType)
            return false;
        config.printers.push_back(printer_entry(fields));
    } else if (keyword == "FILTER") {
        if (value.empty())
            return false;
        config.filters.push_back({value, field_or_empty(fields, 2), field_or_empty(fields, 3)});
    } else if (keyword == "DEFAULT" && !value.empty()) {
        config.default_filter = FilterEntry{value, field_or_empty(fields, 2), ""};
    } else if (keyword == "HOSTNAME") {
        config.host_name = value == "local" ? "" : value;
    }
    return true;
}

int first_port_speed(std::span<const std::string_view> lines)
{
    constexpr std::string_view kKeyword = "PORTSPEED:";
    for (const std::string_view line : lines)
        if (line.starts_with(kKeyword))
            return leading_number<int>(line.substr(kKeyword.size())).value_or(0);
    return PortLookup::kDefaultPortSpeed;
}

std::optional<std::string> config_text()
{
    try {
        return read_file(config_path());
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

} // namespace

const PrinterEntry* Config::find_printer(std::string_view name) const
{
    const auto found = std::ranges::find(printers, name, &PrinterEntry::name);
    return found == printers.end() ? nullptr : &*found;
}

const FilterEntry* Config::filter_for_type(int file_type) const
{
    return file_type >= 1 && file_type <= std::ssize(filters) ? &filters[file_type - 1] : nullptr;
}

std::filesystem::path config_path()
{
    return data_root() / "ov_config";
}

std::vector<std::string_view> config_fields(std::string_view line)
{
    Fields fields = split(line, ':');
    std::erase(fields, "");
    return fields;
}

Config parse_config(std::string_view text)
{
    Config config;
    for (const std::string_view line : split_lines(text)) {
        if (const Fields fields = config_fields(line); !fields.empty() && !take_line(config, fields)) {
            config.improper_entry = true;
            break;
        }
    }
    return config;
}

std::optional<Config> read_config()
{
    const std::optional<std::string> text = config_text();
    return text ? std::optional(parse_config(*text)) : std::nullopt;
}

PortLookup find_printer_port(std::string_view config_text, std::string_view printer, PrinterKey key)
{
    const std::vector<std::string_view> lines = split_lines(config_text);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const Fields fields = config_fields(*line);
        if (fields.empty() || !fields.front().starts_with("PRINTER"))
            continue;
        if (fields.size() <= FilePrefix)
            return {PortLookup::ImproperEntry};
        if (printer == (key == PrinterKey::Name ? fields[Name] : file_prefix_of(fields)))
            return {PortLookup::Found, field_or_empty(fields, Device), first_port_speed({line, lines.end()})};
    }
    return {PortLookup::NotListed};
}

PortLookup read_printer_port(std::string_view printer, PrinterKey key)
{
    const std::optional<std::string> text = config_text();
    return text ? find_printer_port(*text, printer, key) : PortLookup{PortLookup::NoConfigFile};
}

} // namespace ov
