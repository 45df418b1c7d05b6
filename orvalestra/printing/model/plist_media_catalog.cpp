/*
 * Holds the media data of a property-list printer description and computes page margins from it.
 * Fill loads the lists; ApplyMargins picks margins by printer type, ink set and paper mode, then
 * takes them off the size it was given. One printer type has fixed margins for custom sizes, while
 * the others use those of a page size. The margin functions work only on their arguments, so the
 * caller passes in the page-size list.
 */
#include "printing/model/plist_media_catalog.h"

namespace ov::app {
namespace {

/// The Canon Pro-1000, whose custom sizes have margins of their own.
constexpr int kPro1000TypeCode = 80;
/// Letter and A4 widths get quarter-inch side margins on it.
constexpr float kLetterWidthMin = 8.4f;
constexpr float kLetterWidthMax = 8.6f;
constexpr float kLetterSide = 0.25f;
constexpr float kOtherSide = 0.134f;
constexpr float kMatteTopBottom = 0.98f;
constexpr float kCustomTop = 0.118f;
constexpr float kCustomBottom = 0.197f;
/// The bottom margin on a roll, where the cutter needs room.
constexpr float kRollBottom = 0.12f;

// The description's order is left, right, top, bottom, so {0.1, 0.2, 0.3, 0.4} gives top 0.3 and
// right 0.2. An empty result tells a missing set from one of four zeros.
std::optional<PageMarginsF> four_margins(const QVariantList& values)
{
    if (values.size() != 4)
        return std::nullopt;
    return PageMarginsF{.left = values[0].toFloat(),
                        .top = values[2].toFloat(),
                        .right = values[1].toFloat(),
                        .bottom = values[3].toFloat()};
}

void centre(PageMarginsF& margins, const MarginFlags8& flags)
{
    if (flags.centre_margins)
        margins.top = margins.bottom;
}

} // namespace

PageMarginsF PageSizeMargins(const PListPageSize& page, const MarginFlags8& flags)
{
    if (flags.borderless && page.SupportsBorderless && flags.ink_set == 0)
        return {};
    return four_margins(page.Margins).value_or(PageMarginsF{});
}

PageMarginsF PageSizeMatteMargins(const PListPageSize& page, const MarginFlags8& flags)
{
    // A matte set is used even with borderless printing on; the borderless test applies only in
    // the fallback.
    if (const std::optional<PageMarginsF> matte = four_margins(page.MarginsMatte))
        return *matte;
    return PageSizeMargins(page, flags);
}

void CPListMediaCatalog::Fill(const qt::PListPrinterDescription& description)
{
    // The lists grow with each call, so call Clear before loading another printer. A minimum that
    // the description lacks keeps its earlier value.
    PageSizes.append(description.PageSizes);
    Inksets.append(description.Inksets);
    Media.append(description.Media);
    PaperSources.append(description.PaperSources);
    ExtendedParams = description.ExtendedParams;
    SupportsSheetsOnly = description.SupportsSheetsOnly.value_or(false);
    if (description.MinimumLength)
        MinimumLength = static_cast<float>(*description.MinimumLength);
    if (description.MinimumWidth)
        MinimumWidth = static_cast<float>(*description.MinimumWidth);
}

void CPListMediaCatalog::ApplyMargins(const QList<PListPageSize>& page_sizes, int index, float& width, float& height,
                                      PageMarginsF& margins, const MarginFlags8& flags)
{
    // An index outside the list gives a default page size instead of a read past the end.
    const auto page_at = [&](int i) { return i >= 0 && i < page_sizes.size() ? page_sizes[i] : PListPageSize(); };
    if (flags.type_code == kPro1000TypeCode && index == kCustomSize) {
        // Uses the width before any margin is taken off: 8.5 gets 0.25 on each side, 8.27 and 11
        // get 0.134.
        const float side = width > kLetterWidthMin && width < kLetterWidthMax ? kLetterSide : kOtherSide;
        margins.left = margins.right = side;
        if (flags.ink_set == 1) {
            margins.top = margins.bottom = kMatteTopBottom;
        } else {
            margins.top = kCustomTop;
            margins.bottom = kCustomBottom;
            centre(margins, flags);
        }
    } else if (flags.type_code == kPro1000TypeCode) {
        if (flags.ink_set == 1) {
            margins = PageSizeMatteMargins(page_at(index), flags);
        } else {
            margins = PageSizeMargins(page_at(index), flags);
            centre(margins, flags);
        }
    } else {
        // A custom size has no entry of its own here and borrows the margins of the first page
        // size.
        margins = PageSizeMargins(page_at(index == kCustomSize ? 0 : index), flags);
        // On a roll, borderless printing clears all four margins without asking whether the page
        // size allows it; otherwise only the bottom one is replaced.
        if (!flags.sheet_mode) {
            if (flags.borderless)
                margins = {};
            else
                margins.bottom = kRollBottom;
        }
    }
    // Must come last, once the margins are final: a custom 8.5 by 11 page with the fixed margins,
    // uncentred and not matte, leaves 8.0 by 10.685.
    TakeMarginsOff(margins, width, height);
}

QList<MediaChoice> CPListMediaCatalog::MediaChoices(bool matte) const
{
    QList<MediaChoice> choices;
    // A medium that supports both kinds appears in both lists.
    for (const PrinterMediaEntry& entry : Media)
        if (matte ? entry.SupportsMatte : entry.SupportsPhoto)
            choices.append({entry.Name, entry.Thickness});
    return choices;
}

} // namespace ov::app
