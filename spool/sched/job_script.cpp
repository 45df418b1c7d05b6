/*
 * Runs the printer's script for one job and turns the lines it prints into status changes, log
 * entries and a last error. Both print_job and cut_job go through run_script, which adds the job's
 * filtered options to the arguments and sorts the child's lines: progress marks from standard
 * output go to on_progress, the rest to the log. The callbacks run before run_script returns, so
 * they may refer to the caller's locals.
 */
#include "spool/sched/job_script.h"

#include "formats/option_file.h"
#include "formats/spool_names.h"
#include "formats/text.h"
#include "platform/files.h"
#include "spool/sched/child_runner.h"

#include <fmt/core.h>

namespace ov::sched {
namespace {

constexpr std::string_view kPrintingMark = "%PROG%";
constexpr std::string_view kProcessingMark = "%PROC%";

struct Progress {
    std::uint32_t state;
    int percent;
};

// "%PROG%42" gives the printing state at 42 percent; "%PROC%30:2" gives processing part 2 at 30
// percent. A missing number counts as 0, and a line with neither mark gives nothing.
std::optional<Progress> parse_progress(std::string_view line)
{
    if (line.starts_with(kPrintingMark))
        return Progress{PrinterStatusRecord::kPrinting,
                        leading_number<int>(line.substr(kPrintingMark.size())).value_or(0)};
    if (!line.starts_with(kProcessingMark))
        return std::nullopt;
    line.remove_prefix(kProcessingMark.size());
    const int percent = scan_number<int>(line).value_or(0);
    const unsigned part = line.starts_with(':') ? leading_number<unsigned>(line.substr(1)).value_or(0) : 0;
    return Progress{PrinterStatusRecord::processing(part), percent};
}

bool is_digits(std::string_view word)
{
    return !word.empty() && word.find_first_not_of("0123456789") == word.npos;
}

/// How many of the words at the front make an option that a job may carry. Any network client writes these, and other
/// options of the engine name files.
std::size_t permitted_words(std::span<const std::string> words)
{
    // The span must not be empty. "-n 3" takes two words and "-n3" one, while "-n x" gives 0.
    const std::string& word = words.front();
    if (word == "-n")
        return words.size() > 1 && is_digits(words[1]) ? 2 : 0;
    const bool copies = word.starts_with("-n") && is_digits(word.substr(2));
    const bool closing = word == "-N" && words.size() == 1; // the description's path is its argument
    return word == "-t" || copies || closing ? 1 : 0;
}

Arguments engine_options(const Printer& printer, JobPlace place, int job)
{
    const std::filesystem::path option_file = printer.queue().option_file(place, job);
    Arguments words;
    try {
        words = get_print_options(read_file(option_file));
    } catch (const std::system_error&) {
        // The job still runs, only without options of its own.
        printer.log(fmt::format("Sched: couldn't open {} in get_print_options.", option_file.string()));
    }

    Arguments options;
    std::string dropped;
    // A refused word is dropped alone and the next one is judged afresh, so the max with 1 keeps
    // the loop moving. From "-t -n x -N" this keeps "-t" and "-N" and drops "-n" and "x".
    for (std::span<const std::string> rest = words; !rest.empty();) {
        const std::size_t count = permitted_words(rest);
        options.insert(options.end(), rest.begin(), rest.begin() + count);
        if (count == 0)
            dropped += ' ' + rest.front();
        rest = rest.subspan(std::max<std::size_t>(count, 1));
    }
    if (!dropped.empty())
        printer.log(fmt::format("Sched: dropped options of job {}:{:.1000}", request_file_name(job), dropped));
    return options;
}

constexpr std::string_view kErrorMark = "Error:";

/// `on_error` sees each line that begins "Error:", before it is logged.
int run_script(const Printer& printer, Arguments arguments, JobPlace place, int job,
               const std::function<void(Progress)>& on_progress,
               const std::function<void(std::string_view)>& on_error = {})
{
    for (std::string& option : engine_options(printer, place, job))
        arguments.push_back(std::move(option));
    // Must stay the last argument, since a closing "-N" takes it as its value.
    arguments.push_back(printer.queue().description(place, job));

    const LineHandler log = [&](std::string_view line) {
        // Lines from both streams and the runner's own complaints pass here; cut_job gives no
        // on_error, which leaves the function empty.
        if (on_error && line.starts_with(kErrorMark))
            on_error(trim(line));
        printer.log(line);
    };
    const LineHandler handle_child_line = [&](std::string_view line) {
        if (const std::optional<Progress> progress = parse_progress(line))
            on_progress(*progress);
        else
            log(line);
    };
    return ForkChildProcess(printer.queue().interface_script(), arguments, handle_child_line, log);
}

} // namespace

JobOutcome print_job(const Printer& printer, int job)
{
    JobOutcome outcome;
    // A repeated percentage costs no write, because update_status compares the record first.
    const auto on_progress = [&](Progress progress) {
        printer.update_status([&](PrinterStatusRecord& status) {
            status.state = progress.state;
            status.percent = progress.percent;
        });
    };
    // The status is written before the log: on a full disk only the status may find room.
    const auto on_error = [&](std::string_view line) {
        // Copied, since the view is good only during the call; a later error line replaces it.
        outcome.last_error = line;
        // A disabled queue keeps the reason it already has.
        printer.update_status([&](PrinterStatusRecord& status) {
            if (status.enabled)
                status.reason = std::string(line);
        });
    };
    outcome.result = run_script(printer, {}, JobPlace::Queued, job, on_progress, on_error);
    return outcome;
}

void cut_job(const Printer& printer, int job, const std::optional<std::string>& target)
{
    // Held until the script has ended, so cuts for one printer that take this lock run one after
    // another.
    const auto cutter = NamedLock::acquire(cut_lock_name(printer.name()), kForever);
    run_script(printer, target ? Arguments{"-U", "-u", *target} : Arguments{"-U"}, JobPlace::Saved, job,
               [](Progress) {});
}

} // namespace ov::sched
