/*
 * Reads the user's INI store into records in memory when the object is built and writes them back
 * when it is destroyed. Keys are resolved against the open QSettings group, so a method must close
 * what it opens, and the methods for favourites rely on their caller having opened the right
 * group. One print setup is held at a time: a change of printer writes the old printer's group,
 * then reads the new one's. Chosen printers wait in a map for the next save, while the current
 * driver printer and the printer profiles go to QSettings at once.
 */
#include "shell/records/global_settings.h"

#include "platform/paths.h"
#include "shell/records/settings_snapshot.h"

#include <QFileInfo>

namespace ov::app {
namespace {

// This and the application name form the INI file's path, so changing either leaves the stored
// preferences behind in the old file.
constexpr const char* kOrganisation = "Quillmere Software";
constexpr const char* kApplication = "Orvalestra 12.0";
constexpr const char* kPreviousApplication = "Orvalestra 11.0";

constexpr const char* kCurrentPrinterKey = "CurrentPrinter";
constexpr const char* kVokCurrentPrinterKey = "VokCurrentPrinter";
constexpr const char* kGlobalSettingsGroup = "GlobalSettings";
constexpr const char* kChosenVokPrintersGroup = "ChosenVOKPrinters";
constexpr const char* kVokProfilesGroup = "VOKProfiles";

constexpr const char* kFavoritesArray = "BrowserFavoritesArray";
constexpr const char* kFavoritesFolderKey = "BrowserFavoritesFolder";

constexpr const char* kPageSizesArray = "CustomPageSizesArray";
constexpr const char* kPageSizeNameKey = "CustomSizeName";
constexpr const char* kPageSizeWidthKey = "CustomSizeWidth";
constexpr const char* kPageSizeHeightKey = "CustomSizeHeight";

constexpr const char* kFavProfilesArray = "PrintersFavProfilesArray";
constexpr const char* kFavNickNameKey = "FavProfileNickName";
constexpr const char* kFavFileNameKey = "FavProfileFileName";
constexpr const char* kFavMediaNameKey = "FavProfileMediaName";
constexpr const char* kFavQualityKey = "FavProfileQuality";
constexpr const char* kFavFeedAdjKey = "FavProfileFeedAdj";

constexpr const char* kVokIsDriverCmKey = "VOKIsDriverCM";
// The key's spelling must stay as it is: under another one, profiles already stored would read as
// the default, automatic.
constexpr const char* kVokProfileIsAutomaticKey = "VOKPRofileIsAutomatic";
constexpr const char* kVokProfileNameKey = "VOKProfileName";

QString user_settings_file(const char* application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, application).fileName();
}

// Works on whichever store it is given, so the current and the previous file share one reader. No
// group may be open, as the array lies at the root. A missing width or height gives 8.5 or 11.
QList<SCustomPageSize> read_page_sizes(QSettings& settings)
{
    QList<SCustomPageSize> sizes;
    const int count = settings.beginReadArray(kPageSizesArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        sizes.append({.name = settings.value(kPageSizeNameKey, "Default").toString(),
                      .width = settings.value(kPageSizeWidthKey, 8.5).toFloat(),
                      .height = settings.value(kPageSizeHeightKey, 11.0).toFloat()});
    }
    settings.endArray();
    return sizes;
}

} // namespace

SettingsFiles SettingsFiles::ForUser()
{
    return {.current = user_settings_file(kApplication), .previous = user_settings_file(kPreviousApplication)};
}

CGlobalSettings::CGlobalSettings(const SettingsFiles& files)
    : settings_(std::make_unique<QSettings>(files.current, QSettings::IniFormat)), previous_file_(files.previous)
{
    // Texts stay readable in the file, as every other text file of the product.
    settings_->setIniCodec("UTF-8");
    // Comes after the codec is set, since the codec decides how the file's texts are decoded.
    Load();
}

CGlobalSettings::~CGlobalSettings()
{
    Save();
}

void CGlobalSettings::Load()
{
    // The favourites array lies inside this group, the page sizes and chosen printers outside it,
    // hence the endGroup before those are read. No printer's group is read here: current_printer_
    // stays empty until SetCurrentPrinter.
    settings_->beginGroup(kGlobalSettingsGroup);
    Preferences.Load(*settings_);
    LoadBrowserFavorites();
    settings_->endGroup();
    LoadCustomPageSizes();
    LoadChosenVokPrinters();

    // Sizes move on only while the current store yields none: with two sizes in the previous file
    // and none here, both are taken, and the next Save writes them to the current file. The
    // previous file is only read.
    if (CustomPageSizes.isEmpty() && !previous_file_.isEmpty() && QFileInfo::exists(previous_file_)) {
        QSettings previous(previous_file_, QSettings::IniFormat);
        previous.setIniCodec("UTF-8");
        CustomPageSizes = read_page_sizes(previous);
    }
}

