// The media catalogue of a Canon printer, read from the capability document of kind 9 that its gateway answers:
// page sizes with margins, media with their qualities and trays, ink sets, borderless widths, size limits and the
// printer's options. Page sizes carry self-describing media size names ("iso_a4_210x297mm"), from which the catalogue
// derives short names to show.
#pragma once

#include "printing/core/printer_margins.h"
#include "printing/model/media_choice.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace ov::app {

struct CanonPageSize {
    QString name;
    QString display_name;
    bool supports_borderless = false;
    double width = 0;
    double height = 0;
    /// Top, left, bottom, right; then the same for borderless printing when there are eight.
    QList<double> margins;
};

struct CanonMedium {
    QString name;
    /// The inks the medium is used with: "MBK" stands for matte black, "PBK" for photo black.
    QString ink_kinds;
    QString unsupported_page_sizes;
    QString printable_area;
    /// Display names.
    QStringList qualities;
    QStringList trays;
    bool supports_borderless = false;
    QSet<QString> recommended_25mm_page_sizes;
};

struct CanonExtendedParameter {
    QString name;
    QString type;
    QString command;
    QString inkset_mask;
};

bool IsRollTray(const QString& tray);
bool IsManualTray(const QString& tray);

class CCanonMediaCatalog {
public:
    static constexpr int kCustomSize = -2;

    /// Adds what a document holds; several "Query" elements add up. A document that does not parse adds nothing.
    void Read(const char* bytes, std::size_t count);
    /// Everything at its first value, so that no value of an earlier printer stays.
    void Clear() { *this = CCanonMediaCatalog(); }

    /// `index` is a page size or `kCustomSize`; an index past the list changes nothing.
    void ApplyMargins(int index, float& width, float& height, PageMarginsF& margins, const MarginFlags8& flags) const;
    /// The medium of exactly the chosen name, else one named "Select Medium" and nothing else.
    CanonMedium FindMedium() const;
    /// Letter size with no names past the end of the list.
    CanonPageSize PageSizeAt(int index) const;
    QStringList PageSizeNames() const;
    std::vector<WidthRange> BorderlessWidthRanges() const;
    /// The media for the photo ink sets (even positions) or the matte ones (odd).
    QList<MediaChoice> MediaChoices(int ink_set) const;
    /// Each with "Type", "Name" and "Command", as the options dialog reads those of property lists.
    QVariantList ExtendedParams() const;
    /// "210x297mm" gives "A4"; a size without a common name is returned as it stands.
    static QString FriendlyPageSizeName(const QString& dimensions);

    QString ChosenMediaName;
    QStringList InkSets;
    QList<CanonMedium> Media;
    QList<CanonPageSize> PageSizes;
    QList<double> BorderlessWidths;
    QList<CanonExtendedParameter> ExtendedParameters;
    bool SheetsOnly = false;
    bool TraySelectionForRoll = false;
    float MinimumWidth = 8.0f;
    float MinimumHeight = 8.0f;
    /// 0 for a sheet-fed desktop model, another value for a roll model.
    int PrinterModel = 0;

private:
    void MakePageSizeNames();
};

} // namespace ov::app
