// Windows and dialogs open where the user left them, each under its own settings group.
#pragma once

#include "shell/records/program_context.h"

class QWidget;

namespace ov::app {

/// Size, place, visibility and maximised state from the group, or the group's defaults. A stored place on no
/// screen gives the default place.
void RestoreWindowState(const ProgramContext& context, const QString& group, QWidget& window);
void SaveWindowState(const ProgramContext& context, const QString& group, const QWidget& window);

} // namespace ov::app
