/*
 * Answers what the current printer offers from four gateway catalogues and the built-in media.
 * Some questions go by Kind(), which looks at the media lists; others test the very list they
 * need, such as page sizes or ink sets, so a catalogue without media can still answer them. Where
 * several catalogues are tried, the order is kind 7, kind 8, Canon, XML, and the first with an
 * answer wins. Installing one catalogue does not empty the others, so Clear() has to come first
 * when the printer changes, or an earlier kind keeps answering. An empty optional or false tells
 * the caller to look elsewhere.
 */
#include "printing/model/media_catalogue.h"

namespace ov::app {
namespace {

/// A catalogue's minimum size counts only above 1 inch.
constexpr float kNoMinimum = 1.0f;

// Exactly 1 does not count as above the minimum, though the result is the same: 0 and 1 both give
// 1, while 8.5 stays 8.5.
float above_minimum(float value)
{
    return value > kNoMinimum ? value : kNoMinimum;
}

// Kind 7 and kind 8 share this page type, so one helper serves both. The names keep the list's
// order, because their positions are later used as page indexes.
QStringList names_of(const QList<PListPageSize>& pages)
{
    QStringList names;
    for (const PListPageSize& page : pages)
        names.append(page.Name);
    return names;
}

} // namespace

void MediaCatalogue::Clear()
{
    kind7_.Clear();
    kind8_.Clear();
    canon_.Clear();
    latex_.Clear();
}

void MediaCatalogue::Install(CLatexMediaCatalog catalogue, const QString& selection)
{
    latex_ = std::move(catalogue);
    // The new media must be in place first, since the selection is matched against them. When the
    // document's medium is not among them, the selection that came with the new catalogue stands.
    latex_.RestoreSelection(selection);
}

bool MediaCatalogue::ReplaceLatex(CLatexMediaCatalog catalogue, const QString& selection)
{
    // Checked before the move, so a catalogue without media leaves the present media and their
    // selection as they were.
    if (catalogue.Media.isEmpty())
        return false;
    Install(std::move(catalogue), selection);
    return true;
}

// Worked out anew on each call and not stored, so a catalogue changed through the mutable
// accessors counts at once. The built-in media have no kind: with only those, the result is None.
CatalogueKind MediaCatalogue::Kind() const
{
    if (!kind7_.Media.isEmpty())
        return CatalogueKind::Kind7;
    if (!kind8_.Media.isEmpty())
        return CatalogueKind::Kind8;
    if (!canon_.Media.isEmpty())
        return CatalogueKind::Canon;
    if (!latex_.Media.isEmpty())
        return CatalogueKind::Latex;
    return CatalogueKind::None;
}

bool MediaCatalogue::HasMedia() const
{
    // Kind() knows nothing of the built-in media, so they are asked separately.
    return !built_in_.Media.isEmpty() || Kind() != CatalogueKind::None;
}

std::optional<MediaOffer> MediaCatalogue::DialogMedia(int ink_set) const
{
    // Built-in media hide the gateway's catalogue here, although Kind() still names that
    // catalogue.
    if (!built_in_.Media.isEmpty())
        return MediaOffer{.media = built_in_.MediaChoices()};
    switch (Kind()) {
    case CatalogueKind::Kind7:
        // Kind 7 only distinguishes ink set 1 from the rest, while kind 8 and Canon take the
        // number itself.
        return MediaOffer{.media = kind7_.MediaChoices(ink_set == 1)};
    case CatalogueKind::Kind8:
        return MediaOffer{.media = kind8_.MediaChoices(ink_set), .chosen_by_name = true};
    case CatalogueKind::Canon:
        return MediaOffer{.media = canon_.MediaChoices(ink_set), .chosen_by_name = true};
    case CatalogueKind::Latex:
    case CatalogueKind::None:
        break;
    }
    return std::nullopt;
}

// The pointer leads into the catalogue, so writing through it changes the chosen medium directly.
// Ask again after Install or Clear, because another kind may be the one in charge by then.
QString* MediaCatalogue::ChosenMediumNameField()
{
    switch (Kind()) {
    case CatalogueKind::Kind8:
        return &kind8_.ChosenMediaName;
    case CatalogueKind::Canon:
        return &canon_.ChosenMediaName;
    default:
        return nullptr;
    }
}

void MediaCatalogue::KeepMediumSwitches(QString& extra_parameters) const
{
    if (Kind() == CatalogueKind::Kind8)
        kind8_.ParseExtendedParams(extra_parameters);
}

bool MediaCatalogue::RestoreMediumSelection(const QString& document)
{
    if (Kind() != CatalogueKind::Latex)
        return false;
    // As in Install, a document whose medium is gone changes nothing, yet the result is still
    // true: it says that the XML catalogue is in charge, not that a selection was found.
    latex_.RestoreSelection(document);
    return true;
}

std::optional<QualityList> MediaCatalogue::MediumQualities() const
{
    QualityList list;
    const CatalogueKind kind = Kind();
    if (kind == CatalogueKind::Canon) {
        list.names = canon_.FindMedium().qualities;
        for (int index = 0; index < list.names.size(); ++index)
            list.identifiers.append(index);
        // No chosen quality is consulted for Canon, so the first one is current, or -1 when the
        // medium has none.
        list.current = list.names.isEmpty() ? -1 : 0;
        return list;
    }
    if (kind != CatalogueKind::Latex)
        return std::nullopt;
    // An invalid selection gives an empty list, not an empty optional: the XML catalogue is in
    // charge but has no qualities to show.
    if (latex_.SelectedMedium < 0 || latex_.SelectedMedium >= latex_.Media.size())
        return list;
    const LatexMedium& medium = latex_.Media[latex_.SelectedMedium];
    // A quality's identifier is its position in the medium's list, the same number that
    // SelectedQuality holds.
    for (int index = 0; index < medium.qualities.size(); ++index) {
        list.names.append(medium.qualities[index].name);
        list.identifiers.append(index);
    }
    // A selection past the end becomes -1: with three qualities, 2 stays 2 and 3 gives -1.
    list.current =
        latex_.SelectedQuality >= 0 && latex_.SelectedQuality < list.names.size() ? latex_.SelectedQuality : -1;
    return list;
}

bool MediaCatalogue::QualitiesFollowMedium() const
{
    const CatalogueKind kind = Kind();
    return kind == CatalogueKind::Canon || kind == CatalogueKind::Latex;
}

QVariantList MediaCatalogue::ExtendedParams() const
{
    // Tests the entries themselves, not Kind(), so a catalogue that lists media but no entries
    // lets the search go on, down to the built-in ones.
    if (!kind7_.ExtendedParams.isEmpty())
        return kind7_.ExtendedParams;
    if (!kind8_.ExtendedParams.isEmpty())
        return kind8_.ExtendedParams;
    // The Canon entries come from a call, so the result is held here and returned without a second
    // call.
    if (QVariantList canon = canon_.ExtendedParams(); !canon.isEmpty())
        return canon;
    return built_in_.ExtendedParams;
}

std::optional<MediumTrays> MediaCatalogue::ChosenMediumTrays() const
{
    if (Kind() != CatalogueKind::Canon)
        return std::nullopt;
    // A Canon medium without trays still gives a value, with an empty list; an empty optional
    // means that the catalogue in charge is not Canon.
    return MediumTrays{.trays = canon_.FindMedium().trays, .sheets_only = canon_.SheetsOnly};
}

// At most one of the two limits is set. Kind 8 and no catalogue both fall to the default, which
// limits nothing.
PaperModeLimits MediaCatalogue::PaperModes() const
{
    switch (Kind()) {
    case CatalogueKind::Kind7:
        return {.sheets_only = kind7_.SupportsSheetsOnly};
    case CatalogueKind::Canon:
        return {.sheets_only = canon_.SheetsOnly};
    case CatalogueKind::Latex:
        return {.roll_only = true};
    default:
        return {};
    }
}

bool MediaCatalogue::TraysForRoll() const
{
    switch (Kind()) {
    case CatalogueKind::Canon:
        return canon_.TraySelectionForRoll;
    case CatalogueKind::Latex:
        return true;
    default:
        return false;
    }
}

bool MediaCatalogue::RollMarginsSetByPrinter() const
{
    return Kind() == CatalogueKind::Kind8 && kind8_.RollMarginsSetByPrinter;
}

QString MediaCatalogue::MediumProfilePath(const QString& printer_folder) const
{
    if (Kind() != CatalogueKind::Latex)
        return {};
    return latex_.SelectedProfilePath(printer_folder);
}

std::vector<CProfileInfo> MediaCatalogue::MediumProfiles(const QString& printer_folder, int ink_set,
                                                         const std::vector<CProfileInfo>& local_profiles) const
{
    // An out-of-range selection gives an empty name instead of reading past the list. Kind() is
    // not asked, so the XML catalogue is searched even when another kind is in charge.
    const QString medium = latex_.SelectedMedium >= 0 && latex_.SelectedMedium < latex_.Media.size()
                               ? latex_.Media[latex_.SelectedMedium].name
                               : QString();
    return FindMediaProfiles(latex_, printer_folder, ink_set, medium, local_profiles);
}

bool MediaCatalogue::ApplyMargins(int index, float& width, float& length, PageMarginsF& margins,
                                  const MarginFlags8& flags) const
{
    // The choice goes by listed media, whereas PageSizeAt goes by listed page sizes. Only the
    // kind-7 and Canon rules use `index`; kind 8 and XML work from the size and flags alone.
    switch (Kind()) {
    case CatalogueKind::Kind7:
        CPListMediaCatalog::ApplyMargins(kind7_.PageSizes, index, width, length, margins, flags);
        return true;
    case CatalogueKind::Kind8:
        kind8_.ApplyMargins(width, length, margins, flags);
        return true;
    case CatalogueKind::Canon:
        canon_.ApplyMargins(index, width, length, margins, flags);
        return true;
    case CatalogueKind::Latex:
        latex_.ApplyMargins(width, length, margins, flags);
        return true;
    case CatalogueKind::None:
        break;
    }
    return false;
}

// Has to test the catalogues in the same order as PageSizeAt, since an index into these names is
// looked up there; a different order would pair a name with another catalogue's size.
std::optional<QStringList> MediaCatalogue::PageSizeNames() const
{
    if (!kind7_.PageSizes.isEmpty())
        return names_of(kind7_.PageSizes);
    if (!kind8_.PageSizes.isEmpty())
        return names_of(kind8_.PageSizes);
    if (!canon_.PageSizes.isEmpty())
        return canon_.PageSizeNames();
    if (!latex_.PageSizes.isEmpty()) {
        QStringList names;
        for (const LatexPageSize& page : latex_.PageSizes)
            names.append(page.name);
        return names;
    }
    return std::nullopt;
}

bool MediaCatalogue::PageSizeAt(int index, float& width, float& length, const MarginFlags8& flags) const
{
    // The catalogues hold doubles.
    const auto take = [&](const auto& pages, auto page_width, auto page_length) {
        // An index outside the list, such as -1 for no choice, changes nothing in this step, but
        // the method still returns true because a catalogue with page sizes was found.
        if (index < 0 || index >= pages.size())
            return;
        width = static_cast<float>(pages.at(index).*page_width);
        length = static_cast<float>(pages.at(index).*page_length);
    };
    if (!kind7_.PageSizes.isEmpty()) {
        take(kind7_.PageSizes, &PListPageSize::Width, &PListPageSize::Height);
    } else if (!kind8_.PageSizes.isEmpty()) {
        take(kind8_.PageSizes, &PListPageSize::Width, &PListPageSize::Height);
        // Works on the size just taken, so it has to follow `take`.
        kind8_.AdjustPageLength(width, length, flags);
    } else if (!canon_.PageSizes.isEmpty()) {
        // The Canon catalogue answers every index itself.
        const CanonPageSize page = canon_.PageSizeAt(index);
        width = static_cast<float>(page.width);
        length = static_cast<float>(page.height);
    } else if (!latex_.PageSizes.isEmpty()) {
        take(latex_.PageSizes, &LatexPageSize::width, &LatexPageSize::height);
    } else {
        return false;
    }
    return true;
}

void MediaCatalogue::AdjustCustomPageLength(float width, float& length, const MarginFlags8& flags) const
{
    if (!kind8_.PageSizes.isEmpty())
        kind8_.AdjustPageLength(width, length, flags);
}

std::optional<QStringList> MediaCatalogue::QualityNames() const
{
    // The kind-8 qualities belong to the whole catalogue, while those of Canon and XML depend on
    // the medium. Kind 7 has no say here.
    if (!kind8_.Qualities.isEmpty())
        return kind8_.Qualities;
    if (!canon_.Media.isEmpty())
        return canon_.FindMedium().qualities;
    if (!latex_.Media.isEmpty()) {
        // An invalid selection gives an empty list, but a valid medium without qualities gives the
        // single entry "Quality" below, so the two cases stay distinguishable.
        if (latex_.SelectedMedium < 0 || latex_.SelectedMedium >= latex_.Media.size())
            return QStringList();
        QStringList names;
        for (const LatexQuality& quality : latex_.Media[latex_.SelectedMedium].qualities)
            names.append(quality.name);
        return names.isEmpty() ? QStringList{"Quality"} : names;
    }
    return std::nullopt;
}

std::optional<QStringList> MediaCatalogue::InksetNames() const
{
    // The loop goes over pointers, so only the list that is returned gets copied.
    for (const QStringList* list : {&kind7_.Inksets, &kind8_.Inksets, &canon_.InkSets, &latex_.InkSets})
        if (!list->isEmpty())
            return *list;
    return std::nullopt;
}

std::optional<QStringList> MediaCatalogue::PaperSourceNames() const
{
    if (!kind7_.PaperSources.isEmpty())
        return kind7_.PaperSources;
    if (!kind8_.PaperSources.isEmpty())
        return kind8_.PaperSources;
    // These are the trays of the found Canon medium, not of the whole printer; when it has none,
    // the XML catalogue's trays are tried next.
    if (QStringList trays = canon_.FindMedium().trays; !trays.isEmpty())
        return trays;
    if (!latex_.Trays.isEmpty())
        return latex_.Trays;
    return std::nullopt;
}

bool MediaCatalogue::HasPageSizesWithMargins() const
{
    return !kind7_.PageSizes.isEmpty() || !kind8_.PageSizes.isEmpty() || !canon_.PageSizes.isEmpty();
}

std::optional<std::vector<WidthRange>> MediaCatalogue::BorderlessWidths() const
{
    // An empty vector from the Canon catalogue is still an answer; only a missing Canon page-size
    // list gives an empty optional.
    if (!canon_.PageSizes.isEmpty())
        return canon_.BorderlessWidthRanges();
    return std::nullopt;
}

std::optional<float> MediaCatalogue::MinimumPageLength() const
{
    // Kinds 7 and 8 are found by their page sizes and never give less than 1 inch. Canon and XML
    // are found by their media and give their value as it stands, so a stored 0 becomes 1 for kind
    // 7 but stays 0 for Canon.
    if (!kind7_.PageSizes.isEmpty())
        return above_minimum(kind7_.MinimumLength);
    if (!kind8_.PageSizes.isEmpty())
        return above_minimum(kind8_.MinimumLength);
    if (!canon_.Media.isEmpty())
        return canon_.MinimumHeight;
    if (!latex_.Media.isEmpty())
        return latex_.MinimumHeight;
    return std::nullopt;
}

std::optional<float> MediaCatalogue::MinimumPageWidth(bool sheet_mode) const
{
    if (!kind7_.PageSizes.isEmpty())
        return above_minimum(kind7_.MinimumWidth);
    if (!kind8_.PageSizes.isEmpty()) {
        // A general minimum above 1 inch overrules the separate sheet and roll values. With a
        // general value of 0, sheet 8.3 and roll 24, sheet mode gives 8.3 and roll mode 24; a
        // sheet value of 0.5 would be raised to 1.
        if (kind8_.MinimumWidth > kNoMinimum)
            return kind8_.MinimumWidth;
        return above_minimum(sheet_mode ? kind8_.MinimumWidthSheet : kind8_.MinimumWidthRoll);
    }
    if (!canon_.Media.isEmpty())
        return canon_.MinimumWidth;
    if (!latex_.Media.isEmpty())
        return latex_.MinimumWidth;
    return std::nullopt;
}

} // namespace ov::app