void CGlobalSettings::Save()
{
    save_printer_group();

    settings_->beginGroup(kGlobalSettingsGroup);
    Preferences.Save(*settings_);
    // Given no size, QSettings derives it from the highest index written. A list cut from five
    // folders to three is stored with size 3, so a later load does not read the two leftover
    // entries.
    settings_->beginWriteArray(kFavoritesArray);
    for (int i = 0; i < Preferences.BrowserFavorites.size(); ++i) {
        settings_->setArrayIndex(i);
        settings_->setValue(kFavoritesFolderKey, Preferences.BrowserFavorites[i]);
    }
    settings_->endArray();
    settings_->endGroup();

    SaveCustomPageSizes();

    // Printers no longer in the map keep their entries.
    settings_->beginGroup(kChosenVokPrintersGroup);
    for (auto entry = chosen_vok_printers_.cbegin(); entry != chosen_vok_printers_.cend(); ++entry)
        settings_->setValue(entry.key(), entry.value());
    settings_->endGroup();

    settings_->sync();
}

void CGlobalSettings::save_printer_group()
{
    // Before the first SetCurrentPrinter there is no printer to file the setup under, and an empty
    // group name would put its keys at the root.
    if (current_printer_.isEmpty())
        return;
    settings_->beginGroup(current_printer_);
    SavePrintSetup(PrintSetup, *settings_);
    SaveFavoriteProfiles();
    settings_->endGroup();
}

void CGlobalSettings::SetCurrentPrinter(const QString& printer)
{
    // The old printer's setup must be written before the name and PrintSetup change; otherwise it
    // would be lost or filed under the new printer.
    save_printer_group();
    current_printer_ = printer;
    settings_->setValue(kCurrentPrinterKey, printer);
    settings_->beginGroup(printer);
    LoadPrintSetup(PrintSetup, *settings_);
    LoadFavoriteProfiles();
    settings_->endGroup();
}

void CGlobalSettings::LoadBrowserFavorites()
{
    // Clearing first makes a repeated call replace the list. The caller must have the
    // GlobalSettings group open, as Load does.
    Preferences.BrowserFavorites.clear();
    const int count = settings_->beginReadArray(kFavoritesArray);
    for (int i = 0; i < count; ++i) {
        settings_->setArrayIndex(i);
        Preferences.BrowserFavorites.append(settings_->value(kFavoritesFolderKey).toString());
    }
    settings_->endArray();
}

void CGlobalSettings::LoadCustomPageSizes()
{
    CustomPageSizes.append(read_page_sizes(*settings_));
}

void CGlobalSettings::SaveCustomPageSizes()
{
    settings_->beginWriteArray(kPageSizesArray);
    for (int i = 0; i < CustomPageSizes.size(); ++i) {
        settings_->setArrayIndex(i);
        settings_->setValue(kPageSizeNameKey, CustomPageSizes[i].name);
        // As a double the width is stored as a readable number; QSettings would write a float as
        // an encoded variant.
        settings_->setValue(kPageSizeWidthKey, static_cast<double>(CustomPageSizes[i].width));
        settings_->setValue(kPageSizeHeightKey, static_cast<double>(CustomPageSizes[i].height));
    }
    settings_->endArray();
}

void CGlobalSettings::LoadFavoriteProfiles()
{
    PrintSetup.FavoriteProfiles.clear();
    const QString folder = QString::fromStdString(GetColorFolder().string());
    const int count = settings_->beginReadArray(kFavProfilesArray);
    for (int i = 0; i < count; ++i) {
        settings_->setArrayIndex(i);
        SFavoriteProfile favorite{.nickname = settings_->value(kFavNickNameKey, "Default").toString(),
                                  .file_name = settings_->value(kFavFileNameKey).toString(),
                                  .media_name = settings_->value(kFavMediaNameKey).toString(),
                                  .quality = settings_->value(kFavQualityKey).toString(),
                                  .feed_adjustment = settings_->value(kFavFeedAdjKey, 0).toInt()};
        // Stored file names are relative to the colour folder. A favourite dropped here is missing
        // from PrintSetup, so the next save of this printer's group leaves it out of the stored
        // list too.
        const QFileInfo file(folder + '/' + favorite.file_name);
        if (!favorite.file_name.isEmpty() && file.isFile())
            PrintSetup.FavoriteProfiles.append(std::move(favorite));
    }
    settings_->endArray();
}

