// The system's printers: CUPS queues, and jobs that pass through one unchanged. $CUPS_SERVER names another scheduler.
//
// Failures are std::system_error: ENOENT for an unknown queue, ECONNREFUSED when no scheduler answers, EACCES when it
// refuses this user, else EIO.
#pragma once

#include "platform/bytes.h"

#include <memory>
#include <string>
#include <vector>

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

/// One attribute of a job as IPP carries it. A collection holds its members.
struct JobAttribute {
    /// An option is a text as a queue's options give it, which the scheduler's rules turn into its IPP type.
    enum class Type { Integer, Enum, Keyword, Name, Resolution, Collection, Option };

    std::string name;
    Type type = Type::Integer;
    int number = 0;
    int second = 0; ///< the resolution down
    std::string text;
    std::vector<JobAttribute> members;

    static JobAttribute integer(std::string name, int value) { return {std::move(name), Type::Integer, value}; }
    static JobAttribute enumeration(std::string name, int value) { return {std::move(name), Type::Enum, value}; }
    static JobAttribute keyword(std::string name, std::string value)
    {
        return {std::move(name), Type::Keyword, 0, 0, std::move(value)};
    }
    static JobAttribute resolution(std::string name, int across_dpi, int down_dpi)
    {
        return {std::move(name), Type::Resolution, across_dpi, down_dpi};
    }
    static JobAttribute collection(std::string name, std::vector<JobAttribute> members)
    {
        return {std::move(name), Type::Collection, 0, 0, {}, std::move(members)};
    }
    static JobAttribute option(std::string name, std::string value)
    {
        return {std::move(name), Type::Option, 0, 0, std::move(value)};
    }
};

/// A job of one document in a format that the queue's filters turn into what its printer takes. One that is destroyed
/// unfinished is withdrawn from the queue.
class DocumentPrintJob {
public:
    /// `format` is a MIME type. The job is named `title`, which goes out as `job-name` too.
    DocumentPrintJob(const std::string& queue, const std::string& title, const std::string& format,
                     const std::vector<JobAttribute>& attributes = {});
    DocumentPrintJob(const DocumentPrintJob&) = delete;
    ~DocumentPrintJob();

    void write(ByteView bytes);
    /// Returns once the scheduler has accepted the whole job.
    void finish();
    /// Withdraws the job now.
    void withdraw();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A job whose bytes reach the printer unfiltered.
class RawPrintJob : public DocumentPrintJob {
public:
    RawPrintJob(const std::string& queue, const std::string& title);
};

} // namespace ov
