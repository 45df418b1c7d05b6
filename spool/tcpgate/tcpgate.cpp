#include "spool/tcpgate/tcpgate.h"

#include "formats/text.h"
#include "platform/named.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "spool/tcpgate/services.h"

#include <array>
#include <deque>
#include <fmt/core.h>
#include <thread>

using namespace std::chrono_literals;

namespace ov::tcpgate {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Duration kServiceLineWait = 30s;
constexpr std::size_t kServiceLineLimit = 256;
/// Beyond this the caller that has been silent longest makes room, so that a crowd cannot use up the descriptors.
constexpr std::size_t kMostCallers = 256;

/// A client that has not yet said which service it wants.
struct Caller {
    Fd socket;
    Clock::time_point deadline;
    std::string line;
};

/// Reads what has arrived of the service line, and closes the listener's end once the caller is dealt with.
void hear(Caller& caller, ServedConnections& served)
{
    try {
        // Byte by byte, since all that follows the line belongs to the service.
        std::array<std::uint8_t, 1> byte;
        while (caller.line.size() < kServiceLineLimit) {
            if (!wait_readable(caller.socket.get(), {0ms}))
                return;
            if (read_some(caller.socket.get(), byte) == 0)
                break;
            if (byte[0] == '\n') {
                hand_over(caller.socket, trim(caller.line), served);
                break;
            }
            caller.line += text_of(byte);
        }
    } catch (const std::system_error&) {
        // The caller has gone.
    }
    caller.socket = {};
}

void admit(const Fd& listener, std::deque<Caller>& callers)
{
    if (callers.size() == kMostCallers)
        callers.pop_front();
    try {
        callers.push_back({tcp_accept(listener.get(), {0ms}), Clock::now() + kServiceLineWait});
    } catch (const std::system_error&) {
        // The caller gave up, or the system is short of something: do not spin on that.
        std::this_thread::sleep_for(10ms);
    }
}

[[noreturn]] void listen_on(const Fd& listener)
{
    const SpoolerLimits limits = spooler_limits();
    ServedConnections served(limits.most_connections, limits.connections_per_host);
    std::deque<Caller> callers; // the oldest first
    for (;;) {
        std::vector<int> sockets;
        for (const Caller& caller : callers)
            sockets.push_back(caller.socket.get());
        sockets.push_back(listener.get());
        const Duration timeout =
            callers.empty() ? kForever : std::chrono::ceil<Duration>(callers.front().deadline - Clock::now());
        const std::vector<bool> ready = wait_any_readable(sockets, timeout);

        for (std::size_t i = 0; i < callers.size(); ++i)
            if (ready[i])
                hear(callers[i], served);
        std::erase_if(callers, [now = Clock::now()](auto& caller) { return !caller.socket || caller.deadline <= now; });
        if (ready.back())
            admit(listener, callers);
    }
}

} // namespace

int run()
{
    InitDataRoot();
    read_services(); // an unsafe configuration is refused before the first client comes
    const std::uint16_t port = tcpmux_port();
    const auto only_instance = NamedLock::acquire(fmt::format("ov_tcpgate_{}", port), 0ms);
    if (!only_instance)
        return 0;
    listen_on(tcp_listen(tcpmux_address(), port));
}

} // namespace ov::tcpgate
