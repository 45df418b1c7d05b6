#include "ovbatch/engine/job/job_files.h"

#include "formats/spool_folder.h"
#include "ovbatch/engine/failure.h"

namespace ov::engine {
namespace {

/// The files that travel with a job are named after its number, as its description "d-N" is.
int job_number(const std::filesystem::path& request)
{
    const std::optional<int> number = job_number_of("r" + request.filename().string().substr(1));
    if (!number)
        fail("{} is no queued job, so the files that travel with it cannot be found.", request.string());
    return *number;
}

std::filesystem::path existing(const std::filesystem::path& path)
{
    std::error_code problem;
    if (!std::filesystem::is_regular_file(path, problem))
        fail("couldn't open the picture {} ({}).", path.string(), problem ? problem.message() : "It is no file");
    // A converter would take a name that begins with a dash for an option.
    return std::filesystem::absolute(path);
}

} // namespace

JobFiles find_job_files(const JobDescription& job, const CommandLine& command_line)
{
    const QueueFolder queue(command_line.printer);
    JobFiles files;
    unsigned images = 0;
    unsigned side_files = 0;
    for (const JobRegionRecord& region : job.regions) {
        std::filesystem::path path = region.file_name;
        if (region.has_side_file())
            path = queue.text(job_number(command_line.request), side_files++);
        else if (region.names_image_file() && command_line.transferred)
            path = queue.image(job_number(command_line.request), images++);
        const bool draws = !path.empty() && region.file_kind != FileKind::ContourDocument;
        files.push_back(draws ? existing(path) : "");
    }
    return files;
}

} // namespace ov::engine
