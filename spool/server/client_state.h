// What the server knows about its client from one request to the next.
#pragma once

#include "platform/settings.h"
#include "spool/queue/monitor.h"
#include "spool/server/connection.h"

#include <map>

namespace ov::print_server {

struct ServerSettings {
    std::filesystem::path scheduler;
    /// Where the client reached this computer, and from where. Over pipes, both are the loopback address.
    std::string own_address = "127.0.0.1";
    std::string client_address = "127.0.0.1";
    Duration second_connection_wait = std::chrono::seconds(90);
    std::uint64_t largest_description = SpoolerLimits{}.largest_description;
    /// Whether the jobs of this client may name any file of the computer: only a program of the data root's owner,
    /// over pipes, may. Whatever comes over the network may name only what it brought.
    bool trusted = false;
};

struct ClientState {
    const ServerSettings& settings;
    Connection connection;
    /// Registered while the client watches a printer.
    spool::Monitor monitor;
    /// By printer, the jobs that this client has added and not yet asked to have printed. The scheduler waits with
    /// them.
    std::map<std::string, NamedClaims> arriving_jobs;
};

} // namespace ov::print_server
