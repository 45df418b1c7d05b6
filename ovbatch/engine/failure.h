// How a job fails: one line that begins with "Error: ", and an exit code that keeps the job in the queue.
#pragma once

#include "platform/program.h"

#include <fmt/core.h>

namespace ov::engine {

enum class ExitCode {
    Failure = 1,
    Usage = 2,
    /// The gateway could not be asked about the printer or started, or its file could not be made.
    OutputNotStarted = 129,
    /// The gateway stopped taking the page.
    OutputBroken = 130,
    /// The gateway took the page and then reported a failure.
    OutputFailed = 131,
};

template <class... Values>
[[noreturn]] void fail(ExitCode code, fmt::format_string<Values...> reason, Values&&... values)
{
    throw ProgramError(code, "Error: " + fmt::format(reason, std::forward<Values>(values)...) + "\n");
}

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> reason, Values&&... values)
{
    fail(ExitCode::Failure, reason, std::forward<Values>(values)...);
}

} // namespace ov::engine
