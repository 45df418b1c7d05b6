// The size-and-position palette's rules: how its fields show a region's numbers, which typed numbers it takes, and
// which change of geometry is one undo step.
#pragma once

#include "layout/core/region_geometry.h"
#include "layout/records/region/region_flags.h"
#include "shell/core/units.h"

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
