/*
 * Turns the command line into one action on one printer. scan() fills a Settings, run() checks
 * that it names a printer, and act() hands it on to the queue runner, a status change, a status
 * report or a cut. A system error during the action goes to the spool log and gives exit code 1,
 * and so does a missing printer name.
 */
#include "spool/sched/sched.h"

#include "platform/options.h"
#include "platform/paths.h"
#include "spool/queue/spool_log.h"
#include "spool/sched/job_script.h"
#include "spool/sched/queue_runner.h"

#include <fmt/core.h>

namespace ov::sched {
namespace {

// Stands for a missing -p, so a printer given by this very name counts as missing too.
constexpr std::string_view kNoPrinter = "NoName";

/// Each but the first is the letter of its option.
enum class Mode : char { RunQueue, Enable = 'e', Disable = 'd', Status = 's', Cut = 'U', SaveCut = 'u' };

struct Settings {
    Mode mode = Mode::RunQueue;
    std::string printer{kNoPrinter};
    std::string reason{kUnknownReason};
    std::string job;
    std::string target;
};

// When several mode options are given, the last one decides, while values set by the others stay.
// -b is accepted and changes nothing.
Settings scan(const Arguments& arguments)
{
    Settings settings;
    OptionScanner scanner(arguments, "bedo:p:r:su:U:");
    while (const auto option = scanner.getopt()) {
        switch (option->letter) {
        case 'p':
            settings.printer = option->argument;
            break;
        case 'r':
            settings.reason = option->argument;
            break;
        case 'o':
            settings.target = option->argument;
            break;
        case 'U':
        case 'u':
            settings.job = option->argument;
            [[fallthrough]];
        case 'e':
        case 'd':
        case 's':
            // The letters are the values of Mode: -U r-12 stores "r-12" as the job, falls through
            // to here, and yields Mode::Cut.
            settings.mode = static_cast<Mode>(option->letter);
            break;
        }
    }
    return settings;
}

// A printer that is already enabled keeps its time, so enabling it twice does not move the start.
void enable(PrinterStatusRecord& status)
{
    if (status.enabled)
        return;
    status.enabled = true;
    status.enabled_since = status_time();
    status.reason.reset();
}

// Logs nothing when the lock or the status cannot be had. The lock is held until the lines are
// written.
void log_status(const Printer& printer)
{
    const auto lock = printer.lock_queue();
    const auto status = lock ? printer.read_status() : std::nullopt;
    if (!status)
        return;
    if (status->enabled)
        printer.log(fmt::format("Printer {} enabled since {}.", printer.name(), status->enabled_since));
    else
        printer.log(fmt::format("Printer {} disabled since {}: {}", printer.name(), status->enabled_since,
                                status->reason.value_or("")));
    // An idle printer whose state_since is 0 gets no line about a job.
    if (status->state != PrinterStatusRecord::kIdle)
        printer.log(fmt::format("Printing job r-{} since {}", status->job_number, status->state_since));
    else if (status->state_since != 0)
        printer.log(fmt::format("Printer {} idle. Finished job r-{} at {}.", printer.name(), status->job_number,
                                status->state_since));
}

void cut(const Printer& printer, const std::string& request_file, const std::optional<std::string>& target)
{
    if (const std::optional<int> job = job_number_of(request_file))
        cut_job(printer, *job, target);
    else
        printer.log(fmt::format("Sched: {} is not the name of a job.", request_file));
}

void act(const Printer& printer, const Settings& settings)
{
    switch (settings.mode) {
    case Mode::RunQueue:
        return run_queue(printer);
    case Mode::Enable:
        return printer.update_status(enable);
    case Mode::Disable:
        return printer.update_status([&](auto& status) { disable(status, settings.reason); });
    case Mode::Status:
        return log_status(printer);
    case Mode::Cut:
        return cut(printer, settings.job, std::nullopt);
    case Mode::SaveCut:
        // Only this mode passes on the value of -o; a plain cut ignores it.
        return cut(printer, settings.job, settings.target);
    }
}

} // namespace

int run(const Arguments& arguments)
{
    const std::string program_name = std::filesystem::path(arguments.at(0)).filename();
    const Settings settings = scan(arguments);
    InitDataRoot();
    try {
        // A log that cannot be set up is reported on stderr and does not stop the action.
        spool::ensure_log();
    } catch (const std::system_error& error) {
        std::fputs(fmt::format("{}: {}\n", program_name, error.what()).c_str(), stderr);
    }
    if (settings.printer == kNoPrinter) {
        sp_log(settings.printer, program_name + ": printer name not specified.");
        return 1;
    }
    try {
        act(Printer(program_name, settings.printer), settings);
    } catch (const std::system_error& error) {
        sp_log(settings.printer, fmt::format("{}: {}", program_name, error.code().message()));
        return 1;
    }
    return 0;
}

} // namespace ov::sched
