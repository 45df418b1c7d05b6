// The two requests that stop a running job. A cancel lets the gateway end the page in good order; a kill does not.
#pragma once

#include "platform/named.h"

#include <thread>

namespace ov::engine {

/// Watches the printer's events for as long as it lives.
class JobControl {
public:
    explicit JobControl(const std::string& printer);

    /// For any wait that either request breaks off.
    Wait wait(Duration timeout = kForever) const { return {timeout, &stopped_}; }
    /// For the wait for a gateway that is ending a broken page: only a kill breaks it off.
    Wait wait_unless_killed(Duration timeout) const { return {timeout, &killed_}; }

    bool stop_requested() const;
    /// Throws what a broken wait throws, for loops that never wait.
    void throw_if_stopped() const;

private:
    void watch(const std::stop_token& done);

    NamedEvent cancel_;
    NamedEvent kill_;
    Interrupter stopped_;
    Interrupter killed_;
    std::jthread watcher_;
};

} // namespace ov::engine
