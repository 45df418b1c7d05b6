// What the program's parts share, made once by the entry point and handed down: the preferences store, the screen
// information, the printer table, the current printer's state, the profile catalogue, and the layout's clipboard,
// templates and hot-folder thresholds. Tests make their own.
#pragma once

#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"

namespace ov::app {

class CICCEntity;
class HotFolderThresholds;
class LayoutClipboard;
class LayoutTemplates;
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
    /// What the layout keeps beside its pages: its clipboard, its templates and the hot folder's thresholds. A part
    /// that shows the layout needs them; tests of other parts leave them null.
    LayoutClipboard* clipboard = nullptr;
    LayoutTemplates* templates = nullptr;
    HotFolderThresholds* hot_folder = nullptr;
};

} // namespace ov::app
