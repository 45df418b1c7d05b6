#include "formats/spool_folder.h"

#include "formats/text.h"
#include "platform/paths.h"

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

std::optional<int> job_number_of(std::string_view request_file)
{
    if (!starts_with_ignoring_case(request_file, "r-"))
        return std::nullopt;
    const std::string_view digits = request_file.substr(2);
    return digits.find_first_not_of("0123456789") == digits.npos ? parse_number<int>(digits) : std::nullopt;
}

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

std::string text_file_prefix(int job)
{
    return fmt::format("t-{}-", job);
}

} // namespace ov
