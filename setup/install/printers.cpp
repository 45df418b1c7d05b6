#include "setup/install/printers.h"

#include "formats/queue_files.h"
#include "formats/spool_hosts.h"
#include "formats/spool_names.h"
#include "formats/text.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "setup/install/data_root.h"
#include "setup/install/listener.h"
#include "setup/install/scripts.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>

namespace fs = std::filesystem;

namespace ov::setup {
namespace {

void check_name(const std::string& name)
{
    if (!is_valid_printer_name(name))
        throw SetupError(fmt::format("\"{}\" is no valid name for a printer.", name));
    // The queues' locks are named in lower case, so two such printers would block each other.
    const Config config = read_config().value_or(Config{});
    for (const PrinterEntry& other : config.printers)
        if (other.name != name && equals_ignoring_case(other.name, name))
            throw SetupError(
                fmt::format("The name {} differs from that of the printer {} only in letter case.", name, other.name));
}

void write_entry(const AddPrinterRequest& request)
{
    try {
        add_config_entry({.host = request.host,
                          .name = request.name,
                          .device = request.device,
                          .gateway = request.gateway,
                          .batch_command = batch_command_for(request.host, request.name, request.served_here)});
    } catch (const ConfigError& error) {
        throw SetupError(fmt::format("Installation cancelled. Can't modify config file\n{}", error.what()));
    }
}

/// Creates whichever of the queue's files are missing. A queue at work is not disturbed.
void setup_spooler(const std::string& printer)
{
    const QueueFolder queue(printer);
    try {
        ensure_folder(queue.path());
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("setup_spooler: {}", error.code().message()));
    }
    try {
        ensure_folder(spool_tmp_folder());
        const std::optional<NamedLock> lock = acquire_que_lock(printer);
        if (!lock)
            throw std::system_error(std::make_error_code(std::errc::timed_out), queue.que());
        if (!fs::exists(queue.pstatus()))
            put_que_status(queue, {.enabled = true});
        if (!fs::exists(queue.seqfile()))
            replace_file(queue.seqfile(), kInitialSeqfile);
        if (!fs::exists(queue.que()))
            put_que(queue, {});
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("Error: couldn't create the queue of {}. {}", printer, error.what()));
    }
    if (!fs::exists(queue.interface_script()))
        make_interface_file(queue);
}

void update_ovhost(const std::string& host)
{
    try {
        ensure_folder(spool_folder());
    } catch (const std::system_error& error) {
        throw SetupError(fmt::format("setup_spooler: {}", error.code().message()));
    }
    try {
        add_to_ov_hosts(host);
    } catch (const HostsListError& error) {
        constexpr const char* kMessages[] = {"Error renaming file in update_ovhost",
                                             "Error: couldn't open ov_hosts.orig in update_ovhost().",
                                             "Error: couldn't open ov_hosts in update_ov_host()."};
        throw SetupError(fmt::format("{} {}", kMessages[error.step], error.code().message()));
    }
}

void copy_tables(const AddPrinterRequest& request)
{
    copy_folder_tree(GetProgramsFolder() / "tmpl/tables" / request.gateway, GetPrinterFolder(request.name),
                     Existing::Replace);
}

void run_all(std::initializer_list<std::function<void()>> steps)
{
    std::string failures;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::runtime_error& error) {
            failures += fmt::format("{}{}", failures.empty() ? "" : "\n", error.what());
        }
    }
    if (!failures.empty())
        throw SetupError(failures);
}

std::optional<PrinterEntry> find_entry(const PrinterId& printer)
{
    const Config config = get_conf();
    for (const PrinterEntry& entry : config.printers)
        if (entry.host == printer.host && entry.name == printer.name)
            return entry;
    return std::nullopt;
}

/// Links are removed, not followed.
void delete_folder_tree(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    if (error)
        throw SetupError(fmt::format("Error: couldn't remove {}. {}", folder.string(), error.message()));
}

} // namespace

void add_printer(const AddPrinterRequest& request, Listener listener)
{
    check_name(request.name);
    write_entry(request);
    run_all({
        [&] { make_ov_script(request.name); },
        [&] { request.served_here ? setup_spooler(request.name) : update_ovhost(request.host); },
        [&] {
            setup_servers();
            if (listener == Listener::Start)
                start_listener();
        },
        [&] { copy_tables(request); },
    });
}

void delete_printer(const PrinterId& printer)
{
    if (!is_plain_file_name(printer.name))
        throw SetupError(fmt::format("\"{}\" cannot be deleted: its name is not that of a folder.", printer.name));
    if (!find_entry(printer))
        return;
    if (!remove_config_entry(printer.host, printer.name))
        throw SetupError(fmt::format("The entry of {} was added to ov_config by hand. Remove it there.", printer.name));

    const Config rest = get_conf();
    if (rest.improper_entry)
        return; // Entries that could not be read may still use the folders.
    const auto serves_queue = [&](const PrinterEntry& entry) {
        return entry.name == printer.name && is_local_host(entry.host);
    };
    if (std::ranges::none_of(rest.printers, serves_queue))
        delete_folder_tree(QueueFolder(printer.name).path());
    if (!rest.find_printer(printer.name))
        delete_folder_tree(GetPrinterFolder(printer.name));
}

void switch_host(const PrinterId& printer, const std::string& host)
{
    const std::optional<PrinterEntry> entry = find_entry(printer);
    if (!entry)
        return;
    change_config_host(*entry, host);
    if (host == kLocalPrinterHost)
        setup_spooler(printer.name);
    else
        update_ovhost(host);
}

void switch_connection(const PrinterId& printer, const std::string& device)
{
    if (const std::optional<PrinterEntry> entry = find_entry(printer))
        change_config_device(*entry, device);
}

} // namespace ov::setup
