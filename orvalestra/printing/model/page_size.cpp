/*
 * Works out the page size and margins for the printer's current page-size choice. PageSizeOf
 * fetches the page, has MarginsFromSources find the printer's margins, and lets the caller's
 * adjustment change only the copy that the layout uses. The page size itself stays whole; the
 * margins are kept beside it.
 */
#include "printing/model/page_size.h"

#include "printing/model/printer_state.h"

namespace ov::app {
namespace {

PageMarginsF Narrowed(const PageMargins& m)
{
    return {static_cast<float>(m.left), static_cast<float>(m.top), static_cast<float>(m.right),
            static_cast<float>(m.bottom)};
}

/// The margins of the first source that has them; the sources take them off copies of the page size.
PageMarginsF MarginsFromSources(const PrinterState& printer, int index, const PageGeometry& size)
{
    const MarginFlags8 flags = printer.CatalogueFlags();
    float width = size.width;
    float length = size.length;
    PageMarginsF margins;
    // A false result means that no catalogue supplied margins, and the printer's own table is
    // used.
    if (!printer.Catalogue().ApplyMargins(index, width, length, margins, flags)) {
        const std::vector<WidthRange> ranges = printer.GetBorderlessWidths();
        const std::vector<MarginSet> table = printer.GetPrinterMargins();
        const MarginFlags margin_flags{.borderless = printer.IsBorderless(),
                                       .centre_margins = printer.IsCenterMargins(),
                                       .os_driver = printer.IsOSDriverPrinter()};
        // Starts again from the full size, so nothing the catalogue call did to its copies carries
        // over.
        double w = size.width;
        double l = size.length;
        PageMargins taken;
        const bool roll = !printer.IsSheetMode();
        // Margins listed by width range take precedence over the plain table.
        if (!ranges.empty())
            ApplyPrinterMarginsForWidth(roll, ranges, table, margin_flags, w, l, taken);
        else
            ApplyPrinterMargins(roll, table, margin_flags, w, l, taken);
        margins = Narrowed(taken);
    }
    return margins;
}

} // namespace

LayoutPageSize PageSizeOf(const PrinterState* printer, const MarginAdjustment& adjust)
{
    LayoutPageSize result;
    if (!printer)
        return result;
    const int index = printer->CurrentPageSizeIndex();
    result.page = printer->GetPageSize(index);
    // With an empty margin table no source is asked: the page stays as the printer state gave it
    // and the printer margins stay 0.
    if (printer->GetPrinterMargins().empty())
        return result;
    result.printerMargins = MarginsFromSources(*printer, index, result.page);
    PageMarginsF m = result.printerMargins;
    // Calling an empty std::function throws, so the adjustment is optional only through this test.
    if (adjust)
        adjust(m.left, m.top, m.right, m.bottom);
    result.page.left = m.left;
    result.page.right = m.right;
    result.page.top = m.top;
    result.page.bottom = m.bottom;
    return result;
}

} // namespace ov::app
