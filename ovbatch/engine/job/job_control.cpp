/*
 * A thread of its own polls the printer's cancel and kill events and raises the interrupters that
 * break off waits.
 */
#include "ovbatch/engine/job/job_control.h"

#include "formats/spool_names.h"

namespace ov::engine {
namespace {

constexpr Duration kWatchInterval(10);

} // namespace

JobControl::JobControl(const std::string& printer)
    : cancel_(cancel_event_name(printer)), kill_(kill_job_event_name(printer)),
      watcher_([this](const std::stop_token& done) { watch(done); })
{
}

bool JobControl::stop_requested() const
{
    // The gateway watches too, and may have ended before our watcher has looked.
    return cancel_.is_set() || kill_.is_set() || stopped_.raised();
}

void JobControl::throw_if_stopped() const
{
    if (cancel_.is_set())
        throw std::system_error(std::make_error_code(std::errc::operation_canceled));
}

void JobControl::watch(const std::stop_token& done)
{
    while (!done.stop_requested()) {
        if (kill_.wait(kWatchInterval)) {
            killed_.raise();
            stopped_.raise();
            // A kill counts as a cancel too, because throw_if_stopped looks only at this event.
            cancel_.set();
            return;
        }
        // The loop goes on after a cancel, since a kill may still follow.
        if (cancel_.is_set())
            stopped_.raise();
    }
}

} // namespace ov::engine
