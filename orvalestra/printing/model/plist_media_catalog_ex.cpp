/*
 * Holds the media data of a printer whose margins belong to the medium, and computes page sizes
 * from it. Fill loads the data, and ChosenMediaName selects the medium whose margins are used;
 * until it names a listed medium, all margins are 0. AdjustPageLength lengthens a roll page by the
 * top and bottom margins, and ApplyMargins later reduces the page to its printable size. Both
 * count as borderless only when the flag is on and the width is close to a listed one.
 */
#include "printing/model/plist_media_catalog_ex.h"

#include <algorithm>
#include <cmath>

namespace ov::app {
namespace {

constexpr float kBorderlessWidthTolerance = 0.2f;

/// The first command of an option of this kind whose label holds `label`.
QString command_of(const QVariantList& parameters, const QString& label)
{
    QString command;
    // The loop runs to the end, so a later matching combo box replaces the command of an earlier
    // one.
    for (const QVariant& item : parameters) {
        const QVariantMap parameter = item.toMap();
        if (parameter.value("Name").toString().contains(label, Qt::CaseInsensitive) &&
            parameter.value("Type").toString().compare("ComboBox", Qt::CaseInsensitive) == 0)
            command = parameter.value("Command").toString();
    }
    return command;
}

/// The switch and the value after its first appearance; empty when it has none.
QString switch_with_value(const QStringList& parts, const QString& command)
{
    // An empty command means that no option matched the label.
    if (command.isEmpty())
        return {};
    const qsizetype at = parts.indexOf(command);
    if (at < 0 || at + 1 >= parts.size())
        return {};
    return command + ' ' + parts[at + 1];
}

} // namespace

PageMarginsF MediaEntryMargins(const PrinterMediaEntry& entry, bool borderless, bool sheet)
{
    // Paper mode picks the pair of sets and borderless picks within it. The values come in the
    // order left, right, top, bottom.
    const QVariantList& values = sheet ? (borderless ? entry.MarginsSheetBorderless : entry.MarginsSheet)
                                       : (borderless ? entry.MarginsRollBorderless : entry.MarginsRoll);
    if (values.size() != 4)
        return {};
    return {.left = values[0].toFloat(),
            .top = values[2].toFloat(),
            .right = values[1].toFloat(),
            .bottom = values[3].toFloat()};
}

void CPListMediaCatalogEx::Fill(const qt::PListPrinterDescription& description)
{
    // These lists are appended to, so call Clear first when the printer changes; the options and
    // borderless widths are replaced.
    PageSizes.append(description.PageSizes);
    Inksets.append(description.Inksets);
    Qualities.append(description.Qualities);
    Media.append(description.Media);
    PaperSources.append(description.PaperSources);
    ExtendedParams = description.ExtendedParams;
    SetBorderlessWidths(description.BorderlessWidth);
    // A value that the description lacks leaves the field as it was.
    const auto take = [](float& field, const std::optional<double>& value) {
        if (value)
            field = static_cast<float>(*value);
    };
    take(MinimumLength, description.MinimumLength);
    take(MinimumWidth, description.MinimumWidth);
    take(MinimumWidthRoll, description.MinimumWidthRoll);
    take(MinimumWidthSheet, description.MinimumWidthSheet);
    if (description.RollMarginsSetByPrinter)
        RollMarginsSetByPrinter = *description.RollMarginsSetByPrinter;
}

PageMarginsF CPListMediaCatalogEx::chosen_margins(bool borderless, bool sheet) const
{
    if (ChosenMediaName.isEmpty())
        return {};
    // Names are compared without regard to case, and the first match wins.
    const auto found = std::ranges::find_if(Media, [&](const PrinterMediaEntry& entry) {
        return entry.Name.compare(ChosenMediaName, Qt::CaseInsensitive) == 0;
    });
    return found == Media.end() ? PageMarginsF{} : MediaEntryMargins(*found, borderless, sheet);
}

void CPListMediaCatalogEx::ApplyMargins(float& width, float& height, PageMarginsF& margins,
                                        const MarginFlags8& flags) const
{
    // Has to be decided before the width shrinks below, or a listed width might no longer match.
    const bool borderless = flags.borderless && MatchesBorderlessWidth(width);
    margins = chosen_margins(borderless, flags.sheet_mode);
    width -= margins.left + margins.right;
    // Centring uses the larger margin on both ends: top 0.1 and bottom 0.5 become 0.5 each.
    if (flags.centre_margins)
        margins.top = margins.bottom = std::max(margins.top, margins.bottom);
    // In sheet mode the height is left whole, though the top and bottom margins are still
    // reported. AdjustPageLength likewise adds nothing for sheets.
    if (flags.sheet_mode)
        return;
    height -= margins.top + margins.bottom;
}

void CPListMediaCatalogEx::AdjustPageLength(float width, float& length, const MarginFlags8& flags) const
{
    const bool borderless = flags.borderless && MatchesBorderlessWidth(width);
    const PageMarginsF margins = chosen_margins(borderless, flags.sheet_mode);
    // The minimum applies to the length before margins, and one of 1 inch or less is ignored. With
    // minimum 5, length 4 and margins 0.1 and 0.2, a roll page becomes 5.3 and a sheet 5.
    if (MinimumLength > length && MinimumLength > 1.0f)
        length = MinimumLength;
    if (!flags.sheet_mode)
        length += margins.top + margins.bottom;
}

bool CPListMediaCatalogEx::MatchesBorderlessWidth(float width) const
{
    // With 24 listed, 24.1 matches and 23.5 does not. An empty list matches nothing, which turns
    // borderless margins off.
    return std::ranges::any_of(BorderlessWidths,
                               [&](float listed) { return std::fabs(width - listed) < kBorderlessWidthTolerance; });
}

void CPListMediaCatalogEx::SetBorderlessWidths(const QVariantList& values)
{
    BorderlessWidths.clear();
    for (const QVariant& value : values)
        BorderlessWidths.append(value.toFloat());
}

QList<MediaChoice> CPListMediaCatalogEx::MediaChoices(int ink_set) const
{
    const bool matte = ink_set == 1 || ink_set == 3;
    QList<MediaChoice> choices;
    // The ink set only chooses which support flag is tested; a medium with both flags is offered
    // either way.
    for (const PrinterMediaEntry& entry : Media)
        if (matte ? entry.SupportsMatte : entry.SupportsPhoto)
            choices.append({entry.Name, entry.Thickness});
    return choices;
}

void CPListMediaCatalogEx::ParseExtendedParams(QString& extra_parameters) const
{
    const QStringList parts = extra_parameters.split(' ', Qt::SkipEmptyParts);
    // The switch names come from the printer's own options, found by label. If those are "-c" and
    // "-e", then "-e 1 -x 3 -c 2" becomes "-c 2 -e 1": the cut switch comes first whatever the
    // input order.
    const QString cut = switch_with_value(parts, command_of(ExtendedParams, "Cut Method"));
    const QString edge = switch_with_value(parts, command_of(ExtendedParams, "Paper Edge Quality"));
    QString result = cut;
    if (!edge.isEmpty()) {
        if (!result.isEmpty())
            result += ' ';
        result += edge;
    }
    // Overwrites the caller's text, which becomes empty when neither switch is found with a value.
    extra_parameters = result;
}

} // namespace ov::app
