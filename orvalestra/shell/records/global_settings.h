// The preferences store: everything the layout program keeps for its user between runs, in one INI file. The
// preferences are written when the store is destroyed, a printer's print setup and favourite profiles when another
// printer becomes current and when the store is destroyed. Other parts keep keys of their own in `settings()`.
#pragma once

#include "printing/records/print_setup.h"
#include "shell/records/app_preferences.h"

#include <QList>
#include <QMap>
#include <memory>

namespace ov::app {

struct SettingsSnapshot;

struct SCustomPageSize {
    QString name;
    float width = 8.5f;
    float height = 11.0f;

    bool operator==(const SCustomPageSize&) const = default;
};

/// How a printer driven through the system's driver handles colour.
struct SVokPrinterProfile {
    bool driver_does_colour_management = false;
    bool profile_is_automatic = true;
    QString profile_name;

    bool operator==(const SVokPrinterProfile&) const = default;
};

/// The files of the store.
struct SettingsFiles {
    QString current;
    /// The previous version's store, from which custom page sizes move on.
    QString previous;

    /// The user's, under the maker's name and "Orvalestra 12.0" and "Orvalestra 11.0".
    static SettingsFiles ForUser();
};

class CGlobalSettings {
public:
    /// Loads at once.
    explicit CGlobalSettings(const SettingsFiles& files = SettingsFiles::ForUser());
    /// Saves.
    ~CGlobalSettings();
    CGlobalSettings(const CGlobalSettings&) = delete;
    CGlobalSettings& operator=(const CGlobalSettings&) = delete;

    QSettings& settings() { return *settings_; }

    /// Writes what the destructor writes, and flushes the file.
    void Save();

    QString GetCurrentPrinter() const { return current_printer_; }
    /// Keeps the print setup and favourites of the printer left in its group, writes `CurrentPrinter` and takes the
    /// new printer's from its group. The same name again saves and reloads.
    void SetCurrentPrinter(const QString& printer);

    void LoadBrowserFavorites();
    /// Appends the stored sizes to those in the list.
    void LoadCustomPageSizes();
    void SaveCustomPageSizes();
    /// With the printer's group open. A favourite whose profile file is gone is dropped.
    void LoadFavoriteProfiles();
    void SaveFavoriteProfiles();
    void LoadChosenVokPrinters();

    QString GetVokCurrentPrinter();
    void SetVokCurrentPrinter(const QString& printer);
    /// The defaults for an empty name.
    SVokPrinterProfile GetVokPrinterProfile(const QString& printer);
    /// Does nothing for an empty name.
    void SetVokPrinterProfile(const QString& printer, const SVokPrinterProfile& profile);
    QString ChosenVokPrinter(const QString& printer) const { return chosen_vok_printers_.value(printer); }
    void SetChosenVokPrinter(const QString& printer, const QString& system_printer);

    /// Takes the snapshot's preferences and print setup, keeping the favourite folders and profiles, which a
    /// snapshot does not hold; then its system printer and driver context, which goes to `contexts_folder`.
    void ApplyPendingSnapshot(const SettingsSnapshot& snapshot, const QString& contexts_folder);

    CropMargins CropMarksMargins() const { return app::CropMarksMargins(Preferences); }
    float EffectivePagesOverlapX() const { return app::EffectivePagesOverlapX(Preferences); }
    float EffectivePagesOverlapY() const { return app::EffectivePagesOverlapY(Preferences); }
    bool IsTemplateMode() const { return Preferences.IsTemplateMode(); }

    SAppPreferences Preferences;
    /// The current printer's.
    CPrintSetup PrintSetup;
    QList<SCustomPageSize> CustomPageSizes;

private:
    void Load();
    void save_printer_group();

    std::unique_ptr<QSettings> settings_;
    QString previous_file_;
    QString current_printer_;
    QMap<QString, QString> chosen_vok_printers_;
};

} // namespace ov::app
