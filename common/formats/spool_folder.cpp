/*
 * Builds the paths of the spool beneath the data root and the names of a queue's job files, and
 * finds the folder that a queued job prints to. Job files are told apart by prefix and number, so
 * code that writes a file and code that looks for it should take the name from the same function
 * here. print_folder_of reads a job's description and option file through the paths of its
 * QueueFolder.
 */
#include "formats/spool_folder.h"

#include "formats/option_file.h"
#include "formats/text.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov {

fs::path spool_folder()
{
    return data_root() / "spool";
}

fs::path spool_log_path()
{
    return spool_folder() / "log";
}

fs::path spool_tmp_folder()
{
    return spool_folder() / "tmp";
}

fs::path spool_printers_folder()
{
    return spool_folder() / "printers";
}

std::string request_file_name(int job)
{
    return fmt::format("r-{}", job);
}

// The prefix is matched in either case, so "R-12" gives 12 too. Testing for digits first keeps
// signs and blanks from the number parser: "r--5" gives nothing.
std::optional<int> job_number_of(std::string_view request_file)
{
    if (!starts_with_ignoring_case(request_file, "r-"))
        return std::nullopt;
    const std::string_view digits = request_file.substr(2);
    return digits.find_first_not_of("0123456789") == digits.npos ? parse_number<int>(digits) : std::nullopt;
}

// Members are initialised in the order of their declaration, so printer_ has to be declared before
// path_. The name is checked after the join, but the exception leaves no object that could hand
// out the path.
QueueFolder::QueueFolder(std::string printer) : printer_(std::move(printer)), path_(spool_printers_folder() / printer_)
{
    if (!is_plain_file_name(printer_))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), printer_);
}

fs::path QueueFolder::option_file(JobPlace place, int job) const
{
    return jobs(place) / request_file_name(job);
}

fs::path QueueFolder::description(JobPlace place, int job) const
{
    return jobs(place) / fmt::format("d-{}", job);
}

fs::path QueueFolder::image(int job, unsigned index) const
{
    return images() / (image_file_prefix(job) + std::to_string(index));
}

fs::path QueueFolder::preview(int job) const
{
    return previews() / fmt::format("p-{}", job);
}

fs::path QueueFolder::text(int job, unsigned index) const
{
    return texts() / (text_file_prefix(job) + std::to_string(index));
}

std::string image_file_prefix(int job)
{
    return fmt::format("d-{}-img", job);
}

// The closing dash keeps job 1 apart from job 12: "t-1-" does not begin "t-12-0".
std::string text_file_prefix(int job)
{
    return fmt::format("t-{}-", job);
}

void remove_abandoned_pages(const fs::path& folder)
{
    remove_abandoned_files(folder, kPageWorkPrefix, kPageWorkSuffix);
}

std::optional<fs::path> print_folder_of(const QueueFolder& queue, int job)
{
    constexpr std::string_view kKeyword = "PRINT_TO_FILE:";
    std::string description;
    std::string options;
    try {
        // Both files must be readable: without the options the job's origin is unknown, and then
        // no folder is given.
        description = read_file(queue.description(JobPlace::Queued, job));
        options = read_file(queue.option_file(JobPlace::Queued, job));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    for (std::string_view line : split_lines(description)) {
        line = trim(line);
        if (!line.starts_with(kKeyword))
            continue;
        const fs::path named(trim(line.substr(kKeyword.size())));
        // An empty value would otherwise join to the prints folder itself.
        if (named.empty())
            return std::nullopt;
        const fs::path prints = prints_folder();
        const fs::path folder = prints / named; // an absolute folder stays as it is
        // What came over the network reaches no folder outside the prints folder, not even to tidy it.
        if (get_origin(options).network && !lies_within(folder, prints))
            return std::nullopt;
        return folder;
    }
    return std::nullopt;
}

} // namespace ov
