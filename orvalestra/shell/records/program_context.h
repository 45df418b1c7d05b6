// What the program's parts share, made once by the entry point and handed down: the preferences store, the screen
// information, the printer table, the current printer's state, the profile catalogue, the layout's clipboard,
// templates and hot-folder thresholds, the corrections that new pictures start from and the pool that background work
// runs on. Tests make their own.
#pragma once

#include "shell/records/global_settings.h"
#include "shell/records/screen_info.h"

#include "imaging/correction_set.h"

#include <QThreadPool>

#include <cstdint>
#include <memory>
#include <optional>

namespace ov::app {

class CICCEntity;
class PrinterState;
class PrinterTable;
struct LayoutStores;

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
    LayoutStores* layout_stores = nullptr;
    /// What a new picture's corrections start from; "Load Color Correction Data" without a picture replaces them.
    imaging::CCorrectionParams default_corrections;
    /// The pool of the regions' tasks, the corrections window's pictures, the border pictures, the saved jobs' listing
    /// and rebuild and the content archives' unpacking. The program hands the application's own; a context made
    /// without one, as a test's, has a pool of its own, so that no work of another outlives it or waits for it.
    std::shared_ptr<QThreadPool> workers = std::make_shared<QThreadPool>();
    /// How many bytes of full-resolution pixels the corrections window keeps in memory; a larger picture goes to a
    /// work file. Allocation does not fail where memory is overcommitted, so the program sets half of what the system
    /// can give without swapping; without a limit every picture goes to a work file.
    std::optional<std::uint64_t> hires_memory_limit;
    /// The folder browsers' pictures, on threads that yield to the rest of the program and so share no other work.
    std::shared_ptr<QThreadPool> browser_pictures = std::make_shared<QThreadPool>();
};

} // namespace ov::app
