/*
 * Reads the listener's services out of its configuration text and renews the print server's entry
 * in it. Both directions share the service prefix and the quoting of fields, so that a program
 * path with blanks stays one field. Neither touches the file: text comes in, and services or new
 * text go out.
 */
#include "formats/tcpgate_conf.h"

#include "formats/spool_folder.h"
#include "formats/text.h"

#include <fmt/core.h>
#include <iomanip>
#include <sstream>

namespace ov {
namespace {

constexpr std::string_view kServicePrefix = "tcpmux/";

// Positions in a line, in file order.
enum Field { kName, kSocketType, kProtocol, kWaitMode, kUser, kProgram, kArgv0, kFirstArgument };

std::vector<std::string> fields_of(std::string_view line)
{
    std::istringstream in{std::string(line)};
    std::vector<std::string> fields;
    // A field in quotes may hold blanks, with a backslash before an inner quote; a bare one ends
    // at a blank.
    for (std::string field; in >> std::quoted(field);)
        fields.push_back(field);
    return fields;
}

std::string in_quotes(const std::string& text)
{
    std::ostringstream out;
    out << std::quoted(text);
    return out.str();
}

} // namespace

std::filesystem::path tcpgate_conf_path()
{
    return spool_folder() / "mux" / "tcpgate.conf";
}

std::vector<TcpmuxService> parse_tcpgate_conf(std::string_view text)
{
    std::vector<TcpmuxService> services;
    for (const std::string_view line : split_lines(text)) {
        const std::vector<std::string> fields = fields_of(line);
        // ARGV0 may be absent, but not the program. A comment fails on its first field.
        if (fields.size() <= kProgram || !fields[kName].starts_with(kServicePrefix) || fields[kSocketType] != "stream")
            continue;
        TcpmuxService& service = services.emplace_back();
        service.name = fields[kName].substr(kServicePrefix.size());
        service.program = fields[kProgram];
        if (fields.size() > kFirstArgument)
            service.arguments.assign(fields.begin() + kFirstArgument, fields.end());
    }
    return services;
}

std::string with_print_server_service(std::string_view text, const std::filesystem::path& product_folder)
{
    const std::string name = fmt::format("{}{}", kServicePrefix, kPrintServerName);
    std::string result;
    // Drops the former entry, so that renewing leaves one and not two.
    for (const std::string_view line : split_lines(text))
        if (line.find(name) == line.npos)
            result.append(line) += '\n';
    const std::string program = in_quotes(product_folder / "spool" / kPrintServerName);
    return result + fmt::format("{0} stream tcp nowait lp {1} {1}\n", name, program);
}

} // namespace ov
