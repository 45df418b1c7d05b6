#include "canvas/model/palette_fields.h"

#include <QLocale>

#include <cmath>

namespace ov::app {

namespace {

constexpr double kLeastSide = 0.01;
constexpr double kMostSide = 10000.0;

bool Differs(double before, double after)
{
    return std::abs(after - before) >= kGeometryTolerance;
}

} // namespace

std::optional<double> PaletteSide(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !(value >= kLeastSide && value <= kMostSide))
        return std::nullopt;
    return value;
}

double PalettePosition(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString PaletteLength(double inches, DisplayUnit unit, int decimals)
{
    return QStringLiteral("%L1").arg(InchesToUserUnits(inches, unit), 0, 'f', decimals);
}

bool PaletteSizeTypeable(const RegionFlags& flags)
{
    for (RegionFlag fixed : {RegionFlag::Text, RegionFlag::Background, RegionFlag::Boundary,
                             RegionFlag::InTemplateFrame, RegionFlag::TemplateBackground})
        if (flags.has(fixed))
            return false;
    return true;
}

GeometryStep GeometryChange(const CRegionGeometry& before, const CRegionGeometry& after)
{
    if (Differs(before.width, after.width) || Differs(before.height, after.height))
        return GeometryStep::Scale;
    if (Differs(before.x, after.x) || Differs(before.y, after.y))
        return GeometryStep::Move;
    return GeometryStep::None;
}

} // namespace ov::app
