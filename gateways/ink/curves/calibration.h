// Corrects the ink curves for a printer's drift, from the same ramps measured once for reference and again lately.
#pragma once

#include "gateways/ink/curves/table.h"
#include "gateways/ink/options.h"

#include <optional>

namespace ov::ink {

/// For each basic ink, the table that follows its curve.
using Corrections = std::array<Table, kBasicInks>;

/// Nothing, after a warning, when either file is missing or cannot be used.
std::optional<Corrections> LoadCalibration(const std::filesystem::path& printer_folder, const CalibrationName& name,
                                           const Warn& warn);

} // namespace ov::ink
