/*
 * Settings read from the command line pick one branch: answer a question, pass a ready file to the
 * port, or print a raster. Printing goes through `print`, which hands `PrintJob::run` one callback
 * for the page and one for the abort form of the job's end. Failures travel as `ProgramError`, and
 * its exit code tells a cancel from the rest. `run` owns the input file until the job is over,
 * because the raster reader is given just the descriptor.
 */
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

// `message` arrives at run time, so it needs `fmt::runtime`, and it must hold one `{}` for the
// path. Only a `std::system_error` becomes a bad-input exit.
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
    if (!settings.output_file)
        return open_named(*settings.input_file, Open::Read, "Error: couldn't open input file {}.\n");
    return open_named(*settings.input_file, Open::Read, "Error: couldn't open f_input file {}.\n");
}

// Gives the abort form a one-argument shape, so that it can be passed to `send_file_to_port` as
// well as called from `print`.
void send_reset(gateway::PrintJob& job)
{
    end_job(job, true);
}

/// A cancel is reported twice: as the job ends, and once more on the way out.
template <class Job>
void report_cancel_twice(const std::string& printer, const Job& job)
{
    try {
        job();
    } catch (const ProgramError& error) {
        // Other errors pass without this line. The rethrow keeps the message and exit code in
        // either case.
        if (error.exit_code() == static_cast<int>(gateway::ExitCode::Cancelled))
            std::fputs(fmt::format("{}: Job Cancelled\n", printer).c_str(), stderr);
        throw;
    }
}

void print(gateway::PrintJob& job, const JobSettings& settings, const std::optional<Fd>& input_file)
{
    // A cancelled job whose end cannot be sent fails with the end's message and code, not as cancelled.
    std::optional<ProgramError> end_failure;
    try {
        job.run(
            [&](gateway::PrintJob& open_job) {
                gateway::RasterInput input(input_file ? input_file->get() : kStandardInput, open_job.cancel().wait(),
                                           gateway::ResolutionDown::SameAsAcross);
                send_page(open_job, settings, input);
            },
            [&](gateway::PrintJob& open_job) {
                try {
                    send_reset(open_job);
                } catch (const ProgramError& error) {
                    // Kept outside the callback, since the error that leaves `job.run` may be the
                    // cancel instead of this one.
                    end_failure = error;
                    throw;
                }
            });
    } catch (const ProgramError& error) {
        if (!end_failure || error.exit_code() != static_cast<int>(gateway::ExitCode::Cancelled))
            throw;
        // The error thrown next carries the end's own code, by which `report_cancel_twice` cannot
        // recognise a cancel, so the line is written here.
        std::fputs(fmt::format("{}: Job Cancelled\n", settings.options.printer).c_str(), stderr);
        throw *end_failure;
    }
}

} // namespace

int run(const Arguments& arguments)
{
    const JobSettings settings(arguments);
    const gateway::JobOptions& options = settings.options;
    // Opened before the output is truncated: an input that cannot be opened then leaves an
    // existing output file as it was.
    const std::optional<Fd> input_file = open_input(settings);
    if (settings.output_file && !options.query && !options.describe && !options.status) {
        // `-f` prints into its second file and opens no port.
        Fd output = open_named(*settings.output_file, Open::Truncate, "Error: couldn't open f_output file {}.\n");
        report_cancel_twice(options.printer, [&] {
            gateway::PrintJob job(options.printer);
            job.open(gateway::make_device_port(std::move(output), "file"));
            print(job, settings, input_file);
        });
        return static_cast<int>(gateway::ExitCode::Success);
    }
    // Reached by the questions too, even with an output file set. If several are asked, the first
    // in the order query, description, status is answered.
    const std::string port_name = gateway::ReadPrinterAttributes(options);
    if (options.query)
        gateway::write_answer(encode_query_reply(query_reply(settings)));
    else if (options.describe)
        gateway::write_answer(printer_description(settings));
    else if (options.status)
        gateway::write_status(gateway::port_status(port_name, kPortRules));
    else if (options.send_file)
        report_cancel_twice(options.printer,
                            [&] { gateway::send_file_to_port(options, port_name, kPortRules, send_reset); });
    else
        report_cancel_twice(options.printer, [&] {
            gateway::PrintJob job(options.printer);
            job.open(port_name, kPortRules);
            print(job, settings, input_file);
        });
    return static_cast<int>(gateway::ExitCode::Success);
}

} // namespace ov::designjet
