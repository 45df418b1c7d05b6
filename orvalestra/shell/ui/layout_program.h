// The layout program from its application object on: the objects that every part shares, the main window, and the
// event loop. Without a printer, or when the current printer does not answer, it ends with 1 after its message.
#pragma once

#include <QStringList>

#include <functional>

namespace ov::app {

/// Lets the values that the opening thread hands to the window travel between threads.
void RegisterShellTypes();

/// Returns the event loop's code, or 1 when start-up failed.
int RunLayoutProgram(const QStringList& arguments);

/// Runs `body` under the layout program's own identity and application object, as the program's executable does, and
/// returns what it returns.
int RunLayoutApplication(int argc, char** argv, const std::function<int()>& body);

} // namespace ov::app
