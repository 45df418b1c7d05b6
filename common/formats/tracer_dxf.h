// What the contour tracer and the layout program exchange: the polygon that the tracer smooths, on its standard input,
// and the outlines it writes back as DXF polylines, in pixels with y growing upward.
//
// The DXF is a fixed subset. A polyline begins at a line that is exactly "POLYLINE" and ends at the first "SEQEND"
// after it; its first "VERTEX" line lies 8 lines below "POLYLINE", and each vertex takes ten lines: "VERTEX", the layer
// group (two lines), the groups 10 (x), 20 (y) and 42 (bulge) in any order, each a code line and a value line, and the
// code 0 that introduces the next entity.
#pragma once

#include "platform/bytes.h"
#include "platform/stream.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct TracerVertex {
    float x = 0;
    float y = 0;
    /// Of the segment that starts here: the tangent of a quarter of its included angle; 0 for a straight one.
    float bulge = 0;
    bool operator==(const TracerVertex&) const = default;
};

/// A closed outline, without a closing copy of its first point.
using TracerPolyline = std::vector<TracerVertex>;

/// The DXF subset of `polylines` on a bitmap of `width` × `height`, with LF line ends.
std::string write_tracer_dxf(std::span<const TracerPolyline> polylines, std::int32_t width, std::int32_t height);

enum class DxfEntity { Polyline, Vertex, Seqend };
/// The first of `lines` from `from` on that is exactly the entity's keyword; -1 when none is.
std::ptrdiff_t find_dxf_entity(std::span<const std::string_view> lines, DxfEntity entity, std::size_t from = 0);
/// The text split at LF, each line without it.
std::vector<std::string_view> split_dxf_lines(std::string_view text);

/// The polylines of the subset in their order. One off the layout above, or with a value that is not a finite number,
/// is left out; a "POLYLINE" without a "SEQEND" after it ends the reading.
std::vector<TracerPolyline> read_tracer_dxf(std::span<const std::string_view> lines);

/// The polygon input: its point count, the bitmap's width and height (32-bit little-endian integers), then the points
/// as pairs of 32-bit little-endian floats.
struct TracerPolygon {
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// x, y, x, y, ...
    std::vector<float> coordinates;

    std::size_t size() const { return coordinates.size() / 2; }
};

/// A polygon the tracer takes has at least this many points and at most the next many.
inline constexpr std::int32_t kTracerPolygonMinPoints = 3;
inline constexpr std::int32_t kTracerPolygonMaxPoints = 10'000'000;

Bytes write_tracer_polygon(const TracerPolygon& polygon);
/// Reads exactly the announced points, without waiting for the end of the input. Throws StreamError for a count out
/// of bounds, an input that ends early or a point that is not finite.
TracerPolygon read_tracer_polygon(InputStream& in);

} // namespace ov
