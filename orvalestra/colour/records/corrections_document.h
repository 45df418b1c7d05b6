// The corrections document: a picture's colour cast, saturation and five tone curves as a property list, which the
// main window saves from one picture and loads into another or into the corrections that new pictures start from.
#pragma once

#include "imaging/correction_set.h"

class QString;

namespace ov::app {

/// Writes the cast, the saturation and the curves' knots, with CR LF line ends. False for an empty path or a file
/// that cannot be written, which then stays as it was.
bool WriteCorrectionsDocument(const imaging::CCorrectionParams& set, const QString& path);
/// Reads what the document holds into `set`; values it does not hold stay. A curve changes only when it ends with 2
/// to 17 knots whose inputs lie in 0 to 1 and strictly rise or fall. False, and nothing changed, for a file that
/// cannot be read, is too large, is no XML or holds none of the document's keys.
bool ReadCorrectionsDocument(imaging::CCorrectionParams& set, const QString& path);

} // namespace ov::app
