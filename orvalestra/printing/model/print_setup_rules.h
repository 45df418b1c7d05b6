// The rules behind the print setup item of the settings panel: the pages a range text names, the one-line summary of
// the setup, the quality lists that a printer's catalogues give, and where a printer's plug-in module lies.
#pragma once

#include "printing/model/media_choice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace ov::app {

class PrinterState;

/// Page numbers are 16-bit: a range running past the last one ends there.
inline constexpr int kLastPageNumber = 65535;

/// "1,3,5-8,3" gives 1, 3, 5, 6, 7, 8: items split at ",", each a number or a range a-b (a greater than b adds
/// nothing), every number once, in the order it first appears.
QList<std::uint16_t> ParsePageRanges(const QString& text);

/// What the setup summary reads.
struct PrintSetupFacts {
    int copies = 1;
    /// The translated "Quality" or "Speed".
    QString word;
    /// The quality list's current text.
    QString quality;
    QString media_name;
    bool os_driver = false;
    bool print_to_file = false;
    int ink_limit = 100;
};

/// "Quality - 1440, Media - Glossy Photo, 2 copies, Ink limit 90". `set_in_driver` is the translated "Set in Driver"
/// that an OS-driver printer shows for quality and medium.
QString PrintSetupSummary(const PrintSetupFacts& facts, const QString& set_in_driver);

/// The qualities of the current printer's medium, when its catalogue lists them by medium; see
/// `MediaCatalogue::MediumQualities`.
std::optional<QualityList> QualitiesFromCatalogue(const PrinterState& state);

/// The qualities that a printer profile with the maker's printer data allows: those of the profile's quality number
/// or family, every one when the profile matches the model set. `profile_quality` outside the list counts as 0.
QualityList QualitiesForProfile(const QStringList& names, int profile_quality, int prefix_length,
                                bool matches_model_set);

/// The leading decimal digits of a quality name as a number, 0 when there are none.
int QualityNumber(const QString& name);

/// The option entries of the printer options dialog, from the current printer's media catalogue.
QVariantList ExtendedOptionEntries(const PrinterState& state);

/// The per-printer plug-in module of the gateway `driver` in the product folder.
std::filesystem::path SpecificsPluginPath(const std::filesystem::path& product_folder, const QString& driver);

} // namespace ov::app

namespace ov::app {

struct TrayEntry {
    QString name;
    bool enabled = true;

    bool operator==(const TrayEntry&) const = default;
};

struct TrayPlan {
    QList<TrayEntry> entries;
    int choice = 0;
};

/// The trays of a Canon medium: unless the printer takes sheets only, sheet mode greys the roll trays and roll mode
/// the manual ones, and the last tray left is chosen. An unchanged list keeps the previous choice.
TrayPlan PlanCanonTrays(const QStringList& trays, bool sheets_only, bool sheet_mode, const QList<TrayEntry>& previous,
                        int previous_index);

} // namespace ov::app
