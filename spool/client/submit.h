// Hands a finished job, with everything that travels with it, to the print server of its printer.
#pragma once

#include "spool/client/link.h"

namespace ov::spool {

struct PrintJobRequest {
    std::string job_name;
    std::string printer;
    /// The printer's host, from its entry in the configuration.
    std::string printer_host;
    std::string description;
    /// An image file; may be empty.
    Bytes preview;
    /// The side files, in the order of their numbers.
    std::vector<Bytes> texts;
    /// Sent from the last to the first, so the LAST becomes image 0. Only a transfer sends them.
    std::vector<std::filesystem::path> images;
    /// For the engine. "-t" is added for a transfer, and "-N" always.
    std::vector<std::string> options;
    /// The printer profile's file name, and its content for a server that lacks it. Both may be empty.
    std::string profile_name;
    Bytes profile_data;
    /// Makes it a transfer even on this computer, for images that will not stay until the job is printed.
    bool always_transfer = false;
};

/// A text for the user, with "%1" and "%2" not yet filled in so that it can be translated first.
struct Message {
    const char* text;
    std::vector<std::string> arguments;

    std::string str() const;
};

/// Called on the thread that submits.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void ReportPrintingProgress(int percent) = 0;
    virtual void ReportPrintingMessage(const Message& message) = 0;
    virtual void ReportError(const Message& message) = 0;
};

struct Submitted {
    bool connected = false;
    /// The job's number, once the server has queued it.
    std::optional<int> job;
    /// Whether all its parts arrived and printing was started. If not, the reporter has been told why.
    bool complete = false;
};

/// Starts a private server for a printer of this computer, and goes through TCPMUX for any other.
Submitted submit_job(const PrintJobRequest& request, Reporter& reporter, ClientSettings settings = {});

} // namespace ov::spool
