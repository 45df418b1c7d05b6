// The last step of every colour path: each ink's curve, its calibration and the job's ink limit, as one table.
#pragma once

#include "gateways/ink/curves/calibration.h"
#include "gateways/ink/curves/number_file.h"
#include "gateways/ink/curves/profile_inks.h"

namespace ov::ink {

/// A table for each plane, in the order of Ink; an empty one for a plane that stays empty.
using InkTables = std::vector<Table>;

/// The inks beyond the basic ones, up to `planes`, share black's table.
InkTables make_output_tables(const CurveSet& curves, const std::optional<Corrections>& corrections, int limit_percent,
                             int planes = kBasicInks);

/// The curves of 8-bit rasters: the profile's first four, else those of the printer's ink curve file.
std::optional<CmykCurves> find_8_bit_curves(const std::optional<ProfileInks>& profile, const InkOptions& options);

/// Each curve followed by the correction of its own ink.
CmykCurves corrected(CmykCurves curves, const std::optional<Corrections>& corrections);

} // namespace ov::ink
