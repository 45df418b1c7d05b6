/*
 * Writes and reads the device URI of a relay queue, whose host, printer and data root are
 * percent-escaped one by one. format_relay_uri escapes each part before joining them, and
 * parse_relay_uri splits at the raw separators before it unescapes, so a separator inside a part
 * survives the round trip. The parser then checks the decoded values and reports what it refuses
 * as a RelayUriError.
 */
#include "formats/relay_uri.h"

#include "formats/printer_name.h"

#include <fmt/core.h>

namespace ov {
namespace {

bool is_unreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(c) != std::string_view::npos;
}

// With `slashes` false a "/" becomes %2F, so that it cannot end the host or printer early; the
// data root keeps its slashes readable.
std::string escape(std::string_view text, bool slashes)
{
    std::string out;
    for (const char c : text) {
        if (is_unreserved(c) && (slashes || c != '/'))
            out += c;
        else
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string unescape(std::string_view text, std::string_view uri)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            out += text[at];
            continue;
        }
        // Both digits must lie inside the text, so "%4" at its end is malformed; the second is
        // looked at only when the first is a digit.
        const int high = at + 2 < text.size() ? hex_digit(text[at + 1]) : -1;
        const int low = high >= 0 ? hex_digit(text[at + 2]) : -1;
        if (low < 0)
            throw RelayUriError(fmt::format("The device URI {} holds a malformed escape.", uri));
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    // Looked for after decoding, because "%00" holds no zero byte until then.
    if (out.find('\0') != out.npos)
        throw RelayUriError(fmt::format("The device URI {} holds a zero byte.", uri));
    return out;
}

} // namespace

std::string format_relay_uri(const RelayUri& uri)
{
    return fmt::format("{}://{}/{}?root={}", kRelayScheme, escape(uri.host, false), escape(uri.printer, false),
                       escape(uri.data_root.string(), true));
}

RelayUri parse_relay_uri(std::string_view uri)
{
    const std::string prefix = fmt::format("{}://", kRelayScheme);
    if (!uri.starts_with(prefix))
        throw RelayUriError(fmt::format("The device URI {} is not one of an Orvalestra relay.", uri));
    std::string_view rest = uri.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    const std::size_t query = rest.find('?');
    if (slash == rest.npos || query == rest.npos || query < slash)
        throw RelayUriError(fmt::format("The device URI {} names no printer and data root.", uri));
    RelayUri parsed;
    parsed.host = unescape(rest.substr(0, slash), uri);
    parsed.printer = unescape(rest.substr(slash + 1, query - slash - 1), uri);
    const std::string_view parameters = rest.substr(query + 1);
    // A "&" within the path is written as %26, so a bare one is taken for a second parameter and
    // refused.
    if (!parameters.starts_with("root=") || parameters.find('&') != parameters.npos)
        throw RelayUriError(fmt::format("The device URI {} names no data root.", uri));
    parsed.data_root = unescape(parameters.substr(5), uri);
    if (parsed.host.empty())
        throw RelayUriError(fmt::format("The device URI {} names no host.", uri));
    if (!is_valid_printer_name(parsed.printer))
        throw RelayUriError(fmt::format("\"{}\" is not a valid printer name.", parsed.printer));
    // A path that normalising would change is refused: "/srv/../etc" is absolute but comes down to
    // "/etc".
    if (!parsed.data_root.is_absolute() || parsed.data_root.lexically_normal() != parsed.data_root)
        throw RelayUriError(fmt::format("The data root {} is no absolute, plain path.", parsed.data_root.string()));
    return parsed;
}

} // namespace ov
