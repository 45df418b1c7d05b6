// The jobs that a printer has printed and kept in its "saved" folder, as the rebuild dialog lists them: read from this
// computer's spool folder, or asked of another computer's print server.
#pragma once

#include "spool/client/link.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov::app {

/// One saved job as a row of the list.
struct SavedJobRow {
    /// The description's path for a job of this computer, the request-file name ("r-N") for another's.
    std::string path;
    std::string job;
    std::string name;
    /// As the option file's calendar line has it, without the weekday.
    std::string posted;
    bool transferred = false;

    bool operator==(const SavedJobRow&) const = default;
};

/// What an option file says of its job. Only a line's first letters count, so that a name cannot pose as a time.
struct SavedJobRecord {
    std::string name;
    std::string posted;
    bool transferred = false;

    bool operator==(const SavedJobRecord&) const = default;
};
SavedJobRecord ReadSavedJobRecord(std::string_view option_text);

/// The printer's saved descriptions ("d-N") ordered by file name, ignoring letter case, so job 10 comes before job 2.
/// A description whose option file is missing still has its row. No rows when the folder cannot be read.
std::vector<SavedJobRow> ListLocalSavedJobs(const std::string& printer);

/// A posting time as the list shows it: month, day and time of day, local time.
std::string PostedTimeText(std::int64_t seconds);

/// The remote listing and, when it failed in a way the user is told of, the message and its kind.
struct RemoteSavedJobs {
    enum class Complaint { None, Warning, Critical };

    std::vector<SavedJobRow> rows;
    Complaint complaint = Complaint::None;
    QString message;
};
/// Asks the host's print server for the printer's saved jobs, keeping those sent from this computer. The connection
/// follows the listener's one port setting.
RemoteSavedJobs QueryRemoteSavedJobs(const std::string& host, const std::string& printer,
                                     spool::ClientSettings settings = {});

} // namespace ov::app
