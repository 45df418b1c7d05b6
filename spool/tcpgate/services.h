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

/// The programs started for connections that are still being served.
class ServedConnections {
public:
    explicit ServedConnections(int most) : most_(most) {}

    /// Whether another may be started.
    bool has_room();
    void add(const Command& command) { children_.emplace_back(command); }

private:
    int most_;
    std::list<Child> children_;
};

/// Starts the service's program on the connection, or refuses. The "+" line is the program's to send.
void hand_over(const Fd& socket, std::string_view service_name, ServedConnections& served);

} // namespace ov::tcpgate
