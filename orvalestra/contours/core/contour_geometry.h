// The geometry that the contour tracers, readers and passes share: flattening Bézier curves and arcs, building contour
// sets from polylines with their areas, orientations and nesting, offsetting, and the convex hull. Coordinates are
// pixels of a contour set (origin at the lower left, y upward).
#pragma once

#include "contours/core/contour_set.h"

#include <span>
#include <string>
#include <vector>

namespace ov::app {

/// A point of a polyline. A closed polyline of n points holds n + 1, the last a copy of the first.
struct ContourVertex {
    float x = 0;
    float y = 0;
    /// Of the segment that starts here; 0 for a straight one.
    float bulge = 0;
    /// The point's running number in the polyline it was read from; 0 where none.
    std::int32_t index = 0;

    bool operator==(const ContourVertex&) const = default;
};

/// A closed polyline on its way into a contour set.
struct ContourPolyline {
    /// n + 1 points, the closing copy last.
    std::vector<ContourVertex> vertices;
    float area = 0;
    std::int32_t keep = 1;
    std::int32_t parent = 0;
    std::int32_t sign = 0;
    std::int32_t closed = 1;
    std::int32_t id = 0;
    /// The path group a polyline from a picture file belongs to.
    std::string name;

    /// Points without the closing copy.
    std::int32_t n() const { return vertices.empty() ? 0 : static_cast<std::int32_t>(vertices.size()) - 1; }
};

struct ContourPoint {
    float x = 0;
    float y = 0;
    bool operator==(const ContourPoint&) const = default;
};

/// Turns one cubic Bézier curve into a polyline from its start to its end.
class CBezierFlattener {
public:
    /// Halving goes no deeper than this, whatever the tolerance.
    static constexpr int kMaxDepth = 24;

    CBezierFlattener(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3);

    /// Fills `output`. False, with nothing in `output`, for a point or tolerance that is not finite.
    bool Flatten(float tolerance);
    const std::vector<ContourPoint>& output() const { return output_; }

private:
    void Subdivide(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3, int depth);
    void AddChordExtrema(ContourPoint p0, ContourPoint p1, ContourPoint p2, ContourPoint p3);

    ContourPoint p0_, p1_, p2_, p3_;
    float squared_tolerance_ = 1e-12f;
    float squared_chord_ = 0;
    std::vector<ContourPoint> output_;
};

/// The `BuildContourSet` flag that keeps contours lying inside others.
inline constexpr std::int32_t kKeepInteriors = 8;

/// Fills the entries of `set` from closed polylines, largest first, with their areas, orientations, nesting and arcs.
/// Closed polylines of fewer than three points or without area are left out, and open ones of fewer than two. `type`
/// becomes 0; the reference size and the parameters stay. Without `kKeepInteriors` in `flags`, contours inside others
/// are left out.
void BuildContourSet(std::vector<ContourPolyline> polylines, std::int32_t flags, CContourSet& set);

/// Largest area first, keeping the order of equals. `parallel` is empty, or as long as `polylines` and moves along.
void SortByAreaDescending(std::span<ContourPolyline> polylines, std::span<std::int32_t> parallel);

/// Derives the chord and, for an arc, its middle, centre, radius and angles from the end points and the bulge.
void DeriveSegment(CContourSegment& segment);

/// Non-zero when `point` lies inside the closed polygon `vertices` (n + 1 points). A point closer than a cross product
/// of 1 to an edge's line does not count for that edge.
std::int32_t WindingNumber(ContourPoint point, std::span<const ContourVertex> vertices);

/// The direction from `a` to `b` in degrees, not true angles but growing with them: 0 toward +x, 90 toward +y, 180
/// toward -x, 270 toward -y.
float PseudoAngle(ContourPoint a, ContourPoint b);

/// Reorders the first `n` of `vertices` so that the first h are the convex hull, counterclockwise from the lowest
/// point, and returns h; 1 when no hull closes. `vertices` has room for n + 1 points.
std::int32_t ConvexHull(std::span<ContourVertex> vertices, std::int32_t n);

/// A closed polyline of the segments of one contour, arcs split so that no chord strays more than `tolerance` from its
/// arc. A contour without segments gives one point at (0, 0).
std::vector<ContourVertex> FlattenContour(std::span<const CContourSegment> segments, float tolerance);

/// Offsets the closed polygon `vertices` (n + 1 points) by `delta` pixels, outward when positive whatever its
/// orientation, with round joins. Each polygon comes closed. Nothing when the polygon vanishes or is not finite.
std::vector<std::vector<ContourVertex>> OffsetPolygon(std::span<const ContourVertex> vertices, double delta);

} // namespace ov::app
