#include "printing/model/print_setup_rules.h"

#include "printing/model/job_writer.h"
#include "printing/model/printer_state.h"

#include <algorithm>

namespace ov::app {

namespace {

/// The number formed by the first run of digits from `from` on, skipping what comes before it; -1 without digits.
qint64 NumberFrom(const QString& text, int from)
{
    int at = from;
    while (at < text.size() && !text[at].isDigit())
        ++at;
    if (at >= text.size())
        return -1;
    qint64 value = 0;
    for (; at < text.size() && text[at].isDigit(); ++at)
        value = std::min<qint64>(value * 10 + text[at].digitValue(), kLastPageNumber + 1);
    return value;
}

void AddPage(QList<std::uint16_t>& pages, qint64 page)
{
    const auto number = static_cast<std::uint16_t>(page);
    if (!pages.contains(number))
        pages.append(number);
}

} // namespace

QList<std::uint16_t> ParsePageRanges(const QString& text)
{
    QList<std::uint16_t> pages;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            // A plain item is the number it starts with.
            qint64 value = 0;
            int at = 0;
            for (; at < item.size() && item[at].isDigit(); ++at)
                value = std::min<qint64>(value * 10 + item[at].digitValue(), kLastPageNumber + 1);
            if (at > 0 && value <= kLastPageNumber)
                AddPage(pages, value);
            continue;
        }
        // The range starts at the first digits of the item, so "-7" is page 7; its end is the first digits after
        // the dash that follows them, 0 when there are none.
        int at = 0;
        while (at < item.size() && !item[at].isDigit())
            ++at;
        if (at >= item.size())
            continue;
        const qint64 first = NumberFrom(item, at);
        while (at < item.size() && item[at].isDigit())
            ++at;
        const int range_dash = item.indexOf(QLatin1Char('-'), at);
        qint64 last = first;
        if (range_dash >= 0)
            last = std::max<qint64>(NumberFrom(item, range_dash + 1), 0);
        last = std::min<qint64>(last, kLastPageNumber);
        for (qint64 page = first; page <= last; ++page)
            AddPage(pages, page);
    }
    return pages;
}

QString PrintSetupSummary(const PrintSetupFacts& facts, const QString& set_in_driver)
{
    QString text = QStringLiteral("%1 - %2").arg(facts.word, facts.os_driver ? set_in_driver : facts.quality);
    // The stored name of no medium chosen is no medium's name: the job, too, names none then.
    if (!facts.media_name.isEmpty() && facts.media_name.toStdString() != PrintContext::kDefaultMediaName)
        text += QStringLiteral(", Media - %1").arg(facts.os_driver ? set_in_driver : facts.media_name);
    if (facts.copies != 1)
        text += QObject::tr(", %1 copies").arg(facts.copies);
    if (facts.print_to_file)
        text += QObject::tr(", Print to file");
    if (!facts.os_driver && facts.ink_limit != 100)
        text += QObject::tr(", Ink limit %1").arg(facts.ink_limit);
    return text;
}

std::optional<QualityList> QualitiesFromCatalogue(const PrinterState& state)
{
    return state.Catalogue().MediumQualities();
}

int QualityNumber(const QString& name)
{
    int value = 0;
    for (int at = 0; at < name.size() && name[at].isDigit(); ++at)
        value = value * 10 + name[at].digitValue();
    return value;
}

QualityList QualitiesForProfile(const QStringList& names, int profile_quality, int prefix_length,
                                bool matches_model_set)
{
    QualityList list;
    if (names.isEmpty())
        return list;
    const int q = profile_quality >= 0 && profile_quality < names.size() ? profile_quality : 0;
    const QString& chosen = names[q];
    const int number = QualityNumber(chosen);
    for (int index = 0; index < names.size(); ++index) {
        const QString& name = names[index];
        int common = 0;
        while (common < name.size() && common < chosen.size() && name[common] == chosen[common])
            ++common;
        const bool identical = name == chosen;
        const bool listed = matches_model_set || index == q || (number != 0 && QualityNumber(name) == number) ||
                            identical || common > prefix_length;
        if (!listed)
            continue;
        if (index == q)
            list.current = static_cast<int>(list.names.size());
        list.names.append(name);
        list.identifiers.append(index);
    }
    return list;
}

QVariantList ExtendedOptionEntries(const PrinterState& state)
{
    return state.Catalogue().ExtendedParams();
}

std::filesystem::path SpecificsPluginPath(const std::filesystem::path& product_folder, const QString& driver)
{
    return product_folder / "lib_specifics" / ("Specific_" + driver.toStdString() + ".so");
}

} // namespace ov::app

namespace ov::app {

TrayPlan PlanCanonTrays(const QStringList& trays, bool sheets_only, bool sheet_mode, const QList<TrayEntry>& previous,
                        int previous_index)
{
    TrayPlan plan;
    for (const QString& tray : trays) {
        const bool greyed = !sheets_only && (sheet_mode ? IsRollTray(tray) : IsManualTray(tray));
        if (!greyed && !sheets_only)
            plan.choice = static_cast<int>(plan.entries.size());
        plan.entries.append({tray, !greyed});
    }
    if (plan.entries == previous)
        plan.choice = previous_index;
    return plan;
}

} // namespace ov::app
