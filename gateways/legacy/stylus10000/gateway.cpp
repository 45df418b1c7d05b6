/*
 * Runs one job or answers one question for either build. The settings pick a single mode, and both
 * ways of printing share one routine that differs only in where the raster comes from and how the
 * port is opened. Opening is passed down as a function, so a raster that is refused early never
 * touches the printer.
 */
#include "gateways/legacy/stylus10000/gateway.h"

#include "gateways/legacy/stylus10000/answers.h"
#include "gateways/legacy/stylus10000/page.h"
#include "gateways/runtime/modes.h"
#include "platform/files.h"
#include "platform/memory.h"

#include <fmt/core.h>

namespace ov::stylus10000 {
namespace {

constexpr gateway::PortRules kPortRules{.maker = "Epson", .epson_names = true};

void send_reset(gateway::PrintJob& job)
{
    escp::Reset(job, escp::JobEnd::LoadDefaults);
}

/// The port is opened once the raster's header has been read and found printable.
void print(gateway::PrintJob& job, const JobSettings& settings, int raster, const std::function<void()>& open_port)
{
    // The reset is handed to the job along with the work, so that the job itself can send it.
    job.run(
        [&](gateway::PrintJob& open_job) {
            gateway::RasterInput input(raster, open_job.cancel().wait());
            send_page(open_job, settings, input, open_port);
        },
        send_reset);
}

Fd open_named_file(const std::string& path, std::string_view role, bool for_writing)
{
    try {
        return open_file(path, for_writing ? Open::Truncate : Open::Read);
    } catch (const std::system_error&) {
        // Replaces the system error with the gateway's own exit code and a message that names the
        // file's role.
        throw ProgramError(gateway::ExitCode::BadInput, fmt::format("Error: couldn't open {} file {}.\n", role, path));
    }
}

/// `-f`: from one file into another, without a port.
void print_between_files(const JobSettings& settings)
{
    const escp::StylusOptions::Files& files = *settings.options.files;
    // The input is opened first: if it is missing, the throw comes before the output is truncated.
    const Fd input = open_named_file(files.input, "f_input", false);
    Fd output = open_named_file(files.output, "f_output", true);
    gateway::PrintJob job(settings.options.printer);
    // The lambda gives the file away to the port, so it can open the port only once.
    print(job, settings, input.get(), [&] { job.open(gateway::make_device_port(std::move(output), "file")); });
}

void use_port(const JobSettings& settings)
{
    const gateway::JobOptions& options = settings.options;
    const std::string port_name = gateway::ReadPrinterAttributes(options);
    // Sending a file takes precedence over asking for the status.
    if (options.send_file) {
        gateway::send_file_to_port(options, port_name, kPortRules, send_reset);
    } else if (options.status) {
        gateway::write_status(gateway::port_status(port_name, kPortRules));
    } else {
        gateway::PrintJob job(options.printer);
        print(job, settings, kStandardInput, [&] { job.open(port_name, kPortRules); });
    }
}

} // namespace

int run(const Arguments& arguments, Build build)
{
    keep_freed_memory();
    const JobSettings settings(arguments, build);
    // The first mode that is set wins, so -f prints even when a query was asked for too. Only the
    // last branch needs a port.
    if (settings.options.files)
        print_between_files(settings);
    else if (settings.options.query)
        write_query_reply(settings);
    else if (settings.options.describe)
        write_printer_description(settings);
    else
        use_port(settings);
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::stylus10000
