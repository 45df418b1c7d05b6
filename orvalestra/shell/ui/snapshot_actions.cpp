/*
 * Saves the working settings to a snapshot file and reads them back. The two menu functions only
 * ask for a file and stop when the dialog is cancelled; the functions that take a path do the
 * work. Saving gathers everything in one SettingsSnapshot before writing it. Loading changes no
 * settings here: it checks the snapshot's printer and leaves the change to the caller's select
 * function.
 */
#include "shell/ui/snapshot_actions.h"

#include "layout/model/region/cv10_region.h"
#include "platform/paths.h"
#include "printing/model/printer_contexts.h"
#include "printing/records/printer_table.h"
#include "qt/messages.h"
#include "shell/records/global_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace ov::app {

namespace {

// Gives the free functions here a tr(), with QObject as the translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

} // namespace

QString GetSnapshotsFolder()
{
    const QString folder = QString::fromStdString((data_root() / "snapshots").string());
    QDir().mkpath(folder);
    return folder + "/";
}

// For a region in a template frame the four step-and-repeat fields keep what the caller had in
// them. A text region takes its opacity from the alpha of its text colour, other regions from
// their source.
void ImagePropertiesFromRegion(ImageProperties& properties, const Cv10Region& region)
{
    const RegionState& state = region.State();
    if (!state.flags.has(RegionFlag::InTemplateFrame)) {
        CStepAndRepeatState tiling;
        region.GetStepAndRepeat(tiling);
        properties.Step = tiling.steps;
        properties.Repeat = tiling.repeats;
        properties.StepSpace = tiling.spacing_x;
        properties.RepeatSpace = tiling.spacing_y;
    }
    properties.Opacity =
        state.flags.has(RegionFlag::Text) ? state.source.textSettings.textColour.alpha() : state.source.opacity;
    properties.ShadowPoint = state.colour.monitorBlkPt;
}

bool SaveSnapshotTo(const QString& path, CGlobalSettings& store, const SnapshotSources& sources,
                    QWidget* message_parent)
{
    SettingsSnapshot snapshot{
        .printer_name = store.GetCurrentPrinter(), .preferences = store.Preferences, .print_setup = store.PrintSetup};
    if (sources.os_driver_printer) {
        // The caller's own way of getting the context goes first; the store's is used when none
        // was given.
        std::unique_ptr<CPrinterContext> context =
            sources.printer_context ? sources.printer_context(store) : GetPrinterContext(store);
        // Without a system printer in use the snapshot holds the rest.
        if (context) {
            snapshot.driver_printer_name = QString::fromStdU16String(context->printer_name());
            snapshot.SetVokContext(QByteArray::fromStdString(context->ToHexText()));
        }
    }
    if (sources.region) {
        ImageProperties properties;
        ImagePropertiesFromRegion(properties, *sources.region);
        snapshot.image_properties = properties;
    }
    if (snapshot.Save(path))
        return true;
    qt::show_warning(message_parent, Texts::tr("Warning"),
                     Texts::tr("The snapshot could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void OnFileSaveSnapshot(QWidget* message_parent, CGlobalSettings& store, const SnapshotSources& sources)
{
    const QString path = QFileDialog::getSaveFileName(nullptr, Texts::tr("Save Snapshot"), GetSnapshotsFolder());
    if (!path.isEmpty())
        SaveSnapshotTo(path, store, sources, message_parent);
}

bool LoadSnapshotFrom(const QString& path, const PrinterTable& printers, const SelectSnapshotPrinter& select,
                      QWidget* message_parent)
{
    const SettingsSnapshot snapshot = SettingsSnapshot::Load(path);
    if (snapshot.printer_name.isEmpty())
        return false;
    // A negative index means that the table has no such printer. The test stands before select, so
    // a refused snapshot leaves the current printer alone.
    if (printers.FindPrinterIndex(snapshot.printer_name) < 0) {
        qt::show_warning(message_parent, Texts::tr("Error"),
                         Texts::tr("Chosen settings do not belong to any of installed printers."));
        return false;
    }
    select(snapshot);
    return true;
}

void OnFileLoadSnapshot(QWidget* message_parent, const PrinterTable& printers, const SelectSnapshotPrinter& select)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, Texts::tr("Load Snapshot"), GetSnapshotsFolder());
    if (!path.isEmpty())
        LoadSnapshotFrom(path, printers, select, message_parent);
}

} // namespace ov::app
