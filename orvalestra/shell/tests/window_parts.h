// What a test of the layout program's main window makes it from: a data root and a settings document of its own,
// the program's context over them, and the printers' table.
#pragma once

#include "printing/records/printer_table.h"
#include "shell/model/layout_stores.h"
#include "shell/records/global_settings.h"
#include "shell/records/program_context.h"
#include "shell/records/screen_info.h"
#include "tests/support/support.h"

namespace ov::app {

/// A fixture's first base, so that all of it lives longer than the window that the fixture makes.
struct WindowParts {
    test::TempDataRoot root_;
    test::TempDir dir_;
    SettingsFiles files_{.current = QString::fromStdString((dir_ / "store.ini").string())};
    CGlobalSettings store_{files_};
    CScreenInfo screens_;
    LayoutStores stores_;
    ProgramContext context_{.settings = store_, .screens = screens_, .layout_stores = &stores_};
    PrinterTable printers_;
};

} // namespace ov::app
