// The current printer's media catalogue: the family's built-in media and whichever media catalogue the gateway
// described the printer with (a property list of kind 7 or 8, a Canon capability document or an XML media document).
// A description query fills at most one of the four, so the rest of the program asks this catalogue what the printer
// offers, not the kinds behind it; only a rule that belongs to one kind alone, such as the kind-7 margins of the matte
// ink sets, asks `Kind()`.
#pragma once

#include "printing/model/built_in_description.h"
#include "printing/model/canon_media_catalog.h"
#include "printing/model/latex_media_catalog.h"
#include "printing/model/plist_media_catalog_ex.h"

#include <optional>

namespace ov::app {

/// The catalogue that lists the current printer's media.
enum class CatalogueKind { None, Kind7, Kind8, Canon, Latex };

/// The media that the printer options dialog offers.
struct MediaOffer {
    QList<MediaChoice> media;
    /// The medium the user accepts becomes the catalogue's chosen medium, and the page follows it.
    bool chosen_by_name = false;
};

/// The trays of the chosen medium, for a catalogue whose media name their trays.
struct MediumTrays {
    QStringList trays;
    bool sheets_only = false;
};

/// Whether the catalogue fixes the paper mode.
struct PaperModeLimits {
    bool sheets_only = false;
    bool roll_only = false;
};

class MediaCatalogue {
public:
    /// Rebuilds the built-in media when the family differs from the one they were built for.
    void RefreshBuiltIn(int type_code) { BuiltInPrinterDescription(built_in_, type_code); }
    /// Empties the gateway's catalogues; the built-in media stay with the family.
    void Clear();
    void Install(CPListMediaCatalog catalogue) { kind7_ = std::move(catalogue); }
    void Install(CPListMediaCatalogEx catalogue) { kind8_ = std::move(catalogue); }
    void Install(CCanonMediaCatalog catalogue) { canon_ = std::move(catalogue); }
    /// `selection` is the print setup's selection document, which the new media take back.
    void Install(CLatexMediaCatalog catalogue, const QString& selection);
    /// Replaces the XML-described media only with a catalogue that lists some; true when replaced.
    bool ReplaceLatex(CLatexMediaCatalog catalogue, const QString& selection);

    /// The first of the gateway's catalogues that lists media, in the order kind 7, kind 8, Canon, XML.
    CatalogueKind Kind() const;
    /// Media of any source, the built-in ones included.
    bool HasMedia() const;

    /// What the options dialog offers for `ink_set`: the built-in media first, then the gateway's property lists and
    /// Canon catalogue; nothing for the XML catalogue, which has a dialog of its own, or for no media at all.
    std::optional<MediaOffer> DialogMedia(int ink_set) const;
    /// The chosen medium's name of the catalogue that chooses its media by name (kind 8 or Canon); none for another.
    QString* ChosenMediumNameField();
    /// Keeps the kind-8 catalogue's switches of the print setup's `extra_parameters`; other catalogues keep all.
    void KeepMediumSwitches(QString& extra_parameters) const;
    /// The XML catalogue takes back its selection document; false, with nothing done, for another catalogue.
    bool RestoreMediumSelection(const QString& document);
    /// The chosen medium's qualities (Canon catalogue), else the selected medium's (XML catalogue); nothing when
    /// neither lists media.
    std::optional<QualityList> MediumQualities() const;
    /// The qualities come from the chosen medium and change with it.
    bool QualitiesFollowMedium() const;
    /// The entries of the printer options dialog: the first non-empty of the kind-7 and kind-8 catalogues', the
    /// Canon catalogue's and the built-in media's.
    QVariantList ExtendedParams() const;
    std::optional<MediumTrays> ChosenMediumTrays() const;
    PaperModeLimits PaperModes() const;
    /// Whether a roll can be fed from another tray.
    bool TraysForRoll() const;
    /// The kind-8 printer sets the roll's margins itself, so centring them is not the user's choice on a roll.
    bool RollMarginsSetByPrinter() const;
    /// `printer_folder` followed by the selected medium's own profile, when the XML catalogue lists one that exists.
    QString MediumProfilePath(const QString& printer_folder) const;
    /// The profiles that fit the XML catalogue's selected medium; see `FindMediaProfiles`.
    std::vector<CProfileInfo> MediumProfiles(const QString& printer_folder, int ink_set,
                                             const std::vector<CProfileInfo>& local_profiles) const;
    /// Takes the margins of the page size at `index` off `width` and `length` by the listing catalogue's rules;
    /// false, with nothing changed, when no catalogue lists media.
    bool ApplyMargins(int index, float& width, float& length, PageMarginsF& margins, const MarginFlags8& flags) const;

    // The catalogue's half of the printer state's accessors: each gives nothing where the catalogues have no say, and
    // the state asks its query reply then.
    std::optional<QStringList> PageSizeNames() const;
    /// The size at `index` in the list that `PageSizeNames` gives, from the first catalogue that lists page sizes, the
    /// kind-8 catalogue's length rules applied; false, with nothing changed, when none lists any. An index outside
    /// that list leaves the size as it was.
    bool PageSizeAt(int index, float& width, float& length, const MarginFlags8& flags) const;
    /// A custom size takes the kind-8 catalogue's length rules, where that catalogue lists page sizes.
    void AdjustCustomPageLength(float width, float& length, const MarginFlags8& flags) const;
    std::optional<QStringList> QualityNames() const;
    std::optional<QStringList> InksetNames() const;
    std::optional<QStringList> PaperSourceNames() const;
    /// Whether a catalogue of page sizes with margins of their own (kind 7, kind 8 or Canon) lists any.
    bool HasPageSizesWithMargins() const;
    std::optional<std::vector<WidthRange>> BorderlessWidths() const;
    std::optional<float> MinimumPageLength() const;
    std::optional<float> MinimumPageWidth(bool sheet_mode) const;

    // Each kind as it stands, for the XML catalogue's own dialog and tests.
    const PrinterDescription& BuiltIn() const { return built_in_; }
    CPListMediaCatalog& Kind7() { return kind7_; }
    CPListMediaCatalogEx& Kind8() { return kind8_; }
    CCanonMediaCatalog& Canon() { return canon_; }
    CLatexMediaCatalog& Latex() { return latex_; }
    const CPListMediaCatalog& Kind7() const { return kind7_; }
    const CPListMediaCatalogEx& Kind8() const { return kind8_; }
    const CCanonMediaCatalog& Canon() const { return canon_; }
    const CLatexMediaCatalog& Latex() const { return latex_; }

private:
    CPListMediaCatalog kind7_;
    CPListMediaCatalogEx kind8_;
    CCanonMediaCatalog canon_;
    CLatexMediaCatalog latex_;
    PrinterDescription built_in_;
};

} // namespace ov::app
