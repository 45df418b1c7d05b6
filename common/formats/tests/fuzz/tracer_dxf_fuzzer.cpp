// Takes any bytes as the contour tracer's output and as its polygon input. The DXF reading gives polylines of finite
// points whatever the text; the polygon reading gives the points it announced, all finite, or a StreamError.
#include "formats/tracer_dxf.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ov;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const TracerPolyline& polyline : read_tracer_dxf(split_dxf_lines(text)))
        for (const TracerVertex& v : polyline)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.bulge))
                std::abort();
    try {
        InputStream in(Bytes(data, data + size));
        const TracerPolygon polygon = read_tracer_polygon(in);
        if (polygon.size() < kTracerPolygonMinPoints || polygon.size() > kTracerPolygonMaxPoints)
            std::abort();
        for (const float value : polygon.coordinates)
            if (!std::isfinite(value))
                std::abort();
    } catch (const StreamError&) {
    }
    return 0;
}
