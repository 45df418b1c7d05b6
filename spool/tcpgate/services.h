// The services of "tcpgate.conf", and handing a connection to one of them.
#pragma once

#include "formats/tcpgate_conf.h"
#include "platform/fd.h"
#include "platform/process.h"

#include <list>

namespace ov::tcpgate {

/// Read afresh each time, so that installing a printer needs no restart. Throws ProgramError when running as root from
/// a file that others may write: they could name any program.
std::vector<TcpmuxService> read_services();

/// The programs started for connections that are still being served, with the address of the host that each serves.
class ServedConnections {
public:
    /// `per_host` is the share of the `most` that one host may hold.
    ServedConnections(int most, int per_host) : most_(most), per_host_(per_host) {}

    enum class Room { Free, Full, HostFull };
    /// Whether another may be started for `host`.
    Room room_for(const std::string& host);
    void add(const Command& command, std::string host) { children_.push_back({Child(command), std::move(host)}); }

private:
    struct Served {
        Child child;
        std::string host;
    };

    int most_;
    int per_host_;
    std::list<Served> children_;
};

/// Starts the service's program on the connection, or refuses. The "+" line is the program's to send.
void hand_over(const Fd& socket, std::string_view service_name, ServedConnections& served);

} // namespace ov::tcpgate
