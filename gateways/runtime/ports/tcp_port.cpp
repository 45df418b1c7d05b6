// A printer on the network, named "host/port".
#include "formats/text.h"
#include "gateways/runtime/ports/port.h"
#include "platform/settings.h"
#include "platform/socket.h"

#include <arpa/inet.h>
#include <cstdio>

#include <fmt/core.h>

namespace ov::gateway {
namespace {

// Owns a connected socket and the name used in the stall message. Failures leave as
// std::system_error, which PrintJob turns into the program's end.
class TcpPort final : public Port {
public:
    TcpPort(Fd socket, std::string_view name)
        : socket_(std::move(socket)), name_(name), stall_limit_(spooler_limits().stalled_printer)
    {
    }

    std::string_view kind() const override { return "tcp"; }

    /// A printer that is out of paper takes nothing until it has been seen to, so the wait goes on. But the user
    /// is told once, since a printer that never takes anything looks the same.
    void write(ByteView bytes) override
    {
        // Each pass drops what the socket took, so a write cut short by a timeout goes on from the
        // first unsent byte. Empty input sends nothing.
        while (!bytes.empty()) {
            try {
                bytes = bytes.subspan(write_some(socket_.get(), bytes, {reported_ ? kForever : stall_limit_}));
            } catch (const std::system_error& error) {
                // A timeout is the one error that means waiting on; a lost connection and the like
                // must reach the caller, or the loop would not end.
                if (error.code() != std::errc::timed_out)
                    throw;
                std::fputs(fmt::format("Error: the printer takes no data on {}\n", name_).c_str(), stderr);
                reported_ = true;
            }
        }
    }
    void close(Wait wait) override
    {
        // Delivery is awaited while the descriptor is still held, since the next step gives the
        // socket away and leaves this port without one.
        wait_until_delivered(socket_.get(), wait);
        if (const std::error_code error = close_socket(std::move(socket_), wait))
            throw std::system_error(error);
    }

private:
    Fd socket_;
    // A copy, because the name may view a temporary string, as it does when the port rules have
    // rebuilt it.
    std::string name_;
    Duration stall_limit_;
    // Kept per port, not per write, so later writes wait without limit and stay silent too.
    bool reported_ = false;
};

struct HostAndService {
    std::string host;
    std::string service;
};

HostAndService split_host_port(std::string_view name)
{
    std::vector<std::string_view> pieces = split(name, '/');
    pieces.resize(2);
    return {std::string(pieces[0]), std::string(pieces[1])};
}

std::uint16_t port_of(const std::string& service)
{
    // Text that is no number becomes 0 and so goes on to the lookup by service name, as does a
    // number out of range: "9100" is returned at once, while "70000" exceeds 65535 and is looked
    // up.
    if (const unsigned number = parse_number<unsigned>(service).value_or(0); number > 0 && number <= UINT16_MAX)
        return static_cast<std::uint16_t>(number);
    if (const auto port = find_tcp_service(service))
        return *port;
    throw PortOpenError{.reason = fmt::format("driver: tcp/{}: unknown service\n", service)};
}

} // namespace

bool is_tcp_address(std::string_view name, Wait wait)
{
    const auto [host, service] = split_host_port(name);
    try {
        // The tests run from left to right, so a name without a service is refused before any time
        // goes into resolving its host.
        return !host.empty() && !service.empty() && !resolve_host(host, wait).empty();
    } catch (const std::system_error&) {
        return false;
    }
}

bool is_dotted_address(std::string_view name)
{
    const std::string host = split_host_port(name).host;
    in_addr address{};
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::unique_ptr<Port> connect_to_server(std::string_view name, const PortRules& rules, Wait wait)
{
    if (rules.tcp_names == TcpNames::HostAndPort)
        return connect_to_server(name, wait);
    auto [host, service] = split_host_port(name);
    if (service.empty() || rules.tcp_names == TcpNames::DottedOnly)
        service = std::to_string(kRawPrintPort);
    // The broadcast address reaches no one printer.
    if (host == "255.255.255.255")
        throw PortOpenError{.reason = "driver: unknown host\n"};
    return connect_to_server(host + "/" + service, wait);
}

std::unique_ptr<Port> connect_to_server(std::string_view name, Wait wait)
{
    const auto [host, service] = split_host_port(name);
    try {
        return std::make_unique<TcpPort>(tcp_connect(host, port_of(service), wait), name);
    } catch (const std::system_error& error) {
        // The category tells a host that could not be resolved from one that could not be reached,
        // and each has its own message.
        if (error.code().category() == resolver_category())
            throw PortOpenError{.reason = "driver: unknown host\n"};
        throw PortOpenError{
            .reason = fmt::format("connect_to_server: can't connect to socket: {}\n", error.code().message())};
    }
}

} // namespace ov::gateway
