// The log that all printers share: adding a line, reading its end, and keeping it short.
//
// Failures throw std::system_error; std::errc::timed_out means that the log lock was not to be had.
#pragma once

#include <string>

namespace ov::spool {

/// Creates the spool folder and an empty log, where they are missing.
void ensure_log();
/// Adds " Jan 15 12:00: PRINTER: MESSAGE" and a line end, unless the message has one.
void append_to_log(std::string_view printer, std::string_view message);
/// The whole lines among the last 12 KiB.
std::string read_log_end();
/// Once the log has outgrown 96 KiB, keeps its last 12 KiB and moves the 84 KiB before them to "log.old".
void trunc_log();

} // namespace ov::spool
