/*
 * Converts between the palette's texts and numbers, and judges edits to a region's geometry or
 * tiling. Texts are read and written in the default locale, and numbers read from them stay in
 * display units, since only `PaletteLength` converts. Both change classifiers share one tolerance
 * and test the stronger kind of change first, so an edit that alters several values yields a
 * single step.
 */
#include "canvas/model/palette_fields.h"

#include "shell/records/app_preferences.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

constexpr double kLeastSide = 0.01;
constexpr double kMostSide = 10000.0;

bool Differs(double before, double after)
{
    // A difference of exactly the tolerance counts as a change.
    return std::abs(after - before) >= kGeometryTolerance;
}

} // namespace

std::optional<double> PaletteSide(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    // The negated range test also turns away NaN, which would pass a pair of plain "too small" and
    // "too large" tests.
    if (!ok || !(value >= kLeastSide && value <= kMostSide))
        return std::nullopt;
    return value;
}

double PalettePosition(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    // Negative positions are kept; infinities and NaN, which the locale can parse successfully,
    // become 0.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString PaletteLength(double inches, DisplayUnit unit, int decimals)
{
    // The L in the placeholder asks for the locale's own separators: 1234.5 with two decimals
    // shows as 1,234.50 in US English.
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
    // Size goes first because dragging a left or top edge changes the position as well, and that
    // has to remain one scale.
    if (Differs(before.width, after.width) || Differs(before.height, after.height))
        return GeometryStep::Scale;
    if (Differs(before.x, after.x) || Differs(before.y, after.y))
        return GeometryStep::Move;
    return GeometryStep::None;
}

} // namespace ov::app

namespace ov::app {

namespace {

constexpr double kLeastCount = 1;
constexpr double kMostCount = 100;

} // namespace

double ContourOutset(const SAppPreferences& preferences)
{
    // A negative offset counts as 0, so the contour never falls inside the picture.
    return preferences.EngageCutter ? std::max(preferences.SpaceBetweenCutAndImage, 0.0) : 0.0;
}

CStepAndRepeatState ShownStepAndRepeat(CStepAndRepeatState state, const SAppPreferences& preferences,
                                       bool contour_locked)
{
    if (!preferences.EngageCutter)
        return state;
    if (!contour_locked) {
        // Two neighbouring copies each need their own outset between them: an offset of 0.125 asks
        // for a spacing of 0.25.
        const double least = 2 * ContourOutset(preferences);
        state.spacing_x = std::max(state.spacing_x, least);
        state.spacing_y = std::max(state.spacing_y, least);
    }
    // Rounding comes before the lower limit: 2.6 steps show as 3, and 0.3 as 1. No upper limit
    // applies here.
    state.steps = std::max(kLeastCount, std::round(state.steps));
    state.repeats = std::max(kLeastCount, std::round(state.repeats));
    return state;
}

bool TilingAcceptable(const CStepAndRepeatState& state, QSizeF copy)
{
    const auto count = [](double n) { return n >= kLeastCount && n <= kMostCount; };
    // Negative spacing may overlap the copies as long as each one advances: a copy 4 wide takes a
    // spacing of -3 but not -4. Fractional counts such as 2.5 pass.
    return count(state.steps) && count(state.repeats) && state.width >= copy.width() - kGeometryTolerance &&
           state.height >= copy.height() - kGeometryTolerance && copy.width() + state.spacing_x > 0 &&
           copy.height() + state.spacing_y > 0;
}

TileStep TileChange(const CStepAndRepeatState& before, const CStepAndRepeatState& after)
{
    // Spacing decides even when the counts or the tiled size changed along with it.
    if (Differs(before.spacing_x, after.spacing_x) || Differs(before.spacing_y, after.spacing_y))
        return TileStep::Spacing;
    if (Differs(before.steps, after.steps) || Differs(before.repeats, after.repeats) ||
        Differs(before.width, after.width) || Differs(before.height, after.height))
        return TileStep::Geometry;
    return TileStep::None;
}

} // namespace ov::app
