#include "ovbatch/engine/job/job_origin.h"

#include "formats/option_file.h"
#include "ovbatch/engine/failure.h"
#include "platform/files.h"
#include "platform/path_checks.h"
#include "platform/settings.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace ov::engine {
namespace {

/// The option file "r-N" lies beside the description "d-N".
JobOrigin origin_of(const fs::path& request)
{
    const std::string name = request.filename();
    if (!name.starts_with("d-"))
        return {};
    const fs::path option_file = request.parent_path() / ("r" + name.substr(1));
    std::error_code ignored;
    if (!fs::is_regular_file(option_file, ignored))
        return {};
    try {
        return get_origin(read_file(option_file));
    } catch (const std::system_error& error) {
        fail("couldn't open {} ({}).", option_file.string(), error.code().message());
    }
}

} // namespace

void confine_to_origin(JobDescription& job, const CommandLine& command_line)
{
    const JobOrigin origin = origin_of(command_line.request);
    if (!origin.network)
        return;
    const auto allowed = [&](const std::string& file) {
        return std::find(origin.outside_files.begin(), origin.outside_files.end(), file) != origin.outside_files.end();
    };
    // Transferred pictures are found by their number, whatever the blocks call them.
    if (!command_line.transferred)
        for (const std::string& file : image_files(job))
            if (!allowed(file))
                fail("the job came over the network, so it may print only the pictures that it brought, not {}.", file);
    for (const std::string& profile : outside_profiles(job))
        if (!allowed(profile))
            fail("the job came over the network, so it may use only the profiles of the colour folder, not {}.",
                 profile);

    if (std::optional<std::string>& folder = job.header.print_to_file) {
        const fs::path prints = prints_folder();
        const fs::path wanted = prints / *folder; // an absolute folder stays as it is
        if (!lies_within(wanted, prints))
            fail("the job came over the network, so it may print to files only in the prints folder, not in {}.",
                 *folder);
        try {
            ensure_folder(wanted);
        } catch (const std::system_error& error) {
            fail("couldn't create {} ({}).", wanted.string(), error.code().message());
        }
        *folder = wanted;
    }
}

} // namespace ov::engine
