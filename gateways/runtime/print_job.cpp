#include "gateways/runtime/print_job.h"

#include "gateways/runtime/raster_input.h"
#include "platform/program.h"

#include <fmt/core.h>

namespace ov::gateway {
namespace {

/// How long a cancelled job waits for the printer to confirm the end.
constexpr Duration kCancelPatience = std::chrono::seconds(5);
/// A job that ends in order still sends its last commands, which the printer takes at its own pace.
constexpr Duration kOrderlyEndPatience = std::chrono::seconds(60);

} // namespace

PrintJob::PrintJob(std::string printer) : printer_(std::move(printer)), cancel_(printer_) {}

void PrintJob::open(const std::string& port_name, const PortRules& rules)
{
    try {
        try {
            port_ = open_port(port_name, rules, cancel_.wait());
        } catch (const PortOpenError& error) {
            cancel_.check();
            throw ProgramError(ExitCode::PortFailure, error.reason + error.verdict);
        }
    } catch (const JobCancelled&) {
        cancel_job({});
    }
}

void PrintJob::run(const Sender& send, const Sender& send_reset)
{
    try {
        send(*this);
        close_output();
    } catch (const JobCancelled&) {
        cancel_job(send_reset);
    } catch (const ShortRaster&) {
        cancel_job(send_reset);
    }
}

void PrintJob::run_in_order(const Sender& send, const Sender& end_in_order)
{
    bool short_raster = false;
    try {
        send(*this);
        close_output();
        return;
    } catch (const JobCancelled&) {
    } catch (const ShortRaster&) {
        short_raster = true;
    }
    const bool cancelled = cancel_.cancelled();
    if (cancelled || short_raster)
        std::fputs(fmt::format("{}: Job Cancelled\n", printer_).c_str(), stderr);
    end_in_order(*this);
    try {
        port_->close({kOrderlyEndPatience});
    } catch (const std::system_error& error) {
        fail(error, {});
    }
    if (short_raster && !cancelled)
        throw ProgramError(ExitCode::BadInput, "");
}

void PrintJob::write_port(ByteView bytes, const WriteFailure& failure)
{
    try {
        port_->write(bytes);
    } catch (const std::system_error& error) {
        fail(error, failure);
    }
}

void PrintJob::close_output()
{
    try {
        port_->close(cancel_.wait());
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::operation_canceled)
            fail(error, {});
        port_.reset(); // the page's own reset is out already
        throw JobCancelled();
    }
}

void PrintJob::cancel_job(const Sender& send_reset)
{
    std::fputs(fmt::format("{}: Job Cancelled\n", printer_).c_str(), stderr);
    try {
        if (port_) {
            send_reset(*this);
            port_->abandon({kCancelPatience});
        }
    } catch (const std::runtime_error&) {
        // A printer that is gone needs no reset, and the job is cancelled all the same.
    }
    throw ProgramError(ExitCode::Cancelled, "");
}

void PrintJob::fail(const std::system_error& error, const WriteFailure& failure) const
{
    throw ProgramError(failure.code, fmt::format("Error({}): couldn't write to {} device.\n{}", error.code().value(),
                                                 port_->kind(), failure.message));
}

} // namespace ov::gateway
