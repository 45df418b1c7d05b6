// Conversions between the unit the user reads lengths in, inches, the scene's thousandths of an inch and printer dots,
// and the tolerance with which the palettes decide whether a region's geometry changed.
#pragma once

#include "layout/core/region_geometry.h"

namespace ov::app {

/// The preference `MeasurementUnits`. Any other value leaves lengths in inches and shows no unit.
enum class DisplayUnit : int { Inches = 0, Centimetres = 1 };

inline constexpr double kCentimetresPerInch = 2.54;
/// The layout scene measures in thousandths of an inch.
inline constexpr double MilsPerInch = 1000.0;
/// The gap that automatic placement keeps around occupied rectangles, and the largest overhang beyond the printable
/// area that finishing a placement removes by scaling the region down.
inline constexpr double PlacementGapMils = 60.0;
/// The slack of the tests whether a region fits a page and which pages it overlaps.
inline constexpr double PlacementToleranceMils = 20.0;
/// Typed values and geometry compared for undo count as unchanged below this difference.
inline constexpr double kGeometryTolerance = 0.005;

template <typename T>
constexpr T InchesToUserUnits(T inches, DisplayUnit unit)
{
    return unit == DisplayUnit::Centimetres ? static_cast<T>(inches * kCentimetresPerInch) : inches;
}

template <typename T>
constexpr T UserUnitsToInches(T value, DisplayUnit unit)
{
    return unit == DisplayUnit::Centimetres ? static_cast<T>(value / kCentimetresPerInch) : value;
}

template <typename T>
constexpr void MilsToInches(T& value)
{
    value = static_cast<T>(value / MilsPerInch);
}
template <typename T>
constexpr void MilsToInches(T& x, T& y)
{
    MilsToInches(x);
    MilsToInches(y);
}

template <typename T>
constexpr void InchesToMils(T& value)
{
    value = static_cast<T>(value * MilsPerInch);
}
template <typename T>
constexpr void InchesToMils(T& x, T& y)
{
    InchesToMils(x);
    InchesToMils(y);
}

/// `dpi` is the current printer's resolution.
template <typename T>
constexpr void PixelsToInches(T& x, T& y, int dpi)
{
    x = static_cast<T>(x / dpi);
    y = static_cast<T>(y / dpi);
}
template <typename T>
constexpr void InchesToPixels(T& x, T& y, int dpi)
{
    x = static_cast<T>(x * dpi);
    y = static_cast<T>(y * dpi);
}

/// The position and size; the scales are no lengths.
void ConvertGeometryToInches(CRegionGeometry& geometry, DisplayUnit unit);
/// The cell's size and the spacings; the counts and the mode stay.
void ConvertTileGeometryToInches(CStepAndRepeatState& state, DisplayUnit unit);

/// Whether x or y moved by the tolerance or more. Signed values are compared, so that a region moved across zero
/// counts as moved.
bool PositionPairDiffers(const CRegionGeometry& a, const CRegionGeometry& b);
bool SizePairDiffers(const CRegionGeometry& a, const CRegionGeometry& b);
bool ScalePairDiffers(const CRegionGeometry& a, const CRegionGeometry& b);

} // namespace ov::app
