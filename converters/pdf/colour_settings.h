// The profiles through which the colours of a page reach the pixels, and the names of the inks.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <string_view>

namespace ov::pdf {

inline constexpr int kGray = 1;
inline constexpr int kRgb = 3;
inline constexpr int kCmyk = 4;

inline constexpr std::array<std::string_view, kCmyk> kProcessInks = {"Cyan", "Magenta", "Yellow", "Black"};
/// A stroke in a spot colour whose name begins so is a line for the cutter.
inline constexpr std::string_view kCutColourPrefix = "ovcut";

struct InputProfile {
    /// What the page's device colours mean. A profile of another colour space counts as none.
    Bytes profile;
    /// The ICC rendering intent, also for colours that bring their own profile.
    int intent = 0;
};

/// Device colours without an input profile pass unchanged when the output has their colour space. Otherwise gray
/// is black ink or equal parts of R, G and B; RGB is sRGB; and CMYK is that of `blend_profile`.
struct ColourSettings {
    /// The components of the pixels; those of `output_profile` when there is one.
    int components = kRgb;
    /// Without it, colours are converted by plain arithmetic.
    Bytes output_profile;
    InputProfile gray;
    InputProfile rgb;
    InputProfile cmyk;
    Bytes blend_profile;
};

/// 1, 3 or 4 for a gray, RGB or CMYK profile that pages can be rendered into, else 0.
int output_components(ByteView profile);

/// CIELAB relative to D50.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

} // namespace ov::pdf
