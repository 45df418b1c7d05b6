#include "platform/socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>

namespace ov {
namespace {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

AddressList look_up(const std::string& host, std::uint16_t port)
{
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list))
        throw std::system_error(error, resolver_category(), host);
    return {list, ::freeaddrinfo};
}

Endpoint to_endpoint(const sockaddr* address, socklen_t length)
{
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6)
        throw std::system_error(std::make_error_code(std::errc::address_family_not_supported));
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (const int error = ::getnameinfo(address, length, host.data(), host.size(), port.data(), port.size(),
                                        NI_NUMERICHOST | NI_NUMERICSERV))
        throw std::system_error(error, resolver_category());
    return {host.data(), static_cast<std::uint16_t>(std::stoi(port.data()))};
}

Endpoint endpoint_of(int socket, int (*ask)(int, sockaddr*, socklen_t*))
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (ask(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw_errno("socket address");
    return to_endpoint(reinterpret_cast<sockaddr*>(&address), length);
}

std::vector<std::string> resolve_now(const std::string& host)
{
    std::vector<std::string> addresses;
    const AddressList list = look_up(host, 0);
    for (const int family : {AF_INET, AF_INET6})
        for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next)
            if (entry->ai_family == family)
                addresses.push_back(to_endpoint(entry->ai_addr, entry->ai_addrlen).address);
    return addresses;
}

void switch_on(const Fd& socket, int level, int option)
{
    const int on = 1;
    ::setsockopt(socket.get(), level, option, &on, sizeof on);
}

Fd open_socket(const addrinfo& address)
{
    std::signal(SIGPIPE, SIG_IGN);
    return Fd(::socket(address.ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

/// 0, or the error number.
int connect_within(const Fd& socket, const addrinfo& address, Wait wait)
{
    if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return errno;
    if (!wait_writable(socket.get(), wait))
        return ETIMEDOUT;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 ? error : errno;
}

} // namespace

const std::error_category& resolver_category()
{
    struct Category : std::error_category {
        const char* name() const noexcept override { return "resolver"; }
        std::string message(int code) const override { return ::gai_strerror(code); }
    };
    static const Category category;
    return category;
}

std::vector<std::string> resolve_host(const std::string& host, Wait wait)
{
    // The system's resolver cannot be interrupted, so it runs on a thread that can be left behind.
    struct Lookup {
        Interrupter done;
        std::vector<std::string> addresses;
        std::error_code error;
    };
    const auto lookup = std::make_shared<Lookup>();
    std::thread resolver([lookup, host] {
        try {
            lookup->addresses = resolve_now(host);
        } catch (const std::system_error& error) {
            lookup->error = error.code();
        }
        lookup->done.raise();
    });
    try {
        if (!wait_readable(lookup->done.fd(), wait))
            throw std::system_error(std::make_error_code(std::errc::timed_out), host);
    } catch (...) {
        resolver.detach();
        throw;
    }
    resolver.join();
    if (lookup->error)
        throw std::system_error(lookup->error, host);
    return std::move(lookup->addresses);
}

Fd tcp_connect(const std::string& host, std::uint16_t port, Wait wait)
{
    int first_error = 0;
    for (const std::string& numeric : resolve_host(host, wait)) {
        const AddressList address = look_up(numeric, port);
        Fd socket = open_socket(*address);
        const int error = socket ? connect_within(socket, *address, wait) : errno;
        if (error == 0) {
            ::fcntl(socket.get(), F_SETFL, ::fcntl(socket.get(), F_GETFL) & ~O_NONBLOCK);
            switch_on(socket, IPPROTO_TCP, TCP_NODELAY);
            return socket;
        }
        if (first_error == 0)
            first_error = error;
    }
    throw std::system_error(first_error ? first_error : EHOSTUNREACH, std::generic_category(), host);
}

Fd tcp_listen(const std::string& address, std::uint16_t port)
{
    const AddressList local = look_up(resolve_now(address).at(0), port);
    Fd socket = open_socket(*local);
    if (!socket)
        throw_errno("socket");
    switch_on(socket, SOL_SOCKET, SO_REUSEADDR);
    if (::bind(socket.get(), local->ai_addr, local->ai_addrlen) != 0 || ::listen(socket.get(), SOMAXCONN) != 0)
        throw_errno(address + " port " + std::to_string(port));
    return socket;
}

Fd tcp_accept(int listener, Wait wait)
{
    for (;;) {
        if (!wait_readable(listener, wait))
            throw std::system_error(std::make_error_code(std::errc::timed_out));
        if (Fd socket{::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)}) {
            switch_on(socket, IPPROTO_TCP, TCP_NODELAY);
            return socket;
        }
        if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED)
            throw_errno("accept");
    }
}

void keep_alive(int socket)
{
    const int on = 1, idle_seconds = 60, probe_seconds = 15;
    ::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &idle_seconds, sizeof idle_seconds);
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &probe_seconds, sizeof probe_seconds);
}

void limit_send_buffer(int socket, int bytes)
{
    ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

Endpoint local_endpoint(int socket)
{
    return endpoint_of(socket, ::getsockname);
}

Endpoint peer_endpoint(int socket)
{
    return endpoint_of(socket, ::getpeername);
}

std::optional<std::uint16_t> find_tcp_service(const std::string& name)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // The resolver would take digits as a port number, modulo 65536.
    if (name.find_first_not_of("0123456789") == name.npos || ::getaddrinfo(nullptr, name.c_str(), &hints, &found) != 0)
        return std::nullopt;
    const AddressList list(found, ::freeaddrinfo);
    return to_endpoint(list->ai_addr, list->ai_addrlen).port;
}

void wait_until_delivered(int socket, Wait wait)
{
    // Nothing signals an acknowledgement, so look again and again, ever more seldom.
    constexpr Duration kLongestPause{50};
    for (Duration waited{0}, pause{1};; waited += pause, pause = std::min(2 * pause, kLongestPause)) {
        int error = 0;
        int unacknowledged = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 ||
            ::ioctl(socket, TIOCOUTQ, &unacknowledged) != 0)
            throw_errno("socket state");
        if (error != 0)
            throw std::system_error(error, std::generic_category());
        if (unacknowledged == 0)
            return;
        if (waited >= wait.timeout)
            throw std::system_error(std::make_error_code(std::errc::timed_out));
        wait_readable(-1, {pause, wait.interrupter});
    }
}

std::error_code close_socket(Fd socket, Wait wait)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    ::shutdown(socket.get(), SHUT_WR);
    try {
        std::array<std::uint8_t, 4096> ignored;
        for (Wait rest = wait; read_some(socket.get(), ignored, rest) > 0;) {
            rest.timeout = wait.timeout - std::chrono::floor<Duration>(Clock::now() - start);
            if (rest.timeout < Duration::zero())
                return std::make_error_code(std::errc::timed_out);
        }
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

bool is_numeric_ipv4(std::string_view text)
{
    in_addr address{};
    return ::inet_pton(AF_INET, std::string(text).c_str(), &address) == 1;
}

bool is_numeric_ipv6(std::string_view text)
{
    in6_addr address{};
    return ::inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

} // namespace ov