void CGlobalSettings::SaveFavoriteProfiles()
{
    const QList<SFavoriteProfile>& favorites = PrintSetup.FavoriteProfiles;
    settings_->beginWriteArray(kFavProfilesArray);
    for (int i = 0; i < favorites.size(); ++i) {
        settings_->setArrayIndex(i);
        settings_->setValue(kFavNickNameKey, favorites[i].nickname);
        settings_->setValue(kFavFileNameKey, favorites[i].file_name);
        settings_->setValue(kFavMediaNameKey, favorites[i].media_name);
        settings_->setValue(kFavQualityKey, favorites[i].quality);
        settings_->setValue(kFavFeedAdjKey, favorites[i].feed_adjustment);
    }
    settings_->endArray();
}

void CGlobalSettings::LoadChosenVokPrinters()
{
    chosen_vok_printers_.clear();
    settings_->beginGroup(kChosenVokPrintersGroup);
    for (const QString& printer : settings_->childKeys())
        chosen_vok_printers_.insert(printer, settings_->value(printer).toString());
    settings_->endGroup();
}

QString CGlobalSettings::GetVokCurrentPrinter()
{
    return settings_->value(kVokCurrentPrinterKey).toString();
}

void CGlobalSettings::SetVokCurrentPrinter(const QString& printer)
{
    settings_->setValue(kVokCurrentPrinterKey, printer);
}

SVokPrinterProfile CGlobalSettings::GetVokPrinterProfile(const QString& printer)
{
    SVokPrinterProfile profile;
    // An empty name would open no subgroup, and the keys would be sought in the shared group
    // itself.
    if (printer.isEmpty())
        return profile;
    settings_->beginGroup(kVokProfilesGroup);
    settings_->beginGroup(printer);
    profile.driver_does_colour_management =
        settings_->value(kVokIsDriverCmKey, profile.driver_does_colour_management).toBool();
    profile.profile_is_automatic = settings_->value(kVokProfileIsAutomaticKey, profile.profile_is_automatic).toBool();
    profile.profile_name = settings_->value(kVokProfileNameKey).toString();
    settings_->endGroup();
    settings_->endGroup();
    return profile;
}

void CGlobalSettings::SetVokPrinterProfile(const QString& printer, const SVokPrinterProfile& profile)
{
    if (printer.isEmpty())
        return;
    settings_->beginGroup(kVokProfilesGroup);
    settings_->beginGroup(printer);
    settings_->setValue(kVokIsDriverCmKey, profile.driver_does_colour_management);
    settings_->setValue(kVokProfileIsAutomaticKey, profile.profile_is_automatic);
    settings_->setValue(kVokProfileNameKey, profile.profile_name);
    settings_->endGroup();
    settings_->endGroup();
}

void CGlobalSettings::SetChosenVokPrinter(const QString& printer, const QString& system_printer)
{
    // Held only in memory until the next Save.
    chosen_vok_printers_.insert(printer, system_printer);
}

void CGlobalSettings::ApplyPendingSnapshot(const SettingsSnapshot& snapshot, const QString& contexts_folder)
{
    // Assigning the snapshot replaces both records whole, so the user's lists are moved out first
    // and put back afterwards.
    QStringList favorite_folders = std::move(Preferences.BrowserFavorites);
    QList<SFavoriteProfile> favorite_profiles = std::move(PrintSetup.FavoriteProfiles);
    Preferences = snapshot.preferences;
    // current_printer_ does not change, so this setup is later saved under the printer that is
    // current now, if one is set.
    PrintSetup = snapshot.print_setup;
    Preferences.BrowserFavorites = std::move(favorite_folders);
    PrintSetup.FavoriteProfiles = std::move(favorite_profiles);

    if (snapshot.driver_printer_name.isEmpty())
        return;
    SetChosenVokPrinter(snapshot.printer_name, snapshot.driver_printer_name);
    // Without a driver context the choice of system printer stands, but VokCurrentPrinter keeps
    // its value.
    if (snapshot.driver_context.isEmpty())
        return;
    snapshot.RestoreVokContext(contexts_folder);
    SetVokCurrentPrinter(snapshot.driver_printer_name);
}

} // namespace ov::app
