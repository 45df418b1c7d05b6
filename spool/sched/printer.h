// The printer that a scheduler serves: its queue folder, its status, its log lines and its watchers.
#pragma once

#include "formats/queue_files.h"
#include "spool/queue/monitor.h"

#include <functional>

namespace ov::sched {

/// Adds a line to the spool log. A line that cannot be written is lost: printing goes on.
void sp_log(std::string_view printer, std::string_view message);

class Printer {
public:
    Printer(std::string program_name, const std::string& name);

    const std::string& name() const { return queue_.printer(); }
    const QueueFolder& queue() const { return queue_; }

    void log(std::string_view message) const;
    /// Logs the program's name and the system's text.
    void log(std::error_code error) const;
    void raise(unsigned changes) const { monitor_.raise(changes); }

    /// Nothing, and a line in the log, when the lock is not to be had.
    std::optional<NamedLock> lock_queue() const;
    /// Both need the queue lock and log a failure.
    std::optional<PrinterStatusRecord> read_status() const;
    bool write_status(const PrinterStatusRecord& status) const;
    /// Takes the lock and lets `change` alter the status, which is written when it differs.
    void update_status(const std::function<void(PrinterStatusRecord&)>& change) const;

private:
    std::string program_name_;
    QueueFolder queue_;
    spool::Monitor monitor_;
};

/// The time as the status record holds it.
std::int32_t status_time();
void disable(PrinterStatusRecord& status, std::string reason);

} // namespace ov::sched
