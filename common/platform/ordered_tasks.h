// Work on bands in parallel, take the results in order.
#pragma once

#include "platform/parallel.h"

#include <chrono>
#include <deque>
#include <future>
#include <memory>

namespace ov {

/// Tasks that run on the pool while one thread feeds them and collects their results. That thread must not be one
/// of the pool's. The destructor waits for what still runs, so tasks may refer to anything that outlives this object.
template <class Result>
class OrderedTasks {
public:
    /// `window` bounds the results in flight, and with them the memory.
    explicit OrderedTasks(std::size_t window = thread_count() + 2) : window_(window) {}
    OrderedTasks(const OrderedTasks&) = delete;
    ~OrderedTasks()
    {
        for (const auto& result : results_)
            result.wait();
    }

    bool empty() const { return results_.empty(); }
    bool full() const { return results_.size() >= window_; }
    /// Whether the oldest task has finished, so that `pop` would not wait.
    bool ready() const
    {
        return !results_.empty() && results_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    template <class Task>
    void push(Task task)
    {
        auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        auto result = packaged->get_future();
        run_on_pool([packaged = std::move(packaged)] { (*packaged)(); });
        results_.push_back(std::move(result));
    }

    /// Waits for the oldest task; returns its result or throws what it threw.
    Result pop()
    {
        std::future<Result> oldest = std::move(results_.front());
        results_.pop_front();
        return oldest.get();
    }

private:
    std::size_t window_;
    std::deque<std::future<Result>> results_;
};

} // namespace ov
