/*
 * Picks one margin set from a printer's table and takes it off the page's width and length. Both
 * public functions end in apply_set and differ in how borderless is settled: one passes the flag
 * on, the other first tests the width against the ranges. The sizes change in place, so a second
 * call on them deducts the margins again.
 */
#include "printing/core/printer_margins.h"

#include <algorithm>

namespace ov::app {
namespace {

void apply_set(bool roll, bool borderless, std::span<const MarginSet> table, bool centre_margins, double& width,
               double& length, PageMargins& margins)
{
    // Forms a MarginSetIndex: roll with borderless gives 1 + 2 = 3, kRollBorderlessMargins.
    const std::size_t index = (roll ? 1 : 0) + (borderless ? 2 : 0);
    if (index >= table.size())
        return;
    const MarginSet& set = table[index];
    width -= set.left + set.right;
    margins.left = set.left;
    margins.right = set.right;
    if (centre_margins) {
        // The bottom margin counts at both ends: with top 0.125 and bottom 0.5 the length loses
        // 1.0, not 0.625.
        length -= 2 * set.bottom;
        margins.top = margins.bottom = set.bottom;
    } else {
        length -= set.top + set.bottom;
        margins.top = set.top;
        margins.bottom = set.bottom;
    }
}

} // namespace

bool IsBorderlessWidth(std::span<const WidthRange> ranges, double width_in, const MarginFlags& flags)
{
    if (!flags.borderless)
        return false;
    return flags.os_driver || std::ranges::any_of(ranges, [width_in](const WidthRange& range) {
               return width_in >= range.from_in && width_in <= range.to_in;
           });
}

void ApplyPrinterMargins(bool roll, std::span<const MarginSet> table, const MarginFlags& flags, double& width,
                         double& length, PageMargins& margins)
{
    apply_set(roll, flags.borderless, table, flags.centre_margins, width, length, margins);
}

void ApplyPrinterMarginsForWidth(bool roll, std::span<const WidthRange> ranges, std::span<const MarginSet> table,
                                 const MarginFlags& flags, double& width, double& length, PageMargins& margins)
{
    if (ranges.empty())
        return;
    apply_set(roll, IsBorderlessWidth(ranges, width, flags), table, flags.centre_margins, width, length, margins);
}

} // namespace ov::app
