// The corrections document: a picture's colour cast, saturation and five tone curves as a property list, which the
// main window saves from one picture and loads into another or into the corrections that new pictures start from.
#pragma once

#include "imaging/correction_set.h"

class QString;

namespace ov::app {

/// Writes the cast, the saturation and the curves' knots; a file that cannot be written leaves a debug line alone.
void WriteCorrectionsDocument(const imaging::CCorrectionParams& set, const QString& path);
/// Reads what the document holds into `set`; values it does not hold stay, and a file that cannot be read or parsed
/// changes nothing.
void ReadCorrectionsDocument(imaging::CCorrectionParams& set, const QString& path);

} // namespace ov::app
