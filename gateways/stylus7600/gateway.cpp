/*
 * Turns the arguments into settings and carries out exactly one action for them. Questions and
 * file output are decided first in run; what remains goes to use_port, which sends a ready file,
 * reports the port's status or prints a page. Both ways of sending share one reset, built from the
 * family's job end.
 */
#include "gateways/stylus7600/gateway.h"

#include "gateways/runtime/modes.h"
#include "gateways/stylus7600/answers.h"
#include "gateways/stylus7600/page.h"
#include "platform/memory.h"

namespace ov::stylus7600 {
namespace {

constexpr gateway::PortRules kPortRules{.maker = "Epson",
                                        .epson_names = true,
                                        .missing_usb_status = static_cast<int>(std::errc::no_such_device),
                                        .missing_usb_reason = "Device not connected or driver not installed\n"};

// A file to send wins over a status request. Standard input is read as a page only in the last
// case, after the port has been opened.
void use_port(const JobSettings& settings)
{
    const gateway::JobOptions& options = settings.options;
    const std::string port_name = gateway::ReadPrinterAttributes(options);
    const auto send_reset = [&](gateway::PrintJob& job) { escp::Reset(job, settings.family().job_end); };
    if (options.send_file) {
        gateway::send_file_to_port(options, port_name, kPortRules, send_reset);
    } else if (options.status) {
        gateway::write_status(gateway::port_status(port_name, kPortRules));
    } else {
        gateway::PrintJob job(options.printer);
        job.open(port_name, kPortRules);
        job.run([&](gateway::PrintJob& open_job) { send_page(open_job, settings); }, send_reset);
    }
}

} // namespace

int run(const Arguments& arguments)
{
    keep_freed_memory();
    const JobSettings settings(arguments);
    const gateway::JobOptions& options = settings.options;
    // This test has to come before the others: further down, the plain file output branch would
    // take the request and write a TIFF instead of a status.
    if (options.file_output && options.status)
        gateway::write_status(0);
    else if (options.query)
        write_query_reply(settings);
    else if (options.describe)
        write_printer_description(settings);
    else if (options.file_output)
        gateway::WriteFileDriverTiff(options, settings.printable);
    else
        use_port(settings);
    // Each branch that returns counts as success, so a failure has to leave by another way, such
    // as an exception.
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::stylus7600
