// How many cut lines a region's picture and border bring to the job's cut block.
#pragma once

#include "layout/records/region/region_flags.h"
#include "layout/records/region/region_records.h"

#include <cstdint>

namespace ov::app {

/// The picture's cut lines: its traced contours that the cutting rule takes under their set's own parameters;
/// without them one for an SVG contour, or every path of the drawing for a vector contour region; otherwise none.
std::int32_t cut_contour_count(RegionFlags flags, const RegionCutData& cut);

/// The border's contours that count; none without a border.
std::int32_t border_contour_count(RegionFlags flags, const RegionCutData& cut);

} // namespace ov::app
