// A job's option file ("r-N"): lines of a letter, a blank and a value, that say whose job it is and how to run it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ov {

struct JobOptions {
    std::string job_name;
    std::uint32_t host_id = 0;
    std::uint32_t user_id = 0;
    std::string host;
    std::string user;
    std::uint32_t time = 0; ///< of the submission, in seconds since 1970
    /// "-N" goes last: the scheduler puts the description's path behind it.
    std::vector<std::string> engine_options;
};

/// The file's text. Line ends inside a value become blanks, so that no name can add a line.
std::string format_option_file(const JobOptions& options);

struct JobOwner {
    std::uint32_t host_id = 0;
    std::uint32_t user_id = 0;
};
/// Nothing unless the "h" and "u" lines stand in their place and hold numbers.
std::optional<JobOwner> get_owner(std::string_view option_text);

/// Each value keeps its line end, as the queue listing sends it.
struct JobOwnerText {
    std::string job_name; ///< empty without a "J" line
    std::string host;
    std::string user;
};
/// Throws StreamError unless the "H" and "U" lines stand in their place.
JobOwnerText get_owner_text(std::string_view option_text);

/// The words of all "O" lines, in order.
std::vector<std::string> get_print_options(std::string_view option_text);

/// Where a job's description came from, as the print server notes it in the option file: an "o network" line for one
/// that came, or was changed, over the network, and an "f" line for each outside file that it may name all the same,
/// because the job that was added on this computer named it.
struct JobOrigin {
    bool network = false;
    std::vector<std::string> outside_files;

    bool operator==(const JobOrigin&) const = default;
};
JobOrigin get_origin(std::string_view option_text);
/// The client's text with the server's own notes in place of any that the client wrote.
std::string with_origin(std::string_view option_text, const JobOrigin& origin);

} // namespace ov
