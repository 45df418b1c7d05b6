// The families of keywords that the job description's reader and writer both walk through.
#pragma once

#include <array>
#include <string_view>

namespace ov::job_keywords {

// Names the lines of a job description in groups that belong together, so that a whole family can
// be walked in a loop or passed as one argument. A curve has a count and two lists of knots, a
// profile a name and an intent, and a block of text its continued lines and its last one.
struct Curve {
    std::string_view count, x, y;
};
// In the order of JobCorrections::curves: the reader stores entry 1 in curve 1, so both must be
// reordered together.
inline constexpr std::array<Curve, 5> kCurves = {{
    {"NUMGRADKNOTS", "XGRADKNOTS", "YGRADKNOTS"},
    {"NUMREDKNOTS", "XREDKNOTS", "YREDKNOTS"},
    {"NUMGREENKNOTS", "XGREENKNOTS", "YGREENKNOTS"},
    {"NUMBLUEKNOTS", "XBLUEKNOTS", "YBLUEKNOTS"},
    {"NUMBLACKKNOTS", "XBLACKKNOTS", "YBLACKKNOTS"},
}};

using Wheel = std::array<std::string_view, 3>;
inline constexpr Wheel kColourWheel = {"REDCOLORDATA", "GREENCOLORDATA", "BLUECOLORDATA"};
inline constexpr Wheel kPastelWheel = {"REDPASTELDATA", "GREENPASTELDATA", "BLUEPASTELDATA"};

struct Profile {
    std::string_view name, intent;
};
inline constexpr Profile kRgbProfile = {"ICCBITMAPRGBPROFILE", "ICCBITMAPRGBINTENT"};
inline constexpr Profile kCmykProfile = {"ICCBITMAPCMYKPROFILE", "ICCBITMAPCMYKINTENT"};
inline constexpr Profile kGrayProfile = {"ICCBITMAPGRAYPROFILE", "ICCBITMAPGRAYINTENT"};
inline constexpr Profile kProofer = {"PROOFERPROFILE", "PROOFERINTENT"};
inline constexpr Profile kIccProofer = {"ICCPROOFERPROFILE", "ICCPROOFERINTENT"};

struct Block {
    std::string_view continued, last;
};
inline constexpr Block kContextBlock = {"PRCTXT", "PRCEND"};
inline constexpr Block kXmlBlock = {"XMLTXT", "XMLEND"};

} // namespace ov::job_keywords
