/*
 * Gives the scheduler its access to one printer's log and status record, and tells watchers of
 * changes. A status change runs under the queue lock: read the record, alter a copy, write it if
 * it differs, then raise the change. System errors from the log, the lock and the status files are
 * caught here, and callers see an empty result or false.
 */
#include "spool/sched/printer.h"

#include "formats/spool_names.h"
#include "platform/host.h"
#include "spool/queue/spool_log.h"

#include <fmt/core.h>

namespace ov::sched {

void sp_log(std::string_view printer, std::string_view message)
{
    try {
        spool::append_to_log(printer, message);
    } catch (const std::system_error& error) {
        // Other failures are dropped without a word.
        if (error.code() == std::errc::timed_out)
            std::fputs("sp_log: couldn't acquire log lock:\n", stderr);
    }
}

Printer::Printer(std::string program_name, const std::string& name)
    : program_name_(std::move(program_name)), queue_(name), monitor_(spool::Monitor::for_raising(queue_))
{
}

void Printer::log(std::string_view message) const
{
    sp_log(name(), message);
    raise(spool::kLogChanged);
}

void Printer::log(std::error_code error) const
{
    log(fmt::format("{}: {}", program_name_, error.message()));
}

std::optional<NamedLock> Printer::lock_queue() const
{
    try {
        // The caller owns the lock and frees the queue by destroying it; an empty result is logged
        // as a timeout.
        if (std::optional<NamedLock> lock = acquire_que_lock(name()))
            return lock;
        log(std::make_error_code(std::errc::timed_out));
    } catch (const std::system_error& error) {
        log(error.code());
    }
    return std::nullopt;
}

std::optional<PrinterStatusRecord> Printer::read_status() const
{
    try {
        // std::system_error derives from std::runtime_error, so the handler below covers it too.
        return get_que_status(queue_);
    } catch (const std::runtime_error&) {
        log("Sched: couldn't get que status.");
        return std::nullopt;
    }
}

bool Printer::write_status(const PrinterStatusRecord& status) const
{
    try {
        put_que_status(queue_, status);
    } catch (const std::system_error& error) {
        log(error.code());
        return false;
    }
    // Raised only after the record has been stored, so that watchers find the new one.
    raise(spool::kStatusChanged);
    return true;
}

void Printer::update_status(const std::function<void(PrinterStatusRecord&)>& change) const
{
    // Held until the return, so the read and the write form one step. Without the lock or a
    // readable record, `change` is not called.
    const auto lock = lock_queue();
    const auto before = lock ? read_status() : std::nullopt;
    if (!before)
        return;
    PrinterStatusRecord status = *before;
    change(status);
    if (status != *before)
        write_status(status);
}

std::int32_t status_time()
{
    return static_cast<std::int32_t>(seconds_since_1970());
}

void disable(PrinterStatusRecord& status, std::string reason)
{
    // Alters only the record in memory; the caller has to write it.
    status.enabled = false;
    status.enabled_since = status_time();
    status.reason = std::move(reason);
}

} // namespace ov::sched
