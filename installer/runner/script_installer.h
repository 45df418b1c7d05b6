// The installer's services as scripts/install and scripts/uninstall provide them.
#pragma once

#include "installer/purgeaction/installer.h"
#include "platform/program.h"

#include <functional>

namespace ov::installer {

using MessageBox = std::function<bool(Installer::Box kind, const std::string& title, const std::string& text)>;

/// Where the data lies that a removal may delete, as a sentence.
std::string data_location_text();

/// Asks on the terminal; without one the answer is No. Nothing follows an information, since what it announces needs
/// a display.
bool terminal_message_box(Installer::Box kind, const std::string& title, const std::string& text);

/// Runs the action that the command line names, "installed" or "removing", for the product that this program is part
/// of. The log is standard error.
int run_action(const Arguments& arguments, const MessageBox& message_box);

} // namespace ov::installer
