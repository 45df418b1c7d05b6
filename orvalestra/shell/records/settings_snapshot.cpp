/*
 * Moves a printer's working settings between memory and an INI file, and unpacks the stored driver
 * context into a file of its own. Load and Save go through matching keys and helpers, so a value
 * added to one must be added to the other. RestoreVokContext opens no settings file: it works from
 * the hexadecimal text that Load or SetVokContext put into driver_context.
 */
#include "shell/records/settings_snapshot.h"

#include "formats/printer_context.h"
#include "formats/text_codecs.h"

#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QtEndian>

namespace ov::app {

SettingsSnapshot SettingsSnapshot::Load(const QString& path)
{
    SettingsSnapshot snapshot;
    QSettings file(path, QSettings::IniFormat);
    snapshot.printer_name = file.value(kSnapshotPrinterKey).toString();
    snapshot.preferences.Load(file);
    LoadPrintSetup(snapshot.print_setup, file);
    snapshot.driver_context = file.value(kSnapshotDriverContextKey).toByteArray();
    snapshot.driver_printer_name = file.value(kSnapshotDriverNameKey).toString();
    ImageProperties properties;
    LoadImageProperties(properties, file);
    snapshot.image_properties = properties;
    return snapshot;
}

bool SettingsSnapshot::Save(const QString& path) const
{
    QSettings file(path, QSettings::IniFormat);
    // A file chosen again is a new snapshot, not a merge with the old one.
    file.clear();
    file.setValue(kSnapshotPrinterKey, printer_name);
    preferences.Save(file);
    SavePrintSetup(print_setup, file);
    // The name goes in with its context or not at all: a name without a context is dropped.
    if (!driver_context.isEmpty()) {
        file.setValue(kSnapshotDriverContextKey, driver_context);
        file.setValue(kSnapshotDriverNameKey, driver_printer_name);
    }
    if (image_properties)
        SaveImageProperties(*image_properties, file);
    // QSettings writes lazily, so the status can tell of a failed write only after the sync.
    file.sync();
    return file.status() == QSettings::NoError;
}

bool SettingsSnapshot::RestoreVokContext(const QString& contexts_folder) const
{
    // An odd last character carries no whole byte.
    const qsizetype even = driver_context.size() & ~qsizetype{1};
    // With 5 characters the mask gives 4, so two bytes are decoded.
    const std::optional<Bytes> block = decode_hex(std::string_view(driver_context.constData(), even));
    if (!block)
        return false;
    Bytes file;
    QString system_printer;
    try {
        const PrinterContextBlock context = decode_printer_context_block(*block);
        // The file is named after the printer in the decoded context, not after
        // driver_printer_name.
        system_printer = QString::fromStdU16String(context.printer_name);
        file = encode_context_file(CPrinterContext(context.printer_name, context.output_port, context.driver_settings));
    } catch (const std::exception&) {
        return false;
    }
    // The name comes from a file the user picked: it must not lead out of the folder.
    if (system_printer.isEmpty() || system_printer.contains('/') || system_printer.startsWith('.'))
        return false;
    QDir().mkpath(contexts_folder);
    QSaveFile out(QDir(contexts_folder).filePath(system_printer + ".context"));
    const auto size = static_cast<qint64>(file.size());
    // A failed open or a short write stops before the commit, so an existing context file stays as
    // it was.
    return out.open(QIODevice::WriteOnly) && out.write(reinterpret_cast<const char*>(file.data()), size) == size &&
           out.commit();
}

} // namespace ov::app
