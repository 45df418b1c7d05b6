/*
 * Writes and parses the two formats that pass between the layout program and the contour tracer.
 * Outlines become text in write_tracer_dxf; on the way back split_dxf_lines cuts that text into
 * views, and read_tracer_dxf walks from a POLYLINE to the next SEQEND and hands the stretch to
 * read_vertices. The reader goes by line offsets, so the writer's templates and the two offset
 * constants have to change together. The polygon travels as binary, and its reader checks the
 * point count before it allocates and the coordinates as it decodes them.
 */
#include "formats/tracer_dxf.h"

#include "formats/byte_io.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace ov {
namespace {

// Indexed by the value of DxfEntity, so both keep the same order; read_vertices also takes
// "VERTEX" from here by its index 1.
constexpr std::string_view kKeywords[] = {"POLYLINE", "VERTEX", "SEQEND"};
/// From the "POLYLINE" line to its first "VERTEX" line, and from one "VERTEX" line to the next.
constexpr std::size_t kFirstVertex = 8;
constexpr std::size_t kVertexLines = 10;

std::string_view skip_spaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// After its leading spaces the whole line has to be the number: " 10" gives 10, while "10 " or
// "10x" gives nothing. from_chars skips no white space itself, hence the stripping.
std::optional<int> group_code(std::string_view line)
{
    line = skip_spaces(line);
    int code = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
    if (error != std::errc{} || end != line.data() + line.size())
        return std::nullopt;
    return code;
}

// As strict as group_code, and it also turns down "nan" and "inf", which from_chars accepts.
std::optional<float> finite_value(std::string_view line)
{
    line = skip_spaces(line);
    float value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc{} || end != line.data() + line.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The vertices between a "POLYLINE" line and its "SEQEND"; nothing when they do not keep to the layout.
std::optional<TracerPolyline> read_vertices(std::span<const std::string_view> lines, std::size_t polyline,
                                            std::size_t seqend)
{
    // The bound comes first because the subtraction is unsigned and would wrap for a SEQEND that
    // is too near. Two vertices put SEQEND at polyline + 28, and 28 - 8 = 20 divides by 10; at
    // polyline + 25 the remainder is 7 and the outline is refused. At exactly polyline + 8 the
    // outline is accepted as empty.
    if (seqend < polyline + kFirstVertex || (seqend - polyline - kFirstVertex) % kVertexLines != 0)
        return std::nullopt;
    TracerPolyline vertices;
    for (std::size_t at = polyline + kFirstVertex; at < seqend; at += kVertexLines) {
        if (lines[at] != kKeywords[1])
            return std::nullopt;
        TracerVertex vertex;
        // Offsets 3, 5 and 7 hold the codes, and 4, 6 and 8 their values. The length test above
        // keeps them all below seqend. A code that is absent leaves its field at 0, and a repeated
        // one overwrites the earlier value.
        for (std::size_t pair = at + 3; pair < at + 9; pair += 2) {
            const std::optional<int> code = group_code(lines[pair]);
            if (!code)
                return std::nullopt;
            // Other codes are passed over before their value is parsed, so text there does not
            // reject the outline.
            if (*code != 10 && *code != 20 && *code != 42)
                continue;
            const std::optional<float> value = finite_value(lines[pair + 1]);
            if (!value)
                return std::nullopt;
            if (*code == 10)
                vertex.x = *value;
            else if (*code == 20)
                vertex.y = *value;
            else if (*code == 42)
                vertex.bulge = *value;
        }
        vertices.push_back(vertex);
    }
    return vertices;
}

} // namespace

std::string write_tracer_dxf(std::span<const TracerPolyline> polylines, std::int32_t width, std::int32_t height)
{
    std::string out = "999\nDXF data, written by contourtracer\n";
    out += fmt::format("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1006\n"
                       "  9\n$EXTMIN\n 10\n0.000000\n 20\n0.000000\n 30\n0.000000\n"
                       "  9\n$EXTMAX\n 10\n{:.6f}\n 20\n{:.6f}\n 30\n0.000000\n  0\nENDSEC\n"
                       "  0\nSECTION\n  2\nENTITIES\n",
                       static_cast<double>(width), static_cast<double>(height));
    for (const TracerPolyline& polyline : polylines) {
        // The entity's layer and its flags: vertices follow, and the polyline is closed.
        out += "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n";
        // These nine lines and the code 0 that opens the next entity make the ten of kVertexLines;
        // the seven lines from "POLYLINE" on and the same code 0 make the eight of kFirstVertex.
        for (const TracerVertex& vertex : polyline)
            out += fmt::format("  0\nVERTEX\n  8\n0\n 10\n{:.6f}\n 20\n{:.6f}\n 42\n{:.6f}\n", vertex.x, vertex.y,
                               vertex.bulge);
        out += "  0\nSEQEND\n";
    }
    out += "  0\nENDSEC\n  0\nEOF\n";
    return out;
}

std::ptrdiff_t find_dxf_entity(std::span<const std::string_view> lines, DxfEntity entity, std::size_t from)
{
    const std::string_view keyword = kKeywords[static_cast<int>(entity)];
    for (std::size_t at = from; at < lines.size(); ++at)
        if (lines[at] == keyword)
            return static_cast<std::ptrdiff_t>(at);
    return -1;
}

// The views point into `text`, which has to outlive them. A final LF adds no empty line after it,
// and empty text gives no lines.
std::vector<std::string_view> split_dxf_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // With no LF left, `end` is npos and substr takes the whole rest.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<TracerPolyline> read_tracer_dxf(std::span<const std::string_view> lines)
{
    std::vector<TracerPolyline> polylines;
    std::size_t from = 0;
    for (;;) {
        const std::ptrdiff_t polyline = find_dxf_entity(lines, DxfEntity::Polyline, from);
        if (polyline < 0)
            break;
        const std::ptrdiff_t seqend = find_dxf_entity(lines, DxfEntity::Seqend, static_cast<std::size_t>(polyline));
        if (seqend < 0)
            break;
        if (std::optional<TracerPolyline> vertices =
                read_vertices(lines, static_cast<std::size_t>(polyline), static_cast<std::size_t>(seqend)))
            polylines.push_back(std::move(*vertices));
        // The search resumes at this SEQEND whether or not the outline was kept, so a bad outline
        // does not hide those after it. A second POLYLINE before the SEQEND is not tried on its
        // own.
        from = static_cast<std::size_t>(seqend);
    }
    return polylines;
}

Bytes write_tracer_polygon(const TracerPolygon& polygon)
{
    ByteWriter out(std::endian::little);
    // The count is of points, so an odd coordinate left at the end is not written.
    out.i32(static_cast<std::int32_t>(polygon.size())).i32(polygon.width).i32(polygon.height);
    for (std::size_t i = 0; i < polygon.size() * 2; ++i)
        out.f32(polygon.coordinates[i]);
    return out.take();
}

TracerPolygon read_tracer_polygon(InputStream& in)
{
    std::uint8_t head[12];
    in.read_exact(head);
    ByteReader fields(head, std::endian::little);
    const std::int32_t count = fields.i32();
    TracerPolygon polygon;
    polygon.width = fields.i32();
    polygon.height = fields.i32();
    // Tested before the multiplication and the read: a negative count would turn into a huge
    // size_t, and the upper limit holds the points to 80,000,000 bytes.
    if (count < kTracerPolygonMinPoints || count > kTracerPolygonMaxPoints)
        throw StreamError(fmt::format("a polygon of {} points", count));
    const std::size_t values = static_cast<std::size_t>(count) * 2;
    const Bytes bytes = in.read_bytes(values * sizeof(float));
    // A point is 8 bytes: with 3 announced and 20 bytes arriving, the message says 2 of 3.
    if (bytes.size() != values * sizeof(float))
        throw StreamError(fmt::format("the input ends after {} of {} points", bytes.size() / 8, count));
    ByteReader points(bytes, std::endian::little);
    polygon.coordinates.resize(values);
    for (float& value : polygon.coordinates) {
        value = points.f32();
        if (!std::isfinite(value))
            throw StreamError("a point that is not finite");
    }
    return polygon;
}

} // namespace ov
