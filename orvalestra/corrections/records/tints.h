// The narrow-gamut tints of printers whose profiles carry gray-conversion data: up to four a/b pairs that colour the
// lightness ranges of a toned black-and-white print, the limits between the ranges, and the property list in which
// users keep them. Users see and documents store each a or b as a percentage with 50 neutral.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace ov::app {

struct STints {
    float HandleLeft = 0.3333f;
    float HandleRight = 0.6666f;
    /// a0, b0, a1, b1, ... in the 16-bit Lab encoding, 0x8000 neutral.
    std::array<std::uint16_t, 8> AB{0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000};
    /// Split ranges; the controls offer 0 and 3.
    std::int32_t RangeCount = 3;
    /// Whether the tints were loaded and are on.
    std::uint8_t TintFlag = 0;

    bool operator==(const STints&) const = default;
};

/// How far a percentage reaches: most printers 0 to 100, the extended range -25 to 125. Either way 50 percent is
/// 0x8000 and one percent 51.2 steps.
enum class TintScale { Narrow, Wide };

/// The scale of a printer family, by the type code of its query reply.
TintScale TintScaleOfPrinter(int printer_type);

std::int16_t TintHandleToPercent(std::uint16_t value, TintScale scale);
std::uint16_t PercentToTintHandle(std::int16_t percent, TintScale scale);

/// False for an empty path, a file that cannot be read, one over the documents' size limit, a document that is not
/// well formed or one that holds no a/b value; the record is then as it was.
bool ReadNarrowGamutTints(STints& tints, const QString& path, TintScale scale);
/// False for an empty path or a file that cannot be written; the file is replaced whole or not at all.
bool WriteNarrowGamutTints(const STints& tints, const QString& path, TintScale scale);

} // namespace ov::app
