// Notices that the print server has cancelled the job that is printing.
//
// Only the main thread ever writes to the port, and it looks here between bands: a cancel cannot split one.
#pragma once

#include "platform/named.h"

#include <atomic>
#include <condition_variable>
#include <thread>

namespace ov::gateway {

/// Unwinds to the place that resets the printer and ends the gateway.
struct JobCancelled {};

class CancelWatcher {
public:
    /// A job whose event cannot be created runs unwatched.
    explicit CancelWatcher(const std::string& printer);

    /// Throws JobCancelled once the event has been set.
    void check() const;
    bool cancelled() const;
    /// For waits that a cancel breaks off.
    Wait wait() const { return {.interrupter = &cancelled_}; }

private:
    void watch(const std::stop_token& stop);

    std::optional<NamedEvent> event_;
    Interrupter cancelled_;
    /// Raised with `cancelled_`, for the checks between rows, which would otherwise cost a system call each.
    std::atomic<bool> seen_{false};
    std::jthread thread_;
};

} // namespace ov::gateway
