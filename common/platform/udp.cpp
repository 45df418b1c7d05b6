#include "platform/udp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netpacket/packet.h>
#include <set>

namespace ov {
namespace {

constexpr std::size_t kLongestDatagram = 4096;

int family_of(const std::string& address)
{
    return address.find(':') == address.npos ? AF_INET : AF_INET6;
}

std::string numeric_text(const sockaddr* address)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
    else
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text.data(), text.size());
    return text.data();
}

Bytes socket_address(const Endpoint& target, unsigned interface_index)
{
    const auto as_bytes = [](const auto& address) {
        const ByteView bytes = bytes_of(std::span(&address, 1));
        return Bytes(bytes.begin(), bytes.end());
    };
    sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(target.port)};
    if (::inet_pton(AF_INET, target.address.c_str(), &v4.sin_addr) == 1)
        return as_bytes(v4);
    sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(target.port), .sin6_scope_id = interface_index};
    if (::inet_pton(AF_INET6, target.address.c_str(), &v6.sin6_addr) == 1)
        return as_bytes(v6);
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), "Invalid Target Address");
}

/// Whether this one of an adapter's entries rules the whole adapter out.
bool disqualifies(const ifaddrs& entry)
{
    if ((entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_UP) || !entry.ifa_addr)
        return true;
    if (entry.ifa_addr->sa_family == AF_PACKET)
        return reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr)->sll_halen == 0;
    if (entry.ifa_addr->sa_family != AF_INET)
        return false;
    const std::string address = numeric_text(entry.ifa_addr);
    return address.starts_with("0.") || address.starts_with("169.254.");
}

void set_option(const Fd& socket, int level, int option, int value, const char* name)
{
    if (::setsockopt(socket.get(), level, option, &value, sizeof value) != 0)
        throw_errno(std::string("setsockopt for ") + name + " failed with error");
}

} // namespace

std::vector<AdapterAddress> usable_adapter_addresses(const std::string& peer)
{
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, ::freeifaddrs);

    std::set<std::string_view> unusable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (disqualifies(*entry))
            unusable.insert(entry->ifa_name);

    std::vector<AdapterAddress> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (!unusable.contains(entry->ifa_name) && entry->ifa_addr->sa_family == family_of(peer))
            addresses.push_back({numeric_text(entry->ifa_addr), ::if_nametoindex(entry->ifa_name)});
    return addresses;
}

UdpSocket::UdpSocket(const Endpoint& target, unsigned interface_index)
    : target_(socket_address(target, interface_index)),
      socket_(::socket(family_of(target.address), SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
{
    if (!socket_)
        throw_errno("Socket Initialize error");
    if (family_of(target.address) == AF_INET) {
        set_option(socket_, SOL_SOCKET, SO_BROADCAST, 1, "SO_BROADCAST");
        return;
    }
    set_option(socket_, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, 1, "IPV6_MULTICAST_HOPS");
    set_option(socket_, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, 0, "IPV6_MULTICAST_LOOP");
    set_option(socket_, IPPROTO_IPV6, IPV6_MULTICAST_IF, static_cast<int>(interface_index), "IPV6_MULTICAST_IF");
}

void UdpSocket::send(ByteView datagram) const
{
    const auto* target = reinterpret_cast<const sockaddr*>(target_.data());
    if (::sendto(socket_.get(), datagram.data(), datagram.size(), 0, target, target_.size()) < 0)
        throw_errno("sendto failed with error");
}

std::optional<Datagram> UdpSocket::receive(Wait wait) const
{
    while (wait_readable(socket_.get(), wait)) {
        Bytes content(kLongestDatagram);
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        auto* sender = reinterpret_cast<sockaddr*>(&storage);
        const ssize_t count = ::recvfrom(socket_.get(), content.data(), content.size(), 0, sender, &length);
        if (count >= 0) {
            content.resize(static_cast<std::size_t>(count));
            return Datagram{numeric_text(sender), std::move(content)};
        }
        if (errno != EAGAIN && errno != EINTR)
            throw_errno("recvfrom error");
    }
    return std::nullopt;
}

} // namespace ov
