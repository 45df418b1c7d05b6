// Runs a program to its end and hands on what it prints, line by line.
#pragma once

#include "platform/program.h"

#include <filesystem>

namespace ov::sched {

/// Results beyond the range of exit codes.
inline constexpr int kChildIgnoredBreak = 256; ///< it closed an output stream, ran on, and had to be killed
inline constexpr int kWaitFailed = 258;
inline constexpr int kChildNotStarted = 259;

/// Gets a line with its LF. One longer than 2048 bytes comes in pieces.
using LineHandler = std::function<void(std::string_view)>;

/// The child's exit code, or one of the results above. Its standard error and the runner's own complaints go to `log`.
/// Nothing that the child started outlives its failure, or the death of this process.
int ForkChildProcess(const std::filesystem::path& program, const Arguments& arguments, const LineHandler& output,
                     const LineHandler& log);

} // namespace ov::sched
