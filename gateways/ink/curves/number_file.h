// The text files of a printer's folder that hold nothing but numbers.
#pragma once

#include "gateways/ink/curves/table.h"

#include <filesystem>
#include <optional>

namespace ov::ink {

/// The numbers up to the first thing that is none; nothing when the file cannot be read.
std::optional<std::vector<float>> read_numbers(const std::filesystem::path& file);

/// For 8-bit cyan, magenta, yellow and black.
using CmykCurves = std::array<Curve, 4>;

inline constexpr char kStylusInkLutName[] = "epson9000.lut";

/// An ink curve file: two numbers without meaning, then four curves. Nothing unless all of them are there.
std::optional<CmykCurves> read_ink_lut(const std::filesystem::path& file);

} // namespace ov::ink
