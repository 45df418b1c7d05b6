/*
 * Checks how names are sorted into kinds of port and what opening a TCP name does, against real
 * listeners on the loopback address. Listening on port 0 lets the system pick a free port, whose
 * number is read back and put into the name.
 */
#include "gateways/runtime/ports/port.h"
#include "platform/socket.h"

#include <gmock/gmock.h>

namespace ov::gateway {
namespace {

constexpr PortRules kDottedDefault{.maker = "Epson", .epson_names = true, .tcp_names = TcpNames::DottedDefault};
constexpr PortRules kDottedOnly{.maker = "Epson", .epson_names = true, .tcp_names = TcpNames::DottedOnly};

std::uint16_t port_of(const Fd& listener)
{
    return local_endpoint(listener.get()).port;
}

TEST(PortRules, OnlyDottedAddressesAreNetworkPrintersForTheKitFamilies)
{
    struct Case {
        std::string_view name;
        PortKind kind;
    };
    // Both rules must agree on the kind, since they differ just in which port is used.
    // "localhost/9100" could be resolved, yet is refused for not being dotted.
    for (const auto& [name, kind] :
         {Case{"10.0.0.5", PortKind::Tcp}, Case{"10.0.0.5/9100", PortKind::Tcp},
          Case{"10.0.0.5/printer", PortKind::Tcp}, Case{"localhost/9100", PortKind::SystemPrinter},
          Case{"printserver/9100", PortKind::SystemPrinter}, Case{"10.0.0", PortKind::SystemPrinter},
          Case{"usb002", PortKind::Usb}, Case{"Plotter", PortKind::SystemPrinter}}) {
        EXPECT_EQ(choose_port_kind(name, kDottedDefault), kind) << name;
        EXPECT_EQ(choose_port_kind(name, kDottedOnly), kind) << name;
    }
}

TEST(PortRules, ADottedAddressWithAPortConnectsThere)
{
    const Fd listener = tcp_listen("127.0.0.1", 0);
    const std::string name = "127.0.0.1/" + std::to_string(port_of(listener));
    // The system completes the connection from the listen queue, so no accept is needed.
    const auto port = open_port(name, kDottedDefault);
    EXPECT_EQ(port->kind(), "tcp");
}

TEST(PortRules, TheBroadcastAddressAndAClosedPortDoNotOpen)
{
    EXPECT_THROW(open_port("255.255.255.255", kDottedDefault), PortOpenError);
    Fd listener = tcp_listen("127.0.0.1", 0);
    const std::uint16_t closed = port_of(listener);
    // Gives up the port once its number is known, so that the connection finds no listener.
    listener = {};
    EXPECT_THROW(open_port("127.0.0.1/" + std::to_string(closed), kDottedDefault), PortOpenError);
}

TEST(PortRules, PrintersOfFixedPortGetTheirJobsOn9100WhateverPortIsNamed)
{
    const Fd listener = tcp_listen("127.0.0.1", 0);
    try {
        open_port("127.0.0.1/" + std::to_string(port_of(listener)), kDottedOnly);
    } catch (const PortOpenError&) {
        // Nothing listens on 9100 here.
    }
    // The timeout is the success here: a connection to the named port would be waiting and accept
    // would return it. Whether the open itself succeeded does not matter.
    EXPECT_THROW(tcp_accept(listener.get(), {std::chrono::milliseconds(200)}), std::system_error);
}

} // namespace
} // namespace ov::gateway
