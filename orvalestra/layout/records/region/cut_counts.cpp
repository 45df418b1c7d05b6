#include "layout/records/region/cut_counts.h"

#include <algorithm>

namespace ov::app {

std::int32_t contours_for_cutting(const CContourSet& set, const SContouringData& data)
{
    return static_cast<std::int32_t>(std::ranges::count_if(
        set.entries, [&data](const CContourEntry& entry) { return CutOf(entry, data) == ContourCut::Cut; }));
}

std::int32_t cut_contour_count(RegionFlags flags, const RegionCutData& cut)
{
    // The set carries a copy of the contouring record; the region's own is the one its settings change.
    if (!cut.contours.entries.empty())
        return contours_for_cutting(cut.contours, cut.contouringData);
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
    return contours_for_cutting(cut.borderContours, cut.borderContouringData);
}

} // namespace ov::app
