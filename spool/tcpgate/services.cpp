#include "spool/tcpgate/services.h"

#include "formats/text.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/process.h"
#include "platform/program.h"
#include "platform/socket.h"

#include <algorithm>
#include <fmt/core.h>

namespace ov::tcpgate {
namespace {

/// The one name that every TCPMUX listener answers itself, with the names of its services.
constexpr std::string_view kHelpService = "help";

void answer(const Fd& socket, std::string_view text)
{
    write_all(socket.get(), text, {Duration::zero()});
}

void start(const TcpmuxService& service, const Fd& socket, ServedConnections& served)
{
    // Each connection costs a process, so a crowd of them would take the memory that printing needs; and one host's
    // crowd, idle or not, would shut every other host out.
    std::string host = peer_endpoint(socket.get()).address;
    switch (served.room_for(host)) {
    case ServedConnections::Room::Full:
        return answer(socket, "-Too many connections; try again later\r\n");
    case ServedConnections::Room::HostFull:
        return answer(socket, "-Too many connections from your host; try again later\r\n");
    case ServedConnections::Room::Free:
        break;
    }
    // A client that vanished would otherwise keep its server, and the jobs that server holds back, for good.
    keep_alive(socket.get());
    served.add({.program = service.program,
                .arguments = service.arguments,
                .input = Redirect::to(socket.get()),
                .output = Redirect::to(socket.get())},
               std::move(host));
}

} // namespace

ServedConnections::Room ServedConnections::room_for(const std::string& host)
{
    children_.remove_if([](Served& served) { return served.child.wait_for({Duration::zero()}).has_value(); });
    if (std::ssize(children_) >= most_)
        return Room::Full;
    const auto of_host = std::ranges::count(children_, host, &Served::host);
    return of_host >= per_host_ ? Room::HostFull : Room::Free;
}

std::vector<TcpmuxService> read_services()
{
    const std::filesystem::path path = tcpgate_conf_path();
    if (running_as_root() && !only_root_may_write(path))
        throw ProgramError(1, fmt::format("Error: others may write {}; refusing to run as root.\n", path.string()));
    return parse_tcpgate_conf(std::filesystem::exists(path) ? read_file(path) : "");
}

void hand_over(const Fd& socket, std::string_view service_name, ServedConnections& served)
{
    std::string names;
    try {
        for (const TcpmuxService& service : read_services()) {
            if (equals_ignoring_case(service.name, service_name))
                return start(service, socket, served);
            names += service.name + "\r\n";
        }
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("Error: {}\n", error.what()).c_str(), stderr);
        return answer(socket, fmt::format("-Service could not be started: {}\r\n", error.code().message()));
    }
    answer(socket, equals_ignoring_case(service_name, kHelpService) ? names : "-Service not available\r\n");
}

} // namespace ov::tcpgate
