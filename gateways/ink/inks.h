// The planes of a screened row, in the order that every stage and every encoder uses.
#pragma once

namespace ov::ink {

enum Ink {
    Cyan,
    Magenta,
    Yellow,
    Black,
    LightCyan,
    LightMagenta,
    LightBlack,
    LightLightBlack,
    Orange,
    Green,
};

/// The inks that every printer has: up to light magenta.
inline constexpr int kBasicInks = 6;
inline constexpr int kMaxInks = 10;

/// Amounts of ink run from 0, bare paper, to this.
inline constexpr int kFullInk = 65535;

} // namespace ov::ink
