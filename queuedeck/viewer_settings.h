// What the queue viewer remembers between runs, besides the window's geometry: the chosen host and printer, the
// archive options and the cutter's connection.
#pragma once

#include <QSettings>
#include <QString>

namespace ov::queuedeck {

/// The host and printer are stored as soon as they change; the rest when the record is destroyed, so that a killed
/// program keeps the options of its last normal end.
class CViewerSettings {
public:
    CViewerSettings();
    ~CViewerSettings();
    CViewerSettings(const CViewerSettings&) = delete;

    QSettings& store() { return store_; }

    QString CurrentHost() const { return current_host_; }
    QString CurrentPrinter() const { return current_printer_; }
    void SetCurrentHost(const QString& host);
    /// Written also when unchanged.
    void SetCurrentPrinter(const QString& printer);

    QString archive_folder;
    bool include_images = true;
    bool include_profiles = false;
    bool cutter_on_usb = true;
    QString cutter_address;

private:
    QSettings store_;
    QString current_host_;
    QString current_printer_;
};

} // namespace ov::queuedeck
