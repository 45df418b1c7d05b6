/*
 * Runs one command line, either as a cut job or as a print job. A cut returns early, before the
 * configuration is read or a JobControl exists. A print that was stopped counts as a success,
 * while other failures go up to the caller as exceptions.
 */
#include "ovbatch/engine/ovbatch.h"

#include "ovbatch/cutter/cut_job.h"
#include "ovbatch/engine/failure.h"
#include "ovbatch/engine/job/job_origin.h"
#include "ovbatch/engine/print_job.h"
#include "platform/memory.h"
#include "platform/paths.h"

namespace ov::engine {
namespace {

Config load_config()
{
    const std::optional<Config> config = read_config();
    if (!config)
        fail("couldn't read {}.", config_path().string());
    return *config;
}

} // namespace

int run(const Arguments& arguments)
{
    const CommandLine command_line = parse_command_line(arguments);
    InitDataRoot();
    if (command_line.cut) {
        std::fputs("Starting cut job..\n", stdout);
        // Output to a pipe is buffered, so without the flush the line would reach its reader late.
        std::fflush(stdout);
        const auto finished = [] {
            std::fputs("Finished cut job.\n", stdout);
            std::fflush(stdout);
        };
        try {
            const int result = cutter::run_cut_job({.request_path = command_line.request,
                                                    .save_folder = command_line.save_cut_to.value_or(""),
                                                    .save = command_line.save_cut_to.has_value(),
                                                    .confine = [&](const cutter::CutJobRecord& record) {
                                                        confine_cut(cutter::contour_files(record), command_line);
                                                    }});
            finished();
            return result;
        } catch (...) {
            // The log shows the job's end after its error as after a cut.
            finished();
            throw;
        }
    }
    keep_freed_memory();
    const Config config = load_config();
    const JobControl control(command_line.printer);
    // `control` is made outside the try block because the handler asks it whether a stop was
    // requested.
    try {
        print_job(command_line, config, control);
    } catch (const std::exception&) {
        // A stop breaks pipes and ends children. Reported as a failure, it would disable the queue.
        if (!control.stop_requested())
            throw;
    }
    // Reached after a finished print and after a stop. A failure is thrown past this point, so its
    // request file stays.
    if (command_line.remove_request)
        std::filesystem::remove(command_line.request);
    return 0;
}

} // namespace ov::engine
