// The media and options that the program knows of a printer family without asking its gateway. The texts are
// property lists compiled into the program, one per family or group of families.
#pragma once

#include "printing/model/media_choice.h"
#include "qt/core/printer_plist.h"

namespace ov::app {

struct PrinterDescription {
    /// The family the record was built for; -1 before the first build.
    int type_code = -1;
    QVariantList ExtendedParams;
    QList<qt::PrinterMediaEntry> Media;

    /// Every medium, whatever the ink set.
    QList<MediaChoice> MediaChoices() const;
};

/// The family's text; empty for a family without one.
QByteArray BuiltInDescriptionText(int type_code);
/// Fills media and options from a text; an empty or unreadable one leaves both empty.
void ParsePrinterDescriptionPlist(PrinterDescription& description, const QByteArray& text);
/// Rebuilds `description` when the family differs from the one it was built for.
const PrinterDescription& BuiltInPrinterDescription(PrinterDescription& description, int type_code);

} // namespace ov::app
