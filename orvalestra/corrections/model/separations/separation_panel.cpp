/*
 * Turns choices made in the separations panel into changes of one SSeparationSettings, and those
 * settings into parameters for the layout. The functions keep no state between calls: the Apply
 * functions write through the settings' setters, and some return what the caller has to follow up,
 * such as a row or a list of names. Planes are addressed by name, so the order of PlaneNames()
 * matters for row numbers and for the sequence of the printed planes. Ink values, ink colours and
 * the CMYK exclusion all write the white underlay flag, so the order in which they are applied
 * decides the result.
 */
#include "corrections/model/separations/separation_panel.h"

#include "corrections/separations/records/dot_shapes.h"

namespace ov::app {

namespace {

constexpr double kPresetAngle = 22.5;

} // namespace

const QStringList& MeshPresets()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList presets = [] {
        QStringList texts;
        for (const auto& [mesh, lpi] : {std::pair{110, 22},
                                        {135, 27},
                                        {156, 30},
                                        {180, 36},
                                        {200, 40},
                                        {230, 46},
                                        {250, 50},
                                        {280, 56},
                                        {305, 61},
                                        {355, 65}})
            texts << QStringLiteral("%1 mesh: %2 lpi and 22.5°").arg(mesh).arg(lpi);
        return texts;
    }();
    return presets;
}

std::optional<int> MeshPresetRuling(const QString& text)
{
    QString rest = text;
    // These literals have to match the format in MeshPresets: "110 mesh: 22 lpi and 22.5°" is left
    // with "110" and "22", and gives 22.
    rest.remove(QStringLiteral("lpi and 22.5°"));
    rest.replace(QStringLiteral("mesh:"), QStringLiteral(" "));
    const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    bool number = false;
    const int ruling = parts[1].toInt(&number);
    return number ? std::optional(ruling) : std::nullopt;
}

ScreenChoice ApplyMeshPreset(SSeparationSettings& settings, int ruling)
{
    const CDotShapes& shapes = CDotShapes::Instance();
    settings.SetAllPlanes(ruling, kPresetAngle, shapes.DefaultCode());
    return {static_cast<double>(ruling), kPresetAngle, shapes.IndexOfCode(shapes.DefaultCode())};
}

bool IsProcessInk(const QString& name)
{
    for (const char* ink : {"Cyan", "Magenta", "Yellow", "Black"})
        if (name.compare(QLatin1String(ink), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool AreProcessInksAlone(const QStringList& names)
{
    // Four names with each of the four inks among them leave no room for a spot ink or a
    // duplicate.
    if (names.size() != 4)
        return false;
    for (const char* ink : {"Cyan", "Magenta", "Yellow", "Black"})
        if (!names.contains(QLatin1String(ink), Qt::CaseInsensitive))
            return false;
    return true;
}

std::optional<int> ApplyExcludeCMYK(SSeparationSettings& settings, bool exclude)
{
    std::optional<int> other;
    const QStringList& names = settings.PlaneNames();
    for (int row = 0; row < names.size(); ++row) {
        if (IsProcessInk(names[row])) {
            settings.SetPrinted(names[row], !exclude);
            settings.SetWhiteUC(names[row], !exclude);
        } else if (!other) {
            // Spot rows keep their flags; just the first one's index is noted.
            other = row;
        }
    }
    return exclude ? other : std::nullopt;
}

void ApplyInkValues(SSeparationSettings& settings, const std::map<QString, SInkInfo>& inks)
{
    const CDotShapes& shapes = CDotShapes::Instance();
    for (const auto& [declared, ink] : inks) {
        QString name = declared;
        // The planes go by the bare ink name, so "Process Cyan" sets the plane "Cyan".
        name.remove(QStringLiteral("Process "));
        settings.SetAngle(name, ink.angle);
        settings.SetFrequency(name, ink.frequency);
        // A shape name that is not in the list gives -1 here, which becomes position 0.
        const int position = shapes.Names().indexOf(ink.spotType);
        settings.SetDotShape(name, shapes.CodeAtIndex(position < 0 ? 0 : position));
        settings.SetPrinted(name, ink.print != 0);
        settings.SetWhiteUC(name, ink.print != 0);
    }
}

QStringList ApplyInkColours(SSeparationSettings& settings, const std::map<QString, SInkLab>& colours)
{
    QStringList dark;
    for (const auto& [name, lab] : colours) {
        // Both limits are exclusive: L 39 with chroma 9 loses the white, L 40 or chroma 10 keeps
        // it. Whether the ink is printed stays as it was.
        if (lab.L < 40 && lab.chroma < 10) {
            settings.SetWhiteUC(name, false);
            dark << name;
        }
    }
    return dark;
}

QString FrequencyText(double frequency)
{
    return QString::number(frequency, 'g', 3) + QStringLiteral(" lpi");
}

QString AngleText(double angle)
{
    return QString::number(angle, 'g', 3) + QStringLiteral("°");
}

std::vector<SSeparationParams> PrintedPlaneParams(const SSeparationSettings& settings, int width, int height)
{
    std::vector<SSeparationParams> printed;
    for (const QString& name : settings.PlaneNames()) {
        if (!settings.IsPrinted(name))
            continue;
        // A copy, so the size set below does not reach the settings.
        SSeparationParams params = settings.ParamsOf(name);
        params.width = width;
        params.height = height;
        printed.push_back(params);
    }
    return printed;
}

} // namespace ov::app
