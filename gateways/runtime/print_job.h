// One job on an open port: its writes, its orderly end, and its end when it is cancelled or the port fails.
#pragma once

#include "gateways/runtime/cancel_watcher.h"
#include "gateways/runtime/exit_code.h"
#include "gateways/runtime/ports/port.h"

#include <functional>

namespace ov::gateway {

/// How the gateway ends when the port fails under one kind of command.
struct WriteFailure {
    ExitCode code = ExitCode::PortFailure;
    std::string_view message;
};

class PrintJob {
public:
    using Sender = std::function<void(PrintJob&)>;

    /// Starts watching for a cancel.
    explicit PrintJob(std::string printer);

    /// Ends the program when the port does not open.
    void open(const std::string& port_name, const PortRules& rules);
    void open(std::unique_ptr<Port> port) { port_ = std::move(port); }

    /// Calls `send`, then closes the port. When `send` throws JobCancelled or ShortRaster, `send_reset` brings the
    /// printer to rest and the program ends as cancelled.
    void run(const Sender& send, const Sender& send_reset);
    /// For the families that end a broken-off job in order instead of resetting the printer: when `send` throws
    /// JobCancelled or ShortRaster, `end_in_order` closes the page and the job, and the port is closed. A cancel then
    /// ends the program with 0, a short raster with 1 unless the job has been cancelled as well.
    void run_in_order(const Sender& send, const Sender& end_in_order);

    /// Nothing is buffered, so callers gather small commands. Ends the program when the port fails.
    void write_port(ByteView bytes, const WriteFailure& failure = {});

    const CancelWatcher& cancel() const { return cancel_; }

private:
    void close_output();
    [[noreturn]] void cancel_job(const Sender& send_reset);
    [[noreturn]] void fail(const std::system_error& error, const WriteFailure& failure) const;

    std::string printer_;
    CancelWatcher cancel_;
    std::unique_ptr<Port> port_;
};

} // namespace ov::gateway
