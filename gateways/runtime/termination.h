// A job that the system's scheduler would print half is withdrawn when the gateway is told to stop.
#pragma once

#include <functional>
#include <thread>

namespace ov::gateway {

/// While it lives, SIGTERM, SIGINT and SIGHUP call `withdraw` on a thread of its own, and the program then ends as
/// the signal would have ended it. One at a time.
class WithdrawOnTermination {
public:
    explicit WithdrawOnTermination(std::function<void()> withdraw);
    WithdrawOnTermination(const WithdrawOnTermination&) = delete;
    ~WithdrawOnTermination();

private:
    std::function<void()> withdraw_;
    int pipe_[2] = {-1, -1};
    std::thread watcher_;
};

} // namespace ov::gateway
