// A settings snapshot: a complete set of working settings for one printer, which the user keeps in a file and loads
// again later. Loading one makes its printer current and its settings the store's.
#pragma once

#include "canvas/records/image_properties.h"
#include "printing/records/print_setup.h"
#include "shell/records/app_preferences.h"

#include <QByteArray>
#include <optional>

namespace ov::app {

/// The keys of a snapshot file besides those of the preferences and the print setup.
inline constexpr const char* kSnapshotPrinterKey = "CurrenlySelectedPrinter";
inline constexpr const char* kSnapshotDriverContextKey = "V.O.K.Context";
inline constexpr const char* kSnapshotDriverNameKey = "V.O.K.Name";

struct SettingsSnapshot {
    QString printer_name;
    SAppPreferences preferences;
    CPrintSetup print_setup;
    /// For a printer driven through the system's driver: the context of the system printer chosen for it, as
    /// hexadecimal text, and that printer's name. Empty for other printers.
    QByteArray driver_context;
    QString driver_printer_name;
    std::optional<ImageProperties> image_properties;

    /// Reads a snapshot file. Missing keys give their defaults; a file that is missing or holds no printer gives a
    /// snapshot with an empty printer name, which applies to nothing.
    static SettingsSnapshot Load(const QString& path);
    /// Writes the file anew: the printer, the preferences, the print setup, the driver context and its printer when
    /// there is one, and the image properties when there are some. False when the file could not be written.
    bool Save(const QString& path) const;
    void SetVokContext(const QByteArray& hex_text) { driver_context = hex_text; }

    /// Writes the driver context as the context file of its system printer, "<system printer>.context", into
    /// `contexts_folder`, where the printing subsystem finds it. The file is replaced whole or not at all. False when
    /// the text is no context, its printer's name cannot name a file there, or the file cannot be written.
    bool RestoreVokContext(const QString& contexts_folder) const;
};

} // namespace ov::app
