// How many cut lines a region's picture and border bring to the job's cut block.
#pragma once

#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_records.h"

#include <cstdint>

namespace ov::app {

/// Contours of `set` that the cutter follows under the region's own contouring record: with segments, active, open
/// or enclosing at least the smallest area, and not inside another while interiors are left out.
std::int32_t contours_for_cutting(const CContourSet& set, const SContouringData& data);

/// The picture's cut lines: its traced contours that count; without them one for an SVG contour, or every path of
/// the drawing for a vector contour region; otherwise none.
std::int32_t cut_contour_count(RegionFlags flags, const RegionCutData& cut);

/// The border's contours that count; none without a border.
std::int32_t border_contour_count(RegionFlags flags, const RegionCutData& cut);

} // namespace ov::app
