#include "contours/core/embedded_contours.h"

#include "contours/core/contour_geometry.h"

namespace ov::app {

CContourSet ContoursFromCutPaths(const CutPathBlock& paths, std::int32_t width, std::int32_t height,
                                 std::size_t max_count)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Contour sets count y upward from the lower left corner.
    const auto point_at = [w, h](const std::vector<float>& values, std::size_t at) {
        return ContourPoint{values[at] * w, h - values[at + 1] * h};
    };
    std::vector<ContourPolyline> polylines;
    std::int32_t id = 0;
    for (const CutPath& path : paths) {
        ++id;
        for (const CutSubpath& subpath : path.subpaths) {
            const std::vector<float>& values = subpath.values;
            if (!subpath.closed || values.size() < 8 || (values.size() - 2) % 6 != 0)
                continue;
            ContourPolyline polyline;
            polyline.id = id;
            polyline.name = path.name;
            ContourPoint start = point_at(values, 0);
            polyline.vertices.push_back({start.x, start.y});
            bool finite = true;
            for (std::size_t at = 2; at + 6 <= values.size() && finite; at += 6) {
                CBezierFlattener curve(start, point_at(values, at), point_at(values, at + 2), point_at(values, at + 4));
                finite = curve.Flatten(kCutPathTolerance);
                // The flattened curve begins with its start, which the previous curve ended with.
                for (std::size_t i = 1; i < curve.output().size(); ++i)
                    polyline.vertices.push_back({curve.output()[i].x, curve.output()[i].y});
                start = point_at(values, at + 4);
            }
            if (!finite)
                continue;
            const ContourVertex first = polyline.vertices.front();
            const ContourVertex& last = polyline.vertices.back();
            if (last.x != first.x || last.y != first.y)
                polyline.vertices.push_back(first);
            polylines.push_back(std::move(polyline));
        }
    }
    CContourSet set;
    set.RefWidth = width;
    set.RefHeight = height;
    BuildContourSet(std::move(polylines), kKeepInteriors, set);
    if (set.entries.size() > max_count)
        set.entries.resize(max_count);
    set.MarkAll(true);
    return set;
}

void AdoptFileContours(CContourSet& set, std::int32_t width, std::int32_t height, std::size_t max_count)
{
    if (set.entries.size() > max_count)
        set.entries.resize(max_count);
    set.MarkAll(true);
    set.ScaleTo(width, height);
    set.RefWidth = width;
    set.RefHeight = height;
}

} // namespace ov::app
