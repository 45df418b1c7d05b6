#include "platform/settings.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/socket.h"
#include "platform/stream.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace ov {
namespace {

constexpr std::string_view kSpoolerSection = "Spooler";
constexpr std::string_view kPortKey = "TcpmuxPort";
constexpr std::string_view kAddressKey = "TcpmuxAddress";
constexpr std::string_view kPrintsFolderKey = "PrintsFolder";

std::string_view without_blanks(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<std::uint16_t> parse_port(std::string_view text)
{
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, port).ptr != end || port == 0)
        return std::nullopt;
    return port;
}

std::uint16_t service_port()
{
    constexpr std::uint16_t kAssignedPort = 1;
    return find_tcp_service("tcpmux").value_or(kAssignedPort);
}

template <class Number>
void read_number(const IniFile& settings, std::string_view key, Number& number)
{
    const std::string text = settings.get(kSpoolerSection, key).value_or("");
    Number value{};
    const char* const end = text.data() + text.size();
    if (const auto [ptr, error] = std::from_chars(text.data(), end, value);
        error == std::errc() && ptr == end && value > 0)
        number = value;
}

void store(std::string_view key, std::string_view value)
{
    IniFile settings = machine_settings();
    settings.set(kSpoolerSection, key, value);
    settings.save();
}

} // namespace

IniFile::Line IniFile::parse(std::string text, std::string_view current_section)
{
    Line line{.text = std::move(text), .section = std::string(current_section)};
    const std::string_view content = without_blanks(line.text);
    const std::size_t equals = content.find('=');
    if (content.starts_with('[') && content.ends_with(']')) {
        line.section = content.substr(1, content.size() - 2);
    } else if (equals != content.npos && !content.starts_with(';') && !content.starts_with('#')) {
        line.key = without_blanks(content.substr(0, equals));
        line.value = without_blanks(content.substr(equals + 1));
    }
    return line;
}

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path))
{
    if (!std::filesystem::exists(path_))
        return;
    const Fd file = open_file(path_);
    InputStream in(file.get());
    while (auto text = in.read_line())
        lines_.push_back(parse(std::move(*text), lines_.empty() ? "" : lines_.back().section));
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const
{
    for (const Line& line : lines_)
        if (line.section == section && line.key == key)
            return line.value;
    return std::nullopt;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const
{
    const auto same = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    for (const Line& line : lines_)
        if (!line.key.empty() && same(line.section, section) && same(line.key, key))
            return line.value;
    return std::nullopt;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> found;
    for (const Line& line : lines_)
        if (line.section == section && !line.key.empty())
            found.push_back(line.key);
    return found;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value)
{
    const Line heading = parse("[" + std::string(section) + "]", "");
    const Line entry = parse(std::string(key) + "=" + std::string(value), section);
    if (key.empty() || entry.key != key || entry.value != value || (heading.text + entry.text).find('\n') != key.npos)
        throw std::invalid_argument("cannot store the setting " + std::string(key));

    const auto same_key = [&](const Line& line) { return line.section == section && line.key == key; };
    if (const auto old = std::find_if(lines_.begin(), lines_.end(), same_key); old != lines_.end()) {
        *old = entry;
        return;
    }
    const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](auto& line) { return line.section == section; });
    if (last == lines_.rend())
        lines_.insert(lines_.end(), {heading, entry});
    else
        lines_.insert(last.base(), entry);
}

void IniFile::remove(std::string_view section, std::string_view key)
{
    std::erase_if(lines_, [&](const Line& line) { return line.section == section && line.key == key; });
}

void IniFile::save() const
{
    std::string text;
    for (const Line& line : lines_)
        text += line.text + '\n';
    ensure_folder(path_.parent_path());
    replace_file(path_, text);
}

IniFile machine_settings()
{
    return IniFile(data_root() / "settings.ini");
}

std::optional<std::uint16_t> stored_tcpmux_port()
{
    return parse_port(machine_settings().get(kSpoolerSection, kPortKey).value_or(""));
}

std::uint16_t tcpmux_port()
{
    const char* const named = std::getenv(kTcpmuxPortVariable);
    if (const auto port = parse_port(named ? named : ""))
        return *port;
    if (const auto port = stored_tcpmux_port())
        return *port;
    return service_port();
}

void store_tcpmux_port(std::uint16_t port)
{
    store(kPortKey, std::to_string(port));
}

std::string tcpmux_address()
{
    const std::string address = machine_settings().get(kSpoolerSection, kAddressKey).value_or("");
    return address.empty() ? "127.0.0.1" : address;
}

void store_tcpmux_address(std::string_view address)
{
    store(kAddressKey, address);
}

SpoolerLimits spooler_limits()
{
    const IniFile settings = machine_settings();
    SpoolerLimits limits;
    auto idle = limits.idle_client.count(), stalled = limits.stalled_printer.count();
    read_number(settings, "IdleClientSeconds", idle);
    read_number(settings, "StalledPrinterSeconds", stalled);
    read_number(settings, "MostConnections", limits.most_connections);
    read_number(settings, "MostConnectionsPerHost", limits.connections_per_host);
    read_number(settings, "LargestDescriptionBytes", limits.largest_description);
    read_number(settings, "RelayMostPages", limits.relay_pages);
    read_number(settings, "RelayLeastFreeBytes", limits.relay_free_space);
    limits.idle_client = std::chrono::seconds(idle);
    limits.stalled_printer = std::chrono::seconds(stalled);
    return limits;
}

std::filesystem::path prints_folder()
{
    const std::filesystem::path named = machine_settings().get(kSpoolerSection, kPrintsFolderKey).value_or("");
    // Only a folder below the data root will do.
    const bool inside = !named.empty() && named.is_relative() &&
                        std::none_of(named.begin(), named.end(), [](const auto& part) { return part == ".."; });
    return data_root() / (inside ? named : "prints");
}

} // namespace ov
