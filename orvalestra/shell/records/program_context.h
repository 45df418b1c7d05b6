// What the program's parts share, made once by the entry point and handed down: the preferences store, the screen
// information, the printer table, the current printer's state and the profile catalogue. Tests make their own.
#pragma once

#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"

namespace ov::app {

class CICCEntity;
class PrinterState;
class PrinterTable;

struct ProgramContext {
    CGlobalSettings& settings;
    const CScreenInfo& screens;
    /// Null where a part is tested without printers.
    const PrinterTable* printers = nullptr;
    PrinterState* printer_state = nullptr;
    /// The profile catalogue; null where a part is tested without one.
    CICCEntity* profiles = nullptr;
};

} // namespace ov::app
