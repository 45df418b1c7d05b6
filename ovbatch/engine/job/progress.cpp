/*
 * Writes progress to standard output in whole percentages and skips a line that repeats the last
 * one.
 */
#include "ovbatch/engine/job/progress.h"

#include "platform/fd.h"

#include <fmt/core.h>

namespace ov::engine {
namespace {

int percent(double fraction)
{
    // The fraction is cut off, not rounded: 0.999 gives 99.
    return static_cast<int>(fraction * 100);
}

} // namespace

void Progress::processing(double fraction, int part)
{
    // Half of part 2 reads %PROC%50:2; part 0 leaves out the number.
    report(part == 0 ? fmt::format("%PROC%{}\n", percent(fraction))
                     : fmt::format("%PROC%{}:{}\n", percent(fraction), part));
}

void Progress::printing(double fraction)
{
    report(fmt::format("%PROG%{}\n", percent(fraction)));
}

void Progress::report(std::string line)
{
    if (line == last_line_)
        return;
    last_line_ = std::move(line);
    try {
        write_all(kStandardOutput, last_line_);
    } catch (const std::system_error&) {
        // That nobody listens is no reason to spoil a page.
    }
}

} // namespace ov::engine
