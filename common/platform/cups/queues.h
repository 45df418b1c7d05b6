// The system's printers: CUPS queues, and jobs that pass through one unchanged. $CUPS_SERVER names another scheduler.
//
// Failures are std::system_error: ENOENT for an unknown queue, ECONNREFUSED when no scheduler answers, EACCES when it
// refuses this user, else EIO.
#pragma once

#include "platform/bytes.h"

#include <memory>
#include <string>

namespace ov {

struct SystemPrinter {
    std::string name;
    std::string device_uri;
    std::string make_and_model;
    bool is_default = false;
};

/// Empty when no scheduler answers.
std::vector<SystemPrinter> list_system_printers();

/// Throws unless the queue exists.
void check_system_printer(const std::string& name);

/// A queue of the scheduler's own: enabled, accepting jobs, not shared, and ending only the job whose backend fails.
struct NewQueue {
    std::string name;
    std::string device_uri;
    /// The file of the queue's PPD.
    std::string ppd_path;
    std::string info;
};
/// Replaces a queue of the same name.
void add_system_queue(const NewQueue& queue);
void delete_system_queue(const std::string& name);
/// Why the queue is not fit to print, in the scheduler's keywords ("none" when it is).
std::vector<std::string> queue_state_reasons(const std::string& name);

struct SystemDevice {
    std::string device_class;
    std::string uri;
    std::string info;
};
/// The devices that the scheduler's backends for `scheme` offer.
std::vector<SystemDevice> list_system_devices(const std::string& scheme);

/// A job whose bytes reach the printer unfiltered. One that is destroyed unfinished is withdrawn from the queue.
class RawPrintJob {
public:
    RawPrintJob(const std::string& queue, const std::string& title);
    RawPrintJob(const RawPrintJob&) = delete;
    ~RawPrintJob();

    void write(ByteView bytes);
    /// Returns once the scheduler has accepted the whole job.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ov
