// The printer descriptions that come as property lists: a gateway's answers of kinds 7 and 8, and the built-in
// descriptions of the layout program. One reader turns them into records, for the layout program's media catalogues
// and for the set-up program's relay printers alike.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ov::qt {

/// One page size, in inches.
struct PListPageSize {
    /// Four numbers when given: left, right, top, bottom.
    QVariantList Margins;
    /// The same for the matte ink set.
    QVariantList MarginsMatte;
    bool SupportsBorderless = false;
    double Width = 0;
    double Height = 0;
    QString Name;

    bool operator==(const PListPageSize&) const = default;
};

/// One medium.
struct PrinterMediaEntry {
    QString Name;
    std::uint8_t Thickness = 0;
    bool SupportsPhoto = false;
    bool SupportsMatte = false;
    bool ToBeLoadedManually = false;
    /// Each four numbers when given: left, right, top, bottom.
    QVariantList MarginsSheet;
    QVariantList MarginsSheetBorderless;
    QVariantList MarginsRoll;
    QVariantList MarginsRollBorderless;
    /// Quality numbers, as they stand.
    QVariantList SupportedQualities;

    bool operator==(const PrinterMediaEntry&) const = default;
};

/// A missing key gives an empty text, 0, false or an empty list; values of another type are converted.
PListPageSize ReadPListPageSize(const QVariantMap& dictionary);
PrinterMediaEntry ReadPListMediaEntry(const QVariantMap& dictionary);

/// What a description of kind 7 or 8 holds. Numbers that the list does not give stay empty.
struct PListPrinterDescription {
    QList<PListPageSize> PageSizes;
    QStringList Inksets;
    QStringList Qualities;
    QList<PrinterMediaEntry> Media;
    QStringList PaperSources;
    /// The option dictionaries as they stand.
    QVariantList ExtendedParams;
    QVariantList BorderlessWidth;
    std::optional<bool> SupportsSheetsOnly;
    std::optional<double> MinimumLength;
    std::optional<double> MinimumWidth;
    std::optional<double> MinimumWidthRoll;
    std::optional<double> MinimumWidthSheet;
    std::optional<bool> RollMarginsSetByPrinter;
};

/// Reads a property list. A page size is kept when it has a name, a width and a height and, with a `width_limit`,
/// when it is narrower than that. Bytes that are no property list give an empty description.
PListPrinterDescription ReadPListPrinterDescription(const QByteArray& bytes, std::optional<double> width_limit);

} // namespace ov::qt
