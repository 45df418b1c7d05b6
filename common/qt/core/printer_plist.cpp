/*
 * Converts a property list into typed records of page sizes, media and limits. The bytes are
 * parsed into one map, and each field is then looked up by its key, with page sizes and media
 * going through their own record readers. Plain fields fall back to a default when the key is
 * missing, while the optional ones stay empty, so that a missing number can be told from 0.
 */
#include "qt/core/printer_plist.h"

#include "qt/core/plist.h"

#include <QBuffer>

namespace ov::qt {
namespace {

// A missing key arrives as an invalid variant, whose list is empty. Items that are not texts are
// converted, so the integer 720 becomes "720".
QStringList texts_of(const QVariant& value)
{
    QStringList texts;
    for (const QVariant& item : value.toList())
        texts.append(item.toString());
    return texts;
}

// Empty only when the key is missing; a value that cannot be converted gives 0.
std::optional<double> number_at(const QVariantMap& dictionary, const char* key)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::nullopt : std::optional(found->toDouble());
}

// Empty only when the key is missing. A text value counts as false when it is empty, "0" or
// "false", and as true otherwise.
std::optional<bool> flag_at(const QVariantMap& dictionary, const char* key)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::nullopt : std::optional(found->toBool());
}

} // namespace

PListPageSize ReadPListPageSize(const QVariantMap& dictionary)
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // field moved there has to move here too.
    return {.Margins = dictionary.value("Margins").toList(),
            .MarginsMatte = dictionary.value("MarginsMatte").toList(),
            .SupportsBorderless = dictionary.value("SupportsBorderless").toBool(),
            .Width = dictionary.value("Width").toDouble(),
            .Height = dictionary.value("Height").toDouble(),
            .Name = dictionary.value("Name").toString()};
}

PrinterMediaEntry ReadPListMediaEntry(const QVariantMap& dictionary)
{
    // The thickness keeps the low eight bits of the integer: 44 stays 44, and 300 becomes 300 -
    // 256 = 44.
    return {.Name = dictionary.value("Name").toString(),
            .Thickness = static_cast<std::uint8_t>(dictionary.value("Thickness").toInt() & 0xFF),
            .SupportsPhoto = dictionary.value("SupportsPhoto").toBool(),
            .SupportsMatte = dictionary.value("SupportsMatte").toBool(),
            .ToBeLoadedManually = dictionary.value("ToBeLoadedManually").toBool(),
            .MarginsSheet = dictionary.value("MarginsSheet").toList(),
            .MarginsSheetBorderless = dictionary.value("MarginsSheetBorderless").toList(),
            .MarginsRoll = dictionary.value("MarginsRoll").toList(),
            .MarginsRollBorderless = dictionary.value("MarginsRollBorderless").toList(),
            .SupportedQualities = dictionary.value("SupportedQualities").toList()};
}

PListPrinterDescription ReadPListPrinterDescription(const QByteArray& bytes, std::optional<double> width_limit)
{
    // QBuffer needs a byte array it may write to. The copy is declared before the buffer and so
    // outlives it.
    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    // A failed parse gives an empty map, and every lookup below then yields its default.
    const QVariantMap top = PListParser::Parse(device).toMap();

    PListPrinterDescription description;
    for (const QVariant& item : top.value("PageSizes").toList()) {
        const QVariantMap entry = item.toMap();
        // Only the presence of the keys is tested here, not whether their values make sense.
        if (!entry.contains("Name") || !entry.contains("Width") || !entry.contains("Height"))
            continue;
        // The limit itself is excluded: with a limit of 24, a width of 23.9 is kept and 24 is
        // dropped. Written as a negated "less than", the test also drops a width that is not a
        // number.
        if (width_limit && !(entry.value("Width").toDouble() < *width_limit))
            continue;
        description.PageSizes.append(ReadPListPageSize(entry));
    }
    description.Inksets = texts_of(top.value("Inksets"));
    description.Qualities = texts_of(top.value("Qualities"));
    // Media are not filtered: an item that is no dictionary becomes a record of defaults.
    for (const QVariant& item : top.value("Media").toList())
        description.Media.append(ReadPListMediaEntry(item.toMap()));
    description.PaperSources = texts_of(top.value("PaperSources"));
    description.ExtendedParams = top.value("ExtendedParams").toList();
    description.BorderlessWidth = top.value("BorderlessWidth").toList();
    description.SupportsSheetsOnly = flag_at(top, "SupportsSheetsOnly");
    description.MinimumLength = number_at(top, "MinimumLength");
    description.MinimumWidth = number_at(top, "MinimumWidth");
    description.MinimumWidthRoll = number_at(top, "MinimumWidthRoll");
    description.MinimumWidthSheet = number_at(top, "MinimumWidthSheet");
    description.RollMarginsSetByPrinter = flag_at(top, "RollMarginsSetByPrinter");
    return description;
}

} // namespace ov::qt
