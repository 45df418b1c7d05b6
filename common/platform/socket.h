// TCP connections and listeners. Data goes through the calls of fd.h and stream.h.
#pragma once

#include "platform/fd.h"

#include <optional>

namespace ov {

/// The category of the std::system_error that a name that does not resolve gives.
const std::error_category& resolver_category();

struct Endpoint {
    std::string address; ///< numeric
    std::uint16_t port = 0;
};

/// Tries each address of `host`, IPv4 first. `wait` bounds the name lookup and each attempt.
Fd tcp_connect(const std::string& host, std::uint16_t port, Wait wait = {});
/// Port 0 takes a free port; `local_endpoint` tells which.
Fd tcp_listen(const std::string& address, std::uint16_t port);
Fd tcp_accept(int listener, Wait wait = {});

/// Makes a connection fail within minutes when its peer was switched off, even while nothing is being sent.
void keep_alive(int socket);
/// Bounds the unsent data that the system holds, so that writes wait for a slow peer.
void limit_send_buffer(int socket, int bytes);

/// Both throw for a descriptor that is no network socket.
Endpoint local_endpoint(int socket);
Endpoint peer_endpoint(int socket);

/// The numeric addresses of `host`, IPv4 first.
std::vector<std::string> resolve_host(const std::string& host, Wait wait = {});

/// Whether `text` is an IPv4 address in dots, or an IPv6 address; nothing is looked up.
bool is_numeric_ipv4(std::string_view text);
bool is_numeric_ipv6(std::string_view text);

/// The port of a TCP service in the system's list.
std::optional<std::uint16_t> find_tcp_service(const std::string& name);

/// Returns once the peer has acknowledged all that was sent, and throws when it never will. A peer that closed early
/// shows in no other way when the last write fitted into the socket's buffer.
void wait_until_delivered(int socket, Wait wait);

/// Ends sending, drops input until the peer closes too, and closes. Closing with unread input would reset the
/// connection and could lose the tail of what was sent. Gives the error when the peer reset the connection, or
/// did not close within `wait` in all.
std::error_code close_socket(Fd socket, Wait wait);

} // namespace ov
