// The user's desktop session: programs that start at log-on, and programs that are running.
#pragma once

#include "platform/process.h"

namespace ov {

/// Has `command`'s program started at each log-on of this user, with its arguments and environment, for as long as
/// the program's file exists. `id` names the XDG autostart entry, `title` is what the desktop shows for it.
void register_autostart(std::string_view id, std::string_view title, const Command& command);

/// Whether a program of this file name, in any letter case, runs on this data root, for any user. Another user's
/// program counts only where this is the system-wide data root, since its environment is out of reach.
bool is_program_running(std::string_view name);

} // namespace ov
