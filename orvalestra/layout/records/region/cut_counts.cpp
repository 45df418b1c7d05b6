#include "layout/records/region/cut_counts.h"

#include <cmath>

namespace ov::app {

std::int32_t contours_for_cutting(const CContourSet& set, const SContouringData& data)
{
    const float smallest = data.MinimalContourArea();
    std::int32_t count = 0;
    for (const CContourEntry& entry : set.entries) {
        const bool counts = !entry.segments.empty() && entry.active != 0 &&
                            (entry.isClosed == 0 || std::abs(entry.area) >= smallest) &&
                            !(entry.interior != 0 && data.ExcludeInteriors);
        count += counts ? 1 : 0;
    }
    return count;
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
