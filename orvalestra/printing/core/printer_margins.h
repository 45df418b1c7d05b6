// The printable part of a page: a printer's margins taken off the page size.
#pragma once

#include <cstdint>
#include <span>

namespace ov::app {

/// One set of a printer's margins, in inches.
struct MarginSet {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

/// A printer's margin table holds its sets in this order.
enum MarginSetIndex : int {
    kSheetMargins = 0,
    kRollMargins = 1,
    kSheetBorderlessMargins = 2,
    kRollBorderlessMargins = 3
};

/// A range of media widths, in inches, ends included, at which a printer prints without margins.
struct WidthRange {
    float from_in = 0;
    float to_in = 0;
};

/// What the printer state says about the current printer and page.
struct MarginFlags {
    bool borderless = false;
    /// The top margin is the bottom one, so that the printable area is centred from top to bottom.
    bool centre_margins = false;
    bool os_driver = false;
};

struct PageMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The printer is driven through the operating system's printer driver.
inline constexpr std::uint32_t kOSDriverPrinterBit = 0x10000000;

constexpr bool IsOSDriverPrinter(std::uint32_t printer_type_word)
{
    return (printer_type_word & kOSDriverPrinterBit) != 0;
}

/// Borderless printing is on and either the width lies in one of the ranges or the system's driver decides.
bool IsBorderlessWidth(std::span<const WidthRange> ranges, double width_in, const MarginFlags& flags);

/// Takes the margins of the set that `roll` and the borderless flag choose off `width` and `length`, and reports them.
/// An empty table, or one without that set, changes nothing.
void ApplyPrinterMargins(bool roll, std::span<const MarginSet> table, const MarginFlags& flags, double& width,
                         double& length, PageMargins& margins);
/// The same, with borderless printing decided by the page's width against the ranges. Without ranges nothing
/// changes.
void ApplyPrinterMarginsForWidth(bool roll, std::span<const WidthRange> ranges, std::span<const MarginSet> table,
                                 const MarginFlags& flags, double& width, double& length, PageMargins& margins);

} // namespace ov::app
