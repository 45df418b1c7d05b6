// The size-and-position palette's rules: how its fields show a region's numbers, which typed numbers it takes, and
// which change of geometry is one undo step.
#pragma once

#include "layout/core/region_geometry.h"
#include "layout/records/region/region_flags.h"
#include "shell/core/units.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace ov::app {

/// A width or height from 0.01 to 10000 display units, read in the user's locale; none for anything else.
std::optional<double> PaletteSide(const QString& text);
/// A position read in the user's locale; 0 for a text that is no number.
double PalettePosition(const QString& text);
/// "%L1" of `inches` in the display unit, fixed with `decimals`.
QString PaletteLength(double inches, DisplayUnit unit, int decimals);

/// Texts, backgrounds, boundaries and the pictures and backgrounds of templates take their size from elsewhere.
bool PaletteSizeTypeable(const RegionFlags& flags);

enum class GeometryStep { None, Move, Scale };
/// A change of size by the tolerance or more is a scale; else a change of place by it is a move. Either way round.
GeometryStep GeometryChange(const CRegionGeometry& before, const CRegionGeometry& after);

} // namespace ov::app

namespace ov::app {

struct SAppPreferences;

/// How far a contour cut lies outside the picture: the cutter's offset while the cutter is engaged, else none.
double ContourOutset(const SAppPreferences& preferences);

/// What the step-and-repeat item shows for a tiling: while the cutter is engaged, whole counts of at least one and,
/// unless the cut contour is locked, spacings of at least twice the contour's outset.
CStepAndRepeatState ShownStepAndRepeat(CStepAndRepeatState state, const SAppPreferences& preferences,
                                       bool contour_locked);

/// Whether a typed tiling can be taken for copies of `copy` inches: counts of 1 to 100, a tiled size of at least one
/// copy, and copies that advance (copy plus spacing above 0).
bool TilingAcceptable(const CStepAndRepeatState& state, QSizeF copy);

enum class TileStep { None, Spacing, Geometry };
/// A change of spacing is a spacing step; else a change of counts or size a geometry step. Either way round.
TileStep TileChange(const CStepAndRepeatState& before, const CStepAndRepeatState& after);

} // namespace ov::app
