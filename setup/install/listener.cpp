#include "setup/install/listener.h"

#include "formats/tcpgate_conf.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/socket.h"
#include "setup/install/setup_error.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

/// Computers that share printers must agree on the port, so every set-up tries the same one first.
constexpr std::uint16_t kFirstHighPort = 20001;
constexpr std::uint16_t kLastHighPort = 20100;
/// A listener that runs as root starts nothing from a file that another user could have written.
constexpr unsigned kConfigurationMode = 0644;

std::error_code try_to_listen(std::uint16_t port)
{
    try {
        tcp_listen(tcpmux_address(), port);
        return {};
    } catch (const std::system_error& error) {
        return error.code();
    }
}

void choose_usable_port()
{
    if (stored_tcpmux_port() || try_to_listen(tcpmux_port()) != std::errc::permission_denied)
        return;
    // A port that is taken may be another user's listener, which would print our jobs on that user's printers.
    for (std::uint16_t port = kFirstHighPort; port <= kLastHighPort; ++port)
        if (!try_to_listen(port))
            return store_tcpmux_port(port);
    throw std::system_error(std::make_error_code(std::errc::address_in_use));
}

} // namespace

void setup_servers()
{
    const fs::path path = tcpgate_conf_path();
    const std::string backup = path.string() + ".orig";
    // Each step says what failed, with the system's reason.
    const auto step = [&](std::string_view message, auto&& action) {
        try {
            return action();
        } catch (const std::system_error& error) {
            throw SetupError(fmt::format("{} {}", message, error.code().message()));
        }
    };
    const std::string opening = fmt::format("Error: couldn't open {} in setup_servers.", path.string());
    const std::string before = step(opening, [&] {
        ensure_folder(path.parent_path());
        return fs::exists(path) ? read_file(path) : std::string();
    });
    step(fmt::format("Error: couldn't backup {}. setup_servers:", path.string()),
         [&] { replace_file(backup, before, kConfigurationMode); });
    step(fmt::format("Error: couldn't add line to {}.", path.string()),
         [&] { replace_file(path, with_print_server_service(before, GetProgramsFolder()), kConfigurationMode); });
}

void start_listener()
{
    const Command listener{.program = GetSpoolFolder() / "mux/tcpgate",
                           .input = Redirect::Null,
                           .output = Redirect::Null,
                           .error = Redirect::Null,
                           .environment = {fmt::format("{}={}", kDataRootVariable, data_root().string())},
                           .working_folder = "/",
                           .group = Command::OwnSession};
    try {
        if (!fs::exists(listener.program))
            return;
        choose_usable_port();
        Child(listener).detach();
        register_autostart("QMSpoolDaemon", "Orvalestra print service", listener);
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("Error: couldn't set up the print service. {}", error.what()));
    }
}

} // namespace ov::setup
