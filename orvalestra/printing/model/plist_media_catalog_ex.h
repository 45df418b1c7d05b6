// The media catalogue of a gateway that describes its printer with a property list of kind 8. Unlike kind 7 it keeps
// the margins with each medium: sheet, sheet borderless, roll and roll borderless. In roll mode a page size names the
// printable length; the page grows by the medium's top and bottom margins and `ApplyMargins` takes them off again.
#pragma once

#include "printing/model/plist_media_catalog.h"

namespace ov::app {

/// The set that sheet mode and borderless printing choose; none when the set does not hold four values.
PageMarginsF MediaEntryMargins(const PrinterMediaEntry& entry, bool borderless, bool sheet);

class CPListMediaCatalogEx {
public:
    void Fill(const qt::PListPrinterDescription& description);
    /// Everything empty, 0 or false, so that no value of an earlier printer stays.
    void Clear() { *this = CPListMediaCatalogEx(); }

    void ApplyMargins(float& width, float& height, PageMarginsF& margins, const MarginFlags8& flags) const;
    /// For every page size that the printer state reports, the custom one included.
    void AdjustPageLength(float width, float& length, const MarginFlags8& flags) const;
    /// A borderless width lies less than 0.2 inch away.
    bool MatchesBorderlessWidth(float width) const;
    void SetBorderlessWidths(const QVariantList& values);
    /// The media for the photo ink sets, or for the matte ones (1 and 3).
    QList<MediaChoice> MediaChoices(int ink_set) const;
    /// Keeps only the cut-method and paper-edge switches of `extra_parameters`, with their values.
    void ParseExtendedParams(QString& extra_parameters) const;

    QString ChosenMediaName;
    QList<PListPageSize> PageSizes;
    QStringList Inksets;
    QStringList Qualities;
    QList<PrinterMediaEntry> Media;
    QStringList PaperSources;
    QVariantList ExtendedParams;
    QList<float> BorderlessWidths;
    float MinimumLength = 0;
    float MinimumWidth = 0;
    float MinimumWidthSheet = 0;
    float MinimumWidthRoll = 0;
    bool RollMarginsSetByPrinter = false;

private:
    /// The margins of the chosen medium; none when no medium has its name.
    PageMarginsF chosen_margins(bool borderless, bool sheet) const;
};

} // namespace ov::app
