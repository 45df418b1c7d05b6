// Tone curves compiled into lookup tables for 16-bit samples.
#pragma once

#include "imaging/tone_curves.h"

#include <cstdint>

namespace ov::imaging {

/// 65536 entries.
using ToneTable = std::vector<std::uint16_t>;

/// One curve alone. Beyond its knots it goes on with the extension slope, rising or falling as the curve does.
ToneTable build_tone_table(const CToneCurves& curves, int curve);

/// For each of the first `channels` channels, its own curve followed by the master curve.
std::vector<ToneTable> ExpandCorrectionLuts16(const CToneCurves& curves, int channels);

/// False for untouched curves, whose tables need not be built.
bool changes_tones(const CToneCurves& curves, int channels);

/// Maps interleaved pixels in place; there is one table for each channel.
void ApplyToneTables(std::span<const ToneTable> tables, std::span<std::uint16_t> pixels);

} // namespace ov::imaging
