// One background thread for blocking network work, with a cancel flag that its jobs watch.
#pragma once

#include "net/transfer.h"

#include <functional>
#include <thread>

namespace ov::net {

class Worker {
public:
    Worker() = default;
    /// Cancels and waits for the job.
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Runs `job` on the worker's thread, after the previous job has ended. The job gets the flag to watch.
    void start(std::function<void(const CancelFlag&)> job)
    {
        stop();
        cancel_ = std::make_unique<CancelFlag>();
        thread_ = std::thread([job = std::move(job), &flag = *cancel_] { job(flag); });
    }
    /// The job stops at its next progress report; this returns at once.
    void cancel()
    {
        if (cancel_)
            cancel_->cancel();
    }
    /// Cancels and waits.
    void stop()
    {
        cancel();
        if (thread_.joinable())
            thread_.join();
    }
    bool running() const { return thread_.joinable(); }

private:
    std::unique_ptr<CancelFlag> cancel_;
    std::thread thread_;
};

} // namespace ov::net
