// The texts that the program shows for units and byte counts.
#pragma once

#include "shell/core/units.h"

#include <QString>
#include <cstdint>

namespace ov::app {

/// "1 byte", "%1 KiBs", ...: whole units below a mebibyte, one decimal above.
QString FormatByteSize(std::int64_t bytes);

/// The inch sign or "cm"; empty for an unknown unit.
QString UnitSuffix(DisplayUnit unit);

/// `text` translated in the context "QObject", through its 8-bit form of at most 255 bytes.
QString TranslateText(const QString& text);

/// The bytes of the text's 8-bit form.
int Local8BitLength(const QString& text);

} // namespace ov::app
