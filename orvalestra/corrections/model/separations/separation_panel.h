// The rules of the separations panel, apart from its widgets: the mesh presets, the process inks and "Exclude CMYK",
// the screens and colours that the page declares for its inks, the table's texts, and what "Apply" hands the layout.
#pragma once

#include "corrections/model/separations/ink_reports.h"
#include "corrections/separations/records/separation_settings.h"

#include <optional>

namespace ov::app {

/// "110 mesh: 22 lpi and 22.5°" and the others, in order.
const QStringList& MeshPresets();
/// The ruling of a preset text; nothing for a text that is no preset.
std::optional<int> MeshPresetRuling(const QString& text);

/// What a preset or "All rows as current" leaves the print setup with.
struct ScreenChoice {
    double frequency = 0;
    double angle = 0;
    /// A position in the dot shapes' names.
    int dotShapePosition = 0;

    bool operator==(const ScreenChoice&) const = default;
};

/// Every plane gets the ruling, 22.5 degrees and the default dot shape.
ScreenChoice ApplyMeshPreset(SSeparationSettings& settings, int ruling);

/// "Cyan", "Magenta", "Yellow" and "Black", in any case.
bool IsProcessInk(const QString& name);
/// Exactly the four process inks: there is nothing to exclude.
bool AreProcessInksAlone(const QStringList& names);
/// Process inks are printed, with white under them, unless excluded. The first row of another ink, to be selected
/// when excluding; nothing without one or when not excluding.
std::optional<int> ApplyExcludeCMYK(SSeparationSettings& settings, bool exclude);

/// The page's own screens for its inks, by name without "Process ": angle, frequency, the dot shape it names (else
/// the first shape, "Ellipse"), and printed with white under it when the page prints it.
void ApplyInkValues(SSeparationSettings& settings, const std::map<QString, SInkInfo>& inks);
/// Dark, nearly neutral inks (L* below 40, chroma below 10) lose the white under them; their names, for the log.
QStringList ApplyInkColours(SSeparationSettings& settings, const std::map<QString, SInkLab>& colours);

/// The table's texts: at most three significant digits and the unit.
QString FrequencyText(double frequency);
QString AngleText(double angle);

/// The screens of the printed planes, each with the size of a plane as the page lies before the region's turn.
std::vector<SSeparationParams> PrintedPlaneParams(const SSeparationSettings& settings, int width, int height);

} // namespace ov::app
