#include "spool/jobclient/jobclient.h"

#include "formats/job_description.h"
#include "formats/spool_folder.h"
#include "platform/files.h"
#include "platform/options.h"
#include "platform/paths.h"
#include "spool/client/submit.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace ov::jobclient {
namespace {

enum class ExitCode { Success = 0, Failure = 1, Usage = 2 };

constexpr const char* kUsage =
    "Usage: jobclient [-h HOST] -p PRINTER [-j NAME] [-c] [-D] [-o OPTION]... DESCRIPTION [SIDE_FILE]...\n";

struct CommandLine {
    spool::PrintJobRequest request{.printer_host = "localhost"};
    bool delete_when_sent = false;
    fs::path description;
    std::vector<fs::path> side_files;
};

void take_engine_option(spool::PrintJobRequest& request, const std::string& option)
{
    // The client adds "-t" and "-N" itself, in their right places, and the protocol has no compression.
    if (option == "-t")
        request.always_transfer = true;
    else if (option != "-N" && option != ":compress")
        request.options.push_back(option);
}

CommandLine scan(const Arguments& arguments)
{
    CommandLine line;
    OptionScanner scanner(arguments, "cDh:j:o:p:");
    while (const auto option = scanner.getopt()) {
        switch (option->letter) {
        case 'h':
            line.request.printer_host = option->argument;
            break;
        case 'p':
            line.request.printer = option->argument;
            break;
        case 'j':
            line.request.job_name = option->argument;
            break;
        case 'o':
            take_engine_option(line.request, option->argument);
            break;
        case 'D':
            line.delete_when_sent = true;
            [[fallthrough]];
        case 'c':
            line.request.always_transfer = true;
            break;
        default:
            throw ProgramError(ExitCode::Usage, kUsage);
        }
    }
    const std::span<const std::string> files = scanner.remaining();
    if (line.request.printer.empty() || files.empty())
        throw ProgramError(ExitCode::Usage, kUsage);
    line.description = files.front();
    line.side_files.assign(files.begin() + 1, files.end());
    return line;
}

Bytes read_whole(const fs::path& path)
{
    const std::string content = read_file(path);
    return {content.begin(), content.end()};
}

/// Offers the printer profile when this computer has it. Whether the job can do without is for the engine to say.
void attach_profile(spool::PrintJobRequest& request, const JobDescription& job)
{
    if (job.regions.empty())
        return;
    const fs::path profile = GetColorFolder() / job.regions.front().profiles.printer;
    if (!fs::is_regular_file(profile))
        return;
    request.profile_name = profile.filename();
    request.profile_data = read_whole(profile);
}

spool::PrintJobRequest gather(const CommandLine& line)
{
    spool::PrintJobRequest request = line.request;
    request.description = read_file(line.description);
    const JobDescription job = parse_job(JobText(request.description));
    if (request.job_name.empty())
        request.job_name = job.header.job_name.empty() ? line.description.filename().string() : job.header.job_name;

    const std::vector<std::string> images = image_files(job);
    request.images.assign(images.rbegin(), images.rend());
    if (line.side_files.size() != side_file_count(job))
        throw ProgramError(ExitCode::Usage, fmt::format("Error: the job needs {} side files, not {}.\n",
                                                        side_file_count(job), line.side_files.size()));
    for (const fs::path& side_file : line.side_files)
        request.texts.push_back(read_whole(side_file));
    attach_profile(request, job);
    return request;
}

/// Only images that lie beside the description, named after it as the relay names them, were made for this one job.
/// Any other is somebody's original.
void delete_sent_files(const fs::path& description, const std::vector<fs::path>& images)
{
    const std::string prefix = fs::absolute(description).lexically_normal().string() + "-img";
    std::error_code ignored;
    for (const fs::path& image : images)
        if (fs::absolute(image).lexically_normal().string().starts_with(prefix))
            fs::remove(image, ignored);
    fs::remove(description, ignored);
}

class ErrorPrinter : public spool::Reporter {
public:
    void ReportPrintingProgress(int) override {}
    void ReportPrintingMessage(const spool::Message&) override {}
    void ReportError(const spool::Message& message) override { fmt::print(stderr, "Error: {}\n", message.str()); }
};

} // namespace

int run(const Arguments& arguments)
{
    const CommandLine line = scan(arguments);
    const spool::PrintJobRequest request = gather(line);
    ErrorPrinter reporter;
    const spool::Submitted result = spool::submit_job(request, reporter);
    if (result.job)
        fmt::print("{}\n", request_file_name(*result.job));
    if (result.complete && line.delete_when_sent)
        delete_sent_files(line.description, request.images);
    return static_cast<int>(result.complete ? ExitCode::Success : ExitCode::Failure);
}

} // namespace ov::jobclient
