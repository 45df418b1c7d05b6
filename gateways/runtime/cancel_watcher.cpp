#include "gateways/runtime/cancel_watcher.h"

#include "formats/spool_names.h"

namespace ov::gateway {

CancelWatcher::CancelWatcher(const std::string& printer)
{
    try {
        event_.emplace(cancel_event_name(printer));
    } catch (const std::system_error&) {
        return;
    }
    thread_ = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

void CancelWatcher::check() const
{
    if (cancelled())
        throw JobCancelled();
}

bool CancelWatcher::cancelled() const
{
    return event_ && (event_->is_set() || seen_.load(std::memory_order_relaxed));
}

// The event belongs to other processes too, so it cannot be set to wake this thread at the job's end.
void CancelWatcher::watch(const std::stop_token& stop)
{
    constexpr Duration kInterval{20};
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    while (!stop.stop_requested())
        if (sleeper.wait_for(lock, stop, kInterval, [this] { return event_->is_set(); })) {
            seen_.store(true, std::memory_order_relaxed);
            return cancelled_.raise();
        }
}

} // namespace ov::gateway
