// The PDF converter's two reports on a separated page's inks: the screens that the page declares for them ("Inks") and
// their colours ("Labs"). Both are XML that comes from the page, read with names in UTF-8 as the import reads them, so
// that a name goes back to the converter as the ink it is.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace ov::app {

/// One ink as the page declares it.
struct SInkInfo {
    double angle = 0;
    /// Lines per inch.
    double frequency = 0;
    /// The dot shape the page names.
    QString spotType;
    /// Non-zero when the ink is printed.
    int print = 0;

    bool operator==(const SInkInfo&) const = default;
};

/// The colour of one ink.
struct SInkLab {
    double L = 0;
    double a = 0;
    double b = 0;
    /// The length of (a, b).
    double chroma = 0;

    bool operator==(const SInkLab&) const = default;
};

/// Empty for a document that is not well formed, has no "Inks" element or a "Count" that is not above 0. Inks without
/// a name are passed over; a later ink of a name replaces an earlier one.
std::map<QString, SInkInfo> ParseInks(const QByteArray& document);
/// The same for "Labs": L, a and b in the 16-bit Lab encoding, of which the low 16 bits count.
std::map<QString, SInkLab> ParseLabs(const QByteArray& document);

} // namespace ov::app
