/*
 * Creates, recognises and deletes the CUPS queues that relay to printers. Adding one runs in a
 * fixed order: check the backend and the queue's name, ask the gateway, compose the PPD, add the
 * queue, look at its state and store the settings. A failure after the queue was added deletes it
 * again. The device URI ties a queue to its printer and data root; relay_flags and
 * RemoveRelayPrinters recognise queues by it and not by the queue's name.
 */
#include "setup/relay/relay_printer.h"

#include "formats/relay_uri.h"
#include "formats/spool_folder.h"
#include "platform/cups/queues.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "setup/relay/relay_ppd.h"

#include <fmt/core.h>

#include <algorithm>
#include <strings.h>

namespace ov::setup {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMissingFilterReason = "cups-missing-filter-warning";

// Runs the action and returns its result. A SetupError passes through untouched, which keeps both
// its wording and a derived type such as RelayBackendMissing; other exceptions become a SetupError
// that begins with the step's description.
template <class Action>
auto step(std::string_view what, Action action)
{
    try {
        return action();
    } catch (const SetupError&) {
        throw;
    } catch (const std::exception& error) {
        throw SetupError(fmt::format("{}: {}", what, error.what()));
    }
}

/// The URI of a relay queue, parsed, when it belongs to the scope.
std::optional<RelayUri> relay_uri_of(const SystemPrinter& queue, RelayScope scope = RelayScope::ThisDataRoot)
{
    try {
        RelayUri uri = parse_relay_uri(queue.device_uri);
        // Compares the folders themselves and not their spelling, so a path through a symbolic
        // link still matches. An exception from the parse or from this comparison means that the
        // queue does not count.
        if (scope == RelayScope::AllDataRoots || fs::equivalent(uri.data_root, data_root()))
            return uri;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// A PPD file that lives as long as the request that hands it over.
class PpdFile {
public:
    explicit PpdFile(std::string_view text)
    {
        const fs::path folder = spool_tmp_folder();
        ensure_folder(folder);
        // CreateNew refuses a name that exists, so the number rises until one is free: after
        // relay-412-1.ppd comes relay-412-2.ppd. Other errors end the search at once.
        for (int number = 1;; ++number) {
            path_ = folder / fmt::format("relay-{}-{}.ppd", current_pid(), number);
            try {
                const Fd file = open_file(path_, Open::CreateNew);
                write_all(file.get(), bytes_of(text));
                return;
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists)
                    throw;
            }
        }
    }
    // A copy would delete the same file a second time, or while the first object still needs it.
    PpdFile(const PpdFile&) = delete;
    ~PpdFile()
    {
        // The error code keeps the removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

RelayBackendMissing::RelayBackendMissing()
    : SetupError("Orvalestra Relay port driver is not installed. Install it to continue.")
{
}

std::string relay_queue_name(const std::string& printer)
{
    std::string name = printer;
    // CUPS does not allow this character in a queue name. Two printers can therefore share one
    // queue name, as A#1 and A-1 do; AddRelayPrinter refuses the second.
    std::ranges::replace(name, '#', '-');
    return name;
}

std::string relay_device_uri(const PrinterEntry& printer)
{
    return format_relay_uri({.host = printer.host, .printer = printer.name, .data_root = data_root()});
}

void AddRelayPrinter(const PrinterEntry& printer, Wait wait)
{
    if (printer.gateway.empty())
        throw SetupError(fmt::format("The printer {} has no gateway to ask.", printer.name));
    const std::string queue = relay_queue_name(printer.name);
    step("The CUPS scheduler could not be asked for the relay's backend", [] {
        // The backend counts as missing when CUPS lists no device for it.
        if (list_system_devices("orvalestra-relay").empty())
            throw RelayBackendMissing();
    });
    step("The CUPS scheduler could not be asked for its queues", [&] {
        const std::vector<SystemPrinter> queues = list_system_printers();
        // CUPS ignores case in queue names, so a difference in case alone is still a clash.
        if (std::ranges::any_of(
                queues, [&](const SystemPrinter& q) { return ::strcasecmp(q.name.c_str(), queue.c_str()) == 0; }))
            throw SetupError(fmt::format("The relay queue {} exists already.", queue));
    });

    const RelayCapabilities capabilities = QueryPrinterCapabilities(printer.name, printer.gateway, wait);
    // For a printer served here the settings get this machine's own name, while the device URI
    // keeps the host of the printer's entry, which relay_flags compares later.
    const bool served_here = is_local_host(printer.host);
    const RelaySettings settings =
        relay_settings_of(capabilities, printer.name, served_here ? host_name() : printer.host, served_here);
    const std::string ppd = make_relay_ppd(settings, capabilities.reply, colour_profile_names());

    step(fmt::format("The CUPS scheduler refused the relay queue {}", queue), [&] {
        // The file is gone when this block ends, so it exists only while add_system_queue runs.
        const PpdFile file(ppd);
        add_system_queue({.name = queue,
                          .device_uri = relay_device_uri(printer),
                          .ppd_path = file.path().string(),
                          .info = fmt::format("Orvalestra relay of {}", printer.name)});
    });
    try {
        // The missing filter is reported in the state of an existing queue, so this check has to
        // follow the adding.
        const std::vector<std::string> reasons = queue_state_reasons(queue);
        if (std::ranges::find(reasons, kMissingFilterReason) != reasons.end())
            throw SetupError(fmt::format("CUPS cannot run the relay's filter ovrelay, so the queue {} was removed "
                                         "again. Install Orvalestra as root to print through CUPS.",
                                         queue));
        // Written last, so a queue refused for its filter leaves no new settings behind.
        write_relay_settings(settings);
    } catch (const std::exception& error) {
        // A failure to delete is swallowed, so that the caller learns the first error and not the
        // later one.
        try {
            delete_system_queue(queue);
        } catch (const std::exception&) {
        }
        throw SetupError(error.what());
    }
}

std::vector<bool> relay_flags(const PrinterTable& printers)
{
    std::vector<bool> flags(printers.size(), false);
    for (const SystemPrinter& queue : list_system_printers())
        if (const std::optional<RelayUri> uri = relay_uri_of(queue))
            for (std::size_t row = 0; row < printers.size(); ++row)
                if (printers[row].name == uri->printer &&
                    ::strcasecmp(printers[row].host.c_str(), uri->host.c_str()) == 0)
                    flags[row] = true;
    return flags;
}

std::vector<std::string> RemoveRelayPrinters(RelayScope scope)
{
    std::vector<std::string> removed;
    for (const SystemPrinter& queue : list_system_printers()) {
        if (!relay_uri_of(queue, scope))
            continue;
        try {
            delete_system_queue(queue.name);
            removed.push_back(queue.name);
        } catch (const std::exception& error) {
            // One queue that cannot be deleted does not stop the rest; it is reported on stderr
            // and left out of the returned names.
            fmt::print(stderr, "The relay queue {} could not be deleted: {}\n", queue.name, error.what());
        }
    }
    return removed;
}

} // namespace ov::setup
