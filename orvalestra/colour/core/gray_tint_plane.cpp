/*
 * Converts between pixels of a square picker and pairs of tint percents, and computes the colours
 * of the plane behind it. PickTint and CrossAt are opposite directions over the same square from
 * SquareIn, with b growing upward while pixel rows grow downward.
 */
#include "colour/core/gray_tint_plane.h"

#include <algorithm>
#include <cmath>

namespace ov::app {

namespace {

/// The square's side is this many percent.
constexpr double kSpan = 150;
constexpr double kLowest = -25;
constexpr double kHighest = 125;
constexpr double kNeutral = 50;
constexpr double kExtendedReach = 75;
constexpr double kExtendedPull = 72;

} // namespace

// A 400 by 300 area gives left 50, top 0, side 300; a negative size gives side 0.
TintSquare SquareIn(int width, int height)
{
    const int side = std::max(std::min(width, height), 0);
    return {(width - side) / 2, (height - side) / 2, side};
}

TintAB PickTint(const TintSquare& square, double x, double y, bool extended)
{
    // At least 1, so an empty square doesn't divide by zero. With left 0 and side 300, x 150 gives
    // 75 - 25 + 0.5, cut to 50.
    const double side = std::max(square.side, 1);
    TintAB tint{static_cast<int>((x - square.left) * kSpan / side + kLowest + 0.5),
                static_cast<int>(kHighest - (y - square.top) * kSpan / side + 0.5)};
    if (!extended)
        return ClampTint(tint, false);
    const double da = tint.a - kNeutral;
    const double db = tint.b - kNeutral;
    // The corner (125, 125) lies about 106 from neutral and is pulled to (100, 100). Points within
    // the reach need no clamp, since 50 plus or minus 75 stays within -25 to 125.
    if (std::hypot(da, db) > kExtendedReach) {
        const double angle = std::atan2(db, da);
        tint = {static_cast<int>(kNeutral + kExtendedPull * std::cos(angle)),
                static_cast<int>(kNeutral + kExtendedPull * std::sin(angle))};
    }
    return tint;
}

TintAB ClampTint(TintAB tint, bool extended)
{
    const int low = extended ? static_cast<int>(kLowest) : 0;
    const int high = extended ? static_cast<int>(kHighest) : 100;
    return {std::clamp(tint.a, low, high), std::clamp(tint.b, low, high)};
}

std::array<int, 2> CrossAt(const TintSquare& square, TintAB tint, bool extended)
{
    const TintAB held = ClampTint(tint, extended);
    return {static_cast<int>(square.left + square.side * (held.a - kLowest) / kSpan - 1),
            static_cast<int>(square.top + square.side * (kHighest - held.b) / kSpan - 1)};
}

std::array<std::uint8_t, 3> TintPlaneColour(int row, int column)
{
    // L* 65 and the white of the plane, in single precision as the picture was always made.
    constexpr float fy = 0.69827586f;
    const float y = fy * fy * fy;
    // Column and row 255 are neutral; column 0 gives -15 and row 0 gives +15.
    const float a = static_cast<float>(column - 255) * 15.0f / 255.0f;
    const float b = static_cast<float>(255 - row) * 15.0f / 255.0f;
    const float fx = fy + a / 500.0f;
    const float fz = fy - b / 200.0f;
    const float x = 0.9505f * fx * fx * fx;
    const float z = 1.0891f * fz * fz * fz;
    const float linear[3] = {2.952f * x - 1.2896f * y - 0.4739f * z, -1.0851f * x + 1.9908f * y + 0.0372f * z,
                             0.0855f * x - 0.2694f * y + 1.091f * z};
    std::array<std::uint8_t, 3> rgb{};
    for (int c = 0; c < 3; ++c) {
        // Negative light is raised to 0 first, because a fractional power of a negative number is
        // not a number.
        const float encoded = std::pow(std::max(linear[c], 0.0f), 0.43103448f) * 255.0f + 0.5f;
        rgb[c] = static_cast<std::uint8_t>(std::clamp(encoded, 0.0f, 255.0f));
    }
    return rgb;
}

} // namespace ov::app
