// The File actions "Save Snapshot..." and "Load Snapshot...": a whole set of working settings for one printer kept in
// a file of the snapshots folder, and made current again later.
#pragma once

#include "canvas/records/image_properties.h"
#include "formats/printer_context.h"
#include "shell/records/settings_snapshot.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace ov::app {

class CGlobalSettings;
class Cv10Region;
class PrinterTable;

/// The data root's folder of snapshot files, created when missing.
QString GetSnapshotsFolder();

/// The image properties of a region: step and repeat unless it sits in a template frame, its opacity and shadow
/// point; the drop mode stays.
void ImagePropertiesFromRegion(ImageProperties& properties, const Cv10Region& region);

/// What a snapshot is made of besides the store.
struct SnapshotSources {
    /// The current printer prints through a system printer: its context goes along.
    bool os_driver_printer = false;
    /// The context of the system printer in use; the default is the store's (`GetPrinterContext`).
    std::function<std::unique_ptr<CPrinterContext>(CGlobalSettings&)> printer_context;
    /// The region the user works on; may be null.
    const Cv10Region* region = nullptr;
};

/// Writes a snapshot of the current printer, preferences and print setup to `path`. A system printer whose context
/// cannot be had is left out of the file; a file that cannot be written is reported in a warning box. False then.
bool SaveSnapshotTo(const QString& path, CGlobalSettings& store, const SnapshotSources& sources,
                    QWidget* message_parent);
/// Asks for the file, then `SaveSnapshotTo`.
void OnFileSaveSnapshot(QWidget* message_parent, CGlobalSettings& store, const SnapshotSources& sources);

/// Makes the snapshot's printer current with the snapshot pending: the settings panel selects that printer, runs its
/// printer change even when it was current already, and applies the snapshot there
/// (`CGlobalSettings::ApplyPendingSnapshot` after `SetCurrentPrinter`).
using SelectSnapshotPrinter = std::function<void(const SettingsSnapshot&)>;

/// Reads the snapshot file and hands it to `select`. A snapshot without a printer does nothing; one whose printer is
/// not installed gives the warning "Chosen settings do not belong to any of installed printers." and changes
/// nothing. True when the snapshot was handed on.
bool LoadSnapshotFrom(const QString& path, const PrinterTable& printers, const SelectSnapshotPrinter& select,
                      QWidget* message_parent);
/// Asks for the file, then `LoadSnapshotFrom`.
void OnFileLoadSnapshot(QWidget* message_parent, const PrinterTable& printers, const SelectSnapshotPrinter& select);

} // namespace ov::app
