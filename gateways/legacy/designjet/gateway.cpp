#include "gateways/legacy/designjet/gateway.h"

#include "gateways/legacy/designjet/answers.h"
#include "gateways/legacy/designjet/page.h"
#include "gateways/runtime/modes.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace ov::designjet {
namespace {

/// A bare "usb" names the first HP printer on USB. No FireWire, and no default TCP port.
constexpr gateway::PortRules kPortRules{.maker = "HP", .epson_names = false};

Fd open_named(const std::string& path, Open how, std::string_view message)
{
    try {
        return open_file(path, how);
    } catch (const std::system_error&) {
        throw ProgramError(gateway::ExitCode::BadInput, fmt::format(fmt::runtime(message), path));
    }
}

/// The raster comes from a file of `-F` or `-f`, else from standard input.
std::optional<Fd> open_input(const JobSettings& settings)
{
    if (!settings.input_file)
        return std::nullopt;
    if (!settings.empty_file)
        return open_named(*settings.input_file, Open::Read, "Error: couldn't open input file {}.\n");
    Fd input = open_named(*settings.input_file, Open::Read, "Error: couldn't open f_input file {}.\n");
    open_named(*settings.empty_file, Open::Truncate, "Error: couldn't open f_output file {}.\n");
    return input;
}

} // namespace

int run(const Arguments& arguments)
{
    const JobSettings settings(arguments);
    const gateway::JobOptions& options = settings.options;
    const std::optional<Fd> input_file = open_input(settings);
    const std::string port_name = gateway::ReadPrinterAttributes(options);
    if (options.query)
        gateway::write_answer(encode_query_reply(query_reply(settings)));
    else if (options.describe)
        gateway::write_answer(printer_description(settings));
    else if (options.status)
        gateway::write_status(gateway::port_status(port_name, kPortRules));
    else {
        const auto send_reset = [](gateway::PrintJob& job) { end_job(job, true); };
        if (options.send_file) {
            gateway::send_file_to_port(options, port_name, kPortRules, send_reset);
        } else {
            gateway::PrintJob job(options.printer);
            job.open(port_name, kPortRules);
            job.run(
                [&](gateway::PrintJob& open_job) {
                    gateway::RasterInput input(input_file ? input_file->get() : kStandardInput,
                                               open_job.cancel().wait());
                    send_page(open_job, settings, input);
                },
                send_reset);
        }
    }
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::designjet
