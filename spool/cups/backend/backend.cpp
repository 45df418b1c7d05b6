#include "spool/cups/backend/backend.h"

#include "formats/ov_config.h"
#include "platform/fd.h"
#include "platform/paths.h"
#include "spool/relay/handover.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov::relay {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadSize = 1 << 20;
constexpr mode_t kGroupSharedUmask = 002;

volatile std::sig_atomic_t cancelled = 0;

void on_terminate(int)
{
    cancelled = 1;
}

/// CUPS cancels a job with SIGTERM. A read that it breaks off ends the page.
void watch_for_cancel()
{
    struct sigaction action = {};
    action.sa_handler = on_terminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: the read must come back
    sigaction(SIGTERM, &action, nullptr);
}

void message(std::string_view level, std::string_view text)
{
    fmt::print(stderr, "{}: {}\n", level, text);
    std::fflush(stderr);
}

/// Fails unless all of the input arrives; a cancel counts as a failure. Returns the count of bytes.
std::uint64_t feed(int fd, PageCutter& cutter)
{
    Bytes buffer(kReadSize);
    for (std::uint64_t received = 0;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (cancelled)
            throw RelayError(fmt::format("The job was cancelled in page {}.", cutter.pages_finished() + 1));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw RelayError(fmt::format("The print data cannot be read: {}", std::strerror(errno)));
        }
        if (got == 0)
            return received;
        received += static_cast<std::uint64_t>(got);
        cutter.write(ByteView(buffer).first(static_cast<std::size_t>(got)));
    }
}

std::string device_uri(const Arguments& arguments)
{
    const char* uri = std::getenv("DEVICE_URI");
    return uri ? uri : arguments.front();
}

int print(const Arguments& arguments)
{
    const RelayUri uri = parse_relay_uri(device_uri(arguments));
    // CUPS's own spool file is for root alone: it is opened before the backend becomes the data root's owner.
    Fd file;
    if (arguments.size() == 7) {
        file = Fd(::open(arguments[6].c_str(), O_RDONLY | O_CLOEXEC));
        if (!file)
            throw RelayError(fmt::format("The print data {} cannot be opened: {}", arguments[6], std::strerror(errno)));
    }
    become_data_root_owner(uri.data_root);
    check_printer_installed(uri);
    const SpoolerLimits limits = spooler_limits();
    RelayHandover handover({.printer = uri.printer,
                            .host = uri.host,
                            .document = arguments[3],
                            .most_pages = limits.relay_pages,
                            .least_free_space = limits.relay_free_space,
                            .warn = [](const std::string& text) { message("WARNING", text); }});
    PageCutter cutter(handover);
    const std::uint64_t received = feed(file ? file.get() : kStandardInput, cutter);
    // When a filter before this one fails, it says so itself, and nothing arrives here.
    if (received == 0) {
        message("INFO", "No print data arrived.");
        return static_cast<int>(BackendExit::Failed);
    }
    try {
        cutter.finish();
    } catch (const RelayError& error) {
        if (file)
            throw;
        // Only ovrelay writes to a relay queue's backend, and it says itself why it stopped inside a page; this is
        // how far the page came before it.
        message("INFO", error.what());
        return static_cast<int>(BackendExit::Failed);
    }
    for (const int job : handover.queued_jobs())
        message("INFO", fmt::format("Queued as job {} of {}", job, uri.printer));
    return static_cast<int>(BackendExit::Ok);
}

} // namespace

void become_data_root_owner(const fs::path& data_root)
{
    struct stat owner = {};
    if (::stat(data_root.c_str(), &owner) != 0 || !S_ISDIR(owner.st_mode))
        throw RelayError(fmt::format("The data root {} is no folder.", data_root.string()));
    if (::geteuid() == 0) {
        // Group first: once the user is no longer root, the group cannot change.
        const gid_t group = owner.st_gid;
        if (::setgroups(1, &group) != 0 || ::setgid(owner.st_gid) != 0 || ::setuid(owner.st_uid) != 0)
            throw RelayError(
                fmt::format("The backend cannot become the owner of {}: {}", data_root.string(), std::strerror(errno)));
    } else if (::geteuid() != owner.st_uid) {
        throw RelayError(fmt::format("The data root {} belongs to another user; the printing system must run as "
                                     "root or as that user.",
                                     data_root.string()));
    }
    ::umask(kGroupSharedUmask);
    ::setenv(kDataRootVariable, data_root.c_str(), 1);
}

void check_printer_installed(const RelayUri& uri)
{
    const std::optional<Config> config = read_config();
    if (config)
        for (const PrinterEntry& entry : config->printers)
            if (entry.name == uri.printer && ::strcasecmp(entry.host.c_str(), uri.host.c_str()) == 0)
                return;
    throw RelayError(
        fmt::format("The printer {} at {} is not installed in {}.", uri.printer, uri.host, uri.data_root.string()));
}

int run_backend(const Arguments& arguments)
{
    if (arguments.size() == 1) {
        fmt::print("{}", kDeviceLine);
        return static_cast<int>(BackendExit::Ok);
    }
    if (arguments.size() != 6 && arguments.size() != 7) {
        message("ERROR", "Usage: orvalestra-relay job-id user title copies options [file]");
        return static_cast<int>(BackendExit::Failed);
    }
    watch_for_cancel();
    try {
        return print(arguments);
    } catch (const std::exception& error) {
        message("ERROR", error.what());
        return static_cast<int>(BackendExit::Failed);
    }
}

} // namespace ov::relay
