#include "layout/records/region/cut_counts.h"

namespace ov::app {

std::int32_t cut_contour_count(RegionFlags flags, const RegionCutData& cut)
{
    // By the set's own parameters, as the job and a saved contour file take it.
    if (!cut.contours.entries.empty())
        return cut.contours.CountCuttable();
    if (cut.svgContour.empty())
        return 0;
    if (!flags.has(RegionFlag::VectorContour))
        return 1;
    std::int32_t paths = 0;
    for (const svg::OutlineShape& shape : cut.svgContour)
        paths += static_cast<std::int32_t>(shape.paths.size());
    return paths;
}

std::int32_t border_contour_count(RegionFlags flags, const RegionCutData& cut)
{
    if (!flags.has(RegionFlag::Border) || cut.borderContours.entries.empty())
        return 0;
    return cut.borderContours.CountCuttable();
}

} // namespace ov::app
