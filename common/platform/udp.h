// UDP, for finding devices on the local network.
#pragma once

#include "platform/socket.h"

#include <optional>

namespace ov {

struct AdapterAddress {
    std::string address; ///< numeric, without a zone
    unsigned interface_index = 0;
};

/// This computer's addresses of the same family as `peer`, on adapters that reach a network: those that are up, are
/// no loopback, have a hardware address, and have no IPv4 address that shows a failed configuration.
std::vector<AdapterAddress> usable_adapter_addresses(const std::string& peer);

struct Datagram {
    std::string sender; ///< numeric, without a zone
    Bytes content;
};

/// Sends to one numeric address, which may be a broadcast or a multicast address, and receives from anyone.
class UdpSocket {
public:
    /// An IPv6 multicast leaves through the given interface and does not pass a router.
    explicit UdpSocket(const Endpoint& target, unsigned interface_index = 0);

    void send(ByteView datagram) const;
    /// Nothing when the time runs out. What exceeds 4096 bytes is cut off.
    std::optional<Datagram> receive(Wait wait) const;

private:
    Bytes target_;
    Fd socket_;
};

} // namespace ov
