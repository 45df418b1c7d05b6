// The arithmetic of the circular a/b picker of gray toning: the square it works in, the tint under a point, the
// limits of a printer's tint range, where the cross of a tint lies, and the colours of the a*/b* plane it shows.
// Tints are whole percents with 50 neutral; the square spans -25 to 125 on both axes, b upward.
#pragma once

#include <array>
#include <cstdint>

namespace ov::app {

struct TintSquare {
    int left = 0;
    int top = 0;
    int side = 0;
};

struct TintAB {
    int a = 50;
    int b = 50;

    bool operator==(const TintAB&) const = default;
};

/// The largest square centred in a rectangle of that size.
TintSquare SquareIn(int width, int height);

/// The tint at a pixel. Most printers hold each value within 0 to 100; those of the extended range (-25 to 125) take
/// a point farther than 75 from neutral to 72 from it in the same direction.
TintAB PickTint(const TintSquare& square, double x, double y, bool extended);
/// Each value within the printer's range: 0 to 100, or -25 to 125.
TintAB ClampTint(TintAB tint, bool extended);
/// The centre of the tint's cross, in pixels.
std::array<int, 2> CrossAt(const TintSquare& square, TintAB tint, bool extended);

/// Side of the plane picture, in pixels.
inline constexpr int kTintPlaneSide = 512;
/// The sRGB colour at a pixel of the plane: CIELAB at L* 65, a* and b* from -15 to 15.
std::array<std::uint8_t, 3> TintPlaneColour(int row, int column);

} // namespace ov::app
