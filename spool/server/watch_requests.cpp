// The requests about the connection itself: whether it is alive, and what has changed at the printer it watches.
#include "spool/server/failure.h"
#include "spool/server/handlers.h"

#include <bit>
#include <fmt/core.h>

namespace ov::print_server {

// Answers with a header line that gives the length, then the text.
void do_test(ClientState& client, Request&)
{
    // The closing zero byte belongs to the announced size: a text of 5 characters is sent as 6.
    const std::string text = std::string(spool::kAliveText) + '\0';
    client.connection.write(fmt::format("t: 0 {}\n{}", text.size(), text));
}

void do_heartbeat(ClientState& client, Request& request)
{
    // The number must be 0, since a heartbeat has no body.
    if (request.number() != 0)
        throw RequestError("PrintServer: incorrect size in do_heartbeat.");
    client.connection.write(fmt::format("H:{}\n", client.monitor.take_changes()));
}

void do_setup_watch(ClientState& client, Request& request)
{
    const spool::QueueRequestRecord record = request.record();
    const QueueFolder queue(record.printer);
    // The old watch goes first. A start that fails, or a command other than Start, therefore
    // leaves the client with an empty monitor.
    client.monitor = {};
    if (static_cast<spool::WatchCommand>(record.selector) == spool::WatchCommand::Start) {
        std::optional<spool::Monitor> monitor;
        if (std::filesystem::is_directory(queue.path()))
            monitor = spool::Monitor::SetupIPCFam(queue);
        if (!monitor)
            throw RequestError("PrintServer: SetupIPCFam failed.");
        client.monitor = std::move(*monitor);
    }
    client.connection.reply(spool::Letter::Watch);
}

void set_queue_flag(ClientState& client, Request& request)
{
    const auto change = static_cast<unsigned>(request.record().selector);
    // Exactly one flag may be raised at a time: 4 is passed on, while 0 and 6 (two bits) are
    // ignored but still get the normal reply.
    if (std::has_single_bit(change))
        client.monitor.raise(change);
    client.connection.reply(spool::Letter::RaiseFlag);
}

} // namespace ov::print_server
