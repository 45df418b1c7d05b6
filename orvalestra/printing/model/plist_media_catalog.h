// The printer catalogue of a gateway that describes its printer with a property list of kind 7: page sizes with their
// own margins, one set for the ordinary ink sets and one for the matte ink set, and the printer's ink sets, media,
// paper sources and options.
#pragma once

#include "printing/model/media_choice.h"
#include "qt/core/printer_plist.h"

namespace ov::app {

using qt::PListPageSize;
using qt::PrinterMediaEntry;

/// The page size's margins; none when borderless printing is on, the page size allows it and the ink set is the
/// first. A list of other than four values gives none.
PageMarginsF PageSizeMargins(const PListPageSize& page, const MarginFlags8& flags);
/// The matte margins when the page size has four, else `PageSizeMargins`.
PageMarginsF PageSizeMatteMargins(const PListPageSize& page, const MarginFlags8& flags);

class CPListMediaCatalog {
public:
    /// The page-size choice of the custom size.
    static constexpr int kCustomSize = -2;

    /// Appends what the description holds.
    void Fill(const qt::PListPrinterDescription& description);
    /// Everything empty, false or 0.
    void Clear() { *this = CPListMediaCatalog(); }

    /// Takes the margins of the page size at `index` off `width` and `height`.
    static void ApplyMargins(const QList<PListPageSize>& page_sizes, int index, float& width, float& height,
                             PageMarginsF& margins, const MarginFlags8& flags);
    QList<MediaChoice> MediaChoices(bool matte) const;

    QList<PListPageSize> PageSizes;
    QStringList Inksets;
    QList<PrinterMediaEntry> Media;
    QStringList PaperSources;
    QVariantList ExtendedParams;
    bool SupportsSheetsOnly = false;
    float MinimumLength = 0;
    float MinimumWidth = 0;
};

} // namespace ov::app
